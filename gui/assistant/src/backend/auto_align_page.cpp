// The automatic alignment page of the install back-end.
#include "assistant/backend/auto_align_page.h"

#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/maintenance/qwa_frame.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"

using backend::SettingIs;

namespace {

constexpr COLORREF kGrey = RGB(132, 132, 132);
constexpr int kHelpTopic = 603;

bool AppFound() {
  return g_bAppFoundOnCD || g_bAppFoundElsewhere;
}

}  // namespace

IMPLEMENT_DYNCREATE(CInstallBackendAutoAlignPage2, CBackendPage)

BEGIN_MESSAGE_MAP(CInstallBackendAutoAlignPage2, CBackendPage)
ON_BN_CLICKED(IDC_BACKEND_NEXT, OnNextButton)
ON_BN_CLICKED(IDC_BACKEND_CANCEL, OnCancelButton)
ON_BN_CLICKED(IDC_BACKEND_BACK, OnBackButton)
ON_BN_CLICKED(IDC_BACKEND_HELP, OnHelpButton)
END_MESSAGE_MAP()

CInstallBackendAutoAlignPage2::CInstallBackendAutoAlignPage2()
    : CBackendPage(IDD_BACKEND_AUTO_ALIGN) {
  m_Frame.AddPicture(m_BannerTop);
  m_Frame.AddPicture(m_BannerSide);
  m_Frame.AddPicture(m_BannerLogo);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddButton(m_NextButton);
  m_Frame.AddButton(m_CancelButton);
  m_Frame.AddButton(m_BackButton);
  m_Frame.AddButton(m_HelpButton);
}

CInstallBackendAutoAlignPage2::~CInstallBackendAutoAlignPage2() = default;

void CInstallBackendAutoAlignPage2::DoDataExchange(CDataExchange* pDX) {
  CBackendPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_BACKEND_CANCEL, m_CancelButton);
  DDX_Control(pDX, IDC_BACKEND_BACK, m_BackButton);
  DDX_Control(pDX, IDC_BACKEND_HELP, m_HelpButton);
  DDX_Control(pDX, IDC_BACKEND_ALIGN_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_BACKEND_BANNER_SIDE, m_BannerSide);
  DDX_Control(pDX, IDC_BACKEND_BANNER_TOP, m_BannerTop);
  DDX_Control(pDX, IDC_BACKEND_BANNER_LOGO, m_BannerLogo);
  const int steps[5] = {IDC_BACKEND_STEP1, IDC_BACKEND_STEP2, IDC_BACKEND_STEP3, IDC_BACKEND_STEP4,
                        IDC_BACKEND_STEP5};
  for (int i = 0; i < 5; ++i) DDX_Control(pDX, steps[i], m_Steps[i]);
  DDX_Control(pDX, IDC_BACKEND_TITLE, m_Title);
  DDX_Control(pDX, IDC_BACKEND_TEXT_INTRO, m_Instructions);
  DDX_Control(pDX, IDC_BACKEND_TEXT_BOLD, m_TextBold);
  DDX_Control(pDX, IDC_BACKEND_TEXT_HELP, m_TextHelp);
  DDX_Control(pDX, IDC_BACKEND_TEXT_NOTE, m_TextNote);
}

BOOL CInstallBackendAutoAlignPage2::OnInitDialog() {
  CBackendPage::OnInitDialog();
  const bool rtl = RightToLeftLanguage();
  m_Frame.CreatePalette();
  m_bVaroStyle = backend::SellerStyle() ? 1 : 0;

  const auto key = qwa_frame::kKeyColour;
  m_BannerSide.Initialize(rtl ? IDB_BACKEND_ALIGN_SIDE_RTL : IDB_BACKEND_ALIGN_SIDE, key,
                          CTransStaticBmp::InPlace);
  m_BannerTop.Initialize(IDB_BACKEND_BANNER_TOP, key, CTransStaticBmp::AtOrigin);
  const int picture = g_pQWATabDlg ? g_pQWATabDlg->GetAlignPageBitmapID() : 0;
  m_Picture.Initialize(static_cast<UINT>(picture), key, CTransStaticBmp::InPlace);
  m_BannerLogo.Initialize(IDB_BACKEND_LOGO, key, CTransStaticBmp::InPlace);
  InitNextButton(m_NextButton, m_bVaroStyle != 0);

  InitCancelButton(m_CancelButton, SettingIs("IDO_BUNDLED_APPS", 1) && AppFound() && !skipDialog,
                   0);
  InitButton(m_BackButton, IDB_BACKEND_ALIGN_BACK, IDB_BACKEND_ALIGN_BACK_PRESSED, IDS_BACKEND_BACK,
             false);
  CQWAFrame::InitHelpButton(m_HelpButton);

  InitText(m_Title, IDS_BACKEND_AUTO_TITLE, true, IDS_BACKEND_TITLE_SIZE, kGrey);
  InitText(m_Instructions,
           SettingIs("IDO_INKSTYLE", 3) ? IDS_BACKEND_AUTO_TEXT_STYLE3 : IDS_BACKEND_AUTO_TEXT,
           false, 0, 0);
  InitText(m_TextBold, m_bVaroStyle ? IDS_BACKEND_AUTO_BOLD_SELLER : IDS_BACKEND_AUTO_BOLD, true, 0,
           0);
  InitText(m_TextHelp, IDS_BACKEND_HELP_TEXT, false, 0, 0);
  InitText(m_TextNote, 0, false, 0, kGrey);
  InitStepList(m_Steps, rtl, 1);
  if (m_bVaroStyle)
    ShowSellerLayout(m_NextButton, m_CancelButton, m_BackButton, m_TextNote, m_Steps);
  return TRUE;
}

BOOL CInstallBackendAutoAlignPage2::OnSetActive() {
  if (m_NextButton.m_hWnd) m_NextButton.ModifyStyle(WS_DISABLED, 0);
  if (m_BackButton.m_hWnd) m_BackButton.ModifyStyle(WS_DISABLED, 0);
  return CBackendPage::OnSetActive();
}

BOOL CInstallBackendAutoAlignPage2::OnKillActive() {
  m_NextButton.ClearFocus();
  m_BackButton.ClearFocus();
  return CBackendPage::OnKillActive();
}

int CInstallBackendAutoAlignPage2::CheckPrinterReady() {
  return CQWAFrame::IsPrinterReady();
}

void CInstallBackendAutoAlignPage2::OnNextButton() {
  if (!CheckPrinterReady()) return;
  MoveOnPastAlignment(m_NextButton, m_BackButton);
}

void CInstallBackendAutoAlignPage2::OnBackButton() {
  if (!CheckPrinterReady()) return;
  auto* wizard =
      m_hWnd ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)))
             : nullptr;
  if (wizard) wizard->ShowPageNumber(0);
}

void CInstallBackendAutoAlignPage2::OnHelpButton() {
  CQWAFrame::ShowHelp(kHelpTopic);
}
