// All that the class library (platform/mfc) may use of the platform beyond the Windows
// surface, each with the reason Win32 does not serve. The layer check holds the class library
// to Win32 and this header; each function is defined by the layer that owns what it does.
#pragma once

#include <cstddef>

#include "winuser.h"

namespace platform::class_library {

// A modeless dialog from a template of `size` bytes (window layer). CDialog knows the size of
// the resource it found and the dialog manager then reads no byte past it, where
// CreateDialogIndirectParam, which has no size, would take a damaged template to its end.
HWND CreateDialogFromTemplate(HINSTANCE instance, const void* data, size_t size, HWND owner,
                              DLGPROC proc, LPARAM param);

// The property sheet that PropertySheetA creates next on this thread is handed to `attach`
// once its window and its tab control and buttons exist, before its WM_INITDIALOG (controls
// layer). On Windows the class library joins the window at its creation through a CBT hook,
// which the platform does not have. When `attach` returns true, the sheet's WM_INITDIALOG goes
// through the window procedure that the window has then.
using SheetAttach = bool (*)(HWND sheet, void* context);
void SetSheetAttach(SheetAttach attach, void* context);

}  // namespace platform::class_library
