// What GDI tells the window system: a changed colour table becomes WM_SYSCOLORCHANGE to the
// top-level windows, a changed system palette WM_PALETTECHANGED to every top-level window, and
// the SystemParametersInfo actions about windows (the foreground lock time-out) are answered
// here.
#include "platform/internal/gdi_surface.h"
#include "window_internal.h"

namespace platform::window {
namespace {

constexpr UINT kGetForegroundLockTimeout = 0x2000;
constexpr UINT kSetForegroundLockTimeout = 0x2001;

DWORD g_foreground_lock_timeout = 200000;  // Windows' default, in milliseconds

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
      case kGetForegroundLockTimeout:
        if (!data) {
          *result = FALSE;
          return true;
        }
        *static_cast<DWORD*>(data) = g_foreground_lock_timeout;
        *result = TRUE;
        return true;
      case kSetForegroundLockTimeout:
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
