// Bitmaps: DIB sections of every depth, GetDIBits/SetDIBits, colour tables, GetObject.
#include "gdi_test_support.h"

namespace {

using gdi_test::Canvas;
using gdi_test::MakeDib;

// Builds a colour table whose entries all differ for counts up to 256, because green is 255 - i.
// The casts wrap the other channels: entry 40 has blue 280 - 256 = 24, green 215 and red 120.
// RGBQUAD lists blue first.
std::vector<RGBQUAD> Gradient(int count) {
  std::vector<RGBQUAD> colors;
  for (int i = 0; i < count; ++i)
    colors.push_back(
        RGBQUAD{static_cast<BYTE>(i * 7), static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 3), 0});
  return colors;
}

struct Depth {
  int bits;
  bool top_down;
};

// The machine is a fixture member, so each depth and row order runs on a machine of its own, which
// exists before the test body makes its first GDI call.
class DibDepth : public ::testing::TestWithParam<Depth> {
 protected:
  platform::testing::TestMachine machine_;
};

// Bits written into the section come back unchanged through GetDIBits in the same format,
// and the DC sees the colours the colour table gives them.
TEST_P(DibDepth, RoundTripsThroughGetDIBits) {
  const Depth d = GetParam();
  // A width of 13 leaves rows that do not end on a 4-byte boundary at 1, 4, 8 and 24 bits, so row
  // padding is exercised; at 1 and 4 bits the last used byte is only partly filled as well.
  const int w = 13, h = 5;
  // An indexed format needs one entry for each possible index: 2, 16 or 256. The 24 and 32-bit
  // formats hold their colours in the pixels and get no table.
  std::vector<RGBQUAD> colors = d.bits <= 8 ? Gradient(1 << d.bits) : std::vector<RGBQUAD>{};
  void* bits = nullptr;
  HBITMAP dib = MakeDib(w, h, d.bits, d.top_down, colors, &bits);
  ASSERT_NE(dib, nullptr);
  ASSERT_NE(bits, nullptr);
  // Rows are rounded up to whole 32-bit units. At 24 bits, 13 pixels are 312 bits, so (312 + 31) /
  // 32 = 10 units and 40 bytes, one of them padding.
  int stride = ((w * d.bits + 31) / 32) * 4;
  auto* bytes = static_cast<BYTE*>(bits);
  // Fill the rows with a pattern; padding bits of the last byte stay zero.
  for (int y = 0; y < h; ++y)
    for (int i = 0; i < (w * d.bits + 7) / 8; ++i)
      bytes[y * stride + i] = static_cast<BYTE>(y * 31 + i * 17 + 5);
  // Clears the bits past the last pixel. At 1 bit, 13 % 8 = 5 bits of the second byte are used,
  // and 0xff << 3 gives the mask 0xf8, which keeps those five high bits.
  if ((w * d.bits) % 8)
    for (int y = 0; y < h; ++y)
      bytes[y * stride + (w * d.bits) / 8] &= static_cast<BYTE>(0xff << (8 - (w * d.bits) % 8));
  if (d.bits == 32)
    for (int i = 3; i < stride * h; i += 4) bytes[i] = 0;  // the unused byte reads as zero

  BITMAP bm{};
  ASSERT_EQ(GetObjectA(dib, sizeof bm, &bm), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(bm.bmWidth, w);
  EXPECT_EQ(bm.bmHeight, h);
  EXPECT_EQ(bm.bmBitsPixel, d.bits);
  EXPECT_EQ(bm.bmWidthBytes, stride);
  // A DIB section reports the address of its own pixels, the same pointer that creation handed
  // out.
  EXPECT_EQ(bm.bmBits, bits);

  // BITMAPINFO declares a single colour entry, while GetDIBits writes up to 256 behind the header.
  // The byte buffer gives it that room.
  std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
  auto* bi = reinterpret_cast<BITMAPINFO*>(info.data());
  // The height carries the same sign as the section's, so GetDIBits returns the rows in the
  // section's own order and the buffers can be compared byte for byte.
  bi->bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER),
                                   w,
                                   d.top_down ? -h : h,
                                   1,
                                   static_cast<WORD>(d.bits),
                                   BI_RGB,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0};
  // A filler other than zero helps to show up bytes that GetDIBits failed to write, including the
  // padding, since the comparison covers whole strides.
  std::vector<BYTE> out(static_cast<size_t>(stride) * h, 0xee);
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_EQ(GetDIBits(dc, dib, 0, h, out.data(), bi, DIB_RGB_COLORS), h);
  EXPECT_EQ(std::memcmp(out.data(), bytes, out.size()), 0);
  if (d.bits <= 8) {
    // The colour table comes back through the same call, behind the header in the info buffer.
    EXPECT_EQ(std::memcmp(bi->bmiColors, colors.data(), colors.size() * sizeof(RGBQUAD)), 0);
  }

  // The DC reads the picture's top-left pixel, whichever way the rows are stored.
  HGDIOBJ old = SelectObject(dc, dib);
  // A bottom-up section stores the picture's top row last. With h = 5 and a stride of 4, it starts
  // at byte 16.
  const BYTE* top_row = bytes + (d.top_down ? 0 : (h - 1) * stride);
  COLORREF expected;
  switch (d.bits) {
    case 1:
      // The leftmost pixel sits in the highest bits of a byte. The bottom-up pattern starts its
      // top row with 4 * 31 + 5 = 129 = 0x81, which gives index 1 at 1 bit, 8 at 4 bits and 129 at
      // 8 bits.
      expected = RGB(colors[top_row[0] >> 7].rgbRed, colors[top_row[0] >> 7].rgbGreen,
                     colors[top_row[0] >> 7].rgbBlue);
      break;
    case 4:
      expected = RGB(colors[top_row[0] >> 4].rgbRed, colors[top_row[0] >> 4].rgbGreen,
                     colors[top_row[0] >> 4].rgbBlue);
      break;
    case 8:
      expected =
          RGB(colors[top_row[0]].rgbRed, colors[top_row[0]].rgbGreen, colors[top_row[0]].rgbBlue);
      break;
    default:
      // Pixels lie in memory as blue, green, red. The top-down pattern begins 5, 22, 39, so the
      // expected colour is RGB(39, 22, 5).
      expected = RGB(top_row[2], top_row[1], top_row[0]);
      break;
  }
  EXPECT_EQ(GetPixel(dc, 0, 0), expected);

  // Drawing through the DC lands in the bits, mapped to the nearest table colour.
  RECT r{0, 0, w, h};
  HBRUSH brush = CreateSolidBrush(RGB(250, 1, 2));
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  // FillRect leaves out its right and bottom edges, so (w - 1, h - 1) is the last pixel the
  // rectangle covers.
  COLORREF painted = GetPixel(dc, w - 1, h - 1);
  if (d.bits > 8) {
    EXPECT_EQ(painted, RGB(250, 1, 2));
  } else {
    UINT n = 0;
    std::vector<RGBQUAD> table(1 << d.bits);
    n = GetDIBColorTable(dc, 0, static_cast<UINT>(table.size()), table.data());
    EXPECT_EQ(n, table.size());
    bool in_table = false;
    // The check asks only that the painted colour is one of the table's entries, not which one
    // counts as nearest.
    for (const RGBQUAD& q : table) in_table |= RGB(q.rgbRed, q.rgbGreen, q.rgbBlue) == painted;
    EXPECT_TRUE(in_table);
  }
  std::vector<BYTE> again(out.size());
  ASSERT_EQ(GetDIBits(dc, dib, 0, h, again.data(), bi, DIB_RGB_COLORS), h);
  // The pointer leads to the live section, so this compares the painted pixels with a fresh
  // GetDIBits, not with the pattern written at the start. Drawing has to show up equally in both.
  EXPECT_EQ(std::memcmp(again.data(), bytes, again.size()), 0) << "the section's bits changed";
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(dib);
}

