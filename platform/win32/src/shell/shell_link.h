// The shell link object behind CLSID_ShellLink, for CoCreateInstance.
#pragma once

#include "objbase.h"

namespace platform::shell_link {

// A new link object asked for `riid`: S_OK, or E_NOINTERFACE (and null) for an interface it
// does not have.
[[nodiscard]] HRESULT CreateObject(REFIID riid, void** object);

}  // namespace platform::shell_link
