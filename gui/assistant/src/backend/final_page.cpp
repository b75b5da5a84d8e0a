// The final back-end page: the icon and launch choices and the end of the wizard.
#include "assistant/backend/final_page.h"

#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"
#include "end_steps.h"

using backend::SettingIs;
using backend::Text;

namespace {

constexpr COLORREF kGrey = RGB(132, 132, 132);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr UINT kLabelAlignment = 1;

bool AllInOne() {
  return SettingIs("IDO_AIO_FAMILY", 1);
}
bool Startdeck() {
  return SettingIs("IDO_SUPPORT_STARTDECK", 1);
}
bool Snapwell() {
  return SettingIs("IDO_SUPPORT_SNAPWELL", 1);
}

CString Preload(const char* key) {
  return g_pQWATabDlg ? g_pQWATabDlg->GetPreloadCustomValue(Text(key), Text("IDO_PLC_SECTION_NAME"))
                      : CString();
}

}  // namespace

IMPLEMENT_DYNCREATE(CInstallBackendPage3, CBackendPage)

BEGIN_MESSAGE_MAP(CInstallBackendPage3, CBackendPage)
ON_BN_CLICKED(IDC_BACKEND_FINISH, OnFinishButton)
ON_BN_CLICKED(IDC_BACKEND_ICON_CHECK, OnIconCheck)
END_MESSAGE_MAP()

CInstallBackendPage3::CInstallBackendPage3() : CBackendPage(IDD_BACKEND_FINAL_PAGE) {}

CInstallBackendPage3::~CInstallBackendPage3() = default;

void CInstallBackendPage3::DoDataExchange(CDataExchange* pDX) {
  CBackendPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_FINISH, m_FinishButton);
  DDX_Control(pDX, IDC_BACKEND_ICON_CHECK, m_IconCheck);
  DDX_Control(pDX, IDC_BACKEND_LAUNCH_CHECK, m_LaunchCheck);
  DDX_Control(pDX, IDC_BACKEND_DESKTOP, m_Desktop);
  DDX_Control(pDX, IDC_BACKEND_ICON_PICTURE1, m_IconPicture1);
  DDX_Control(pDX, IDC_BACKEND_ICON_PICTURE2, m_IconPicture2);
  DDX_Control(pDX, IDC_BACKEND_BANNER_TOP, m_BannerTop);
  DDX_Control(pDX, IDC_BACKEND_STEP_PICTURE, m_StepPicture);
  DDX_Control(pDX, IDC_BACKEND_BANNER_LOGO, m_BannerLogo);
  const int steps[5] = {IDC_BACKEND_STEP1, IDC_BACKEND_STEP2, IDC_BACKEND_STEP3, IDC_BACKEND_STEP4,
                        IDC_BACKEND_STEP5};
  for (int i = 0; i < 5; ++i) DDX_Control(pDX, steps[i], m_Steps[i]);
  DDX_Control(pDX, IDC_BACKEND_ICON_LABEL, m_IconLabel);
  DDX_Control(pDX, IDC_BACKEND_TITLE, m_Title);
  DDX_Control(pDX, IDC_BACKEND_FINAL_TEXT, m_Text);
  const int texts[5] = {IDC_BACKEND_ICON_TEXT1, IDC_BACKEND_ICON_TEXT2, IDC_BACKEND_ICON_TEXT3,
                        IDC_BACKEND_ICON_TEXT4, IDC_BACKEND_ICON_TEXT5};
  for (int i = 0; i < 5; ++i) DDX_Control(pDX, texts[i], m_IconTexts[i]);
  DDX_Control(pDX, IDC_BACKEND_TEXT_NOTE, m_TextNote);
  DDX_Control(pDX, IDC_BACKEND_LAUNCH_TEXT, m_LaunchText);
}

