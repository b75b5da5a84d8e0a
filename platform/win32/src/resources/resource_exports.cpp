// The entries of "kernel32.dll" and "user32.dll" that find and load resources. The functions
// are the module code's; their entries are registered from this layer, where they always were,
// because the order of the registrations gives the entries of a system DLL their ordinals.
#include "platform/modules.h"
#include "windows.h"
#include "winresource.h"

QVX_BUILTIN_EXPORTS("kernel32.dll", QVX_BUILTIN(FindResourceA), QVX_BUILTIN(FindResourceExA),
                    QVX_BUILTIN(LoadResource), QVX_BUILTIN(LockResource),
                    QVX_BUILTIN(SizeofResource), QVX_BUILTIN(FreeResource),
                    QVX_BUILTIN(EnumResourceNamesA));
QVX_BUILTIN_EXPORTS("user32.dll", QVX_BUILTIN(LoadStringA), QVX_BUILTIN(LoadStringW));
