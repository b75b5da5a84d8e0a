// Raster operations and block transfers: BitBlt, StretchBlt, PatBlt, TransparentBlt, the DIB
// transfers to a device, and single pixels.
#include <algorithm>
#include <optional>
#include <vector>

#include "gdi_objects.h"
#include "platform/internal/not_modelled.h"
#include "platform/testing/faults.h"

namespace platform::gdi {

// A ROP3 code is a truth table: bit i of its byte is the result where pattern, source and
// destination have the bits P, S and D of i = 4P + 2S + D. The loop ORs in one minterm for each
// set bit, working on all 24 colour bits at once. Code 0x66 has bits 1, 2, 5 and 6 set, which are
// the rows where S and D differ, so it yields s ^ d. The switch gives the same answers for four
// common codes without the loop.
std::uint32_t Rop3(DWORD rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  switch (rop & 0x00ff0000) {
    case SRCCOPY & 0x00ff0000:
      return s & 0xffffff;
    case PATCOPY & 0x00ff0000:
      return p & 0xffffff;
    case BLACKNESS & 0x00ff0000:
      return 0;
    case WHITENESS & 0x00ff0000:
      return 0xffffff;
    default:
      break;
  }
  unsigned code = (rop >> 16) & 0xff;
  std::uint32_t result = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (!(code & (1u << i))) continue;
    result |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  // The inverted operands set the top byte, so it is masked off to keep pixels at 24 bits.
  return result & 0xffffff;
}

// The same scheme with two operands: R2 codes start at 1, so rop2 - 1 is the truth table, indexed
// by 2 * pen + destination. R2_XORPEN is 7, giving 6, bits 1 and 2, the rows where pen and
// destination differ.
std::uint32_t Rop2(int rop2, std::uint32_t pen, std::uint32_t d) {
  if (rop2 == R2_COPYPEN) return pen & 0xffffff;
  unsigned code = static_cast<unsigned>(rop2 - 1) & 0x0f;
  std::uint32_t result = 0;
  for (unsigned i = 0; i < 4; ++i) {
    if (!(code & (1u << i))) continue;
    result |= ((i & 2) ? pen : ~pen) & ((i & 1) ? d : ~d);
  }
  return result & 0xffffff;
}

// Gives the pattern's colour at a surface position. False means the pattern has nothing to paint
// there; *pixel is then not written and the caller must leave the destination as it is.
bool PatternSource::At(int x, int y, std::uint32_t* pixel) const {
  if (null) return false;
  if (!brush || brush->style == BS_SOLID) {
    *pixel = solid;
    return true;
  }
  // Positions count from the brush origin, so neighbouring fills made with the same origin join
  // without a seam.
  int px = x - origin.x, py = y - origin.y;
  if (brush->style == BS_HATCHED) {
    // C++ remainders take the sign of the dividend, so left of or above the origin px % 8 is
    // negative. Adding 8 and reducing again brings it into 0..7: px = -3 gives -3, then 5.
    int hx = ((px % 8) + 8) % 8, hy = ((py % 8) + 8) % 8;
    bool on = false;
    switch (brush->hatch) {
      case HS_HORIZONTAL:
        on = hy == 7;
        break;
      case HS_VERTICAL:
        on = hx == 7;
        break;
      case HS_FDIAGONAL:
        on = hx == hy;
        break;
      case HS_BDIAGONAL:
        on = hx == 7 - hy;
        break;
      case HS_CROSS:
        on = hx == 7 || hy == 7;
        break;
      default:
        on = hx == hy || hx == 7 - hy;
        break;
    }
    if (on) {
      *pixel = solid;
      return true;
    }
    // With a transparent background the gaps between hatch lines keep what is already on the
    // surface; otherwise they get the background colour.
    if (transparent_hatch) return false;
    *pixel = bk;
    return true;
  }
  // Styles other than solid, null and hatched end up here, so such a brush must carry a pattern
  // surface. An empty one paints nothing, which also keeps the remainders below from dividing by
  // zero.
  const Surface& pattern = *brush->pattern;
  if (pattern.width() == 0 || pattern.height() == 0) return false;
  int w = pattern.width(), h = pattern.height();
  std::uint32_t raw =
      pattern.pixels()[static_cast<size_t>(((py % h) + h) % h) * w + ((px % w) + w) % w] & 0xffffff;
  *pixel = brush->pattern_mono ? (raw ? bk : text) : raw;
  return true;
}

// Resolves a brush against the DC as it is now: colours become destination pixels, so later
// changes to the DC do not reach the result. The brush itself is held by pointer and must outlive
// the PatternSource.
PatternSource PatternOf(const DC& dc, const Brush* brush) {
  PatternSource p;
  p.brush = brush;
  // Without a paintable brush the colours are never resolved and null is not cleared, which At and
  // PatRect test before using them.
  if (!brush || brush->style == BS_NULL) return p;
  p.null = false;
  // The DC's own brush colour goes first, then a system colour looked up at each call, and last
  // the colour stored in the brush.
  COLORREF color = brush->dc_color         ? dc.state.dc_brush_color
                   : brush->sys_color >= 0 ? SysColor(brush->sys_color)
                                           : brush->color;
  p.solid = ToPixel(dc, color);
  p.text = ToPixel(dc, dc.state.text_color);
  p.bk = ToPixel(dc, dc.state.bk_color);
  p.transparent_hatch = dc.state.bk_mode == TRANSPARENT;
  // The origin is in surface coordinates, as are the x and y given to At, so the pattern moves
  // with the DC's origin on the surface.
  POINT o = dc.DeviceOrigin();
  p.origin = POINT{o.x + dc.state.brush_org.x, o.y + dc.state.brush_org.y};
  return p;
}

// Restores the rule that a monochrome bitmap's surface holds only black and white after something
// has drawn other colours into r. It looks at the surface bounds and not at the clip, which does
// no harm to pixels that are already black or white, since both map to themselves.
void SnapMono(Drawing& drawing, const RECT& r) {
  auto bitmap = drawing.dc().TargetBitmap();
  if (!bitmap || !bitmap->mono) return;
  Surface& s = drawing.surface();
  RECT c{std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0), std::min<LONG>(r.right, s.width()),
         std::min<LONG>(r.bottom, s.height())};
  for (int y = c.top; y < c.bottom; ++y)
    for (int x = c.left; x < c.right; ++x) {
      std::uint32_t& p = s.pixels()[static_cast<size_t>(y) * s.width() + x];
      unsigned sum = ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
      // The threshold is about half of the largest sum, 765: grey 128 sums to 384 and turns white,
      // grey 127 sums to 381 and turns black.
      p = sum >= 384 ? 0xffffff : 0;
    }
}

