// The window system's way into GDI: 32-bit surfaces that windows paint on, device contexts that
// draw on a surface, region and palette hooks, and pictures (PNG) of surfaces for tests.
//
// Usage (the window layer):
//   auto surface = platform::gdi::CreateSurface(width, height);        // white pixels
//   std::vector<RECT> visible = {...};                                 // surface coordinates
//   HDC dc = platform::gdi::CreateSurfaceDC(surface, {client_x, client_y}, &visible, hwnd);
//   ... the window procedure draws through dc; logical (0,0) is the client origin ...
//   DeleteDC(dc);                                  // ReleaseDC and EndPaint end with this
//   surface->Resize(new_width, new_height);        // keeps the overlapping pixels
//   platform::gdi::SaveSurfacePng(*surface, "dialog.png");
//   platform::gdi::SamePictures("a.png", "b.png", &why);
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "wingdi.h"

namespace platform::gdi {

// Pixels are 0x00RRGGBB words, rows from the top, width() words per row (the memory order of a
// top-down 32-bit DIB, and cairo's RGB24).
class Surface {
 public:
  Surface(int width, int height, COLORREF fill = RGB(255, 255, 255));
  // A surface over pixels that someone else owns (a 32-bit top-down DIB section); never resized.
  Surface(std::uint32_t* external, int width, int height);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t* pixels() { return data_; }
  const std::uint32_t* pixels() const { return data_; }
  // The pixel as a COLORREF, CLR_INVALID outside the surface.
  COLORREF Pixel(int x, int y) const;
  void SetPixel(int x, int y, COLORREF color);
  // Keeps the pixels that both sizes cover; new ones get `fill`. False for an external surface.
  bool Resize(int width, int height, COLORREF fill = RGB(255, 255, 255));
  void Fill(COLORREF color);
  // Copies `from` (a rectangle of `source`, clipped to both surfaces) to `to` in this one.
  void CopyFrom(const Surface& source, const RECT& from, POINT to);

 private:
  int width_ = 0, height_ = 0;
  std::uint32_t* data_ = nullptr;
  std::vector<std::uint32_t> own_;
};
using SurfacePtr = std::shared_ptr<Surface>;

SurfacePtr CreateSurface(int width, int height, COLORREF fill = RGB(255, 255, 255));

// A device context on `surface`. `origin` is where logical (0,0) falls in the surface (the
// window's client origin); `clip` (surface coordinates, null for the whole surface) bounds every
// drawing and is what GetClipBox reports (for a paint DC: the update region). The DC keeps the
// surface alive; DeleteDC ends it. `window` is what WindowOfDC answers.
HDC CreateSurfaceDC(SurfacePtr surface, POINT origin, const std::vector<RECT>* clip = nullptr,
                    HWND window = nullptr);
// Changes the origin and the clip of a DC made by CreateSurfaceDC (the same DC handed out again
// by GetDC). FALSE for another DC.
[[nodiscard]] BOOL SetSurfaceDCPlace(HDC dc, POINT origin, const std::vector<RECT>* clip);
HWND WindowOfDC(HDC dc);
// The surface a DC draws on: a surface DC's surface or a memory DC's selected bitmap.
SurfacePtr SurfaceOfDC(HDC dc);

// Regions as rectangle lists (banded, non-overlapping), for window regions and update regions.
std::vector<RECT> RegionRects(HRGN region);  // empty for a bad handle or an empty region
HRGN CreateRegionFromRects(const std::vector<RECT>& rects);

// Hooks of the window layer, called after the change and outside GDI's lock.
// SetSysColors changed the colour table (the window layer broadcasts WM_SYSCOLORCHANGE).
void SetSysColorChangeHook(std::function<void()> hook);
// RealizePalette on a DC of `window` changed the system palette (WM_PALETTECHANGED, wParam
// `window`, to every top-level window).
void SetPaletteChangeHook(std::function<void(HWND window)> hook);
// SystemParametersInfoA actions that GDI does not answer (SPI_GETFOREGROUNDLOCKTIMEOUT ...):
// the hook returns true when it handled the action, with *result the call's result.
void SetSystemParametersHook(
    std::function<bool(UINT action, UINT param, PVOID data, UINT win_ini, BOOL* result)> hook);

// Pictures. `part` (surface coordinates) saves only that rectangle. False when the file can't
// be written or the rectangle is empty.
[[nodiscard]] bool SaveSurfacePng(const Surface& surface, const std::filesystem::path& file,
                                  const RECT* part = nullptr);
// The bitmap selected into a memory DC, or the surface of a window DC; a printer DC's page.
[[nodiscard]] bool SaveDCPng(HDC dc, const std::filesystem::path& file, const RECT* part = nullptr);
[[nodiscard]] bool SaveBitmapPng(HBITMAP bitmap, const std::filesystem::path& file);
// Reads a PNG into a new surface; null when the file is missing or not a PNG.
SurfacePtr LoadPng(const std::filesystem::path& file);
// True when both files are PNGs of the same size with the same pixels; otherwise `why` says
// what differs (sizes, the first differing pixel and how many differ, an unreadable file).
bool SamePictures(const std::filesystem::path& a, const std::filesystem::path& b,
                  std::string* why = nullptr);
bool SameSurfaces(const Surface& a, const Surface& b, std::string* why = nullptr);

}  // namespace platform::gdi
