// The contract of a list DLL that a CUSTOM list of the GUI description names: an optional
// "SetupDebugLog" that receives the debug log's path, and a list function that receives the
// list's arguments and returns its strings, both as a plain C record. The strings a function
// returns stay the DLL's; the uninstaller only reads them.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

struct ListDllStrings {
  std::int32_t count;  // the number of strings
  std::int32_t reserved;
  const char* const* strings;  // `count` null-terminated strings
};

typedef void (*ListDllSetupDebugLog)(const char* log_path);
typedef const ListDllStrings* (*ListDllFunction)(const ListDllStrings* arguments);
}

static_assert(sizeof(ListDllStrings) == 16);
static_assert(offsetof(ListDllStrings, count) == 0);
static_assert(offsetof(ListDllStrings, strings) == 8);
