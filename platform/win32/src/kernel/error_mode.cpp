// The process's error mode: kept per process and answered, back to 0 with every machine.
#include <atomic>

#include "platform/machine.h"
#include "winbase.h"

namespace {

std::atomic<UINT>& Mode() {
  static std::atomic<UINT>* mode = [] {
    auto* value = new std::atomic<UINT>(0);  // never destroyed: late callers reach it
    platform::OnMachineReset([] { Mode() = 0; });
    return value;
  }();
  return *mode;
}

}  // namespace

// Differs from Windows: no critical-error box is ever shown, whatever the mode says.
extern "C" UINT WINAPI SetErrorMode(UINT uMode) {
  return Mode().exchange(uMode);
}
