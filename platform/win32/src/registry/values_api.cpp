// The Reg* calls on values: set, query, delete, enumerate, and the old default-value calls.
// Data is kept as the A functions hand it over, so sizes read back are the sizes written, but for
// a string given without the NUL that follows it, which is stored with it.
#include <cstring>

#include "platform/testing/faults.h"
#include "platform/registry.h"
#include "platform/internal/registry_keys.h"
#include "platform/text.h"

using namespace platform::registry;

namespace {

constexpr size_t kMaxValueName = 16383;

bool IsStringType(DWORD type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

LONG StoreValue(HKEY hKey, LPCSTR lpValueName, DWORD dwType, std::string data) {
  const std::string name = platform::AnsiToUtf8(lpValueName ? lpValueName : "");
  if (std::strlen(lpValueName ? lpValueName : "") > kMaxValueName) return ERROR_INVALID_PARAMETER;
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  return ref.store->Write([&]() -> DWORD {
    if (DWORD r = Require(ref, KEY_SET_VALUE)) return r;
    ref.store->SetValue(ref.id, name, dwType, data);
    return ERROR_SUCCESS;
  });
}

// Hands a value's bytes to a caller's buffer with the size-query and ERROR_MORE_DATA rules.
LONG CopyOut(const ValueRow& value, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
  if (lpType) *lpType = value.type;
  const DWORD size = static_cast<DWORD>(value.data.size());
  if (!lpcbData) return ERROR_SUCCESS;
  if (!lpData) {
    *lpcbData = size;
    return ERROR_SUCCESS;
  }
  if (size > *lpcbData) {
    *lpcbData = size;
    return ERROR_MORE_DATA;
  }
  std::memcpy(lpData, value.data.data(), size);
  // A string read into a buffer with room to spare ends with a NUL even if stored without.
  if (IsStringType(value.type) && size < *lpcbData && (size == 0 || value.data.back() != '\0'))
    lpData[size] = 0;
  *lpcbData = size;
  return ERROR_SUCCESS;
}

LONG ReadValue(HKEY hKey, LPCSTR lpValueName, ValueRow* value, bool default_if_missing) {
  const std::string name = platform::AnsiToUtf8(lpValueName ? lpValueName : "");
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  return ref.store->Read([&]() -> DWORD {
    if (DWORD r = Require(ref, KEY_QUERY_VALUE)) return r;
    auto found = ref.store->Value(ref.id, name);
    if (!found) {
      if (!default_if_missing) return ERROR_FILE_NOT_FOUND;
      *value = ValueRow{"", REG_SZ, std::string(1, '\0')};
      return ERROR_SUCCESS;
    }
    *value = std::move(*found);
    return ERROR_SUCCESS;
  });
}

}  // namespace

namespace platform::registry {

LONG SetValueBytes(HKEY key, const char* name, DWORD type, std::string_view bytes) {
  return StoreValue(key, name, type, std::string(bytes));
}

LONG GetValueBytes(HKEY key, const char* name, DWORD* type, std::string* bytes) {
  ValueRow value;
  if (LONG e = ReadValue(key, name, &value, false)) return e;
  if (type) *type = value.type;
  *bytes = std::move(value.data);
  return ERROR_SUCCESS;
}

}  // namespace platform::registry

extern "C" {

LONG WINAPI RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD Reserved, DWORD dwType,
                           const BYTE* lpData, DWORD cbData) {
  QVX_REG_FAULT("RegSetValueExA");
  if (cbData && !lpData) return ERROR_NOACCESS;
  // A string whose size stops just short of its NUL is stored with it, as Windows converts the
  // text; any other size is kept as given, and reading adds a NUL where the caller's buffer has
  // room.
  DWORD size = lpData ? cbData : 0;
  if (IsStringType(dwType) && size > 0 && size < ~DWORD{0} && lpData[size - 1] != 0 &&
      lpData[size] == 0)
    ++size;
  std::string data(reinterpret_cast<const char*>(lpData), size);
  return StoreValue(hKey, lpValueName, dwType, std::move(data));
}

LONG WINAPI RegSetValueA(HKEY hKey, LPCSTR lpSubKey, DWORD dwType, LPCSTR lpData, DWORD cbData) {
  QVX_REG_FAULT("RegSetValueA");
  if (dwType != REG_SZ || !lpData) return ERROR_INVALID_PARAMETER;
  HKEY key = hKey;
  if (lpSubKey && *lpSubKey) {
    if (LONG e = CreateKey(hKey, lpSubKey, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key,
                           nullptr))
      return e;
  }
  const LONG e = StoreValue(key, nullptr, REG_SZ, std::string(lpData, std::strlen(lpData) + 1));
  if (key != hKey) CloseKeyHandle(key);
  return e;
}

LONG WINAPI RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType,
                             LPBYTE lpData, LPDWORD lpcbData) {
  QVX_REG_FAULT("RegQueryValueExA");
  if (lpReserved || (lpData && !lpcbData)) return ERROR_INVALID_PARAMETER;
  ValueRow value;
  if (LONG e = ReadValue(hKey, lpValueName, &value, false)) {
    // A size query of a missing value answers 0; a read into a buffer leaves the size.
    if (e == ERROR_FILE_NOT_FOUND && !lpData && lpcbData) *lpcbData = 0;
    return e;
  }
  return CopyOut(value, lpType, lpData, lpcbData);
}

