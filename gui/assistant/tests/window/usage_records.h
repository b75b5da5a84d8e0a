// The usage items the data recorder stand-in kept on a test's machine, as the window's and the
// dialogs' tests compare them.
#pragma once

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "platform/machine_root.h"

namespace assistant_testing {

// The recorder's lines so far, as written.
inline std::vector<std::string> UsageLines() {
  std::vector<std::string> lines;
  std::ifstream in(platform::MachineRoot() / "data_recorder_items.txt");
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Usage items so far, as "<serial> <item>" in lower case.
inline std::vector<std::string> UsageItems() {
  std::vector<std::string> items;
  std::ifstream in(platform::MachineRoot() / "data_recorder_items.txt");
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    const size_t next = line.find('\t', tab + 1);
    std::string item = line.substr(0, tab) + " " + line.substr(tab + 1, next - tab - 1);
    for (char& c : item) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    items.push_back(item);
  }
  return items;
}

}  // namespace assistant_testing
