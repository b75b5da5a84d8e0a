// CPoint, CSize and CRect: the Windows records with the class library's operations.
#pragma once

#include <windows.h>

#include <utility>

// Gives the Win32 SIZE, POINT and RECT records constructors, comparison and arithmetic while
// adding no data members or virtual functions, so the objects keep the records' memory layout.
// Sizes act as displacements: a point minus a point gives a size, and a point plus a size gives a
// point. CRect holds four edges rather than a position and an extent, and its moving and margin
// methods funnel into OffsetRect and InflateRect. Code that builds a rectangle from arbitrary
// corners calls NormalizeRect before measuring or testing it.
class CSize : public tagSIZE {
 public:
  CSize() noexcept { cx = cy = 0; }
  CSize(int x, int y) noexcept { cx = x, cy = y; }
  CSize(SIZE s) noexcept { cx = s.cx, cy = s.cy; }
  BOOL operator==(SIZE s) const noexcept { return cx == s.cx && cy == s.cy; }
  BOOL operator!=(SIZE s) const noexcept { return !(*this == s); }
  CSize operator+(SIZE s) const noexcept { return CSize(cx + s.cx, cy + s.cy); }
  CSize operator-(SIZE s) const noexcept { return CSize(cx - s.cx, cy - s.cy); }
  void operator+=(SIZE s) noexcept { cx += s.cx, cy += s.cy; }
  void operator-=(SIZE s) noexcept { cx -= s.cx, cy -= s.cy; }
};

class CPoint : public tagPOINT {
 public:
  CPoint() noexcept { x = y = 0; }
  CPoint(int ix, int iy) noexcept { x = ix, y = iy; }
  CPoint(POINT p) noexcept { x = p.x, y = p.y; }
  CPoint(SIZE s) noexcept { x = s.cx, y = s.cy; }
  // A packed point as messages carry it (x in the low word, both signed).
  explicit CPoint(LPARAM packed) noexcept {
    // The casts to SHORT bring back the sign that LOWORD and HIWORD drop. For 0xFFFE0005 the
    // result is x = 5 and y = -2; without the cast y would be 65534, which is wrong on a monitor
    // above the primary one.
    x = static_cast<SHORT>(LOWORD(packed));
    y = static_cast<SHORT>(HIWORD(packed));
  }
  void Offset(int dx, int dy) noexcept { x += dx, y += dy; }
  void Offset(POINT p) noexcept { Offset(p.x, p.y); }
  void SetPoint(int ix, int iy) noexcept { x = ix, y = iy; }
  BOOL operator==(POINT p) const noexcept { return x == p.x && y == p.y; }
  BOOL operator!=(POINT p) const noexcept { return !(*this == p); }
  void operator+=(SIZE s) noexcept { x += s.cx, y += s.cy; }
  void operator-=(SIZE s) noexcept { x -= s.cx, y -= s.cy; }
  void operator+=(POINT p) noexcept { x += p.x, y += p.y; }
  void operator-=(POINT p) noexcept { x -= p.x, y -= p.y; }
  CPoint operator+(SIZE s) const noexcept { return CPoint(x + s.cx, y + s.cy); }
  CPoint operator-(SIZE s) const noexcept { return CPoint(x - s.cx, y - s.cy); }
  CPoint operator+(POINT p) const noexcept { return CPoint(x + p.x, y + p.y); }
  CSize operator-(POINT p) const noexcept { return CSize(x - p.x, y - p.y); }
  CPoint operator-() const noexcept { return CPoint(-x, -y); }
};

class CRect : public tagRECT {
 public:
  CRect() noexcept { left = top = right = bottom = 0; }
  CRect(int l, int t, int r, int b) noexcept { left = l, top = t, right = r, bottom = b; }
  CRect(const RECT& r) noexcept { left = r.left, top = r.top, right = r.right, bottom = r.bottom; }
  CRect(LPCRECT r) noexcept { left = r->left, top = r->top, right = r->right, bottom = r->bottom; }
  CRect(POINT p, SIZE s) noexcept {
    left = p.x, top = p.y, right = p.x + s.cx, bottom = p.y + s.cy;
  }
  CRect(POINT top_left, POINT bottom_right) noexcept {
    left = top_left.x, top = top_left.y, right = bottom_right.x, bottom = bottom_right.y;
  }

  // The right and bottom edges lie just outside the rectangle, so no +1 is needed: edges 10 and 50
  // give 40. The result is negative while the edges are reversed.
  int Width() const noexcept { return right - left; }
  int Height() const noexcept { return bottom - top; }
  CSize Size() const noexcept { return CSize(Width(), Height()); }
  // Reinterprets the first two LONGs of the RECT as a point, so writing through the reference
  // moves the rectangle's corner. This holds while CPoint and CRect have no fields or virtual
  // functions of their own; adding one would shift the layout.
  CPoint& TopLeft() noexcept { return *reinterpret_cast<CPoint*>(this); }
  CPoint& BottomRight() noexcept { return *reinterpret_cast<CPoint*>(&right); }
  const CPoint& TopLeft() const noexcept { return *reinterpret_cast<const CPoint*>(this); }
  const CPoint& BottomRight() const noexcept { return *reinterpret_cast<const CPoint*>(&right); }
  CPoint CenterPoint() const noexcept { return CPoint((left + right) / 2, (top + bottom) / 2); }
  operator LPRECT() noexcept { return this; }
  operator LPCRECT() const noexcept { return this; }

