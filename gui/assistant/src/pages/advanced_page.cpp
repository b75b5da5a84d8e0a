// The advanced page: its set-up and paint-time rules, the options' buttons, the bidirectional
// switch, the participation programme, the web update and the seller's application.
#include "assistant/pages/advanced_page.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "assistant/dialogs/dos_printing_dlg.h"
#include "assistant/dialogs/network_options_dlg.h"
#include "assistant/maintenance/qwa_dialog.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"
#include "page_windows.h"
#include "utilities/activity_tracker.h"
#include "utilities/data_retriever.h"
#include "utilities/exports.h"
#include "utilities/registry.h"
#include "utilities/version_dlg.h"
#include "utilities/wizard_sheet.h"

using page_windows::DrawIfShown;
using page_windows::NumberIs;
using page_windows::Show;
using page_windows::Text;

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr WORD kWebUpdateUsage = 0x1005;
constexpr int kModulePathSize = 256;
constexpr DWORD kWaitStep = 100;
constexpr int kMessagesPerStep = 20;
constexpr int kJoined = 2;
constexpr int kDeclined = 3;
// The participation DLL's value that keeps the printer in the programme.
constexpr int kJoin = 1;
constexpr const char* kSellerKey = "SOFTWARE\\VARO\\VAROPRINTER";

bool Unreachable(DWORD port) {
  return port == 5 || port == 6 || port == 7 || port == 9;
}

const char* Serial() {
  return g_pQWATabDlg ? g_pQWATabDlg->m_PortInfo.SerialNumber : "";
}

// The serial number into a buffer of its record's size, always ended.
void CopySerial(char (&serial)[sizeof(PORTINFO{}.SerialNumber)]) {
  const char* text = Serial();
  const size_t length = std::min(std::strlen(text), sizeof serial - 1);
  std::memcpy(serial, text, length);
  serial[length] = '\0';
}

}  // namespace

IMPLEMENT_DYNCREATE(CQWAAdvancedPage, CQWATabPage)

BEGIN_MESSAGE_MAP(CQWAAdvancedPage, CQWATabPage)
ON_WM_ERASEBKGND()
ON_WM_DRAWITEM()
ON_BN_CLICKED(IDC_ADV_SOFTWARE_LINK, OnSoftwareLink)
ON_BN_CLICKED(IDC_ADV_DOS, OnDOSPrintingButton)
ON_BN_CLICKED(IDC_ADV_BIDI, OnBidiCheck)
ON_BN_CLICKED(IDC_ADV_WEB_UPDATE, OnWebUpdateButton)
ON_BN_CLICKED(IDC_ADV_NETWORK, OnNetworkOptionsButton)
ON_BN_CLICKED(IDC_ADV_JSW_OPTIONS, OnJSWOptionsButton)
ON_BN_CLICKED(IDC_ADV_PARTICIPATE, OnCustomerConnectButton)
ON_BN_CLICKED(IDC_ADV_APP_LINK, OnAppLink)
ON_BN_CLICKED(IDC_ADV_VERSION, OnVersionButton)
END_MESSAGE_MAP()

CQWAAdvancedPage::CQWAAdvancedPage()
    : CQWATabPage(IDD_ADVANCED_PAGE, {IDC_NAV_6043, IDC_NAV_6042, IDC_NAV_6044, IDC_NAV_6045},
                  {IDC_TANK_2026, IDC_TANK_2025, IDC_TANK_2027, IDC_TANK_2028}) {
  if (CQWATabDlg* window = Window()) window->m_bBidiNew = 1;
}

CQWAAdvancedPage::~CQWAAdvancedPage() {
  delete m_pPlovaWizard;
}

