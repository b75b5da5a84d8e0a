// The dialog manager's ways in for the layers around it: dialogs from templates of a known
// size, the modal loop, the template finder that a test may replace, dialog base units, and
// the helpers that control classes use (system classes, WM_CTLCOLOR*, owner-draw).
#pragma once

#include <cstddef>
#include <functional>

#include "winuser.h"

namespace platform::dialogs {

// A modeless dialog from a template of `size` bytes (SIZE_MAX when unknown).
HWND CreateFromTemplate(HINSTANCE instance, const void* data, size_t size, HWND owner, DLGPROC proc,
                        LPARAM param);
// A modal dialog from a template: returns the EndDialog value, -1 when it can't be made.
INT_PTR RunFromTemplate(HINSTANCE instance, const void* data, size_t size, HWND owner, DLGPROC proc,
                        LPARAM param);
// The modal loop of DialogBox for a dialog made elsewhere: disables `owner`, shows the dialog,
// runs until EndDialog, enables the owner and destroys the dialog.
INT_PTR RunModalLoop(HWND dialog, HWND owner);

// How CreateDialogParam and DialogBoxParam find a template by module and name: the module's
// RT_DIALOG resource, or what a finder that a test puts in place answers (nullptr: the
// modules' resources again).
using TemplateFinder =
    std::function<bool(HINSTANCE module, LPCSTR name, const void** data, size_t* size)>;
void SetTemplateFinder(TemplateFinder finder);
[[nodiscard]] bool FindTemplate(HINSTANCE module, LPCSTR name, const void** data, size_t* size);

struct BaseUnitsPair {
  int x;
  int y;
};
// The dialog base units of a dialog's font (the system font's for other windows).
BaseUnitsPair DialogBaseUnits(HWND dialog);

// Registers (or replaces) a class of the window system, global to the process.
void RegisterSystemClass(const char* name, WNDPROC proc, UINT style, int wnd_extra,
                         HBRUSH background, HCURSOR cursor);

// What a control asks its parent before painting: sends WM_CTLCOLOR<msg> to the parent and
// falls back to DefWindowProc's brush and colours when the parent leaves it.
HBRUSH ControlColor(HWND control, HDC dc, UINT msg);
// Owner-draw: WM_DRAWITEM and WM_MEASUREITEM to the control's parent with the control's id.
BOOL SendDrawItem(HWND control, DRAWITEMSTRUCT* dis);
BOOL SendMeasureItem(HWND control, MEASUREITEMSTRUCT* mis);

}  // namespace platform::dialogs
