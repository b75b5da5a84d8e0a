// What the platform's own tools and the .reg files need from the registry beyond the Win32
// calls: raw value bytes and the root key names.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "winreg.h"

namespace platform::registry {

// Runs `work`, whose calls on the machine's registry then commit together, once; each call
// that fails takes back only what it wrote. `work` may run again when another process holds
// the registry, so it must only change the registry and its own results. Returns `work`'s
// result, or the registry's error when the whole could not be written.
LONG InOneTransaction(const std::function<LONG()>& work);

// Stores a value's bytes exactly as given (no NUL added to strings), for .reg import.
LONG SetValueBytes(HKEY key, const char* name, DWORD type, std::string_view bytes);
// Reads a value's type and bytes.
LONG GetValueBytes(HKEY key, const char* name, DWORD* type, std::string* bytes);

// The names of a key's subkeys, in enumeration order. Returns 0 or the registry error.
LONG SubkeyNames(HKEY key, std::vector<std::string>* names);

// A root key from its name: "HKEY_LOCAL_MACHINE" or "HKLM" (any case), and the others.
bool ParseRootName(std::string_view name, HKEY* root);
// The long name of a predefined key ("HKEY_LOCAL_MACHINE"), or "" for another handle.
const char* RootName(HKEY root);
// Splits "HKLM\Software\X" into its root and the path below it. False for an unknown root.
bool SplitKeyPath(std::string_view path, HKEY* root, std::string* subkey);

}  // namespace platform::registry
