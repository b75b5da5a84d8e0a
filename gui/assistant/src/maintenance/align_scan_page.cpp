// The scan-back alignment page.
#include "assistant/maintenance/align_scan_page.h"

#include "assistant/maintenance/align_intro.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/wizard_sheet.h"

namespace {

constexpr int kHelpTopic = 603;

}  // namespace

IMPLEMENT_DYNCREATE(CAlignmentScanCartPage2, CQWAPage)

BEGIN_MESSAGE_MAP(CAlignmentScanCartPage2, CQWAPage)
ON_BN_CLICKED(IDC_NEXT, OnNext)
ON_BN_CLICKED(IDC_CLOSE, OnClose)
ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelpButton)
END_MESSAGE_MAP()

CAlignmentScanCartPage2::CAlignmentScanCartPage2() : CQWAPage(IDD_ALIGN_SCAN) {
  m_Frame.AddPicture(m_Logo);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddButton(m_HelpButton);
  m_Frame.AddButton(m_CloseButton);
  m_Frame.AddButton(m_NextButton);
  m_nKeyRules = CQWAFrame::kSwallowPageKeys | CQWAFrame::kReturnAsSpace;
}

void CAlignmentScanCartPage2::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_CLOSE, m_CloseButton);
  DDX_Control(pDX, IDC_HELP_BUTTON, m_HelpButton);
  DDX_Control(pDX, IDC_ALIGN_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_ALIGN_LOGO, m_Logo);
  DDX_Control(pDX, IDC_ALIGN_HEADING, m_Heading);
  DDX_Control(pDX, IDC_ALIGN_TITLE, m_Title);
  DDX_Control(pDX, IDC_SCAN_TEXT1, m_Text1);
  DDX_Control(pDX, IDC_SCAN_TEXT2, m_Text2);
  DDX_Control(pDX, IDC_SCAN_TEXT3, m_Text3);
  DDX_Control(pDX, IDC_ALIGN_TEXT6, m_Footer);
}

BOOL CAlignmentScanCartPage2::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  m_Logo.Initialize(IDB_ALIGN_LOGO, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_Picture.Initialize(IDB_ALIGN_SCAN, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  const struct {
    CGUIButton* button;
    UINT caption;
  } buttons[] = {{&m_CloseButton, IDS_BUTTON_OK}, {&m_NextButton, IDS_ALIGN_NEXT}};
  for (const auto& b : buttons) {
    b.button->Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
    CString caption;
    caption.LoadString(b.caption);
    b.button->SetWindowText(caption);
  }
  CQWAFrame::InitHelpButton(m_HelpButton);
  CAlignIntro::SetText(m_Footer, IDS_ALIGN_FOOTER);
  CAlignIntro::SetText(m_Heading, IDS_ALIGN_HEADING);
  m_Heading.SetBold();
  m_Heading.SetTextColor(0);
  CQWAFrame::InitHeading(m_Title, IDS_SCAN_TITLE, 0);
  CAlignIntro::SetText(m_Text1, IDS_SCAN_TEXT1);
  CAlignIntro::SetText(m_Text2, IDS_SCAN_TEXT2);
  CAlignIntro::SetText(m_Text3, IDS_SCAN_TEXT3);
  m_CloseButton.ShowWindow(SW_SHOW);
  m_NextButton.ShowWindow(SW_SHOW);
  g_bScanBackAlignment = 1;
  return TRUE;
}

void CAlignmentScanCartPage2::OnNext() {
  if (!IsPrinterReady()) return;
  g_bScanBackAlignment = 0;
  if (g_pQWATabDlg) g_pQWATabDlg->DoCallback(CBCloseSession, nullptr, 0, 0);
  CWizardSheet* sheet =
      m_hWnd ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)))
             : nullptr;
  if (sheet) sheet->ShowPageNumber(0);
}

void CAlignmentScanCartPage2::OnClose() {
  if (!IsPrinterReady()) return;
  g_bScanBackAlignment = 0;
  EndStep(0, kCallerAlignWizard, TRUE);
}

void CAlignmentScanCartPage2::OnHelpButton() {
  CQWAFrame::ShowHelp(kHelpTopic);
}
