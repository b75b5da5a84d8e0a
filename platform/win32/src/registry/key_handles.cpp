// Registry handles: a table of their own, apart from the kernel's, mapping each HKEY to a
// database and a key. The predefined keys resolve on every call; the table and the databases
// are dropped when the machine is reset.
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "platform/machine.h"
#include "platform/machine_root.h"
#include "platform/internal/registry_keys.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace platform::registry {
namespace {

struct State {
  std::mutex mutex;
  bool hooked = false;
  std::shared_ptr<Store> local;
  DWORD local_error = 0;  // the local database failed to open; kept so it is reported once
  std::map<std::string, std::shared_ptr<Store>> remote;  // by folded computer name
  std::unordered_map<std::uintptr_t, KeyRef> handles;
  std::uintptr_t next = 0x1000;
};

State& S() {
  static State state;
  return state;
}

// A store that goes here may be its file's last, and closing it writes to the file: the
// stores are let go after the handles' lock, which is never held while a store is busy.
void Reset() {
  State& s = S();
  std::shared_ptr<Store> local;
  std::map<std::string, std::shared_ptr<Store>> remote;
  std::unordered_map<std::uintptr_t, KeyRef> handles;
  std::lock_guard lock(s.mutex);
  local.swap(s.local);
  s.local_error = 0;
  remote.swap(s.remote);
  handles.swap(s.handles);
}

void HookReset(State& s) {
  if (s.hooked) return;
  s.hooked = true;
  OnMachineReset(Reset);
}

std::string StripBackslashes(const std::string& name) {
  size_t i = 0;
  while (i < name.size() && name[i] == '\\') ++i;
  return name.substr(i);
}

}  // namespace

bool IsPredefinedKey(HKEY key) {
  const auto low = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(key));
  return low >= static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(HKEY_CLASSES_ROOT)) &&
         low <= static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(HKEY_DYN_DATA));
}

HKEY PredefinedForm(HKEY key) {
  if (!IsPredefinedKey(key)) return key;
  const auto low = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(key));
  return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(low)));
}

DWORD LocalStore(std::shared_ptr<Store>* store) {
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    HookReset(s);
    if (s.local) {
      *store = s.local;
      return ERROR_SUCCESS;
    }
    if (s.local_error) return s.local_error;
    EnsureMachine();
  }
  // Opened without the handles' lock: a transaction holds its store while it resolves keys, so
  // the store's own lock is never taken under the handles' one. Two threads may open at once;
  // the first to finish is kept.
  DWORD error = 0;
  std::shared_ptr<Store> opened = Store::Open(MachineRoot() / "registry.db", Machine(), &error);
  std::lock_guard lock(s.mutex);
  if (!s.local && !s.local_error) {
    if (opened)
      s.local = std::move(opened);
    else
      s.local_error = error;
  }
  if (s.local_error) return s.local_error;
  *store = s.local;
  return ERROR_SUCCESS;
}

DWORD RemoteStore(const std::string& computer, std::shared_ptr<Store>* store) {
  const std::string name = StripBackslashes(computer);
  const MachineInfo& local = Machine();
  std::string known;
  for (const std::string& c : local.network_computers) {
    if (EqualNoCaseAnsi(StripBackslashes(c), name)) known = StripBackslashes(c);
  }
  if (known.empty() || name.find('\\') != std::string::npos) return ERROR_BAD_NETPATH;
  State& s = S();
  std::lock_guard lock(s.mutex);
  HookReset(s);
  const std::string folded = UpperAnsi(known);
  if (auto it = s.remote.find(folded); it != s.remote.end()) {
    *store = it->second;
    return ERROR_SUCCESS;
  }
  const fs::path root = MachineRoot() / "network" / AnsiToUtf8(known);
  MachineInfo info;
  std::ifstream ini(root / "machine.ini", std::ios::binary);
  if (ini) {
    std::ostringstream text;
    text << ini.rdbuf();
    info = ParseMachineIni(text.str());
  } else {
    info.computer_name = known;
  }
  DWORD error = 0;
  auto opened = Store::Open(root / "registry.db", info, &error);
  if (!opened) return error;
  s.remote[folded] = opened;
  *store = opened;
  return ERROR_SUCCESS;
}

namespace {

// Where a predefined key lives below the two real roots.
bool PredefinedPath(Store& store, HKEY key, std::int64_t* root, std::string* path) {
  if (key == HKEY_LOCAL_MACHINE || key == HKEY_USERS) {
    *root = key == HKEY_LOCAL_MACHINE ? store.local_machine() : store.users();
    path->clear();
  } else if (key == HKEY_CURRENT_USER) {
    *root = store.users();
    *path = store.machine().user_sid;
  } else if (key == HKEY_CLASSES_ROOT) {
    *root = store.local_machine();
    *path = "SOFTWARE\\Classes";
  } else if (key == HKEY_CURRENT_CONFIG) {
    *root = store.local_machine();
    *path = "SYSTEM\\CurrentControlSet\\Hardware Profiles\\Current";
  } else {
    return false;
  }
  return true;
}

}  // namespace

