// Region arithmetic on rectangle lists kept in canonical y-x bands: each band is a run of rows
// with the same sorted, disjoint x intervals, and touching bands with equal intervals are merged.
#include <algorithm>
#include <cmath>

#include "gdi_objects.h"

namespace platform::gdi {
namespace {

using Interval = std::pair<LONG, LONG>;

// Rectangles are half-open: right and bottom are the first column and row outside. Equal or
// reversed edges therefore cover nothing.
bool Empty(const RECT& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

// The merged x intervals of the rectangles that cover the band [y0, y1).
std::vector<Interval> BandIntervals(const Rects& rects, LONG y0, LONG y1) {
  std::vector<Interval> spans;
  // A rectangle is taken only if it spans the whole band. Combine cuts bands at the top and bottom
  // of each non-empty rectangle, so none of those covers a band just in part.
  for (const RECT& r : rects)
    if (r.top <= y0 && r.bottom >= y1) spans.emplace_back(r.left, r.right);
  std::sort(spans.begin(), spans.end());
  std::vector<Interval> merged;
  for (const Interval& s : spans) {
    // Sorted by left edge, a span can only overlap or touch the last merged one. Using <= also
    // joins touching spans: [0,5) and [5,9) become [0,9).
    if (!merged.empty() && s.first <= merged.back().second)
      merged.back().second = std::max(merged.back().second, s.second);
    else
      merged.push_back(s);
  }
  return merged;
}

// Combine asks this only for the left end of an interval between neighbouring edges. No span
// starts or ends within such an interval, so the answer holds for all of it.
bool Inside(const std::vector<Interval>& spans, LONG x0) {
  for (const Interval& s : spans)
    if (s.first <= x0 && x0 < s.second) return true;
  return false;
}

// Cuts the plane at each horizontal edge into bands and each band at its vertical edges, asks op
// about each cell and joins the cells it keeps. op must be false for (false, false), since space
// outside both lists is visited only in gaps between edges. ORing {0,0,10,10} with {5,5,15,15}
// gives three bands: [0,10) for rows 0 to 4, [0,15) for 5 to 9 and [5,15) for 10 to 14.
template <typename Op>
Rects Combine(const Rects& a, const Rects& b, Op op) {
  std::vector<LONG> ys;
  for (const Rects* list : {&a, &b})
    for (const RECT& r : *list)
      if (!Empty(r)) {
        ys.push_back(r.top);
        ys.push_back(r.bottom);
      }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  Rects out;
  std::vector<Interval> previous;
  size_t previous_start = 0;  // first rectangle of the previous band in `out`
  LONG previous_bottom = 0;
  for (size_t i = 0; i + 1 < ys.size(); ++i) {
    LONG y0 = ys[i], y1 = ys[i + 1];
    std::vector<Interval> sa = BandIntervals(a, y0, y1), sb = BandIntervals(b, y0, y1);
    std::vector<LONG> xs;
    for (auto* spans : {&sa, &sb})
      for (const Interval& s : *spans) {
        xs.push_back(s.first);
        xs.push_back(s.second);
      }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Interval> band;
    for (size_t j = 0; j + 1 < xs.size(); ++j) {
      if (!op(Inside(sa, xs[j]), Inside(sb, xs[j]))) continue;
      // Joining kept neighbours here gives equal areas equal intervals, which the comparison with
      // the previous band needs.
      if (!band.empty() && band.back().second == xs[j])
        band.back().second = xs[j + 1];
      else
        band.emplace_back(xs[j], xs[j + 1]);
    }
    if (band.empty()) {
      // An empty band ends the run, so a later band with the same intervals starts new rectangles.
      previous.clear();
      continue;
    }
    // A band that touches the previous one and has the same intervals only moves that band's
    // bottom edges down, so the number of rectangles stays minimal.
    if (!previous.empty() && previous_bottom == y0 && band == previous) {
      for (size_t k = previous_start; k < out.size(); ++k) out[k].bottom = y1;
    } else {
      previous_start = out.size();
      for (const Interval& s : band) out.push_back(RECT{s.first, y0, s.second, y1});
      previous = band;
    }
    previous_bottom = y1;
  }
  return out;
}

}  // namespace

// Combining with an empty list is enough to drop empty rectangles, resolve overlaps and order the
// bands.
Rects NormalizeRects(const Rects& rects) {
  return Combine(rects, {}, [](bool x, bool) { return x; });
}

Rects CombineRects(const Rects& a, const Rects& b, int mode) {
  switch (mode) {
    case RGN_AND:
      return Combine(a, b, [](bool x, bool y) { return x && y; });
    case RGN_OR:
      return Combine(a, b, [](bool x, bool y) { return x || y; });
    case RGN_XOR:
      return Combine(a, b, [](bool x, bool y) { return x != y; });
    case RGN_DIFF:
      return Combine(a, b, [](bool x, bool y) { return x && !y; });
    // RGN_COPY and unknown modes yield the first list alone.
    default:
      return NormalizeRects(a);
  }
}

// Keeps the order of a, and disjoint input stays disjoint, so fills that walk the result touch
// each pixel once. Run the result through NormalizeRects before keeping it in a region, as
// EqualRgn compares lists literally.
Rects IntersectRects(const Rects& a, const RECT& r) {
  Rects out;
  for (const RECT& x : a) {
    RECT c{std::max(x.left, r.left), std::max(x.top, r.top), std::min(x.right, r.right),
           std::min(x.bottom, r.bottom)};
    if (!Empty(c)) out.push_back(c);
  }
  return out;  // bands stay bands when cut by one rectangle (merges may be missed: harmless)
}

// A common shift changes neither order nor adjacency, so a canonical list stays canonical.
void OffsetRects(Rects& rects, int dx, int dy) {
  for (RECT& r : rects) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  }
}

RECT BoundsOf(const Rects& rects) {
  if (rects.empty()) return RECT{0, 0, 0, 0};
  RECT box = rects.front();
  for (const RECT& r : rects) {
    box.left = std::min(box.left, r.left);
    box.top = std::min(box.top, r.top);
    box.right = std::max(box.right, r.right);
    box.bottom = std::max(box.bottom, r.bottom);
  }
  return box;
}

bool RectsContain(const Rects& rects, int x, int y) {
  for (const RECT& r : rects)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

int RegionComplexity(const Rects& rects) {
  return rects.empty() ? NULLREGION : rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The pixels whose centres lie inside the ellipse inscribed in the rectangle.
Rects EllipseRects(int left, int top, int right, int bottom, const RECT* within) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  Rects rows;
  double a = (static_cast<double>(right) - left) / 2.0,
         b = (static_cast<double>(bottom) - top) / 2.0;
  if (a <= 0 || b <= 0) return rows;
  double cx = left + a, cy = top + b;
  int first = top, last = bottom;
  // Only limits which rows and columns are produced. The centre and radii come from the full
  // rectangle, so the curve stays the same.
  if (within) {
    first = std::max<int>(first, within->top);
    last = std::min<int>(last, within->bottom);
  }
  for (int y = first; y < last; ++y) {
    // The row centre's distance from the middle, as a fraction of the vertical radius; sqrt(1 - dy
    // * dy) is then the share of the horizontal radius the row reaches.
    double dy = (y + 0.5 - cy) / b;
    double t = 1.0 - dy * dy;
    if (t < 0) continue;
    double half = a * std::sqrt(t);
    // Takes the first and last columns whose centres lie inside. In a 4 by 4 box, row 0 has half =
    // 1.32, so x0 = ceil(0.18) = 1 and x1 = floor(2.82) + 1 = 3, while row 1 spans 0 to 4.
    double x0 = std::max<double>(std::ceil(cx - half - 0.5), left);
    double x1 = std::min<double>(std::floor(cx + half - 0.5) + 1, right);
    if (within) {
      x0 = std::max<double>(x0, within->left);
      x1 = std::min<double>(x1, within->right);
    }
    // One rectangle per row, even when neighbouring rows are equal; NormalizeRects merges those
    // for a region.
    if (x1 > x0) rows.push_back(RECT{static_cast<LONG>(x0), y, static_cast<LONG>(x1), y + 1});
  }
  return rows;
}

}  // namespace platform::gdi