INSTANTIATE_TEST_SUITE_P(AllDepths, DibDepth,
                         ::testing::Values(Depth{1, false}, Depth{1, true}, Depth{4, false},
                                           Depth{4, true}, Depth{8, false}, Depth{8, true},
                                           Depth{24, false}, Depth{24, true}, Depth{32, false},
                                           Depth{32, true}),
                         [](const auto& info) {
                           // The suffix must be unique for each parameter and made of characters
                           // allowed in a test name, giving for example 8TopDown.
                           return std::to_string(info.param.bits) +
                                  (info.param.top_down ? "TopDown" : "BottomUp");
                         });

TEST(Bitmaps, BitmapStructureIsTheX64Layout) {
  // The 8-byte bmBits pointer decides this size: the four LONGs and two WORDs take 20 bytes, 4
  // bytes of padding align the pointer, and the pointer ends at 32.
  static_assert(sizeof(BITMAP) == 32);
  static_assert(sizeof(BITMAPINFOHEADER) == 40);
  // The file header is packed to 2 bytes. With natural alignment its DWORD fields would bring it
  // to 16, and headers read straight from a .bmp file would be misplaced.
  static_assert(sizeof(BITMAPFILEHEADER) == 14);
  static_assert(sizeof(RGBQUAD) == 4);
  static_assert(sizeof(LOGFONTA) == 60);
  platform::testing::TestMachine machine;
  HBITMAP b = CreateBitmap(10, 3, 1, 32, nullptr);
  // With a null buffer GetObject answers how many bytes it would need instead of filling anything
  // in.
  EXPECT_EQ(GetObjectA(b, 0, nullptr), 32);
  BITMAP bm{};
  EXPECT_EQ(GetObjectA(b, sizeof bm, &bm), 32);
  EXPECT_EQ(bm.bmWidthBytes, 40);
  // This is an ordinary bitmap, not a DIB section, so there is no pixel address to give out.
  EXPECT_EQ(bm.bmBits, nullptr);
  DeleteObject(b);
}

