// Helpers of the GDI tests: a fresh machine, DIB sections of any depth, and pixel checks.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/internal/gdi_surface.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace gdi_test {

// A DIB section of `bits` per pixel; `colors` fills the colour table of indexed depths.
inline HBITMAP MakeDib(int width, int height, int bits, bool top_down,
                       const std::vector<RGBQUAD>& colors = {}, void** pixels = nullptr) {
  std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
  auto* bi = reinterpret_cast<BITMAPINFO*>(info.data());
  bi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi->bmiHeader.biWidth = width;
  bi->bmiHeader.biHeight = top_down ? -height : height;
  bi->bmiHeader.biPlanes = 1;
  bi->bmiHeader.biBitCount = static_cast<WORD>(bits);
  bi->bmiHeader.biCompression = BI_RGB;
  bi->bmiHeader.biClrUsed = static_cast<DWORD>(colors.size());
  if (!colors.empty()) std::memcpy(bi->bmiColors, colors.data(), colors.size() * sizeof(RGBQUAD));
  void* unused = nullptr;
  return CreateDIBSection(nullptr, bi, DIB_RGB_COLORS, pixels ? pixels : &unused, nullptr, 0);
}

// A memory DC holding a new 32-bit top-down DIB of the given size, filled with `fill`.
struct Canvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  int width, height;
  Canvas(int w, int h, COLORREF fill = RGB(255, 255, 255)) : width(w), height(h) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = MakeDib(w, h, 32, true);
    old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(fill);
    RECT all{0, 0, w, h};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
  // Pixels that differ from `background`, as a bounding box; empty when none.
  RECT InkBox(COLORREF background = RGB(255, 255, 255)) const {
    RECT box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (At(x, y) != background) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    if (box.right == 0) return RECT{0, 0, 0, 0};
    return box;
  }
};

inline std::filesystem::path TempPng(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         (name + "_" + std::to_string(::getpid()) + ".png");
}

}  // namespace gdi_test
