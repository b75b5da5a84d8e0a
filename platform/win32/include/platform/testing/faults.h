// The fault switch: a test tells the platform that the next calls of a named function fail
// with a given error, to reach the error paths of the programs above.
//
// The kill point, for a test that runs a program: QVX_KILL_AFTER_REMOVALS=n in the program's
// environment makes it end itself with SIGKILL as it starts the removal after its n-th (a call
// of DeleteFileA, RemoveDirectoryA, RegDeleteKeyA, RegDeleteTreeA, RegDeleteValueA or
// DeletePrinterDriverA), before that call does anything.
#pragma once

#include <string>

#include "windef.h"

namespace platform {

// The next `count` calls of `function` (its Windows name, e.g. "CopyFileA") fail with `error`.
// A count of -1 makes every call fail until ClearFaults.
void InjectFault(const std::string& function, int count, DWORD error);
void ClearFaults();

// Called at the top of a platform function: when a fault is pending for it, consumes one,
// sets the last error and returns true, and the function returns its failure result.
bool TakeFault(const char* function);
// The same, but hands the error back instead of setting the last error (for the registry
// functions, which return their error).
bool TakeFault(const char* function, DWORD* error);

// The faults of a test, cleared when it ends, also when the test leaves early at a failed
// ASSERT: a fault it did not use up (or one for ever) never reaches the tests after it.
class FaultScope {
 public:
  FaultScope() = default;
  // Injects the first fault: the next `count` calls of `function` fail with `error`.
  FaultScope(const std::string& function, int count, DWORD error) {
    InjectFault(function, count, error);
  }
  ~FaultScope() { ClearFaults(); }
  FaultScope(const FaultScope&) = delete;
  FaultScope& operator=(const FaultScope&) = delete;
};

}  // namespace platform