TEST(Bitmaps, DibSectionGivesItsDibSectionRecord) {
  platform::testing::TestMachine machine;
  HBITMAP dib = MakeDib(3, 2, 8, false, Gradient(256));
  DIBSECTION ds{};
  // The size passed in selects the record: room for a whole DIBSECTION yields the header fields
  // too, while a BITMAP-sized buffer gets just the first part.
  ASSERT_EQ(GetObjectA(dib, sizeof ds, &ds), static_cast<int>(sizeof ds));
  EXPECT_EQ(ds.dsBmih.biBitCount, 8);
  EXPECT_EQ(ds.dsBmih.biHeight, 2);
  EXPECT_EQ(ds.dsBm.bmWidthBytes, 4);
  DeleteObject(dib);
}

TEST(Bitmaps, SetDIBColorTableRecoloursTheSamePixels) {
  platform::testing::TestMachine machine;
  std::vector<RGBQUAD> colors = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
  void* bits = nullptr;
  HBITMAP dib = MakeDib(8, 1, 1, true, colors, &bits);
  static_cast<BYTE*>(bits)[0] = 0x80;  // first pixel index 1
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, dib);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
  // RGBQUAD is ordered blue, green, red, so the 255 in third place makes this red.
  RGBQUAD red{0, 0, 255, 0};
  // Replaces one entry, starting at index 1. The pixel bytes stay as they are, so pixel 0 (index
  // 1) turns red while pixel 1 (index 0) stays black.
  EXPECT_EQ(SetDIBColorTable(dc, 1, 1, &red), 1u);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(dib);
}

// Drawing on an indexed DIB section writes the pixels drawn and leaves every other index as it
// was, even one whose colour another index also has; bits the program wrote between drawings
// are what the next drawing sees, at either end of the picture.
TEST(Bitmaps, DrawingOnAnIndexedDibWritesOnlyWhatItDraws) {
  platform::testing::TestMachine machine;
  std::vector<RGBQUAD> colors = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0},
                                 RGBQUAD{0, 0, 255, 0}, RGBQUAD{255, 255, 255, 0}};
  void* pixels = nullptr;
  HBITMAP dib = MakeDib(16, 8, 8, false, colors, &pixels);
  auto* bits = static_cast<BYTE*>(pixels);
  // Indices 1 and 3 are both white. A drawing path that turned pixels into colours and back could
  // settle on index 1, so filling with 3 makes such a change visible in the bytes. The stride is
  // exactly 16, with no padding.
  std::memset(bits, 3, 16 * 8);  // white through the second white index
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, dib);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  for (int round = 0; round < 3; ++round) {
    // The spot is two pixels wide and one high, and moves right by one each round: x = 2 and 3
    // first, then 3 and 4, then 4 and 5.
    RECT spot{2 + round, 1, 4 + round, 2};
    FillRect(dc, &spot, red);
    // The bottom-up rows: picture row 1 is the bits' row 6.
    EXPECT_EQ(bits[6 * 16 + 2 + round], 2) << round;
    EXPECT_EQ(bits[6 * 16 + 3 + round], 2) << round;
    // The left neighbour of the spots is never painted, so it must keep index 3 in every round.
    EXPECT_EQ(bits[6 * 16 + 1], 3) << round;
    EXPECT_EQ(bits[0], 3) << round;
    // Row 7 of the bits is the picture's top row, so this last byte is the top-right pixel, while
    // bits[0] is the bottom-left one.
    EXPECT_EQ(bits[7 * 16 + 15], 3) << round;
    // The program's own writes, top-left and bottom-right, are what the DC now shows.
    bits[7 * 16] = static_cast<BYTE>(round % 2 ? 0 : 2);
    bits[15] = 0;
    // The top-left index alternates between 2 and 0 over the rounds, so a DC that kept an old copy
    // of the pixels would return the colour of the round before.
    EXPECT_EQ(GetPixel(dc, 0, 0), round % 2 ? RGB(0, 0, 0) : RGB(255, 0, 0)) << round;
    EXPECT_EQ(GetPixel(dc, 15, 7), RGB(0, 0, 0)) << round;
    // Put back to white so that writing 0 in the next round is a real change again.
    bits[15] = 3;
  }
  DeleteObject(red);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(dib);
}

