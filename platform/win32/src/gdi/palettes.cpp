// Logical palettes and, on a 256-colour screen, the system palette that realising a foreground
// palette changes.
#include <algorithm>
#include <cstring>

#include "dib_format.h"
#include "gdi_objects.h"
#include "platform/testing/faults.h"

using namespace platform::gdi;

extern "C" {

// Copies the entries, so the caller may free the LOGPALETTE afterwards. An empty palette or a
// version other than 0x300 is refused.
HPALETTE WINAPI CreatePalette(const LOGPALETTE* plpal) {
  if (platform::TakeFault("CreatePalette")) return nullptr;
  if (!plpal || plpal->palVersion != 0x300 || plpal->palNumEntries == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto palette = std::make_shared<Palette>();
  palette->entries.assign(plpal->palPalEntry, plpal->palPalEntry + plpal->palNumEntries);
  return static_cast<HPALETTE>(InsertObject(palette));
}

// Holds a full copy of the default system palette, whatever DC is passed, unlike the stock
// DEFAULT_PALETTE, which takes only 20 of its colours.
HPALETTE WINAPI CreateHalftonePalette(HDC hdc) {
  auto palette = std::make_shared<Palette>();
  palette->entries = DefaultSystemPalette();
  return static_cast<HPALETTE>(InsertObject(palette));
}

// Both handles are resolved before the DC changes, so a bad one leaves the old palette selected.
// Selecting alone doesn't alter the screen: the background flag is stored for RealizePalette to
// read. A DC that had no palette returns null even on success.
HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE hPal, BOOL bForceBkgd) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  auto palette = Expect<Palette>(hPal);
  if (!dc || !palette) return nullptr;
  HPALETTE old = static_cast<HPALETTE>(dc->state.palette ? dc->state.palette->handle : nullptr);
  dc->state.palette = palette;
  dc->state.palette_background = bForceBkgd != FALSE;
  return old;
}

// Returns the number of entries mapped if the system palette changed, otherwise 0; GDI_ERROR is
// only for a bad DC. The inner block exists to drop the lock before the notification goes out.
UINT WINAPI RealizePalette(HDC hdc) {
  HWND changed_by = nullptr;
  bool changed = false;
  UINT mapped = 0;
  {
    Guard guard(GdiLock());
    auto dc = Expect<DC>(hdc);
    if (!dc) return GDI_ERROR;
    auto palette = dc->state.palette;
    // Only a non-stock palette, selected as foreground into a surface DC on a screen of 8 bits or
    // fewer, can change the system palette. Everything else is a successful call that maps
    // nothing.
    if (!palette || palette->stock || Screen().bits > 8 || dc->type != DCType::kSurface ||
        dc->state.palette_background)
      return 0;
    // The foreground palette takes the free middle of the system palette; the 20 static
    // colours stay.
    std::vector<PALETTEENTRY>& system = SystemPalette();
    // Worked out on a copy, so the old palette is still there to compare with. Slots this palette
    // doesn't reach keep the colours they had.
    std::vector<PALETTEENTRY> next = system;
    size_t slot = 10;
    for (const PALETTEENTRY& e : palette->entries) {
      // Slots 10 to 245 give room for 236 colours. Once they are full, the remaining entries are
      // neither placed nor counted.
      if (slot >= 246) break;
      bool is_static = false;
      for (size_t i :
           {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255})
        if (system[i].peRed == e.peRed && system[i].peGreen == e.peGreen &&
            system[i].peBlue == e.peBlue)
          is_static = true;
      // Counts entries that match a static colour too. Three entries, one of them equal to a
      // static colour, fill slots 10 and 11 but give 3. With PC_NOCOLLAPSE the matching entry
      // takes a slot of its own.
      ++mapped;
      if (is_static && !(e.peFlags & PC_NOCOLLAPSE)) continue;
      // Flags are written as zero so that they don't upset the byte comparison below. Realising
      // the same palette twice in a row therefore finds no change the second time and returns 0.
      next[slot++] = PALETTEENTRY{e.peRed, e.peGreen, e.peBlue, 0};
    }
    for (size_t i = 0; i < next.size(); ++i)
      if (std::memcmp(&next[i], &system[i], sizeof(PALETTEENTRY)) != 0) changed = true;
    if (changed) {
      system = next;
      changed_by = dc->window;
    }
  }
  // Sent after the guard's block has ended, so whatever the notification runs doesn't do so under
  // this call's lock.
  if (changed) NotifyPaletteChanged(changed_by);
  return changed ? mapped : 0;
}