BOOL CInstallBackendPage3::OnInitDialog() {
  CBackendPage::OnInitDialog();
  const bool rtl = RightToLeftLanguage();
  m_Frame.CreatePalette();
  const bool aio = AllInOne();
  const bool startdeck = Startdeck();
  const bool snapwell = Snapwell();
  const auto key = qwa_frame::kKeyColour;

  m_BannerTop.Initialize(IDB_BACKEND_BANNER_TOP, key, CTransStaticBmp::AtOrigin);
  m_BannerLogo.Initialize(IDB_BACKEND_LOGO, key, CTransStaticBmp::InPlace);
  InitButton(m_FinishButton, IDB_BACKEND_NEXT, IDB_BACKEND_NEXT_PRESSED, IDS_BACKEND_FINISH, true);
  if (aio) {
    m_IconPicture1.ShowWindow(SW_HIDE);
    m_IconPicture2.ShowWindow(SW_HIDE);
  }
  InitText(m_Title, IDS_BACKEND_FINAL_TITLE, true, IDS_BACKEND_TITLE_SIZE, kGrey);
  InitSteps(rtl);
  InitText(m_Text, snapwell ? IDS_BACKEND_FINAL_TEXT_SWELL : IDS_BACKEND_FINAL_TEXT, false, 0, 0);

  // The lines that describe the icon: 0 keeps the template's text, -1 hides the line.
  UINT lines[5] = {IDS_BACKEND_ICON_TEXT1, IDS_BACKEND_ICON_TEXT2, IDS_BACKEND_ICON_TEXT3,
                   IDS_BACKEND_ICON_TEXT4, IDS_BACKEND_ICON_TEXT5};
  constexpr UINT kHidden = static_cast<UINT>(-1);
  if ((startdeck && SettingIs("IDO_SMBTARGET", 1)) || (aio && !startdeck)) {
    const UINT own[5] = {kHidden, 0, 0, 0, 0};
    std::copy(own, own + 5, lines);
  } else if (startdeck) {
    const UINT own[5] = {IDS_BACKEND_ICON_TEXT1, IDS_BACKEND_SDECK_TEXT2, IDS_BACKEND_SDECK_TEXT3,
                         IDS_BACKEND_ICON_TEXT2, IDS_BACKEND_ICON_TEXT5};
    std::copy(own, own + 5, lines);
  } else if (snapwell) {
    const UINT own[5] = {IDS_BACKEND_SWELL_TEXT1, IDS_BACKEND_SWELL_TEXT2, IDS_BACKEND_SWELL_TEXT3,
                         kHidden, kHidden};
    std::copy(own, own + 5, lines);
  }
  for (int i = 0; i < 5; ++i) {
    if (lines[i] == kHidden)
      m_IconTexts[i].ShowWindow(SW_HIDE);
    else
      InitText(m_IconTexts[i], lines[i], false, 0, 0);
  }

  UINT label = IDS_BACKEND_LABEL_VSK;
  int bit = 4;
  if (startdeck) {
    label = IDS_BACKEND_LABEL_SDECK;
    bit = 1;
  } else if (aio) {
    label = IDS_BACKEND_LABEL_AIOC;
    bit = 2;
  } else if (snapwell) {
    label = IDS_BACKEND_LINK_SWELL;
    bit = 8;
  }
  if (CInstallBackendWizardSheet* sheet = Sheet()) {
    sheet->m_nIconFlags |= bit;
    InitText(m_IconLabel, label, false, 0, kWhite);
    m_IconLabel.SetTextAlignmentFlags(kLabelAlignment);
  }

  m_BoldFont.SetBold(1);
  m_IconCheck.SetFont(m_BoldFont.GetFont(), TRUE);
  CString caption;
  m_IconCheck.GetWindowText(caption);
  m_IconCheck.SetWindowText(caption);

  // The icon box: only an exact "0" clears it.
  const CString default_text = Text("IDO_DEFAULTSTRING");
  const char* icon_key = snapwell    ? "IDO_PRELOAD_KEY_DESKTOPICON4"
                         : startdeck ? "IDO_PRELOAD_KEY_DESKTOPICON3"
                         : aio       ? "IDO_PRELOAD_KEY_DESKTOPICON2"
                                     : "IDO_PRELOAD_KEY_DESKTOPICON1";
  const CString icon = Preload(icon_key);
  const bool icon_cleared = !icon.IsEmpty() && icon != default_text && icon == "0";
  m_IconCheck.SetCheck(icon_cleared ? BST_UNCHECKED : BST_CHECKED);

  if (startdeck) {
    caption.LoadString(IDS_BACKEND_LAUNCH_SDECK);
    m_LaunchCheck.SetWindowText(caption);
  }
  m_LaunchCheck.SetFont(m_BoldFont.GetFont(), TRUE);
  // Only the product's own value counts: Startdeck's on Startdeck models, the centre's on
  // others.
  const CString launch =
      Preload(startdeck ? "IDO_PRELOAD_KEY_LAUNCHTHESTARTDECK" : "IDO_PRELOAD_KEY_LAUNCHAIO");
  const bool launch_cleared = !launch.IsEmpty() && launch != default_text && launch == "0";
  m_LaunchCheck.SetCheck(launch_cleared ? BST_UNCHECKED : BST_CHECKED);
  InitText(m_LaunchText, 0, false, 0, 0);

  const auto clear_and_disable = [](CButton& box) {
    box.SetCheck(BST_UNCHECKED);
    box.EnableWindow(FALSE);
  };
  CInstallBackendWizardSheet* sheet = Sheet();
  if (aio) {
    if (!sheet || !sheet->VerifyAIOExistence()) {
      clear_and_disable(m_IconCheck);
      clear_and_disable(m_LaunchCheck);
    }
  } else if (startdeck) {
    if (!sheet || !sheet->VerifyStartdeckExistence()) {
      clear_and_disable(m_IconCheck);
      clear_and_disable(m_LaunchCheck);
    }
  } else if (snapwell) {
    m_LaunchCheck.ShowWindow(SW_HIDE);
    if (!sheet || !sheet->VerifySnapwellExistence()) clear_and_disable(m_IconCheck);
  } else {
    m_LaunchCheck.ShowWindow(SW_HIDE);
  }
  // The first pictures and the label follow the box's first state.
  ShowIconState(m_IconCheck.GetCheck() == BST_CHECKED);

  // The frame's drawing order.
  m_Frame.AddPicture(m_BannerTop);
  m_Frame.AddPicture(m_StepPicture);
  m_Frame.AddPicture(m_BannerLogo);
  m_Frame.AddButton(m_FinishButton);
  m_Frame.AddPicture(m_Desktop);
  if (!aio) {
    m_Frame.AddPicture(m_IconPicture1);
    m_Frame.AddPicture(m_IconPicture2);
  }
  return TRUE;
}

