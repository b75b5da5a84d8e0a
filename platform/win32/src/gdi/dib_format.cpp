// DIB pixel layouts.
#include "dib_format.h"

#include <bit>

#include "gdi_objects.h"

namespace platform::gdi {

// Rows are padded to a multiple of four bytes. Five pixels of 24 bits need 15 bytes: (120 + 31) /
// 32 = 4 words, so 16. The product is formed in 64 bits so that a large width cannot overflow it.
int DibStride(int width, int bits) {
  return static_cast<int>(((static_cast<long long>(width) * bits + 31) / 32) * 4);
}

// Fills the layout while checking the header, so after a false return some fields may already be
// overwritten and the layout must not be used. The colour table is not set here.
bool DibLayout::From(const BITMAPINFO* info) {
  if (!info) return false;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth <= 0 || h.biHeight == 0 ||
      h.biWidth > 32767 || h.biHeight > 32767 || h.biHeight < -32767)
    return false;
  width = h.biWidth;
  // A negative height means the first row in memory is the top one. The limits checked above make
  // the negation on the next line fit.
  top_down = h.biHeight < 0;
  height = top_down ? -h.biHeight : h.biHeight;
  bits = h.biBitCount;
  compression = h.biCompression;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (compression == BI_BITFIELDS) {
    if (bits != 16 && bits != 32) return false;
    const DWORD* m = reinterpret_cast<const DWORD*>(reinterpret_cast<const BYTE*>(info) + h.biSize);
    masks[0] = m[0];
    masks[1] = m[1];
    masks[2] = m[2];
    // FromMask and ToMask shift by the number of trailing zero bits, which for an empty mask would
    // be the full 32 bits and undefined.
    if (!masks[0] || !masks[1] || !masks[2]) return false;
  } else if (compression != BI_RGB) {
    return false;
  } else if (bits == 16) {
    // Uncompressed 16-bit pixels are five bits each of red, green and blue, with the top bit
    // unused.
    masks[0] = 0x7c00;
    masks[1] = 0x03e0;
    masks[2] = 0x001f;
  } else if (bits == 32) {
    masks[0] = 0xff0000;
    masks[1] = 0x00ff00;
    masks[2] = 0x0000ff;
  }
  stride = DibStride(width, bits);
  return true;
}

namespace {

// Extracts one channel and scales it to 0..255. It counts the mask's bits to get the channel
// width, so the bits must be adjacent. Channels of eight bits or more keep their top eight.
std::uint32_t FromMask(DWORD value, DWORD mask) {
  int shift = std::countr_zero(mask);
  int width = std::popcount(mask);
  DWORD v = (value & mask) >> shift;
  if (width >= 8) return (v >> (width - 8)) & 0xff;
  // Spread the bits over eight, as 5-bit 31 becomes 255.
  DWORD max = (1u << width) - 1;
  // Half of max is added to round to nearest: for a 5-bit 16 this is (4080 + 15) / 31 = 132.
  return max ? (v * 255 + max / 2) / max : 0;
}

// The reverse of FromMask, by dropping low bits or padding with zeros. With mask 0x03e0, byte 132
// becomes 132 >> 3 = 16 and is stored as 0x200.
DWORD ToMask(std::uint32_t byte, DWORD mask) {
  int shift = std::countr_zero(mask);
  int width = std::popcount(mask);
  DWORD v = width >= 8 ? (byte << (width - 8)) : (byte >> (8 - width));
  return (v << shift) & mask;
}

std::uint32_t FromQuad(const RGBQUAD& q) {
  return (static_cast<std::uint32_t>(q.rgbRed) << 16) | (q.rgbGreen << 8) | q.rgbBlue;
}

}  // namespace

// Returns the pixel as 0xRRGGBB. The row pointer must be the start of the row and x must lie
// inside it, as neither is checked.
std::uint32_t ReadDibPixel(const DibLayout& l, const std::uint8_t* row, int x) {
  auto indexed = [&](unsigned index) -> std::uint32_t {
    // A missing table or an index past its end reads as black.
    if (!l.colors || index >= l.colors->size()) return 0;
    return FromQuad((*l.colors)[index]);
  };
  switch (l.bits) {
    case 1:
      // The leftmost pixel sits in the highest bit. For x = 10 that is byte 1, shifted right by 7
      // - 2 = 5.
      return indexed((row[x >> 3] >> (7 - (x & 7))) & 1);
    case 4:
      return indexed((x & 1) ? (row[x >> 1] & 0x0f) : (row[x >> 1] >> 4));
    case 8:
      return indexed(row[x]);
    case 16: {
      DWORD v = row[2 * x] | (row[2 * x + 1] << 8);
      return (FromMask(v, l.masks[0]) << 16) | (FromMask(v, l.masks[1]) << 8) |
             FromMask(v, l.masks[2]);
    }
    case 24:
      return (row[3 * x + 2] << 16) | (row[3 * x + 1] << 8) | row[3 * x];
    default: {
      const std::uint8_t* p = row + 4 * x;
      DWORD v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24);
      // Without bit fields the top byte carries no colour and is dropped.
      if (l.compression != BI_BITFIELDS) return v & 0xffffff;
      return (FromMask(v, l.masks[0]) << 16) | (FromMask(v, l.masks[1]) << 8) |
             FromMask(v, l.masks[2]);
    }
  }
}

