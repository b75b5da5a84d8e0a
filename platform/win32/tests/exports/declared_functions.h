// The functions a Win32 header declares for a program to call, read from the header's text:
// what the system DLLs' export lists must hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace export_lists {

// The names of the functions `header` declares at namespace scope (in extern "C" blocks or in
// namespaces, by their own names) without defining them. A definition in the header (an inline
// function) is no export, nor is a class's member, a typedef, a variable or a macro.
std::vector<std::string> DeclaredFunctions(std::string_view header);

}  // namespace export_lists
