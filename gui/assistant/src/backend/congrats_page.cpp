// The congratulations page of the seller's layout.
#include "assistant/backend/congrats_page.h"

#include <cstdlib>
#include <cstring>

#include "assistant/backend/install_sheet.h"
#include "assistant/maintenance/assistant_folder.h"
#include "assistant/maintenance/plova_participate_dlg.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"
#include "backend_common.h"
#include "utilities/exports.h"

using backend::SettingIs;
using backend::Text;
using backend::Trace;

namespace {

// Shows the last page of the seller's layout and carries out the end of the installation.
// OnInitDialog reads the settings into flags and then shows either the launch choice or the
// participation question; with the question, the continue button stays disabled until
// OnParticipationChoice sees an answer. OnContinueButton stores that answer, closes the printer
// session, starts the chosen programs and shuts the assistant down as its last step. It can also
// be called on a page that was never shown, so Operations() has a second way to the sheet and
// Checked() accepts a box without a window.
constexpr COLORREF kGrey = RGB(132, 132, 132);
constexpr COLORREF kLinkColours = RGB(255, 255, 255);
constexpr COLORREF kLinkDisabled = RGB(192, 192, 192);
constexpr int kLinkTextStart = 25;
constexpr int kCongratsHelpTopic = 577;
constexpr WORD kMarketingUsage = 4105;
// These two go to the tracker, where consent is 0. The registry value written in
// StoreParticipation runs the other way: 1 is consent and 0 is none.
constexpr int kMarketingConsent = 0;
constexpr int kNoMarketingConsent = 255;

// The quotes keep a path with spaces, such as one below "Program Files", together as one word of
// the command line. Parameters are added after the closing quote.
CString Quoted(const CString& path) {
  return "\"" + path + "\"";
}

// The number sits in a fixed array that may be filled to its last byte without a terminator, so
// strnlen limits the length to the array's size. Without the assistant's window the result is
// empty.
CString SerialNumber() {
  if (!g_pQWATabDlg) return CString();
  const char* number = g_pQWATabDlg->m_PortInfo.SerialNumber;
  return CString(number,
                 static_cast<int>(strnlen(number, sizeof g_pQWATabDlg->m_PortInfo.SerialNumber)));
}

// Returns once Windows reports no device installation in progress. Both callers go on to start
// programs, which should not run alongside one.
void WaitForDeviceInstalls() {
  while (IsDeviceInstallInProgress()) {
  }
}

// A box without a window counts as not ticked, which lets the continue code run on a page that was
// never created.
bool Checked(const CButton& box) {
  return box.m_hWnd && box.GetCheck() == BST_CHECKED;
}

}  // namespace

IMPLEMENT_DYNCREATE(CInstallBackendCongratsPage, CBackendPage)

BEGIN_MESSAGE_MAP(CInstallBackendCongratsPage, CBackendPage)
ON_BN_CLICKED(IDC_BACKEND_NEXT, OnContinueButton)
ON_BN_CLICKED(IDC_BACKEND_TEST_PAGE, OnTestPageButton)
ON_BN_CLICKED(IDC_BACKEND_JOIN, OnParticipationChoice)
ON_BN_CLICKED(IDC_BACKEND_DECLINE, OnParticipationChoice)
ON_BN_CLICKED(IDC_BACKEND_CONGRATS_LINK, OnHelpLink)
END_MESSAGE_MAP()

CInstallBackendCongratsPage::CInstallBackendCongratsPage()
    : CBackendPage(IDD_BACKEND_CONGRATS_PAGE) {}

CInstallBackendCongratsPage::~CInstallBackendCongratsPage() = default;

