// QvxToolTipCtrl: the right-to-left step before each added tool.
#include "utilities/qvx_tool_tip_ctrl.h"

#include "utilities/product.h"

QvxToolTipCtrl::QvxToolTipCtrl() = default;

QvxToolTipCtrl::~QvxToolTipCtrl() = default;

void QvxToolTipCtrl::MirrorForProductLanguage() {
  QvxProduct product;
  if (product.IsDriverLanguageRTL()) ModifyStyleEx(0, WS_EX_LAYOUTRTL);
}

BOOL QvxToolTipCtrl::AddTool(CWnd* pWnd, const char* pszText, RECT* pRect, UINT nIdTool) {
  MirrorForProductLanguage();
  return CToolTipCtrl::AddTool(pWnd, pszText, pRect, nIdTool);
}

BOOL QvxToolTipCtrl::AddTool(CWnd* pWnd, UINT nIdText, RECT* pRect, UINT nIdTool) {
  MirrorForProductLanguage();
  CString text;
  if (!text.LoadString(nIdText)) return FALSE;
  return CToolTipCtrl::AddTool(pWnd, text, pRect, nIdTool);
}
