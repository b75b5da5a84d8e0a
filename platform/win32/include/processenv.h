// The process's Windows environment: set up from the machine (SystemRoot, windir, TEMP,
// ProgramFiles ...), inherited by the processes it starts.
#pragma once

#include "winbase.h"

extern "C" {
DWORD WINAPI GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize);
BOOL WINAPI SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue);
DWORD WINAPI ExpandEnvironmentStringsA(LPCSTR lpSrc, LPSTR lpDst, DWORD nSize);
LPSTR WINAPI GetEnvironmentStringsA();
BOOL WINAPI FreeEnvironmentStringsA(LPSTR penv);
// The current directory (kept by platform/paths.h).
DWORD WINAPI GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer);
BOOL WINAPI SetCurrentDirectoryA(LPCSTR lpPathName);
}
