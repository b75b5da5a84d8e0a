// The lists of the system DLLs, compiled here in the top-level library because they name the
// functions of every layer: a layer reaches no other through them.
//
// Each list is an X-macro file, one entry a line, sorted by name without case:
//   QVX_SYSTEM_EXPORT(CreateFileA)
//   QVX_SYSTEM_EXPORT_PARTIAL(CreateFileMappingA)
// The second form marks a function that models only part of what Windows does; its definition
// has a "// Differs from Windows: ..." line, and the path it does not model writes a line to
// the debugger output (platform/internal/not_modelled.h). A function goes in the list of the
// DLL that Windows exports it from.
#include "platform/internal/system_exports.h"

#include <vector>

#include "cfgmgr32.h"
#include "commctrl.h"
#include "commdlg.h"
#include "htmlhelp.h"
#include "lzexpand.h"
#include "mmsystem.h"
#include "newdev.h"
#include "objbase.h"
#include "platform/modules.h"
#include "prsht.h"
#include "sddl.h"
#include "setupapi.h"
#include "shellapi.h"
#include "shlobj.h"
#include "shobjidl.h"
#include "tlhelp32.h"
#include "userenv.h"
#include "windows.h"
#include "winsafer.h"
#include "winsock2.h"
#include "winspool.h"
#include "winver.h"
#include "wtsapi32.h"

namespace platform::modules {

// Stringised before expansion: gethostname, a macro for winsock::gethostname, keeps its name.
#define QVX_SYSTEM_EXPORT(function) \
  SystemExport{#function, reinterpret_cast<const void*>(&function), false},
#define QVX_SYSTEM_EXPORT_PARTIAL(function) \
  SystemExport{#function, reinterpret_cast<const void*>(&function), true},

std::span<const SystemDll> SystemDlls() {
  // Built on the first call rather than by static initialisation, so that the lists are there
  // whichever start-up code asks first.
  static const std::vector<SystemExport> advapi32 = {
#include "advapi32.inc"
  };
  static const std::vector<SystemExport> cfgmgr32 = {
#include "cfgmgr32.inc"
  };
  static const std::vector<SystemExport> comctl32 = {
#include "comctl32.inc"
  };
  static const std::vector<SystemExport> comdlg32 = {
#include "comdlg32.inc"
  };
  static const std::vector<SystemExport> gdi32 = {
#include "gdi32.inc"
  };
  static const std::vector<SystemExport> hhctrl = {
#include "hhctrl.inc"
  };
  static const std::vector<SystemExport> kernel32 = {
#include "kernel32.inc"
  };
  static const std::vector<SystemExport> lz32 = {
#include "lz32.inc"
  };
  static const std::vector<SystemExport> mpr = {
#include "mpr.inc"
  };
  static const std::vector<SystemExport> msimg32 = {
#include "msimg32.inc"
  };
  static const std::vector<SystemExport> netapi32 = {
#include "netapi32.inc"
  };
  static const std::vector<SystemExport> newdev = {
#include "newdev.inc"
  };
  static const std::vector<SystemExport> ntdll = {
#include "ntdll.inc"
  };
  static const std::vector<SystemExport> ole32 = {
#include "ole32.inc"
  };
  static const std::vector<SystemExport> oleaut32 = {
#include "oleaut32.inc"
  };
  static const std::vector<SystemExport> setupapi = {
#include "setupapi.inc"
  };
  static const std::vector<SystemExport> shell32 = {
#include "shell32.inc"
  };
  static const std::vector<SystemExport> shlwapi = {
#include "shlwapi.inc"
  };
  static const std::vector<SystemExport> user32 = {
#include "user32.inc"
  };
  static const std::vector<SystemExport> userenv = {
#include "userenv.inc"
  };
  static const std::vector<SystemExport> version = {
#include "version.inc"
  };
  static const std::vector<SystemExport> winmm = {
#include "winmm.inc"
  };
  static const std::vector<SystemExport> winspool = {
#include "winspool.inc"
  };
  static const std::vector<SystemExport> ws2_32 = {
#include "ws2_32.inc"
  };
  static const std::vector<SystemExport> wsock32 = {
#include "wsock32.inc"
  };
  static const std::vector<SystemExport> wtsapi32 = {
#include "wtsapi32.inc"
  };
  static const SystemDll dlls[] = {
      {"advapi32.dll", advapi32}, {"cfgmgr32.dll", cfgmgr32}, {"comctl32.dll", comctl32},
      {"comdlg32.dll", comdlg32}, {"gdi32.dll", gdi32},       {"hhctrl.ocx", hhctrl},
      {"kernel32.dll", kernel32}, {"lz32.dll", lz32},         {"mpr.dll", mpr},
      {"msimg32.dll", msimg32},   {"netapi32.dll", netapi32}, {"newdev.dll", newdev},
      {"ntdll.dll", ntdll},       {"ole32.dll", ole32},       {"oleaut32.dll", oleaut32},
      {"setupapi.dll", setupapi}, {"shell32.dll", shell32},   {"shlwapi.dll", shlwapi},
      {"user32.dll", user32},     {"userenv.dll", userenv},   {"version.dll", version},
      {"winmm.dll", winmm},       {"winspool.drv", winspool}, {"ws2_32.dll", ws2_32},
      {"wsock32.dll", wsock32},   {"wtsapi32.dll", wtsapi32},
  };
  return dlls;
}

#undef QVX_SYSTEM_EXPORT
#undef QVX_SYSTEM_EXPORT_PARTIAL

void RegisterSystemExports() {
  for (const SystemDll& dll : SystemDlls()) {
    std::vector<BuiltinExport> exports;
    exports.reserve(dll.exports.size());
    for (const SystemExport& e : dll.exports) exports.push_back(BuiltinExport{e.name, e.address});
    RegisterBuiltin(dll.name, exports);
  }
}

}  // namespace platform::modules
