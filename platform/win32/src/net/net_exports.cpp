// The network layer's system DLLs: mpr.dll's connections, and Windows Sockets in ws2_32.dll and
// its older name wsock32.dll.
#include "platform/modules.h"
#include "winnetwk.h"
#include "winsock2.h"

namespace {

using platform::modules::BuiltinExport;

// The cast to const void* drops each function's signature, so the compiler can't notice a string
// paired with the wrong function. From gethostbyname on, the functions live in namespace winsock
// while the string is the bare name.
#define QVX_WINSOCK_EXPORTS                                                                   \
  QVX_BUILTIN(WSAStartup), QVX_BUILTIN(WSACleanup), QVX_BUILTIN(WSAGetLastError),             \
      QVX_BUILTIN(WSASetLastError),                                                           \
      BuiltinExport{"gethostname", reinterpret_cast<const void*>(&gethostname)},              \
      BuiltinExport{"gethostbyname", reinterpret_cast<const void*>(&winsock::gethostbyname)}, \
      BuiltinExport{"inet_ntoa", reinterpret_cast<const void*>(&winsock::inet_ntoa)},         \
      BuiltinExport{"inet_addr", reinterpret_cast<const void*>(&winsock::inet_addr)},         \
      BuiltinExport{"htons", reinterpret_cast<const void*>(&winsock::htons)},                 \
      BuiltinExport{"ntohs", reinterpret_cast<const void*>(&winsock::ntohs)},                 \
      BuiltinExport{"htonl", reinterpret_cast<const void*>(&winsock::htonl)}, BuiltinExport { \
    "ntohl", reinterpret_cast<const void*>(&winsock::ntohl)                                   \
  }

}  // namespace

// WNetCancelConnectionA forwards to WNetCancelConnection2A, so a fault set for the latter hits
// both.
QVX_BUILTIN_EXPORTS("mpr.dll", QVX_BUILTIN(WNetAddConnection2A),
                    QVX_BUILTIN(WNetCancelConnection2A), QVX_BUILTIN(WNetCancelConnectionA));
QVX_BUILTIN_EXPORTS("ws2_32.dll", QVX_WINSOCK_EXPORTS);
// Same list, same functions: a WSAStartup through either DLL name raises the one g_started count,
// which lookups through the other name then accept.
QVX_BUILTIN_EXPORTS("wsock32.dll", QVX_WINSOCK_EXPORTS);
