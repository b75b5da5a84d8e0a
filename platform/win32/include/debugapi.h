// Text for the debugger. No debugger runs on the machine: every string is kept in the machine's
// debug output record (platform/records/debug_output.h), where a test reads it.
#pragma once

#include "windef.h"

extern "C" {
// A null string sends nothing.
void WINAPI OutputDebugStringA(LPCSTR lpOutputString);
// No debugger is ever attached.
BOOL WINAPI IsDebuggerPresent();
}

#ifndef QVX_NO_ANSI_ALIASES
#define OutputDebugString OutputDebugStringA
#endif
