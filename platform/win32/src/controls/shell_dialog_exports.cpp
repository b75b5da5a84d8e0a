// The entry of "shell32.dll" for the shell's Browse for Folder dialog. The function is the
// shell's; its entry is registered from this layer, where it always was, because the order of
// the registrations gives the entries of a system DLL their ordinals.
#include "platform/modules.h"
#include "shlobj.h"

QVX_BUILTIN_EXPORTS("shell32.dll", QVX_BUILTIN(SHBrowseForFolderA));
