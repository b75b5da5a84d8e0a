// A second process on the test's machine that shows a low-ink warning's mark: it holds the named
// mutex "Warning", says so by the file "warning_held" in the machine root, and lets go once the
// file "warning_release" appears there (or after 20 seconds).
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/machine_root.h"
#include "windows.h"

int main() {
  HANDLE warning = ::CreateMutexA(nullptr, TRUE, "Warning");
  if (!warning) return 2;
  const std::filesystem::path root = platform::MachineRoot();
  std::ofstream(root / "warning_held") << "held\n";
  for (int waited = 0; waited < 20000 && !std::filesystem::exists(root / "warning_release");
       waited += 5)
    ::usleep(5000);
  ::ReleaseMutex(warning);
  ::CloseHandle(warning);
  return 0;
}
