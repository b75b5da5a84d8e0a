// Stand-in for the package's bidirectional-communication engine DLL. KovRegisterApp answers the
// application handle 42, KovUninstallBRN answers 0 (BIDI_ENGINE_UNINSTALL_RESULT in a variant),
// KovUnregisterApp answers nothing. Every call is one line in "bidi_engine.txt" at the machine
// root, in the order made:
//   "KovRegisterApp\tapp=<argument>\tresult=42"
//   "KovUninstallBRN\tapp=<handle>\targ2=<n>\targ3=<n>\tresult=<answer>"
//   "KovUnregisterApp\tapp=<handle>"
// Built with BIDI_ENGINE_NO_EXPORTS it has none of the three entry points.
#include <cstdint>
#include <string>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "windows.h"

#ifndef BIDI_ENGINE_UNINSTALL_RESULT
#define BIDI_ENGINE_UNINSTALL_RESULT 0
#endif

namespace {

[[maybe_unused]] void Record(const std::string& line) {
  platform::records::AppendLine(platform::MachineRoot() / "bidi_engine.txt", line);
}

}  // namespace

#ifndef BIDI_ENGINE_NO_EXPORTS

extern "C" int WINAPI KovRegisterApp(int app) {
  constexpr int kHandle = 42;
  Record("KovRegisterApp\tapp=" + std::to_string(app) + "\tresult=" + std::to_string(kHandle));
  return kHandle;
}

extern "C" int WINAPI KovUninstallBRN(std::uint16_t app, int arg2, int arg3) {
  const int result = BIDI_ENGINE_UNINSTALL_RESULT;
  Record("KovUninstallBRN\tapp=" + std::to_string(app) + "\targ2=" + std::to_string(arg2) +
         "\targ3=" + std::to_string(arg3) + "\tresult=" + std::to_string(result));
  return result;
}

extern "C" void WINAPI KovUnregisterApp(std::uint16_t app) {
  Record("KovUnregisterApp\tapp=" + std::to_string(app));
}

#endif
