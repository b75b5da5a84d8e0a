// The link kinds: the web link with its browser fallback and error texts, the help link and
// the wizard link.
#include <iterator>

#include "gui_url_launch.h"
#include "utilities/link.h"
#include "utilities/shared_constants.h"
#include "utilities/spy.h"

IMPLEMENT_DYNAMIC(CUrlLink, CLink)
IMPLEMENT_DYNAMIC(CHelpLink, CLink)
IMPLEMENT_DYNAMIC(CWizardLink, CLink)

BEGIN_MESSAGE_MAP(CUrlLink, CLink)
END_MESSAGE_MAP()

namespace {

struct ShellError {
  int code;
  const char* text;
};

constexpr ShellError kShellErrors[] = {
    {0, "The operating system is out\nof memory or resources."},
    {2, "The specified file was not found."},
    {3, "The specified path was not found."},
    {5, "The operating system denied\naccess to the specified file."},
    {8, "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {26, "A sharing violation occurred. "},
    {27, "The filename association is\nincomplete or invalid."},
    {28, "The DDE transaction could not\nbe completed because the request timed out."},
    {29, "The DDE transaction failed."},
    {30,
     "The DDE transaction could not\nbe completed because other DDE transactions\nwere being "
     "processed."},
    {31, "There is no application associated\nwith the given filename extension."},
    {32, "The specified dynamic-link library was not found."},
};

}  // namespace

CUrlLink::CUrlLink() {
  m_crLinkHover = RGB(0, 0, 255);
  m_crLinkText = RGB(0, 0, 255);
  SetTextUnderline();
  SetTextOffset(0, 0);
}

CUrlLink::~CUrlLink() = default;

void CUrlLink::FollowLink(UINT) {
  GotoURL(g_strSellerStoreURL, SW_SHOW);
}

LONG CUrlLink::GetRegKey(HKEY hKey, const char* pszSubKey, char* pszValue) {
  HKEY key = nullptr;
  const LONG opened = ::RegOpenKeyExA(hKey, pszSubKey, 0, KEY_QUERY_VALUE, &key);
  if (opened != ERROR_SUCCESS) return opened;
  char value[MAX_PATH] = {};
  LONG size = sizeof value;
  ::RegQueryValueA(key, nullptr, value, &size);
  value[MAX_PATH - 1] = '\0';
  lstrcpyA(pszValue, value);
  ::RegCloseKey(key);
  return ERROR_SUCCESS;
}

HINSTANCE CUrlLink::GotoURL(const char* pszUrl, int nShowCmd) {
  HINSTANCE result = ::ShellExecuteA(nullptr, "open", pszUrl, nullptr, nullptr, nShowCmd);
  if (reinterpret_cast<INT_PTR>(result) > 32) return result;
  char program_id[MAX_PATH] = {};
  char command[MAX_PATH] = {};
  if (GetRegKey(HKEY_CLASSES_ROOT, ".htm", program_id) != ERROR_SUCCESS) return result;
  const CString command_key = CString(program_id) + "\\shell\\open\\command";
  if (GetRegKey(HKEY_CLASSES_ROOT, command_key, command) != ERROR_SUCCESS) return result;
  // The address goes in as one argument, whatever blanks or quotes it holds.
  CString line = BrowserCommandLine(command, pszUrl ? pszUrl : "");
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (::CreateProcessA(nullptr, line.GetBuffer(line.GetLength() + 1), nullptr, nullptr, FALSE,
                       NORMAL_PRIORITY_CLASS | DETACHED_PROCESS, nullptr, nullptr, &startup,
                       &process)) {
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
  } else {
    const DWORD error = ::GetLastError();
    CSpy spy;
    spy.OutputData(CString("CreateProcess()...GetLastError()"));
    spy.OutputData(error);
  }
  line.ReleaseBuffer();
  return result;
}

void CUrlLink::ReportError(int nError) {
  CString text;
  for (const ShellError& e : kShellErrors)
    if (e.code == nError) text = e.text;
  if (text.IsEmpty()) text.Format("Unknown Error (%d) occurred.", nError);
  AfxMessageBox(CString("Can't open link:\n\n") + text, MB_ICONEXCLAMATION);
}

CHelpLink::CHelpLink() = default;

CHelpLink::~CHelpLink() = default;

void CHelpLink::FollowLink(UINT nId) {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(0x10000 + nId, HELP_CONTEXT);
}

CWizardLink::CWizardLink() = default;

CWizardLink::~CWizardLink() = default;
