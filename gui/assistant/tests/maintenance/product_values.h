// The printer's product key on a test's machine, where the reminders keep their flags and
// dates, and its values as the tests compare them.
#pragma once

#include <string>

#include "winreg.h"

namespace maintenance_testing {

inline constexpr const char* kProductKey = "SOFTWARE\\Quorvex\\Printers\\Quorvex QX-400 Series";

// A value of the printer's product key: a DWORD as its number, a text as itself.
inline std::string ProductValue(const char* name) {
  HKEY key = nullptr;
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return "<no key>";
  BYTE data[64] = {};
  DWORD size = sizeof data - 1;
  DWORD type = 0;
  const LONG read = ::RegQueryValueExA(key, name, nullptr, &type, data, &size);
  ::RegCloseKey(key);
  if (read != ERROR_SUCCESS) return "<none>";
  if (type == REG_DWORD) return std::to_string(*reinterpret_cast<DWORD*>(data));
  return reinterpret_cast<char*>(data);
}

}  // namespace maintenance_testing
