// Region objects: creation, combination and queries.
#include <algorithm>
#include <cstring>

#include "gdi_objects.h"
#include "platform/testing/faults.h"

namespace platform::gdi {
namespace {

// Normalising here lets callers pass overlapping, unsorted or empty rectangles. Each caller takes
// GdiLock first, as the new object goes into the shared handle table.
HRGN NewRegion(Rects rects) {
  auto region = std::make_shared<Region>();
  region->rects = NormalizeRects(rects);
  return static_cast<HRGN>(InsertObject(region));
}

// Accepts corners in either order; without it, a reversed rectangle would count as empty and
// vanish in NormalizeRects.
RECT Ordered(int x1, int y1, int x2, int y2) {
  return RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

// Returns a copy, so the caller can walk it after the lock is released. A handle that is not a
// region gives the same empty list as an empty region.
std::vector<RECT> RegionRects(HRGN region) {
  Guard guard(GdiLock());
  auto r = LookupAs<Region>(region);
  return r ? r->rects : std::vector<RECT>{};
}

HRGN CreateRegionFromRects(const std::vector<RECT>& rects) {
  Guard guard(GdiLock());
  return NewRegion(rects);
}

}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
  if (platform::TakeFault("CreateRectRgn")) return nullptr;
  Guard guard(GdiLock());
  RECT r = Ordered(x1, y1, x2, y2);
  // Equal edges are no error: the rectangle is dropped and the handle refers to an empty region.
  return NewRegion(Rects{r});
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect) {
  if (!lprect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2) {
  RECT r = Ordered(x1, y1, x2, y2);
  // Larger ellipses than any screen or page holds are refused rather than computed.
  if (static_cast<long long>(r.right) - r.left > 65536 ||
      static_cast<long long>(r.bottom) - r.top > 65536) {
    // The extents are compared in 64 bits because the difference of two ints can overflow. A side
    // of exactly 65536 is still accepted.
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Guard guard(GdiLock());
  return NewRegion(EllipseRects(r.left, r.top, r.right, r.bottom));
}

HRGN WINAPI CreateEllipticRgnIndirect(const RECT* lprect) {
  if (!lprect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateEllipticRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

HRGN WINAPI ExtCreateRegion(const XFORM* lpx, DWORD nCount, const RGNDATA* lpData) {
  // The size tests come first so that the header is read only if the buffer holds it. The
  // rectangle total is 64-bit so that a huge nCount cannot wrap round: three rectangles after a
  // 32-byte header need 32 + 3 * 16 = 80 bytes.
  if (!lpData || nCount < sizeof(RGNDATAHEADER) || lpData->rdh.dwSize < sizeof(RGNDATAHEADER) ||
      lpData->rdh.iType != RDH_RECTANGLES ||
      static_cast<ULONGLONG>(lpData->rdh.nCount) * sizeof(RECT) + lpData->rdh.dwSize > nCount) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Rects rects(lpData->rdh.nCount);
  // The rectangles start at dwSize, which may be more than the size of the header known here.
  if (!rects.empty())
    std::memcpy(rects.data(), reinterpret_cast<const char*>(lpData) + lpData->rdh.dwSize,
                rects.size() * sizeof(RECT));
  // Must happen before NewRegion, whose normalising would discard reversed rectangles.
  for (RECT& r : rects) r = Ordered(r.left, r.top, r.right, r.bottom);
  if (lpx) {
    // Only translation is honoured: the programs pass none or the identity.
    OffsetRects(rects, static_cast<int>(lpx->eDx), static_cast<int>(lpx->eDy));
  }
  Guard guard(GdiLock());
  return NewRegion(std::move(rects));
}

DWORD WINAPI GetRegionData(HRGN hrgn, DWORD nCount, LPRGNDATA lpRgnData) {
  Guard guard(GdiLock());
  auto region = Expect<Region>(hrgn);
  if (!region) return 0;
  // A call without a buffer returns this size, so callers can ask first and allocate afterwards. A
  // buffer that is too small is left unwritten.
  DWORD needed = sizeof(RGNDATAHEADER) + static_cast<DWORD>(region->rects.size() * sizeof(RECT));
  if (!lpRgnData) return needed;
  if (nCount < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  lpRgnData->rdh.dwSize = sizeof(RGNDATAHEADER);
  lpRgnData->rdh.iType = RDH_RECTANGLES;
  lpRgnData->rdh.nCount = static_cast<DWORD>(region->rects.size());
  lpRgnData->rdh.nRgnSize = static_cast<DWORD>(region->rects.size() * sizeof(RECT));
  lpRgnData->rdh.rcBound = BoundsOf(region->rects);
  if (!region->rects.empty())
    std::memcpy(lpRgnData->Buffer, region->rects.data(), region->rects.size() * sizeof(RECT));
  return needed;
}

// The destination may also be one of the sources: CombineRects builds a new list from both before
// it is assigned. The destination must already exist, as its handle is kept and only its
// rectangles change.
int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
  Guard guard(GdiLock());
  if (iMode < RGN_AND || iMode > RGN_COPY) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return ERROR;
  }
  auto dst = Expect<Region>(hrgnDst);
  auto a = Expect<Region>(hrgnSrc1);
  if (!dst || !a) return ERROR;
  std::shared_ptr<Region> b;
  // RGN_COPY never looks at the second source, so its handle may be null.
  if (iMode != RGN_COPY) {
    b = Expect<Region>(hrgnSrc2);
    if (!b) return ERROR;
  }
  dst->rects = iMode == RGN_COPY ? a->rects : CombineRects(a->rects, b->rects, iMode);
  return RegionComplexity(dst->rects);
}

int WINAPI OffsetRgn(HRGN hrgn, int x, int y) {
  Guard guard(GdiLock());
  auto region = Expect<Region>(hrgn);
  if (!region) return ERROR;
  // The list is moved in place and needs no normalising afterwards.
  OffsetRects(region->rects, x, y);
  return RegionComplexity(region->rects);
}

int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc) {
  Guard guard(GdiLock());
  auto region = Expect<Region>(hrgn);
  if (!region || !lprc) return ERROR;
  *lprc = BoundsOf(region->rects);
  return RegionComplexity(region->rects);
}

BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom) {
  Guard guard(GdiLock());
  auto region = Expect<Region>(hrgn);
  if (!region) return FALSE;
  // Replaces the contents under the same handle, so holders of the handle see the new shape.
  region->rects = NormalizeRects(Rects{Ordered(left, top, right, bottom)});
  return TRUE;
}

BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y) {
  Guard guard(GdiLock());
  auto region = Expect<Region>(hrgn);
  return region && RectsContain(region->rects, x, y);
}

BOOL WINAPI RectInRegion(HRGN hrgn, const RECT* lprect) {
  Guard guard(GdiLock());
  auto region = Expect<Region>(hrgn);
  if (!region || !lprect) return FALSE;
  RECT r = Ordered(lprect->left, lprect->top, lprect->right, lprect->bottom);
  // Only shared pixels count, not touching edges: a region ending at column 10 does not meet a
  // rectangle that starts at 10.
  return !IntersectRects(region->rects, r).empty();
}

BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2) {
  Guard guard(GdiLock());
  auto a = Expect<Region>(hrgn1);
  auto b = Expect<Region>(hrgn2);
  if (!a || !b) return ERROR;
  // Comparing the lists one by one is enough because the regions are kept in canonical form, where
  // the same area has just one list. Code that stores rectangles in a region must keep them
  // normalised, or equal areas may compare as different.
  if (a->rects.size() != b->rects.size()) return FALSE;
  for (size_t i = 0; i < a->rects.size(); ++i)
    if (std::memcmp(&a->rects[i], &b->rects[i], sizeof(RECT)) != 0) return FALSE;
  return TRUE;
}

}  // extern "C"
