// The participation programme's wizard: its sheet and two pages.
#include "assistant/maintenance/plova_wizard.h"

#include <cstdlib>

#include "assistant/maintenance/assistant_folder.h"
#include "assistant/maintenance/plova_reminder_dlg.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"

namespace {

// SetParticipationLevel's choices.
constexpr int kJoin = 1;
constexpr int kDecline = 0;

CString ResourceText(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

void InitText(transbkstatic& text, UINT nTextId, UINT nSizeId, bool bBold) {
  text.SetWindowText(ResourceText(nTextId));
  if (nSizeId) text.SetSize(10 * std::atoi(ResourceText(nSizeId)));
  if (bBold) text.SetBold();
}

void InitPictures(CTransStaticBmp& top, CTransStaticBmp& side) {
  top.Initialize(IDB_PLOVA_TOP, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  side.Initialize(IDB_PLOVA_SIDE, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
}

void InitButton(CGUIButton& button, UINT nTextId) {
  button.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  button.SetWindowText(ResourceText(nTextId));
}

void CloseSession() {
  if (CQWAServices* window = g_pQWATabDlg) window->DoCallback(CBCloseSession, nullptr, 0, 0);
}

CWizardSheet* ParentSheet(CWnd& page) {
  return page.m_hWnd
             ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(page.m_hWnd)))
             : nullptr;
}

// Ends a page's sheet: its modal run with 0, or its window.
void EndSheet(CPropertyPage& page, CWizardSheet& sheet) {
  if (sheet.m_nWizardFlag)
    page.EndDialog(0);
  else
    sheet.DestroyWindow();
}

void ShutDownForWizard() {
  if (CQWAServices* window = g_pQWATabDlg) window->ShutDown(kCallerPlovaWizard);
}

}  // namespace

void RunDeclineReminder() {
  CPlovaReminderDlg reminder;
  reminder.SetModal(1);
  reminder.SetUseDefaultTitle(0);
  reminder.DoModal();
}

// ---- Welcome page ----------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPlovaWelcomePage, CQWAPage)

BEGIN_MESSAGE_MAP(CPlovaWelcomePage, CQWAPage)
ON_BN_CLICKED(IDC_PLOVA_JOIN, OnJoin)
ON_BN_CLICKED(IDC_PLOVA_DECLINE, OnDecline)
ON_BN_CLICKED(IDC_PLOVA_WELCOME_HELP, OnHelpButton)
END_MESSAGE_MAP()

CPlovaWelcomePage::CPlovaWelcomePage() : CQWAPage(IDD_PLOVA_WELCOME) {
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
  m_Frame.AddPicture(m_TopPicture);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddButton(m_DeclineButton);
  m_Frame.AddButton(m_JoinButton);
  m_Frame.AddButton(m_HelpButton);
}

CPlovaWelcomePage::~CPlovaWelcomePage() = default;

void CPlovaWelcomePage::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PLOVA_WELCOME_HELP, m_HelpButton);
  DDX_Control(pDX, IDC_PLOVA_DECLINE, m_DeclineButton);
  DDX_Control(pDX, IDC_PLOVA_JOIN, m_JoinButton);
  DDX_Control(pDX, IDC_TOP_PICTURE, m_TopPicture);
  DDX_Control(pDX, IDC_PLOVA_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_PLOVA_WELCOME_HEADING, m_Heading);
  DDX_Control(pDX, IDC_PLOVA_WELCOME_TEXT1, m_Text1);
  DDX_Control(pDX, IDC_PLOVA_WELCOME_TEXT2, m_Text2);
  DDX_Control(pDX, IDC_PLOVA_WELCOME_TEXT3, m_Text3);
}

BOOL CPlovaWelcomePage::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  CQWAFrame::InitHelpButton(m_HelpButton);
  InitButton(m_DeclineButton, IDS_CANCEL);
  InitButton(m_JoinButton, IDS_PLOVA_JOIN);
  InitPictures(m_TopPicture, m_Picture);
  InitText(m_Heading, IDS_PLOVA_WELCOME_HEADING, IDS_HEADING_SIZE, true);
  InitText(m_Text1, IDS_PLOVA_WELCOME_TEXT1, IDS_TEXT_SIZE, false);
  InitText(m_Text2, IDS_PLOVA_WELCOME_TEXT2, 0, false);
  InitText(m_Text3, IDS_PLOVA_WELCOME_TEXT3, 0, true);
  m_Frame.BringToFrontAtInit(CQWAFrame::kEveryErase);
  return TRUE;
}

