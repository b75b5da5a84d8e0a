// The registry's key handles and the checks every Reg* call shares: which database and key a
// handle names, the access it was opened with, and the access list that governs a key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/faults.h"
#include "platform/internal/registry_security.h"
#include "platform/internal/registry_store.h"
#include "winreg.h"

// At the top of each Reg* call: a fault the test switch set for the call is its result.
#define QVX_REG_FAULT(name)                                \
  do {                                                     \
    DWORD fault_ = 0;                                      \
    if (platform::TakeFault(name, &fault_)) return fault_; \
  } while (0)

namespace platform::registry {

struct KeyRef {
  std::shared_ptr<Store> store;
  std::int64_t id = 0;
  ACCESS_MASK access = 0;   // what the handle was opened with
  bool predefined = false;  // HKLM, HKCU ...: checked against the key's list on every call
};

// The database of the machine named by WINROOT, opened (and set up) on first use.
[[nodiscard]] DWORD LocalStore(std::shared_ptr<Store>* store);
// The database of a computer of the machine's network ("\\NAME" or "NAME"); ERROR_BAD_NETPATH
// for a computer the machine does not define.
[[nodiscard]] DWORD RemoteStore(const std::string& computer, std::shared_ptr<Store>* store);

// A predefined key's handle as 64-bit Windows reads it: by its low 32 bits, whatever the upper
// ones hold (zero- or sign-extended from 32 bits), in the form the Win32 headers define. Any
// other handle comes back as it is.
HKEY PredefinedForm(HKEY key);
// Whether a handle names a predefined key (HKEY_CLASSES_ROOT to HKEY_DYN_DATA) in either form.
bool IsPredefinedKey(HKEY key);

// The key behind a handle: 0, ERROR_INVALID_HANDLE, or the database's error.
[[nodiscard]] DWORD ResolveKey(HKEY key, KeyRef* ref);
// The key of a predefined handle in `store` (HKEY_LOCAL_MACHINE, HKEY_USERS, and locally also
// HKEY_CURRENT_USER, HKEY_CLASSES_ROOT, HKEY_CURRENT_CONFIG). Inside a write transaction.
[[nodiscard]] DWORD PredefinedKey(Store& store, HKEY key, std::int64_t* id);
HKEY NewHandle(const KeyRef& ref);
// False when the handle was not open.
bool CloseKeyHandle(HKEY key);

// Splits a subkey path into its names (UTF-8). A leading backslash gives ERROR_BAD_PATHNAME;
// trailing and doubled backslashes are passed over.
[[nodiscard]] DWORD SplitPath(const char* subkey, std::vector<std::string>* names);
// The access asked for, with generic rights mapped and the view flags removed.
ACCESS_MASK RequestedAccess(REGSAM sam);

// Inside a transaction: the access list in force on a key (its own or the one it inherits),
// and what it grants the machine's user.
Dacl EffectiveDacl(Store& store, std::int64_t id);
ACCESS_MASK Granted(Store& store, std::int64_t id);
// Inside a transaction: 0 when the key still exists and the handle allows `needed`;
// ERROR_KEY_DELETED or ERROR_ACCESS_DENIED otherwise.
[[nodiscard]] DWORD Require(const KeyRef& ref, ACCESS_MASK needed);
// Follows `names` down from `from`: 0 and the key, or ERROR_FILE_NOT_FOUND.
[[nodiscard]] DWORD Walk(Store& store, std::int64_t from, const std::vector<std::string>& names,
                         std::int64_t* id);

// The calls behind RegOpenKeyExA, RegCreateKeyExA and RegEnumKeyExA, for the registry's own
// use: they do not take the fault switch's faults of those names.
[[nodiscard]] LONG OpenKey(HKEY key, LPCSTR subkey, REGSAM sam, PHKEY result);
[[nodiscard]] LONG CreateKey(HKEY key, LPCSTR subkey, DWORD options, REGSAM sam,
                             const SECURITY_ATTRIBUTES* attributes, PHKEY result,
                             LPDWORD disposition, LPCSTR key_class = nullptr);
[[nodiscard]] LONG EnumKey(HKEY key, DWORD index, LPSTR name, LPDWORD name_size, LPSTR class_name,
                           LPDWORD class_size, PFILETIME last_write);

}  // namespace platform::registry
