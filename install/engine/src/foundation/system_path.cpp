// The numbered system folders.
#include "engine/foundation/system_path.h"

#include <optional>
#include <ostream>

#include <windows.h>
#include <shlobj.h>
#include <winspool.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/registry.h"

namespace {

constexpr DWORD kBuffer = MAX_PATH;
const char kCurrentVersion[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
const char kMachineShellFolders[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const char kUserShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const char kDefaultUserShellFolders[] =
    ".Default\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

CStdString WindowsFolder() {
  char buffer[kBuffer] = {};
  UINT length = GetWindowsDirectoryA(buffer, kBuffer);
  return length > 0 && length < kBuffer ? CStdString(buffer) : CStdString();
}

}  // namespace

SystemPath GetSystemPath(int code, bool allUsers) {
  return SystemPath(code, allUsers);
}

void SystemPath::setProgramDir() {
  char buffer[kBuffer] = {};
  DWORD length = GetModuleFileNameA(nullptr, buffer, kBuffer);
  if (length == 0 || length >= kBuffer) return;
  SetPath(buffer);
  SetFileName("");
}

void SystemPath::setPrinterDriverDir() {
  char buffer[kBuffer] = {};
  DWORD needed = 0;
  if (GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<LPBYTE>(buffer), kBuffer,
                                 &needed))
    SetDirectory(buffer);
}

void SystemPath::findDriverCab(const OSInfo& os) {
  if (os.IsX64()) {
    for (int code : {kDriverCacheX64, kDriverCacheAmd64}) {
      SystemPath candidate(code, true);
      candidate.SetFileName("driver.CAB");
      if (GetFileAttributesA(candidate.GetFullPath().c_str()) != INVALID_FILE_ATTRIBUTES) {
        *this = candidate;
        return;
      }
    }
    SystemPath fallback(kDriverCacheI386, true);
    fallback.SetFileName("driver32.CAB");
    *this = fallback;
    return;
  }
  SystemPath cab(kDriverCache, true);
  cab.SetFileName("driver.CAB");
  *this = cab;
}

SystemPath::SystemPath(int code, bool allUsers) {
  Registry registry;
  // Asked of the registry only by the folders that depend on the Windows: every component
  // information file resolves a score of folders, most of them without it.
  std::optional<OSInfo> known;
  auto osInfo = [&known]() -> const OSInfo& {
    if (!known) known.emplace();
    return *known;
  };
  char buffer[kBuffer] = {};
  auto fromRegistry = [&](const char* root, const char* key, const char* name) {
    SetDirectory(registry.ReadString(root, key, name).c_str());
  };
  auto underWindows = [&](const char* sub) {
    SetDirectory(WindowsFolder().c_str());
    AppendDirectory(sub);
  };
  auto shellFolder = [&](const char* user_value, const char* common_value) {
    if (!allUsers)
      fromRegistry("HKCU", kUserShellFolders, user_value);
    else if (osInfo().Is9X())
      fromRegistry("HKU", kDefaultUserShellFolders, user_value);
    else
      fromRegistry("HKLM", kMachineShellFolders, common_value);
  };
  switch (code) {
    case kInstallRoot:
    case kInstallRoot2: {
      setProgramDir();
      SetDirectory(GetParent().GetParent().GetDirectory().c_str());
      break;
    }
    case kCommonFiles:
      fromRegistry("HKLM", kCurrentVersion, "CommonFilesDir");
      break;
    case kCurrentDir: {
      DWORD length = GetCurrentDirectoryA(kBuffer, buffer);
      if (length > 0 && length < kBuffer) SetDirectory(buffer);
      break;
    }
    case kDesktop:
      shellFolder("Desktop", "Common Desktop");
      break;
    case kDriverCab:
      findDriverCab(osInfo());
      break;
    case kDriverCache:
      underWindows(osInfo().IsX64() ? "Driver Cache\\x64" : "Driver Cache\\i386");
      break;
    case kDriverCacheI386:
      underWindows("Driver Cache\\i386");
      break;
    case kDriverCacheAmd64:
      underWindows("Driver Cache\\amd64");
      break;
    case kDriverCacheX64:
      underWindows("Driver Cache\\x64");
      break;
    case kFonts:
      underWindows("Fonts");
      break;
    case kProgramDir:
      setProgramDir();
      break;
    case kPrinterDriverDir:
      setPrinterDriverDir();
      break;
    case kPrinterDriverVersionDir:
      setPrinterDriverDir();
      if (osInfo().GetType() == OSInfo::kWinNT4)
        AppendDirectory("2");
      else if (osInfo().Is2KOrLater())
        AppendDirectory("3");
      break;
    case kPrintProcessorDir: {
      DWORD needed = 0;
      if (GetPrintProcessorDirectoryA(nullptr, nullptr, 1, reinterpret_cast<LPBYTE>(buffer),
                                      kBuffer, &needed))
        SetDirectory(buffer);
      break;
    }
    case kProgramFiles:
      fromRegistry("HKLM", kCurrentVersion, "ProgramFilesDir");
      break;
    case kSendTo:
      fromRegistry("HKCU", kUserShellFolders, "SendTo");
      break;
    case kSpoolDir:
      setPrinterDriverDir();
      if (osInfo().IsNT()) SetDirectory(GetParent().GetParent().GetDirectory().c_str());
      break;
    case kDriverEnvironmentsDir:
      setPrinterDriverDir();
      if (osInfo().IsNT()) SetDirectory(GetParent().GetDirectory().c_str());
      break;
    case kProgramsMenu:
      shellFolder("Programs", "Common Programs");
      break;
    case kSystemDir: {
      UINT length = GetSystemDirectoryA(buffer, kBuffer);
      if (length > 0 && length < kBuffer) SetDirectory(buffer);
      break;
    }
    case kInfDir:
      underWindows("Inf");
      break;
    case kWindowsDrive: {
      const CStdString windows = WindowsFolder();
      SetDirectory(windows.size() >= 2 && windows[1] == ':' ? windows.Left(2).c_str() : "");
      break;
    }
    case kTempDir: {
      DWORD length = GetTempPathA(kBuffer, buffer);
      if (length > 0 && length < kBuffer) SetDirectory(buffer);
      break;
    }
    case kWindowsDir:
      SetDirectory(WindowsFolder().c_str());
      break;
    case kWin40DriverDir:
      setPrinterDriverDir();
      SetDirectory(GetParent().GetDirectory().c_str());
      AppendDirectory("Win40");
      AppendDirectory("0");
      break;
    case kPrinterDriverDir3:
      setPrinterDriverDir();
      AppendDirectory("3");
      break;
    case kPrinterDriverDir2:
      setPrinterDriverDir();
      AppendDirectory("2");
      break;
    case kCommonAppData:
      fromRegistry("HKLM", kMachineShellFolders, "Common AppData");
      break;
    case kMyDocuments: {
      LPITEMIDLIST items = nullptr;
      if (SHGetSpecialFolderLocation(nullptr, CSIDL_PERSONAL, &items) == S_OK && items) {
        if (SHGetPathFromIDListA(items, buffer)) SetDirectory(buffer);
        CoTaskMemFree(items);
      }
      break;
    }
    default:
      GetDebugLog() << "SystemPath::ctor: invalid path code " << code << std::endl;
      break;
  }
}