void CInstallBackendCongratsPage::DoDataExchange(CDataExchange* pDX) {
  CBackendPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_NEXT, m_ContinueButton);
  DDX_Control(pDX, IDC_BACKEND_TEST_PAGE, m_TestPageButton);
  DDX_Control(pDX, IDC_BACKEND_JOIN, m_JoinRadio);
  DDX_Control(pDX, IDC_BACKEND_DECLINE, m_DeclineRadio);
  DDX_Control(pDX, IDC_BACKEND_MARKETING, m_MarketingCheck);
  DDX_Control(pDX, IDC_BACKEND_LAUNCH_CHECK, m_LaunchCheck);
  DDX_Control(pDX, IDC_BACKEND_CONGRATS_LINK, m_HelpLink);
  DDX_Control(pDX, IDC_BACKEND_BANNER_TOP, m_BannerTop);
  DDX_Control(pDX, IDC_BACKEND_DESKTOP, m_AioPicture);
  DDX_Control(pDX, IDC_BACKEND_AUTO_TEST_PICTURE, m_AutoTestPicture);
  DDX_Control(pDX, IDC_BACKEND_TITLE, m_Title);
  DDX_Control(pDX, IDC_BACKEND_FINAL_TEXT, m_Text);
  DDX_Control(pDX, IDC_BACKEND_LAUNCH_TEXT, m_LaunchText);
  const int lines[4] = {IDC_BACKEND_ICON_TEXT2, IDC_BACKEND_ICON_TEXT3, IDC_BACKEND_ICON_TEXT4,
                        IDC_BACKEND_ICON_TEXT5};
  // The control numbers start at TEXT2 while the array starts at 0, so m_Lines[0] is
  // IDC_BACKEND_ICON_TEXT2.
  for (int i = 0; i < 4; ++i) DDX_Control(pDX, lines[i], m_Lines[i]);
  DDX_Control(pDX, IDC_BACKEND_CONGRATS_TEXT1, m_Text1);
  DDX_Control(pDX, IDC_BACKEND_CONGRATS_TEXT2, m_Text2);
  DDX_Control(pDX, IDC_BACKEND_CONGRATS_HEADING, m_Heading);
  DDX_Control(pDX, IDC_BACKEND_CONGRATS_TEXT3, m_Text3);
}

// The parent sheet wins; m_pOwnerSheet serves a page that has no window yet. Both can be null, so
// callers test the result.
CInstallBackendWizardSheet* CInstallBackendCongratsPage::Operations() {
  if (CInstallBackendWizardSheet* sheet = Sheet()) return sheet;
  return m_pOwnerSheet;
}

