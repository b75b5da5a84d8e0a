// GDI's own objects behind HGDIOBJ handles (bitmaps, brushes, pens, fonts, regions, palettes,
// device contexts), the table that hands out their handles, and the lock that every GDI call
// holds while it works.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "dib_format.h"
#include "platform/internal/gdi_surface.h"
#include "wingdi.h"

namespace platform::gdi {

enum class Kind { kDC, kBitmap, kBrush, kPen, kFont, kRegion, kPalette };

class GdiObject {
 public:
  virtual ~GdiObject() = default;
  virtual Kind kind() const = 0;
  HGDIOBJ handle = nullptr;
  bool stock = false;  // never deleted
};

// Every GDI call holds this lock; it is recursive so that calls may build on each other.
std::recursive_mutex& GdiLock();
using Guard = std::lock_guard<std::recursive_mutex>;

HGDIOBJ InsertObject(std::shared_ptr<GdiObject> object);
std::shared_ptr<GdiObject> LookupObject(HGDIOBJ handle);
template <typename T>
std::shared_ptr<T> LookupAs(HGDIOBJ handle) {
  return std::dynamic_pointer_cast<T>(LookupObject(handle));
}
bool RemoveObject(HGDIOBJ handle);
// Looks up an object of one kind; sets ERROR_INVALID_HANDLE and returns null otherwise.
template <typename T>
std::shared_ptr<T> Expect(HGDIOBJ handle) {
  auto object = LookupAs<T>(handle);
  if (!object) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

// ---------------------------------------------------------------------------------------------
// Regions: a list of non-overlapping rectangles in y-x bands, canonical (equal regions have
// equal lists).
using Rects = std::vector<RECT>;

Rects NormalizeRects(const Rects& rects);  // any rectangles -> canonical bands
Rects CombineRects(const Rects& a, const Rects& b, int mode);
Rects IntersectRects(const Rects& a, const RECT& r);
void OffsetRects(Rects& rects, int dx, int dy);
RECT BoundsOf(const Rects& rects);
bool RectsContain(const Rects& rects, int x, int y);
// The pixels of the ellipse inscribed in the rectangle, one rectangle per row; `within` (when
// given) bounds the rows and columns computed, for ellipses larger than what is drawn on.
Rects EllipseRects(int left, int top, int right, int bottom, const RECT* within = nullptr);
int RegionComplexity(const Rects& rects);  // NULLREGION, SIMPLEREGION, COMPLEXREGION

class Region : public GdiObject {
 public:
  Kind kind() const override { return Kind::kRegion; }
  Rects rects;
};

// ---------------------------------------------------------------------------------------------
class Palette : public GdiObject {
 public:
  Kind kind() const override { return Kind::kPalette; }
  std::vector<PALETTEENTRY> entries;
};
UINT NearestIndex(const std::vector<PALETTEENTRY>& entries, COLORREF color);
UINT NearestIndex(const std::vector<RGBQUAD>& colors, COLORREF color);

// ---------------------------------------------------------------------------------------------
class DC;

class Bitmap : public GdiObject {
 public:
  Kind kind() const override { return Kind::kBitmap; }
  SurfacePtr surface;  // what drawing works on
  int bits_pixel = 32;
  bool mono = false;  // a monochrome device bitmap: black and white, text/background colours
  // DIB sections keep their bits in Windows layout; `surface` mirrors them around each call.
  bool dib = false;
  std::vector<RGBQUAD> colors;
  std::unique_ptr<std::uint8_t[]> bits;
  DibLayout layout;  // of `bits`; its colour table is `colors`
  DC* selected_in = nullptr;

  int width() const { return surface->width(); }
  int height() const { return surface->height(); }
  bool NeedsSync() const {
    return dib && !(bits_pixel == 32 && layout.top_down && layout.compression == BI_RGB);
  }
  // DIB bits -> surface, and back (colours mapped to the colour table). Only the rows (and in
  // a row the pixels) that changed on either side since the two were last made alike are
  // converted: a small drawing on a large picture does not convert it whole.
  void Pull();
  void Push();
  // The bits, picture and colours as they were when last made alike; empty until then.
  std::vector<std::uint8_t> synced_bits;
  std::vector<std::uint32_t> synced_surface;
  std::vector<RGBQUAD> synced_colors;
  bool SyncKnown() const;
  void Remember();
  // Bytes per row as GetBitmapBits and BITMAP report them (rows padded to 16 bits).
  int WidthBytes() const;
};

// Makes a bitmap object (not yet in the table).
std::shared_ptr<Bitmap> MakeBitmap(int width, int height, int bits_pixel);
// A DIB section's object from a BITMAPINFO; null with the last error set on bad input.
std::shared_ptr<Bitmap> MakeDibSection(const BITMAPINFO* info, UINT usage, const DC* dc);
// Colour table of a BITMAPINFO (DIB_RGB_COLORS), for bit counts up to 8.
std::vector<RGBQUAD> ColorTableOf(const BITMAPINFO* info, UINT usage, const DC* dc);

// ---------------------------------------------------------------------------------------------
class Brush : public GdiObject {
 public:
  Kind kind() const override { return Kind::kBrush; }
  UINT style = BS_SOLID;
  COLORREF color = 0;
  int hatch = 0;
  int sys_color = -1;         // a GetSysColorBrush brush follows SetSysColors
  bool dc_color = false;      // DC_BRUSH: the DC's brush colour
  SurfacePtr pattern;         // BS_PATTERN: a copy of the bitmap's pixels
  bool pattern_mono = false;  // monochrome pattern: text and background colours of the DC
  std::shared_ptr<Bitmap> pattern_bitmap;
};

class Pen : public GdiObject {
 public:
  Kind kind() const override { return Kind::kPen; }
  UINT style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
  bool dc_color = false;  // DC_PEN: the DC's pen colour
};

class Font : public GdiObject {
 public:
  Kind kind() const override { return Kind::kFont; }
  LOGFONTA logfont{};
};

// ---------------------------------------------------------------------------------------------
enum class DCType { kMemory, kSurface, kPrinter, kInfo };

struct DCState {
  std::shared_ptr<Pen> pen;
  std::shared_ptr<Brush> brush;
  std::shared_ptr<Font> font;
  std::shared_ptr<Bitmap> bitmap;  // memory DCs
  std::shared_ptr<Palette> palette;
  bool palette_background = false;
  int bk_mode = OPAQUE;
  COLORREF bk_color = RGB(255, 255, 255);
  COLORREF text_color = RGB(0, 0, 0);
  UINT text_align = TA_LEFT | TA_TOP;
  int rop2 = R2_COPYPEN;
  int stretch_mode = BLACKONWHITE;
  int map_mode = MM_TEXT;
  int char_extra = 0;
  COLORREF dc_brush_color = RGB(255, 255, 255);
  COLORREF dc_pen_color = RGB(0, 0, 0);
  POINT window_org{0, 0};
  POINT viewport_org{0, 0};
  POINT brush_org{0, 0};
  POINT position{0, 0};
  DWORD layout = 0;
  std::optional<Rects> clip;  // the selected clip region, device coordinates
};

struct PrintJob;

class DC : public GdiObject {
 public:
  Kind kind() const override { return Kind::kDC; }
  DCType type = DCType::kMemory;
  DCState state;
  std::vector<DCState> saved;
  // Surface DCs: the surface, where device (0,0) lies in it, and the window layer's clip.
  SurfacePtr surface;
  POINT origin{0, 0};
  std::optional<Rects> system_clip;  // surface coordinates
  HWND window = nullptr;
  // Memory DCs: the 1x1 monochrome bitmap they are born with.
  std::shared_ptr<Bitmap> default_bitmap;
  // Printer DCs.
  std::shared_ptr<PrintJob> printer;

  // The surface drawing lands on (null when there is none: an info DC).
  Surface* Target() const;
  std::shared_ptr<Bitmap> TargetBitmap() const {
    return type == DCType::kMemory ? state.bitmap : nullptr;
  }
  // Logical -> surface coordinates.
  POINT ToSurface(int x, int y) const;
  RECT ToSurface(const RECT& logical) const;
  // Where device (0,0) lies on the target surface.
  POINT DeviceOrigin() const { return type == DCType::kSurface ? origin : POINT{0, 0}; }
  // The effective clip, surface coordinates, within the target.
  Rects ClipRects() const;
  // Depth of the bitmaps this DC makes compatible ones like.
  int BitsPixel() const;
};

// Holds the lock and keeps a DIB section's surface in step while a DC draws on it.
class Drawing {
 public:
  explicit Drawing(HDC hdc);
  ~Drawing();
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;
  explicit operator bool() const { return dc_ && surface_; }
  // A DC without a surface (an information DC) draws nothing and succeeds.
  BOOL has_dc() const { return dc_ ? TRUE : FALSE; }
  DC& dc() { return *dc_; }
  Surface& surface() { return *surface_; }
  const Rects& clip() const { return clip_; }
  // A source DC for a transfer: synced in, never pushed back.
  static std::shared_ptr<DC> Source(HDC hdc);

 private:
  Guard guard_;
  std::shared_ptr<DC> dc_;
  Surface* surface_ = nullptr;
  std::shared_ptr<Bitmap> dib_;
  Rects clip_;
};

// The painter's step of every fill, transfer and glyph: `paint(x, y, pixel)` for each pixel of
// a surface rectangle within `clip`, row by row, with `pixel` the surface's word to change.
template <typename Paint>
void PaintClipped(Surface& surface, const Rects& clip, const RECT& rect, Paint&& paint) {
  for (const RECT& piece : IntersectRects(clip, rect))
    for (int y = piece.top; y < piece.bottom; ++y) {
      std::uint32_t* row = surface.pixels() + static_cast<size_t>(y) * surface.width();
      for (int x = piece.left; x < piece.right; ++x) paint(x, y, row[x]);
    }
}
// The same within what a DC may draw on.
template <typename Paint>
void PaintClipped(Drawing& drawing, const RECT& rect, Paint&& paint) {
  PaintClipped(drawing.surface(), drawing.clip(), rect, paint);
}

// Colours: a COLORREF (maybe PALETTEINDEX/PALETTERGB) as 0x00RRGGBB for the DC's surface.
std::uint32_t ToPixel(const DC& dc, COLORREF color);
inline std::uint32_t RgbToPixel(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}
inline COLORREF PixelToRgb(std::uint32_t p) {
  return RGB((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
}

// Raster operations over the clip: dest = rop3(pattern, source, dest). `source` may be null
// for operations without one; `source_at` maps a surface point of the destination to the
// source pixel. Returns nothing: the callers have checked their arguments.
struct PatternSource {
  const Brush* brush = nullptr;
  std::uint32_t text = 0, bk = 0xffffff;  // monochrome patterns and hatch backgrounds
  POINT origin{0, 0};                     // surface point where the pattern starts
  std::uint32_t solid = 0;
  bool null = true;
  bool transparent_hatch = false;  // hatch gaps leave the destination (TRANSPARENT mode)
  // The pattern's pixel at a surface point; false where nothing is to be drawn.
  bool At(int x, int y, std::uint32_t* pixel) const;
};
PatternSource PatternOf(const DC& dc, const Brush* brush);
std::uint32_t Rop3(DWORD rop, std::uint32_t p, std::uint32_t s, std::uint32_t d);
std::uint32_t Rop2(int rop2, std::uint32_t pen, std::uint32_t d);
// Fills a surface rectangle (clipped) through a ROP3 with the DC's pattern.
void PatRect(Drawing& drawing, const RECT& surface_rect, const PatternSource& pattern, DWORD rop);
// Monochrome targets hold only black and white.
void SnapMono(Drawing& drawing, const RECT& surface_rect);
void SetClippedPixel(Drawing& drawing, int x, int y, std::uint32_t pixel);

// Stock objects, made on first use.
std::shared_ptr<GdiObject> StockObject(int index);
std::shared_ptr<Font> DefaultFont();

// System colours (the table that SetSysColors changes).
COLORREF SysColor(int index);

// The screen as machine.ini describes it.
struct ScreenInfo {
  int width = 1024, height = 768;
  int bits = 32;  // [Display] BitsPerPixel: 8 makes a 256-colour screen with a palette
  int dpi = 96;   // [Computer] ScreenDpi
};
ScreenInfo Screen();
int PrinterDeviceCaps(const DC& dc, int index);
// The system palette of a 256-colour screen, which RealizePalette changes.
std::vector<PALETTEENTRY>& SystemPalette();
// Runs a hook of the window layer outside GDI's lock (see gdi_surface.h).
void NotifyPaletteChanged(HWND window);

}  // namespace platform::gdi