void CInstallBackendPage3::InitSteps(bool bRightToLeft) {
  const auto key = qwa_frame::kKeyColour;
  if (g_bRegistrationOnly) {
    m_nStepBitmap = IDB_BACKEND_STEPS_NONE;
    m_StepPicture.Initialize(m_nStepBitmap, key, CTransStaticBmp::InPlace);
    m_TextNote.ShowWindow(SW_HIDE);
    for (auto& row : m_Steps) row.ShowWindow(SW_HIDE);
    return;
  }
  InitText(m_TextNote, 0, false, 0, kGrey);
  const bool shortened = backend::ShortStepList();
  const bool off = backend::RegistrationSwitchedOff();
  const int last = shortened ? 2 : 4;
  if (bRightToLeft)
    m_nStepBitmap = IDB_BACKEND_BANNER_SIDE;
  else if (shortened)
    m_nStepBitmap = off ? IDB_BACKEND_ALIGN_SIDE : IDB_BACKEND_STEPS_SHORT;
  else
    m_nStepBitmap = off ? IDB_BACKEND_ALIGN_SIDE_RTL : IDB_BACKEND_BANNER_SIDE_RTL;
  m_StepPicture.Initialize(m_nStepBitmap, key, CTransStaticBmp::InPlace);
  // The last step is this page's; with the registration switched off the one before it.
  backend::ShowSteps(m_Steps, shortened, bRightToLeft, off ? last - 1 : last, off);
}

void CInstallBackendPage3::ShowIconState(bool bChecked) {
  const auto key = qwa_frame::kKeyColour;
  const bool snapwell_icons = Snapwell() && !Startdeck() && !AllInOne();
  if (AllInOne()) {
    m_nDesktopBitmap = bChecked ? IDB_BACKEND_DESKTOP_ICON : IDB_BACKEND_DESKTOP;
  } else {
    m_nDesktopBitmap = IDB_BACKEND_DESKTOP;
    m_nIconBitmap1 = !bChecked        ? IDB_BACKEND_NO_ICON
                     : snapwell_icons ? IDB_BACKEND_SWELL_ICON1
                                      : IDB_BACKEND_ICON1;
    m_nIconBitmap2 = !bChecked        ? IDB_BACKEND_NO_ICON
                     : snapwell_icons ? IDB_BACKEND_SWELL_ICON2
                                      : IDB_BACKEND_ICON2;
    m_IconPicture1.Initialize(m_nIconBitmap1, key, CTransStaticBmp::InPlace);
    m_IconPicture2.Initialize(m_nIconBitmap2, key, CTransStaticBmp::InPlace);
  }
  m_Desktop.Initialize(m_nDesktopBitmap, key, CTransStaticBmp::InPlace);
  m_IconLabel.ShowWindow(bChecked ? SW_SHOW : SW_HIDE);
}

void CInstallBackendPage3::OnIconCheck() {
  ShowIconState(m_IconCheck.GetCheck() == BST_CHECKED);
  const auto repaint = [this](CWnd& control) {
    if (!control.m_hWnd) return;
    CRect place;
    control.GetWindowRect(place);
    ScreenToClient(place);
    InvalidateRect(place, TRUE);
  };
  repaint(m_Desktop);
  if (!AllInOne()) {
    repaint(m_IconPicture2);
    repaint(m_IconPicture1);
  }
}

void CInstallBackendPage3::OnFinishButton() {
  // A hidden box still counts by its state; a page never shown has no boxes and no sheet.
  const int icon = m_IconCheck.m_hWnd && m_IconCheck.GetCheck() == BST_CHECKED ? 1 : 0;
  const int launch = m_LaunchCheck.m_hWnd && m_LaunchCheck.GetCheck() == BST_CHECKED ? 1 : 0;
  if (CInstallBackendWizardSheet* sheet = Sheet()) sheet->ExitInstallBackendWizard(icon, launch, 1);
}

BOOL CInstallBackendPage3::OnKillActive() {
  m_FinishButton.ClearFocus();
  return CBackendPage::OnKillActive();
}