BOOL CInstallBackendCongratsPage::OnInitDialog() {
  CBackendPage::OnInitDialog();
  m_Frame.CreatePalette();
  m_bAIO = SettingIs("IDO_AIO_FAMILY", 1) ? 1 : 0;
  m_bAutoTestPage = SettingIs("IDO_INSTALLWIZARD_AUTO_TESTPAGE_OPTION", 1) ? 1 : 0;
  m_bPlovaGUI = SettingIs("IDO_PLOVA_GUI_SUPPORTED", 1) ? 1 : 0;
  m_bStartdeck = SettingIs("IDO_SUPPORT_STARTDECK", 1) ? 1 : 0;

  const auto key = qwa_frame::kKeyColour;
  m_BannerTop.Initialize(IDB_BACKEND_BANNER_TOP, key, CTransStaticBmp::AtOrigin);
  m_AioPicture.Initialize(IDB_BACKEND_CONGRATS_AIO, key, CTransStaticBmp::InPlace);
  m_AutoTestPicture.Initialize(IDB_BACKEND_AUTO_TEST, key, CTransStaticBmp::InPlace);
  // The last argument chooses the heading text size, used only when the two-step option is 0.
  InitButton(m_ContinueButton, IDB_BACKEND_NEXT, IDB_BACKEND_NEXT_PRESSED, IDS_BACKEND_FINISH,
             SettingIs("IDO_VARO_2STEP_INSTALLWIZARD_OPTION", 0));
  InitButton(m_TestPageButton, IDB_BACKEND_CANCEL, IDB_BACKEND_CANCEL_PRESSED,
             IDS_BACKEND_TEST_PAGE, false);
  InitText(m_Title, IDS_BACKEND_FINAL_TITLE, true, IDS_BACKEND_TITLE_SIZE, kGrey);
  InitText(m_Text1, 0, false, 0, 0);
  InitText(m_Text2, 0, false, 0, 0);
  InitText(m_Text, IDS_BACKEND_FINAL_TEXT, false, 0, 0);
  for (auto& line : m_Lines) InitText(line, 0, false, 0, 0);
  m_BoldFont.SetBold(1);

  int answer = kNoAnswer;
  if (m_bStartdeck) {
    CString caption;
    caption.LoadString(IDS_BACKEND_LAUNCH_SDECK);
    m_LaunchCheck.SetWindowText(caption);
    answer = GetPreloadCustomValue(Text("IDO_PRELOAD_KEY_LAUNCHTHESTARTDECK"));
  } else {
    answer = GetPreloadCustomValue(Text("IDO_PLC_KEYNAME_POSTINSTALLOPENAIOC"));
  }
  // Only an explicit "0" in the preload file clears the box. A missing value, the default text or
  // "1" all leave it ticked.
  m_LaunchCheck.SetCheck(answer == kZero ? BST_UNCHECKED : BST_CHECKED);
  // Windows does not copy a font given to a control, so it is a member that lives as long as the
  // page.
  m_LaunchCheck.SetFont(m_BoldFont.GetFont(), TRUE);
  InitText(m_LaunchText, 0, false, 0, 0);

  CInstallBackendWizardSheet* sheet = Operations();
  // Startdeck decides first and the AIO program only without it; with neither, nothing can be
  // missing. Having no sheet counts as missing, since the program's presence cannot be checked.
  const bool missing = m_bStartdeck ? !(sheet && sheet->VerifyStartdeckExistence())
                       : m_bAIO     ? !(sheet && sheet->VerifyAIOExistence())
                                    : false;
  // This comes after the preload answer and overrides it: a program that is not there cannot be
  // chosen.
  if (missing) {
    m_LaunchCheck.SetCheck(BST_UNCHECKED);
    m_LaunchCheck.EnableWindow(FALSE);
  }

  if (m_bAutoTestPage) {
    m_TestPageButton.ShowWindow(SW_HIDE);
    m_Text2.ShowWindow(SW_HIDE);
    // The test page goes out while the page is still being set up, which is why its button and the
    // text beside it are hidden.
    OnTestPageButton();
  }

  // The page shows just one of these two groups, and the branch below hides the other.
  const std::initializer_list<CWnd*> launch_part = {&m_LaunchCheck, &m_LaunchText, &m_Lines[0],
                                                    &m_Lines[1],    &m_Lines[2],   &m_Lines[3]};
  const std::initializer_list<CWnd*> plova_part = {
      &m_Text, &m_JoinRadio, &m_DeclineRadio, &m_Heading, &m_Text3, &m_HelpLink, &m_MarketingCheck};
  if (m_bPlovaGUI) {
    CString size;
    size.LoadString(IDS_BACKEND_TITLE_SIZE);
    InitText(m_Text, IDS_PARTICIPATE_HEADING, true, 0, kGrey);
    // A factor of 8 instead of InitText's 10 makes this heading four fifths of the title's size: a
    // resource of "15" gives 120, not 150.
    m_Text.SetSize(8 * std::atoi(size));
    InitText(m_Heading, IDS_BACKEND_CONGRATS_HEADING, true, 0, 0);
    CString text;
    text.LoadString(IDS_PARTICIPATE_HELP_LINK);
    m_HelpLink.SetWindowText(text);
    m_HelpLink.Initialize(0, 0, 0, key, kLinkColours);
    m_HelpLink.SetTextStart(kLinkTextStart, 0);
    InitText(m_Text3, IDS_PARTICIPATE_TEXT4, false, 0, 0);
    m_JoinRadio.SetCheck(BST_UNCHECKED);
    m_DeclineRadio.SetCheck(BST_UNCHECKED);
    // With neither answer preselected, the user has to pick one; OnParticipationChoice enables the
    // button again.
    m_ContinueButton.EnableWindow(FALSE);
    text.LoadString(IDS_PARTICIPATE_MARKETING);
    m_MarketingCheck.SetWindowText(text);
    m_MarketingCheck.SetCheck(BST_UNCHECKED);
    m_MarketingCheck.EnableWindow(FALSE);
    // Without compiled help the link has nothing to open, so it is greyed and takes no clicks.
    if (SettingIs("IDO_SUPPORT_CHM", 0)) {
      m_HelpLink.SetLinkTextColor(kLinkDisabled);
      m_HelpLink.EnableWindow(FALSE);
    }
    // Hiding the launch box does not clear it. OnContinueButton still reads its tick, so the
    // preload answer and the missing-program test above decide the launch in this layout too.
    for (CWnd* control : launch_part) control->ShowWindow(SW_HIDE);
  } else {
    for (CWnd* control : plova_part) control->ShowWindow(SW_HIDE);
    for (CWnd* control : launch_part) control->ShowWindow(SW_SHOW);
  }

  m_Frame.AddPicture(m_BannerTop);
  m_Frame.AddButton(m_ContinueButton);
  m_Frame.AddButton(m_TestPageButton);
  if (m_bAIO) m_Frame.AddPicture(m_AioPicture);
  if (m_bAutoTestPage) m_Frame.AddPicture(m_AutoTestPicture);
  if (m_bPlovaGUI)
    m_Frame.AddDrawing([this](CDC* pDC) {
      // The frame may call this at any paint, so the link's window is tested each time.
      if (m_HelpLink.m_hWnd) m_HelpLink.DrawButton(pDC);
    });
  return TRUE;
}

