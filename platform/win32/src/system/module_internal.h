// Inside the module loader: the system DLL table and the hidden names, shared by the loader's
// files.
#pragma once

#include <string>
#include <string_view>

#include "windef.h"

namespace platform::modules::detail {

// The ordinal of a MAKEINTRESOURCE-style entry name.
inline WORD OrdinalOf(LPCSTR proc) {
  return static_cast<WORD>(reinterpret_cast<ULONG_PTR>(proc));
}

// A module name as the loader compares it: the last path component, ".dll" added when it has
// no extension ("kernel32" is "kernel32.dll"; "name." means no extension and stays "name").
std::string ModuleFileName(std::string_view name);

// The system DLL of a name (no folder), or null when none is registered or it is hidden.
HMODULE FindBuiltin(std::string_view name);
// The registered name of a system DLL's handle, or "" when the handle is not one.
std::string BuiltinName(HMODULE module);
// A system DLL's entry by name or ordinal (MAKEINTRESOURCE); null with ERROR_PROC_NOT_FOUND.
const void* BuiltinEntry(HMODULE module, LPCSTR proc);

bool IsModuleHidden(std::string_view name);
// An entry is hidden when its name or its ordinal (0: none) was taken away.
bool IsEntryHidden(std::string_view module_name, const char* name, WORD ordinal);

}  // namespace platform::modules::detail
