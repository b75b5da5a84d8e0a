// Device contexts: memory DCs, DCs on window surfaces, their attributes, coordinates, saved
// states and clipping.
#include <algorithm>

#include "gdi_objects.h"
#include "platform/testing/faults.h"

namespace platform::gdi {

// Picks the surface that drawing lands on. A memory DC draws into whatever bitmap is selected now,
// so the answer changes with each selection. The result can be null, which callers here check
// before using it.
Surface* DC::Target() const {
  switch (type) {
    case DCType::kMemory:
      return state.bitmap ? state.bitmap->surface.get() : nullptr;
    case DCType::kSurface:
      return surface.get();
    default:
      return surface.get();  // a printer's current page, if any
  }
}

// Goes from logical to surface coordinates in one step. With window origin 10, viewport origin 5
// and device origin 100, logical x 20 becomes 20 - 10 + 5 + 100 = 115.
POINT DC::ToSurface(int x, int y) const {
  POINT o = DeviceOrigin();
  return POINT{x - state.window_org.x + state.viewport_org.x + o.x,
               y - state.window_org.y + state.viewport_org.y + o.y};
}

RECT DC::ToSurface(const RECT& r) const {
  POINT a = ToSurface(r.left, r.top), b = ToSurface(r.right, r.bottom);
  return RECT{a.x, a.y, b.x, b.y};
}

// Computes the area that may be drawn on, in surface coordinates. An empty result means nothing
// can be drawn, which is also the answer for a DC without a target.
Rects DC::ClipRects() const {
  Surface* target = Target();
  if (!target) return {};
  RECT bounds{0, 0, target->width(), target->height()};
  // The system clip is already in surface coordinates, so it is cut to the surface bounds without
  // an offset.
  Rects base = system_clip ? IntersectRects(*system_clip, bounds) : Rects{bounds};
  if (!state.clip) return base;
  // This has to be a copy: the program's clip is stored in device coordinates, and shifting it in
  // place would move it again on the next call.
  Rects meta = *state.clip;
  POINT o = DeviceOrigin();
  OffsetRects(meta, o.x, o.y);
  return CombineRects(base, meta, RGN_AND);
}

// A memory DC reports the depth of its own bitmap, or 1 with none selected; types other than
// memory and printer report the screen's depth.
int DC::BitsPixel() const {
  if (type == DCType::kMemory) return state.bitmap ? state.bitmap->bits_pixel : 1;
  if (type == DCType::kPrinter) return 24;
  return Screen().bits;
}

// The lock is taken before the handle is looked up and is held as a member, so the DC, surface and
// clip stay consistent until the object is destroyed. Callers must check that the DC and surface
// were found, since construction stops early otherwise.
Drawing::Drawing(HDC hdc) : guard_(GdiLock()) {
  dc_ = Expect<DC>(hdc);
  if (!dc_) return;
  surface_ = dc_->Target();
  if (!surface_) return;
  auto bitmap = dc_->TargetBitmap();
  if (bitmap && bitmap->NeedsSync()) {
    // Remembered only once there is a surface to draw on, so the destructor pushes back just those
    // bitmaps that were pulled here.
    dib_ = bitmap;
    dib_->Pull();
  }
  clip_ = dc_->ClipRects();
}

Drawing::~Drawing() {
  // Members are destroyed after this body runs, so the push still happens while guard_ exists.
  if (dib_) dib_->Push();
}

// Prepares the DC that pixels are read from. Its bitmap is pulled first but not recorded in dib_,
// so a source is not pushed back at the end. Takes no lock itself.
std::shared_ptr<DC> Drawing::Source(HDC hdc) {
  auto dc = Expect<DC>(hdc);
  if (!dc) return nullptr;
  auto bitmap = dc->TargetBitmap();
  if (bitmap) bitmap->Pull();
  return dc;
}

std::uint32_t ToPixel(const DC& dc, COLORREF color) {
  // A top byte of 1 marks a palette index, as PALETTEINDEX builds it: 0x01000005 means entry 5.
  // Other values have their top byte dropped and are read as plain RGB.
  if ((color >> 24) == 1) {
    WORD index = color & 0xffff;
    const std::vector<PALETTEENTRY>& entries =
        dc.state.palette ? dc.state.palette->entries : DefaultSystemPalette();
    // An index past the end of the palette falls back to entry 0.
    if (index >= entries.size()) index = 0;
    const PALETTEENTRY& e = entries[index];
    return RgbToPixel(RGB(e.peRed, e.peGreen, e.peBlue));
  }
  return RgbToPixel(color & 0xffffff);
}

namespace {

// Gives a new DC its stock pen, brush, font and palette. It is not yet in the handle table and has
// no bitmap or surface; the caller adds those and then inserts it. The casts are unchecked, so
// each stock index must match the type it is cast to.
std::shared_ptr<DC> NewDC(DCType type) {
  auto dc = std::make_shared<DC>();
  dc->type = type;
  dc->state.pen = std::static_pointer_cast<Pen>(StockObject(BLACK_PEN));
  dc->state.brush = std::static_pointer_cast<Brush>(StockObject(WHITE_BRUSH));
  dc->state.font = std::static_pointer_cast<Font>(StockObject(SYSTEM_FONT));
  dc->state.palette = std::static_pointer_cast<Palette>(StockObject(DEFAULT_PALETTE));
  return dc;
}

// Logical -> device (the DC's own device space, before the surface origin).
POINT ToDevice(const DC& dc, int x, int y) {
  return POINT{x - dc.state.window_org.x + dc.state.viewport_org.x,
               y - dc.state.window_org.y + dc.state.viewport_org.y};
}

// The whole target in device coordinates. For a 200x100 surface with device origin (30, 20) this
// is {-30, -20, 170, 80}. It stands in for the program's clip when a region is combined before one
// has been selected.
RECT DeviceBounds(const DC& dc) {
  Surface* target = dc.Target();
  POINT o = dc.DeviceOrigin();
  if (!target) return RECT{0, 0, 0, 0};
  return RECT{-o.x, -o.y, target->width() - o.x, target->height() - o.y};
}

// The clip functions return the complexity of the effective clip, so the system clip and surface
// edges count as well as the region just selected.
int ClipResult(const DC& dc) {
  return RegionComplexity(dc.ClipRects());
}

}  // namespace

HDC CreateSurfaceDC(SurfacePtr surface, POINT origin, const std::vector<RECT>* clip, HWND window) {
  if (!surface) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Guard guard(GdiLock());
  auto dc = NewDC(DCType::kSurface);
  dc->surface = std::move(surface);
  dc->origin = origin;
  // A null clip leaves the whole surface open, while an empty list hides everything. The
  // rectangles are in surface coordinates.
  if (clip) dc->system_clip = NormalizeRects(*clip);
  dc->window = window;
  // Like every new DC it starts with SYSTEM_FONT; windows select the font they draw with.
  return static_cast<HDC>(InsertObject(dc));
}

// Moves an existing surface DC without touching its state. Selected objects, saved states and the
// program's clip survive, and that clip follows the new origin because it is kept in device
// coordinates.
BOOL SetSurfaceDCPlace(HDC hdc, POINT origin, const std::vector<RECT>* clip) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc || dc->type != DCType::kSurface) return FALSE;
  dc->origin = origin;
  if (clip)
    dc->system_clip = NormalizeRects(*clip);
  else
    dc->system_clip.reset();
  return TRUE;
}

