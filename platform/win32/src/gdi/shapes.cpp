// Lines and shapes: pens, rectangles, ellipses, polygons, region painting, and the user32
// rectangle calls (FillRect, FrameRect, InvertRect, DrawFocusRect).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "gdi_objects.h"
#include "platform/testing/faults.h"

namespace platform::gdi {
namespace {

// The ROP3 that draws a brush the way a ROP2 draws a pen.
DWORD Rop3OfRop2(int rop2) {
  // A ROP2 code less one is a truth table of four bits, indexed by pen bit times two plus
  // destination bit. A ROP3 code has eight bits, indexed by pattern, source and destination. The
  // loop copies each answer to both source values, so the source never matters. R2_COPYPEN is 13:
  // the table is 12 (binary 1100), bits 4 to 7 get set, and the result is 0xF00000, the high word
  // of PATCOPY. R2_XORPEN gives 0x5A in the same way, as in PATINVERT.
  unsigned table = static_cast<unsigned>(rop2 - 1) & 0x0f, code = 0;
  for (unsigned i = 0; i < 8; ++i) {
    unsigned p = (i >> 2) & 1, d = i & 1;
    if (table & (1u << ((p << 1) | d))) code |= 1u << i;
  }
  return code << 16;
}

// A pen made ready for one drawing call: its colour is already a surface pixel and its width is at
// least 1. It holds a reference to the Drawing, so it must not outlive it.
struct PenPlot {
  Drawing& drawing;
  std::uint32_t color;
  int width;
  int rop2;
  bool null;

  // Every pixel of a surface rectangle, through the pen's ROP2.
  void Fill(const RECT& r) {
    // A null pen returns before touching a pixel here and in Plot, so callers can run their
    // outline code without testing for PS_NULL.
    if (null) return;
    PaintClipped(drawing, r, [&](int, int, std::uint32_t& pixel) {
      pixel = Rop2(rop2, color, pixel & 0xffffff);
    });
  }

