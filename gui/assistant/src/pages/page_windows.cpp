// The ink and advanced pages' shared openings of sheets and dialogs.
#include "page_windows.h"

#include "afxdlgs.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "utilities/trans_static_bmp.h"
#include "utilities/wizard_sheet.h"

namespace page_windows {

void RunSheet(CWnd* sheet) {
  if (!sheet) return;
  QWAObjectsInUse in_use;
  if (auto* wizard = dynamic_cast<CWizardSheet*>(sheet)) wizard->NoTabs();
  if (auto* property_sheet = dynamic_cast<CPropertySheet*>(sheet)) property_sheet->DoModal();
  delete sheet;
}

void RunHeldSheet(CWnd*& member, const std::function<CWnd*()>& create) {
  if (member || !create) return;
  QWAObjectsInUse in_use;
  CWnd* sheet = create();
  if (!sheet) return;
  member = sheet;
  if (auto* wizard = dynamic_cast<CWizardSheet*>(sheet)) wizard->NoTabs();
  if (auto* property_sheet = dynamic_cast<CPropertySheet*>(sheet)) property_sheet->DoModal();
  // The sheet may have cleared the member itself, or another run may hold it now.
  if (member == sheet) {
    member = nullptr;
    delete sheet;
  }
}

void RunHeldDialog(CDialog*& member, const std::function<CDialog*()>& create,
                   const std::function<void(CDialog*)>& prepare) {
  if (member || !create) return;
  QWAObjectsInUse in_use;
  CDialog* dialog = create();
  if (!dialog) return;
  member = dialog;
  if (prepare) prepare(dialog);
  dialog->DoModal();
  if (member == dialog) {
    member = nullptr;
    delete dialog;
  }
}

void RunDialog(const std::function<CDialog*()>& create) {
  if (!create) return;
  QWAObjectsInUse in_use;
  CDialog* dialog = create();
  if (!dialog) return;
  dialog->DoModal();
  delete dialog;
}

bool NumberIs(const char* key, DWORD value) {
  return g_QWAProduct.CompareSetting(key, value) != 0;
}

bool StringIs(const char* key, const char* value) {
  return g_QWAProduct.CompareSetting(key, CString(value)) != 0;
}

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

void DrawIfShown(CGUIButton& control, CDC* pDC) {
  if (control.m_hWnd && control.IsWindowVisible()) control.DrawButton(pDC);
}

void DrawIfShown(CGUILink& link, CDC* pDC) {
  if (link.m_hWnd && link.IsWindowVisible()) link.DrawButton(pDC);
}

void DrawIfShown(CTransStaticBmp& picture, CDC* pDC) {
  if (picture.m_hWnd && picture.IsWindowVisible()) picture.DrawBmp(pDC);
}

void Show(CWnd& control, bool show) {
  if (control.m_hWnd) control.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace page_windows
