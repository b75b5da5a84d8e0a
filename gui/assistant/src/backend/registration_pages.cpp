// The registration pages: the registration page and its "are you sure" page, and the
// registration and participation page.
#include "assistant/backend/registration_pages.h"

#include <cstring>

#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/backend/registration_dlgs.h"
#include "assistant/maintenance/assistant_folder.h"
#include "assistant/maintenance/plova_reminder_dlg.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"
#include "end_steps.h"
#include "utilities/exports.h"

using backend::SettingIs;
using backend::Text;

namespace {

constexpr COLORREF kGrey = RGB(132, 132, 132);
constexpr COLORREF kLinkColours = RGB(255, 255, 255);
constexpr int kConnectHelpTopic = 701;
constexpr int kJoin = 1;
constexpr int kDecline = 0;

CString PrinterName() {
  return g_pQWATabDlg ? g_pQWATabDlg->m_PrinterName : CString();
}

void DeleteValue(const char* name_key) {
  if (CQWAServices* window = g_pQWATabDlg)
    window->DeletePrinterRegValue(Text(name_key), window->m_PrinterName);
}

void WriteToday(const char* name_key) {
  if (CQWAServices* window = g_pQWATabDlg)
    window->SetSystemDateValue(Text(name_key), window->m_PrinterName);
}

}  // namespace

// ---- What the pages share -------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBackendRegistrationPage, CBackendPage)

CBackendRegistrationPage::CBackendRegistrationPage(UINT nIDTemplate) : CBackendPage(nIDTemplate) {}

CBackendRegistrationPage::~CBackendRegistrationPage() = default;

void CBackendRegistrationPage::DoDataExchange(CDataExchange* pDX) {
  CBackendPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_NEXT, m_NextButton);
  if (::GetDlgItem(m_hWnd, IDC_BACKEND_CANCEL))
    DDX_Control(pDX, IDC_BACKEND_CANCEL, m_CancelButton);
  DDX_Control(pDX, IDC_BACKEND_BACK, m_BackButton);
  DDX_Control(pDX, IDC_BACKEND_BANNER_TOP, m_BannerTop);
  DDX_Control(pDX, IDC_BACKEND_STEP_PICTURE, m_StepPicture);
  DDX_Control(pDX, IDC_BACKEND_BANNER_LOGO, m_BannerLogo);
  DDX_Control(pDX, IDC_BACKEND_SIDE_PICTURE, m_SidePicture);
  DDX_Control(pDX, IDC_BACKEND_TITLE, m_Title);
  if (::GetDlgItem(m_hWnd, IDC_BACKEND_REG_TEXT1)) DDX_Control(pDX, IDC_BACKEND_REG_TEXT1, m_Text1);
  if (::GetDlgItem(m_hWnd, IDC_BACKEND_TEXT_NOTE)) {
    DDX_Control(pDX, IDC_BACKEND_TEXT_NOTE, m_TextNote);
    const int steps[5] = {IDC_BACKEND_STEP1, IDC_BACKEND_STEP2, IDC_BACKEND_STEP3,
                          IDC_BACKEND_STEP4, IDC_BACKEND_STEP5};
    for (int i = 0; i < 5; ++i) DDX_Control(pDX, steps[i], m_Steps[i]);
  }
}

void CBackendRegistrationPage::InitCommon(UINT nSidePicture, bool bSteps) {
  m_Frame.CreatePalette();
  const auto key = qwa_frame::kKeyColour;
  m_BannerTop.Initialize(IDB_BACKEND_BANNER_TOP, key, CTransStaticBmp::AtOrigin);
  m_BannerLogo.Initialize(IDB_BACKEND_LOGO, key, CTransStaticBmp::InPlace);
  m_SidePicture.Initialize(nSidePicture, key, CTransStaticBmp::InPlace);
  InitButton(m_NextButton, IDB_BACKEND_NEXT, IDB_BACKEND_NEXT_PRESSED, IDS_BACKEND_NEXT, true);
  if (m_CancelButton.m_hWnd) {
    InitButton(m_CancelButton, IDB_BACKEND_CANCEL, IDB_BACKEND_CANCEL_PRESSED, IDS_BACKEND_CANCEL,
               false);
    m_CancelButton.EnableWindow(TRUE);
  }
  InitButton(m_BackButton, IDB_BACKEND_ALIGN_BACK, IDB_BACKEND_ALIGN_BACK_PRESSED, IDS_BACKEND_BACK,
             false);
  InitText(m_Title, 0, true, IDS_BACKEND_TITLE_SIZE, kGrey);
  if (m_Text1.m_hWnd) InitText(m_Text1, 0, false, 0, 0);
  if (bSteps) {
    const bool rtl = RightToLeftLanguage();
    const bool shortened = backend::ShortStepList();
    // This page's step: the second of the short list, the fourth of the full one.
    m_nStepBitmap = shortened || rtl ? IDB_BACKEND_ALIGN_SIDE : IDB_BACKEND_ALIGN_SIDE_RTL;
    m_StepPicture.Initialize(m_nStepBitmap, key, CTransStaticBmp::InPlace);
    InitText(m_TextNote, 0, false, 0, kGrey);
    backend::ShowSteps(m_Steps, shortened, rtl, shortened ? 1 : 3, false);
  }
  m_Frame.AddPicture(m_BannerTop);
  m_Frame.AddPicture(m_StepPicture);
  m_Frame.AddPicture(m_BannerLogo);
  m_Frame.AddPicture(m_SidePicture);
  m_Frame.AddButton(m_NextButton);
  if (m_CancelButton.m_hWnd) m_Frame.AddButton(m_CancelButton);
  m_Frame.AddButton(m_BackButton);
}

