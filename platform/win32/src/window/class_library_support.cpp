// The window layer's part of the class library's interface to the platform.
#include "platform/internal/class_library_support.h"

#include "platform/internal/dialogs.h"

namespace platform::class_library {

HWND CreateDialogFromTemplate(HINSTANCE instance, const void* data, size_t size, HWND owner,
                              DLGPROC proc, LPARAM param) {
  return dialogs::CreateFromTemplate(instance, data, size, owner, proc, param);
}

}  // namespace platform::class_library