// A null buffer asks for the total count, whatever the range. Otherwise the range is cut at the
// end: from 20 entries, start 15 and count 10 copy 5.
UINT WINAPI GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries,
                              LPPALETTEENTRY pPalEntries) {
  Guard guard(GdiLock());
  auto palette = Expect<Palette>(hpal);
  if (!palette) return 0;
  UINT size = static_cast<UINT>(palette->entries.size());
  if (!pPalEntries) return size;
  // Must come before the subtraction below, which is unsigned and would wrap to a huge count.
  if (iStart >= size) return 0;
  UINT n = std::min(cEntries, size - iStart);
  std::copy_n(palette->entries.begin() + iStart, n, pPalEntries);
  return n;
}

// Overwrites existing entries and never makes the palette longer. Stock palettes are shared and
// can't be changed. The system palette doesn't follow until RealizePalette is called.
UINT WINAPI SetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries,
                              const PALETTEENTRY* pPalEntries) {
  Guard guard(GdiLock());
  auto palette = Expect<Palette>(hpal);
  if (!palette || !pPalEntries || palette->stock) return 0;
  UINT size = static_cast<UINT>(palette->entries.size());
  if (iStart >= size) return 0;
  UINT n = std::min(cEntries, size - iStart);
  std::copy_n(pPalEntries, n, palette->entries.begin() + iStart);
  return n;
}

// The top byte of the colour is dropped before matching, so 0x02112233 is looked up as 0x112233.
UINT WINAPI GetNearestPaletteIndex(HPALETTE h, COLORREF color) {
  Guard guard(GdiLock());
  auto palette = Expect<Palette>(h);
  if (!palette) return CLR_INVALID;
  return NearestIndex(palette->entries, color & 0xffffff);
}

// Tries the most specific target first: a DIB's own colour table, then a monochrome bitmap, then
// the system palette of a 256-colour screen. With none of these, the colour comes back as the DC's
// pixel conversion left it.
COLORREF WINAPI GetNearestColor(HDC hdc, COLORREF color) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF rgb = PixelToRgb(ToPixel(*dc, color));
  auto bitmap = dc->TargetBitmap();
  if (bitmap && bitmap->dib && bitmap->bits_pixel <= 8) {
    const RGBQUAD& q = bitmap->colors[NearestIndex(bitmap->colors, rgb)];
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
  }
  // The cut is at an average of 128 per channel: RGB(128,128,128) sums to 384 and gives white,
  // RGB(127,128,128) sums to 383 and gives black.
  if (bitmap && bitmap->mono)
    return GetRValue(rgb) + GetGValue(rgb) + GetBValue(rgb) >= 384 ? RGB(255, 255, 255) : 0;
  if (Screen().bits <= 8 && dc->type == DCType::kSurface) {
    const std::vector<PALETTEENTRY>& system = SystemPalette();
    const PALETTEENTRY& e = system[NearestIndex(system, rgb)];
    return RGB(e.peRed, e.peGreen, e.peBlue);
  }
  return rgb;
}

UINT WINAPI GetSystemPaletteEntries(HDC hdc, UINT iStart, UINT cEntries,
                                    LPPALETTEENTRY pPalEntries) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return 0;
  // Screens deeper than 8 bits have no system palette to report, so the count is 0 even for a null
  // buffer.
  if (Screen().bits > 8) return 0;
  const std::vector<PALETTEENTRY>& system = SystemPalette();
  UINT size = static_cast<UINT>(system.size());
  if (!pPalEntries) return size;
  if (iStart >= size) return 0;
  UINT n = std::min(cEntries, size - iStart);
  std::copy_n(system.begin() + iStart, n, pPalEntries);
  return n;
}

}  // extern "C"