BOOL CBackendRegistrationPage::OnSetActive() {
  m_BackButton.ClearFocus();
  if (m_BackButton.m_hWnd) {
    CRect place;
    m_BackButton.GetWindowRect(place);
    ScreenToClient(place);
    InvalidateRect(place, TRUE);
  }
  if (m_bCancelFocusCleared) m_CancelButton.ClearFocus();
  return CBackendPage::OnSetActive();
}

void CBackendRegistrationPage::ShowPage(int nNumber) {
  auto* wizard =
      m_hWnd ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)))
             : nullptr;
  if (wizard) wizard->ShowPageNumber(nNumber + (g_bLanguagePageAdded ? 1 : 0));
}

void CBackendRegistrationPage::OpenRegistration() {
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return;
  const char* number = window->m_PortInfo.SerialNumber;
  const CString serial(number,
                       static_cast<int>(strnlen(number, sizeof window->m_PortInfo.SerialNumber)));
  // The address carries the product's parameters; the serial number goes to the usage record on
  // this computer only.
  m_Link.FollowLink(Text("IDO_REGISTRATION_SUBURL"), serial, 0);
}

// ---- The registration page ------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CInstallBackendPage5, CBackendRegistrationPage)

BEGIN_MESSAGE_MAP(CInstallBackendPage5, CBackendRegistrationPage)
ON_BN_CLICKED(IDC_BACKEND_NEXT, OnNextButton)
ON_BN_CLICKED(IDC_BACKEND_CANCEL, OnCancelButton)
ON_BN_CLICKED(IDC_BACKEND_BACK, OnBackButton)
END_MESSAGE_MAP()

CInstallBackendPage5::CInstallBackendPage5() : CBackendRegistrationPage(IDD_BACKEND_REG_PAGE) {}

CInstallBackendPage5::~CInstallBackendPage5() = default;

void CInstallBackendPage5::DoDataExchange(CDataExchange* pDX) {
  CBackendRegistrationPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_REG_TEXT2, m_Text2);
}

BOOL CInstallBackendPage5::OnInitDialog() {
  CBackendPage::OnInitDialog();
  InitCommon(IDB_BACKEND_REG_PICTURE, !g_bRegistrationOnly);
  InitText(m_Text2, 0, true, 0, 0);
  if (g_bRegistrationOnly) {
    InitText(m_Title, IDS_BACKEND_REG_ONLY_TITLE, true, IDS_BACKEND_TITLE_SIZE, kGrey);
    m_BackButton.EnableWindow(FALSE);
    // The erase still draws the step picture in its hidden place.
    m_nStepBitmap = IDB_BACKEND_STEPS_NONE;
    m_StepPicture.Initialize(m_nStepBitmap, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
    m_StepPicture.ShowWindow(SW_HIDE);
    m_TextNote.ShowWindow(SW_HIDE);
    for (auto& row : m_Steps) row.ShowWindow(SW_HIDE);
  }
  return TRUE;
}

void CInstallBackendPage5::OnNextButton() {
  if (g_bRegistrationOnly) DeleteValue("IDO_REGISTRATIONINSTALLTIME_KEYNAME");
  if (!backend::RegistrationSwitchedOff()) OpenRegistration();
  ShowPage(5);
}

void CInstallBackendPage5::OnCancelButton() {
  ShowPage(4);
}

void CInstallBackendPage5::OnBackButton() {
  ShowPage(2);
}

// ---- The registration and participation page ------------------------------------------------

IMPLEMENT_DYNCREATE(CInstallBackendPage5Connect, CBackendRegistrationPage)

BEGIN_MESSAGE_MAP(CInstallBackendPage5Connect, CBackendRegistrationPage)
ON_BN_CLICKED(IDC_BACKEND_NEXT, OnNextButton)
ON_BN_CLICKED(IDC_BACKEND_CANCEL, OnCancelButton)
ON_BN_CLICKED(IDC_BACKEND_BACK, OnBackButton)
ON_BN_CLICKED(IDC_BACKEND_REGISTER_CHECK, OnRegisterCheck)
ON_BN_CLICKED(IDC_BACKEND_PARTICIPATE_CHECK, OnParticipateCheck)
ON_BN_CLICKED(IDC_BACKEND_PLOVA_LINK, OnHelpLink)
END_MESSAGE_MAP()

CInstallBackendPage5Connect::CInstallBackendPage5Connect()
    : CBackendRegistrationPage(IDD_BACKEND_CONNECT_PAGE) {}

CInstallBackendPage5Connect::~CInstallBackendPage5Connect() = default;

void CInstallBackendPage5Connect::DoDataExchange(CDataExchange* pDX) {
  CBackendRegistrationPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_REG_TEXT2, m_Text2);
  DDX_Control(pDX, IDC_BACKEND_CONNECT_TEXT1, m_ConnectText1);
  DDX_Control(pDX, IDC_BACKEND_CONNECT_TEXT2, m_ConnectText2);
  DDX_Control(pDX, IDC_BACKEND_REGISTER_CHECK, m_RegisterCheck);
  DDX_Control(pDX, IDC_BACKEND_PARTICIPATE_CHECK, m_ParticipateCheck);
  DDX_Control(pDX, IDC_BACKEND_PLOVA_LINK, m_HelpLink);
}