HWND WindowOfDC(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = LookupAs<DC>(hdc);
  return dc ? dc->window : nullptr;
}

// The result shares ownership, so the surface outlives the lock released on return. A memory DC's
// bitmap is pulled first so that its surface can be read directly.
SurfacePtr SurfaceOfDC(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = LookupAs<DC>(hdc);
  if (!dc) return nullptr;
  if (dc->type == DCType::kMemory) {
    if (!dc->state.bitmap) return nullptr;
    dc->state.bitmap->Pull();
    return dc->state.bitmap->surface;
  }
  return dc->surface;
}

}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC hdc) {
  // Lets a test force the failure path before anything has been allocated or locked.
  if (platform::TakeFault("CreateCompatibleDC")) return nullptr;
  Guard guard(GdiLock());
  // The given DC is only validated; nothing is copied from it. Null is accepted.
  if (hdc && !Expect<DC>(hdc)) return nullptr;
  auto dc = NewDC(DCType::kMemory);
  // A new memory DC holds a 1x1 monochrome bitmap until the program selects its own.
  dc->default_bitmap = MakeBitmap(1, 1, 1);
  dc->default_bitmap->stock = true;
  // Inserted so that the bitmap has a handle of its own, which DeleteDC later uses to remove it.
  InsertObject(dc->default_bitmap);
  dc->state.bitmap = dc->default_bitmap;
  // A raw back pointer to the DC that holds the bitmap. It does not keep the DC alive, so DeleteDC
  // and RestoreDC must clear it when the DC lets go.
  dc->state.bitmap->selected_in = dc.get();
  return static_cast<HDC>(InsertObject(dc));
}

