// Pending faults by function name; tests set them, platform functions consume them.
#include "platform/testing/faults.h"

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