CString CInstallBackendPage5Connect::GetLocaleSettingKey(const CString& strKey) {
  if (strKey.IsEmpty()) return strKey;
  char locale[16] = {};
  char language[32] = {};
  Get32CountryLanguage(locale, language);
  return strKey + "_" + locale;
}

BOOL CInstallBackendPage5Connect::OnInitDialog() {
  CBackendPage::OnInitDialog();
  InitCommon(IDB_BACKEND_CONNECT_PICTURE, true);
  InitText(m_Text2, IDS_BACKEND_CONNECT_TEXT, false, 0, 0);
  m_BoldFont.SetBold(1);
  CString caption;
  caption.LoadString(IDS_BACKEND_REGISTER_CHECK);
  m_RegisterCheck.SetWindowText(caption);
  m_RegisterCheck.SetFont(m_BoldFont.GetFont(), TRUE);
  m_RegisterCheck.SetCheck(BST_CHECKED);
  InitText(m_ConnectText1, IDS_BACKEND_CONNECT_TEXT1, false, 0, 0);
  caption.LoadString(IDS_BACKEND_PARTICIPATE_CHECK);
  m_ParticipateCheck.SetWindowText(caption);
  m_ParticipateCheck.SetFont(m_BoldFont.GetFont(), TRUE);
  bool join = false;
  if (SettingIs("IDO_PLOVA_DEFAULT_BY_LOCALE", 1)) {
    const CString key = GetLocaleSettingKey("IDO_PLOVA_DEFAULT_BY_LOCALE");
    join = !key.IsEmpty() && SettingIs(key, 1);
  }
  m_ParticipateCheck.SetCheck(join ? BST_CHECKED : BST_UNCHECKED);
  InitText(m_ConnectText2, IDS_BACKEND_CONNECT_TEXT2, false, 0, 0);
  caption.LoadString(IDS_BACKEND_PLOVA_LINK);
  m_HelpLink.SetWindowText(caption);
  m_HelpLink.Initialize(0, 0, 0, qwa_frame::kKeyColour, kLinkColours);
  m_HelpLink.SetTextStart(0, 0);
  m_HelpLink.ShowWindow(SW_SHOW);
  if (SettingIs("IDO_SUPPORT_CHM", 0)) {
    m_HelpLink.SetLinkTextColor(::GetSysColor(COLOR_GRAYTEXT));
    m_HelpLink.ModifyStyle(0, WS_DISABLED);
  }
  m_Frame.AddDrawing([this](CDC* pDC) {
    if (m_HelpLink.m_hWnd) m_HelpLink.DrawButton(pDC);
  });
  return TRUE;
}

void CInstallBackendPage5Connect::OnRegisterCheck() {
  if (m_RegisterCheck.GetCheck() == BST_CHECKED) {
    DeleteValue("IDO_REGISTRATIONINSTALLTIME_KEYNAME");
    return;
  }
  CRegistrationReminderDlg reminder;
  reminder.SetModal(1);
  reminder.DoModal();
}

