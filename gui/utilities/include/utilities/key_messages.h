// Whether a message's wParam is a key code or character: elsewhere the same number is a timer
// id, a command or mouse key flags, and means no key.
#pragma once

#include "windows.h"

namespace utilities_keys {

inline bool IsKeyMessage(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      return true;
    default:
      return false;
  }
}

}  // namespace utilities_keys
