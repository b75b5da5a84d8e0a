// Saved keys: RegSaveKeyA writes a key's tree to a file on the machine's drives, RegRestoreKeyA
// puts a saved tree over a key, RegLoadKeyA and RegUnLoadKeyA mount one below HKLM or HKU for
// a while. The file is a version 5.00 .reg file. As on Windows, saving takes the backup
// privilege and the other three the restore privilege: the token of an administrator holds
// both, a user's and a filtered (Vista UAC) administrator's neither (ERROR_PRIVILEGE_NOT_HELD).
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/internal/registry_keys.h"
#include "platform/regfile.h"
#include "platform/text.h"

using namespace platform::registry;

namespace {

constexpr const char* kSavedRoot = "HKEY_LOCAL_MACHINE\\Saved Key";

// Keys loaded by this process, by root and folded subkey, with the file they came from.
struct Loaded {
  std::mutex mutex;
  std::map<std::pair<std::uintptr_t, std::string>, std::filesystem::path> files;
};
Loaded& L() {
  static Loaded loaded;
  return loaded;
}

DWORD HostFile(LPCSTR file, bool must_exist, std::filesystem::path* host) {
  if (!file || !*file) return ERROR_INVALID_PARAMETER;
  platform::paths::Resolved resolved;
  if (DWORD e = platform::paths::Resolve(file, &resolved)) return e;
  if (must_exist && !resolved.exists) return ERROR_FILE_NOT_FOUND;
  if (!resolved.parent_exists) return ERROR_PATH_NOT_FOUND;
  *host = resolved.host;
  return ERROR_SUCCESS;
}

DWORD WriteSaved(HKEY key, const std::filesystem::path& host) {
  std::string bytes;
  if (DWORD e = platform::regfile::ExportHandle(key, kSavedRoot,
                                                platform::regfile::Format::kVersion5, &bytes))
    return e;
  std::ofstream out(host, std::ios::binary | std::ios::trunc);
  if (!out) return ERROR_ACCESS_DENIED;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

DWORD ReadSaved(const std::filesystem::path& host, platform::regfile::File* file) {
  std::ifstream in(host, std::ios::binary);
  if (!in) return ERROR_FILE_NOT_FOUND;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  platform::regfile::Problem problem;
  if (!platform::regfile::Parse(bytes.str(), file, &problem) || file->keys.empty())
    return ERROR_NOT_REGISTRY_FILE;
  return ERROR_SUCCESS;
}

// The 9x family knows no privileges.
DWORD CheckPrivilege() {
  const platform::MachineInfo& m = platform::Machine();
  if (!m.nt) return ERROR_SUCCESS;
  if (m.administrator && (m.elevated || !m.IsVistaOrLater())) return ERROR_SUCCESS;
  return ERROR_PRIVILEGE_NOT_HELD;
}

// The root a hive is loaded below: HKLM or HKU themselves, or a handle opened on either (as a
// wrapper that opened the root with an empty path holds). Null for any other key.
HKEY LoadRoot(HKEY key) {
  key = PredefinedForm(key);
  if (key == HKEY_LOCAL_MACHINE || key == HKEY_USERS) return key;
  KeyRef ref;
  if (ResolveKey(key, &ref)) return nullptr;
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_USERS}) {
    KeyRef root_ref;
    if (!ResolveKey(root, &root_ref) && root_ref.store == ref.store && root_ref.id == ref.id)
      return root;
  }
  return nullptr;
}

}  // namespace