void CInstallBackendPage5Connect::OnParticipateCheck() {
  if (m_ParticipateCheck.GetCheck() == BST_CHECKED) {
    DeleteValue("IDO_PLOVAINSTALLTIME_KEYNAME");
    m_Retriever.SetParticipationLevel(kJoin);
    return;
  }
  {
    CPlovaReminderDlg reminder;
    reminder.SetModal(1);
    reminder.SetUseDefaultTitle(1);
    reminder.DoModal();
  }
  m_Retriever.SetParticipationLevel(kDecline);
}

void CInstallBackendPage5Connect::OnNextButton() {
  if (m_RegisterCheck.GetCheck() == BST_CHECKED) OpenRegistration();
  if (m_ParticipateCheck.GetCheck() == BST_CHECKED) {
    m_Retriever.SetParticipationLevel(kJoin);
    DeleteValue("IDO_PLOVAINSTALLTIME_KEYNAME");
  } else {
    m_Retriever.SetParticipationLevel(kDecline);
    // A flag never stored reads as 2 and, as one that is wanted, arms the reminder.
    const int flag = g_pQWATabDlg ? g_pQWATabDlg->GetPrinterRegFlag(
                                        Text("IDO_SHOWPLOVAREMINDER_KEYNAME"), PrinterName())
                                  : 0;
    if (flag == 0)
      DeleteValue("IDO_PLOVAINSTALLTIME_KEYNAME");
    else
      WriteToday("IDO_PLOVAINSTALLTIME_KEYNAME");
  }
  ShowPage(4);
}

void CInstallBackendPage5Connect::OnCancelButton() {
  if (CInstallBackendWizardSheet* sheet = Sheet()) sheet->CancelInstallBackendWizard();
}

void CInstallBackendPage5Connect::OnBackButton() {
  ShowPage(2);
}

void CInstallBackendPage5Connect::OnHelpLink() {
  ShowFolderHelp("IDO_PLOVA_HELPFILE", kConnectHelpTopic);
}

// ---- The page of a declined registration ----------------------------------------------------

IMPLEMENT_DYNCREATE(CAreYouSure, CBackendRegistrationPage)

BEGIN_MESSAGE_MAP(CAreYouSure, CBackendRegistrationPage)
ON_BN_CLICKED(IDC_BACKEND_FINISH, OnFinishButton)
ON_BN_CLICKED(IDC_BACKEND_BACK, OnBackButton)
END_MESSAGE_MAP()

CAreYouSure::CAreYouSure() : CBackendRegistrationPage(IDD_BACKEND_ARE_YOU_SURE) {
  m_bCancelFocusCleared = false;
}

CAreYouSure::~CAreYouSure() = default;

void CAreYouSure::DoDataExchange(CDataExchange* pDX) {
  CBackendRegistrationPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_SURE_TEXT, m_SureText);
  DDX_Control(pDX, IDC_BACKEND_REMIND_CHECK, m_RemindCheck);
}

BOOL CAreYouSure::OnInitDialog() {
  CBackendPage::OnInitDialog();
  InitCommon(IDB_BACKEND_REG_PICTURE, false);
  m_nStepBitmap = IDB_BACKEND_STEPS_NONE;
  m_StepPicture.Initialize(m_nStepBitmap, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  // Finish: the seller's first option keeps the caption's own height.
  InitButton(m_NextButton, IDB_BACKEND_NEXT, IDB_BACKEND_NEXT_PRESSED, IDS_BACKEND_FINISH,
             SettingIs("IDO_VARO_GUI_OPTION", 0));
  InitText(m_SureText, 0, false, 0, 0);

  const CString default_text = Text("IDO_DEFAULTSTRING");
  const CString value = g_pQWATabDlg
                            ? g_pQWATabDlg->GetPreloadCustomValue(Text("IDO_PRELOAD_KEY_REMINDME"),
                                                                  Text("IDO_PLC_SECTION_NAME"))
                            : CString();
  if (value.IsEmpty() || value == default_text || value == "1")
    m_RemindCheck.SetCheck(BST_CHECKED);
  else if (value == "0")
    m_RemindCheck.SetCheck(BST_UNCHECKED);
  return TRUE;
}

void CAreYouSure::OnFinishButton() {
  CInstallBackendWizardSheet* sheet = Sheet();
  if (!sheet) return;
  if (m_RemindCheck.GetCheck() != BST_UNCHECKED) {
    if (CQWAServices* window = g_pQWATabDlg)
      window->SetPrinterRegFlag(Text("IDO_SHOWREGISTRATIONREMINDER_KEYNAME"), 1,
                                window->m_PrinterName);
    WriteToday("IDO_REGISTRATIONINSTALLTIME_KEYNAME");
  } else {
    DeleteValue("IDO_REGISTRATIONINSTALLTIME_KEYNAME");
  }
  sheet->ExitInstallBackendWizard(1, g_bRegistrationOnly ? 0 : 1, 1);
}

void CAreYouSure::OnBackButton() {
  ShowPage(3);
}
