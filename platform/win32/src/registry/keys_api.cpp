// The Reg* calls on keys: open, create, close, delete, enumerate, describe, connect.
#include <algorithm>
#include <cstring>

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/internal/registry_keys.h"
#include "platform/text.h"

using namespace platform::registry;

namespace {

// Splits a 64-bit count into the two halves of a FILETIME without converting units, so the store's
// times must already be in FILETIME ticks. 0x100000002 becomes low 2 and high 1.
FILETIME ToFileTime(std::int64_t ticks) {
  return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
}

// The access a new handle gets: what was asked for, or for MAXIMUM_ALLOWED what the list
// grants. ERROR_ACCESS_DENIED when the list does not grant what was asked for.
DWORD HandleAccess(Store& store, std::int64_t id, ACCESS_MASK requested, ACCESS_MASK* access) {
  // The list is weighed here, when the handle is made. Later calls on an ordinary handle compare
  // against the access stored in it, so a changed list does not alter handles already open.
  const ACCESS_MASK granted = Granted(store, id);
  if (requested & MAXIMUM_ALLOWED) {
    *access = (granted | (requested & ~MAXIMUM_ALLOWED)) & KEY_ALL_ACCESS;
    // Rights named beside MAXIMUM_ALLOWED are still demands: with only KEY_READ granted,
    // MAXIMUM_ALLOWED together with KEY_SET_VALUE is refused. So is a result with no rights left
    // in it.
    if ((requested & ~MAXIMUM_ALLOWED & ~granted) || !*access) return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
  }
  // All or nothing: one missing right refuses the whole request. A request for no rights passes
  // and gives a handle with no access.
  if (requested & ~granted) return ERROR_ACCESS_DENIED;
  *access = requested;
  return ERROR_SUCCESS;
}

// Reads the access list of a creation's security attributes; `has` is false without one.
DWORD DaclOfAttributes(const SECURITY_ATTRIBUTES* sa, bool* has, Dacl* dacl) {
  *has = false;
  // No attributes, or attributes without a descriptor, is the normal case and no error: the new
  // key then inherits its list.
  if (!sa || !sa->lpSecurityDescriptor) return ERROR_SUCCESS;
  bool present = false;
  // Whatever is wrong with the descriptor, the caller of a creation sees ERROR_INVALID_PARAMETER.
  if (DaclOfDescriptor(sa->lpSecurityDescriptor, &present, dacl) != ERROR_SUCCESS)
    return ERROR_INVALID_PARAMETER;
  *has = present;
  return ERROR_SUCCESS;
}

// The types whose data RegQueryInfoKeyA reports at double size.
bool IsStringValue(DWORD type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// Keeps the two real roots from being deleted. ResolveKey depends on this, as it uses their ids
// without looking them up. Ids belong to one store, so the key's own store must be passed.
bool IsTopRoot(Store& store, std::int64_t id) {
  return id == store.local_machine() || id == store.users();
}

// Deletes a key below `ref`, or the key itself for an empty path.
LONG DeleteKey(HKEY hKey, LPCSTR lpSubKey, bool tree) {
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  std::vector<std::string> names;
  if (DWORD e = SplitPath(lpSubKey, &names)) return e;
  // The checks and the deletion share one write, so the answer about rights and subkeys still
  // holds when the key goes.
  return ref.store->Write([&]() -> DWORD {
    // The key may have been deleted through another handle since this one was opened. With an
    // empty path Walk looks nothing up, so it would not notice.
    if (!ref.store->Key(ref.id)) return ERROR_KEY_DELETED;
    std::int64_t id = 0;
    if (DWORD e = Walk(*ref.store, ref.id, names, &id)) return e;
    if (IsTopRoot(*ref.store, id)) return ERROR_ACCESS_DENIED;
    // The list of the key to be deleted decides, not the access of the handle the path starts
    // from.
    if (!(Granted(*ref.store, id) & DELETE)) return ERROR_ACCESS_DENIED;
    // As on NT, a key that still has subkeys is refused.
    if (!tree && ref.store->HasChildren(id)) return ERROR_ACCESS_DENIED;
    ref.store->DeleteKey(id, tree);
    return ERROR_SUCCESS;
  });
}

}  // namespace

namespace platform::registry {

// Finds the key, checks its list and only then makes a handle, so a failed open leaves nothing to
// close and a null result. An empty path is valid and gives a second, independent handle to the
// same key.
LONG OpenKey(HKEY hKey, LPCSTR lpSubKey, REGSAM samDesired, PHKEY phkResult) {
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  std::vector<std::string> names;
  if (DWORD e = SplitPath(lpSubKey, &names)) return e;
  const ACCESS_MASK requested = RequestedAccess(samDesired);
  KeyRef opened = ref;
  // The copy keeps the store, while id and access are replaced below. The mark must go: Require
  // weighs the list again on each use of a predefined key, but an opened handle goes by its stored
  // access.
  opened.predefined = false;
  DWORD e = ref.store->Read([&]() -> DWORD {
    if (!ref.store->Exists(ref.id)) return ERROR_KEY_DELETED;
    if (DWORD r = Walk(*ref.store, ref.id, names, &opened.id)) return r;
    return HandleAccess(*ref.store, opened.id, requested, &opened.access);
  });
  if (e) return e;
  *phkResult = NewHandle(opened);
  return ERROR_SUCCESS;
}

// Walks the path and inserts whatever is missing, all in one write. For A\B\C with only A present,
// B is made with an inherited list and C with the caller's list and class. When the whole path
// exists, the attributes and class are ignored and this acts as an open.
LONG CreateKey(HKEY hKey, LPCSTR lpSubKey, DWORD dwOptions, REGSAM samDesired,
               const SECURITY_ATTRIBUTES* lpSecurityAttributes, PHKEY phkResult,
               LPDWORD lpdwDisposition, LPCSTR key_class) {
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  // Unknown option bits are refused before the handle is even resolved.
  if (dwOptions & ~(REG_OPTION_VOLATILE | REG_OPTION_BACKUP_RESTORE | REG_OPTION_CREATE_LINK |
                    REG_OPTION_OPEN_LINK))
    return ERROR_INVALID_PARAMETER;
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  std::vector<std::string> names;
  if (DWORD e = SplitPath(lpSubKey, &names)) return e;
  bool has_dacl = false;
  Dacl dacl;
  if (DWORD e = DaclOfAttributes(lpSecurityAttributes, &has_dacl, &dacl)) return e;
  const ACCESS_MASK requested = RequestedAccess(samDesired);
  KeyRef created = ref;
  created.predefined = false;
  DWORD disposition = REG_OPENED_EXISTING_KEY;
  DWORD e = ref.store->Write([&]() -> DWORD {
    Store& store = *ref.store;
    if (!store.Key(ref.id)) return ERROR_KEY_DELETED;
    // Set again inside the work, so that the outcome does not depend on an earlier run of it.
    disposition = REG_OPENED_EXISTING_KEY;
    std::int64_t at = ref.id;
    for (size_t i = 0; i < names.size(); ++i) {
      if (auto child = store.Child(at, names[i])) {
        at = child->id;
        continue;
      }
      // The handle's access does not matter here; the parent's list does, unless the new
      // key comes with a list of its own that grants what is asked for.
      const bool last = i + 1 == names.size();
      // Counts only for the last name, as keys made on the way get no list of their own.
      // MAXIMUM_ALLOWED is taken out of the comparison because it is a way of asking, not a right
      // a list grants.
      const bool own_list_grants =
          last && has_dacl &&
          ((GrantedRights(dacl) & requested & ~MAXIMUM_ALLOWED) == (requested & ~MAXIMUM_ALLOWED));
      // At this point the parent may be a key inserted one step earlier; it has no list, so its
      // rights come from the keys above it.
      if (!(Granted(store, at) & KEY_CREATE_SUB_KEY) && !own_list_grants)
        return ERROR_ACCESS_DENIED;
      std::optional<std::string> stored;
      if (last && has_dacl) stored = EncodeDacl(dacl);
      // Moving on to the new id puts the next name below the key just made.
      at = store.InsertKey(at, names[i], stored);
      if (last) {
        disposition = REG_CREATED_NEW_KEY;
        // The class goes with the key it was created with; keys made on the way have none.
        if (key_class && *key_class) store.SetClass(at, key_class);
      }
    }
    // With an empty path the loop never runs, so this is the starting key itself, reported as
    // opened.
    created.id = at;
    if (disposition == REG_CREATED_NEW_KEY) {
      // The creator of a key gets the access it asked for, whatever the new key's list says.
      created.access = (requested & MAXIMUM_ALLOWED) ? KEY_ALL_ACCESS : requested;
      return ERROR_SUCCESS;
    }
    // A key that was already there gets the same check as in OpenKey; asking to create it wins no
    // extra access.
    return HandleAccess(store, at, requested, &created.access);
  });
  if (e) return e;
  *phkResult = NewHandle(created);
  // Written only on success; after a failure the caller's variable is unchanged.
  if (lpdwDisposition) *lpdwDisposition = disposition;
  return ERROR_SUCCESS;
}

// Serves both RegEnumKeyExA and RegEnumKeyA. The row and class are copied out of the read, and the
// caller's buffers are filled only after every check has passed.
LONG EnumKey(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName, LPSTR lpClass,
             LPDWORD lpcchClass, PFILETIME lpftLastWriteTime) {
  if (!lpName || !lpcchName) return ERROR_INVALID_PARAMETER;
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  std::optional<KeyRow> row;
  std::string key_class;
  DWORD e = ref.store->Read([&]() -> DWORD {
    if (DWORD r = Require(ref, KEY_ENUMERATE_SUB_KEYS)) return r;
    auto children = ref.store->ChildrenSnapshot(ref.id);
    // The index counts positions among the children as they are at this call. Callers count up
    // from 0 until this error, so a key added or deleted between calls can shift the rest.
    if (dwIndex >= children->size()) return ERROR_NO_MORE_ITEMS;
    row = (*children)[dwIndex];
    key_class = ref.store->Class(row->id);
    return ERROR_SUCCESS;
  });
  if (e) return e;
  // Lengths are measured in the ANSI form the caller receives, which can differ from the stored
  // UTF-8.
  const std::string name = platform::Utf8ToAnsi(row->name);
  // The size passed in must have room for the terminator, though the length handed back leaves it
  // out: a name of 8 characters needs 9. When it is too small, the caller's count is not changed.
  if (name.size() >= *lpcchName) return ERROR_MORE_DATA;
  // Tested before the name is copied, so a class buffer that is too short does not leave half an
  // answer.
  if (lpClass && lpcchClass && key_class.size() >= *lpcchClass) return ERROR_MORE_DATA;
  std::memcpy(lpName, name.c_str(), name.size() + 1);
  *lpcchName = static_cast<DWORD>(name.size());
  if (lpClass && lpcchClass) std::memcpy(lpClass, key_class.c_str(), key_class.size() + 1);
  // A caller may pass a length without a buffer to learn the size of the class alone.
  if (lpcchClass) *lpcchClass = static_cast<DWORD>(key_class.size());
  if (lpftLastWriteTime) *lpftLastWriteTime = ToFileTime(row->written);
  return ERROR_SUCCESS;
}

}  // namespace platform::registry

extern "C" {

LONG WINAPI RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD ulOptions, REGSAM samDesired,
                          PHKEY phkResult) {
  QVX_REG_FAULT("RegOpenKeyExA");
  // No handle at all is refused before anything is written back.
  if (!hKey) return ERROR_INVALID_HANDLE;
  // A 32-bit handle value may arrive without its sign extension. This brings 0x80000000 to the
  // form the HKEY_CLASSES_ROOT constant has in 64 bits; otherwise the comparison below would miss
  // it.
  hKey = PredefinedForm(hKey);
  if (hKey == HKEY_CLASSES_ROOT) {
    // The merged class view answers its own handle for no path, and takes a path that
    // starts at its root; the real roots refuse a leading backslash.
    if (!lpSubKey || !*lpSubKey) {
      if (!phkResult) return ERROR_INVALID_PARAMETER;
      *phkResult = HKEY_CLASSES_ROOT;
      return ERROR_SUCCESS;
    }
    // Only one backslash is forgiven; a second is still there for SplitPath, which answers
    // ERROR_BAD_PATHNAME.
    if (*lpSubKey == '\\') ++lpSubKey;
  }
  return OpenKey(hKey, lpSubKey, samDesired, phkResult);
}

LONG WINAPI RegOpenKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
  QVX_REG_FAULT("RegOpenKeyA");
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  if (!lpSubKey || !*lpSubKey) {
    // The old call hands back the handle it was given, none included.
    if (!hKey) {
      *phkResult = nullptr;
      return ERROR_SUCCESS;
    }
    KeyRef ref;
    // Resolved only to refuse a dead handle; the result is not used. The caller gets the same
    // handle back, not a new one, so closing either closes both.
    if (DWORD e = ResolveKey(hKey, &ref)) return e;
    *phkResult = hKey;
    return ERROR_SUCCESS;
  }
  // This call has no parameter for access, so the handle gets whatever the key's list grants.
  return OpenKey(hKey, lpSubKey, MAXIMUM_ALLOWED, phkResult);
}