DWORD PredefinedKey(Store& store, HKEY key, std::int64_t* id) {
  std::int64_t root = 0;
  std::string path;
  if (!PredefinedPath(store, key, &root, &path)) return ERROR_INVALID_HANDLE;
  *id = store.EnsurePath(root, path);
  return ERROR_SUCCESS;
}

DWORD ResolveKey(HKEY key, KeyRef* ref) {
  if (!key) return ERROR_INVALID_HANDLE;
  if (IsPredefinedKey(key)) {
    key = PredefinedForm(key);
    std::shared_ptr<Store> store;
    if (DWORD e = LocalStore(&store)) return e;
    std::int64_t id = 0;
    std::int64_t root = 0;
    std::string path;
    if (!PredefinedPath(*store, key, &root, &path)) return ERROR_INVALID_HANDLE;
    std::vector<std::string> names;
    if (DWORD e = SplitPath(path.c_str(), &names)) return e;
    // The two real roots are made with the database and never deleted: no lookup needed.
    DWORD e = names.empty() ? (id = root, DWORD{ERROR_SUCCESS})
                            : store->Read([&] { return Walk(*store, root, names, &id); });
    if (e == ERROR_FILE_NOT_FOUND) {
      // HKCU, HKCR and HKCC name keys below the roots; they are made when missing.
      e = store->Write([&] { return PredefinedKey(*store, key, &id); });
    }
    if (e) return e;
    ref->store = store;
    ref->id = id;
    ref->access = KEY_ALL_ACCESS;
    ref->predefined = true;
    return ERROR_SUCCESS;
  }
  State& s = S();
  std::lock_guard lock(s.mutex);
  auto it = s.handles.find(reinterpret_cast<std::uintptr_t>(key));
  if (it == s.handles.end()) return ERROR_INVALID_HANDLE;
  *ref = it->second;
  return ERROR_SUCCESS;
}

HKEY NewHandle(const KeyRef& ref) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  const std::uintptr_t value = s.next;
  s.next += 4;
  s.handles[value] = ref;
  return reinterpret_cast<HKEY>(value);
}

bool CloseKeyHandle(HKEY key) {
  State& s = S();
  KeyRef closed;  // let go after the lock, as Reset lets its stores go
  std::lock_guard lock(s.mutex);
  auto it = s.handles.find(reinterpret_cast<std::uintptr_t>(key));
  if (it == s.handles.end()) return false;
  closed = std::move(it->second);
  s.handles.erase(it);
  return true;
}

DWORD SplitPath(const char* subkey, std::vector<std::string>* names) {
  names->clear();
  if (!subkey) return ERROR_SUCCESS;
  std::string_view path(subkey);
  if (!path.empty() && path[0] == '\\') return ERROR_BAD_PATHNAME;
  size_t pos = 0;
  while (pos <= path.size()) {
    size_t end = path.find('\\', pos);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(pos, end - pos);
    if (!part.empty()) {
      if (part.size() > 255) return ERROR_INVALID_PARAMETER;
      names->push_back(AnsiToUtf8(part));
    }
    pos = end + 1;
  }
  return ERROR_SUCCESS;
}

ACCESS_MASK RequestedAccess(REGSAM sam) {
  ACCESS_MASK mask = MapGenericKeyRights(sam);
  mask &= ~(KEY_WOW64_RES | SYNCHRONIZE);
  return mask & (KEY_ALL_ACCESS | MAXIMUM_ALLOWED | ACCESS_SYSTEM_SECURITY);
}

DWORD Walk(Store& store, std::int64_t from, const std::vector<std::string>& names,
           std::int64_t* id) {
  std::int64_t at = from;
  for (const std::string& name : names) {
    auto child = store.Child(at, name);
    if (!child) return ERROR_FILE_NOT_FOUND;
    at = child->id;
  }
  *id = at;
  return ERROR_SUCCESS;
}

LONG InOneTransaction(const std::function<LONG()>& work) {
  std::shared_ptr<Store> store;
  if (DWORD e = LocalStore(&store)) return e;
  LONG result = ERROR_SUCCESS;
  const DWORD e = store->Write([&]() -> DWORD {
    result = work();
    return ERROR_SUCCESS;  // what succeeded before a failure stays, as call by call
  });
  return e ? static_cast<LONG>(e) : result;
}

}  // namespace platform::registry