void CQWAAdvancedPage::DoDataExchange(CDataExchange* pDX) {
  CQWATabPage::DoDataExchange(pDX);
  Bind(pDX, IDC_ADV_TITLE, m_Title);
  Bind(pDX, IDC_PAGE_WEB_LINK_CAPTION, m_SoftwareCaption);
  Bind(pDX, IDC_ADV_SOFTWARE_LINK, m_SoftwareLink);
  Bind(pDX, IDC_ADV_HEADING_6169, m_Heading6169);
  Bind(pDX, IDC_ADV_HEADING_6175, m_Heading6175);
  Bind(pDX, IDC_ADV_HEADING_6168, m_Heading6168);
  Bind(pDX, IDC_ADV_JSW_OPTIONS, m_JSWButton);
  Bind(pDX, IDC_ADV_JSW_TEXT, m_JSWText);
  Bind(pDX, IDC_ADV_DOS, m_DOSButton);
  Bind(pDX, IDC_ADV_DOS_TEXT, m_DOSText);
  Bind(pDX, IDC_ADV_WEB_UPDATE, m_WebUpdateButton);
  Bind(pDX, IDC_ADV_WEB_UPDATE_TEXT, m_WebUpdateText);
  Bind(pDX, IDC_ADV_NETWORK, m_NetworkButton);
  Bind(pDX, IDC_ADV_NETWORK_TEXT, m_NetworkText);
  Bind(pDX, IDC_ADV_VERSION, m_VersionButton);
  Bind(pDX, IDC_ADV_VERSION_TEXT, m_VersionText);
  Bind(pDX, IDC_ADV_PARTICIPATE, m_ParticipateButton);
  Bind(pDX, IDC_ADV_PARTICIPATE_TEXT, m_ParticipateText);
  Bind(pDX, IDC_ADV_BIDI, m_BidiCheck);
  Bind(pDX, IDC_ADV_APP_LINK, m_AppLink);
  Bind(pDX, IDC_ADV_APP_HEADING, m_AppHeading);
  Bind(pDX, IDC_PAGE_SKIN, m_Picture6013);
  Bind(pDX, IDC_PAGE_SECOND_PICTURE, m_Picture6161);
}

UINT CQWAAdvancedPage::ParticipationText(int level) const {
  if (SellerLayout()) return IDS_ADV_PARTICIPATION_SELLER;
  return level == kJoined ? IDS_ADV_JOINED : IDS_ADV_NOT_JOINED;
}

void CQWAAdvancedPage::UpdateParticipationButton() {
  CDataRetriever retriever;
  m_iParticipationLevel = retriever.GetParticipationLevel();
  if (m_ParticipateButton.m_hWnd)
    m_ParticipateButton.EnableWindow(m_iParticipationLevel == kJoined ||
                                     m_iParticipationLevel == kDeclined);
  if (m_ParticipateText.m_hWnd)
    m_ParticipateText.SetWindowText(Text(ParticipationText(m_iParticipationLevel)));
}

BOOL CQWAAdvancedPage::OnInitDialog() {
  CQWATabPage::OnInitDialog();
  char language[16] = {};
  Get32CountryLanguage(m_szLocale, language);
  m_szLocale[sizeof m_szLocale - 1] = '\0';

  auto text = [](transbkstatic& control, UINT id) {
    if (control.m_hWnd) control.SetWindowText(Text(id));
    return control.m_hWnd != nullptr;
  };
  auto bold = [&text](transbkstatic& control, UINT id) {
    if (text(control, id)) control.SetBold();
  };
  if (text(m_Title, IDS_ADV_TITLE)) {
    m_Title.SetBold();
    m_Title.SetSize(std::atoi(Text(IDS_HEADING_SIZE)) * 10);
  }
  if (text(m_SoftwareCaption, IDS_ADV_SOFTWARE_CAPTION)) m_SoftwareCaption.SetTextAlignmentFlags(0);
  bold(m_Heading6168, IDS_ADV_HEADING_6168);
  bold(m_Heading6175, IDS_ADV_HEADING_6175);
  bold(m_AppHeading, IDS_PARTICIPATE_HEADING);
  bold(m_Heading6169, IDS_ADV_HEADING_6169);
  text(m_VersionText, IDS_ADV_VERSION_TEXT);
  text(m_JSWText,
       NumberIs("IDO_HIDE_SOUND_OPTION", 0) ? IDS_ADV_JSW_TEXT : IDS_ADV_JSW_TEXT_NO_SOUND);
  text(m_DOSText, IDS_ADV_DOS_TEXT);
  text(m_NetworkText, IDS_ADV_NETWORK_TEXT);
  text(m_WebUpdateText, IDS_ADV_WEB_UPDATE_TEXT);

  UpdateParticipationButton();
  if (m_BidiCheck.m_hWnd) m_BidiCheck.SetWindowText(Text(IDS_ADV_BIDI));

  CQWATabDlg* window = Window();
  const DWORD port = window ? window->m_PortInfo.iPortType : 0;
  if (m_BidiCheck.m_hWnd) {
    if (port == 3) {
      m_BidiCheck.SetCheck(BST_CHECKED);
      m_BidiCheck.EnableWindow(FALSE);
      m_BidiCheck.ShowWindow(SW_HIDE);
    } else {
      m_BidiCheck.SetCheck(window && window->m_bBidiEnabled == 0 ? BST_CHECKED : BST_UNCHECKED);
    }
  }
  if (NumberIs("IDO_SUPPORT_WEBUPDATE", 0)) {
    Show(m_WebUpdateButton, false);
    Show(m_WebUpdateText, false);
  }
  if (NumberIs("IDO_QUORVEXP2PFIGURATION", 0)) {
    Show(m_NetworkButton, false);
    Show(m_NetworkText, false);
    Show(m_Heading6168, false);
  }
  if ((Unreachable(port) || NumberIs("IDO_PARALLELPORT", 0)) && m_BidiCheck.m_hWnd) {
    m_BidiCheck.EnableWindow(FALSE);
    m_BidiCheck.ShowWindow(SW_HIDE);
  }
  if (window) {
    m_strAppPath = window->GetAnyRegKeyValue(kSellerKey, "apath");
    m_strAppName = window->GetAnyRegKeyValue(kSellerKey, "aname");
  }
  const bool app = !m_strAppPath.IsEmpty() && !m_strAppName.IsEmpty();
  Show(m_AppLink, app);
  Show(m_AppHeading, app);
  if (NumberIs("IDO_PLOVA_GUI_SUPPORTED", 1)) {
    if (m_ParticipateButton.m_hWnd)
      m_ParticipateButton.SetWindowText(
          Text(SellerLayout() ? IDS_ADV_PARTICIPATE_SELLER : IDS_ADV_PARTICIPATE));
  } else {
    Show(m_ParticipateButton, false);
    Show(m_ParticipateText, false);
  }
  return TRUE;
}

