// Terminal services: the session attached to the console and the token of the user logged on
// there, as machine.ini's [Session] describes them. WTSQueryUserToken is exported by the system
// DLL "wtsapi32.dll", WTSGetActiveConsoleSessionId by "kernel32.dll".
#pragma once

#include "windows.h"

#define WTS_CURRENT_SERVER_HANDLE ((HANDLE) nullptr)
#define WTS_CURRENT_SESSION ((DWORD)-1)

extern "C" {
// The console's session (0xFFFFFFFF while none is attached).
DWORD WINAPI WTSGetActiveConsoleSessionId();
// A primary token of the user logged on in the session. The caller must hold SeTcbPrivilege,
// enabled (a LocalSystem service): ERROR_PRIVILEGE_NOT_HELD otherwise; a session that does not
// exist fails with ERROR_FILE_NOT_FOUND, one where nobody is logged on with ERROR_NO_TOKEN.
BOOL WINAPI WTSQueryUserToken(ULONG SessionId, PHANDLE phToken);
}
