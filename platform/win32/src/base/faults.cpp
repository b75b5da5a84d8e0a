// Pending faults by function name; tests set them, platform functions consume them.
#include "platform/testing/faults.h"

#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "winbase.h"

namespace platform {
namespace {

struct Fault {
  int remaining;  // -1: for ever
  DWORD error;
};

std::mutex g_mutex;
std::map<std::string, Fault>& Faults() {
  static std::map<std::string, Fault> faults;
  return faults;
}

// The kill point: with QVX_KILL_AFTER_REMOVALS=n in its environment, a process ends itself with
// SIGKILL as it starts the removal after its n-th, so that a test can cut a program short
// after a known count of deletions rather than at a moment of the clock.
constexpr const char* kRemovals[] = {"DeleteFileA",    "RemoveDirectoryA", "RegDeleteKeyA",
                                     "RegDeleteTreeA", "RegDeleteValueA",  "DeletePrinterDriverA"};

std::atomic<long>& RemovalsLeft() {
  static std::atomic<long> left = [] {
    const char* text = std::getenv("QVX_KILL_AFTER_REMOVALS");
    if (!text || !*text) return -1L;
    char* end = nullptr;
    const long count = std::strtol(text, &end, 10);
    return *end == '\0' && count >= 0 ? count : -1L;
  }();
  return left;
}

void CountRemoval(const char* function) {
  bool removal = false;
  for (const char* name : kRemovals) removal = removal || std::strcmp(name, function) == 0;
  if (removal && RemovalsLeft().fetch_sub(1) == 0) raise(SIGKILL);
}

}  // namespace

void InjectFault(const std::string& function, int count, DWORD error) {
  std::lock_guard lock(g_mutex);
  if (count == 0) {
    Faults().erase(function);
    return;
  }
  Faults()[function] = Fault{count, error};
}

void ClearFaults() {
  std::lock_guard lock(g_mutex);
  Faults().clear();
}

bool TakeFault(const char* function, DWORD* error) {
  if (RemovalsLeft().load(std::memory_order_relaxed) >= 0) CountRemoval(function);
  std::lock_guard lock(g_mutex);
  auto& faults = Faults();
  if (faults.empty()) return false;
  auto it = faults.find(function);
  if (it == faults.end()) return false;
  *error = it->second.error;
  if (it->second.remaining > 0 && --it->second.remaining == 0) faults.erase(it);
  return true;
}

bool TakeFault(const char* function) {
  DWORD error = 0;
  if (!TakeFault(function, &error)) return false;
  SetLastError(error);
  return true;
}

}  // namespace platform
