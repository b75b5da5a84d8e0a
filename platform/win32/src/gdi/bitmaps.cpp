// Bitmaps: device bitmaps, monochrome bitmaps and DIB sections, and the calls that read and
// write their bits.
#include <algorithm>
#include <cstring>

#include "gdi_objects.h"
#include "platform/testing/faults.h"

namespace platform::gdi {

// The largest bitmap made: 64 M pixels (a page at 600 DPI is 34 M), beyond which Windows fails
// for want of memory too.
constexpr long long kMaxPixels = 1ll << 26;

// Holds each bitmap as a surface of 32-bit pixels and converts to and from packed rows when a
// program asks for bits. A DIB section also has bits the program can write directly; where these
// cannot serve as the surface, Pull copies bits to surface and Push copies surface to bits. Code
// that changes the surface therefore pulls first and pushes afterwards. Snapshots of both sides,
// taken when they last agreed, let the two skip unchanged rows. The API calls take GdiLock, look
// up handles with Expect and register new bitmaps with InsertObject.
int Bitmap::WidthBytes() const {
  if (dib) return layout.stride;
  return static_cast<int>(((static_cast<long long>(width()) * bits_pixel + 15) / 16) * 2);
}

// The snapshots can be used only if their sizes fit this bitmap and the colour table is the one
// they were made with. A changed table gives the same indexes other colours, so the rows must then
// be converted again even if no byte of the bits changed.
bool Bitmap::SyncKnown() const {
  const std::size_t pixels = static_cast<std::size_t>(layout.width) * layout.height;
  return synced_bits.size() == layout.Bytes() && synced_surface.size() == pixels &&
         synced_colors.size() == colors.size() &&
         std::equal(
             colors.begin(), colors.end(), synced_colors.begin(),
             [](const RGBQUAD& a, const RGBQUAD& b) { return std::memcmp(&a, &b, sizeof a) == 0; });
}

// Copies both sides whole, so it may run only when bits and surface agree, as at the end of Pull
// and Push.
void Bitmap::Remember() {
  const std::size_t pixels = static_cast<std::size_t>(layout.width) * layout.height;
  synced_bits.assign(bits.get(), bits.get() + layout.Bytes());
  synced_surface.assign(surface->pixels(), surface->pixels() + pixels);
  synced_colors = colors;
}

// Makes the surface show the bits. The bits win: a row drawn on but not yet pushed is overwritten
// here, so Push has to follow drawing before the next Pull.
void Bitmap::Pull() {
  if (!NeedsSync()) return;
  // The layout holds only a pointer to the table, so it is pointed at this bitmap's own one before
  // any row is converted.
  layout.colors = &colors;
  const bool known = SyncKnown();
  const std::size_t width = static_cast<std::size_t>(layout.width);
  std::uint32_t* px = surface->pixels();
  for (int y = 0; y < layout.height; ++y) {
    const std::size_t at = layout.RowOffset(y);
    std::uint32_t* out = px + static_cast<std::size_t>(y) * width;
    // Neither side changed since they were last made alike: the row already shows the bits.
    if (known && std::memcmp(bits.get() + at, synced_bits.data() + at, layout.stride) == 0 &&
        std::memcmp(out, synced_surface.data() + y * width, width * 4) == 0)
      continue;
    ReadDibRow(layout, bits.get() + at, layout.width, out);
    // Valid snapshots are updated row by row, which spares copying the whole bitmap when few rows
    // changed.
    if (known) {
      std::memcpy(synced_bits.data() + at, bits.get() + at, layout.stride);
      std::memcpy(synced_surface.data() + y * width, out, width * 4);
    }
  }
  if (!known) Remember();
}

// Writes the surface back into the bits. If the program changed a row's bits since the last sync,
// that row is written whole from the surface and the program's change is lost, which is why
// callers pull before they draw.
void Bitmap::Push() {
  if (!NeedsSync()) return;
  layout.colors = &colors;
  const bool known = SyncKnown();
  const std::size_t width = static_cast<std::size_t>(layout.width);
  DibWriter writer(layout);
  std::uint32_t* px = surface->pixels();
  for (int y = 0; y < layout.height; ++y) {
    const std::size_t at = layout.RowOffset(y);
    std::uint8_t* row = bits.get() + at;
    std::uint32_t* in = px + static_cast<std::size_t>(y) * width;
    // The span to write starts as the whole row and shrinks only if the bits still match the
    // snapshot. With pixels 2 and 5 of 8 changed, first becomes 2 and end 6, so four pixels are
    // written and the others keep their exact bits.
    int first = 0, end = layout.width;
    if (known && std::memcmp(row, synced_bits.data() + at, layout.stride) == 0) {
      // Only the pixels drawn since the bits and the picture were last alike are written.
      const std::uint32_t* was = synced_surface.data() + y * width;
      while (first < end && in[first] == was[first]) ++first;
      // Past this line some pixel differs, so the backward loop below stops at `first` at the
      // latest and needs no bound of its own.
      if (first == end) continue;
      while (in[end - 1] == was[end - 1]) --end;
    }
    for (int x = first; x < end; ++x) writer.Write(row, x, in[x]);
    // Keep the picture what the bits now say: the nearest colours of a table, or the colours
    // that fewer bits per channel keep.
    ReadDibRow(layout, row, layout.width, in);
    if (known) {
      std::memcpy(synced_bits.data() + at, row, layout.stride);
      std::memcpy(synced_surface.data() + y * width, in, width * 4);
    }
  }
  if (!known) Remember();
}

// Makes a device bitmap, black at first. The surface is the same for every depth; bits_pixel only
// sets how the bits are packed for the program. Callers check the size beforehand.
std::shared_ptr<Bitmap> MakeBitmap(int width, int height, int bits_pixel) {
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->surface = CreateSurface(width, height, RGB(0, 0, 0));
  bitmap->bits_pixel = bits_pixel;
  bitmap->mono = bits_pixel == 1;
  return bitmap;
}

// Reads the table that follows a DIB header and returns exactly 2^bits entries, or none above 8
// bits per pixel. With DIB_PAL_COLORS the table holds 16-bit indexes into the DC's palette, or
// into the default system palette if there is no DC or it has none selected.
std::vector<RGBQUAD> ColorTableOf(const BITMAPINFO* info, UINT usage, const DC* dc) {
  std::vector<RGBQUAD> table;
  int bits = info->bmiHeader.biBitCount;
  if (bits > 8) return table;
  // A count of 0 means a full table, and a larger count than the depth allows is cut, so 4 bits
  // per pixel never reads more than 16 entries.
  size_t count = info->bmiHeader.biClrUsed ? info->bmiHeader.biClrUsed : (1u << bits);
  count = std::min<size_t>(count, 1u << bits);
  // The header's own size is used, so longer headers than BITMAPINFOHEADER work too.
  const BYTE* start = reinterpret_cast<const BYTE*>(info) + info->bmiHeader.biSize;
  if (usage == DIB_PAL_COLORS) {
    const WORD* indexes = reinterpret_cast<const WORD*>(start);
    std::vector<PALETTEENTRY> palette =
        dc && dc->state.palette ? dc->state.palette->entries : DefaultSystemPalette();
    for (size_t i = 0; i < count; ++i) {
      // An index beyond the palette gives black.
      PALETTEENTRY e = indexes[i] < palette.size() ? palette[indexes[i]] : PALETTEENTRY{};
      table.push_back(RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0});
    }
  } else {
    const RGBQUAD* quads = reinterpret_cast<const RGBQUAD*>(start);
    table.assign(quads, quads + count);
  }
  // The rest is filled with black so that every index a pixel can hold has an entry: 3 colours at
  // 4 bits per pixel still give 16 entries.
  table.resize(1u << bits, RGBQUAD{0, 0, 0, 0});
  return table;
}

