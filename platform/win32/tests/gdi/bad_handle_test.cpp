// Bad handles: deleted ones, foreign ones and ones of the wrong kind give the Windows failure
// result and ERROR_INVALID_HANDLE, never a crash.
#include <functional>

#include "gdi_test_support.h"

namespace {

// One row of the call table in the test below. The lambda turns a call's own failure value, which
// may be nullptr, 0, FALSE, CLR_INVALID, ERROR or SP_ERROR, into true, so one loop can judge them
// all. The good DC is for calls where the bad handle is some other argument.
struct BadCall {
  const char* name;
  std::function<bool(HGDIOBJ bad, HDC good_dc)> fails;  // true when the call failed properly
};

TEST(BadHandles, EveryCallFailsCleanly) {
  platform::testing::TestMachine machine;
  HDC dc = CreateCompatibleDC(nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HRGN region = CreateRectRgn(0, 0, 1, 1);
  // The handle value is kept after the delete on purpose, here and for the DC below: the stale
  // number is itself the test input.
  HGDIOBJ deleted = CreatePen(PS_SOLID, 1, 0);
  ASSERT_TRUE(DeleteObject(deleted));
  HDC deleted_dc = CreateCompatibleDC(nullptr);
  ASSERT_TRUE(DeleteDC(deleted_dc));
  int kernel_like = 0x40c;  // above the system colour numbers FillRect accepts
  const std::vector<std::pair<const char*, HGDIOBJ>> bad_objects = {
      {"deleted pen", deleted},
      {"deleted DC", deleted_dc},
      {"a brush where another kind is due", brush},
      {"a kernel-sized number", reinterpret_cast<HGDIOBJ>(static_cast<INT_PTR>(kernel_like))},
      {"a stray pointer", reinterpret_cast<HGDIOBJ>(&kernel_like)},
  };
  const BadCall calls[] = {
      {"SelectObject(bad DC)",
       [](HGDIOBJ bad, HDC) {
         // The pen is a valid stock object, so the DC is the one bad argument. The other rows
         // follow the same idea and keep everything but the handle under test valid.
         return SelectObject(static_cast<HDC>(bad), GetStockObject(BLACK_PEN)) == nullptr;
       }},
      {"BitBlt",
       [](HGDIOBJ bad, HDC dc) {
         // The destination is the good DC and the bad handle is the source, which SRCCOPY has to
         // read.
         return !BitBlt(dc, 0, 0, 1, 1, static_cast<HDC>(bad), 0, 0, SRCCOPY);
       }},
      {"GetPixel",
       [](HGDIOBJ bad, HDC) { return GetPixel(static_cast<HDC>(bad), 0, 0) == CLR_INVALID; }},
      {"TextOutA", [](HGDIOBJ bad, HDC) { return !TextOutA(static_cast<HDC>(bad), 0, 0, "x", 1); }},
      {"DrawTextA",
       [](HGDIOBJ bad, HDC) {
         RECT r{0, 0, 5, 5};
         return DrawTextA(static_cast<HDC>(bad), "x", 1, &r, 0) == 0;
       }},
      {"GetDeviceCaps",
       [](HGDIOBJ bad, HDC) { return GetDeviceCaps(static_cast<HDC>(bad), BITSPIXEL) == 0; }},
      {"GetClipBox",
       [](HGDIOBJ bad, HDC) {
         RECT r;
         // ERROR is the region result 0, distinct from NULLREGION, which would mean a valid but
         // empty clip. The RECT can stay uninitialised because only the return value is looked at.
         return GetClipBox(static_cast<HDC>(bad), &r) == ERROR;
       }},
      {"SelectClipRgn(bad region)",
       [](HGDIOBJ bad, HDC dc) { return SelectClipRgn(dc, static_cast<HRGN>(bad)) == ERROR; }},
      {"CombineRgn",
       [](HGDIOBJ bad, HDC) {
         // RGN_COPY uses just the first source, so the null second source is legitimate and the
         // failure has to come from the bad handle, given as both destination and source.
         return CombineRgn(static_cast<HRGN>(bad), static_cast<HRGN>(bad), nullptr, RGN_COPY) ==
                ERROR;
       }},
      {"PtInRegion", [](HGDIOBJ bad, HDC) { return !PtInRegion(static_cast<HRGN>(bad), 0, 0); }},
      {"GetDIBits(bad bitmap)",
       [](HGDIOBJ bad, HDC dc) {
         BITMAPINFO bi{};
         bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
         // With a null bits pointer and a header that has only its size filled in, this is a plain
         // query for the bitmap's format. The bitmap handle is therefore the only thing that can
         // be refused.
         return GetDIBits(dc, static_cast<HBITMAP>(bad), 0, 1, nullptr, &bi, DIB_RGB_COLORS) == 0;
       }},
      {"GetBitmapBits",
       [](HGDIOBJ bad, HDC) {
         BYTE b[4];
         return GetBitmapBits(static_cast<HBITMAP>(bad), 4, b) == 0;
       }},
      {"CreatePatternBrush",
       [](HGDIOBJ bad, HDC) { return CreatePatternBrush(static_cast<HBITMAP>(bad)) == nullptr; }},
      {"SelectPalette",
       [](HGDIOBJ bad, HDC dc) {
         return SelectPalette(dc, static_cast<HPALETTE>(bad), FALSE) == nullptr;
       }},
      {"GetPaletteEntries",
       [](HGDIOBJ bad, HDC) {
         PALETTEENTRY e;
         return GetPaletteEntries(static_cast<HPALETTE>(bad), 0, 1, &e) == 0;
       }},
      {"FillRect(bad brush)",
       [](HGDIOBJ bad, HDC dc) {
         RECT r{0, 0, 1, 1};
         return FillRect(dc, &r, static_cast<HBRUSH>(bad)) == 0;
       }},
      {"FillRgn",
       [](HGDIOBJ bad, HDC dc) {
         return !FillRgn(dc, static_cast<HRGN>(bad),
                         static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
       }},
      {"GetTextMetricsA",
       [](HGDIOBJ bad, HDC) {
         TEXTMETRICA tm;
         return !GetTextMetricsA(static_cast<HDC>(bad), &tm);
       }},
      {"DeleteDC", [](HGDIOBJ bad, HDC) { return !DeleteDC(static_cast<HDC>(bad)); }},
      {"StartDocA",
       [](HGDIOBJ bad, HDC) {
         // The structure's size goes in its first field, so the call cannot be turned down for a
         // malformed DOCINFOA instead of for the DC.
         DOCINFOA di{sizeof di, "x", nullptr, nullptr, 0};
         // StartDocA reports failure with SP_ERROR, a negative value, so a test against zero would
         // miss it.
         return StartDocA(static_cast<HDC>(bad), &di) == SP_ERROR;
       }},
      {"SaveDC", [](HGDIOBJ bad, HDC) { return SaveDC(static_cast<HDC>(bad)) == 0; }},
  };
  for (const auto& [what, bad] : bad_objects) {
    for (const BadCall& call : calls) {
      // The brush is a valid object of the wrong kind only for calls that take no brush.
      if (bad == brush && (std::string(call.name) == "FillRect(bad brush)" ||
                           std::string(call.name) == "SelectObject(bad DC)"))
        continue;
      // The skip above finds its rows by their name text, so renaming a row in the table also
      // changes which pairs are left out. The trace names the call and the handle, since every
      // pair shares the same two expectations.
      SCOPED_TRACE(std::string(call.name) + " with " + what);
      // Cleared before each call so that an ERROR_INVALID_HANDLE left by the previous pair cannot
      // satisfy the check after this one.
      SetLastError(0);
      EXPECT_TRUE(call.fails(bad, dc));
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
  }
  EXPECT_FALSE(DeleteObject(deleted)) << "a second delete";
  EXPECT_EQ(GetObjectType(deleted), 0u);
  // The refused delete must leave the DC alive, because DeleteDC at the end of the test is what
  // really frees it.
  EXPECT_FALSE(DeleteObject(dc)) << "a DC is not an object for DeleteObject";
  // The region is a valid handle; the 0 comes from GetObject having no structure to give for
  // regions.
  EXPECT_EQ(GetObjectA(region, 0, nullptr), 0);
  DeleteObject(brush);
  DeleteObject(region);
  DeleteDC(dc);
}

TEST(BadHandles, ABitmapLivesInOneDCAtATime) {
  platform::testing::TestMachine machine;
  HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
  // The bitmap that the new DC started with is kept, because selecting it back in is how the test
  // later takes its own bitmap out of this DC.
  HGDIOBJ old = SelectObject(a, bitmap);
  ASSERT_NE(old, nullptr);
  // The refusal must not disturb the first DC: the bitmap is still held by a, which the failed
  // delete on the next line shows.
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);
  EXPECT_FALSE(DeleteObject(bitmap)) << "still selected";
  // Frees the bitmap from a. Without this step the selection into b would fail just as it did
  // above.
  SelectObject(a, old);
  EXPECT_NE(SelectObject(b, bitmap), nullptr);
  DeleteDC(b);  // deleting the DC lets the bitmap go
  EXPECT_TRUE(DeleteObject(bitmap));
  DeleteDC(a);
}

// Brushes differ from bitmaps here: deleting a selected brush reports success, yet the DC goes on
// painting with it until another brush is selected.
TEST(BadHandles, DeletedObjectsStillSelectedKeepDrawing) {
  platform::testing::TestMachine machine;
  gdi_test::Canvas canvas(4, 4);
  HBRUSH brush = CreateSolidBrush(RGB(0, 128, 0));
  SelectObject(canvas.dc, brush);
  EXPECT_TRUE(DeleteObject(brush));
  // PATCOPY paints with the DC's current brush, so the green read back at (2, 2) can only come
  // from the brush deleted a line earlier.
  EXPECT_TRUE(PatBlt(canvas.dc, 0, 0, 4, 4, PATCOPY));
  EXPECT_EQ(canvas.At(2, 2), RGB(0, 128, 0));
  SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
}

TEST(BadHandles, StockObjectsSurviveDeletion) {
  platform::testing::TestMachine machine;
  for (int i : {WHITE_BRUSH, NULL_BRUSH, BLACK_PEN, NULL_PEN, DEFAULT_GUI_FONT, SYSTEM_FONT,
                DEFAULT_PALETTE}) {
    HGDIOBJ stock = GetStockObject(i);
    ASSERT_NE(stock, nullptr) << i;
    EXPECT_TRUE(DeleteObject(stock));
    // DeleteObject answers TRUE for a stock object but has no effect, so the same number must
    // still give the same handle, and that handle must still have a type.
    EXPECT_EQ(GetStockObject(i), stock);
    EXPECT_NE(GetObjectType(stock), 0u);
  }
  // 9 is a gap in the stock object numbers, between NULL_PEN (8) and OEM_FIXED_FONT (10).
  EXPECT_EQ(GetStockObject(9), nullptr);
  EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_GUI_FONT)), static_cast<DWORD>(OBJ_FONT));
}

}  // namespace

