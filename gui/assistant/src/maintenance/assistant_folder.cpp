// The assistant DLL's folder and the help files in it.
#include "assistant/maintenance/assistant_folder.h"

#include <algorithm>
#include <vector>

#include "assistant/maintenance/qwa_frame.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "utilities/exports.h"

CString AssistantFolder(int nPathSize) {
  const CString dll_name = QWAStringSetting("IDO_QWA_DLL");
  std::vector<char> path(static_cast<size_t>(std::max(nPathSize, 0)) + 1, '\0');
  HMODULE module = ::GetModuleHandleA(dll_name);
  const DWORD length =
      module ? ::GetModuleFileNameA(module, path.data(), static_cast<DWORD>(path.size() - 1)) : 0;
  CString folder(path.data(), static_cast<int>(length));
  // What is left after the module's own name is its folder with the trailing backslash.
  return folder.Left(std::max(0, folder.GetLength() - dll_name.GetLength()));
}

void ShowFolderHelp(const char* pszHelpFileSetting, int nTopic) {
  const CString help_file = AssistantFolder() + QWAStringSetting(pszHelpFileSetting);
  const char* serial = g_pQWATabDlg ? g_pQWATabDlg->m_PortInfo.SerialNumber : "";
  PlovaWinHelp(nullptr, help_file, qwa_frame::kHelpContext, nTopic, serial, 1);
}
