// The object calls: stock objects, pens and brushes, SelectObject, DeleteObject, GetObject.
#include <algorithm>
#include <cstring>
#include <map>

#include "gdi_objects.h"
#include "platform/testing/faults.h"

namespace platform::gdi {
namespace {

// Starting point for the hatched, pattern and null brushes as well as solid ones; callers then set
// the extra fields. The result has no handle until it goes through InsertObject.
std::shared_ptr<Brush> SolidBrush(COLORREF color, UINT style = BS_SOLID) {
  auto brush = std::make_shared<Brush>();
  brush->style = style;
  brush->color = color;
  return brush;
}

std::shared_ptr<Pen> MakePen(UINT style, int width, COLORREF color) {
  auto pen = std::make_shared<Pen>();
  pen->style = style;
  pen->width = width;
  pen->color = color;
  return pen;
}

// A positive height means the cell height and a negative one the character height, as in any
// LOGFONT, so 13 and -11 are different kinds of measure.
std::shared_ptr<Font> StockFont(const char* face, LONG height, LONG weight, BYTE pitch) {
  auto font = std::make_shared<Font>();
  font->logfont.lfHeight = height;
  font->logfont.lfWeight = weight;
  font->logfont.lfCharSet = ANSI_CHARSET;
  font->logfont.lfPitchAndFamily = pitch;
  // The face names passed in are all shorter than LF_FACESIZE - 1, so strncpy fills the rest of
  // what it writes with zeros and the name is terminated.
  std::strncpy(font->logfont.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

// Builds a new object on each call and gives null for an index it doesn't know. StockObject does
// the caching, so calling this directly would yield a second object for the same index.
std::shared_ptr<GdiObject> MakeStock(int index) {
  switch (index) {
    case WHITE_BRUSH:
      return SolidBrush(RGB(255, 255, 255));
    case LTGRAY_BRUSH:
      return SolidBrush(RGB(192, 192, 192));
    case GRAY_BRUSH:
      return SolidBrush(RGB(128, 128, 128));
    case DKGRAY_BRUSH:
      return SolidBrush(RGB(64, 64, 64));
    case BLACK_BRUSH:
      return SolidBrush(RGB(0, 0, 0));
    case NULL_BRUSH:
      return SolidBrush(0, BS_NULL);
    case WHITE_PEN:
      return MakePen(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN:
      return MakePen(PS_SOLID, 1, RGB(0, 0, 0));
    case NULL_PEN:
      return MakePen(PS_NULL, 1, 0);
    case OEM_FIXED_FONT:
      return StockFont("Terminal", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    case ANSI_FIXED_FONT:
      return StockFont("Courier", 13, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    case ANSI_VAR_FONT:
      return StockFont("MS Sans Serif", 13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    case SYSTEM_FONT:
    // Both indexes describe the same font, but StockObject caches by index, so each gets its own
    // object and its own handle.
    case DEVICE_DEFAULT_FONT:
      return StockFont("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    case SYSTEM_FIXED_FONT:
      return StockFont("Fixedsys", 15, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    case DEFAULT_GUI_FONT:
      return StockFont("MS Shell Dlg", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    case DEFAULT_PALETTE: {
      auto palette = std::make_shared<Palette>();
      const auto& system = DefaultSystemPalette();
      // Keeps just the static colours from the two ends of the system palette. With 256 entries,
      // 0-9 stay at 0-9 and 246-255 move to 10-19, giving a palette of 20.
      palette->entries.assign(system.begin(), system.begin() + 10);
      palette->entries.insert(palette->entries.end(), system.end() - 10, system.end());
      return palette;
    }
    // Built like WHITE_BRUSH; only dc_color tells the two apart.
    case DC_BRUSH: {
      auto brush = SolidBrush(RGB(255, 255, 255));
      brush->dc_color = true;
      return brush;
    }
    case DC_PEN: {
      auto pen = MakePen(PS_SOLID, 1, 0);
      pen->dc_color = true;
      return pen;
    }
    default:
      return nullptr;
  }
}

}  // namespace

// Creates each stock object on first request and hands out the same one from then on. The map is
// never emptied, so these objects last as long as the process. MakePrinterDC calls this with the
// GDI lock already held, so the lock must allow the same thread to take it again.
std::shared_ptr<GdiObject> StockObject(int index) {
  Guard guard(GdiLock());
  static std::map<int, std::shared_ptr<GdiObject>> stock;
  auto it = stock.find(index);
  if (it != stock.end()) return it->second;
  auto object = MakeStock(index);
  if (!object) return nullptr;
  // Marked before it enters the handle table, so nobody can look it up unmarked. DeleteObject,
  // SetPaletteEntries and RealizePalette all test this flag.
  object->stock = true;
  InsertObject(object);
  stock.emplace(index, object);
  return object;
}

// The unchecked cast holds because MakeStock builds a Font for DEFAULT_GUI_FONT; changing that
// case to another type would break it.
std::shared_ptr<Font> DefaultFont() {
  return std::static_pointer_cast<Font>(StockObject(DEFAULT_GUI_FONT));
}

}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

HGDIOBJ WINAPI GetStockObject(int i) {
  auto object = StockObject(i);
  return object ? object->handle : nullptr;
}

// The mask drops the bits outside the style field, so PS_GEOMETRIC | PS_DASH is treated as
// PS_DASH. The masked value can't be negative, which is why only the upper bound is tested. When
// TakeFault answers true, the call fails before anything is created.
HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
  if (platform::TakeFault("CreatePen")) return nullptr;
  int style = iStyle & PS_STYLE_MASK;
  if (style > PS_INSIDEFRAME) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto pen = std::make_shared<Pen>();
  pen->style = style;
  // Widths of zero and below become 1, so a pen made here is at least one unit wide.
  pen->width = std::max(cWidth, 1);
  pen->color = color;
  return static_cast<HPEN>(InsertObject(pen));
}

// Only the x part of lopnWidth counts. Style checks and the width minimum come from CreatePen.
HPEN WINAPI CreatePenIndirect(const LOGPEN* plpen) {
  if (!plpen) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreatePen(plpen->lopnStyle, plpen->lopnWidth.x, plpen->lopnColor);
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  if (platform::TakeFault("CreateSolidBrush")) return nullptr;
  return static_cast<HBRUSH>(InsertObject(SolidBrush(color)));
}

HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color) {
  if (iHatch < HS_HORIZONTAL || iHatch > HS_DIAGCROSS) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto brush = SolidBrush(color, BS_HATCHED);
  brush->hatch = iHatch;
  return static_cast<HBRUSH>(InsertObject(brush));
}

// Pull is called before the surface is read, as SaveBitmapPng also does, so the copy starts from
// the bitmap's current pixels. The lock is held throughout, so the bitmap can't be changed by
// another locked call between the two steps.
HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm) {
  Guard guard(GdiLock());
  auto bitmap = Expect<Bitmap>(hbm);
  if (!bitmap) return nullptr;
  bitmap->Pull();
  auto brush = SolidBrush(0, BS_PATTERN);
  // The brush keeps a copy: the bitmap may change or go afterwards.
  brush->pattern = CreateSurface(bitmap->width(), bitmap->height());
  brush->pattern->CopyFrom(*bitmap->surface, RECT{0, 0, bitmap->width(), bitmap->height()}, {0, 0});
  brush->pattern_mono = bitmap->mono;
  // Kept so that GetObjectA can report the bitmap's handle in lbHatch. It also keeps the Bitmap
  // object alive after its handle is deleted.
  brush->pattern_bitmap = bitmap;
  return static_cast<HBRUSH>(InsertObject(brush));
}

// What lbHatch holds depends on the style: a hatch number for BS_HATCHED, a bitmap handle for
// BS_PATTERN, and nothing of interest for the rest. Solid, hatched and pattern brushes go through
// their own create calls and so share those checks.
HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* plbrush) {
  if (!plbrush) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  switch (plbrush->lbStyle) {
    case BS_SOLID:
      return CreateSolidBrush(plbrush->lbColor);
    case BS_NULL:
      return static_cast<HBRUSH>(InsertObject(SolidBrush(0, BS_NULL)));
    case BS_HATCHED:
      return CreateHatchBrush(static_cast<int>(plbrush->lbHatch), plbrush->lbColor);
    case BS_PATTERN:
      return CreatePatternBrush(reinterpret_cast<HBITMAP>(plbrush->lbHatch));
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

// Swaps the object into the DC state and returns the handle of the one it replaces. The state
// holds a shared pointer, so a selected object outlives its handle. Pen, brush and font are read
// without a null test, so every DC must be given all three when it is created, as MakePrinterDC
// does.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return nullptr;
  auto object = LookupObject(h);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  DCState& s = dc->state;
  switch (object->kind()) {
    case Kind::kPen: {
      HGDIOBJ old = s.pen->handle;
      s.pen = std::static_pointer_cast<Pen>(object);
      return old;
    }
    case Kind::kBrush: {
      HGDIOBJ old = s.brush->handle;
      s.brush = std::static_pointer_cast<Brush>(object);
      return old;
    }
    case Kind::kFont: {
      HGDIOBJ old = s.font->handle;
      s.font = std::static_pointer_cast<Font>(object);
      return old;
    }
    case Kind::kBitmap: {
      auto bitmap = std::static_pointer_cast<Bitmap>(object);
      // Both refusals come before any state is touched, so a failed selection leaves the DC and
      // the bitmap as they were.
      if (dc->type != DCType::kMemory) return nullptr;
      // A bitmap belongs to one DC at a time. Selecting it again into the DC that already holds it
      // is allowed and returns its own handle.
      if (bitmap->selected_in && bitmap->selected_in != dc.get()) return nullptr;
      HGDIOBJ old = s.bitmap ? s.bitmap->handle : nullptr;
      // The outgoing bitmap has to be released here, or the test above would go on refusing it to
      // other DCs.
      if (s.bitmap && s.bitmap != bitmap && s.bitmap->selected_in == dc.get())
        s.bitmap->selected_in = nullptr;
      s.bitmap = bitmap;
      bitmap->selected_in = dc.get();
      return old;
    }
    // A region becomes the clip region and is not kept as a current object. The value returned is
    // the region type from SelectClipRgn, not a handle: SIMPLEREGION comes back as 2.
    case Kind::kRegion: {
      int result = SelectClipRgn(hdc, static_cast<HRGN>(h));
      return reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(result));
    }
    // Palettes and DCs end up here; a palette is selected with SelectPalette instead.
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

// A DC may have no palette or bitmap, and then the answer is null with no error set. An unknown
// type also gives null but sets ERROR_INVALID_PARAMETER.
HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return nullptr;
  const DCState& s = dc->state;
  switch (type) {
    case OBJ_PEN:
      return s.pen->handle;
    case OBJ_BRUSH:
      return s.brush->handle;
    case OBJ_FONT:
      return s.font->handle;
    case OBJ_PAL:
      return s.palette ? s.palette->handle : nullptr;
    case OBJ_BITMAP:
      return s.bitmap ? s.bitmap->handle : nullptr;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

// Ends a handle, but the object itself goes only when its last shared pointer does. DCs are
// refused as invalid handles.
BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  Guard guard(GdiLock());
  auto object = LookupObject(ho);
  if (!object || object->kind() == Kind::kDC) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Deleting a stock object reports success and does nothing, so its cached handle stays valid for
  // other users.
  if (object->stock) return TRUE;
  if (object->kind() == Kind::kBitmap) {
    auto bitmap = std::static_pointer_cast<Bitmap>(object);
    // A bitmap still selected into a DC stays.
    if (bitmap->selected_in && bitmap->selected_in->state.bitmap == bitmap) return FALSE;
  }
  // Objects still selected live on with the DC; their handle ends now.
  RemoveObject(ho);
  return TRUE;
}

DWORD WINAPI GetObjectType(HGDIOBJ h) {
  Guard guard(GdiLock());
  auto object = LookupObject(h);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  switch (object->kind()) {
    case Kind::kPen:
      return OBJ_PEN;
    case Kind::kBrush:
      return OBJ_BRUSH;
    case Kind::kFont:
      return OBJ_FONT;
    case Kind::kBitmap:
      return OBJ_BITMAP;
    case Kind::kRegion:
      return OBJ_REGION;
    case Kind::kPalette:
      return OBJ_PAL;
    case Kind::kDC:
      // Only memory DCs are told apart; surface, printer and information DCs all report OBJ_DC.
      return std::static_pointer_cast<DC>(object)->type == DCType::kMemory ? OBJ_MEMDC : OBJ_DC;
  }
  return 0;
}

// Fills the Win32 structure that matches the object's kind and returns the number of bytes
// written, or the size needed when pv is null. DCs and regions are rejected.
int WINAPI GetObjectA(HGDIOBJ h, int c, LPVOID pv) {
  Guard guard(GdiLock());
  auto object = LookupObject(h);
  if (!object || object->kind() == Kind::kDC || object->kind() == Kind::kRegion) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  // A short buffer gets a truncated structure and not an error: c = 4 copies the first 4 bytes and
  // returns 4. With a buffer but a zero or negative c, nothing is copied and the result is 0.
  auto copy_out = [&](const void* data, int size) {
    if (!pv) return size;
    int n = std::min(c, size);
    if (n <= 0) return 0;
    std::memcpy(pv, data, static_cast<size_t>(n));
    return n;
  };
  switch (object->kind()) {
    case Kind::kPen: {
      auto pen = std::static_pointer_cast<Pen>(object);
      LOGPEN lp{pen->style, POINT{pen->width, 0}, pen->color};
      return copy_out(&lp, sizeof lp);
    }
    case Kind::kBrush: {
      auto brush = std::static_pointer_cast<Brush>(object);
      // A brush tied to a system colour reports that colour as it is at the time of the call. For
      // a pattern brush, lbHatch carries the handle of the bitmap it was made from.
      LOGBRUSH lb{brush->style, brush->sys_color >= 0 ? SysColor(brush->sys_color) : brush->color,
                  brush->style == BS_PATTERN
                      ? reinterpret_cast<ULONG_PTR>(
                            brush->pattern_bitmap ? brush->pattern_bitmap->handle : nullptr)
                      : static_cast<ULONG_PTR>(brush->hatch)};
      return copy_out(&lb, sizeof lb);
    }
    case Kind::kFont: {
      auto font = std::static_pointer_cast<Font>(object);
      return copy_out(&font->logfont, sizeof(LOGFONTA));
    }
    case Kind::kPalette: {
      auto palette = std::static_pointer_cast<Palette>(object);
      // A palette reports only its entry count, as one WORD; the colours come from
      // GetPaletteEntries.
      WORD count = static_cast<WORD>(palette->entries.size());
      return copy_out(&count, sizeof count);
    }
    case Kind::kBitmap: {
      auto bitmap = std::static_pointer_cast<Bitmap>(object);
      DIBSECTION ds{};
      ds.dsBm.bmType = 0;
      ds.dsBm.bmWidth = bitmap->width();
      ds.dsBm.bmHeight = bitmap->height();
      ds.dsBm.bmWidthBytes = bitmap->WidthBytes();
      ds.dsBm.bmPlanes = 1;
      ds.dsBm.bmBitsPixel = static_cast<WORD>(bitmap->bits_pixel);
      // Only DIB sections expose their pixel memory; other bitmaps report null bits.
      ds.dsBm.bmBits = bitmap->dib ? bitmap->bits.get() : nullptr;
      // The full DIBSECTION is given only when the buffer has room for all of it. A null pv or a
      // smaller buffer gets the plain BITMAP treatment, so asking a DIB section for its size
      // yields sizeof(BITMAP).
      if (bitmap->dib && pv && c >= static_cast<int>(sizeof(DIBSECTION))) {
        BITMAPINFOHEADER& h2 = ds.dsBmih;
        h2.biSize = sizeof(BITMAPINFOHEADER);
        h2.biWidth = bitmap->width();
        // The sign carries the row order: a top-down bitmap of 100 rows reports -100, a bottom-up
        // one 100.
        h2.biHeight = bitmap->layout.top_down ? -bitmap->height() : bitmap->height();
        h2.biPlanes = 1;
        h2.biBitCount = static_cast<WORD>(bitmap->bits_pixel);
        h2.biCompression = bitmap->layout.compression;
        h2.biSizeImage = static_cast<DWORD>(bitmap->layout.Bytes());
        h2.biClrUsed = static_cast<DWORD>(bitmap->colors.size());
        std::copy(std::begin(bitmap->layout.masks), std::end(bitmap->layout.masks), ds.dsBitfields);
        return copy_out(&ds, sizeof ds);
      }
      return copy_out(&ds.dsBm, sizeof(BITMAP));
    }
    default:
      return 0;
  }
}

BOOL WINAPI GdiFlush() {
  return TRUE;
}

// Only checks the handle. RealizePalette works out its mapping afresh on each call and keeps
// nothing in the palette, so there is no earlier mapping to reset.
BOOL WINAPI UnrealizeObject(HGDIOBJ h) {
  Guard guard(GdiLock());
  if (!LookupObject(h)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

}  // extern "C"