LONG WINAPI RegQueryValueA(HKEY hKey, LPCSTR lpSubKey, LPSTR lpData, PLONG lpcbData) {
  QVX_REG_FAULT("RegQueryValueA");
  if (lpData && !lpcbData) return ERROR_INVALID_PARAMETER;
  HKEY key = hKey;
  if (lpSubKey && *lpSubKey) {
    if (LONG e = OpenKey(hKey, lpSubKey, KEY_QUERY_VALUE, &key)) return e;
  }
  // The old call reads the default value, and an unset one as an empty string.
  ValueRow value;
  LONG e = ReadValue(key, nullptr, &value, true);
  if (key != hKey) CloseKeyHandle(key);
  if (e) return e;
  DWORD size = lpcbData ? static_cast<DWORD>(*lpcbData) : 0;
  e = CopyOut(value, nullptr, reinterpret_cast<LPBYTE>(lpData), lpcbData ? &size : nullptr);
  if (lpcbData) *lpcbData = static_cast<LONG>(size);
  return e;
}

LONG WINAPI RegDeleteValueA(HKEY hKey, LPCSTR lpValueName) {
  QVX_REG_FAULT("RegDeleteValueA");
  const std::string name = platform::AnsiToUtf8(lpValueName ? lpValueName : "");
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  return ref.store->Write([&]() -> DWORD {
    if (DWORD r = Require(ref, KEY_SET_VALUE)) return r;
    return ref.store->DeleteValue(ref.id, name) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  });
}

LONG WINAPI RegEnumValueA(HKEY hKey, DWORD dwIndex, LPSTR lpValueName, LPDWORD lpcchValueName,
                          LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
  QVX_REG_FAULT("RegEnumValueA");
  if (!lpValueName || !lpcchValueName || lpReserved || (lpData && !lpcbData))
    return ERROR_INVALID_PARAMETER;
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  ValueRow value;
  DWORD e = ref.store->Read([&]() -> DWORD {
    if (DWORD r = Require(ref, KEY_QUERY_VALUE)) return r;
    auto values = ref.store->ValuesSnapshot(ref.id);
    if (dwIndex >= values->size()) return ERROR_NO_MORE_ITEMS;
    value = (*values)[dwIndex];
    return ERROR_SUCCESS;
  });
  if (e) return e;
  const std::string name = platform::Utf8ToAnsi(value.name);
  const DWORD size = static_cast<DWORD>(value.data.size());
  // As XP does, a name or data that does not fit writes neither buffer: the caller learns the
  // type and the data's size, and the name's length stays as it passed it.
  if (name.size() >= *lpcchValueName || (lpData && size > *lpcbData)) {
    if (lpType) *lpType = value.type;
    if (lpcbData) *lpcbData = size;
    return ERROR_MORE_DATA;
  }
  std::memcpy(lpValueName, name.c_str(), name.size() + 1);
  *lpcchValueName = static_cast<DWORD>(name.size());
  return CopyOut(value, lpType, lpData, lpcbData);
}

}  // extern "C"
