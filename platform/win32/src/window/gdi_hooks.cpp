// What GDI tells the window system: a changed colour table becomes WM_SYSCOLORCHANGE to the
// top-level windows, a changed system palette WM_PALETTECHANGED to every top-level window, and
// the SystemParametersInfo actions about windows (the foreground lock time-out) are answered
// here.
#include "platform/internal/gdi_surface.h"
#include "platform/machine.h"
#include "window_internal.h"

namespace platform::window {
namespace {

constexpr DWORD kDefaultForegroundLockTimeout = 200000;  // Windows' default, in milliseconds

// The machine's foreground lock time-out; a machine reset gives Windows' default back.
DWORD g_foreground_lock_timeout = kDefaultForegroundLockTimeout;

[[maybe_unused]] const bool g_reset_hook = [] {
  OnMachineReset([] { g_foreground_lock_timeout = kDefaultForegroundLockTimeout; });
  return true;
}();

std::vector<HWND> LocalTopLevel() {
  Guard lock(Lock());
  return TopLevel();
}

bool Install() {
  gdi::SetSysColorChangeHook([] {
    for (HWND h : LocalTopLevel()) SendNotifyMessageA(h, WM_SYSCOLORCHANGE, 0, 0);
  });
  gdi::SetPaletteChangeHook([](HWND window) {
    for (HWND h : LocalTopLevel())
      SendNotifyMessageA(h, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(window), 0);
  });
  gdi::SetSystemParametersHook([](UINT action, UINT param, PVOID data, UINT, BOOL* result) {
    switch (action) {
      case SPI_GETFOREGROUNDLOCKTIMEOUT:
        if (!data) {
          *result = FALSE;
          return true;
        }
        *static_cast<DWORD*>(data) = g_foreground_lock_timeout;
        *result = TRUE;
        return true;
      case SPI_SETFOREGROUNDLOCKTIMEOUT:
        // The value travels in pvParam itself, as Windows takes it.
        g_foreground_lock_timeout = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(data));
        (void)param;
        *result = TRUE;
        return true;
      default:
        return false;
    }
  });
  return true;
}

}  // namespace

// Called when the first queue is made, so that the hooks are in before any window exists.
void InstallGdiHooks() {
  static const bool installed = Install();
  (void)installed;
}

}  // namespace platform::window
