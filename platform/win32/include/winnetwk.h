// Connections to the shares of the machine's network computers (mpr.dll): WNetAddConnection2
// with an account, WNetCancelConnection2. No drive letter is mapped: connections are by name.
// WNetOpenEnum, WNetEnumResource and WNetCloseEnum walk the network: its provider, workgroup,
// computers and their shares, or the connections.
#pragma once

#include "winbase.h"

#define RESOURCETYPE_ANY 0x00000000
#define RESOURCETYPE_DISK 0x00000001
#define RESOURCETYPE_PRINT 0x00000002
#define RESOURCE_CONNECTED 0x00000001
// Scope values are plain numbers, not bits: 3 below is a scope of its own, not 1 and 2 combined,
// so compare with == rather than &.
#define RESOURCE_GLOBALNET 0x00000002
#define RESOURCE_REMEMBERED 0x00000003
#define RESOURCE_CONTEXT 0x00000005
#define RESOURCEDISPLAYTYPE_GENERIC 0x00000000
#define RESOURCEDISPLAYTYPE_DOMAIN 0x00000001
#define RESOURCEDISPLAYTYPE_SERVER 0x00000002
#define RESOURCEDISPLAYTYPE_SHARE 0x00000003
#define RESOURCEDISPLAYTYPE_NETWORK 0x00000006
#define RESOURCEUSAGE_CONNECTABLE 0x00000001
#define RESOURCEUSAGE_CONTAINER 0x00000002
#define RESOURCEUSAGE_ATTACHED 0x00000010
// The three usage bits together: 0x01 | 0x02 | 0x10 = 0x13. A new usage bit has to be added here
// too.
#define RESOURCEUSAGE_ALL 0x00000013
#define CONNECT_UPDATE_PROFILE 0x00000001
#define CONNECT_TEMPORARY 0x00000004
#define CONNECT_INTERACTIVE 0x00000008
#define CONNECT_PROMPT 0x00000010

// Four DWORDs fill 16 bytes, so the four pointers start aligned without padding: 16 + 4 * 8 = 48,
// as asserted below.
typedef struct _NETRESOURCEA {
  DWORD dwScope;
  DWORD dwType;
  DWORD dwDisplayType;
  DWORD dwUsage;
  LPSTR lpLocalName;
  LPSTR lpRemoteName;
  LPSTR lpComment;
  LPSTR lpProvider;
} NETRESOURCEA, *LPNETRESOURCEA;
static_assert(sizeof(NETRESOURCEA) == 48);
typedef NETRESOURCEA NETRESOURCE;
typedef LPNETRESOURCEA LPNETRESOURCE;

extern "C" {
// The password comes before the user name. Both are LPCSTR, so swapped arguments still compile and
// the connection is tried with the wrong account.
DWORD WINAPI WNetAddConnection2A(LPNETRESOURCEA lpNetResource, LPCSTR lpPassword, LPCSTR lpUserName,
                                 DWORD dwFlags);
DWORD WINAPI WNetCancelConnection2A(LPCSTR lpName, DWORD dwFlags, BOOL fForce);
DWORD WINAPI WNetCancelConnectionA(LPCSTR lpName, BOOL fForce);
DWORD WINAPI WNetOpenEnumA(DWORD dwScope, DWORD dwType, DWORD dwUsage, LPNETRESOURCEA lpNetResource,
                           LPHANDLE lphEnum);
// lpcCount and lpBufferSize are read and written, so set both again before the next call. The
// strings of the returned NETRESOURCEA records lie in lpBuffer too and are gone once it is reused.
DWORD WINAPI WNetEnumResourceA(HANDLE hEnum, LPDWORD lpcCount, LPVOID lpBuffer,
                               LPDWORD lpBufferSize);
DWORD WINAPI WNetCloseEnum(HANDLE hEnum);
}

#ifndef QVX_NO_ANSI_ALIASES
#define WNetAddConnection2 WNetAddConnection2A
#define WNetCancelConnection2 WNetCancelConnection2A
#define WNetCancelConnection WNetCancelConnectionA
#define WNetOpenEnum WNetOpenEnumA
#define WNetEnumResource WNetEnumResourceA
#endif