// The clip test is the only bounds check here, so it relies on the clip lying within the surface.
void SetClippedPixel(Drawing& drawing, int x, int y, std::uint32_t pixel) {
  if (!RectsContain(drawing.clip(), x, y)) return;
  Surface& s = drawing.surface();
  s.pixels()[static_cast<size_t>(y) * s.width() + x] = pixel & 0xffffff;
}

// Fills a rectangle in surface coordinates with a raster operation that has no source; the source
// operand is passed as 0.
void PatRect(Drawing& drawing, const RECT& rect, const PatternSource& pattern, DWORD rop) {
  // The upper four bits of the ROP byte are the results for P = 1 and the lower four those for P =
  // 0, so the pattern matters only if the two halves differ. PATCOPY, 0xF0, differs; DSTINVERT,
  // 0x55, does not and so still works with a null brush.
  bool uses_pattern = (((rop >> 4) ^ rop) & 0x0f0000) != 0;
  if (uses_pattern && pattern.null) return;
  // A solid brush copied is one colour: every fill of a background comes this way.
  if ((rop & 0x00ff0000) == (PATCOPY & 0x00ff0000) &&
      (!pattern.brush || pattern.brush->style == BS_SOLID)) {
    const std::uint32_t solid = pattern.solid & 0xffffff;
    Surface& s = drawing.surface();
    // The pieces are already cut to the clip and the rectangle, so each row can be filled in one
    // go without testing pixels.
    for (const RECT& piece : IntersectRects(drawing.clip(), rect))
      for (int y = piece.top; y < piece.bottom; ++y)
        std::fill_n(s.pixels() + static_cast<size_t>(y) * s.width() + piece.left,
                    piece.right - piece.left, solid);
    SnapMono(drawing, rect);
    return;
  }
  PaintClipped(drawing, rect, [&](int x, int y, std::uint32_t& pixel) {
    std::uint32_t p = 0;
    // Returning without a write keeps the destination, as in the gaps of a transparent hatch.
    if (uses_pattern && !pattern.At(x, y, &p)) return;
    pixel = Rop3(rop, p, 0, pixel & 0xffffff);
  });
  SnapMono(drawing, rect);
}