std::shared_ptr<Bitmap> MakeDibSection(const BITMAPINFO* info, UINT usage, const DC* dc) {
  DibLayout layout;
  if (!layout.From(info) || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The product is formed in 64 bits, as two large int sizes could overflow before the comparison.
  if (static_cast<long long>(layout.width) * layout.height > kMaxPixels) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->dib = true;
  bitmap->bits_pixel = layout.bits;
  bitmap->colors = ColorTableOf(info, usage, dc);
  bitmap->layout = layout;
  // The nothrow form turns a lack of memory into an error code instead of an exception, and the
  // trailing parentheses clear the bits to 0.
  bitmap->bits.reset(new (std::nothrow) std::uint8_t[layout.Bytes()]());
  if (!bitmap->bits) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // When the bits already have the surface's pixel format, the surface is laid straight over them
  // and both are one memory. Otherwise it gets pixels of its own, which Pull and Push keep in
  // step.
  if (!bitmap->NeedsSync())
    bitmap->surface = std::make_shared<Surface>(
        reinterpret_cast<std::uint32_t*>(bitmap->bits.get()), layout.width, layout.height);
  else
    bitmap->surface = CreateSurface(layout.width, layout.height, RGB(0, 0, 0));
  // Cleared bits mean colour 0 of the table, which need not be black, so the surface has to be
  // read from them. This also takes the first snapshots.
  bitmap->Pull();
  return bitmap;
}

namespace {

// The layout GetBitmapBits and SetBitmapBits use: top-down rows padded to 16 bits.
DibLayout DeviceLayout(const Bitmap& bitmap, std::vector<RGBQUAD>& colors) {
  DibLayout l;
  l.width = bitmap.width();
  l.height = bitmap.height();
  l.top_down = true;
  l.bits = bitmap.bits_pixel;
  // 16-bit device pixels have five bits each for red, green and blue, with the top bit unused.
  if (l.bits == 16) {
    l.masks[0] = 0x7c00;
    l.masks[1] = 0x03e0;
    l.masks[2] = 0x001f;
  }
  l.stride = bitmap.WidthBytes();
  colors = bitmap.dib ? bitmap.colors : DefaultColorTable(l.bits);
  // The layout points into the caller's vector, which must therefore outlive it.
  l.colors = &colors;
  return l;
}

// Scan lines [start, start + lines) of a DIB described by `info`, rows counted from the bottom
// for a bottom-up DIB, as GetDIBits and SetDIBits count them.
struct ScanRange {
  int first_row = 0, rows = 0;  // rows of the picture counted from its top
};

// Clips the scan lines to the DIB and turns them into picture rows. For a bottom-up DIB 10 high,
// start 2 and 3 lines give first_row 10 - 2 - 3 = 5, so rows 5 to 7. A start at or past the height
// gives no rows.
ScanRange RangeOf(const DibLayout& l, UINT start, UINT lines) {
  ScanRange range;
  long long s = std::min<long long>(start, l.height);
  long long n = std::min<long long>(lines, l.height - s);
  range.rows = static_cast<int>(std::max<long long>(n, 0));
  range.first_row = l.top_down ? static_cast<int>(s) : static_cast<int>(l.height - s - range.rows);
  return range;
}

}  // namespace

}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount,
                            const void* lpBits) {
  if (platform::TakeFault("CreateBitmap")) return nullptr;
  if (nWidth < 0 || nHeight < 0 || nPlanes != 1 ||
      (nBitCount != 1 && nBitCount != 4 && nBitCount != 8 && nBitCount != 16 && nBitCount != 24 &&
       nBitCount != 32) ||
      static_cast<long long>(nWidth) * nHeight > kMaxPixels) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Guard guard(GdiLock());
  // A zero size gives a monochrome bitmap of one pixel. The caller's bits are dropped, as they do
  // not describe that pixel.
  if (nWidth == 0 || nHeight == 0) nWidth = nHeight = 1, nBitCount = 1, lpBits = nullptr;
  auto bitmap = MakeBitmap(nWidth, nHeight, nBitCount);
  // The bitmap is registered before it is filled because SetBitmapBits works on a handle. That
  // call takes GdiLock again while it is held here, so the lock must allow nesting in one thread.
  HBITMAP handle = static_cast<HBITMAP>(InsertObject(bitmap));
  if (lpBits)
    SetBitmapBits(handle, static_cast<DWORD>(bitmap->WidthBytes() * nHeight), lpBits);
  else if (bitmap->mono)
    bitmap->surface->Fill(RGB(0, 0, 0));
  return handle;
}

HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* pbm) {
  if (!pbm) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateBitmap(pbm->bmWidth, pbm->bmHeight, pbm->bmPlanes, pbm->bmBitsPixel, pbm->bmBits);
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  if (platform::TakeFault("CreateCompatibleBitmap")) return nullptr;
  Guard guard(GdiLock());
  std::shared_ptr<DC> dc;
  // A null DC is accepted and gives a 32-bit bitmap, but a handle that is not a DC fails.
  if (hdc) {
    dc = Expect<DC>(hdc);
    if (!dc) return nullptr;
  }
  if (cx < 0 || cy < 0 || static_cast<long long>(cx) * cy > kMaxPixels) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (cx == 0 || cy == 0) return CreateBitmap(1, 1, 1, 1, nullptr);
  // A memory DC makes bitmaps like the one it holds: a fresh memory DC holds a monochrome one.
  int bits = dc ? dc->BitsPixel() : 32;
  if (dc && dc->type == DCType::kMemory && dc->state.bitmap && dc->state.bitmap->dib &&
      dc->state.bitmap->bits_pixel <= 8) {
    // A DIB section with a colour table: the new bitmap is a DIB section like it.
    auto like = dc->state.bitmap;
    // The header and table are built in one block, as MakeDibSection expects them: at 8 bits per
    // pixel that is 40 + 256 * 4 = 1064 bytes.
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + like->colors.size() * sizeof(RGBQUAD));
    auto* bi = reinterpret_cast<BITMAPINFO*>(info.data());
    bi->bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER),
                                     cx,
                                     like->layout.top_down ? -cy : cy,
                                     1,
                                     static_cast<WORD>(like->bits_pixel),
                                     BI_RGB,
                                     0,
                                     0,
                                     0,
                                     static_cast<DWORD>(like->colors.size()),
                                     0};
    // The table is copied as it is now, so colours set later through SetDIBColorTable carry over
    // to the new bitmap.
    std::memcpy(bi->bmiColors, like->colors.data(), like->colors.size() * sizeof(RGBQUAD));
    auto bitmap = MakeDibSection(bi, DIB_RGB_COLORS, dc.get());
    return bitmap ? static_cast<HBITMAP>(InsertObject(bitmap)) : nullptr;
  }
  auto bitmap = MakeBitmap(cx, cy, bits);
  return static_cast<HBITMAP>(InsertObject(bitmap));
}

HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits,
                                HANDLE hSection, DWORD offset) {
  // Cleared before anything can fail, so the caller never keeps an old pointer after an error.
  if (ppvBits) *ppvBits = nullptr;
  if (platform::TakeFault("CreateDIBSection")) return nullptr;
  Guard guard(GdiLock());
  std::shared_ptr<DC> dc;
  if (hdc) {
    dc = Expect<DC>(hdc);
    if (!dc) return nullptr;
  } else if (usage == DIB_PAL_COLORS) {
    // Palette indexes mean nothing without a DC to supply the palette.
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto bitmap = MakeDibSection(pbmi, usage, dc.get());
  if (!bitmap) return nullptr;
  // The memory belongs to the bitmap, so the pointer is good only while the bitmap exists.
  if (ppvBits) *ppvBits = bitmap->bits.get();
  return static_cast<HBITMAP>(InsertObject(bitmap));
}

HBITMAP WINAPI CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit,
                              const void* pjBits, const BITMAPINFO* pbmi, UINT iUsage) {
  if (!pbmih || pbmih->biWidth <= 0 || pbmih->biHeight == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Guard guard(GdiLock());
  // The sign of the height tells only the row order, which a device bitmap does not have.
  int height = pbmih->biHeight < 0 ? -pbmih->biHeight : pbmih->biHeight;
  HBITMAP bitmap = pbmih->biBitCount == 1 ? CreateBitmap(pbmih->biWidth, height, 1, 1, nullptr)
                                          : CreateCompatibleBitmap(hdc, pbmih->biWidth, height);
  if (!bitmap) return nullptr;
  // pbmih gives the bitmap's size, while pbmi describes the bits handed in, so both are needed to
  // fill it.
  if ((flInit & CBM_INIT) && pjBits && pbmi)
    SetDIBits(hdc, bitmap, 0, height, pjBits, pbmi, iUsage);
  return bitmap;
}

UINT WINAPI GetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, RGBQUAD* prgbq) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return 0;
  auto bitmap = dc->TargetBitmap();
  if (!bitmap || !bitmap->dib || bitmap->colors.empty() || !prgbq) return 0;
  if (iStart >= bitmap->colors.size()) return 0;
  // The check above keeps the subtraction from wrapping. With 256 colours, a start of 250 and 10
  // entries asked for, 6 are copied.
  UINT n = std::min<UINT>(cEntries, static_cast<UINT>(bitmap->colors.size()) - iStart);
  std::copy_n(bitmap->colors.begin() + iStart, n, prgbq);
  return n;
}

