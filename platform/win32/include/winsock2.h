// Windows Sockets as far as the programs use it: starting and cleaning up, the host's own name,
// and name look-up over the machine's host table (machine.ini [Hosts]). No socket is opened and
// nothing goes to the real network or its name service.
//
// The calls and records whose names glibc also has (gethostname, gethostbyname, inet_ntoa,
// hostent, in_addr ...) live in namespace winsock and are brought to global scope with using-
// declarations, so that Windows code calls them by their names while the C library's own stay
// untouched for everything else in the process (no exported symbol takes their place).
// gethostname is the exception: <unistd.h>, which nearly every program sees, declares it with a
// size_t length, which would win over Windows' int for a `sizeof` argument. So that header is
// read first and the name is then defined to Windows' call.
#pragma once

#include <unistd.h>

#include <cstddef>

#include "winbase.h"

#define WSADESCRIPTION_LEN 256
#define WSASYS_STATUS_LEN 128

typedef struct WSAData {
  WORD wVersion;
  WORD wHighVersion;
  unsigned short iMaxSockets;
  unsigned short iMaxUdpDg;
  char* lpVendorInfo;
  char szDescription[WSADESCRIPTION_LEN + 1];
  char szSystemStatus[WSASYS_STATUS_LEN + 1];
} WSADATA, *LPWSADATA;
static_assert(sizeof(WSADATA) == 408);
static_assert(offsetof(WSADATA, lpVendorInfo) == 8 && offsetof(WSADATA, szSystemStatus) == 273);

namespace winsock {

// glibc has these names too, and its u_long is 64 bits: Windows' stay in this namespace.
typedef unsigned char u_char;
typedef unsigned short u_short;
typedef unsigned int u_int;
typedef ULONG u_long;  // 32 bits, as on Windows

typedef struct in_addr {
  union {
    struct {
      u_char s_b1, s_b2, s_b3, s_b4;
    } S_un_b;
    struct {
      u_short s_w1, s_w2;
    } S_un_w;
    u_long S_addr;
  } S_un;
} IN_ADDR, *PIN_ADDR, *LPIN_ADDR;
static_assert(sizeof(IN_ADDR) == 4);
#define s_addr S_un.S_addr

typedef struct hostent {
  char* h_name;
  char** h_aliases;
  short h_addrtype;
  short h_length;
  char** h_addr_list;
} HOSTENT, *PHOSTENT, *LPHOSTENT;
static_assert(sizeof(HOSTENT) == 32 && offsetof(HOSTENT, h_addr_list) == 24);
#define h_addr h_addr_list[0]

int WINAPI gethostname(char* name, int namelen);
hostent* WINAPI gethostbyname(const char* name);
char* WINAPI inet_ntoa(in_addr in);
unsigned long WINAPI inet_addr(const char* cp);
u_short WINAPI htons(u_short hostshort);
u_short WINAPI ntohs(u_short netshort);
u_long WINAPI htonl(u_long hostlong);
u_long WINAPI ntohl(u_long netlong);

}  // namespace winsock

using winsock::gethostbyname;
#define gethostname winsock::gethostname
using winsock::HOSTENT;
using winsock::hostent;
using winsock::htonl;
using winsock::htons;
using winsock::IN_ADDR;
using winsock::in_addr;
using winsock::inet_addr;
using winsock::inet_ntoa;
using winsock::LPHOSTENT;
using winsock::LPIN_ADDR;
using winsock::ntohl;
using winsock::ntohs;
using winsock::PHOSTENT;
using winsock::PIN_ADDR;

#define AF_INET 2
#define INADDR_ANY 0x00000000u
#define INADDR_LOOPBACK 0x7f000001u
#define INADDR_NONE 0xffffffffu
#define SOCKET_ERROR (-1)

#define WSABASEERR 10000
#define WSAEFAULT 10014L
#define WSAEINVAL 10022L
#define WSAEPROCLIM 10067L
#define WSASYSNOTREADY 10091L
#define WSAVERNOTSUPPORTED 10092L
#define WSANOTINITIALISED 10093L
#define WSAHOST_NOT_FOUND 11001L
#define WSATRY_AGAIN 11002L
#define WSANO_RECOVERY 11003L
#define WSANO_DATA 11004L

extern "C" {
int WINAPI WSAStartup(WORD wVersionRequested, LPWSADATA lpWSAData);
int WINAPI WSACleanup();
int WINAPI WSAGetLastError();
void WINAPI WSASetLastError(int iError);
}
