// Opening a WinHelp file.
#include <cstring>
#include <ostream>

#include <winuser.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/launcher.h"

BOOL ShowHelp(HWND window, const CStdString& help_file, UINT command, ULONG_PTR data) {
  char path[MAX_PATH] = {};
  if (help_file.size() >= sizeof(path)) {
    GetDebugLog() << "ShowHelp: the help file's path is longer than " << MAX_PATH - 1
                  << " characters: " << help_file << std::endl;
    return FALSE;
  }
  std::memcpy(path, help_file.c_str(), help_file.size());
  return WinHelpA(window, path, command, data);
}