BOOL WINAPI DeleteDC(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return FALSE;
  auto release = [&](DCState& s) {
    // Clears the mark only if it names this DC, so a bitmap that has since been selected elsewhere
    // keeps its owner.
    if (s.bitmap && s.bitmap->selected_in == dc.get()) s.bitmap->selected_in = nullptr;
  };
  release(dc->state);
  // Saved states can hold other bitmaps than the current one, and a mark left on them would point
  // at a destroyed DC.
  for (DCState& s : dc->saved) release(s);
  if (dc->default_bitmap) RemoveObject(dc->default_bitmap->handle);
  RemoveObject(hdc);
  return TRUE;
}

// Pushes a full copy of the state and returns the new depth, so the first save returns 1. Zero is
// therefore free to mean failure.
int WINAPI SaveDC(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return FALSE;
  int count = static_cast<int>(dc->saved.size());
  // Negative values count back from the newest save. With three saves, -1 gives 3 + 1 - 1 = 3, the
  // latest, and -3 gives 1, the oldest. Zero falls below the range check and fails.
  int level = nSavedDC < 0 ? count + 1 + nSavedDC : nSavedDC;
  if (level < 1 || level > count) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Holds the bitmap across the assignment below, which may drop the state's reference to it.
  auto old_bitmap = dc->state.bitmap;
  dc->state = dc->saved[level - 1];
  // Drops the restored level and those above it. Restoring level 2 of 3 leaves one saved state, so
  // a level can be restored once.
  dc->saved.resize(level - 1);
  // The selection marks must follow the state: the bitmap going out is released and the one coming
  // back is claimed again.
  if (old_bitmap != dc->state.bitmap) {
    if (old_bitmap && old_bitmap->selected_in == dc.get()) old_bitmap->selected_in = nullptr;
    if (dc->state.bitmap) dc->state.bitmap->selected_in = dc.get();
  }
  return TRUE;
}

// Generates a setter and getter pair for an attribute that accepts any value. The setter returns
// the previous value, and both return the failure value when the handle is not a DC.
#define DC_ATTRIBUTE(Type, Name, field, failure) \
  Type WINAPI Set##Name(HDC hdc, Type value) {   \
    Guard guard(GdiLock());                      \
    auto dc = Expect<DC>(hdc);                   \
    if (!dc) return failure;                     \
    Type old = dc->state.field;                  \
    dc->state.field = value;                     \
    return old;                                  \
  }                                              \
  Type WINAPI Get##Name(HDC hdc) {               \
    Guard guard(GdiLock());                      \
    auto dc = Expect<DC>(hdc);                   \
    return dc ? dc->state.field : failure;       \
  }

