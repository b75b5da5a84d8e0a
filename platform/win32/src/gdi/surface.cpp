// Surfaces: the 32-bit pixel stores that windows and bitmaps draw on.
#include <algorithm>

#include "gdi_objects.h"

namespace platform::gdi {

Surface::Surface(int width, int height, COLORREF fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // The width is widened to size_t before multiplying, so that the product is not worked out in
  // int. A negative size has become 0 and gives an empty surface.
  own_.assign(static_cast<size_t>(width_) * height_, RgbToPixel(fill));
  data_ = own_.data();
}

// Draws on memory that belongs to the caller, who must keep width times height pixels alive for as
// long as the surface is used. own_ stays empty.
Surface::Surface(std::uint32_t* external, int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), data_(external) {}

COLORREF Surface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  return PixelToRgb(data_[static_cast<size_t>(y) * width_ + x]);
}

void Surface::SetPixel(int x, int y, COLORREF color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  data_[static_cast<size_t>(y) * width_ + x] = RgbToPixel(color);
}

bool Surface::Resize(int width, int height, COLORREF fill) {
  if (data_ != own_.data()) return false;  // external pixels
  width = std::max(width, 0);
  height = std::max(height, 0);
  std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height, RgbToPixel(fill));
  // The common top left part is kept and the rest has the fill colour. Pointers taken from
  // pixels() before this call are no longer valid after it.
  for (int y = 0; y < std::min(height, height_); ++y)
    std::copy_n(data_ + static_cast<size_t>(y) * width_, std::min(width, width_),
                pixels.data() + static_cast<size_t>(y) * width);
  own_ = std::move(pixels);
  data_ = own_.data();
  width_ = width;
  height_ = height;
  return true;
}

void Surface::Fill(COLORREF color) {
  std::fill_n(data_, static_cast<size_t>(width_) * height_, RgbToPixel(color));
}

void Surface::CopyFrom(const Surface& source, const RECT& from, POINT to) {
  int sx = from.left, sy = from.top, w = from.right - from.left, h = from.bottom - from.top;
  int dx = to.x, dy = to.y;
  // Cutting one side moves the other by the same amount: from.left = -3 with to.x = 5 and a width
  // of 10 becomes source 0, target 8, width 7. The later cuts at the target only raise sx and sy,
  // so these stay at 0 or above.
  if (sx < 0) {
    w += sx;
    dx -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    dy -= sy;
    sy = 0;
  }
  if (dx < 0) {
    w += dx;
    sx -= dx;
    dx = 0;
  }
  if (dy < 0) {
    h += dy;
    sy -= dy;
    dy = 0;
  }
  w = std::min({w, source.width() - sx, width_ - dx});
  h = std::min({h, source.height() - sy, height_ - dy});
  if (w <= 0 || h <= 0) return;
  // Rows may overlap when a surface copies onto itself.
  std::vector<std::uint32_t> row(w);
  auto copy_row = [&](int y) {
    std::copy_n(source.pixels() + static_cast<size_t>(sy + y) * source.width() + sx, w, row.data());
    std::copy_n(row.data(), w, data_ + static_cast<size_t>(dy + y) * width_ + dx);
  };
  // When a surface copies down onto itself, the bottom row goes first, or rows still to be read
  // would be overwritten. Overlap within a row is handled by the row buffer.
  if (&source == this && dy > sy)
    for (int y = h - 1; y >= 0; --y) copy_row(y);
  else
    for (int y = 0; y < h; ++y) copy_row(y);
}

SurfacePtr CreateSurface(int width, int height, COLORREF fill) {
  return std::make_shared<Surface>(width, height, fill);
}

}  // namespace platform::gdi