BOOL CQWAAdvancedPage::OnSetActive() {
  return TRUE;
}

bool CQWAAdvancedPage::DosPrintingOffered() const {
  const CQWATabDlg* window = Window();
  const DWORD port = window ? window->m_PortInfo.iPortType : 0;
  if (port == 3 || Unreachable(port)) return false;
  if (std::strcmp(m_szLocale, "00000411") == 0) return false;
  if (CRegistry::GetOSPlatform() == CRegistry::OS_PLATFORM_NT) return false;
  return !NumberIs("IDO_PRINTERSUPPORTSTDOS", 0);
}

void CQWAAdvancedPage::InitPageControls() {
  if (m_Picture6013.m_hWnd) m_Picture6013.Initialize(IDB_SKIN, kGreen, CTransStaticBmp::AtOrigin);
  if (m_Picture6161.m_hWnd)
    m_Picture6161.Initialize(IDB_SECOND_PICTURE, kGreen, CTransStaticBmp::InPlace);
  if (m_AppLink.m_hWnd) {
    m_AppLink.Initialize(IDB_WEB_LINK, IDB_WEB_LINK, IDB_WEB_LINK, kGreen, kWhite);
    m_AppLink.SetWindowText(Text(IDS_ADV_APP_LINK));
    m_AppLink.SetTextAlignmentFlags(16);
  }
  if (m_SoftwareLink.m_hWnd) {
    m_SoftwareLink.Initialize(IDB_WEB_LINK, IDB_WEB_LINK, IDB_WEB_LINK, kGreen, kWhite);
    m_SoftwareLink.SetWindowText(Text(IDS_ADV_SOFTWARE_LINK));
    m_SoftwareLink.SetTextAlignmentFlags(0);
  }
  const std::pair<CGUIButton*, UINT> buttons[] = {
      {&m_DOSButton, IDS_ADV_DOS},
      {&m_JSWButton, IDS_ADV_JSW_OPTIONS},
      {&m_WebUpdateButton, IDS_ADV_WEB_UPDATE},
      {&m_NetworkButton, IDS_ADV_NETWORK},
      {&m_VersionButton, IDS_ADV_VERSION},
      {&m_ParticipateButton,
       SellerLayout() ? UINT{IDS_ADV_PARTICIPATE_SELLER} : UINT{IDS_ADV_PARTICIPATE}},
  };
  for (auto [button, text] : buttons) {
    if (!button->m_hWnd) continue;
    button->Initialize(IDB_ADV_BUTTON, IDB_ADV_BUTTON_PRESSED, kGreen, RGB(0, 0, 0));
    button->SetWindowText(Text(text));
  }
}

