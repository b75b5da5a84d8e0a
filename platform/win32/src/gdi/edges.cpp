// DrawEdge and DrawFrameControl in the colours of the classic 3-D look.
#include <algorithm>

#include "gdi_objects.h"

namespace platform::gdi {
// Paints edges, check boxes, radio buttons, scroll arrows and the caption cross entirely out of
// solid rectangles, which FillColor passes to FillLogical. DrawFrameControl picks the shape from
// the type and state bits, and leaves button edges to DrawEdge, which paints up to two nested
// rings and then the middle. Both entry points take GDI's lock and check the device context first;
// the helpers rely on that and check nothing themselves. Results of single fills are ignored, so
// TRUE means that the arguments were accepted.
bool FillLogical(HDC hdc, const RECT& r, const Brush* brush, DWORD rop);

namespace {

// The brush lives on the stack and never enters the handle table; its defaults make it solid, so
// only the colour has to be set.
bool FillColor(HDC hdc, const RECT& r, COLORREF color) {
  Brush brush;
  brush.color = color;
  return FillLogical(hdc, r, &brush, PATCOPY);
}

// One ring of an edge: top-left and bottom-right colours, on the sides that `flags` names.
void Ring(HDC hdc, const RECT& r, COLORREF top_left, COLORREF bottom_right, UINT flags) {
  if (flags & BF_LEFT) FillColor(hdc, RECT{r.left, r.top, r.left + 1, r.bottom}, top_left);
  if (flags & BF_TOP) FillColor(hdc, RECT{r.left, r.top, r.right, r.top + 1}, top_left);
  // Right and bottom come after left and top, so the two shared corners take the bottom-right
  // colour: in a 10 by 10 ring at (0, 0), pixels (9, 0) and (0, 9) are `bottom_right`.
  if (flags & BF_RIGHT) FillColor(hdc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottom_right);
  if (flags & BF_BOTTOM)
    FillColor(hdc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottom_right);
}

// Takes the same flags as Ring, so the next ring lies flush inside the last one. A side without a
// line does not move: {0, 0, 10, 10} with only left and top becomes {1, 1, 10, 10}.
void Shrink(RECT& r, UINT flags) {
  if (flags & BF_LEFT) ++r.left;
  if (flags & BF_TOP) ++r.top;
  if (flags & BF_RIGHT) --r.right;
  if (flags & BF_BOTTOM) --r.bottom;
}

// Pixels of a pattern drawn in `color`, rows of '#' from the top-left at (x, y).
void Glyph(HDC hdc, int x, int y, const char* const* rows, int count, COLORREF color) {
  // Each row ends at its own terminating null, so rows may differ in length; `count` must not
  // exceed the number of rows. Other characters leave the background as it is.
  for (int j = 0; j < count; ++j)
    for (int i = 0; rows[j][i]; ++i)
      if (rows[j][i] == '#') FillColor(hdc, RECT{x + i, y + j, x + i + 1, y + j + 1}, color);
}

void CheckBox(HDC hdc, const RECT& rc, UINT state) {
  // The box is square, at most 13 pixels, and centred: in a 20 by 16 rectangle it is 13 wide and
  // starts 3 pixels right and 1 down.
  int size = static_cast<int>(std::min<LONG>({rc.right - rc.left, rc.bottom - rc.top, 13}));
  int x = rc.left + (rc.right - rc.left - size) / 2, y = rc.top + (rc.bottom - rc.top - size) / 2;
  RECT box{x, y, x + size, y + size};
  // Flat and mono boxes have one ring and the others two, so a 13-pixel box keeps an interior of
  // 11 or 9 pixels.
  bool flat = state & (DFCS_FLAT | DFCS_MONO);
  if (flat) {
    Ring(hdc, box, SysColor(COLOR_BTNSHADOW), SysColor(COLOR_BTNSHADOW), BF_RECT);
    Shrink(box, BF_RECT);
  } else {
    Ring(hdc, box, SysColor(COLOR_BTNSHADOW), SysColor(COLOR_BTNHIGHLIGHT), BF_RECT);
    Shrink(box, BF_RECT);
    Ring(hdc, box, SysColor(COLOR_3DDKSHADOW), SysColor(COLOR_3DLIGHT), BF_RECT);
    Shrink(box, BF_RECT);
  }
  bool face = state & (DFCS_PUSHED | DFCS_INACTIVE);
  FillColor(hdc, box, SysColor(face ? COLOR_BTNFACE : COLOR_WINDOW));
  if (state & DFCS_CHECKED) {
    static const char* const kCheck[] = {"      #", "     ##", "#   ###", "## ###",
                                         "#####",   " ###",    "  #"};
    COLORREF color = SysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    // Centres the 7 by 7 mark in what the rings left: an offset of 1 in a 9-pixel interior, 2 in
    // an 11-pixel one.
    int cx = box.left + (box.right - box.left - 7) / 2,
        cy = box.top + (box.bottom - box.top - 7) / 2;
    Glyph(hdc, cx, cy, kCheck, 7, color);
  }
}

void RadioButton(HDC hdc, const RECT& rc, UINT state) {
  int size = static_cast<int>(std::min<LONG>({rc.right - rc.left, rc.bottom - rc.top, 12}));
  int x = rc.left + (rc.right - rc.left - size) / 2, y = rc.top + (rc.bottom - rc.top - size) / 2;
  // Rings of the circle: the upper-left half in the shadow colours, the lower-right in the
  // light ones.
  Rects outer = EllipseRects(x, y, x + size, y + size);
  // Each ellipse is inset one pixel from the last, so subtracting neighbours leaves the two rings,
  // and `inner` is the face.
  Rects middle = EllipseRects(x + 1, y + 1, x + size - 1, y + size - 1);
  Rects inner = EllipseRects(x + 2, y + 2, x + size - 2, y + size - 2);
  auto paint = [&](const Rects& ring, COLORREF upper, COLORREF lower) {
    for (const RECT& r : ring)
      for (int py = r.top; py < r.bottom; ++py)
        for (int px = r.left; px < r.right; ++px) {
          // Splits the ring along the diagonal from bottom left to top right, pixel by pixel
          // because one rectangle may cross it. With size 12, offset (5, 5) sums to 10 and is
          // upper; (6, 5) sums to 11 and is lower.
          bool up = (px - x) + (py - y) < size - 1;
          FillColor(hdc, RECT{px, py, px + 1, py + 1}, up ? upper : lower);
        }
  };
  paint(CombineRects(outer, middle, RGN_DIFF), SysColor(COLOR_BTNSHADOW),
        SysColor(COLOR_BTNHIGHLIGHT));
  paint(CombineRects(middle, inner, RGN_DIFF), SysColor(COLOR_3DDKSHADOW), SysColor(COLOR_3DLIGHT));
  bool face = state & (DFCS_PUSHED | DFCS_INACTIVE);
  for (const RECT& r : inner) FillColor(hdc, r, SysColor(face ? COLOR_BTNFACE : COLOR_WINDOW));
  if (state & DFCS_CHECKED) {
    // For size 12, `d` is 4 and the dot, grown by one pixel on each side, spans offsets 3 to 9:
    // six pixels in the middle.
    int d = std::max(size / 3, 2);
    int cx = x + (size - d) / 2, cy = y + (size - d) / 2;
    COLORREF color = SysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    for (const RECT& r : EllipseRects(cx - 1, cy - 1, cx + d + 1, cy + d + 1))
      FillColor(hdc, r, color);
  }
}

// The arrow of a scroll button, a filled triangle in the middle of the button, moved by
// `shift` pixels right and down.
void ScrollArrow(HDC hdc, const RECT& r, UINT kind, int shift, COLORREF color) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  // A 16 by 16 button gives (16 - 4) / 3 = 4 rows, 1, 3, 5 and 7 pixels wide; very small buttons
  // still get one pixel.
  const int size = std::max(1, (std::min(w, h) - 4) / 3);  // rows of the triangle
  const int cx = r.left + w / 2 + shift, cy = r.top + h / 2 + shift;
  for (int i = 0; i < size; ++i) {
    switch (kind) {
      case DFCS_SCROLLUP:
        // Row `i` is 2i + 1 pixels wide, growing away from the tip; the other directions mirror or
        // turn this.
        FillColor(hdc, RECT{cx - i, cy - size / 2 + i, cx + i + 1, cy - size / 2 + i + 1}, color);
        break;
      case DFCS_SCROLLLEFT:
        FillColor(hdc, RECT{cx - size / 2 + i, cy - i, cx - size / 2 + i + 1, cy + i + 1}, color);
        break;
      case DFCS_SCROLLRIGHT:
        FillColor(hdc, RECT{cx + size / 2 - i, cy - i, cx + size / 2 - i + 1, cy + i + 1}, color);
        break;
      default:  // down and the combo box's button
        FillColor(hdc, RECT{cx - i, cy + size / 2 - i, cx + i + 1, cy + size / 2 - i + 1}, color);
        break;
    }
  }
}

}  // namespace
}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

