// LoadBitmap and LoadImage: bitmaps from BITMAP resources and .bmp files, stretched to the size
// asked for, as device-dependent bitmaps or DIB sections, with the 3D greys mapped to the
// system colours on request; icons and cursors through LoadIcon and LoadCursor.
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/internal/not_modelled.h"
#include "platform/paths.h"
#include "windows.h"
#include "winresource.h"

namespace {

// A packed DIB taken apart: the header and colour table (as BITMAPINFO), and the pixels.
struct Dib {
  std::vector<BYTE> info;  // BITMAPINFOHEADER (40 bytes), masks or colours
  const BYTE* bits = nullptr;
  size_t bits_size = 0;
  LONG width = 0, height = 0;  // height < 0: top-down
  WORD bit_count = 0;
  BITMAPINFOHEADER& header() { return *reinterpret_cast<BITMAPINFOHEADER*>(info.data()); }
  RGBQUAD* colors(DWORD* count) {
    *count = header().biClrUsed;
    if (header().biCompression == BI_BITFIELDS || *count == 0) *count = 0;
    return reinterpret_cast<RGBQUAD*>(info.data() + sizeof(BITMAPINFOHEADER));
  }
};

// `bits_at` is where the pixels start (0: right after the colour table).
bool ParseDib(const BYTE* data, size_t size, size_t bits_at, Dib* out) {
  if (size < sizeof(BITMAPINFOHEADER)) return false;
  BITMAPINFOHEADER h;
  std::memcpy(&h, data, sizeof(h));
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > size || h.biWidth <= 0 || h.biHeight == 0 ||
      h.biPlanes != 1)
    return false;
  if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return false;
  switch (h.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      return false;
  }
  DWORD colors = h.biClrUsed;
  if (h.biBitCount <= 8 && (colors == 0 || colors > (1u << h.biBitCount)))
    colors = 1u << h.biBitCount;
  if (h.biBitCount > 8) colors = 0;
  size_t masks = h.biCompression == BI_BITFIELDS ? 12 : 0;
  // Masks of a larger header sit inside it; of a 40-byte one right after it.
  size_t table_at = h.biSize;
  size_t after_header = masks && h.biSize == sizeof(BITMAPINFOHEADER) ? masks : 0;
  if (table_at + after_header + colors * 4 > size) return false;
  out->info.assign(sizeof(BITMAPINFOHEADER) + masks + colors * 4, 0);
  h.biSize = sizeof(BITMAPINFOHEADER);
  h.biClrUsed = colors;
  h.biSizeImage = 0;
  std::memcpy(out->info.data(), &h, sizeof(h));
  if (masks)
    std::memcpy(out->info.data() + sizeof(h), data + (after_header ? table_at : 40), masks);
  std::memcpy(out->info.data() + sizeof(h) + masks, data + table_at + after_header, colors * 4);
  size_t stride = (static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32 * 4;
  size_t rows =
      static_cast<size_t>(h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight);
  size_t start = bits_at ? bits_at : table_at + after_header + colors * 4;
  if (start > size || stride * rows > size - start) return false;
  out->bits = data + start;
  out->bits_size = stride * rows;
  out->width = h.biWidth;
  out->height = h.biHeight;
  out->bit_count = h.biBitCount;
  return true;
}

bool SameRgb(const RGBQUAD& q, BYTE r, BYTE g, BYTE b) {
  return q.rgbRed == r && q.rgbGreen == g && q.rgbBlue == b;
}
void SetRgb(RGBQUAD* q, COLORREF c) {
  q->rgbRed = GetRValue(c);
  q->rgbGreen = GetGValue(c);
  q->rgbBlue = GetBValue(c);
}

// The colour-table index of the top-left pixel (the first one in memory of the last row for a
// bottom-up DIB).
DWORD FirstPixelIndex(const Dib& d) {
  size_t stride = (static_cast<size_t>(d.width) * d.bit_count + 31) / 32 * 4;
  size_t rows = static_cast<size_t>(d.height < 0 ? -d.height : d.height);
  const BYTE* row = d.height < 0 ? d.bits : d.bits + stride * (rows - 1);
  switch (d.bit_count) {
    case 1:
      return row[0] >> 7;
    case 4:
      return row[0] >> 4;
    default:
      return row[0];
  }
}

void MapColors(Dib* d, UINT flags) {
  DWORD count = 0;
  RGBQUAD* table = d->colors(&count);
  if (!count) return;
  if (flags & LR_LOADTRANSPARENT) {
    DWORD first = FirstPixelIndex(*d);
    if (first < count)
      SetRgb(&table[first], GetSysColor(flags & LR_LOADMAP3DCOLORS ? COLOR_3DFACE : COLOR_WINDOW));
  }
  if (flags & LR_LOADMAP3DCOLORS) {
    for (DWORD i = 0; i < count; ++i) {
      if (SameRgb(table[i], 128, 128, 128))
        SetRgb(&table[i], GetSysColor(COLOR_3DSHADOW));
      else if (SameRgb(table[i], 192, 192, 192))
        SetRgb(&table[i], GetSysColor(COLOR_3DFACE));
      else if (SameRgb(table[i], 223, 223, 223))
        SetRgb(&table[i], GetSysColor(COLOR_3DLIGHT));
    }
  }
}

HBITMAP MakeBitmap(Dib& d, int cx, int cy, UINT flags) {
  MapColors(&d, flags);
  const int width = cx > 0 ? cx : d.width;
  const int height = cy > 0 ? cy : (d.height < 0 ? -d.height : d.height);
  const bool same_size = width == d.width && height == (d.height < 0 ? -d.height : d.height);
  auto* source = reinterpret_cast<const BITMAPINFO*>(d.info.data());
  HBITMAP bitmap = nullptr;
  if (flags & LR_CREATEDIBSECTION) {
    std::vector<BYTE> info = d.info;
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    h->biWidth = width;
    h->biHeight = d.height < 0 ? -height : height;
    void* bits = nullptr;
    bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS,
                              &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    if (same_size) {
      std::memcpy(bits, d.bits, d.bits_size);
      return bitmap;
    }
  } else {
    bitmap = CreateCompatibleBitmap(nullptr, width, height);
    if (!bitmap) return nullptr;
  }
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, 0, 0, width, height, 0, 0, d.width, d.height < 0 ? -d.height : d.height, d.bits,
                source, DIB_RGB_COLORS, SRCCOPY);
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

HBITMAP BitmapFromFile(LPCSTR name, int cx, int cy, UINT flags) {
  platform::paths::Resolved r;
  if (DWORD e = platform::paths::Resolve(name, &r)) {
    SetLastError(e);
    return nullptr;
  }
  if (!r.exists || r.is_directory) {
    SetLastError(r.parent_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return nullptr;
  }
  std::ifstream in(r.host, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string bytes = s.str();
  const BYTE* data = reinterpret_cast<const BYTE*>(bytes.data());
  BITMAPFILEHEADER fh{};
  if (bytes.size() < sizeof(fh)) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  std::memcpy(&fh, data, sizeof(fh));
  Dib d;
  if (fh.bfType != 0x4D42 ||
      (fh.bfOffBits && (fh.bfOffBits < sizeof(fh) || fh.bfOffBits > bytes.size())) ||
      !ParseDib(data + sizeof(fh), bytes.size() - sizeof(fh),
                fh.bfOffBits ? fh.bfOffBits - sizeof(fh) : 0, &d)) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  return MakeBitmap(d, cx, cy, flags);
}

HBITMAP BitmapFromResource(HINSTANCE instance, LPCSTR name, int cx, int cy, UINT flags) {
  HRSRC found = FindResourceA(instance, name, RT_BITMAP);
  if (!found) return nullptr;
  const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(instance, found)));
  Dib d;
  if (!ParseDib(data, SizeofResource(instance, found), 0, &d)) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  return MakeBitmap(d, cx, cy, flags);
}

}  // namespace

extern "C" {

// Differs from Windows: icons and cursors come from resources only, not from files.
HANDLE WINAPI LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
  if (!name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  switch (type) {
    case IMAGE_BITMAP:
      if (flags & LR_LOADFROMFILE) return BitmapFromFile(name, cx, cy, flags);
      return BitmapFromResource(instance, name, cx, cy, flags);
    case IMAGE_ICON:
    case IMAGE_CURSOR:
      if (flags & LR_LOADFROMFILE) {
        platform::NotModelled("LoadImageA", "icons and cursors from files", "ERROR_NOT_SUPPORTED");
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
      }
      return type == IMAGE_ICON ? static_cast<HANDLE>(LoadIconA(instance, name))
                                : static_cast<HANDLE>(LoadCursorA(instance, name));
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

// Differs from Windows: the system's own bitmaps (OBM_*) are not kept.
HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name) {
  if (!instance) {
    platform::NotModelled("LoadBitmapA", "system bitmaps", "ERROR_RESOURCE_NAME_NOT_FOUND");
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, 0));
}

}  // extern "C"