// Gives the same pixels as calling ReadDibPixel for each x, but resolves the depth and colour
// table once per row.
void ReadDibRow(const DibLayout& l, const std::uint8_t* row, int count, std::uint32_t* out) {
  if (l.bits <= 8) {
    // Capped at 256 so that an oversized colour table cannot overrun the local one below.
    const size_t known = l.colors ? std::min<size_t>(l.colors->size(), 256) : 0;
    // With a full 256-entry table, rows shorter than 512 pixels take this path.
    if (l.bits == 8 && static_cast<size_t>(count) < 2 * known) {
      // A short row: its indexes looked up one by one cost less than the whole table.
      const RGBQUAD* colors = known ? l.colors->data() : nullptr;
      for (int x = 0; x < count; ++x) out[x] = row[x] < known ? FromQuad(colors[row[x]]) : 0;
      return;
    }
    // Every index of the format, those past the table as ReadDibPixel reads them (black).
    std::uint32_t table[256] = {};
    for (size_t i = 0; i < known; ++i) table[i] = FromQuad((*l.colors)[i]);
    if (l.bits == 8) {
      for (int x = 0; x < count; ++x) out[x] = table[row[x]];
      return;
    }
    if (l.bits == 4) {
      for (int x = 0; x < count; ++x)
        out[x] = table[(x & 1) ? (row[x >> 1] & 0x0f) : (row[x >> 1] >> 4)];
      return;
    }
    if (l.bits == 1) {
      for (int x = 0; x < count; ++x) out[x] = table[(row[x >> 3] >> (7 - (x & 7))) & 1];
      return;
    }
  } else if (l.bits == 24) {
    for (int x = 0; x < count; ++x, row += 3)
      out[x] = (static_cast<std::uint32_t>(row[2]) << 16) | (row[1] << 8) | row[0];
    return;
  } else if (l.bits == 32 && l.compression != BI_BITFIELDS) {
    for (int x = 0; x < count; ++x, row += 4)
      out[x] = (static_cast<std::uint32_t>(row[2]) << 16) | (row[1] << 8) | row[0];
    return;
  }
  // Reached by 16-bit pixels and by 32-bit ones with bit fields, whose channels have to go through
  // the masks.
  for (int x = 0; x < count; ++x) out[x] = ReadDibPixel(l, row, x);
}

// Stores one 0xRRGGBB pixel. For indexed formats the nearest colour is searched once per distinct
// colour and then kept in cache_, so the colour table must not change while this writer is in use.
void DibWriter::Write(std::uint8_t* row, int x, std::uint32_t pixel) {
  // Without this, pixels differing only in the top byte would get separate cache entries and miss
  // the last-colour shortcut.
  pixel &= 0xffffff;
  const DibLayout& l = layout_;
  auto index = [&]() -> std::uint8_t {
    // A picture's pixels come in runs of one colour: the last answer first.
    if (last_known_ && pixel == last_pixel_) return last_index_;
    auto it = cache_.find(pixel);
    std::uint8_t i = 0;
    if (it != cache_.end()) {
      i = it->second;
    } else {
      // Without a colour table there is nothing to match, and index 0 is written.
      i = l.colors ? static_cast<std::uint8_t>(NearestIndex(*l.colors, PixelToRgb(pixel))) : 0;
      cache_.emplace(pixel, i);
    }
    last_known_ = true;
    last_pixel_ = pixel;
    last_index_ = i;
    return i;
  };
  switch (l.bits) {
    case 1: {
      // Eight pixels share the byte, so just this pixel's bit is set or cleared and its neighbours
      // are kept.
      std::uint8_t bit = 0x80 >> (x & 7);
      if (index() & 1)
        row[x >> 3] |= bit;
      else
        row[x >> 3] &= ~bit;
      break;
    }
    case 4: {
      std::uint8_t i = index() & 0x0f;
      std::uint8_t& b = row[x >> 1];
      // Even x uses the high half of the byte and odd x the low half; the other half is preserved.
      // For x = 3 that is the low half of byte 1.
      b = (x & 1) ? ((b & 0xf0) | i) : ((b & 0x0f) | (i << 4));
      break;
    }
    case 8:
      row[x] = index();
      break;
    case 16: {
      DWORD v = ToMask((pixel >> 16) & 0xff, l.masks[0]) | ToMask((pixel >> 8) & 0xff, l.masks[1]) |
                ToMask(pixel & 0xff, l.masks[2]);
      row[2 * x] = v & 0xff;
      row[2 * x + 1] = (v >> 8) & 0xff;
      break;
    }
    case 24:
      row[3 * x] = pixel & 0xff;
      row[3 * x + 1] = (pixel >> 8) & 0xff;
      row[3 * x + 2] = (pixel >> 16) & 0xff;
      break;
    default: {
      DWORD v = pixel;
      if (l.compression == BI_BITFIELDS)
        v = ToMask((pixel >> 16) & 0xff, l.masks[0]) | ToMask((pixel >> 8) & 0xff, l.masks[1]) |
            ToMask(pixel & 0xff, l.masks[2]);
      std::uint8_t* p = row + 4 * x;
      p[0] = v & 0xff;
      p[1] = (v >> 8) & 0xff;
      p[2] = (v >> 16) & 0xff;
      p[3] = (v >> 24) & 0xff;
      break;
    }
  }
}

