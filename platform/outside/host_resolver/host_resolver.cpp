// Stand-in for the host-name resolver: the name of an address from the machine's host table
// (machine.ini [Hosts], NAME=address), the first name listed for it. ResolveHostName answers 0
// with the name and `needed` its length with the terminating zero; 122 and `needed` when the
// buffer is smaller; 11001 (WSAHOST_NOT_FOUND) for an address the table lacks. Built with
// RESOLVER_UNTERMINATED it writes the name without the zero and counts `needed` without it.
// Every call is one line in "host_resolver.txt" at the machine root:
// "resolve\taddress=<address>\tsize=<size>\tresult=<answer>".
#include <cstring>
#include <string>

#include "platform/machine.h"
#include "platform/machine_root.h"
#include "platform/modules.h"
#include "platform/records/record_file.h"
#include "windows.h"

namespace {

constexpr DWORD kHostNotFound = 11001;

DWORD Answer(const char* address, char* buffer, DWORD size, DWORD* needed) {
  if (!address) return ERROR_INVALID_PARAMETER;
  for (const auto& [name, host_address] : platform::Machine().hosts) {
    if (host_address != address) continue;
#ifdef RESOLVER_UNTERMINATED
    const DWORD length = static_cast<DWORD>(name.size());
#else
    const DWORD length = static_cast<DWORD>(name.size() + 1);
#endif
    if (needed) *needed = length;
    if (!buffer || size < length) return ERROR_INSUFFICIENT_BUFFER;
    std::memcpy(buffer, name.c_str(), length);
    return 0;
  }
  return kHostNotFound;
}

}  // namespace

extern "C" DWORD ResolveHostName(const char* address, char* buffer, DWORD size, DWORD* needed) {
  const DWORD result = Answer(address, buffer, size, needed);
  platform::records::AppendLine(platform::MachineRoot() / "host_resolver.txt",
                                std::string("resolve\taddress=") + (address ? address : "") +
                                    "\tsize=" + std::to_string(size) +
                                    "\tresult=" + std::to_string(result));
  return result;
}

QVX_MODULE_EXPORTS(QVX_EXPORT(1, ResolveHostName));
