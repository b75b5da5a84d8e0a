// The program starts of the install back-end: a program with or without waiting (the thread's
// messages pumped while it waits), and the one start of the install helper for printer sharing.
#include "assistant/backend/install_sheet.h"
#include "backend_common.h"

using backend::Text;
using backend::Trace;

namespace {

constexpr DWORD kPollMs = 100;
constexpr int kMessagesPerPoll = 20;
constexpr DWORD kPeerToPeer = 2;
constexpr DWORD kNoHelper = 1;

}  // namespace

CString backend::SystemFolder() {
  char folder[MAX_PATH] = {};
  ::GetSystemDirectoryA(folder, MAX_PATH);
  return CString(folder);
}

CString backend::Environment(const char* name) {
  char value[MAX_PATH] = {};
  const DWORD length = ::GetEnvironmentVariableA(name, value, MAX_PATH);
  return length && length < MAX_PATH ? CString(value) : CString();
}

int CInstallBackendWizardSheet::LaunchProgram(char* pszCommandLine, BOOL bWait) {
  Trace("Launch Program()");
  Trace(CString(pszCommandLine ? pszCommandLine : ""));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!pszCommandLine || !::CreateProcessA(nullptr, pszCommandLine, nullptr, nullptr, FALSE,
                                           CREATE_NEW_PROCESS_GROUP | NORMAL_PRIORITY_CLASS,
                                           nullptr, nullptr, &startup, &process)) {
    Trace("CreateProcess() Return Code");
    Trace(0);
    return -1;
  }
  if (!bWait) {
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    Trace("CreateProcess() Return Code");
    Trace(1);
    return 1;
  }
  while (::WaitForSingleObject(process.hProcess, kPollMs) == WAIT_TIMEOUT) {
    for (int attempt = 0; attempt < kMessagesPerPoll; ++attempt) {
      MSG message{};
      if (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
      }
    }
    Trace("waiting...");
  }
  DWORD exit_code = 0;
  ::GetExitCodeProcess(process.hProcess, &exit_code);
  ::CloseHandle(process.hProcess);
  ::CloseHandle(process.hThread);
  Trace("CreateProcess() Return Code");
  Trace(1);
  return 1;
}

void CInstallBackendWizardSheet::LaunchProgramFile(CString strCommandLine, BOOL bWait) {
  char line[MAX_PATH] = {};
  if (!backend::CopyPath(line, sizeof line, strCommandLine, "Command line")) return;
  Trace("launch program file exe");
  Trace(strCommandLine);
  LaunchProgram(line, bWait);
}

void CInstallBackendWizardSheet::LaunchProgramFileNoWait(CString strCommandLine) {
  LaunchProgramFile(strCommandLine, FALSE);
}

void CInstallBackendWizardSheet::LaunchInstallHelper() {
  const DWORD type = GetCustomInstallRegValue(Text("IDO_INSTALL_TYPE_KEYNAME"));
  const bool peer_to_peer = type == kPeerToPeer;
  if (type == kNoHelper) m_bRunInstallHelper = 0;
  const DWORD port = g_pQWATabDlg ? g_pQWATabDlg->m_PortInfo.iPortType : 0;
  if (!((port == 3 || peer_to_peer) && m_bRunInstallHelper)) return;

  CString program = backend::SystemFolder() + "\\";
  const CString helper = Text("IDO_INSTALLHELPER_EXE");
  if (!helper.IsEmpty()) program += helper;
  // A folder with a blank would make the command line start another program.
  if (program.Find(' ') >= 0) program = "\"" + program + "\"";
  const CString parameter =
      Text(peer_to_peer ? "IDO_INSTALLHELPER_PARAM2_P2P" : "IDO_INSTALLHELPER_PARAM2");
  const CString printer = g_pQWATabDlg ? g_pQWATabDlg->m_PrinterName : CString();
  const CString command = program + " " + parameter + " " + printer;
  Trace("launch Install Helper printer sharing program");
  Trace("strProgFileExePath:");
  Trace(command);
  char line[MAX_PATH] = {};
  if (backend::CopyPath(line, sizeof line, command, "Command line")) LaunchProgram(line, TRUE);
  m_bRunInstallHelper = 0;
}
