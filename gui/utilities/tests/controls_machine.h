// The shared controls' tests: a utilities machine with the demo settings, the utilities'
// resource DLL and the control bitmap module zarncbmp.dll, which is the current resource
// module while a test runs; a stall limit so that a loop nobody answers fails instead of
// hanging; the class library's temporary objects freed after each test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "afxwin.h"
#include "control_bitmaps.h"
#include "platform/testing/ui_testing.h"
#include "usage_machine.h"

namespace controls_testing {

using usage_testing::kDriverFolder;
using usage_testing::UsageMachine;

inline constexpr DWORD kKey = 0x00FF00;

class ControlsTest : public ::testing::Test {
 protected:
  explicit ControlsTest(const std::string& resources = "zarnures") : machine_("zarnjswr") {
    if (!resources.empty()) UsageMachine::Install(resources, "zarnures.dll");
    UsageMachine::Install("zarncbmp", "zarncbmp.dll");
    bitmaps_ = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarncbmp.dll").c_str());
    EXPECT_NE(bitmaps_, nullptr);
    saved_ = AfxGetResourceHandle();
    AfxSetResourceHandle(bitmaps_);
    platform::ui::SetStallLimit(std::chrono::milliseconds(3000));
    platform::ui::ClearMessageBoxes();
  }
  ~ControlsTest() override {
    AfxSetResourceHandle(saved_);
    if (bitmaps_) ::FreeLibrary(bitmaps_);
    platform::ui::SetStallLimit(std::chrono::milliseconds(0));
    platform::ui::ClearMessageBoxes();
    AfxDeleteTempMaps();
  }

  UsageMachine machine_;
  HMODULE bitmaps_ = nullptr;
  HINSTANCE saved_ = nullptr;
};

// The colour of a pixel of a window's client area, as it shows now.
inline COLORREF PixelOf(HWND hwnd, int x, int y) {
  HDC dc = ::GetDC(hwnd);
  const COLORREF colour = ::GetPixel(dc, x, y);
  ::ReleaseDC(hwnd, dc);
  return colour;
}

// A memory context drawing into a bitmap of its own, filled with one colour at first.
class MemoryTarget : public CDC {
 public:
  MemoryTarget(int width, int height, COLORREF fill) {
    CreateCompatibleDC(nullptr);
    HDC screen = ::GetDC(nullptr);
    bitmap_.Attach(::CreateCompatibleBitmap(screen, width, height));
    ::ReleaseDC(nullptr, screen);
    old_ = ::SelectObject(m_hDC, bitmap_.m_hObject);
    FillSolidRect(0, 0, width, height, fill);
  }
  ~MemoryTarget() override { ::SelectObject(m_hDC, old_); }

 private:
  CBitmap bitmap_;
  HGDIOBJ old_ = nullptr;
};

}  // namespace controls_testing
