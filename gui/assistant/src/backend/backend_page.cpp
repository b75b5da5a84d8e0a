// The back-end's pages on the painted frame, and the plain page of the classes that show only
// their name for now.
#include "assistant/backend/backend_page.h"

#include <cstdlib>

#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/backend/select_language.h"
#include "assistant/qwa_globals.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"

// Gives the back-end's pages their common behaviour: finding the sheet, dressing buttons and
// texts, colouring the list of steps and choosing the page that follows the alignment. The Init
// helpers work on live controls, so a page calls them from OnInitDialog, once data exchange has
// attached its members. Sheet() goes through the parent window and can return null, which its
// callers here test for. CBackendPlainPage is a small page built from these helpers.
IMPLEMENT_DYNAMIC(CBackendPage, CQWAPage)

CBackendPage::CBackendPage(UINT nIDTemplate) : CQWAPage(nIDTemplate) {
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
}

CBackendPage::~CBackendPage() = default;

// FromHandlePermanent finds only a window that already has a lasting MFC object, and the downcast
// gives null for a parent of another class. A page without a window therefore has no sheet here,
// even if a sheet holds it.
CInstallBackendWizardSheet* CBackendPage::Sheet() const {
  if (!m_hWnd) return nullptr;
  return DYNAMIC_DOWNCAST(CInstallBackendWizardSheet,
                          CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

void CBackendPage::InitButton(CGUIButton& button, UINT nNormal, UINT nPressed, UINT nCaption,
                              bool bTextSize) {
  button.Initialize(nNormal, nPressed, qwa_frame::kKeyColour, 0);
  CString caption;
  caption.LoadString(nCaption);
  button.SetWindowText(caption);
  if (bTextSize) {
    CString size;
    size.LoadString(IDS_HEADING_SIZE);
    // The size is a string resource, so translations can change it: "12" becomes 120, and text
    // that does not begin with a number gives 0.
    button.SetTextSize(10 * std::atoi(size));
  }
  button.SetOverlap(1);
}

// Zero for nString keeps the text the control already has, which is read and set again; zero for
// nSizeString keeps its size. A crText of 0 is black.
void CBackendPage::InitText(transbkstatic& text, UINT nString, bool bBold, UINT nSizeString,
                            COLORREF crText) {
  CString value;
  if (nString)
    value.LoadString(nString);
  else
    text.GetWindowText(value);
  text.SetWindowText(value);
  if (bBold) text.SetBold();
  if (nSizeString) {
    CString size;
    size.LoadString(nSizeString);
    text.SetSize(10 * std::atoi(size));
  }
  text.SetTextColor(crText);
}

// nCurrent counts steps in reading order, not controls. Right to left the list is mirrored: with
// nCurrent 1 the white text is steps[3], because 4 - 3 is 1.
void CBackendPage::InitStepList(transbkstatic (&steps)[5], bool bRightToLeft, int nCurrent) {
  constexpr COLORREF kWhite = RGB(255, 255, 255);
  constexpr COLORREF kGrey = RGB(132, 132, 132);
  const UINT order[5] = {IDS_BACKEND_STEP_ALIGN, IDS_BACKEND_STEP_APPS, IDS_BACKEND_STEP_REGISTER,
                         IDS_BACKEND_STEP_FINISH, IDS_BACKEND_STEP_OFFER};
  const bool hide_offer = QWAStringSetting("IDO_REGISTRATION_URL_OVERRIDE") == "1";
  for (int i = 0; i < 5; ++i) {
    if (!steps[i].m_hWnd) continue;
    const int step = bRightToLeft ? 4 - i : i;
    InitText(steps[i], order[step], false, 0, step == nCurrent ? kWhite : kGrey);
    // The test is on the string and not on the position, so the offer is hidden at index 4 left to
    // right and at index 0 right to left.
    if (order[step] == IDS_BACKEND_STEP_OFFER && hide_offer) steps[i].ShowWindow(SW_HIDE);
  }
}

bool CBackendPage::RightToLeftLanguage() {
  CString language;
  language.LoadString(IDS_BACKEND_LANGUAGE);
  return language.CompareNoCase("Hebrew") == 0 || language.CompareNoCase("Arabic") == 0;
}

// crText counts only for the enabled button. The disabled one has the same picture for both
// states, so it cannot look pressed.
void CBackendPage::InitCancelButton(CGUIButton& button, bool bDisabled, COLORREF crText) {
  const auto key = qwa_frame::kKeyColour;
  if (bDisabled) {
    button.Initialize(IDB_BACKEND_CANCEL_DISABLED, IDB_BACKEND_CANCEL_DISABLED, key, 0);
    button.SetTextOffset(0, 0);
    button.SetOverlap(1);
    button.ModifyStyle(0, WS_DISABLED);
  } else {
    button.Initialize(IDB_BACKEND_CANCEL, IDB_BACKEND_CANCEL_PRESSED, key, crText);
  }
  CString caption;
  caption.LoadString(IDS_BACKEND_CANCEL);
  button.SetWindowText(caption);
}

// The seller's style leaves out the heading text size and the overlap setting that InitButton
// applies.
void CBackendPage::InitNextButton(CGUIButton& button, bool bSellerStyle) {
  if (!bSellerStyle) {
    InitButton(button, IDB_BACKEND_NEXT, IDB_BACKEND_NEXT_PRESSED, IDS_BACKEND_NEXT, true);
    return;
  }
  button.Initialize(IDB_BACKEND_NEXT, IDB_BACKEND_NEXT_PRESSED, qwa_frame::kKeyColour, 0);
  CString caption;
  caption.LoadString(IDS_BACKEND_NEXT);
  button.SetWindowText(caption);
}

void CBackendPage::ShowSellerLayout(CGUIButton& next, CGUIButton& cancel, CGUIButton& back,
                                    transbkstatic& note, transbkstatic (&steps)[5]) {
  CString caption;
  caption.LoadString(IDS_BACKEND_NEXT_SELLER);
  next.SetWindowText(caption);
  cancel.ShowWindow(SW_HIDE);
  back.ShowWindow(SW_HIDE);
  if (note.m_hWnd) note.ShowWindow(SW_HIDE);
  for (auto& step : steps)
    if (step.m_hWnd) step.ShowWindow(SW_HIDE);
}

void CBackendPage::ShowSheetAgain() {
  CInstallBackendWizardSheet* sheet = Sheet();
  if (!sheet || !sheet->m_hWnd) return;
  sheet->LaunchInstallHelper();
  // Launching the helper may have ended the sheet's window, so the handle is tested again before
  // it is used.
  if (!sheet->m_hWnd) return;
  // Making the window topmost and then not topmost lifts it above other programs' windows without
  // pinning it there.
  sheet->ShowWindow(SW_SHOW);
  ::SetWindowPos(sheet->m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  ::SetWindowPos(sheet->m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  sheet->SetActiveWindow();
}

// Leads to page 3 only when the applications are installed and skipDialog is not set; in the other
// cases the next page is 2. Nothing happens when the parent is not a wizard.
void CBackendPage::MoveOnPastAlignment(CWnd& next, CWnd& back) {
  auto* wizard =
      m_hWnd ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)))
             : nullptr;
  if (!wizard) return;
  CInstallBackendWizardSheet* sheet = Sheet();
  // Used only for its questions and its installer; it is not shown as a dialog here.
  CSelectLanguage language;
  if (language.AreAppsInstalled()) {
    if (sheet) sheet->LaunchInstallHelper();
    wizard->ShowPageNumber(skipDialog ? 2 : 3);
    return;
  }
  if (skipDialog) {
    if (backend::SettingIs("IDO_BUNDLED_APPS", 1) && (g_bAppFoundOnCD || g_bAppFoundElsewhere)) {
      // Both buttons are disabled and the wizard is hidden while the bundled programs install, so
      // the user cannot move on meanwhile. ShowSheetAgain brings the sheet back afterwards.
      next.ModifyStyle(0, WS_DISABLED);
      back.ModifyStyle(0, WS_DISABLED);
      wizard->ShowWindow(SW_HIDE);
      language.InstallBundledApplications();
    }
    ShowSheetAgain();
    wizard->ShowPageNumber(2);
    return;
  }
  wizard->ShowPageNumber(2);
  // The question is asked again because the answer may have changed while page 2 was being shown.
  // If so, the sheet is hidden and raised again, which also starts the helper.
  if (sheet && sheet->m_hWnd && language.AreAppsInstalled()) {
    sheet->ShowWindow(SW_HIDE);
    ShowSheetAgain();
  }
}

void CBackendPage::OnCancelButton() {
  if (CInstallBackendWizardSheet* sheet = Sheet()) sheet->CancelInstallBackendWizard();
}

IMPLEMENT_DYNAMIC(CBackendPlainPage, CBackendPage)

BEGIN_MESSAGE_MAP(CBackendPlainPage, CBackendPage)
ON_BN_CLICKED(IDC_BACKEND_CANCEL, OnCancelButton)
END_MESSAGE_MAP()

CBackendPlainPage::CBackendPlainPage(const char* pszName)
    : CBackendPage(IDD_BACKEND_PLAIN_PAGE), m_pszName(pszName) {
  m_Frame.AddButton(m_NextButton);
  m_Frame.AddButton(m_CancelButton);
  m_Frame.AddButton(m_BackButton);
}

CBackendPlainPage::~CBackendPlainPage() = default;

void CBackendPlainPage::DoDataExchange(CDataExchange* pDX) {
  CBackendPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_BACKEND_CANCEL, m_CancelButton);
  DDX_Control(pDX, IDC_BACKEND_BACK, m_BackButton);
  DDX_Control(pDX, IDC_BACKEND_PLAIN_NAME, m_NameText);
}

BOOL CBackendPlainPage::OnInitDialog() {
  // This must come first: MFC's dialog set-up runs DoDataExchange, and the buttons below have no
  // windows until then.
  CBackendPage::OnInitDialog();
  m_Frame.CreatePalette();
  InitButton(m_NextButton, IDB_BACKEND_NEXT, IDB_BACKEND_NEXT_PRESSED, IDS_BACKEND_NEXT, true);
  InitButton(m_CancelButton, IDB_BACKEND_CANCEL, IDB_BACKEND_CANCEL_PRESSED, IDS_BACKEND_CANCEL,
             false);
  // One picture serves both states, so pressing this button does not change its bitmap.
  InitButton(m_BackButton, IDB_BACKEND_BACK, IDB_BACKEND_BACK, IDS_BACKEND_BACK, false);
  m_NameText.SetWindowText(m_pszName);
  m_NameText.SetBold();
  m_NameText.SetTextColor(RGB(132, 132, 132));
  return TRUE;
}
