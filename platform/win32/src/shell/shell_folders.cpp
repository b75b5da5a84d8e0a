// The shell's special folders, read where Windows keeps them: the Shell Folders keys of the
// user and of the machine, and the CurrentVersion values for the program folders; the
// desktop, network, printers and recycle-bin folders as item-id lists of the namespace.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "item_lists.h"

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/paths.h"
#include "shlobj.h"
#include "windows.h"

namespace {

// Finds the path of a special folder from its CSIDL and hands it out as a string or as an item-id
// list. FolderPath is the one place that maps ids to registry values or machine directories; the
// exported functions add argument checks, length limits and the creation of folders.
// SHGetPathFromIDListA goes the other way and uses FolderPath only for the desktop. The task
// allocator at the end supplies the memory of the lists.
constexpr char kShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr char kCurrentVersion[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

std::optional<std::string> ReadString(HKEY root, const char* key, const char* value) {
  HKEY h = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_QUERY_VALUE, &h) != ERROR_SUCCESS) return std::nullopt;
  char buffer[MAX_PATH] = {};
  // One byte less than the zeroed buffer, so the text ends in a NUL even when the value was stored
  // without one.
  DWORD size = sizeof buffer - 1, type = 0;
  LONG rc = RegQueryValueExA(h, value, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
  RegCloseKey(h);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
  std::string text(buffer);
  if (type == REG_EXPAND_SZ) {
    char expanded[MAX_PATH];
    DWORD n = ExpandEnvironmentStringsA(text.c_str(), expanded, sizeof expanded);
    // The count includes the NUL, and one above the buffer's size means that the result did not
    // fit; a partial path is not used.
    if (n == 0 || n > sizeof expanded) return std::nullopt;
    text = expanded;
  }
  return text;
}

// Returns nullopt both for an id it does not know and for a registry value that is missing or
// unreadable, so callers cannot tell the two apart. The path itself is not checked for existence.
std::optional<std::string> FolderPath(int csidl) {
  const platform::MachineInfo& m = platform::Machine();
  auto user = [&](const char* value) {
    return ReadString(HKEY_CURRENT_USER, kShellFolders, value);
  };
  auto common = [&](const char* value) {
    return ReadString(HKEY_LOCAL_MACHINE, kShellFolders, value);
  };
  // Flags such as CSIDL_FLAG_CREATE share the integer with the id and must be masked off before
  // the comparison.
  switch (csidl & ~CSIDL_FLAG_MASK) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY:
      return user("Desktop");
    case CSIDL_PROGRAMS:
      return user("Programs");
    case CSIDL_PERSONAL:
      return user("Personal");
    case CSIDL_FAVORITES:
      return user("Favorites");
    case CSIDL_STARTUP:
      return user("Startup");
    case CSIDL_RECENT:
      return user("Recent");
    case CSIDL_SENDTO:
      return user("SendTo");
    case CSIDL_STARTMENU:
      return user("Start Menu");
    case CSIDL_FONTS:
      return user("Fonts");
    case CSIDL_TEMPLATES:
      return user("Templates");
    case CSIDL_APPDATA:
      return user("AppData");
    case CSIDL_LOCAL_APPDATA:
      return user("Local AppData");
    case CSIDL_COMMON_STARTMENU:
      return common("Common Start Menu");
    case CSIDL_COMMON_PROGRAMS:
      return common("Common Programs");
    case CSIDL_COMMON_STARTUP:
      return common("Common Startup");
    case CSIDL_COMMON_DESKTOPDIRECTORY:
      return common("Common Desktop");
    case CSIDL_COMMON_APPDATA:
      return common("Common AppData");
    case CSIDL_COMMON_DOCUMENTS:
      return common("Common Documents");
    case CSIDL_COMMON_FAVORITES:
      return common("Common Favorites");
    case CSIDL_COMMON_TEMPLATES:
      return common("Common Templates");
    case CSIDL_WINDOWS:
      return m.WindowsDir();
    case CSIDL_SYSTEM:
      return m.SystemDir();
    case CSIDL_SYSTEMX86:
      // A 64-bit machine keeps its 32-bit system files in SysWOW64; on a 32-bit one both ids give
      // the same folder. The x86 program folders below follow the same pattern.
      return m.is64 ? m.WindowsDir() + "\\SysWOW64" : m.SystemDir();
    case CSIDL_PROFILE:
      return m.UserProfileDir();
    case CSIDL_PROGRAM_FILES:
      return ReadString(HKEY_LOCAL_MACHINE, kCurrentVersion, "ProgramFilesDir");
    case CSIDL_PROGRAM_FILESX86:
      return m.is64 ? ReadString(HKEY_LOCAL_MACHINE, kCurrentVersion, "ProgramFilesDir (x86)")
                    : ReadString(HKEY_LOCAL_MACHINE, kCurrentVersion, "ProgramFilesDir");
    case CSIDL_PROGRAM_FILES_COMMON:
      return ReadString(HKEY_LOCAL_MACHINE, kCurrentVersion, "CommonFilesDir");
    case CSIDL_PROGRAM_FILES_COMMONX86:
      return m.is64 ? ReadString(HKEY_LOCAL_MACHINE, kCurrentVersion, "CommonFilesDir (x86)")
                    : ReadString(HKEY_LOCAL_MACHINE, kCurrentVersion, "CommonFilesDir");
    default:
      return std::nullopt;
  }
}