DC_ATTRIBUTE(COLORREF, BkColor, bk_color, CLR_INVALID)
DC_ATTRIBUTE(COLORREF, TextColor, text_color, CLR_INVALID)
DC_ATTRIBUTE(UINT, TextAlign, text_align, GDI_ERROR)
#undef DC_ATTRIBUTE

int WINAPI SetBkMode(HDC hdc, int mode) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return 0;
  if (mode != TRANSPARENT && mode != OPAQUE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  int old = dc->state.bk_mode;
  dc->state.bk_mode = mode;
  return old;
}

int WINAPI GetBkMode(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  return dc ? dc->state.bk_mode : 0;
}

int WINAPI SetROP2(HDC hdc, int rop2) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  // A value outside R2_BLACK to R2_WHITE leaves the mode unchanged. Zero lies outside that range,
  // so it cannot be confused with a previous mode.
  if (!dc || rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
  int old = dc->state.rop2;
  dc->state.rop2 = rop2;
  return old;
}

int WINAPI GetROP2(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  return dc ? dc->state.rop2 : 0;
}

int WINAPI SetStretchBltMode(HDC hdc, int mode) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc || mode < BLACKONWHITE || mode > HALFTONE) return 0;
  int old = dc->state.stretch_mode;
  dc->state.stretch_mode = mode;
  return old;
}

int WINAPI GetStretchBltMode(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  return dc ? dc->state.stretch_mode : 0;
}

int WINAPI SetMapMode(HDC hdc, int mode) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return 0;
  // Only MM_TEXT is drawn; other modes are recorded for GetMapMode.
  int old = dc->state.map_mode;
  dc->state.map_mode = mode;
  return old;
}

int WINAPI GetMapMode(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  return dc ? dc->state.map_mode : 0;
}

int WINAPI SetTextCharacterExtra(HDC hdc, int extra) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  // Zero and small negative spacings are valid previous values, so failure needs this distinct
  // one.
  if (!dc) return static_cast<int>(0x80000000);
  int old = dc->state.char_extra;
  dc->state.char_extra = extra;
  return old;
}

COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF color) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF old = dc->state.dc_brush_color;
  dc->state.dc_brush_color = color;
  return old;
}

COLORREF WINAPI SetDCPenColor(HDC hdc, COLORREF color) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF old = dc->state.dc_pen_color;
  dc->state.dc_pen_color = color;
  return old;
}

DWORD WINAPI GetLayout(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  return dc ? dc->state.layout : GDI_ERROR;
}

DWORD WINAPI SetLayout(HDC hdc, DWORD l) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return GDI_ERROR;
  DWORD old = dc->state.layout;
  dc->state.layout = l;
  return old;
}

// Shared by the origin setters; the member pointer chooses which point of the state to change.
// With offset set, x and y are added to the point instead of replacing it.
static BOOL SetPoint(HDC hdc, POINT DCState::*field, int x, int y, LPPOINT old, bool offset) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return FALSE;
  POINT& p = dc->state.*field;
  // Copied out before the change, since p refers to the stored point itself.
  if (old) *old = p;
  if (offset) {
    p.x += x;
    p.y += y;
  } else {
    p = POINT{x, y};
  }
  return TRUE;
}

static BOOL GetPoint(HDC hdc, POINT DCState::*field, LPPOINT out) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc || !out) return FALSE;
  *out = dc->state.*field;
  return TRUE;
}

BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return SetPoint(hdc, &DCState::window_org, x, y, lppt, false);
}
BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT lppoint) {
  return GetPoint(hdc, &DCState::window_org, lppoint);
}
BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return SetPoint(hdc, &DCState::window_org, x, y, lppt, true);
}
BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return SetPoint(hdc, &DCState::viewport_org, x, y, lppt, false);
}
BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppoint) {
  return GetPoint(hdc, &DCState::viewport_org, lppoint);
}
BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return SetPoint(hdc, &DCState::viewport_org, x, y, lppt, true);
}
BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return SetPoint(hdc, &DCState::brush_org, x, y, lppt, false);
}
BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt) {
  return GetPoint(hdc, &DCState::position, lppt);
}

