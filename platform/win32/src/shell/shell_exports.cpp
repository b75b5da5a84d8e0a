// What the shell layer adds to the system DLLs, for callers that look its functions up by
// name: shell32's folders, file operations and notifications, ole32's COM calls, and
// kernel32's Toolhelp walk.
#include "objbase.h"
#include "platform/modules.h"
#include "shellapi.h"
#include "shlobj.h"
#include "tlhelp32.h"

QVX_BUILTIN_EXPORTS("shell32.dll", QVX_BUILTIN(SHGetSpecialFolderLocation),
                    QVX_BUILTIN(SHGetPathFromIDListA), QVX_BUILTIN(SHGetFolderPathA),
                    QVX_BUILTIN(SHGetSpecialFolderPathA), QVX_BUILTIN(SHFileOperationA),
                    QVX_BUILTIN(SHChangeNotify), QVX_BUILTIN(SHGetFileInfoA),
                    QVX_BUILTIN(SHGetMalloc), QVX_BUILTIN(SHGetDesktopFolder));
QVX_BUILTIN_EXPORTS("ole32.dll", QVX_BUILTIN(CoInitialize), QVX_BUILTIN(CoInitializeEx),
                    QVX_BUILTIN(CoUninitialize), QVX_BUILTIN(CoCreateInstance),
                    QVX_BUILTIN(CoInitializeSecurity), QVX_BUILTIN(CoSetProxyBlanket),
                    QVX_BUILTIN(CoTaskMemAlloc), QVX_BUILTIN(CoTaskMemFree));
QVX_BUILTIN_EXPORTS("kernel32.dll", QVX_BUILTIN(CreateToolhelp32Snapshot),
                    QVX_BUILTIN(Process32First), QVX_BUILTIN(Process32Next));
