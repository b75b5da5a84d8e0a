// A region as a list of non-overlapping rectangles: update regions and visible areas of windows.
#pragma once

#include <algorithm>
#include <vector>

#include "windef.h"

namespace platform::window {

// Right and bottom are exclusive, so a rectangle with equal edges is empty, as is an inverted one.
inline bool RectEmpty(const RECT& r) {
  return r.left >= r.right || r.top >= r.bottom;
}
inline RECT RectAnd(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (RectEmpty(r)) r = RECT{0, 0, 0, 0};
  return r;
}
inline RECT RectOffset(RECT r, LONG dx, LONG dy) {
  r.left += dx;
  r.right += dx;
  r.top += dy;
  r.bottom += dy;
  return r;
}

// The stored rectangles are never empty and never overlap; each change has to keep it so.
class UpdateRegion {
 public:
  UpdateRegion() = default;
  explicit UpdateRegion(const RECT& r) { Add(r); }

  bool Empty() const { return rects_.empty(); }
  const std::vector<RECT>& Rects() const { return rects_; }
  void Clear() { rects_.clear(); }

  // The smallest rectangle around the region, which may include area outside it; all zeros when
  // empty.
  RECT Bounds() const {
    if (rects_.empty()) return RECT{0, 0, 0, 0};
    RECT b = rects_[0];
    for (const RECT& r : rects_) {
      b.left = std::min(b.left, r.left);
      b.top = std::min(b.top, r.top);
      b.right = std::max(b.right, r.right);
      b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
  }

  // Appends just the parts not yet covered. With {0,0,10,10} present, adding {5,0,15,10} stores
  // {10,0,15,10}.
  void Add(const RECT& r) {
    if (RectEmpty(r)) return;
    std::vector<RECT> pieces{r};
    for (const RECT& have : rects_) pieces = Minus(pieces, have);
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
  }
  void Add(const UpdateRegion& other) {
    for (const RECT& r : other.rects_) Add(r);
  }
  void Subtract(const RECT& r) {
    if (RectEmpty(r)) return;
    rects_ = Minus(rects_, r);
  }
  // An empty `r` leaves the region empty.
  void Intersect(const RECT& r) {
    std::vector<RECT> out;
    for (const RECT& have : rects_) {
      RECT i = RectAnd(have, r);
      if (!RectEmpty(i)) out.push_back(i);
    }
    rects_ = std::move(out);
  }
  void Offset(LONG dx, LONG dy) {
    for (RECT& r : rects_) r = RectOffset(r, dx, dy);
  }

 private:
  // Each rectangle of `from` without `cut`, as up to four pieces.
  static std::vector<RECT> Minus(const std::vector<RECT>& from, const RECT& cut) {
    std::vector<RECT> out;
    for (const RECT& r : from) {
      RECT i = RectAnd(r, cut);
      if (RectEmpty(i)) {
        out.push_back(r);
        continue;
      }
      // The top and bottom strips take the full width, the side pieces just the height of the cut,
      // so no two overlap. Cutting {2,3,6,7} from {0,0,10,10} gives {0,0,10,3}, {0,7,10,10},
      // {0,3,2,7} and {6,3,10,7}.
      if (r.top < i.top) out.push_back(RECT{r.left, r.top, r.right, i.top});
      if (i.bottom < r.bottom) out.push_back(RECT{r.left, i.bottom, r.right, r.bottom});
      if (r.left < i.left) out.push_back(RECT{r.left, i.top, i.left, i.bottom});
      if (i.right < r.right) out.push_back(RECT{i.right, i.top, r.right, i.bottom});
    }
    return out;
  }

  std::vector<RECT> rects_;
};

}  // namespace platform::window