// Built on first use and kept for the life of the program, so the returned reference stays valid.
const std::vector<PALETTEENTRY>& DefaultSystemPalette() {
  static const std::vector<PALETTEENTRY> palette = [] {
    std::vector<PALETTEENTRY> p(256);
    const BYTE low[10][3] = {{0, 0, 0},       {128, 0, 0},    {0, 128, 0},   {128, 128, 0},
                             {0, 0, 128},     {128, 0, 128},  {0, 128, 128}, {192, 192, 192},
                             {192, 220, 192}, {166, 202, 240}};
    const BYTE high[10][3] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                              {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                              {0, 255, 255},   {255, 255, 255}};
    for (int i = 0; i < 10; ++i) {
      p[i] = PALETTEENTRY{low[i][0], low[i][1], low[i][2], 0};
      // The second ten colours occupy 246 to 255, which is why the filling of the middle stops at
      // 246.
      p[246 + i] = PALETTEENTRY{high[i][0], high[i][1], high[i][2], 0};
    }
    // The middle: a 6x6x6 colour cube and a grey ramp.
    int n = 10;
    // Steps of 51 take each channel from 0 to 255. Colour (r, g, b) lands at 10 + 36r + 6g + b, so
    // the cube fills entries 10 to 225.
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b)
          p[n++] = PALETTEENTRY{static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51),
                                static_cast<BYTE>(b * 51), 0};
    // Twenty greys remain for entries 226 to 245, running from 8 to 8 + 19 * 12 = 236.
    for (int i = 0; n < 246; ++i, ++n) {
      BYTE v = static_cast<BYTE>(8 + i * 12);
      p[n] = PALETTEENTRY{v, v, v, 0};
    }
    return p;
  }();
  return palette;
}

// Depths other than 1, 4 and 8 get an empty table, as their pixels hold colours directly.
std::vector<RGBQUAD> DefaultColorTable(int bits) {
  std::vector<RGBQUAD> table;
  if (bits == 1) {
    table = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
  } else if (bits == 4) {
    const BYTE vga[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                             {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
                             {192, 192, 192}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                             {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    // RGBQUAD stores blue first, so the red, green, blue triples are reversed.
    for (auto& c : vga) table.push_back(RGBQUAD{c[2], c[1], c[0], 0});
  } else if (bits == 8) {
    for (const PALETTEENTRY& e : DefaultSystemPalette())
      table.push_back(RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0});
  }
  return table;
}

// Finds the smallest squared RGB distance. For grey 128 against black and white, 3 * 128 * 128 =
// 49152 loses to 3 * 127 * 127 = 48387, so white wins. An empty table also yields 0, so callers
// cannot tell that from a match.
UINT NearestIndex(const std::vector<RGBQUAD>& colors, COLORREF color) {
  UINT best = 0;
  // Negative means no candidate yet, so the first entry is taken whatever its distance.
  long best_distance = -1;
  for (UINT i = 0; i < colors.size(); ++i) {
    long dr = colors[i].rgbRed - GetRValue(color), dg = colors[i].rgbGreen - GetGValue(color),
         db = colors[i].rgbBlue - GetBValue(color);
    long d = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || d < best_distance) {
      best = i;
      best_distance = d;
      if (d == 0) break;
    }
  }
  return best;
}

UINT NearestIndex(const std::vector<PALETTEENTRY>& entries, COLORREF color) {
  UINT best = 0;
  long best_distance = -1;
  for (UINT i = 0; i < entries.size(); ++i) {
    long dr = entries[i].peRed - GetRValue(color), dg = entries[i].peGreen - GetGValue(color),
         db = entries[i].peBlue - GetBValue(color);
    long d = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the lowest index on a tie. Black appears in DefaultSystemPalette
    // at both 0 and 10, and 0 is returned.
    if (best_distance < 0 || d < best_distance) {
      best = i;
      best_distance = d;
      if (d == 0) break;
    }
  }
  return best;
}

}  // namespace platform::gdi