// Joins the key and the locale with an underscore: key "K" and locale "xx" give "K_xx". An empty
// key comes back empty, and the language text is not used.
CString CInstallBackendCongratsPage::GetLocaleSettingKey(CString strKey) {
  if (strKey.IsEmpty()) return strKey;
  char locale[16] = {};
  char language[32] = {};
  Get32CountryLanguage(locale, language);
  return strKey + "_" + locale;
}

// Turns a text from the preload file in the system folder into one of four codes. "1" and "0" have
// their own, as has the default text in any letter case; an empty value and anything else, such as
// "2" or "yes", give kNoAnswer.
int CInstallBackendCongratsPage::GetPreloadCustomValue(CString strKeyName) {
  const CString default_text = Text("IDO_DEFAULTSTRING");
  const CString file_name = Text("IDO_PLC_FILENAME");
  const CString section = Text("IDO_PLC_SECTION_NAME");
  const CString file = backend::SystemFolder() + "\\" + file_name;
  Trace("strFileNameWithPath...strKeyName...strSectionName");
  Trace(file + "..." + strKeyName + "..." + section);
  const CString value = m_IniFile.ReadINI(file, strKeyName, section);
  int answer = kNoAnswer;
  if (value.IsEmpty())
    answer = kNoAnswer;
  else if (value.CompareNoCase(default_text) == 0)
    answer = kDefault;
  else if (value == "1")
    answer = kOne;
  else if (value == "0")
    answer = kZero;
  Trace("CInstallBackendCongratsPage::GetPreloadCustomValue()...iOpenAIO");
  Trace(answer);
  return answer;
}

// An empty result means that the program must not be started; LaunchTkmg tests for it.
CString CInstallBackendCongratsPage::GetTkmgPath() {
  CInstallBackendWizardSheet* sheet = Operations();
  if (!sheet) return CString();
  const CString folder = sheet->GetProgramFilesDir();
  // Without the folder the name would start whatever the current folder holds.
  if (folder.IsEmpty()) return CString();
  return folder + Text("IDO_AIO_EXECUTABLENAME_PATH") + Text("IDO_TKMG_EXE");
}

void CInstallBackendCongratsPage::LaunchTkmg() {
  if (!Operations()) return;
  bool start = false;
  // When the install wizard was shown, the preload file must say "1" and one of the two product
  // flags must be set, so a missing value means no start. Otherwise the AIO flag alone decides.
  if (g_pQWATabDlg && g_pQWATabDlg->m_bShowInstallWizard == 1)
    start = GetPreloadCustomValue(Text("IDO_PLC_KEYNAME_SYSTRAYICON")) == kOne &&
            (m_bAIO || m_bStartdeck);
  else
    start = m_bAIO != 0;
  if (!start) return;
  WaitForDeviceInstalls();
  const CString path = GetTkmgPath();
  if (path.IsEmpty()) {
    Trace("No program files folder: the background program is not started");
    return;
  }
  CInstallBackendWizardSheet::LaunchProgramFileNoWait(Quoted(path));
}