extern "C" {

// Differs from Windows: the file is the platform's .reg text (version 5.00), not a hive.
LONG WINAPI RegSaveKeyA(HKEY hKey, LPCSTR lpFile, const LPSECURITY_ATTRIBUTES) {
  QVX_REG_FAULT("RegSaveKeyA");
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  if (DWORD e = CheckPrivilege()) return e;
  std::filesystem::path host;
  if (DWORD e = HostFile(lpFile, false, &host)) return e;
  std::error_code ec;
  if (std::filesystem::exists(host, ec)) return ERROR_ALREADY_EXISTS;
  if (ec) return ERROR_ACCESS_DENIED;  // as when the file cannot be written
  return WriteSaved(hKey, host);
}

// Differs from Windows: reads the .reg text that RegSaveKeyA writes, not a hive.
LONG WINAPI RegRestoreKeyA(HKEY hKey, LPCSTR lpFile, DWORD dwFlags) {
  QVX_REG_FAULT("RegRestoreKeyA");
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  if (DWORD e = CheckPrivilege()) return e;
  std::filesystem::path host;
  if (DWORD e = HostFile(lpFile, true, &host)) return e;
  platform::regfile::File file;
  if (DWORD e = ReadSaved(host, &file)) return e;
  // The key's values and subkeys are replaced by the saved ones, in one transaction.
  return platform::registry::InOneTransaction([&]() -> LONG {
    if (LONG e = RegDeleteTreeA(hKey, nullptr)) return e;
    platform::regfile::Problem problem;
    return platform::regfile::ApplyBelow(file, hKey, &problem);
  });
}

// Differs from Windows: reads the .reg text that RegSaveKeyA writes, not a hive.
LONG WINAPI RegLoadKeyA(HKEY hKey, LPCSTR lpSubKey, LPCSTR lpFile) {
  QVX_REG_FAULT("RegLoadKeyA");
  const HKEY root = LoadRoot(hKey);
  if (!root || !lpSubKey || !*lpSubKey || std::strchr(lpSubKey, '\\'))
    return ERROR_INVALID_PARAMETER;
  if (DWORD e = CheckPrivilege()) return e;
  std::filesystem::path host;
  if (DWORD e = HostFile(lpFile, true, &host)) return e;
  platform::regfile::File file;
  if (DWORD e = ReadSaved(host, &file)) return e;
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (LONG e = CreateKey(root, lpSubKey, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition)) return e;
  if (disposition != REG_CREATED_NEW_KEY) {
    CloseKeyHandle(key);
    return ERROR_ACCESS_DENIED;  // a key of that name is there already
  }
  platform::regfile::Problem problem;
  DWORD e = platform::regfile::ApplyBelow(file, key, &problem);
  CloseKeyHandle(key);
  if (e) {
    RegDeleteTreeA(root, lpSubKey);
    return e;
  }
  std::lock_guard lock(L().mutex);
  L().files[{reinterpret_cast<std::uintptr_t>(root), platform::UpperAnsi(lpSubKey)}] = host;
  return ERROR_SUCCESS;
}

LONG WINAPI RegUnLoadKeyA(HKEY hKey, LPCSTR lpSubKey) {
  QVX_REG_FAULT("RegUnLoadKeyA");
  const HKEY root = LoadRoot(hKey);
  if (!root || !lpSubKey || !*lpSubKey) return ERROR_INVALID_PARAMETER;
  if (DWORD e = CheckPrivilege()) return e;
  std::filesystem::path host;
  {
    std::lock_guard lock(L().mutex);
    auto it =
        L().files.find({reinterpret_cast<std::uintptr_t>(root), platform::UpperAnsi(lpSubKey)});
    if (it != L().files.end()) host = it->second;
  }
  if (host.empty()) {
    // An existing key that is no hive of its own (HKU\.Default) is refused as Windows refuses
    // it; a name that is not there at all is no parameter to unload.
    HKEY key = nullptr;
    if (OpenKey(root, lpSubKey, KEY_READ, &key) != ERROR_SUCCESS) return ERROR_INVALID_PARAMETER;
    CloseKeyHandle(key);
    return ERROR_ACCESS_DENIED;
  }
  HKEY key = nullptr;
  if (LONG e = OpenKey(root, lpSubKey, KEY_READ, &key)) return e;
  // What changed while loaded goes back to the file, as a hive keeps it.
  DWORD e = WriteSaved(key, host);
  CloseKeyHandle(key);
  if (e) return e;
  if (LONG d = RegDeleteTreeA(root, lpSubKey)) return d;
  std::lock_guard lock(L().mutex);
  L().files.erase({reinterpret_cast<std::uintptr_t>(root), platform::UpperAnsi(lpSubKey)});
  return ERROR_SUCCESS;
}

}  // extern "C"