namespace {

// Compares the truth table rows for S = 1 with those for S = 0, which lie two bits lower. SRCCOPY,
// 0xCC, differs in each pair; PATCOPY, 0xF0, in none.
bool UsesSource(DWORD rop) {
  return (((rop >> 2) ^ rop) & 0x330000) != 0;
}

// A source picture for a transfer and how its pixels become the destination's colours.
struct Source {
  // Borrowed, not owned: whoever fills in a Source keeps the surface alive until Transfer returns.
  const Surface* surface = nullptr;
  bool mono = false;           // a monochrome device bitmap
  std::uint32_t bk_pixel = 0;  // the source DC's background colour, for colour -> mono
};

// The plain copy of a transfer, the most common one (a picture onto a window, a memory DC
// onto the screen, a transparent picture's key): the source's colours as they are, without a
// raster operation, row by row; where the columns are not stretched, a straight copy.
void CopyPixels(Drawing& drawing, const RECT& dest, const Surface& from,
                const std::vector<int>& source_x, const std::vector<int>& source_y,
                std::optional<std::uint32_t> key) {
  // Here dest is the visible part of the destination, and source_x and source_y hold one entry for
  // each of its columns and rows. Nothing is converted to monochrome, so Transfer comes here only
  // when neither side is monochrome.
  Surface& s = drawing.surface();
  const int from_width = from.width(), from_height = from.height();
  // Black is a valid key with the pixel value 0, so whether there is a key has to be remembered
  // apart from its value.
  const bool keyed = key.has_value();
  const std::uint32_t key_pixel = key.value_or(0);
  // Columns that follow one another: the source column is the destination's plus `shift`.
  bool straight = !source_x.empty();
  // With dest.left = 10 and source_x[0] = 3 the shift is -7, and column 12 reads source column 5.
  // A stretched or mirrored row breaks the run in the loop below and takes the slower path.
  const int shift = straight ? source_x[0] - dest.left : 0;
  for (size_t u = 1; straight && u < source_x.size(); ++u)
    straight = source_x[u] == source_x[0] + static_cast<int>(u);
  for (const RECT& piece : IntersectRects(drawing.clip(), dest))
    for (int y = piece.top; y < piece.bottom; ++y) {
      const int sy = source_y[static_cast<size_t>(y - dest.top)];
      // Rows that fall outside the source picture leave the destination untouched.
      if (sy < 0 || sy >= from_height) continue;
      const std::uint32_t* in = from.pixels() + static_cast<size_t>(sy) * from_width;
      std::uint32_t* out = s.pixels() + static_cast<size_t>(y) * s.width();
      if (straight) {
        // Keeps x + shift within 0..from_width - 1 once for the whole row rather than at each
        // pixel. With a shift of -7 and a source 20 wide, x runs at most from 7 up to, but not
        // including, 27.
        const int left = std::max<int>(piece.left, -shift);
        const int right = std::min<int>(piece.right, from_width - shift);
        if (keyed) {
          for (int x = left; x < right; ++x) {
            const std::uint32_t sp = in[x + shift] & 0xffffff;
            if (sp != key_pixel) out[x] = sp;
          }
        } else {
          for (int x = left; x < right; ++x) out[x] = in[x + shift] & 0xffffff;
        }
        continue;
      }
      for (int x = piece.left; x < piece.right; ++x) {
        const int sx = source_x[static_cast<size_t>(x - dest.left)];
        if (sx < 0 || sx >= from_width) continue;
        const std::uint32_t sp = in[sx] & 0xffffff;
        if (!keyed || sp != key_pixel) out[x] = sp;
      }
    }
}

// The core of every transfer: dest rectangle (logical, may mirror) from a source rectangle of
// surface pixels, through a ROP3 or, with `key`, skipping source pixels of the key colour.
BOOL Transfer(HDC hdc, int xd, int yd, int wd, int hd, const Source* src, int xs, int ys, int ws,
              int hs, DWORD rop, std::optional<std::uint32_t> key) {
  Drawing drawing(hdc);
  // When there is nothing to draw on, the result only tells whether the DC exists.
  if (!drawing) return drawing.has_dc();
  DC& dc = drawing.dc();
  // An empty destination succeeds without drawing, and the scaling below can then divide by dw and
  // dh.
  if (wd == 0 || hd == 0) return TRUE;
  // The picture is mirrored only where the signs of the two extents differ; two negative extents
  // cancel out.
  bool mirror_x = (wd < 0) != (ws < 0), mirror_y = (hd < 0) != (hs < 0);
  POINT a = dc.ToSurface(xd, yd);
  RECT dest{a.x, a.y, a.x + wd, a.y + hd};
  // A negative extent runs back from the start pixel and includes it. From 10 with width -3 the
  // swap gives 7..10, and the step of one makes it 8..11, the columns 8, 9 and 10.
  if (dest.right < dest.left) std::swap(dest.left, dest.right), ++dest.left, ++dest.right;
  if (dest.bottom < dest.top) std::swap(dest.top, dest.bottom), ++dest.top, ++dest.bottom;
  // The same rule for the source: xs = 10 and ws = -3 become xs = 8 and ws = 3. The signs are lost
  // here, so the mirror flags must be worked out before.
  if (ws < 0) xs += ws + 1, ws = -ws;
  if (hs < 0) ys += hs + 1, hs = -hs;
  int dw = dest.right - dest.left, dh = dest.bottom - dest.top;
  Surface& s = drawing.surface();
  // Only the part on the surface is ever drawn: a destination of a billion columns must not
  // cost a billion source columns.
  const RECT shown{std::max<LONG>(dest.left, 0), std::max<LONG>(dest.top, 0),
                   std::min<LONG>(dest.right, s.width()), std::min<LONG>(dest.bottom, s.height())};
  if (shown.left >= shown.right || shown.top >= shown.bottom) return TRUE;
  PatternSource pattern = PatternOf(dc, dc.state.brush.get());
  bool uses_pattern = (((rop >> 4) ^ rop) & 0x0f0000) != 0;
  auto target_bitmap = dc.TargetBitmap();
  bool dest_mono = target_bitmap && target_bitmap->mono;
  std::uint32_t text = ToPixel(dc, dc.state.text_color), bk = ToPixel(dc, dc.state.bk_color);
  // A transfer within one surface reads the picture as it was before the transfer.
  Source copy;
  SurfacePtr snapshot;
  // The surfaces are compared, not the DCs, so two DCs drawing on one surface are caught too. The
  // caller's Source is const, so a local copy is pointed at the snapshot, and both live until the
  // end of the function.
  if (src && src->surface == &s) {
    snapshot = CreateSurface(s.width(), s.height());
    snapshot->CopyFrom(s, RECT{0, 0, s.width(), s.height()}, POINT{0, 0});
    copy = *src;
    copy.surface = snapshot.get();
    src = &copy;
  }
  // The source column and row under each destination column's and row's centre, worked out
  // once rather than for every pixel.
  std::vector<int> source_x, source_y;
  if (src) {
    source_x.resize(static_cast<size_t>(shown.right - shown.left));
    source_y.resize(static_cast<size_t>(shown.bottom - shown.top));
    for (int x = shown.left; x < shown.right; ++x) {
      // Scaling counts from the full destination's edge, while the vectors are indexed from the
      // visible part; otherwise a picture partly off the surface would shift or change scale.
      const long long u = static_cast<long long>(x) - dest.left;
      // (2u + 1) / 2 is the column's centre. Shrinking 4 columns to 2 picks columns 1 and 3;
      // enlarging 2 to 4 picks 0, 0, 1, 1; at equal widths the result is u itself. The product is
      // taken in 64 bits so that large extents do not overflow.
      int sx = xs + static_cast<int>((u * 2 + 1) * ws / (2LL * dw));
      // Reflects within the source span: with xs = 5 and ws = 4, column 5 becomes 8 and column 8
      // becomes 5.
      source_x[static_cast<size_t>(x - shown.left)] = mirror_x ? xs + ws - 1 - (sx - xs) : sx;
    }
    for (int y = shown.top; y < shown.bottom; ++y) {
      const long long v = static_cast<long long>(y) - dest.top;
      int sy = ys + static_cast<int>((v * 2 + 1) * hs / (2LL * dh));
      source_y[static_cast<size_t>(y - shown.top)] = mirror_y ? ys + hs - 1 - (sy - ys) : sy;
    }
  }
  const bool source_copy = src && (rop & 0x00ff0000) == (SRCCOPY & 0x00ff0000);
  // A key makes this a plain copy whatever rop says. Monochrome on either side needs the colour
  // conversion in the loop below.
  if (src && (key || source_copy) && !src->mono && !dest_mono) {
    CopyPixels(drawing, shown, *src->surface, source_x, source_y, key);
    return TRUE;
  }
  PaintClipped(drawing, shown, [&](int x, int y, std::uint32_t& pixel) {
    std::uint32_t sp = 0;
    if (src) {
      const int sx = source_x[x - shown.left], sy = source_y[y - shown.top];
      // Where the source rectangle reaches beyond the source picture, the destination keeps its
      // pixels.
      if (sx < 0 || sy < 0 || sx >= src->surface->width() || sy >= src->surface->height()) return;
      sp = src->surface->pixels()[static_cast<size_t>(sy) * src->surface->width() + sx] & 0xffffff;
      // The key is compared before any conversion, because it was given as a pixel of the source.
      if (key && sp == *key) return;
      // Monochrome to colour uses the destination DC's colours, white as background and black as
      // text. Colour to monochrome turns the source DC's background colour white and everything
      // else black. Between two monochrome bitmaps the pixels pass unchanged.
      if (src->mono && !dest_mono)
        sp = sp ? bk : text;
      else if (!src->mono && dest_mono)
        sp = sp == src->bk_pixel ? 0xffffff : 0;
    }
    if (key || source_copy) {
      pixel = sp;
      return;
    }
    std::uint32_t pp = 0;
    if (uses_pattern && !pattern.At(x, y, &pp)) return;
    pixel = Rop3(rop, pp, sp, pixel & 0xffffff);
  });
  // A pattern or a raster operation can leave other colours on a monochrome target.
  SnapMono(drawing, shown);
  return TRUE;
}

// Checks the handles and turns the source DC's logical position, background colour and key into
// surface terms for Transfer. A key forces the source path whatever the ROP.
BOOL DCTransfer(HDC hdcDest, int xd, int yd, int wd, int hd, HDC hdcSrc, int xs, int ys, int ws,
                int hs, DWORD rop, std::optional<COLORREF> key) {
  // Held through the whole transfer, as Source keeps a bare pointer to the source DC's surface.
  Guard guard(GdiLock());
  if (!Expect<DC>(hdcDest)) return FALSE;
  // Without a source operand hdcSrc is not looked at and may be null, which PatBlt relies on.
  if (!key && !UsesSource(rop))
    return Transfer(hdcDest, xd, yd, wd, hd, nullptr, 0, 0, 0, 0, rop, {});
  auto src_dc = Drawing::Source(hdcSrc);
  if (!src_dc) return FALSE;
  Surface* surface = src_dc->Target();
  if (!surface) return FALSE;
  Source src;
  src.surface = surface;
  auto src_bitmap = src_dc->TargetBitmap();
  src.mono = src_bitmap && src_bitmap->mono;
  src.bk_pixel = ToPixel(*src_dc, src_dc->state.bk_color);
  POINT a = src_dc->ToSurface(xs, ys);
  std::optional<std::uint32_t> key_pixel;
  // Mapped through the source DC, since it is compared with that DC's pixels.
  if (key) key_pixel = ToPixel(*src_dc, *key);
  return Transfer(hdcDest, xd, yd, wd, hd, &src, a.x, a.y, ws, hs, rop, key_pixel);
}

// A packed DIB as a source surface.
SurfacePtr SurfaceFromDib(const void* bits, const BITMAPINFO* info, UINT usage, const DC* dc) {
  DibLayout l;
  if (!bits || !l.From(info)) return nullptr;
  // Only depths up to 8 bits index a colour table; deeper ones get an empty list. The layout
  // points at this local vector, so it must not be used after the function returns.
  std::vector<RGBQUAD> colors =
      l.bits <= 8 ? ColorTableOf(info, usage, dc) : std::vector<RGBQUAD>{};
  l.colors = &colors;
  auto surface = CreateSurface(l.width, l.height);
  const auto* in = static_cast<const std::uint8_t*>(bits);
  for (int y = 0; y < l.height; ++y)
    ReadDibRow(l, in + l.RowOffset(y), l.width,
               surface->pixels() + static_cast<size_t>(y) * l.width);
  return surface;
}

}  // namespace

}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

