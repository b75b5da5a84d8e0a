// Pictures: surfaces, DCs and bitmaps saved as PNG files through cairo, read back, and compared
// pixel for pixel.
#include <cairo.h>

#include <algorithm>
#include <sstream>

#include "gdi_objects.h"

namespace platform::gdi {
namespace {

cairo_surface_t* ToCairo(const Surface& surface, const RECT& part) {
  int w = part.right - part.left, h = part.bottom - part.top;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) return image;
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    const std::uint32_t* in =
        surface.pixels() + static_cast<size_t>(part.top + y) * surface.width() + part.left;
    for (int x = 0; x < w; ++x) row[x] = in[x] & 0xffffff;
  }
  cairo_surface_mark_dirty(image);
  return image;
}

}  // namespace

bool SaveSurfacePng(const Surface& surface, const std::filesystem::path& file, const RECT* part) {
  RECT r{0, 0, surface.width(), surface.height()};
  if (part) {
    r = RECT{std::max<LONG>(part->left, 0), std::max<LONG>(part->top, 0),
             std::min<LONG>(part->right, surface.width()),
             std::min<LONG>(part->bottom, surface.height())};
  }
  if (r.right <= r.left || r.bottom <= r.top) return false;
  cairo_surface_t* image = ToCairo(surface, r);
  bool ok = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
            cairo_surface_write_to_png(image, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(image);
  return ok;
}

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
  bitmap->Pull();
  return SaveSurfacePng(*bitmap->surface, file);
}

SurfacePtr LoadPng(const std::filesystem::path& file) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  cairo_surface_flush(image);
  int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  auto surface = CreateSurface(w, h);
  for (int y = 0; y < h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x)
      surface->pixels()[static_cast<size_t>(y) * w + x] = row[x] & 0xffffff;
  }
  cairo_surface_destroy(image);
  return surface;
}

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
      if ((a.pixels()[i] & 0xffffff) != (b.pixels()[i] & 0xffffff)) {
        if (differing++ == 0) fx = x, fy = y;
      }
    }
  if (differing == 0) return true;
  if (why) {
    std::ostringstream out;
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
  if (!sa || !sb) {
    if (why) *why = "not a readable PNG: " + (!sa ? a : b).string();
    return false;
  }
  return SameSurfaces(*sa, *sb, why);
}

}  // namespace platform::gdi