  // A rectangle without area is empty wherever it lies, while IsRectNull wants four zeros: (5, 5,
  // 5, 9) is empty but not null.
  BOOL IsRectEmpty() const noexcept { return left >= right || top >= bottom; }
  BOOL IsRectNull() const noexcept { return left == 0 && right == 0 && top == 0 && bottom == 0; }
  BOOL PtInRect(POINT p) const noexcept {
    // Left and top are inside, right and bottom outside, so adjacent rectangles never both claim a
    // point: (0, 0, 10, 10) holds (9, 9) but not (10, 10).
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  void SetRect(int l, int t, int r, int b) noexcept { left = l, top = t, right = r, bottom = b; }
  void SetRectEmpty() noexcept { SetRect(0, 0, 0, 0); }
  void CopyRect(LPCRECT r) noexcept { *this = *r; }
  BOOL EqualRect(LPCRECT r) const noexcept {
    return left == r->left && top == r->top && right == r->right && bottom == r->bottom;
  }
  void InflateRect(int x, int y) noexcept { left -= x, top -= y, right += x, bottom += y; }
  void InflateRect(SIZE s) noexcept { InflateRect(s.cx, s.cy); }
  void InflateRect(int l, int t, int r, int b) noexcept {
    left -= l, top -= t, right += r, bottom += b;
  }
  // The four members of r are read as margins for the sides, not as positions.
  void InflateRect(LPCRECT r) noexcept { InflateRect(r->left, r->top, r->right, r->bottom); }
  // Takes x off both the left and the right side, so the width drops by twice x. Deflating (0, 0,
  // 4, 4) by 3 crosses the edges to (3, 3, 1, 1), which IsRectEmpty reports as empty.
  void DeflateRect(int x, int y) noexcept { InflateRect(-x, -y); }
  void DeflateRect(SIZE s) noexcept { InflateRect(-s.cx, -s.cy); }
  void DeflateRect(int l, int t, int r, int b) noexcept { InflateRect(-l, -t, -r, -b); }
  void DeflateRect(LPCRECT r) noexcept { DeflateRect(r->left, r->top, r->right, r->bottom); }
  void OffsetRect(int x, int y) noexcept { left += x, right += x, top += y, bottom += y; }
  void OffsetRect(POINT p) noexcept { OffsetRect(p.x, p.y); }
  void OffsetRect(SIZE s) noexcept { OffsetRect(s.cx, s.cy); }
  // Shifts by the distance from the present corner, which keeps the width and height.
  void MoveToXY(int x, int y) noexcept { OffsetRect(x - left, y - top); }
  void MoveToX(int x) noexcept { OffsetRect(x - left, 0); }
  void MoveToY(int y) noexcept { OffsetRect(0, y - top); }
  void NormalizeRect() noexcept {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
  BOOL IntersectRect(LPCRECT a, LPCRECT b) noexcept { return ::IntersectRect(this, a, b); }
  BOOL UnionRect(LPCRECT a, LPCRECT b) noexcept { return ::UnionRect(this, a, b); }

  void operator=(const RECT& r) noexcept {
    left = r.left, top = r.top, right = r.right, bottom = r.bottom;
  }
  BOOL operator==(const RECT& r) const noexcept { return EqualRect(&r); }
  BOOL operator!=(const RECT& r) const noexcept { return !EqualRect(&r); }
  void operator+=(POINT p) noexcept { OffsetRect(p); }
  void operator-=(POINT p) noexcept { OffsetRect(-p.x, -p.y); }
  CRect operator+(POINT p) const noexcept {
    CRect r(*this);
    r.OffsetRect(p);
    return r;
  }
  CRect operator-(POINT p) const noexcept {
    CRect r(*this);
    r.OffsetRect(-p.x, -p.y);
    return r;
  }
  // The rectangle is source and destination at once, which the Windows function allows. Without an
  // overlap it becomes (0, 0, 0, 0).
  void operator&=(const RECT& r) noexcept { IntersectRect(this, &r); }
  // UnionRect ignores an empty operand, so a loop may start from an empty rectangle and gather
  // others into it without dragging in the origin.
  void operator|=(const RECT& r) noexcept { UnionRect(this, &r); }
  CRect operator&(const RECT& r) const noexcept {
    CRect out;
    out.IntersectRect(this, &r);
    return out;
  }
  CRect operator|(const RECT& r) const noexcept {
    CRect out;
    out.UnionRect(this, &r);
    return out;
  }
};