// Serves both radio buttons and reads their state instead of being told which one was clicked.
void CInstallBackendCongratsPage::OnParticipationChoice() {
  if (Checked(m_JoinRadio)) {
    m_MarketingCheck.EnableWindow(TRUE);
    bool consent = false;
    // Two settings must both be 1 for the box to start ticked: the general one and the one for the
    // current locale. The key tests make sure that the general setting is not simply read twice.
    if (SettingIs("IDO_PLOVA_DEFAULT_BY_LOCALE", 1)) {
      const CString base = "IDO_PLOVA_DEFAULT_BY_LOCALE";
      const CString with_locale = GetLocaleSettingKey(base);
      Trace("strFeatureWithLocale:");
      Trace(with_locale);
      consent = !with_locale.IsEmpty() && with_locale != base && SettingIs(with_locale, 1);
    }
    m_MarketingCheck.SetCheck(consent ? BST_CHECKED : BST_UNCHECKED);
  } else if (Checked(m_DeclineRadio)) {
    // The tick is cleared as well as disabled, because StoreParticipation reads the box without
    // asking which radio is chosen. A tick made before switching to decline is thus not stored as
    // consent.
    m_MarketingCheck.SetCheck(BST_UNCHECKED);
    m_MarketingCheck.EnableWindow(FALSE);
  } else {
    return;
  }
  m_ContinueButton.EnableWindow(TRUE);
  CRect place;
  m_ContinueButton.GetWindowRect(place);
  // GetWindowRect gives screen coordinates, while InvalidateRect on the page needs client ones.
  ScreenToClient(place);
  InvalidateRect(place, TRUE);
}

// Records the participation level first, then the marketing consent twice, with the tracker and in
// the registry. With neither radio chosen the level is 0.
void CInstallBackendCongratsPage::StoreParticipation() {
  m_Retriever.SetParticipationLevel(Checked(m_JoinRadio) ? 1 : 0);
  const bool consent = Checked(m_MarketingCheck);
  const CString serial = SerialNumber();
  g_QWATracker.WriteData(kMarketingUsage, consent ? kMarketingConsent : kNoMarketingConsent, 0,
                         serial);
  const CString value_name = Text("IDO_MARKETING_CHEKCBOX_KEYNAME");
  // A serial number that would name another key (a backslash in it) writes nothing.
  const CString path = MarketingKeyPath(serial);
  Trace("CInstallBackendCongratsPage::OnContinueButton");
  Trace("Write to Registry: Marketing Checkbox");
  Trace(value_name);
  Trace(path);
  if (path.IsEmpty()) {
    Trace("No marketing key for this serial number: nothing written");
    return;
  }
  const DWORD value = consent ? 1 : 0;
  try {
    DWORD disposition = 0;
    m_Registry.Create(disposition, HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS, nullptr);
    // The write gets two tries: a first failure is dropped and the loop runs again, a success
    // leaves it at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        m_Registry.Write(const_cast<char*>(static_cast<const char*>(value_name)),
                         reinterpret_cast<const BYTE*>(&value), sizeof value, REG_DWORD);
        break;
      } catch (CRegistryException* e) {
        // The second failure passes the same exception object to the outer handler, which deletes
        // it, so it must not be deleted here.
        if (attempt == 1) throw;
        e->Delete();
      }
    }
  } catch (CRegistryException* e) {
    // The consent is lost, not the rest of the end: the programs still start.
    Trace("Marketing Checkbox could not be written");
    Trace(static_cast<int>(e->m_lError));
    e->Delete();
  }
  // Reached after success and after failure alike, since the outer handler does not throw again.
  // The early return above comes before the key is opened.
  m_Registry.Close();
}