// Passing the same extents for both sides means that nothing is stretched, and negative ones
// cancel instead of mirroring.
BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  if (platform::TakeFault("BitBlt")) return FALSE;
  return DCTransfer(hdc, x, y, cx, cy, hdcSrc, x1, y1, cx, cy, rop, {});
}

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc,
                       int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop) {
  if (platform::TakeFault("StretchBlt")) return FALSE;
  return DCTransfer(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, wSrc, hSrc, rop, {});
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  // There is no source DC to read from, so SRCCOPY is refused while PATCOPY, DSTINVERT and
  // BLACKNESS pass.
  if (UsesSource(rop)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return DCTransfer(hdc, x, y, w, h, nullptr, 0, 0, 0, 0, rop, {});
}

BOOL WINAPI TransparentBlt(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest,
                           HDC hdcSrc, int xoriginSrc, int yoriginSrc, int wSrc, int hSrc,
                           UINT crTransparent) {
  if (platform::TakeFault("TransparentBlt")) return FALSE;
  // Negative extents would mirror in Transfer; this call refuses them instead.
  if (wDest < 0 || hDest < 0 || wSrc < 0 || hSrc < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return DCTransfer(hdcDest, xoriginDest, yoriginDest, wDest, hDest, hdcSrc, xoriginSrc, yoriginSrc,
                    wSrc, hSrc, SRCCOPY, crTransparent);
}

// Differs from Windows: no masks; without one it is the foreground operation's BitBlt.
BOOL WINAPI MaskBlt(HDC hdcDest, int xDest, int yDest, int width, int height, HDC hdcSrc, int xSrc,
                    int ySrc, HBITMAP hbmMask, int xMask, int yMask, DWORD rop) {
  // Without a mask MaskBlt is the foreground ROP's BitBlt; masks are not used by the programs.
  if (hbmMask) {
    platform::NotModelled("MaskBlt", "masks", "ERROR_CALL_NOT_IMPLEMENTED");
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return FALSE;
  }
  // The top byte of a MaskBlt ROP holds the background operation, which matters only with a mask,
  // so it is dropped.
  return BitBlt(hdcDest, xDest, yDest, width, height, hdcSrc, xSrc, ySrc, rop & 0x00ffffff);
}

int WINAPI StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc,
                         int ySrc, int SrcWidth, int SrcHeight, const void* lpBits,
                         const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return 0;
  SurfacePtr surface = SurfaceFromDib(lpBits, lpbmi, iUsage, dc.get());
  if (!surface) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Source y counts from the bottom of a bottom-up DIB.
  int top = lpbmi->bmiHeader.biHeight < 0 ? ySrc : surface->height() - ySrc - SrcHeight;
  // Not marked monochrome even at 1 bit per pixel, because a DIB's pixels already have the colours
  // of its own table. For a bottom-up DIB of 100 rows, ySrc = 10 and SrcHeight = 20 give top = 70,
  // the surface rows 70 to 89.
  Source src{surface.get(), false, 0};
  if (!Transfer(hdc, xDest, yDest, DestWidth, DestHeight, &src, xSrc, top, SrcWidth, SrcHeight, rop,
                {}))
    return 0;
  // The result counts the source rows asked for, not the rows that clipping let through.
  return SrcHeight < 0 ? -SrcHeight : SrcHeight;
}

int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                             UINT StartScan, UINT cLines, const void* lpvBits,
                             const BITMAPINFO* lpbmi, UINT ColorUse) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return 0;
  SurfacePtr surface = SurfaceFromDib(lpvBits, lpbmi, ColorUse, dc.get());
  if (!surface) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  int top = lpbmi->bmiHeader.biHeight < 0 ? ySrc : surface->height() - ySrc - static_cast<int>(h);
  Source src{surface.get(), false, 0};
  Transfer(hdc, xDest, yDest, static_cast<int>(w), static_cast<int>(h), &src, xSrc, top,
           static_cast<int>(w), static_cast<int>(h), SRCCOPY, {});
  // Bounded by the DIB's height: 50 lines asked of a 32-row DIB return 32.
  return static_cast<int>(std::min<UINT>(cLines, surface->height()));
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  Guard guard(GdiLock());
  auto dc = Drawing::Source(hdc);
  if (!dc) return CLR_INVALID;
  Surface* s = dc->Target();
  POINT p = dc->ToSurface(x, y);
  // A point outside the clip is an error even if the surface has a pixel there.
  if (!s || !RectsContain(dc->ClipRects(), p.x, p.y)) return CLR_INVALID;
  return s->Pixel(p.x, p.y);
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  Drawing drawing(hdc);
  if (!drawing) return CLR_INVALID;
  DC& dc = drawing.dc();
  POINT p = dc.ToSurface(x, y);
  if (!RectsContain(drawing.clip(), p.x, p.y)) return CLR_INVALID;
  std::uint32_t pixel = ToPixel(dc, color);
  auto bitmap = dc.TargetBitmap();
  // A DIB with a colour table can hold only its table's colours, so the nearest entry is stored
  // instead of the colour asked for.
  if (bitmap && bitmap->dib && bitmap->bits_pixel <= 8) {
    const RGBQUAD& q = bitmap->colors[NearestIndex(bitmap->colors, PixelToRgb(pixel))];
    pixel = RgbToPixel(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
  }
  SetClippedPixel(drawing, p.x, p.y, pixel);
  SnapMono(drawing, RECT{p.x, p.y, p.x + 1, p.y + 1});
  // Read back after both adjustments, so the caller learns the colour really stored, which may
  // differ from the one given.
  return drawing.surface().Pixel(p.x, p.y);
}

BOOL WINAPI SetPixelV(HDC hdc, int x, int y, COLORREF color) {
  return SetPixel(hdc, x, y, color) != CLR_INVALID;
}

}  // extern "C"