TEST(Bitmaps, SetDIBitsAndGetBitmapBitsAgree) {
  platform::testing::TestMachine machine;
  HDC screen_like = CreateCompatibleDC(nullptr);
  HBITMAP b = CreateBitmap(2, 2, 1, 32, nullptr);
  // A bottom-up 24-bit DIB: the first row in memory is the picture's bottom row.
  BYTE dib[2 * 8] = {0,   0, 255, 0,   255, 0,   0, 0,   // bottom: red, green
                     255, 0, 0,   255, 255, 255, 0, 0};  // top: blue, white
  BITMAPINFO bi{};
  // Two 24-bit pixels take 6 bytes, rounded up to 8 for each row, which is why each row of the
  // array ends in two zero bytes.
  bi.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 2, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  ASSERT_EQ(SetDIBits(screen_like, b, 0, 2, dib, &bi, DIB_RGB_COLORS), 2);
  DWORD pixels[4] = {};
  // GetBitmapBits returns rows from the top down, 2 * 2 * 4 = 16 bytes here, so the order of the
  // DIB's two rows is reversed in the result.
  ASSERT_EQ(GetBitmapBits(b, sizeof pixels, pixels), 16);
  // The mask drops the fourth byte of the pixel, which carries no colour.
  EXPECT_EQ(pixels[0] & 0xffffff, 0x0000ffu);  // top-left blue (BGRX little-endian)
  EXPECT_EQ(pixels[1] & 0xffffff, 0xffffffu);
  EXPECT_EQ(pixels[2] & 0xffffff, 0xff0000u);  // bottom-left red
  EXPECT_EQ(pixels[3] & 0xffffff, 0x00ff00u);
  DeleteObject(b);
  DeleteDC(screen_like);
}

TEST(Bitmaps, GetDIBitsDescribesTheBitmapWhenAskedForNoBits) {
  platform::testing::TestMachine machine;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP dib = MakeDib(7, 9, 24, true);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  // A null buffer and a bit count of 0 make this a query: the call fills in the header instead of
  // copying rows.
  EXPECT_NE(GetDIBits(dc, dib, 0, 0, nullptr, &bi, DIB_RGB_COLORS), 0);
  EXPECT_EQ(bi.bmiHeader.biWidth, 7);
  // The section was made top-down, and the negative height reports that.
  EXPECT_EQ(bi.bmiHeader.biHeight, -9);
  EXPECT_EQ(bi.bmiHeader.biBitCount, 24);
  // Seven 24-bit pixels are 168 bits, or 21 bytes, rounded up to 24 for each of the 9 rows.
  EXPECT_EQ(bi.bmiHeader.biSizeImage, 24u * 9);
  DeleteObject(dib);
  DeleteDC(dc);
}

TEST(Bitmaps, BadDibHeadersFail) {
  platform::testing::TestMachine machine;
  BITMAPINFO bi{};
  bi.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 4, 4, 1, 7, BI_RGB, 0, 0, 0, 0, 0};
  // A non-null starting value, so the null check after the call proves that the failing call
  // itself cleared the output pointer.
  void* bits = reinterpret_cast<void*>(1);
  EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(bits, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // The depth is made valid again before the next fault is put in, so each header is refused for
  // one reason: first the depth of 7, then the compression, then the negative width.
  bi.bmiHeader.biBitCount = 8;
  bi.bmiHeader.biCompression = BI_RLE8;
  EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  bi.bmiHeader.biCompression = BI_RGB;
  // A negative height would mean top-down rows, but a negative width has no meaning.
  bi.bmiHeader.biWidth = -3;
  EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

TEST(Bitmaps, CompatibleBitmapOfAFreshMemoryDCIsMonochrome) {
  platform::testing::TestMachine machine;
  HDC dc = CreateCompatibleDC(nullptr);
  // A compatible bitmap takes its format from the bitmap selected in the DC, and a fresh memory DC
  // holds a monochrome one. With a 32-bit section selected, the same call further down gives 32
  // bits.
  HBITMAP mono = CreateCompatibleBitmap(dc, 4, 4);
  BITMAP bm{};
  GetObjectA(mono, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  HBITMAP colour = MakeDib(4, 4, 32, true);
  HGDIOBJ first = SelectObject(dc, colour);
  EXPECT_EQ(GetObjectType(first), static_cast<DWORD>(OBJ_BITMAP));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), colour);
  HBITMAP like = CreateCompatibleBitmap(dc, 4, 4);
  GetObjectA(like, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  // The section has to leave the DC before the loop below, since deleting a bitmap that is still
  // selected fails.
  SelectObject(dc, first);
  for (HGDIOBJ o :
       {static_cast<HGDIOBJ>(mono), static_cast<HGDIOBJ>(colour), static_cast<HGDIOBJ>(like)})
    EXPECT_TRUE(DeleteObject(o));
  DeleteDC(dc);
}

}  // namespace
