// Windows Sockets over the machine's host table. Names resolve without case: a dotted address
// to itself, a name of [Hosts] to its address, "localhost" and the computer's own name to the
// loopback address (unless [Hosts] gives the computer another). Results live per thread, as
// Windows keeps them.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "winsock2.h"

namespace {

std::atomic<int> g_started{0};

bool Started() {
  if (g_started.load() > 0) return true;
  SetLastError(WSANOTINITIALISED);
  return false;
}

// Dotted IPv4 text to its four bytes; false for anything else.
bool ParseDotted(const char* text, unsigned char bytes[4]) {
  unsigned v[4] = {};
  int n = 0;
  if (!text || !std::isdigit(static_cast<unsigned char>(text[0])) ||
      std::sscanf(text, "%3u.%3u.%3u.%3u%n", &v[0], &v[1], &v[2], &v[3], &n) != 4 ||
      text[n] != '\0')
    return false;
  for (int i = 0; i < 4; ++i) {
    if (v[i] > 255) return false;
    bytes[i] = static_cast<unsigned char>(v[i]);
  }
  return true;
}

// The look-up's answer for this thread, and the storage its pointers point into.
struct HostAnswer {
  std::string name;
  unsigned char address[4] = {};
  char* address_list[2] = {};
  char* aliases[1] = {};
  winsock::hostent entry{};
};
thread_local HostAnswer t_answer;
thread_local char t_dotted[16];

}  // namespace

extern "C" {

int WINAPI WSAStartup(WORD wVersionRequested, LPWSADATA lpWSAData) {
  DWORD fault = 0;
  if (platform::TakeFault("WSAStartup", &fault)) return static_cast<int>(fault);
  if (!lpWSAData) return WSAEFAULT;
  const BYTE major = static_cast<BYTE>(wVersionRequested & 0xFF),
             minor = static_cast<BYTE>(wVersionRequested >> 8);
  if (major == 0 || (major == 1 && minor == 0)) return WSAVERNOTSUPPORTED;
  std::memset(lpWSAData, 0, sizeof *lpWSAData);
  // Up to 2.2: a higher request gets 2.2, a lower one what it asked for.
  lpWSAData->wVersion = major > 2 || (major == 2 && minor >= 2) ? 0x0202 : wVersionRequested;
  lpWSAData->wHighVersion = 0x0202;
  std::strcpy(lpWSAData->szDescription, "WinSock 2.0");
  std::strcpy(lpWSAData->szSystemStatus, "Running");
  ++g_started;
  return 0;
}

int WINAPI WSACleanup() {
  int now = g_started.load();
  while (now > 0 && !g_started.compare_exchange_weak(now, now - 1)) {
  }
  if (now <= 0) {
    SetLastError(WSANOTINITIALISED);
    return SOCKET_ERROR;
  }
  return 0;
}

int WINAPI WSAGetLastError() {
  return static_cast<int>(GetLastError());
}

void WINAPI WSASetLastError(int iError) {
  SetLastError(static_cast<DWORD>(iError));
}

}  // extern "C"

namespace winsock {

hostent* WINAPI gethostbyname(const char* name) {
  if (platform::TakeFault("gethostbyname")) return nullptr;
  if (!Started()) return nullptr;
  const platform::MachineInfo& m = platform::Machine();
  const std::string wanted = name && *name ? name : m.computer_name;
  HostAnswer& a = t_answer;
  bool found = false;
  std::string canonical = wanted;
  if (ParseDotted(wanted.c_str(), a.address)) found = true;
  for (const auto& [host, address] : m.hosts) {
    if (found || !platform::EqualNoCaseAnsi(host, wanted)) continue;
    found = ParseDotted(address.c_str(), a.address);
    canonical = host;
  }
  if (!found && (platform::EqualNoCaseAnsi(wanted, "localhost") ||
                 platform::EqualNoCaseAnsi(wanted, m.computer_name))) {
    const unsigned char loopback[4] = {127, 0, 0, 1};
    std::memcpy(a.address, loopback, 4);
    canonical = platform::EqualNoCaseAnsi(wanted, "localhost") ? "localhost" : m.computer_name;
    found = true;
  }
  if (!found) {
    SetLastError(WSAHOST_NOT_FOUND);
    return nullptr;
  }
  a.name = canonical;
  a.address_list[0] = reinterpret_cast<char*>(a.address);
  a.address_list[1] = nullptr;
  a.aliases[0] = nullptr;
  a.entry.h_name = a.name.data();
  a.entry.h_aliases = a.aliases;
  a.entry.h_addrtype = AF_INET;
  a.entry.h_length = 4;
  a.entry.h_addr_list = a.address_list;
  return &a.entry;
}

char* WINAPI inet_ntoa(in_addr in) {
  const u_char* b = &in.S_un.S_un_b.s_b1;
  std::snprintf(t_dotted, sizeof t_dotted, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
  return t_dotted;
}

unsigned long WINAPI inet_addr(const char* cp) {
  unsigned char bytes[4];
  if (!ParseDotted(cp, bytes)) return INADDR_NONE;
  u_long value = 0;
  std::memcpy(&value, bytes, 4);  // network order: the first number in the first byte
  return value;
}

u_short WINAPI htons(u_short v) {
  return static_cast<u_short>((v >> 8) | (v << 8));
}
u_short WINAPI ntohs(u_short v) {
  return htons(v);
}
u_long WINAPI htonl(u_long v) {
  return __builtin_bswap32(v);
}
u_long WINAPI ntohl(u_long v) {
  return htonl(v);
}

}  // namespace winsock

// Defined outside the namespace: the name is a macro for winsock::gethostname.
int WINAPI gethostname(char* name, int namelen) {
  if (platform::TakeFault("gethostname")) return SOCKET_ERROR;
  if (!Started()) return SOCKET_ERROR;
  const std::string& host = platform::Machine().computer_name;
  if (!name || namelen <= 0 || static_cast<size_t>(namelen) <= host.size()) {
    SetLastError(WSAEFAULT);
    return SOCKET_ERROR;
  }
  std::memcpy(name, host.c_str(), host.size() + 1);
  return 0;
}
