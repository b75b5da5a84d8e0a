// The cartridge information page.
#include "assistant/maintenance/cart_information_page.h"

#include <cstdlib>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/wizard_sheet.h"

namespace {

constexpr int kHelpTopic = 516;

void SetText(transbkstatic& text, UINT nTextId) {
  CString value;
  value.LoadString(nTextId);
  text.SetWindowText(value);
}

}  // namespace

IMPLEMENT_DYNCREATE(CCartInformation, CQWAPage)

BEGIN_MESSAGE_MAP(CCartInformation, CQWAPage)
ON_BN_CLICKED(IDC_CART_INFO_CLOSE, OnCloseButton)
ON_BN_CLICKED(IDC_CART_INFO_BACK, OnBackButton)
ON_BN_CLICKED(IDC_CART_INFO_HELP, OnHelpButton)
END_MESSAGE_MAP()

CCartInformation::CCartInformation() : CQWAPage(IDD_CART_INFORMATION) {
  // The controls are registered as members before they have windows; DoDataExchange attaches the
  // windows later.
  m_Frame.AddPicture(m_TopPicture);
  m_Frame.AddPicture(m_SidePicture);
  m_Frame.AddButton(m_CloseButton);
  m_Frame.AddButton(m_BackButton);
  m_Frame.AddButton(m_HelpButton);
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
}

void CCartInformation::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CART_INFO_BACK, m_BackButton);
  DDX_Control(pDX, IDC_CART_INFO_CLOSE, m_CloseButton);
  DDX_Control(pDX, IDC_CART_INFO_HELP, m_HelpButton);
  DDX_Control(pDX, IDC_CART_INFO_TOP_PICTURE, m_TopPicture);
  DDX_Control(pDX, IDC_CART_INFO_SIDE_PICTURE, m_SidePicture);
  DDX_Control(pDX, IDC_CART_INFO_TITLE, m_Title);
  DDX_Control(pDX, IDC_CART_INFO_SUBTITLE, m_Subtitle);
  // The ten line controls are reached by adding k to the first id, so their ids must stay
  // consecutive up to IDC_CART_INFO_LINE1 + 9. The strings loaded in OnInitDialog rely on the same
  // layout.
  for (int k = 0; k < 10; ++k) DDX_Control(pDX, IDC_CART_INFO_LINE1 + k, m_Lines[k]);
  DDX_Control(pDX, IDC_CART_INFO_NOTE, m_Note);
}

// The base call has to come first, because MFC's dialog initialisation runs DoDataExchange and so
// gives the controls the windows that the calls below work on.
BOOL CCartInformation::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  m_TopPicture.Initialize(IDB_CART_INFO_TOP, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  m_SidePicture.Initialize(IDB_CART_INFO_SIDE, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_BackButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  // The way back starts with the focus, where it is shown.
  if (m_bShowBackButton)
    m_BackButton.SetFocus();
  else
    m_BackButton.ShowWindow(SW_HIDE);
  m_CloseButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  m_BackButton.SetOverlap(1);
  m_CloseButton.SetOverlap(1);
  SetText(m_Title, IDS_CART_INFO_TITLE);
  CString size;
  size.LoadString(IDS_CART_INFO_TITLE_SIZE);
  // The size is a string resource, so a translation can change it. It is multiplied by ten: a text
  // of "14" gives 140. Text that does not begin with a number gives 0.
  m_Title.SetSize(10 * std::atoi(size));
  m_Title.SetBold();
  SetText(m_Subtitle, IDS_CART_INFO_SUBTITLE);
  m_Subtitle.SetBold();
  for (int k = 0; k < 10; ++k) SetText(m_Lines[k], IDS_CART_INFO_LINE1 + k);
  // The note and the help button belong to print style 1. In the other styles both are hidden and
  // the button gets no pictures here.
  if (g_QWAProduct.CompareSetting("IDO_PRINTSTYLE", DWORD{1})) {
    m_HelpButton.Initialize(IDB_HELP, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
    SetText(m_Note, IDS_CART_INFO_NOTE);
  } else {
    m_Note.ShowWindow(SW_HIDE);
    m_HelpButton.ShowWindow(SW_HIDE);
  }
  // This comes after the print style choice and applies to every style. Setting WS_DISABLED stops
  // the button from taking clicks, so OnHelpButton is not reached through it; the style change
  // does not show a button hidden above.
  if (g_QWAProduct.CompareSetting("IDO_SUPPORT_CHM", DWORD{0})) {
    m_HelpButton.Initialize(IDB_HELP, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
    m_HelpButton.ModifyStyle(0, WS_DISABLED);
  }
  return TRUE;
}

namespace {

// Returns null when the page has no window or its parent is not a CWizardSheet.
// FromHandlePermanent finds only objects already attached to a window and makes no temporary one,
// so callers can take null to mean that there is no sheet to act on.
CWizardSheet* SheetOf(CWnd& page) {
  return page.m_hWnd
             ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(page.m_hWnd)))
             : nullptr;
}

}  // namespace

void CCartInformation::OnBackButton() {
  if (CWizardSheet* sheet = SheetOf(*this)) sheet->ShowPageNumber(0);
}

// Tells the host that the session closes, then ends the sheet in the way it was started. A modal
// run ends through EndDialog, and a modeless sheet is destroyed and the assistant shut down.
// Without a sheet after the callback nothing more is done.
void CCartInformation::OnCloseButton() {
  if (g_pQWATabDlg) g_pQWATabDlg->DoCallback(CBCloseSession, nullptr, 0, 0);
  // The host may have closed the assistant from its callback; the sheet is looked for afresh.
  CWizardSheet* sheet = SheetOf(*this);
  if (!sheet) return;
  if (sheet->m_nWizardFlag) {
    // A modal run's caller decides what follows it.
    EndDialog(0);
    return;
  }
  // After this call only the global window pointer is used, not a member of the page, whose window
  // goes with the sheet. The pointer is read again because the callback above may have changed it.
  sheet->DestroyWindow();
  if (CQWAServices* window = g_pQWATabDlg) window->ShutDown(kCallerCartVerify);
}

void CCartInformation::OnHelpButton() {
  CQWAFrame::ShowHelp(kHelpTopic);
}