void CQWAAdvancedPage::DrawPage(CDC* pDC) {
  const bool dos = DosPrintingOffered();
  DrawIfShown(m_Picture6013, pDC);
  DrawIfShown(m_Picture6161, pDC);
  if (page_windows::StringIs("IDO_SOFTWARE_URL_OVERRIDE", "1")) {
    Show(m_SoftwareLink, false);
    Show(m_SoftwareCaption, false);
  }
  Show(m_DOSButton, dos);
  Show(m_DOSText, dos);
  DrawIfShown(m_DOSButton, pDC);
  for (CGUIButton* control : {&m_JSWButton, &m_WebUpdateButton, &m_NetworkButton})
    DrawIfShown(*control, pDC);
  DrawIfShown(m_SoftwareLink, pDC);
  DrawIfShown(m_VersionButton, pDC);
  UpdateParticipationButton();
  DrawIfShown(m_ParticipateButton, pDC);
  m_InkDisplay.DrawTanks(pDC);
  // The seller's layout keeps its application link beside its Apply and Restore.
  if (SellerLayout()) DrawIfShown(m_AppLink, pDC);
}

BOOL CQWAAdvancedPage::OnEraseBkgnd(CDC* pDC) {
  CQWATabPage::OnEraseBkgnd(pDC);
  return FALSE;
}

void CQWAAdvancedPage::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (!lpDrawItemStruct || nIDCtl == 0) return;
  CGUIButton* buttons[] = {&m_DOSButton,     &m_JSWButton,     &m_WebUpdateButton,
                           &m_NetworkButton, &m_VersionButton, &m_ParticipateButton};
  for (CGUIButton* button : buttons)
    if (button->m_hWnd && button->GetDlgCtrlID() == nIDCtl) {
      button->DrawItem(lpDrawItemStruct);
      return;
    }
  CQWATabPage::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CQWAAdvancedPage::OnSoftwareLink() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  m_SoftwareLink.FollowLink(QWAStringSetting("IDO_SOFTWARE_SUBURL"), Serial(), 1);
}

void CQWAAdvancedPage::OnDOSPrintingButton() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  CDOSPrintingDlg dialog(nullptr);
  dialog.DoModal();
}

void CQWAAdvancedPage::OnNetworkOptionsButton() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  CNetworkOptionsDialog dialog(nullptr);
  dialog.DoModal();
}

void CQWAAdvancedPage::OnVersionButton() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  VersionDlg dialog;
  char serial[sizeof(PORTINFO{}.SerialNumber)] = {};
  CopySerial(serial);
  dialog.Init(serial);
  dialog.DoModal();
}

void CQWAAdvancedPage::OnJSWOptionsButton() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  const CString name = QWAStringSetting("IDO_QWA_RESDLL");
  char path[kModulePathSize + 1] = {};
  HMODULE module = ::GetModuleHandleA(name);
  const DWORD length = module ? ::GetModuleFileNameA(module, path, kModulePathSize) : 0;
  const CString full(path, static_cast<int>(std::min<DWORD>(length, kModulePathSize)));
  const CString folder = full.Left(std::max(0, full.GetLength() - name.GetLength()));
  char serial[sizeof(PORTINFO{}.SerialNumber)] = {};
  CopySerial(serial);
  m_JSWOptionsDlg.Init(serial);
  const CQWATabDlg* window = Window();
  m_JSWOptionsDlg.InitModal(window ? window->m_PrinterName : CString(), folder);
  m_JSWOptionsDlg.DoModal();
}

void CQWAAdvancedPage::OnWebUpdateButton() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  ActivityTracker tracker;
  tracker.WriteData(kWebUpdateUsage, Serial());
  CQWATabDlg* window = Window();
  const CString command = QWAStringSetting("IDO_WEBUPDATE_EXE") + Text(IDS_BACKEND_LANGUAGE);
  const int result = LaunchProgram(command, -1);
  // The web-update program asks the assistant to close by its exit code 1.
  if (result == 1 && window && window == Window()) window->CloseAssistant();
}

void CQWAAdvancedPage::OnAppLink() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  if (m_strAppPath.IsEmpty() || m_strAppName.IsEmpty()) return;
  // The two values name one program: quoted, a folder with a blank or a value with arguments
  // starts nothing else.
  const CString program = m_strAppPath + "\\" + m_strAppName;
  if (program.Find('"') >= 0) return;
  LaunchProgram("\"" + program + "\"", -1);
}