UINT WINAPI SetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, const RGBQUAD* prgbq) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  if (!dc) return 0;
  auto bitmap = dc->TargetBitmap();
  if (!bitmap || !bitmap->dib || bitmap->colors.empty() || !prgbq) return 0;
  if (iStart >= bitmap->colors.size()) return 0;
  UINT n = std::min<UINT>(cEntries, static_cast<UINT>(bitmap->colors.size()) - iStart);
  std::copy_n(prgbq, n, bitmap->colors.begin() + iStart);
  // SyncKnown sees the changed table and turns the snapshots down, so each row is converted again.
  bitmap->Pull();  // the same indexes now show other colours
  return n;
}

LONG WINAPI GetBitmapBits(HBITMAP hbit, LONG cb, LPVOID lpvBits) {
  Guard guard(GdiLock());
  auto bitmap = Expect<Bitmap>(hbit);
  if (!bitmap) return 0;
  LONG total = bitmap->WidthBytes() * bitmap->height();
  // A null buffer asks only for the size needed.
  if (!lpvBits) return total;
  if (cb <= 0) return 0;
  // The program may have written to a DIB section's bits since the last call, so the surface is
  // brought up to date first.
  bitmap->Pull();
  std::vector<RGBQUAD> colors;
  DibLayout l = DeviceLayout(*bitmap, colors);
  // The whole image is packed first and then cut to cb bytes, so a caller's buffer may end in the
  // middle of a row.
  std::vector<std::uint8_t> all(static_cast<size_t>(total));
  DibWriter writer(l);
  for (int y = 0; y < l.height; ++y)
    for (int x = 0; x < l.width; ++x)
      writer.Write(all.data() + l.RowOffset(y), x,
                   bitmap->surface->pixels()[static_cast<size_t>(y) * l.width + x]);
  LONG n = std::min(cb, total);
  std::memcpy(lpvBits, all.data(), static_cast<size_t>(n));
  return n;
}

LONG WINAPI SetBitmapBits(HBITMAP hbm, DWORD cb, const void* pvBits) {
  Guard guard(GdiLock());
  auto bitmap = Expect<Bitmap>(hbm);
  if (!bitmap || !pvBits) return 0;
  std::vector<RGBQUAD> colors;
  DibLayout l = DeviceLayout(*bitmap, colors);
  // Only whole rows are taken: 25 bytes at a stride of 10 set 2 rows, and the call returns 20.
  int rows = static_cast<int>(std::min<DWORD>(cb / std::max(l.stride, 1), l.height));
  const auto* bytes = static_cast<const std::uint8_t*>(pvBits);
  // Rows the caller does not supply must hold the current bits, or Push would write an old picture
  // over them.
  bitmap->Pull();
  for (int y = 0; y < rows; ++y)
    ReadDibRow(l, bytes + l.RowOffset(y), l.width,
               bitmap->surface->pixels() + static_cast<size_t>(y) * l.width);
  bitmap->Push();
  return rows * l.stride;
}

