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

}  // namespace platform::class_library