namespace {

// Coordinates and sizes far outside any surface: the calls finish at once and draw only what
// falls on the bitmap.
TEST(BadInput, HugeCoordinatesAndSizes) {
  platform::testing::TestMachine machine;
  gdi_test::Canvas canvas(20, 20);
  // 1 << 30 fits an int, but the distance from -huge to huge is 2^31, one more than the largest
  // int. A width or height worked out in 32 bits therefore overflows in the shapes below.
  const int huge = 1 << 30;
  SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
  EXPECT_TRUE(Ellipse(canvas.dc, -huge, -huge, huge, huge));
  // The ellipse is centred on (0, 0), so the whole 20 by 20 canvas lies deep inside it and must be
  // filled by the black brush.
  EXPECT_EQ(canvas.At(10, 10), RGB(0, 0, 0));
  EXPECT_TRUE(Rectangle(canvas.dc, -huge, -huge, huge, huge));
  EXPECT_TRUE(RoundRect(canvas.dc, -huge, -huge, huge, huge, 30, 30));
  POINT triangle[3] = {{-huge, -huge}, {huge, 0}, {0, huge}};
  EXPECT_TRUE(Polygon(canvas.dc, triangle, 3));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  SelectObject(canvas.dc, pen);
  // The line runs along row 5 from far left to far right. Both ends of the visible row are
  // checked, so clipping that loses the first or last column is noticed.
  MoveToEx(canvas.dc, -huge, 5, nullptr);
  EXPECT_TRUE(LineTo(canvas.dc, huge, 5));
  EXPECT_EQ(canvas.At(0, 5), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(19, 5), RGB(255, 0, 0));
  // The red pen is swapped out before it is deleted, so the later calls do not draw with a deleted
  // object.
  SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
  // The size is written as huge + (huge - 1), which is 2147483647, the largest int; huge + huge
  // would overflow in the test itself. The right edge then falls at 2^30 - 1.
  EXPECT_TRUE(PatBlt(canvas.dc, -huge, -huge, huge + (huge - 1), huge + (huge - 1), WHITENESS));
  EXPECT_TRUE(StretchBlt(canvas.dc, 0, 0, huge, huge, canvas.dc, 0, 0, 1, 1, SRCCOPY));
  EXPECT_EQ(CreateCompatibleBitmap(canvas.dc, huge, huge), nullptr);
  // One row takes 2^30 * 4 = 2^32 bytes, a number that becomes 0 when cut to 32 bits. The size
  // check has to be done in a wider type for this to fail as expected.
  EXPECT_EQ(CreateBitmap(huge, 2, 1, 32, nullptr), nullptr);
  EXPECT_EQ(CreateEllipticRgn(-huge, -huge, huge, huge), nullptr);
  // The bounds that were refused for an ellipse are accepted for a rectangle, which stays a single
  // box however large it is.
  HRGN wide = CreateRectRgn(-huge, -huge, huge, huge);
  EXPECT_TRUE(PtInRegion(wide, 0, 0));
  DeleteObject(wide);
  // Centring has to find the middle of a box 2^31 wide and high, another place where a 32-bit
  // difference overflows. The middle is (0, 0), and the call must still report a positive text
  // height.
  RECT text{-huge, -huge, huge, huge};
  EXPECT_GT(DrawTextA(canvas.dc, "far", -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER), 0);
}

}  // namespace