// Reports where device (0, 0) lies on the surface. The viewport origin is not included.
BOOL WINAPI GetDCOrgEx(HDC hdc, LPPOINT lppt) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc || !lppt) return FALSE;
  *lppt = dc->DeviceOrigin();
  return TRUE;
}

BOOL WINAPI LPtoDP(HDC hdc, LPPOINT lppt, int c) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  // A null array is accepted when there are no points to convert.
  if (!dc || (!lppt && c > 0)) return FALSE;
  for (int i = 0; i < c; ++i) lppt[i] = ToDevice(*dc, lppt[i].x, lppt[i].y);
  return TRUE;
}

// The inverse of LPtoDP, done in place. With viewport origin 5 and window origin 10, device 15
// becomes 15 - 5 + 10 = 20, and LPtoDP turns 20 back into 15.
BOOL WINAPI DPtoLP(HDC hdc, LPPOINT lppt, int c) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc || (!lppt && c > 0)) return FALSE;
  for (int i = 0; i < c; ++i) {
    lppt[i].x = lppt[i].x - dc->state.viewport_org.x + dc->state.window_org.x;
    lppt[i].y = lppt[i].y - dc->state.viewport_org.y + dc->state.window_org.y;
  }
  return TRUE;
}

// Clipping. The selected clip region is kept in device coordinates, as Windows keeps it.

int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return ERROR;
  // A null region means "no clip" and makes sense only with RGN_COPY; the other modes need a
  // region to combine with.
  if (!hrgn) {
    if (mode != RGN_COPY) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return ERROR;
    }
    dc->state.clip.reset();
    return ClipResult(*dc);
  }
  auto region = Expect<Region>(hrgn);
  if (!region) return ERROR;
  if (mode < RGN_AND || mode > RGN_COPY) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return ERROR;
  }
  if (mode == RGN_COPY) {
    // The rectangles are copied, so the program may change or delete its region afterwards without
    // affecting the DC.
    dc->state.clip = region->rects;
  } else {
    // With no clip selected, combining starts from the whole surface, so RGN_DIFF cuts a hole in
    // the full area.
    Rects current = dc->state.clip ? *dc->state.clip : Rects{DeviceBounds(*dc)};
    dc->state.clip = CombineRects(current, region->rects, mode);
  }
  return ClipResult(*dc);
}

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) {
  return ExtSelectClipRgn(hdc, hrgn, RGN_COPY);
}

// Returns 1 with the clip copied into the region, 0 with the region untouched when no clip is
// selected, and -1 on a bad handle. The system clip is not part of the answer.
int WINAPI GetClipRgn(HDC hdc, HRGN hrgn) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  auto region = Expect<Region>(hrgn);
  if (!dc || !region) return -1;
  if (!dc->state.clip) return 0;
  region->rects = *dc->state.clip;
  return 1;
}

int WINAPI GetClipBox(HDC hdc, LPRECT lprect) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc || !lprect) return ERROR;
  Rects clip = dc->ClipRects();
  if (clip.empty()) {
    *lprect = RECT{0, 0, 0, 0};
    return NULLREGION;
  }
  RECT box = BoundsOf(clip);
  POINT o = dc->DeviceOrigin();
  // Undoes ToSurface to get back to logical coordinates. With device origin 100, viewport origin 5
  // and window origin 10, a left edge at 115 becomes 115 - 100 - 5 + 10 = 20.
  int dx = -o.x - dc->state.viewport_org.x + dc->state.window_org.x;
  int dy = -o.y - dc->state.viewport_org.y + dc->state.window_org.y;
  *lprect = RECT{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
  return RegionComplexity(clip);
}

