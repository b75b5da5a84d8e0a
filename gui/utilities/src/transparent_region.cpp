// CTransparentBmp::BitmapToRegion: the region of a bitmap's non-key pixels, collected row by
// row as one-pixel-high rectangles in a moveable global block that grows by 100 rectangles,
// and made into regions in batches of at most 2000 rectangles.
#include <cstring>

#include "utilities/spy.h"
#include "utilities/transparent_bmp.h"

namespace {

constexpr DWORD kGrowth = 100;
constexpr DWORD kBatch = 2000;

DWORD BlockBytes(DWORD capacity) {
  return sizeof(RGNDATAHEADER) + capacity * sizeof(RECT);
}

void StartBatch(RGNDATAHEADER* header) {
  header->dwSize = sizeof(RGNDATAHEADER);
  header->iType = RDH_RECTANGLES;
  header->nCount = 0;
  header->nRgnSize = 0;
  header->rcBound = RECT{0x7FFFFFFF, 0x7FFFFFFF, 0, 0};
}

void Trace(const char* what) {
  CSpy spy;
  spy.OutputData(CString("CTransparentBmp::BitmapToRegion: ") + what + " Failed.\n");
}

// The rectangle block and the regions made from it so far.
class RegionBuilder {
 public:
  ~RegionBuilder() {
    if (block_) {
      ::GlobalUnlock(block_);
      ::GlobalFree(block_);
    }
    if (result_) ::DeleteObject(result_);
  }

  bool Start() {
    block_ = ::GlobalAlloc(GMEM_MOVEABLE, BlockBytes(capacity_));
    if (!block_) return Fail("GlobalAlloc");
    if (!Lock()) return false;
    StartBatch(&data_->rdh);
    return true;
  }

  bool Add(LONG x0, LONG y, LONG x1) {
    if (data_->rdh.nCount >= capacity_) {
      ::GlobalUnlock(block_);
      data_ = nullptr;
      if (!::GlobalReAlloc(block_, BlockBytes(capacity_ + kGrowth), GMEM_MOVEABLE))
        return Fail("GlobalReAlloc");
      capacity_ += kGrowth;
      if (!Lock()) return false;
    }
    RECT* rects = reinterpret_cast<RECT*>(data_->Buffer);
    rects[data_->rdh.nCount++] = RECT{x0, y, x1, y + 1};
    RECT& bound = data_->rdh.rcBound;
    if (x0 < bound.left) bound.left = x0;
    if (y < bound.top) bound.top = y;
    if (x1 > bound.right) bound.right = x1;
    if (y + 1 > bound.bottom) bound.bottom = y + 1;
    if (data_->rdh.nCount == kBatch) Flush();
    return true;
  }

  // The rectangles collected so far become a region of the result.
  void Flush() {
    HRGN part = ::ExtCreateRegion(nullptr, BlockBytes(capacity_), data_);
    if (!result_) {
      result_ = part;
    } else if (part) {
      ::CombineRgn(result_, result_, part, RGN_OR);
      ::DeleteObject(part);
    }
    StartBatch(&data_->rdh);
  }

  HRGN Finish() {
    Flush();
    HRGN result = result_;
    result_ = nullptr;
    return result;
  }

 private:
  bool Lock() {
    data_ = static_cast<RGNDATA*>(::GlobalLock(block_));
    return data_ ? true : Fail("GlobalLock");
  }
  static bool Fail(const char* what) {
    Trace(what);
    return false;
  }

  HGLOBAL block_ = nullptr;
  RGNDATA* data_ = nullptr;
  DWORD capacity_ = kGrowth;
  HRGN result_ = nullptr;
};

}  // namespace

HRGN CTransparentBmp::BitmapToRegion(HBITMAP hBitmap, DWORD dwKeyColor, CRect* pRect) {
  if (!hBitmap) return nullptr;
  HDC memory = ::CreateCompatibleDC(nullptr);
  if (!memory) return nullptr;
  BITMAP source{};
  ::GetObjectA(hBitmap, sizeof source, &source);
  const int width = pRect ? pRect->Width() : source.bmWidth;
  const int height = pRect ? pRect->Height() : source.bmHeight;

  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;  // bottom-up: the top image row is the last row in memory
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = ::CreateDIBSection(memory, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                   &bits, nullptr, 0);
  HRGN result = nullptr;
  if (dib && bits) {
    HGDIOBJ old_dib = ::SelectObject(memory, dib);
    if (HDC from = ::CreateCompatibleDC(memory)) {
      HGDIOBJ old = ::SelectObject(from, hBitmap);
      if (pRect)
        ::StretchBlt(memory, 0, 0, width, height, from, 0, 0, source.bmWidth, source.bmHeight,
                     SRCCOPY);
      else
        ::BitBlt(memory, 0, 0, width, height, from, 0, 0, SRCCOPY);
      ::SelectObject(from, old);
      ::DeleteDC(from);
    }
    // The key in the byte order of a DIB pixel: blue, green, red.
    const BYTE key_blue = BYTE(dwKeyColor), key_green = BYTE(dwKeyColor >> 8),
               key_red = BYTE(dwKeyColor >> 16);
    const size_t stride = (size_t(width) * 32 + 31) / 32 * 4;
    RegionBuilder builder;
    bool ok = builder.Start();
    for (int y = 0; ok && y < height; ++y) {
      const BYTE* row = static_cast<const BYTE*>(bits) + stride * size_t(height - 1 - y);
      auto is_key = [&](int x) {
        const BYTE* p = row + size_t(x) * 4;
        return p[0] == key_blue && p[1] == key_green && p[2] == key_red;
      };
      for (int x = 0; ok && x < width; ++x) {
        if (is_key(x)) continue;
        const int x0 = x;
        while (x < width && !is_key(x)) ++x;
        ok = builder.Add(x0, y, x);
      }
    }
    if (ok) result = builder.Finish();
    ::SelectObject(memory, old_dib);
  }
  if (dib) ::DeleteObject(dib);
  ::DeleteDC(memory);
  return result;
}