void CPlovaWelcomePage::OnJoin() {
  m_Retriever.SetParticipationLevel(kJoin);
  if (CQWAServices* window = g_pQWATabDlg)
    window->DeletePrinterRegValue(QWAStringSetting("IDO_PLOVAINSTALLTIME_KEYNAME"),
                                  window->m_PrinterName);
  if (CWizardSheet* sheet = ParentSheet(*this)) sheet->ShowPageNumber(1);
}

void CPlovaWelcomePage::OnDecline() {
  m_Retriever.SetParticipationLevel(kDecline);
  CloseSession();
  RunDeclineReminder();
  if (CWizardSheet* sheet = ParentSheet(*this)) EndSheet(*this, *sheet);
  ShutDownForWizard();
}

void CPlovaWelcomePage::OnHelpButton() {
  ShowFolderHelp("IDO_PLOVA_HELPFILE", IDH_PLOVA);
}

// ---- Thank-you page --------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPlovaThankYouPage, CQWAPage)

BEGIN_MESSAGE_MAP(CPlovaThankYouPage, CQWAPage)
ON_BN_CLICKED(IDC_PLOVA_CLOSE, OnFinish)
ON_BN_CLICKED(IDC_PLOVA_THANKYOU_HELP, OnHelpButton)
END_MESSAGE_MAP()

CPlovaThankYouPage::CPlovaThankYouPage() : CQWAPage(IDD_PLOVA_THANKYOU) {
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
  m_Frame.AddPicture(m_TopPicture);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddButton(m_FinishButton);
  m_Frame.AddButton(m_HelpButton);
}

CPlovaThankYouPage::~CPlovaThankYouPage() = default;

void CPlovaThankYouPage::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PLOVA_THANKYOU_HELP, m_HelpButton);
  DDX_Control(pDX, IDC_PLOVA_CLOSE, m_FinishButton);
  DDX_Control(pDX, IDC_TOP_PICTURE, m_TopPicture);
  DDX_Control(pDX, IDC_PLOVA_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_PLOVA_THANKYOU_HEADING, m_Heading);
  DDX_Control(pDX, IDC_PLOVA_THANKYOU_TEXT1, m_Text1);
  DDX_Control(pDX, IDC_PLOVA_THANKYOU_TEXT2, m_Text2);
}

BOOL CPlovaThankYouPage::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  // Help stays available here whatever the product says of its compiled help.
  m_HelpButton.Initialize(IDB_HELP, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
  InitButton(m_FinishButton, IDS_FINISH);
  InitPictures(m_TopPicture, m_Picture);
  InitText(m_Heading, IDS_PLOVA_THANKYOU_HEADING, IDS_HEADING_SIZE, true);
  InitText(m_Text1, IDS_PLOVA_THANKYOU_TEXT1, 0, false);
  InitText(m_Text2, IDS_PLOVA_THANKYOU_TEXT2, 0, false);
  return TRUE;
}

void CPlovaThankYouPage::OnFinish() {
  CloseSession();
  if (CWizardSheet* sheet = ParentSheet(*this)) EndSheet(*this, *sheet);
  ShutDownForWizard();
}

void CPlovaThankYouPage::OnHelpButton() {
  ShowFolderHelp("IDO_PLOVA_HELPFILE", IDH_PLOVA);
}

// ---- The sheet -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPlovaWizardSheet, CQWAWizardSheet)
ON_WM_CLOSE()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CPlovaWizardSheet::CPlovaWizardSheet(CWnd* pParentWnd) : CQWAWizardSheet(pParentWnd) {
  m_pWelcomePage = new CPlovaWelcomePage;
  m_pThankYouPage = new CPlovaThankYouPage;
  AddPage(m_pWelcomePage);
  AddPage(m_pThankYouPage);
}

CPlovaWizardSheet::~CPlovaWizardSheet() {
  delete m_pWelcomePage;
  delete m_pThankYouPage;
}

BOOL CPlovaWizardSheet::OnInitDialog() {
  m_Palette.CreatePalette256(IDB_PALETTE);
  m_bSysMenu = TRUE;
  const BOOL result = CWizardSheet::OnInitDialog();
  SetWindowText(ResourceText(IDS_PLOVA_TITLE));
  ModifyStyleEx(0, WS_EX_APPWINDOW);
  HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_QWA));
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  CenterWindow();
  return result;
}

// The close box declines, on either page.
void CPlovaWizardSheet::OnClose() {
  m_Retriever.SetParticipationLevel(kDecline);
  CloseSession();
  RunDeclineReminder();
  DestroyWindow();
  ShutDownForWizard();
}

BOOL CPlovaWizardSheet::OnEraseBkgnd(CDC*) {
  return FALSE;
}
