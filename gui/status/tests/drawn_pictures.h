// What the alert dialogs' tests need to look at what a dialog drew: the status window's bitmap
// DLL on the resource chain, and the pixels a control's place holds.
#pragma once

#include <gtest/gtest.h>

#include <map>

#include "windows.h"

namespace frame_testing {

// The status window's bitmap DLL joined to this module's resource chain, as the display calls
// join it to theirs, so that the dialogs' pictures are found.
class BitmapChain {
 public:
  BitmapChain() : module_(::LoadLibraryA("C:\\WINDOWS\\system32\\zarnpbmp.dll")) {
    EXPECT_NE(module_, nullptr);
    using Init = void (*)();
    if (auto init = module_ ? reinterpret_cast<Init>(::GetProcAddress(module_, "InitResourceChain"))
                            : nullptr)
      init();
  }
  ~BitmapChain() {
    if (module_) ::FreeLibrary(module_);
  }
  BitmapChain(const BitmapChain&) = delete;
  BitmapChain& operator=(const BitmapChain&) = delete;

 private:
  HMODULE module_;
};

// The colours of the window's place of `control`, each with how many pixels it has.
inline std::map<COLORREF, int> ColoursAt(HWND window, int control) {
  RECT place{};
  ::GetWindowRect(::GetDlgItem(window, control), &place);
  ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  HDC dc = ::GetDC(window);
  std::map<COLORREF, int> colours;
  for (int y = place.top; y < place.bottom; ++y)
    for (int x = place.left; x < place.right; ++x) ++colours[::GetPixel(dc, x, y)];
  ::ReleaseDC(window, dc);
  return colours;
}
// A picture is drawn there: more than one colour (a fill of the place has one).
inline bool PictureAt(HWND window, int control) {
  return ColoursAt(window, control).size() > 1;
}
// Nothing is drawn there: the dialog's white only.
inline bool WhiteAt(HWND window, int control) {
  const std::map<COLORREF, int> colours = ColoursAt(window, control);
  return colours.size() == 1 && colours.begin()->first == 0xFFFFFF;
}

}  // namespace frame_testing
