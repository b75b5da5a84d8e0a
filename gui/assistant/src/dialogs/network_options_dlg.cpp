// The network options dialog: the two switches shown from and stored into the assistant
// window, the network utility and the install helper started detached, and the dialog's
// button-face background with the PC name link drawn on it.
#include "assistant/dialogs/network_options_dlg.h"

#include "assistant/maintenance/assistant_folder.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "dialog_support.h"
#include "utilities/exports.h"
#include "utilities/mem_dc.h"

namespace {

constexpr COLORREF kKeyColour = RGB(0, 255, 0);
constexpr UINT kOnceFlags = SWP_NOMOVE | SWP_NOSIZE;

void Trace(const CString& line) {
  g_QWASpy.OutputData(line);
}

CString SystemFolder() {
  // Zeroed, so a failed call yields an empty text. The folder normally comes without a closing
  // backslash, which the callers add.
  char folder[MAX_PATH + 1] = {};
  ::GetSystemDirectoryA(folder, MAX_PATH);
  return CString(folder);
}

}  // namespace

BEGIN_MESSAGE_MAP(CNetworkOptionsDialog, CDialog)
ON_BN_CLICKED(IDC_NET_OK, OnSave)
ON_BN_CLICKED(IDC_CLOSE, OnCancel)
ON_BN_CLICKED(IDC_NET_P2P, OnP2PClicked)
ON_BN_CLICKED(IDC_NET_UTILITY, OnNetworkUtility)
ON_BN_CLICKED(IDC_NET_PCNAME_PIN, OnPCNamePIN)
ON_BN_CLICKED(IDC_NET_HELP_TOPIC, OnHelpTopic522)
ON_BN_CLICKED(IDC_NET_HELP, OnHelpTopic524)
ON_WM_ERASEBKGND()
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CNetworkOptionsDialog::CNetworkOptionsDialog(CWnd* pParent)
    : CDialog(IDD_NETWORK_OPTIONS, pParent) {}

// Destroying the window has normally released the handle in OnDestroy already; ReleaseHelper
// clears it, so the second call does nothing.
CNetworkOptionsDialog::~CNetworkOptionsDialog() {
  ReleaseHelper();
}

void CNetworkOptionsDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NET_UTILITY, m_UtilityButton);
  DDX_Control(pDX, IDC_NET_SHOW_ERRORS, m_ShowErrorsCheck);
  DDX_Control(pDX, IDC_NET_HELP, m_HelpButton);
  DDX_Control(pDX, IDC_NET_P2P, m_P2PCheck);
  DDX_Control(pDX, IDC_NET_PCNAME_PIN, m_PCNamePINLink);
  DDX_Control(pDX, IDC_NET_TEXT1, m_Text6185);
  DDX_Control(pDX, IDC_NET_TEXT2, m_Text6184);
  DDX_Control(pDX, IDC_NET_HEADING, m_Heading);
  DDX_Control(pDX, IDC_NET_CONFIG_TEXT, m_ConfigText);
  DDX_Control(pDX, IDC_NET_TEXT3, m_Text6186);
}