int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits,
                     LPBITMAPINFO lpbmi, UINT usage) {
  Guard guard(GdiLock());
  auto dc = Expect<DC>(hdc);
  auto bitmap = Expect<Bitmap>(hbm);
  if (!dc || !bitmap) return 0;
  if (!lpbmi || lpbmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  BITMAPINFOHEADER& h = lpbmi->bmiHeader;
  // A bit count of 0 asks for the bitmap's description: the header is filled in and no colours or
  // pixels are written.
  if (h.biBitCount == 0) {
    // Describe the bitmap.
    h.biWidth = bitmap->width();
    h.biHeight = bitmap->dib && bitmap->layout.top_down ? -bitmap->height() : bitmap->height();
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bitmap->bits_pixel);
    h.biCompression = BI_RGB;
    h.biSizeImage =
        static_cast<DWORD>(DibStride(bitmap->width(), bitmap->bits_pixel)) * bitmap->height();
    h.biXPelsPerMeter = h.biYPelsPerMeter = 0;
    h.biClrUsed = h.biClrImportant = 0;
    return bitmap->height();
  }
  DibLayout l;
  if (!l.From(lpbmi)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // The colour table: the bitmap's own for a DIB of that depth, else the default one.
  std::vector<RGBQUAD> colors;
  if (l.bits <= 8) {
    colors =
        bitmap->dib && bitmap->bits_pixel == l.bits ? bitmap->colors : DefaultColorTable(l.bits);
    // The whole table for the depth is written, so the caller's structure needs room for 2^bits
    // colours, 256 at 8 bits per pixel.
    if (usage == DIB_RGB_COLORS) std::copy(colors.begin(), colors.end(), lpbmi->bmiColors);
  }
  l.colors = &colors;
  h.biSizeImage = static_cast<DWORD>(l.Bytes());
  // Without a buffer the call has filled in the image size and any colours, and returns the number
  // of lines it would cover.
  if (!lpvBits) return static_cast<int>(std::min<UINT>(cLines, l.height));
  // The DIB's height may differ from the bitmap's: rows are matched from the bottom.
  bitmap->Pull();
  ScanRange range = RangeOf(l, start, cLines);
  auto* out = static_cast<std::uint8_t*>(lpvBits);
  DibWriter writer(l);
  // A bitmap 10 high read as a DIB 4 high gives shift 6, so the DIB shows the bottom four rows.
  // With the heights swapped shift is -6, and the DIB's top six rows lie outside the bitmap and
  // come out black.
  int shift = bitmap->height() - l.height;  // picture row y of the DIB is bitmap row y + shift
  for (int y = range.first_row; y < range.first_row + range.rows; ++y) {
    // Rows are written relative to `start`, as the caller's buffer begins there.
    size_t offset = l.top_down
                        ? static_cast<size_t>(y - range.first_row) * l.stride
                        : static_cast<size_t>(range.first_row + range.rows - 1 - y) * l.stride;
    int by = y + shift;
    // Clearing the row first leaves no old bytes of the caller's buffer in the padding at its end.
    std::memset(out + offset, 0, static_cast<size_t>(l.stride));
    for (int x = 0; x < l.width; ++x) {
      std::uint32_t p = 0;
      if (by >= 0 && by < bitmap->height() && x < bitmap->width())
        p = bitmap->surface->pixels()[static_cast<size_t>(by) * bitmap->width() + x] & 0xffffff;
      writer.Write(out + offset, x, p);
    }
  }
  return range.rows;
}

int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const void* lpBits,
                     const BITMAPINFO* lpbmi, UINT ColorUse) {
  Guard guard(GdiLock());
  std::shared_ptr<DC> dc;
  if (hdc) {
    dc = Expect<DC>(hdc);
    if (!dc) return 0;
  }
  auto bitmap = Expect<Bitmap>(hbm);
  if (!bitmap) return 0;
  DibLayout l;
  if (!lpBits || !l.From(lpbmi)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // With DIB_PAL_COLORS and no DC the indexes are looked up in the default system palette.
  std::vector<RGBQUAD> colors = ColorTableOf(lpbmi, ColorUse, dc.get());
  l.colors = &colors;
  // Pixels outside the given lines, or to the right of a narrower DIB, keep what the bits hold
  // now.
  bitmap->Pull();
  ScanRange range = RangeOf(l, start, cLines);
  const auto* in = static_cast<const std::uint8_t*>(lpBits);
  int shift = bitmap->height() - l.height;
  for (int y = range.first_row; y < range.first_row + range.rows; ++y) {
    // The buffer begins at line `start`. In a bottom-up DIB the lowest row comes first: for rows 5
    // to 7, row 7 is at offset 0 and row 5 at two strides.
    size_t offset = l.top_down
                        ? static_cast<size_t>(y - range.first_row) * l.stride
                        : static_cast<size_t>(range.first_row + range.rows - 1 - y) * l.stride;
    int by = y + shift;
    if (by < 0 || by >= bitmap->height()) continue;
    for (int x = 0; x < std::min(l.width, bitmap->width()); ++x) {
      std::uint32_t p = ReadDibPixel(l, in + offset, x);
      // A monochrome bitmap keeps only black and white, split at half brightness: (200, 100, 100)
      // adds up to 400 and turns white, (100, 100, 100) to 300 and turns black.
      if (bitmap->mono)
        p = p == 0xffffff || (((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff)) >= 384 ? 0xffffff
                                                                                          : 0;
      bitmap->surface->pixels()[static_cast<size_t>(by) * bitmap->width() + x] = p;
    }
  }
  bitmap->Push();
  // The count is of the DIB's lines within range, including those skipped for lying outside the
  // bitmap.
  return range.rows;
}

BOOL WINAPI GetBitmapDimensionEx(HBITMAP hbit, LPSIZE lpsize) {
  Guard guard(GdiLock());
  auto bitmap = Expect<Bitmap>(hbit);
  if (!bitmap) return FALSE;
  // No dimensions are stored with a bitmap, so the size reported is 0 by 0.
  if (lpsize) *lpsize = SIZE{0, 0};
  return TRUE;
}

}  // extern "C"
