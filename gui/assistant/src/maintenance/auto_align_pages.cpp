// The automatic alignment's two pages.
#include "assistant/maintenance/auto_align_pages.h"

#include "assistant/maintenance/align_wizard_sheet.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"

namespace {

constexpr int kHelpTopic = 603;

void SetCaption(CButton& button, UINT nTextId) {
  CString text;
  text.LoadString(nTextId);
  button.SetWindowText(text);
}

}  // namespace

// ---- The choice and print page ---------------------------------------------------------

IMPLEMENT_DYNCREATE(CAutoAlignementPage1, CQWAPage)

BEGIN_MESSAGE_MAP(CAutoAlignementPage1, CQWAPage)
ON_BN_CLICKED(IDC_PRINT, OnPrintButton)
ON_BN_CLICKED(IDC_CLOSE, OnClose)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CAutoAlignementPage1::CAutoAlignementPage1() : CQWAPage(IDD_AUTO_ALIGN_START) {
  m_Intro.Register(m_Frame);
  m_Frame.SetDirectErase(true);
  m_nKeyRules = CQWAFrame::kSwallowPageKeys | CQWAFrame::kSwallowAltF4 | CQWAFrame::kReturnAsSpace;
}

void CAutoAlignementPage1::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  m_Intro.Exchange(pDX);
  DDX_Control(pDX, IDC_AUTO_CHOICE, m_AutoChoice);
  DDX_Control(pDX, IDC_MANUAL_CHOICE, m_ManualChoice);
  DDX_Control(pDX, IDC_AUTO_CHOICE_TEXT, m_AutoText);
  DDX_Control(pDX, IDC_MANUAL_CHOICE_TEXT, m_ManualText);
}

BOOL CAutoAlignementPage1::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return TRUE;
  const DWORD ink_style = window->m_InkInfo.InkStyle;
  m_Intro.Initialize(ink_style, window->m_InkInfo, window->m_InfoStruct);
  CAlignIntro::SetText(m_ManualText, IDS_MANUAL_CHOICE_TEXT);
  CAlignIntro::SetText(m_AutoText, IDS_AUTO_CHOICE_TEXT);
  SetCaption(m_AutoChoice, IDS_AUTO_CHOICE);
  m_AutoChoice.SetCheck(BST_CHECKED);
  SetCaption(m_ManualChoice, IDS_MANUAL_CHOICE);
  if (QWANumberSetting("IDO_SUPPORT_AUTOALIGN_ONLY") == 1) {
    m_ManualText.ShowWindow(SW_HIDE);
    m_ManualChoice.ShowWindow(SW_HIDE);
    m_AutoChoice.ShowWindow(SW_HIDE);
    m_AutoText.ShowWindow(SW_HIDE);
  }
  if (ink_style == 1) SendInkStyle1AlignCommand();
  m_Frame.BringToFrontAtInit(CQWAFrame::kEveryErase);
  return TRUE;
}

void CAutoAlignementPage1::OnPrintButton() {
  g_QWASpy.OutputData(CString("CAutoAlignementPage1::OnPrintButton()"));
  const int automatic = m_AutoChoice.m_hWnd && m_AutoChoice.GetCheck() == BST_CHECKED ? 1 : 0;
  CAlignWizardSheet* sheet = AlignSheetOf(*this);
  if (!sheet) return;
  const int page = sheet->PrintTheAlignment(1, automatic);
  if (page != 0 && sheet->m_hWnd) sheet->ShowPageNumber(page);
}

void CAutoAlignementPage1::OnClose() {
  if (!AlignSheetOf(*this) || !g_pQWATabDlg) return;
  ClearOptionalAlignment(g_pQWATabDlg->m_InfoStruct.lpInk);
  EndStep(0, kCallerAlignWizard, FALSE, g_pQWATabDlg ? &g_pQWATabDlg->m_pAlignWizard : nullptr);
}

// ---- The page after an automatic print ---------------------------------------------------

IMPLEMENT_DYNCREATE(CAutoAlignementPage2, CQWAPage)

BEGIN_MESSAGE_MAP(CAutoAlignementPage2, CQWAPage)
ON_BN_CLICKED(IDC_NEXT, OnDone)
ON_BN_CLICKED(IDC_CLOSE, OnClose)
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelpButton)
END_MESSAGE_MAP()

CAutoAlignementPage2::CAutoAlignementPage2() : CQWAPage(IDD_AUTO_ALIGN_DONE) {
  m_Frame.AddPicture(m_Logo);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddButton(m_DoneButton);
  m_Frame.AddButton(m_HelpButton);
  m_Frame.SetDirectErase(true);
  m_nKeyRules = CQWAFrame::kSwallowPageKeys | CQWAFrame::kReturnAsSpace;
}

void CAutoAlignementPage2::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NEXT, m_DoneButton);
  DDX_Control(pDX, IDC_HELP_BUTTON, m_HelpButton);
  DDX_Control(pDX, IDC_ALIGN_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_ALIGN_LOGO, m_Logo);
  DDX_Control(pDX, IDC_ALIGN_HEADING, m_Heading);
  DDX_Control(pDX, IDC_ALIGN_TITLE, m_Title);
  DDX_Control(pDX, IDC_ALIGN_TEXT4, m_Text1);
  DDX_Control(pDX, IDC_ALIGN_TEXT5, m_Text2);
  DDX_Control(pDX, IDC_ALIGN_TEXT6, m_Footer);
}

BOOL CAutoAlignementPage2::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  const int printed = g_pQWATabDlg ? g_pQWATabDlg->GetAlignPageBitmapID() : 0;
  m_Picture.Initialize(static_cast<UINT>(printed), qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_Logo.Initialize(IDB_ALIGN_LOGO, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_DoneButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  CString caption;
  caption.LoadString(IDS_BUTTON_OK);
  m_DoneButton.SetWindowText(caption);
  m_DoneButton.SetOverlap(1);
  CQWAFrame::InitHelpButton(m_HelpButton);
  CAlignIntro::SetText(m_Footer, IDS_ALIGN_FOOTER);
  CAlignIntro::SetText(m_Heading, IDS_ALIGN_HEADING);
  m_Heading.SetBold();
  CQWAFrame::InitHeading(m_Title, IDS_AUTO_DONE_TITLE, 0);
  CAlignIntro::SetText(m_Text1, QWANumberSetting("IDO_INKSTYLE") == 3 ? IDS_AUTO_DONE_TEXT1_ONE_CART
                                                                      : IDS_AUTO_DONE_TEXT1);
  CAlignIntro::SetText(m_Text2, IDS_AUTO_DONE_TEXT2);
  m_Text2.SetBold();
  return TRUE;
}

void CAutoAlignementPage2::OnDone() {
  EndStep(1, kCallerAlignWizard, FALSE);
}

void CAutoAlignementPage2::OnClose() {
  EndStep(0, kCallerAlignWizard, TRUE);
}

void CAutoAlignementPage2::OnHelpButton() {
  CQWAFrame::ShowHelp(kHelpTopic);
}