static int ClipRect(HDC hdc, int left, int top, int right, int bottom, int mode) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return ERROR;
  POINT a = ToDevice(*dc, left, top), b = ToDevice(*dc, right, bottom);
  // Orders the corners so that reversed input works: left 50 and right 10 give the span 10 to 50.
  RECT r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  Rects current = dc->state.clip ? *dc->state.clip : Rects{DeviceBounds(*dc)};
  dc->state.clip = CombineRects(current, Rects{r}, mode);
  return ClipResult(*dc);
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  return ClipRect(hdc, left, top, right, bottom, RGN_AND);
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  return ClipRect(hdc, left, top, right, bottom, RGN_DIFF);
}

int WINAPI OffsetClipRgn(HDC hdc, int x, int y) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return ERROR;
  // The offsets are applied as device units. With no clip selected there is nothing to move, and
  // the call just reports the current complexity.
  if (dc->state.clip) OffsetRects(*dc->state.clip, x, y);
  return ClipResult(*dc);
}

BOOL WINAPI PtVisible(HDC hdc, int x, int y) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  // Minus one counts as true in a plain test, so callers must compare the result to tell an error
  // from a visible point.
  if (!dc) return -1;
  POINT p = dc->ToSurface(x, y);
  return RectsContain(dc->ClipRects(), p.x, p.y);
}

BOOL WINAPI RectVisible(HDC hdc, const RECT* lprect) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc || !lprect) return FALSE;
  // Any overlap with the effective clip is enough; the rectangle need not be wholly visible.
  return !IntersectRects(dc->ClipRects(), dc->ToSurface(*lprect)).empty();
}

int WINAPI GetDeviceCaps(HDC hdc, int index) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return 0;
  if (dc->type == DCType::kPrinter || dc->type == DCType::kInfo) {
    return PrinterDeviceCaps(*dc, index);
  }
  // Memory DCs also get the screen's values here, whatever the depth of their selected bitmap.
  ScreenInfo screen = Screen();
  bool palette = screen.bits <= 8;
  switch (index) {
    case DRIVERVERSION:
      return 0x4000;
    case TECHNOLOGY:
      return DT_RASDISPLAY;
    case HORZSIZE:
      // Millimetres at a fixed 96 dots per inch, independent of screen.dpi: 1920 pixels give 1920
      // * 254 / 960 = 508. Multiplying first keeps the integer division from losing precision.
      return screen.width * 254 / 960;
    case VERTSIZE:
      return screen.height * 254 / 960;
    case HORZRES:
    case DESKTOPHORZRES:
      return screen.width;
    case VERTRES:
    case DESKTOPVERTRES:
      return screen.height;
    case BITSPIXEL:
      return screen.bits;
    case PLANES:
      return 1;
    case NUMBRUSHES:
    case NUMPENS:
      return -1;
    case NUMFONTS:
      return 0;
    case NUMCOLORS:
      return palette ? 20 : -1;
    case CURVECAPS:
      return 511;
    case LINECAPS:
      return 254;
    case POLYGONALCAPS:
      return 255;
    case TEXTCAPS:
      return 0x7e98;
    case CLIPCAPS:
      return 1;
    case RASTERCAPS:
      return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV |
             RC_STRETCHBLT | RC_STRETCHDIB | (palette ? RC_PALETTE : 0);
    case ASPECTX:
    case ASPECTY:
      return 36;
    case ASPECTXY:
      return 51;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return screen.dpi;
    case SIZEPALETTE:
      // The number of palette entries follows from the depth: 8 bits give 256. Deeper screens have
      // no palette and report 0.
      return palette ? 1 << screen.bits : 0;
    case NUMRESERVED:
      return palette ? 20 : 0;
    case COLORRES:
      return palette ? 18 : 24;
    case VREFRESH:
      return 60;
    default:
      return 0;
  }
}

}  // extern "C"