void CInstallBackendCongratsPage::OnContinueButton() {
  // This has to precede the session's close and the shutdown: it reads the serial number through
  // the assistant's window and the answers from live controls.
  if (m_bPlovaGUI) StoreParticipation();
  if (g_pQWATabDlg) g_pQWATabDlg->DoCallback(CBCloseSession, nullptr, 0, 0);
  CInstallBackendWizardSheet* sheet = Operations();
  if (sheet && m_InkDisplay.GetKOBAValue()) sheet->CreateProgramGroupIcon();
  // Only an explicit "1" counts in these three answers. That is stricter than in OnInitDialog,
  // where a missing value ticks the box.
  const int a = GetPreloadCustomValue(Text("IDO_PLC_KEYNAME_POSTINSTALLOPENAIOC"));
  const int b = GetPreloadCustomValue(Text("IDO_PRELOAD_KEY_LAUNCHAIO_APPSEARCH"));
  const int c = GetPreloadCustomValue(Text("IDO_PRELOAD_KEY_LAUNCHTHESTARTDECK"));
  WaitForDeviceInstalls();
  const bool launch = Checked(m_LaunchCheck);
  // The programs are the product's, below the registry's program files folder; the preload
  // file only says whether they start.
  const bool have_folder = sheet && !sheet->GetProgramFilesDir().IsEmpty();
  if (!have_folder) Trace("No program files folder: no program is started");
  // The setting decides whether the AIO program is started with its search parameter or without.
  // For example, with the setting at 1, the box clear and b at kDefault, LaunchTkmg runs instead.
  // A missing folder does not lead to LaunchTkmg: a chosen launch then simply starts nothing.
  if (SettingIs("IDO_LAUNCH_AIOC_APPSEARCH", 1)) {
    if (launch || b == kOne) {
      if (have_folder)
        CInstallBackendWizardSheet::LaunchProgramFile(
            Quoted(sheet->GetAIOExePath()) + Text("IDO_AIOC_APPSEARCH_PARAM"), TRUE);
    } else {
      LaunchTkmg();
    }
  } else if (launch || a == kOne) {
    if (have_folder)
      CInstallBackendWizardSheet::LaunchProgramFile(Quoted(sheet->GetAIOExePath()), FALSE);
  } else {
    LaunchTkmg();
  }
  // Startdeck comes in addition to whatever started above, and c at kOne starts it even if the box
  // is clear.
  if (m_bStartdeck && (launch || c == kOne) && have_folder)
    CInstallBackendWizardSheet::LaunchProgramFileNoWait(Quoted(sheet->GetStartdeckExePath()));
  if (g_pQWATabDlg)
    g_pQWATabDlg->DeleteAnyRegKey(Text("IDO_INSTALL_ROOT_DIR"),
                                  Text("IDO_INSTALL_ROOT_DIR_KEYNAME"));
  if (m_hWnd) EndDialog(0);
  // The shutdown deletes the sheet, so this stays the last statement and nothing of the page or
  // sheet is used after it.
  if (CQWAServices* window = g_pQWATabDlg) window->ShutDown(kCallerBackEnd);
}

// Also called by OnInitDialog for the automatic test page. The table's print entry may be unset,
// in which case nothing is printed.
void CInstallBackendCongratsPage::OnTestPageButton() {
  const CString printer = g_pQWATabDlg ? g_pQWATabDlg->m_PrinterName : CString();
  if (const auto print = SubWindowCreators().PrintTestPage) print(printer);
}

void CInstallBackendCongratsPage::OnHelpLink() {
  ShowFolderHelp("IDO_PLOVA_HELPFILE", kCongratsHelpTopic);
}

BOOL CInstallBackendCongratsPage::PreTranslateMessage(MSG* pMsg) {
  if (pMsg && pMsg->message == WM_KEYDOWN) {
    const bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
    // MFC property sheets change pages on Ctrl+Tab, Ctrl+Page Up and Ctrl+Page Down. Swallowing
    // these keys keeps the user from leaving the page without its button.
    if (ctrl && (pMsg->wParam == VK_TAB || pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT))
      return TRUE;
    if (pMsg->wParam == VK_TAB && m_JoinRadio.m_hWnd) {
      const HWND focus = ::GetFocus();
      const bool shift = ::GetKeyState(VK_SHIFT) < 0;
      // Shift+Tab from the test page button would normally reach the continue button; while that
      // is disabled, the focus goes to the radio buttons instead.
      const bool from_test_page =
          shift && focus == m_TestPageButton.m_hWnd && !m_ContinueButton.IsWindowEnabled();
      const bool from_link = !shift && focus == m_HelpLink.m_hWnd;
      // The focus lands on the decline button if it is ticked and on the join button otherwise, so
      // also when nothing has been chosen.
      if (from_test_page || from_link) {
        (Checked(m_DeclineRadio) ? m_DeclineRadio : m_JoinRadio).SetFocus();
        return TRUE;
      }
    }
  }
  return CBackendPage::PreTranslateMessage(pMsg);
}

BOOL CInstallBackendCongratsPage::OnKillActive() {
  m_ContinueButton.ClearFocus();
  return CBackendPage::OnKillActive();
}
