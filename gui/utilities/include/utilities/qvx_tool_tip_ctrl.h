// QvxToolTipCtrl: a tool-tip control that takes the mirrored layout when tools are added under
// a right-to-left product language.
#pragma once

#include "afxcmn.h"

class QvxToolTipCtrl : public CToolTipCtrl {
 public:
  QvxToolTipCtrl();
  ~QvxToolTipCtrl() override;

  BOOL AddTool(CWnd* pWnd, const char* pszText, RECT* pRect, UINT nIdTool);
  // FALSE, and no tool, when the current resource module has no such string.
  BOOL AddTool(CWnd* pWnd, UINT nIdText, RECT* pRect, UINT nIdTool);

 private:
  void MirrorForProductLanguage();
};