  void Plot(int x, int y) {
    if (null) return;
    // The pen is a square with its extra pixel to the right and below when the width is even.
    // Width 3 at x = 10 covers 9 to 11, and width 4 covers 9 to 12.
    int x0 = x - (width - 1) / 2, y0 = y - (width - 1) / 2;
    Surface& s = drawing.surface();
    for (int py = y0; py < y0 + width; ++py)
      for (int px = x0; px < x0 + width; ++px) {
        // The clip is tested for each pixel of the square, so a wide pen centred outside the clip
        // still paints the part that reaches into it.
        if (!RectsContain(drawing.clip(), px, py)) continue;
        std::uint32_t& d = s.pixels()[static_cast<size_t>(py) * s.width() + px];
        d = Rop2(rop2, color, d & 0xffffff);
      }
  }
};

// The colour and ROP2 are read once, here; a later change to the DC does not reach a PenPlot
// already built. A pen marked dc_color takes the DC's own pen colour, and a width of 0 becomes one
// pixel.
PenPlot PenOf(Drawing& drawing) {
  DC& dc = drawing.dc();
  const Pen& pen = *dc.state.pen;
  COLORREF color = pen.dc_color ? dc.state.dc_pen_color : pen.color;
  return PenPlot{drawing, ToPixel(dc, color), std::max(pen.width, 1), dc.state.rop2,
                 pen.style == PS_NULL};
}

// Bresenham from a to b, leaving out b, as LineTo does. A line reaching far beyond the surface
// is first cut to the surface (with a margin for the pen), so that its cost stays that of the
// pixels drawn.
void Line(PenPlot& pen, POINT a, POINT b) {
  const Surface& s = pen.drawing.surface();
  long long margin = pen.width + 2;
  double x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
  double lo_x = -margin, lo_y = -margin, hi_x = s.width() + margin, hi_y = s.height() + margin;
  // Lines with all coordinates within 32768 of zero skip the cutting and go to the integer loop
  // with their exact end points.
  bool far = std::max({std::abs(x0), std::abs(y0), std::abs(x1), std::abs(y1)}) > 32768;
  if (far) {
    // Liang-Barsky against the enlarged surface.
    double t0 = 0, t1 = 1, dx = x1 - x0, dy = y1 - y0;
    // Narrows the visible part t0..t1 of the line against one edge; p tells whether the line runs
    // inwards (negative) or outwards (positive), and q how far its start lies inside. With p at 0
    // the line is parallel to the edge and stays only if it starts inside. Take a level line from
    // x = -100000 to 100000 with a pen of width 1, so a margin of 3: for the left edge p is
    // -200000 and q is -99997, t0 becomes 0.499985, and the line now starts at x = -3.
    auto clip = [&](double p, double q) {
      if (p == 0) return q >= 0;
      double r = q / p;
      if (p < 0) {
        if (r > t1) return false;
        t0 = std::max(t0, r);
      } else {
        if (r < t0) return false;
        t1 = std::min(t1, r);
      }
      return true;
    };
    if (!clip(-dx, x0 - lo_x) || !clip(dx, hi_x - x0) || !clip(-dy, y0 - lo_y) ||
        !clip(dy, hi_y - y0))
      return;
    // Both ends are worked out from the original start and the full length, so that the second cut
    // does not build on the rounding of the first.
    a = POINT{static_cast<LONG>(std::lround(x0 + t0 * dx)),
              static_cast<LONG>(std::lround(y0 + t0 * dy))};
    POINT end{static_cast<LONG>(std::lround(x0 + t1 * dx)),
              static_cast<LONG>(std::lround(y0 + t1 * dy))};
    // The cut end is a drawn pixel unless it is the line's own end.
    bool own_end = t1 >= 1;
    if (!own_end) pen.Plot(end.x, end.y);
    b = end;
  }
  // The step loop uses integers only: dx is positive, dy negative, and err holds the balance
  // between them. From (0,0) to (3,1) err starts at 2 and the loop plots (0,0), (1,0) and (2,1),
  // then stops on (3,1) without plotting it. When both ends are the same pixel nothing is drawn.
  int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
  int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  int x = a.x, y = a.y;
  while (x != b.x || y != b.y) {
    pen.Plot(x, y);
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// The rectangles must not overlap when the rop depends on the destination: with DSTINVERT a pixel
// covered twice would be inverted back.
void FillRects(Drawing& drawing, const Rects& rects, const PatternSource& pattern, DWORD rop) {
  for (const RECT& r : rects) PatRect(drawing, r, pattern, rop);
}

// The outline of a convex shape given as rows (one span per row): the pixels with a
// 4-neighbour outside.
void Outline(PenPlot& pen, const Rects& rows) {
  if (rows.empty()) return;
  std::map<LONG, std::pair<LONG, LONG>> spans;
  for (const RECT& r : rows)
    for (LONG y = r.top; y < r.bottom; ++y) {
      // Rectangles that share a row are merged into one span from the leftmost to the rightmost
      // edge. That is right for convex shapes only, as a gap within a row would count as covered.
      auto [it, fresh] = spans.try_emplace(y, r.left, r.right);
      if (!fresh) {
        it->second.first = std::min(it->second.first, r.left);
        it->second.second = std::max(it->second.second, r.right);
      }
    }
  // Spans are half open, and a row that is not in the map covers nothing. This is why the first
  // and last rows of a shape are plotted over their full length.
  auto covers = [&](LONG y, LONG x) {
    auto it = spans.find(y);
    return it != spans.end() && x >= it->second.first && x < it->second.second;
  };
  // Each outline pixel is plotted once, which matters for ROP2 codes that depend on the
  // destination. If a row spans 2 to 8, the row above 4 to 6 and the row below 2 to 8, the pixels
  // 2, 3, 6 and 7 are plotted; 4 and 5 have neighbours on all sides.
  for (const auto& [y, span] : spans) {
    for (LONG x = span.first; x < span.second; ++x)
      if (x == span.first || x == span.second - 1 || !covers(y - 1, x) || !covers(y + 1, x))
        pen.Plot(x, y);
  }
}

// Rows worth computing for a shape drawn on `drawing`: the surface and a pixel around it.
RECT Around(Drawing& d) {
  // The extra pixel keeps false edges off the surface. A shape cut at -1 or at width + 1 has its
  // cut edge at x = -1 or x = width, and there Outline plots it instead of along the visible
  // border.
  return RECT{-1, -1, d.surface().width() + 1, d.surface().height() + 1};
}

// Swapping the edges is enough because rectangles are half open: left 5 and right 2 become 2 to 5,
// still three pixels wide.
RECT Ordered(RECT r) {
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
  return r;
}

}  // namespace

// A brush handle as FillRect takes it: a brush, or a system colour index + 1.
std::shared_ptr<Brush> BrushArgument(HBRUSH hbr) {
  // Small values cannot be told from handles by type, so the range decides. COLOR_WINDOW is 5, so
  // a caller passes 6 and gets a brush with sys_color 5. That brush is not entered in the handle
  // table and lives only as long as the returned pointer. A value of 0 is not a colour and goes to
  // Expect like a handle.
  auto value = reinterpret_cast<std::uintptr_t>(hbr);
  if (value >= 1 && value <= COLOR_MENUBAR + 1) {
    auto brush = std::make_shared<Brush>();
    brush->sys_color = static_cast<int>(value - 1);
    return brush;
  }
  return Expect<Brush>(hbr);
}

// Fills a logical rectangle with a brush (PATCOPY), as FillRect does.
bool FillLogical(HDC hdc, const RECT& r, const Brush* brush, DWORD rop) {
  Drawing drawing(hdc);
  // A DC that has nothing to draw on counts as success, and only a missing DC fails. The other
  // drawing calls follow the same rule.
  if (!drawing) return drawing.has_dc();
  // The brush may be null for a rop that does not use the pattern, as InvertRect does with
  // DSTINVERT.
  PatRect(drawing, drawing.dc().ToSurface(Ordered(r)), PatternOf(drawing.dc(), brush), rop);
  return true;
}

}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return FALSE;
  // The old position must be handed out before it is overwritten. It is kept in logical units and
  // mapped only when LineTo draws.
  if (lppt) *lppt = dc->state.position;
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  Drawing drawing(hdc);
  if (!drawing) {
    if (!drawing.has_dc()) return FALSE;
    return TRUE;
  }
  DC& dc = drawing.dc();
  PenPlot pen = PenOf(drawing);
  // The end pixel is left out, so a following LineTo, which starts there, draws it once; with an
  // XOR pen a second hit would erase it.
  Line(pen, dc.ToSurface(dc.state.position.x, dc.state.position.y), dc.ToSurface(x, y));
  dc.state.position = POINT{x, y};
  // The whole surface is passed because the extent of the drawn line is not tracked.
  SnapMono(drawing, RECT{0, 0, drawing.surface().width(), drawing.surface().height()});
  return TRUE;
}

BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt) {
  if (!apt || cpt < 2) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Drawing drawing(hdc);
  if (!drawing) return drawing.has_dc();
  DC& dc = drawing.dc();
  PenPlot pen = PenOf(drawing);
  // Each segment leaves out its end and the next one draws it as its start, so joints are hit once
  // and the very last point stays undrawn. The DC's current position is neither used nor moved.
  for (int i = 0; i + 1 < cpt; ++i)
    Line(pen, dc.ToSurface(apt[i].x, apt[i].y), dc.ToSurface(apt[i + 1].x, apt[i + 1].y));
  return TRUE;
}

BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt) {
  if (!apt || cpt < 2) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Drawing drawing(hdc);
  if (!drawing) return drawing.has_dc();
  DC& dc = drawing.dc();
  std::vector<POINT> pts;
  // The points are mapped once, so that the interior and the outline work from the same surface
  // pixels.
  for (int i = 0; i < cpt; ++i) pts.push_back(dc.ToSurface(apt[i].x, apt[i].y));
  // Interior: pixel centres inside by the even-odd rule (ALTERNATE).
  LONG top = pts[0].y, bottom = pts[0].y;
  for (const POINT& p : pts) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  Rects rows;
  // Only rows on or next to the surface are computed, so a huge polygon costs no more rows than
  // the surface has, plus two.
  top = std::max<LONG>(top, -1);
  bottom = std::min<LONG>(bottom, drawing.surface().height() + 1);
  for (LONG y = top; y < bottom; ++y) {
    // Vertices have whole coordinates, so a scanline at y + 0.5 never passes through one. Each
    // edge is then clearly crossed or not, the crossings come in pairs, and a level edge never
    // reaches the division by its height.
    double cy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      POINT a = pts[i], b = pts[(i + 1) % pts.size()];
      if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy))
        xs.push_back(a.x + (cy - a.y) * (static_cast<double>(b.x) - a.x) /
                               (static_cast<double>(b.y) - a.y));
    }
    // Sorted crossings are taken two by two: between the first and second is inside, between the
    // second and third is outside, and so on.
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      double limit = drawing.surface().width() + 1.0;
      // Adding 0.5 and cutting the fraction picks the pixels whose centres lie between the
      // crossings: 2.3 and 5.7 give x0 = 2 and x1 = 6, so pixels 2 to 5. The clamp comes before
      // the cast, since casting a double beyond the range of LONG is undefined.
      LONG x0 = static_cast<LONG>(std::clamp(xs[i] + 0.5, -1.0, limit));
      LONG x1 = static_cast<LONG>(std::clamp(xs[i + 1] + 0.5, -1.0, limit));
      if (x1 > x0) rows.push_back(RECT{x0, y, x1, y + 1});
    }
  }
  FillRects(drawing, NormalizeRects(rows), PatternOf(dc, dc.state.brush.get()),
            Rop3OfRop2(dc.state.rop2));
  PenPlot pen = PenOf(drawing);
  // The remainder joins the last point to the first. Every vertex is drawn as the start of its own
  // edge, so the closed outline has no gap although Line leaves out its end. It comes after the
  // fill so that the pen lies on top.
  for (size_t i = 0; i < pts.size(); ++i) Line(pen, pts[i], pts[(i + 1) % pts.size()]);
  return TRUE;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  Drawing drawing(hdc);
  if (!drawing) return drawing.has_dc();
  DC& dc = drawing.dc();
  RECT r = Ordered(dc.ToSurface(RECT{left, top, right, bottom}));
  PenPlot pen = PenOf(drawing);
  PatternSource brush = PatternOf(dc, dc.state.brush.get());
  DWORD rop = Rop3OfRop2(dc.state.rop2);
  if (pen.null) {
    // Without a pen the filled area is one pixel smaller each way, as on Windows.
    PatRect(drawing, RECT{r.left, r.top, r.right - 1, r.bottom - 1}, brush, rop);
    return TRUE;
  }
  int w = pen.width;
  // The brush fills only what the frame leaves free; with a ROP2 that mixes with the destination,
  // a fill under the frame would change the pen's result.
  PatRect(drawing, RECT{r.left + w, r.top + w, r.right - w, r.bottom - w}, brush, rop);
  if (r.right <= r.left || r.bottom <= r.top) return TRUE;
  // The frame lies inside the rectangle.
  w = static_cast<int>(std::min<long long>({w, (static_cast<long long>(r.right) - r.left + 1) / 2,
                                            (static_cast<long long>(r.bottom) - r.top + 1) / 2}));
  // The pen width has been cut to half the shorter side, rounded up, so that the bands stay inside
  // the rectangle. A 10 by 4 rectangle with a pen of 5 gets w = 2: the top and bottom bands cover
  // all four rows and the side strips are empty. The side strips start below the top band and end
  // above the bottom one, so the corners are not painted again.
  pen.Fill(RECT{r.left, r.top, r.right, r.top + w});
  pen.Fill(RECT{r.left, r.bottom - w, r.right, r.bottom});
  pen.Fill(RECT{r.left, r.top + w, r.left + w, r.bottom - w});
  pen.Fill(RECT{r.right - w, r.top + w, r.right, r.bottom - w});
  SnapMono(drawing, r);
  return TRUE;
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
  Drawing drawing(hdc);
  if (!drawing) return drawing.has_dc();
  DC& dc = drawing.dc();
  RECT r = Ordered(dc.ToSurface(RECT{left, top, right, bottom}));
  PenPlot pen = PenOf(drawing);
  if (pen.null) r.right -= 1, r.bottom -= 1;
  long long rw = static_cast<long long>(r.right) - r.left,
            rh = static_cast<long long>(r.bottom) - r.top;
  // A corner ellipse can be no larger than the rectangle, and a negative size counts as positive.
  // A width of 30 on a rectangle 20 wide becomes 20, and the left and right curves then meet in
  // the middle.
  LONG ew = static_cast<LONG>(std::min<long long>(std::llabs(width), rw));
  LONG eh = static_cast<LONG>(std::min<long long>(std::llabs(height), rh));
  // The shape: the rectangle with its corners cut along the corner ellipses, worked out only
  // around the surface.
  RECT around = Around(drawing);
  // The limits of two crossing bars, one of full height between the corner columns and one of full
  // width between the corner rows. For a rectangle of 100 by 60 at the origin with corners of 20
  // by 10, cut is 10, 5, 90, 55.
  RECT cut{std::max<LONG>(r.left + ew / 2, around.left), std::max<LONG>(r.top + eh / 2, around.top),
           std::min<LONG>(r.right - ew / 2, around.right),
           std::min<LONG>(r.bottom - eh / 2, around.bottom)};
  Rects shape = CombineRects(Rects{RECT{cut.left, std::max(r.top, around.top), cut.right,
                                        std::min(r.bottom, around.bottom)},
                                   RECT{std::max(r.left, around.left), cut.top,
                                        std::min(r.right, around.right), cut.bottom}},
                             {}, RGN_OR);
  // Adds one whole ellipse in each corner. In the example above they start at x = 0 or 80 and y =
  // 0 or 50; the bars already cover their inner parts, so only the outer quarters add to the
  // shape.
  for (LONG cx : {r.left, r.right - ew})
    for (LONG cy : {r.top, r.bottom - eh})
      shape = CombineRects(shape, EllipseRects(cx, cy, cx + ew, cy + eh, &around), RGN_OR);
  FillRects(drawing, shape, PatternOf(dc, dc.state.brush.get()), Rop3OfRop2(dc.state.rop2));
  Outline(pen, shape);
  return TRUE;
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  Drawing drawing(hdc);
  if (!drawing) return drawing.has_dc();
  DC& dc = drawing.dc();
  RECT r = Ordered(dc.ToSurface(RECT{left, top, right, bottom}));
  PenPlot pen = PenOf(drawing);
  if (pen.null) r.right -= 1, r.bottom -= 1;
  RECT around = Around(drawing);
  // The same rows serve the brush and the pen, so the outline always sits on the edge of the
  // filled area. The limits keep an ellipse far larger than the surface from producing rows nobody
  // sees.
  Rects rows = EllipseRects(r.left, r.top, r.right, r.bottom, &around);
  FillRects(drawing, rows, PatternOf(dc, dc.state.brush.get()), Rop3OfRop2(dc.state.rop2));
  Outline(pen, rows);
  SnapMono(drawing, r);
  return TRUE;
}

BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr) {
  // The lock is held from the look-up of the handles to the end of the painting. PaintRgn calls in
  // here with the lock already taken, so GdiLock has to allow the same thread to enter again.
  Guard guard(GdiLock());
  auto region = Expect<Region>(hrgn);
  auto brush = Expect<Brush>(hbr);
  if (!region || !brush) return FALSE;
  Drawing drawing(hdc);
  if (!drawing) return drawing.has_dc();
  // A copy, because the offset below must not move the region object itself. The region is only
  // shifted to where the logical origin lies on the surface, not scaled.
  Rects rects = region->rects;
  POINT o = drawing.dc().ToSurface(0, 0);
  OffsetRects(rects, o.x, o.y);
  // The fill is a plain PATCOPY; the DC's ROP2 has no say here, nor in PaintRgn, which ends up in
  // this call.
  FillRects(drawing, rects, PatternOf(drawing.dc(), brush.get()), PATCOPY);
  return TRUE;
}

BOOL WINAPI PaintRgn(HDC hdc, HRGN hrgn) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return FALSE;
  return FillRgn(hdc, hrgn, static_cast<HBRUSH>(dc->state.brush->handle));
}

BOOL WINAPI InvertRgn(HDC hdc, HRGN hrgn) {
  Guard guard(GdiLock());
  auto region = Expect<Region>(hrgn);
  if (!region) return FALSE;
  Drawing drawing(hdc);
  if (!drawing) return drawing.has_dc();
  Rects rects = region->rects;
  POINT o = drawing.dc().ToSurface(0, 0);
  OffsetRects(rects, o.x, o.y);
  // DSTINVERT reads the destination alone, so an empty pattern is enough.
  FillRects(drawing, rects, PatternSource{}, DSTINVERT);
  return TRUE;
}