LONG WINAPI RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass,
                            DWORD dwOptions, REGSAM samDesired,
                            const LPSECURITY_ATTRIBUTES lpSecurityAttributes, PHKEY phkResult,
                            LPDWORD lpdwDisposition) {
  QVX_REG_FAULT("RegCreateKeyExA");
  // Must come before CreateKey, which would answer the same mistake with ERROR_INVALID_PARAMETER.
  if (!phkResult) return ERROR_BADKEY;
  return CreateKey(hKey, lpSubKey, dwOptions, samDesired, lpSecurityAttributes, phkResult,
                   lpdwDisposition, lpClass);
}

LONG WINAPI RegCreateKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
  QVX_REG_FAULT("RegCreateKeyA");
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  if (!lpSubKey || !*lpSubKey) {
    KeyRef ref;
    // As in RegOpenKeyA, the handle is checked and handed back as it is, with no second handle to
    // close.
    if (DWORD e = ResolveKey(hKey, &ref)) return e;
    *phkResult = hKey;
    return ERROR_SUCCESS;
  }
  return CreateKey(hKey, lpSubKey, REG_OPTION_NON_VOLATILE, MAXIMUM_ALLOWED, nullptr, phkResult,
                   nullptr);
}

LONG WINAPI RegCloseKey(HKEY hKey) {
  QVX_REG_FAULT("RegCloseKey");
  if (!hKey) return ERROR_INVALID_HANDLE;
  // Predefined keys are not in the handle table, so there is nothing to drop and they stay usable
  // afterwards.
  if (IsPredefinedKey(hKey)) return ERROR_SUCCESS;
  // Closing a handle twice fails the second time. Values are handed out in rising order, so an old
  // one does not soon come to mean another key.
  return CloseKeyHandle(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG WINAPI RegFlushKey(HKEY hKey) {
  QVX_REG_FAULT("RegFlushKey");
  KeyRef ref;
  // Only checks that the handle is good; the store is not asked to write anything out.
  return ResolveKey(hKey, &ref);
}

LONG WINAPI RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey) {
  QVX_REG_FAULT("RegDeleteKeyA");
  // SplitPath takes null for an empty path, which would delete the key behind the handle. An empty
  // string does still mean that key.
  if (!lpSubKey) return ERROR_INVALID_PARAMETER;
  return DeleteKey(hKey, lpSubKey, false);
}

LONG WINAPI RegDeleteTreeA(HKEY hKey, LPCSTR lpSubKey) {
  QVX_REG_FAULT("RegDeleteTreeA");
  if (lpSubKey && *lpSubKey) return DeleteKey(hKey, lpSubKey, true);
  // Without a subkey, the key stays and loses its values and subkeys.
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  return ref.store->Write([&]() -> DWORD {
    // Emptying a key changes its values and visits its subkeys, so the handle needs both rights.
    // DELETE is not asked of the key itself, because it stays.
    if (DWORD r = Require(ref, KEY_SET_VALUE | KEY_ENUMERATE_SUB_KEYS)) return r;
    for (const KeyRow& child : ref.store->Children(ref.id)) {
      // Each direct subkey must grant DELETE through its own list before it is removed with
      // everything below it.
      if (!(Granted(*ref.store, child.id) & DELETE)) return ERROR_ACCESS_DENIED;
      ref.store->DeleteKey(child.id, true);
    }
    ref.store->DeleteValues(ref.id);
    return ERROR_SUCCESS;
  });
}

LONG WINAPI RegEnumKeyExA(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName,
                          LPDWORD lpReserved, LPSTR lpClass, LPDWORD lpcchClass,
                          PFILETIME lpftLastWriteTime) {
  QVX_REG_FAULT("RegEnumKeyExA");
  if (lpReserved) return ERROR_INVALID_PARAMETER;
  return EnumKey(hKey, dwIndex, lpName, lpcchName, lpClass, lpcchClass, lpftLastWriteTime);
}

LONG WINAPI RegEnumKeyA(HKEY hKey, DWORD dwIndex, LPSTR lpName, DWORD cchName) {
  QVX_REG_FAULT("RegEnumKeyA");
  // This call takes the size by value, so the length EnumKey writes back lands in this copy and
  // the caller finds the end by the terminator.
  DWORD size = cchName;
  return EnumKey(hKey, dwIndex, lpName, &size, nullptr, nullptr, nullptr);
}

LONG WINAPI RegQueryInfoKeyA(HKEY hKey, LPSTR lpClass, LPDWORD lpcchClass, LPDWORD lpReserved,
                             LPDWORD lpcSubKeys, LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen,
                             LPDWORD lpcValues, LPDWORD lpcbMaxValueNameLen,
                             LPDWORD lpcbMaxValueLen, LPDWORD lpcbSecurityDescriptor,
                             PFILETIME lpftLastWriteTime) {
  QVX_REG_FAULT("RegQueryInfoKeyA");
  // A class buffer without its size cannot be filled within bounds; a size without a buffer is
  // fine and asks for the length only.
  if (lpReserved || (lpClass && !lpcchClass)) return ERROR_INVALID_PARAMETER;
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  DWORD subkeys = 0, max_subkey = 0, max_class = 0, values = 0, max_name = 0, max_data = 0,
        sd_size = 0;
  std::int64_t written = 0;
  std::string key_class;
  DWORD e = ref.store->Read([&]() -> DWORD {
    if (DWORD r = Require(ref, KEY_QUERY_VALUE)) return r;
    subkeys = max_subkey = max_class = values = max_name = max_data = 0;
    // Only what the caller asks for is read: a caller that only wants to know whether a key
    // is empty does not pay for reading each subkey's and value's row.
    if (lpftLastWriteTime) written = ref.store->LastWrite(ref.id);
    if (lpcchClass) key_class = ref.store->Class(ref.id);
    // Finding the longest name visits each subkey anyway, so the count comes from the same pass.
    // The separate count serves callers who do not want the length.
    if (lpcbMaxSubKeyLen) {
      for (const KeyRow& child : *ref.store->ChildrenSnapshot(ref.id)) {
        ++subkeys;
        max_subkey = std::max<DWORD>(max_subkey, platform::Utf8ToAnsi(child.name).size());
      }
    } else if (lpcSubKeys) {
      subkeys = static_cast<DWORD>(ref.store->CountChildren(ref.id));
    }
    // Concerns the classes of the subkeys; the key's own class is read above.
    if (lpcbMaxClassLen) max_class = static_cast<DWORD>(ref.store->MaxChildClass(ref.id));
    if (lpcbMaxValueNameLen || lpcbMaxValueLen) {
      for (const ValueRow& value : *ref.store->ValuesSnapshot(ref.id)) {
        ++values;
        max_name = std::max<DWORD>(max_name, platform::Utf8ToAnsi(value.name).size());
        // NT keeps strings in UTF-16: a buffer sized from this holds a value read either way.
        const DWORD stored = static_cast<DWORD>(value.data.size());
        // A REG_SZ holding "abc" and its terminator is stored in 4 bytes and reported as 8, while
        // 4 bytes of binary data stay 4.
        max_data = std::max<DWORD>(max_data, IsStringValue(value.type) ? stored * 2 : stored);
      }
    } else if (lpcValues) {
      values = static_cast<DWORD>(ref.store->CountValues(ref.id));
    }
    if (!lpcbSecurityDescriptor) return ERROR_SUCCESS;
    // Builds the same descriptor RegGetKeySecurity returns for the access list, so a buffer of
    // this size fits that call as long as the list does not change.
    sd_size = BuildSelfRelativeDescriptor(EffectiveDacl(*ref.store, ref.id)).size();
    return ERROR_SUCCESS;
  });
  if (e) return e;
  if (lpcchClass) {
    const DWORD length = static_cast<DWORD>(key_class.size());
    if (lpClass) {
      // The terminator needs a place too: a class of 5 characters takes a buffer of 6. On this
      // return only the class length has been written; the other outputs keep their old contents.
      if (*lpcchClass <= length) {
        *lpcchClass = length;
        return ERROR_MORE_DATA;
      }
      std::memcpy(lpClass, key_class.c_str(), length + 1);
    }
    *lpcchClass = length;
  }
  if (lpcSubKeys) *lpcSubKeys = subkeys;
  if (lpcbMaxSubKeyLen) *lpcbMaxSubKeyLen = max_subkey;
  if (lpcbMaxClassLen) *lpcbMaxClassLen = max_class;
  if (lpcValues) *lpcValues = values;
  if (lpcbMaxValueNameLen) *lpcbMaxValueNameLen = max_name;
  if (lpcbMaxValueLen) *lpcbMaxValueLen = max_data;
  if (lpcbSecurityDescriptor) *lpcbSecurityDescriptor = sd_size;
  if (lpftLastWriteTime) *lpftLastWriteTime = ToFileTime(written);
  return ERROR_SUCCESS;
}

LONG WINAPI RegConnectRegistryA(LPCSTR lpMachineName, HKEY hKey, PHKEY phkResult) {
  QVX_REG_FAULT("RegConnectRegistryA");
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  hKey = PredefinedForm(hKey);
  std::string computer = lpMachineName ? lpMachineName : "";
  while (!computer.empty() && computer[0] == '\\') computer.erase(0, 1);
  std::shared_ptr<Store> store;
  // No name, nothing but backslashes, or this machine's own name in any case all mean the local
  // registry.
  const bool local =
      computer.empty() || platform::EqualNoCaseAnsi(computer, platform::Machine().computer_name);
  if (local) {
    KeyRef ref;
    // Resolving first lets an unknown handle fail with its own error; an open handle to an
    // ordinary key resolves but is refused on the next line.
    if (DWORD e = ResolveKey(hKey, &ref)) return e;
    if (!IsPredefinedKey(hKey)) return ERROR_INVALID_HANDLE;
    *phkResult = NewHandle(ref);
    return ERROR_SUCCESS;
  }
  if (hKey != HKEY_LOCAL_MACHINE && hKey != HKEY_USERS) {
    // Only the two real roots can be reached on another computer.
    if (DWORD e = RemoteStore(computer, &store)) return e;
    return ERROR_INVALID_HANDLE;
  }
  if (DWORD e = RemoteStore(computer, &store)) return e;
  KeyRef ref;
  ref.store = store;
  ref.id = hKey == HKEY_LOCAL_MACHINE ? store->local_machine() : store->users();
  // The rights are weighed for the local machine's user against the list in the other computer's
  // database. A root that grants this user nothing fails the connection, and no handle is made.
  DWORD e = store->Read([&] { return HandleAccess(*store, ref.id, MAXIMUM_ALLOWED, &ref.access); });
  if (e) return e;
  *phkResult = NewHandle(ref);
  return ERROR_SUCCESS;
}

}  // extern "C"