BOOL CNetworkOptionsDialog::PreTranslateMessage(MSG* pMsg) {
  qwa_dialogs::ReturnAsSpace(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

BOOL CNetworkOptionsDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Palette.CreatePalette256(IDB_PALETTE);
  m_strAssistantFolder = AssistantFolder(MAX_PATH);

  CString text;
  text.LoadString(IDS_NET_P2P);
  m_P2PCheck.SetWindowText(text);
  CQWATabDlg* window = theCQWATabDlg;
  // Without the assistant window both switches show as off, and OnSave then stores neither.
  m_P2PCheck.SetCheck(window && window->m_bEnableP2P ? BST_CHECKED : BST_UNCHECKED);
  m_ShowErrorsCheck.SetCheck(window && window->m_bShowNetworkErrors ? BST_CHECKED : BST_UNCHECKED);

  // Anything but 1 takes away the controls of the network utility and puts a replacement text in
  // m_ConfigText, which stays visible unless the next test hides it.
  if (!g_QWAProduct.CompareSetting("IDO_NETWORKCONFIGURATION", DWORD{1})) {
    m_Text6184.ShowWindow(SW_HIDE);
    text.LoadString(IDS_NET_NO_CONFIG);
    m_ConfigText.SetWindowText(text);
    m_Text6185.ShowWindow(SW_HIDE);
    m_UtilityButton.ShowWindow(SW_HIDE);
    m_Text6186.ShowWindow(SW_HIDE);
    m_HelpButton.ShowWindow(SW_HIDE);
  }
  // Both settings must match. The heading and the text are then hidden whichever way the first
  // test went.
  if (g_QWAProduct.CompareSetting("IDO_VARO_GUI_OPTION", DWORD{1}) &&
      g_QWAProduct.CompareSetting("IDO_SUPPORT_DIRECT_NET_ATTACH", DWORD{0})) {
    m_Heading.ShowWindow(SW_HIDE);
    m_ConfigText.ShowWindow(SW_HIDE);
  }
  m_Heading.SetBold();

  // With the setting at 1 the link is prepared and gets one of two captions; otherwise it is
  // hidden, and OnEraseBkgnd then leaves it undrawn.
  if (g_QWAProduct.CompareSetting("IDO_PCNAMEPIN_DIALOG", DWORD{1})) {
    m_PCNamePINLink.Initialize(IDB_NET_LINK, IDB_NET_LINK, IDB_NET_LINK, kKeyColour,
                               RGB(255, 255, 255));
    text.LoadString(g_QWAProduct.CompareSetting("IDO_NETCONFIG_PINENTRY", DWORD{1})
                        ? IDS_NET_PCNAME_PIN
                        : IDS_NET_PCNAME);
    m_PCNamePINLink.SetWindowText(text);
    m_PCNamePINLink.SetLinkTextColor(RGB(0, 0, 0));
  } else {
    m_PCNamePINLink.ShowWindow(SW_HIDE);
  }

  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, kOnceFlags);
  // The dialog has just been made topmost; OnEraseBkgnd sees this flag at the first background
  // erase, takes topmost away again and clears it, so the dialog comes up in front once without
  // staying above other windows.
  m_bBringToFront = 1;
  if (g_QWAProduct.CompareSetting("IDO_SUPPORT_CHM", DWORD{0}))
    m_HelpButton.ModifyStyle(0, WS_DISABLED);
  return TRUE;
}

// The two switches go to different keys: the error switch into "QWA" through the window's registry
// object, the P2P switch into a machine-wide key named by a setting. The window's members are
// updated too, since OnInitDialog shows the switches from them and not from the registry.
void CNetworkOptionsDialog::OnSave() {
  const CString ident = QWAStringSetting("IDO_OEM_INKJET_IDENT");
  const DWORD show_errors = m_ShowErrorsCheck.GetCheck() == BST_CHECKED ? 1 : 0;
  const DWORD p2p = m_P2PCheck.GetCheck() == BST_CHECKED ? 1 : 0;
  CQWATabDlg* window = theCQWATabDlg;
  // Without the window there is no registry object or member to store into; the dialog closes with
  // nothing written.
  if (!window) {
    EndDialog(0);
    return;
  }
  DWORD disposition = 0;
  window->m_Registry.Create(disposition, nullptr, "QWA", 0, KEY_ALL_ACCESS, nullptr);
  qwa_dialogs::WriteDword(window->m_Registry, "Show Network Errors", show_errors);
  window->m_Registry.Close();
  window->m_bShowNetworkErrors = static_cast<int>(show_errors);

  CRegistry product;
  // Opening a machine-wide key for full access can be refused to an ordinary user, so the write
  // depends on it.
  if (product.Open(HKEY_LOCAL_MACHINE, ident, 0, KEY_ALL_ACCESS))
    qwa_dialogs::WriteDword(product, "Enable P2P", p2p);
  product.Close();
  window->m_bEnableP2P = static_cast<int>(p2p);
  EndDialog(0);
}

void CNetworkOptionsDialog::OnCancel() {
  EndDialog(0);
}

void CNetworkOptionsDialog::OnClose() {
  OnCancel();
}

void CNetworkOptionsDialog::OnDestroy() {
  ReleaseHelper();
  CDialog::OnDestroy();
}