// Creates the folder and its parents when asked to.
void CreateFolder(const std::string& path) {
  platform::paths::Resolved r;
  if (platform::paths::Resolve(path, &r) != 0 || r.exists) return;
  std::error_code ec;
  // Works on the resolved host path, not on the Windows path. The error code keeps a failure from
  // throwing, and it is dropped, so callers still report the path as found.
  std::filesystem::create_directories(r.host, ec);
}

}  // namespace

extern "C" {

// Must stay paired with CoTaskMemFree: blocks from LocalAlloc may only go back through LocalFree.
// The lists that Make builds come from here.
LPVOID WINAPI CoTaskMemAlloc(SIZE_T cb) {
  return LocalAlloc(LMEM_FIXED, cb);
}
void WINAPI CoTaskMemFree(LPVOID pv) {
  LocalFree(pv);
}

HRESULT WINAPI SHGetSpecialFolderLocation(HWND hwnd, int csidl, LPITEMIDLIST* ppidl) {
  using platform::item_lists::Item;
  using platform::item_lists::Tag;
  if (!ppidl) return E_INVALIDARG;
  *ppidl = nullptr;
  if (platform::TakeFault("SHGetSpecialFolderLocation")) return E_FAIL;
  std::vector<Item> items;
  switch (csidl & ~CSIDL_FLAG_MASK) {
    case CSIDL_DESKTOP:
      break;  // the root: the list's end alone
    case CSIDL_NETWORK:
      // This text and the two below must equal the folder names that NodeOf compares with, or the
      // list would name no node.
      items.push_back({Tag::kSpecial, "Network"});
      break;
    case CSIDL_PRINTERS:
      items.push_back({Tag::kSpecial, "Printers"});
      break;
    case CSIDL_BITBUCKET:
      items.push_back({Tag::kSpecial, "RecycleBin"});
      break;
    default: {
      // Folders outside the namespace's own become a single file item with the full path. An id
      // without a path is an invalid argument, and the output stays null.
      std::optional<std::string> path = FolderPath(csidl);
      if (!path) return E_INVALIDARG;
      items.push_back({Tag::kFile, *path});
    }
  }
  *ppidl = platform::item_lists::Make(items);
  return *ppidl ? S_OK : E_OUTOFMEMORY;
}

// Succeeds for the empty list and for a single file item; special folders, their children and
// lists that Parse refuses give FALSE. The output is emptied first, so after such a failure the
// caller holds an empty string.
BOOL WINAPI SHGetPathFromIDListA(LPCITEMIDLIST pidl, LPSTR pszPath) {
  if (!pidl || !pszPath) return FALSE;
  pszPath[0] = '\0';
  auto items = platform::item_lists::Parse(pidl);
  std::optional<std::string> path;
  if (items && items->empty())
    path = FolderPath(CSIDL_DESKTOPDIRECTORY);  // the desktop stands for its folder
  else if (items && items->size() == 1 && (*items)[0].tag == platform::item_lists::Tag::kFile)
    path = (*items)[0].text;
  // MAX_PATH includes the NUL, so at most 259 characters fit.
  if (!path || path->size() >= MAX_PATH) return FALSE;
  std::memcpy(pszPath, path->c_str(), path->size() + 1);
  return TRUE;
}

HRESULT WINAPI SHGetFolderPathA(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPSTR pszPath) {
  if (!pszPath) return E_INVALIDARG;
  pszPath[0] = '\0';
  if (platform::TakeFault("SHGetFolderPathA")) return E_FAIL;
  std::optional<std::string> path = FolderPath(csidl);
  if (!path) return E_INVALIDARG;
  // Tested before the folder is made, so a path too long to return leaves nothing behind on disk.
  if (path->size() >= MAX_PATH) return E_FAIL;
  if (csidl & CSIDL_FLAG_CREATE) CreateFolder(*path);
  std::memcpy(pszPath, path->c_str(), path->size() + 1);
  return S_OK;
}

BOOL WINAPI SHGetSpecialFolderPathA(HWND hwnd, LPSTR pszPath, int csidl, BOOL fCreate) {
  // Any nonzero fCreate becomes the create flag inside the id, which SHGetFolderPathA reads before
  // FolderPath masks it off.
  return SUCCEEDED(
      SHGetFolderPathA(hwnd, csidl | (fCreate ? CSIDL_FLAG_CREATE : 0), nullptr, 0, pszPath));
}

}  // extern "C"
