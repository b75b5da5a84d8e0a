// A second status-window host on the test's machine that shows a low-ink warning through the
// exports: black ink at 3 %, the seller's critical warning, which marks no band when it closes.
// It writes "warning_up" in the machine root with 1 when the warning came up (0 when none did),
// lets its window go the way its argument names once "warning_close" appears there ("close":
// the close button, "escape": Escape, "close box": the window's close box, "destroyed": the
// window destroyed without being closed), writes "warning_closed" with 1 when the window is gone,
// and ends once "warning_end" appears (or after 20 seconds each).
//
//   status_tests_show_warning close|escape|"close box"|destroyed
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/machine_root.h"
#include "platform/modules.h"
#include "platform/testing/ui_testing.h"
#include "status_host/status_host.h"
#include "windows.h"

namespace {

bool WaitForFile(const std::filesystem::path& file) {
  for (int waited = 0; waited < 20000; waited += 5) {
    if (std::filesystem::exists(file)) return true;
    platform::ui::RunUntilIdle();
    ::usleep(5000);
  }
  return false;
}

BOOL CALLBACK TakeShown(HWND window, LPARAM found) {
  if (!::IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The shown top-level window of this thread: the warning, the only window the host has.
HWND ShownWindow() {
  HWND found = nullptr;
  ::EnumThreadWindows(::GetCurrentThreadId(), &TakeShown, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string way = argv[1];
  if (way != "close" && way != "escape" && way != "close box" && way != "destroyed") return 2;
  const std::filesystem::path root = platform::MachineRoot();
  // It stands where the printer's status program stands, so that the DLL search finds the
  // status window.
  char system[MAX_PATH] = {};
  ::GetSystemDirectoryA(system, sizeof system);
  platform::modules::SetProgramPath(std::string(system) + "\\spool\\drivers\\x64\\3\\host.exe");
  status_host::StatusHost host;
  std::string why;
  if (!host.Load(&why)) return 3;
  host.printer().ink.InkPercent1 = 3;
  host.DisplayOtherError({0x02, 0, 0, 0, 0, 0});
  platform::ui::RunUntilIdle();
  HWND warning = ShownWindow();
  std::ofstream(root / "warning_up") << (warning && host.QueryIsAlertDisplayed() ? 1 : 0) << "\n";
  if (!WaitForFile(root / "warning_close")) return 4;
  if (!warning) {
  } else if (way == "destroyed") {
    ::DestroyWindow(warning);
  } else if (way == "close box") {
    ::PostMessageA(warning, WM_SYSCOMMAND, SC_CLOSE, 0);
  } else {
    HWND close = ::GetDlgItem(warning, IDCANCEL);
    // The button's click, or the dialog's Escape, which names no control.
    ::PostMessageA(warning, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   way == "close" ? reinterpret_cast<LPARAM>(close) : 0);
  }
  platform::ui::RunUntilIdle();
  std::ofstream(root / "warning_closed") << (warning && ::IsWindow(warning) ? 0 : 1) << "\n";
  if (!WaitForFile(root / "warning_end")) return 4;
  host.Terminate();
  return 0;
}