int CQWAAdvancedPage::LaunchProgram(CString strCommandLine, int nWait) {
  if (strCommandLine.IsEmpty()) return -1;
  std::vector<char> line(static_cast<const char*>(strCommandLine),
                         static_cast<const char*>(strCommandLine) + strCommandLine.GetLength() + 1);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE,
                        NORMAL_PRIORITY_CLASS | DETACHED_PROCESS, nullptr, nullptr, &startup,
                        &process))
    return -1;
  if (nWait == 0) {
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    return -1;
  }
  QWAObjectsInUse in_use;
  while (::WaitForSingleObject(process.hProcess, kWaitStep) == WAIT_TIMEOUT) {
    MSG msg;
    for (int i = 0; i < kMessagesPerStep; ++i) {
      if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) break;
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }
  DWORD code = static_cast<DWORD>(-1);
  if (!::GetExitCodeProcess(process.hProcess, &code)) code = static_cast<DWORD>(-1);
  ::CloseHandle(process.hProcess);
  ::CloseHandle(process.hThread);
  return static_cast<int>(code);
}

void CQWAAdvancedPage::OnBidiCheck() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  CQWATabDlg* window = Window();
  if (!window || !m_BidiCheck.m_hWnd) return;
  if (m_BidiCheck.GetCheck() != BST_CHECKED) {
    m_bBidiOn = 1;
    window->m_bBidiNew = 1;
  } else if (m_bBidiOn == 1) {
    const int answer = QvxMessageBox(m_hWnd, Text(IDS_ADV_BIDI_WARNING), Text(IDS_ADV_BIDI_CAPTION),
                                     MB_OKCANCEL | MB_ICONEXCLAMATION);
    if (window != Window()) return;
    if (answer == IDCANCEL) {
      m_BidiCheck.SetCheck(BST_UNCHECKED);
      m_bBidiOn = 1;
      window->m_bBidiNew = 1;
    } else {
      m_bBidiOn = 0;
      window->m_bBidiNew = 0;
    }
  }
  window->UpdateCommSettingsChanged();
  for (CGUIButton* button : {&m_CloseButton, &m_RestoreButton, &m_ApplyButton}) {
    if (!button->m_hWnd) continue;
    CRect place;
    button->GetWindowRect(place);
    ScreenToClient(place);
    InvalidateRect(place, TRUE);
  }
}

void CQWAAdvancedPage::OnCustomerConnectButton() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  const QWASubWindowCreators& creators = SubWindowCreators();
  if (!SellerLayout()) {
    CDataRetriever retriever;
    m_iParticipationLevel = retriever.GetParticipationLevel();
    if (m_iParticipationLevel == kJoined) {
      if (CDialog* reminder = creators.PlovaReminderDlg ? creators.PlovaReminderDlg() : nullptr) {
        if (creators.SetPlovaReminderDefaultTitle)
          creators.SetPlovaReminderDefaultTitle(reminder, 0);
        if (creators.SetPlovaReminderModal) creators.SetPlovaReminderModal(reminder, 1);
        reminder->DoModal();
        delete reminder;
      }
      // The printer stays in the programme: only 1 means joined to the participation DLL.
      retriever.SetParticipationLevel(kJoin);
    } else if (m_iParticipationLevel == kDeclined) {
      if (CWnd* sheet = creators.PlovaWizard ? creators.PlovaWizard() : nullptr) {
        m_pPlovaWizard = sheet;
        if (auto* wizard = dynamic_cast<CWizardSheet*>(sheet)) {
          wizard->NoTabs();
          wizard->m_nWizardFlag = 1;
          wizard->ShowPageNumber(0);
          wizard->DoModal();
        }
        if (m_pPlovaWizard == sheet) m_pPlovaWizard = nullptr;
        delete sheet;
      }
    } else if (m_ParticipateButton.m_hWnd) {
      m_ParticipateButton.EnableWindow(FALSE);
    }
  } else {
    g_QWASpy.OutputData(
        CString("CQWAAdvancedPage::OnCustomerConnectButton(): Launch PlovaParticipateDlg!"));
    if (CDialog* dialog = creators.PlovaParticipateDlg ? creators.PlovaParticipateDlg() : nullptr) {
      if (auto* own = dynamic_cast<CQWADialog*>(dialog)) own->m_bModal = TRUE;
      dialog->DoModal();
      delete dialog;
    }
  }
  if (CQWATabDlg* window = Window(); window && window->m_pPlovaWizard) {
    delete window->m_pPlovaWizard;
    window->m_pPlovaWizard = nullptr;
  }
  if (m_hWnd) UpdateParticipationButton();
}