BOOL WINAPI FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h) {
  Guard guard(GdiLock());
  auto region = Expect<Region>(hrgn);
  auto brush = Expect<Brush>(hbr);
  if (!region || !brush) return FALSE;
  // The frame: the region less the region shrunk by w and h.
  Rects inner = region->rects;
  // A pixel stays in the inner part only if the pixels w to its left and right and h above and
  // below are in the region too. Each copy is moved from the region, not from the shrinking inner
  // part, so the shifts do not add up. A 10 by 10 square with w = h = 1 leaves 1 to 9 both ways
  // and so a frame one pixel thick; with w = h = 0 the frame is empty.
  for (int dx : {-w, w}) {
    Rects moved = region->rects;
    OffsetRects(moved, dx, 0);
    inner = CombineRects(inner, moved, RGN_AND);
  }
  for (int dy : {-h, h}) {
    Rects moved = region->rects;
    OffsetRects(moved, 0, dy);
    inner = CombineRects(inner, moved, RGN_AND);
  }
  Rects frame = CombineRects(region->rects, inner, RGN_DIFF);
  Drawing drawing(hdc);
  if (!drawing) return drawing.has_dc();
  POINT o = drawing.dc().ToSurface(0, 0);
  OffsetRects(frame, o.x, o.y);
  FillRects(drawing, frame, PatternOf(drawing.dc(), brush.get()), PATCOPY);
  return TRUE;
}

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  Guard guard(GdiLock());
  if (!lprc) return 0;
  auto brush = BrushArgument(hbr);
  if (!brush) return 0;
  return FillLogical(hDC, *lprc, brush.get(), PATCOPY) ? 1 : 0;
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  Guard guard(GdiLock());
  if (!lprc) return 0;
  auto brush = BrushArgument(hbr);
  if (!brush) return 0;
  RECT r = *lprc;
  // An empty or reversed rectangle is a success that draws nothing; unlike FillRect, this call
  // does not put the edges in order.
  if (r.right <= r.left || r.bottom <= r.top) return 1;
  // Four strips, each one logical unit thick. They overlap at the corners, which does no harm with
  // PATCOPY as the same brush pixel is written again. The first strip that fails ends the call.
  bool ok = FillLogical(hDC, RECT{r.left, r.top, r.right, r.top + 1}, brush.get(), PATCOPY) &&
            FillLogical(hDC, RECT{r.left, r.bottom - 1, r.right, r.bottom}, brush.get(), PATCOPY) &&
            FillLogical(hDC, RECT{r.left, r.top, r.left + 1, r.bottom}, brush.get(), PATCOPY) &&
            FillLogical(hDC, RECT{r.right - 1, r.top, r.right, r.bottom}, brush.get(), PATCOPY);
  return ok ? 1 : 0;
}