BOOL WINAPI DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags) {
  Guard guard(GdiLock());
  // A null rectangle fails without touching the last error; a bad handle sets ERROR_INVALID_HANDLE
  // through Expect.
  if (!qrc || !Expect<DC>(hdc)) return FALSE;
  RECT r = *qrc;
  UINT sides = grfFlags & BF_RECT;
  COLORREF outer_tl = 0, outer_br = 0, inner_tl = 0, inner_br = 0;
  bool has_outer = edge & BDR_OUTER, has_inner = edge & BDR_INNER;
  // Mono wins over flat when both are given, and both ignore whether the edge is raised or sunken.
  if (grfFlags & BF_MONO) {
    outer_tl = outer_br = SysColor(COLOR_WINDOWFRAME);
    inner_tl = inner_br = SysColor(COLOR_WINDOW);
  } else if (grfFlags & BF_FLAT) {
    outer_tl = outer_br = SysColor(COLOR_BTNSHADOW);
    inner_tl = inner_br = SysColor(COLOR_BTNFACE);
  } else {
    // Soft swaps the top-left colours of the outer and inner rings; the bottom-right colours stay
    // the same.
    bool soft = grfFlags & BF_SOFT;
    if (edge & BDR_RAISEDOUTER) {
      outer_tl = SysColor(soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT);
      outer_br = SysColor(COLOR_3DDKSHADOW);
    } else if (edge & BDR_SUNKENOUTER) {
      outer_tl = SysColor(soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW);
      outer_br = SysColor(COLOR_BTNHIGHLIGHT);
    }
    if (edge & BDR_RAISEDINNER) {
      inner_tl = SysColor(soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT);
      inner_br = SysColor(COLOR_BTNSHADOW);
    } else if (edge & BDR_SUNKENINNER) {
      inner_tl = SysColor(soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW);
      inner_br = SysColor(COLOR_3DLIGHT);
    }
  }
  // Shrinking must follow the drawing, since the inner ring and the middle start from what is
  // left: {0, 0, 20, 20} with both rings on all sides ends as {2, 2, 18, 18}.
  if (has_outer) {
    Ring(hdc, r, outer_tl, outer_br, sides);
    Shrink(r, sides);
  }
  if (has_inner) {
    Ring(hdc, r, inner_tl, inner_br, sides);
    Shrink(r, sides);
  }
  // Shrinking can turn a narrow rectangle inside out: a width of 3 ends with left 2 and right 1,
  // and nothing is filled.
  if ((grfFlags & BF_MIDDLE) && r.right > r.left && r.bottom > r.top)
    FillColor(hdc, r, SysColor((grfFlags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE));
  if (grfFlags & BF_ADJUST) *qrc = r;
  return TRUE;
}

BOOL WINAPI DrawFrameControl(HDC hdc, LPRECT lprc, UINT uType, UINT uState) {
  // DrawEdge takes this lock again below, which works because the mutex is recursive.
  Guard guard(GdiLock());
  if (!lprc || !Expect<DC>(hdc)) return FALSE;
  RECT r = *lprc;
  // A checked control gets the sunken edge too, as a push button that stays down.
  bool pushed = uState & (DFCS_PUSHED | DFCS_CHECKED);
  UINT edge_flags = BF_RECT | BF_MIDDLE | BF_SOFT | ((uState & DFCS_FLAT) ? BF_FLAT : 0) |
                    ((uState & DFCS_MONO) ? BF_MONO : 0);
  switch (uType) {
    case DFC_BUTTON: {
      UINT kind = uState & 0x1f;
      if (kind & DFCS_BUTTONPUSH) {
        DrawEdge(hdc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, edge_flags);
        // Two pixels a side are the two rings of the edge; `r` itself still holds the full
        // control.
        if (uState & DFCS_ADJUSTRECT)
          *lprc = RECT{lprc->left + 2, lprc->top + 2, lprc->right - 2, lprc->bottom - 2};
        return TRUE;
      }
      if (kind & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK)) {
        RadioButton(hdc, r, uState);
        return TRUE;
      }
      // The check box style has no bit of its own to test, so it is what remains after the other
      // kinds.
      CheckBox(hdc, r, uState);
      return TRUE;
    }
    case DFC_CAPTION: {
      DrawEdge(hdc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, edge_flags);
      // The close button's code is zero, so it needs a comparison of the masked value, not a bit
      // test.
      if ((uState & 0x0f) == DFCS_CAPTIONCLOSE) {
        // The cross, two pixels thick, in the middle of the button.
        int size = std::min(r.right - r.left, r.bottom - r.top) - 8;
        // Buttons less than 10 pixels on their shorter side get no cross, and the call still
        // succeeds.
        if (size < 2) return TRUE;
        int x = r.left + (r.right - r.left - size) / 2 + (pushed ? 1 : 0);
        int y = r.top + (r.bottom - r.top - size) / 2 + (pushed ? 1 : 0);
        COLORREF color = SysColor((uState & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
        for (int i = 0; i < size; ++i) {
          FillColor(hdc, RECT{x + i, y + i, x + i + 2, y + i + 1}, color);
          // The second stroke runs from the right: with size 8, both strokes cover offsets 3 and 4
          // in row 3, where they cross.
          FillColor(hdc, RECT{x + size - 2 - i, y + i, x + size - i, y + i + 1}, color);
        }
      }
      return TRUE;
    }
    case DFC_SCROLL: {
      // A pushed arrow button is flat, its arrow one pixel down and right.
      DrawEdge(hdc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED,
               pushed ? (edge_flags | BF_FLAT) : edge_flags);
      const UINT kind = uState & 0x0f;
      const int shift = pushed ? 1 : 0;
      if (uState & DFCS_INACTIVE) {
        // The highlight goes first, one pixel further right and down, so that the shadow arrow
        // covers it and leaves only a light rim. In the other order the highlight would hide the
        // shadow.
        ScrollArrow(hdc, r, kind, shift + 1, SysColor(COLOR_BTNHIGHLIGHT));
        ScrollArrow(hdc, r, kind, shift, SysColor(COLOR_BTNSHADOW));
      } else {
        ScrollArrow(hdc, r, kind, shift, SysColor(COLOR_BTNTEXT));
      }
      return TRUE;
    }
    default:
      // Types not handled above get the plain button and report success.
      DrawEdge(hdc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, edge_flags);
      return TRUE;
  }
}

}  // extern "C"
