// Pictures: surfaces, DCs and bitmaps saved as PNG files, read back, and compared pixel for
// pixel.
#include <algorithm>
#include <sstream>

#include "gdi_objects.h"
#include "text_engine.h"

namespace platform::gdi {

// Takes no lock itself; SaveDCPng and SaveBitmapPng hold it around the call. The part is clipped
// to the surface, so (-5,-5,10,10) saves the 10 by 10 corner. If nothing is left, it returns false
// and writes no file.
bool SaveSurfacePng(const Surface& surface, const std::filesystem::path& file, const RECT* part) {
  RECT r{0, 0, surface.width(), surface.height()};
  if (part) {
    r = RECT{std::max<LONG>(part->left, 0), std::max<LONG>(part->top, 0),
             std::min<LONG>(part->right, surface.width()),
             std::min<LONG>(part->bottom, surface.height())};
  }
  if (r.right <= r.left || r.bottom <= r.top) return false;
  const int w = r.right - r.left, h = r.bottom - r.top;
  std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    // Surface rows lie end to end, width() pixels each. On a surface 100 wide, with top 2, left 5
    // and y 1, the row starts at pixel 305.
    const std::uint32_t* in =
        surface.pixels() + static_cast<size_t>(r.top + y) * surface.width() + r.left;
    std::copy(in, in + w, pixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
  }
  return WritePngPixels(pixels.data(), w, h, file);
}

// The shared pointer keeps the surface alive between the lookup and the taking of the lock.
bool SaveDCPng(HDC hdc, const std::filesystem::path& file, const RECT* part) {
  SurfacePtr surface = SurfaceOfDC(hdc);
  if (!surface) return false;
  Guard guard(GdiLock());
  return SaveSurfacePng(*surface, file, part);
}

bool SaveBitmapPng(HBITMAP hbitmap, const std::filesystem::path& file) {
  Guard guard(GdiLock());
  auto bitmap = LookupAs<Bitmap>(hbitmap);
  if (!bitmap) return false;
  // Needed before the surface is read, so that the picture shows the bitmap's current pixels.
  bitmap->Pull();
  return SaveSurfacePng(*bitmap->surface, file);
}

// Gives null if the file can't be read as a PNG. The surface is created at the size read, so the
// pixels can be copied in one run.
SurfacePtr LoadPng(const std::filesystem::path& file) {
  std::vector<std::uint32_t> pixels;
  int w = 0, h = 0;
  if (!ReadPngPixels(file, &pixels, &w, &h)) return nullptr;
  auto surface = CreateSurface(w, h);
  std::copy(pixels.begin(), pixels.end(), surface->pixels());
  return surface;
}

// Sizes are compared first because the loop uses one index for both surfaces. The text in why is
// optional and is left alone when the surfaces match.
bool SameSurfaces(const Surface& a, const Surface& b, std::string* why) {
  if (a.width() != b.width() || a.height() != b.height()) {
    if (why) {
      std::ostringstream out;
      out << "sizes differ: " << a.width() << "x" << a.height() << " and " << b.width() << "x"
          << b.height();
      *why = out.str();
    }
    return false;
  }
  long differing = 0;
  int fx = -1, fy = -1;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      size_t i = static_cast<size_t>(y) * a.width() + x;
      // The top byte isn't colour and is ignored, so pixels that differ only there count as equal.
      if ((a.pixels()[i] & 0xffffff) != (b.pixels()[i] & 0xffffff)) {
        // The first difference is the topmost, and the leftmost within that row.
        if (differing++ == 0) fx = x, fy = y;
      }
    }
  if (differing == 0) return true;
  if (why) {
    std::ostringstream out;
    // The count and position are written before std::hex and so stay decimal. The colours have no
    // leading zeros: 0x00000a shows as 0xa.
    out << differing << " pixels differ, the first at (" << fx << "," << fy << "): 0x" << std::hex
        << (a.pixels()[static_cast<size_t>(fy) * a.width() + fx] & 0xffffff) << " and 0x"
        << (b.pixels()[static_cast<size_t>(fy) * a.width() + fx] & 0xffffff);
    *why = out.str();
  }
  return false;
}

bool SamePictures(const std::filesystem::path& a, const std::filesystem::path& b,
                  std::string* why) {
  SurfacePtr sa = LoadPng(a), sb = LoadPng(b);
  // An unreadable file counts as a difference; if both fail, only the first is named.
  if (!sa || !sb) {
    if (why) *why = "not a readable PNG: " + (!sa ? a : b).string();
    return false;
  }
  return SameSurfaces(*sa, *sb, why);
}

}  // namespace platform::gdi
