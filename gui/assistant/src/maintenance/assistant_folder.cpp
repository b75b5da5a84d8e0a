// The assistant DLL's folder and the help files in it.
#include "assistant/maintenance/assistant_folder.h"

#include <algorithm>

#include "assistant/maintenance/qwa_frame.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "utilities/exports.h"

namespace {

constexpr int kModulePathSize = 256;

}  // namespace

CString AssistantFolder() {
  const CString dll_name = QWAStringSetting("IDO_QWA_DLL");
  char path[kModulePathSize + 1] = {};
  HMODULE module = ::GetModuleHandleA(dll_name);
  const DWORD length = module ? ::GetModuleFileNameA(module, path, kModulePathSize) : 0;
  CString folder(path, static_cast<int>(length));
  return folder.Left(std::max(0, folder.GetLength() - dll_name.GetLength()));
}

void ShowFolderHelp(const char* pszHelpFileSetting, int nTopic) {
  const CString help_file = AssistantFolder() + QWAStringSetting(pszHelpFileSetting);
  const char* serial = g_pQWATabDlg ? g_pQWATabDlg->m_PortInfo.SerialNumber : "";
  PlovaWinHelp(nullptr, help_file, qwa_frame::kHelpContext, nTopic, serial, 1);
}
