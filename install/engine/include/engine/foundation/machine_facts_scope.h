// A span of work in which the machine's facts that the built-in variables and the Windows
// version answer are read once: planning a run makes every component of a package, and each
// component's information file reads all of them.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/foundation/os_info.h"
#include "engine/foundation/std_string.h"

// Lives on one thread, for work that changes none of those facts; scopes nest, the innermost
// serving.
class MachineFactsScope {
 public:
  MachineFactsScope();
  ~MachineFactsScope();
  MachineFactsScope(const MachineFactsScope&) = delete;
  MachineFactsScope& operator=(const MachineFactsScope&) = delete;

  // The innermost scope of this thread, or none.
  static MachineFactsScope* Current();

  // The built-in variables read so far, by lower-cased name.
  std::unordered_map<std::string, CStdString> variables;
  // The local computer's Windows, once read.
  std::optional<OSInfo> os;

 private:
  MachineFactsScope* outer_;
};