BOOL WINAPI InvertRect(HDC hDC, const RECT* lprc) {
  if (!lprc) return FALSE;
  return FillLogical(hDC, *lprc, nullptr, DSTINVERT);
}

BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc) {
  if (!lprc) return FALSE;
  Drawing drawing(hDC);
  if (!drawing) return drawing.has_dc();
  RECT r = Ordered(drawing.dc().ToSurface(*lprc));
  if (r.right <= r.left || r.bottom <= r.top) return TRUE;
  Surface& s = drawing.surface();
  // Every other pixel of the frame, inverted: drawing it twice takes it away.
  auto flip = [&](int x, int y) {
    // The pattern is counted from the top left corner, so it looks the same wherever the rectangle
    // lies. With the corner at (3,4), the pixels x = 3, 5 and 7 of the top row are flipped and 4
    // and 6 are not.
    if (((x + y) & 1) != ((r.left + r.top) & 1)) return;
    if (!RectsContain(drawing.clip(), x, y)) return;
    s.pixels()[static_cast<size_t>(y) * s.width() + x] ^= 0xffffff;
  };
  for (int x = r.left; x < r.right; ++x) {
    flip(x, r.top);
    // With a single row, top and bottom are the same pixels, and flipping them twice would leave
    // nothing visible. The test for a single column further down has the same reason.
    if (r.bottom - 1 != r.top) flip(x, r.bottom - 1);
  }
  // The first and last rows are left out because the loop above has already flipped the corners.
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    flip(r.left, y);
    if (r.right - 1 != r.left) flip(r.right - 1, y);
  }
  return TRUE;
}

}  // extern "C"
