// What a partial function tells the debugger when a call takes a path the platform does not
// model: one line in the machine's debugger output (the record behind OutputDebugStringA),
//   qvxwin32: SHGetDesktopFolder: IShellFolder::SetNameOf not modelled (E_NOTIMPL)
// the first time a process takes that path of that function, so that whoever reads a program's
// debug output learns why it got an answer Windows would not have given.
#pragma once

#include <string_view>

namespace platform {

// `function` is the export the caller called, `path` what of it is not modelled and `result`
// what the call answers instead. A machine reset starts over, as a new process would.
void NotModelled(std::string_view function, std::string_view path, std::string_view result);

}  // namespace platform
