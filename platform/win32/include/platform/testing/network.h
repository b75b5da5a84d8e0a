// The process's connections to network computers (what WNetAddConnection2A made), for tests.
#pragma once

#include <string>
#include <vector>

namespace platform::network {

struct Connection {
  std::string remote;    // "\\PC2" or "\\PC2\C$", spelled as the machine spells it
  std::string computer;  // "PC2"
  std::string user;      // the account the computer accepted; empty for the caller's own
};

// The open connections, oldest first. The password is never kept.
std::vector<Connection> Connections();

}  // namespace platform::network
