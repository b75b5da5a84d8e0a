// The user's locale on a test's machine, as the control panel stores it (a hexadecimal
// language id) and the assistant's pages, dialogs and back-end read it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "winreg.h"

inline void SetUserLocale(const std::string& value) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\International", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ::RegSetValueExA(key, "Locale", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
  ::RegCloseKey(key);
}
