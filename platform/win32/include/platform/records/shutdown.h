// The shutdown and restart requests of the machine's programs (ExitWindowsEx,
// InitiateSystemShutdown): kept in restart.log in the machine root, one line each, so that a
// test or a person can see what would have happened.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "windef.h"

namespace platform::shutdown {

struct Request {
  std::string function;  // "ExitWindowsEx", "InitiateSystemShutdownA", "AbortSystemShutdownA"
  std::string action;    // "logoff", "shutdown", "reboot", "poweroff", "abort"
  bool force = false;
  UINT flags = 0;        // ExitWindowsEx flags as given
  DWORD reason = 0;      // shutdown reason code
  DWORD timeout = 0;     // InitiateSystemShutdown's seconds
  std::string computer;  // the computer named, "" for this one
  std::string message;   // InitiateSystemShutdown's message (ANSI as given)
  DWORD process_id = 0;  // the Linux process that asked
};

// restart.log in the machine root.
std::filesystem::path LogPath();
// Appends one request (whole, under a lock, so that processes do not mix their lines).
bool Record(const Request& request);
// Every request recorded, oldest first. Lines that cannot be read are skipped.
std::vector<Request> Requests();
// Empties the log.
void Clear();

// The line for a request and back; Parse returns false for a line that is not one.
std::string Format(const Request& request);
bool Parse(const std::string& line, Request* request);

}  // namespace platform::shutdown