// Only informs the user; the switch is stored in OnSave.
void CNetworkOptionsDialog::OnP2PClicked() {
  CString text;
  CString caption;
  text.LoadString(m_P2PCheck.GetCheck() == BST_CHECKED ? IDS_NET_P2P_ON : IDS_NET_P2P_OFF);
  caption.LoadString(IDS_NET_NOTICE_TITLE);
  QvxMessageBox(m_hWnd, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

// On success the caller owns the returned process handle and must close it; on failure it gets
// null and `*result` is FALSE.
HANDLE CNetworkOptionsDialog::StartProgram(const CString& command_line, BOOL* result) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // wShowWindow has no effect unless this flag is set.
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION process{};
  // A copy, because CreateProcess takes the command line as a writable buffer.
  CString line = command_line;
  *result = ::CreateProcessA(nullptr, line.GetBuffer(), nullptr, nullptr, FALSE,
                             NORMAL_PRIORITY_CLASS | DETACHED_PROCESS, nullptr, nullptr, &startup,
                             &process);
  line.ReleaseBuffer();
  if (!*result) return nullptr;
  ::CloseHandle(process.hThread);
  return process.hProcess;
}

void CNetworkOptionsDialog::OnNetworkUtility() {
  const CString command_line =
      SystemFolder() + "\\" + QWAStringSetting("IDO_NETWORKCONFIGUTIL_EXE");
  Trace("launch Network Configutil program");
  Trace("strProgFileExePath:");
  Trace(command_line);
  BOOL result = FALSE;
  // The utility is not watched: its handle goes at once.
  if (HANDLE process = StartProgram(command_line, &result)) ::CloseHandle(process);
  if (!result) {
    Trace("CreateProcess() Return Code");
    g_QWASpy.OutputData(static_cast<int>(result));
  }
}

void CNetworkOptionsDialog::OnPCNamePIN() {
  // One helper at a time: a click while the last one still runs does nothing. If its exit code
  // cannot be read, it counts as ended and a new one may start.
  if (m_bHelperStarted && m_hHelperProcess) {
    DWORD code = 0;
    if (::GetExitCodeProcess(m_hHelperProcess, &code) && code == STILL_ACTIVE) {
      Trace("CNetworkOptionsDialog::OnPCNamePIN()-->Process is still active!");
      return;
    }
  }
  Trace("CNetworkOptionsDialog::OnPCNamePIN()-->Process is no longer active!");
  CString command_line = SystemFolder() + "\\";
  const CString program = QWAStringSetting("IDO_INSTALLHELPER_EXE");
  if (!program.IsEmpty()) command_line += program;
  const CString parameter = QWAStringSetting("IDO_INSTALLHELPER_PARAM");
  if (!parameter.IsEmpty()) command_line += " " + parameter;
  Trace("lanuch Install Helper program");
  Trace("strProgFileExePath:");
  Trace(command_line);
  BOOL result = FALSE;
  // The old handle is dropped only after the new process has started, and before m_hHelperProcess
  // is overwritten, which would lose it.
  if (HANDLE process = StartProgram(command_line, &result)) {
    ReleaseHelper();
    m_hHelperProcess = process;
    m_bHelperStarted = 1;
  }
  Trace("CreateProcess() Return Code");
  g_QWASpy.OutputData(static_cast<int>(result ? 1 : 0));
}

// Closing the handle does not end the helper, which runs on by itself. Clearing the member keeps a
// repeated call from closing the same handle twice and makes OnPCNamePIN skip its check.
void CNetworkOptionsDialog::ReleaseHelper() {
  if (m_hHelperProcess) ::CloseHandle(m_hHelperProcess);
  m_hHelperProcess = nullptr;
}

void CNetworkOptionsDialog::ShowHelp(int nTopic) {
  const CString help_file = m_strAssistantFolder + QWAStringSetting("IDO_QWA_HELPFILE");
  Trace(help_file);
  CQWATabDlg* window = theCQWATabDlg;
  PlovaWinHelp(window ? window->m_hWnd : nullptr, help_file, qwa_dialogs::kHelpContext, nTopic,
               window ? window->m_PortInfo.SerialNumber : "", 1);
}

void CNetworkOptionsDialog::OnHelpTopic522() {
  ShowHelp(522);
}

void CNetworkOptionsDialog::OnHelpTopic524() {
  ShowHelp(524);
}

BOOL CNetworkOptionsDialog::OnEraseBkgnd(CDC* pDC) {
  if (m_bBringToFront) {
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, kOnceFlags);
    m_bBringToFront = 0;
  }
  if (!pDC) return FALSE;
  CRect client;
  GetClientRect(client);
  CMemDC memory(pDC, client);
  // The face goes in first and the link on top; in the other order the fill would cover the link.
  qwa_dialogs::PaintButtonFace(memory, client, m_Palette);
  // An erase can arrive before the link control is attached, and OnInitDialog may have hidden it;
  // m_hWnd is tested first because IsWindowVisible needs a window.
  if (m_PCNamePINLink.m_hWnd && m_PCNamePINLink.IsWindowVisible())
    m_PCNamePINLink.DrawButton(&memory);
  return FALSE;
}
