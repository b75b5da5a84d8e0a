// Raster operations on pixels: every ROP the programs use gives its truth table.
#include "gdi_test_support.h"

namespace {

using gdi_test::Canvas;

// With pattern 0xF0, source 0xCC and destination 0xAA in each channel, a ROP3's result is its
// own code: the test reads back the code of every operation.
struct RopCase {
  const char* name;
  DWORD rop;
  // Chooses the call: BitBlt when the operation reads a source, otherwise PatBlt, which takes no
  // source DC.
  bool uses_source;
};

// The flag must be true for each operation whose result depends on the source; PATPAINT is one in
// spite of its name, as it combines pattern, source and destination.
const RopCase kRops[] = {
    {"SRCCOPY", SRCCOPY, true},         {"SRCAND", SRCAND, true},
    {"SRCPAINT", SRCPAINT, true},       {"SRCINVERT", SRCINVERT, true},
    {"NOTSRCCOPY", NOTSRCCOPY, true},   {"SRCERASE", SRCERASE, true},
    {"NOTSRCERASE", NOTSRCERASE, true}, {"MERGECOPY", MERGECOPY, true},
    {"MERGEPAINT", MERGEPAINT, true},   {"PATCOPY", PATCOPY, false},
    {"PATINVERT", PATINVERT, false},    {"DSTINVERT", DSTINVERT, false},
    {"BLACKNESS", BLACKNESS, false},    {"WHITENESS", WHITENESS, false},
    {"PATPAINT", PATPAINT, true},
};

// Each operation is applied to the middle 2 by 2 pixels of a 4 by 4 canvas, so the untouched
// border shows that the blit stays inside its rectangle.
TEST(RasterOps, EveryRopGivesItsTruthTable) {
  platform::testing::TestMachine machine;
  // Read bit by bit, 11110000, 11001100 and 10101010 run through all eight combinations of
  // pattern, source and destination, so one byte of result holds the whole truth table.
  const COLORREF p = RGB(0xF0, 0xF0, 0xF0), s = RGB(0xCC, 0xCC, 0xCC), d = RGB(0xAA, 0xAA, 0xAA);
  Canvas source(4, 4, s);
  for (const RopCase& c : kRops) {
    SCOPED_TRACE(c.name);
    // The operation reads the destination as well, so each case needs a fresh canvas and not the
    // result of the case before.
    Canvas dest(4, 4, d);
    HBRUSH brush = CreateSolidBrush(p);
    HGDIOBJ old = SelectObject(dest.dc, brush);
    BOOL ok = c.uses_source ? BitBlt(dest.dc, 1, 1, 2, 2, source.dc, 0, 0, c.rop)
                            : PatBlt(dest.dc, 1, 1, 2, 2, c.rop);
    ASSERT_TRUE(ok);
    // Bits 16 to 23 of a ROP value hold its truth table. For SRCAND, 0x008800C6, that is 0x88, the
    // same as 0xCC & 0xAA.
    BYTE code = static_cast<BYTE>((c.rop >> 16) & 0xff);
    EXPECT_EQ(dest.At(1, 1), RGB(code, code, code));
    EXPECT_EQ(dest.At(2, 2), RGB(code, code, code));
    EXPECT_EQ(dest.At(0, 0), d) << "outside the rectangle";
    EXPECT_EQ(dest.At(3, 3), d) << "outside the rectangle";
    // The brush has to be out of the DC before it can be deleted.
    SelectObject(dest.dc, old);
    DeleteObject(brush);
  }
}

TEST(RasterOps, PatBltRefusesRopsWithASource) {
  platform::testing::TestMachine machine;
  Canvas dest(2, 2);
  // PatBlt has no source to read, so an operation that needs one must fail.
  EXPECT_FALSE(PatBlt(dest.dc, 0, 0, 2, 2, SRCCOPY));
}

TEST(RasterOps, MonochromeSourceTakesTextAndBackgroundColours) {
  platform::testing::TestMachine machine;
  // A 2x1 mono bitmap: a black pixel then a white one (bits 0, 1).
  const BYTE bits[2] = {0x40, 0};
  // The leftmost pixel is the highest bit, so 0x40 gives 0 and then 1; the second byte is there
  // because CreateBitmap pads each row to 16 bits.
  HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
  HDC mono_dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mono_dc, mono);
  Canvas dest(2, 1);
  SetTextColor(dest.dc, RGB(255, 0, 0));
  SetBkColor(dest.dc, RGB(0, 0, 255));
  // When a monochrome source is copied to a colour destination, 0 bits take the destination DC's
  // text colour and 1 bits its background colour.
  ASSERT_TRUE(BitBlt(dest.dc, 0, 0, 2, 1, mono_dc, 0, 0, SRCCOPY));
  EXPECT_EQ(dest.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(dest.At(1, 0), RGB(0, 0, 255));
  SelectObject(mono_dc, old);
  DeleteObject(mono);
  DeleteDC(mono_dc);
}

TEST(RasterOps, ColourToMonochromeMatchesTheSourceBackground) {
  platform::testing::TestMachine machine;
  Canvas source(2, 1, RGB(0, 255, 0));
  SetPixel(source.dc, 1, 0, RGB(10, 20, 30));
  // The source DC's background colour decides the conversion: pixels equal to it become white and
  // the others black. Setting it on the monochrome DC would have no effect here.
  SetBkColor(source.dc, RGB(0, 255, 0));
  HDC mono_dc = CreateCompatibleDC(nullptr);
  HBITMAP mono = CreateCompatibleBitmap(mono_dc, 2, 1);  // a fresh memory DC is monochrome
  BITMAP bm;
  // GetObjectA returns the number of bytes it wrote, so a full BITMAP means that the structure is
  // filled.
  ASSERT_EQ(GetObjectA(mono, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmBitsPixel, 1);
  HGDIOBJ old = SelectObject(mono_dc, mono);
  ASSERT_TRUE(BitBlt(mono_dc, 0, 0, 2, 1, source.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(mono_dc, 0, 0), RGB(255, 255, 255));  // the background colour -> white
  EXPECT_EQ(GetPixel(mono_dc, 1, 0), RGB(0, 0, 0));
  SelectObject(mono_dc, old);
  DeleteObject(mono);
  DeleteDC(mono_dc);
}

TEST(RasterOps, TransparentBltLeavesTheKeyColour) {
  platform::testing::TestMachine machine;
  Canvas source(2, 2, RGB(0, 255, 0));
  SetPixel(source.dc, 0, 0, RGB(200, 0, 0));
  Canvas dest(4, 4, RGB(1, 2, 3));
  // The 2 by 2 source doubles in size, so each source pixel covers a 2 by 2 block.
  ASSERT_TRUE(TransparentBlt(dest.dc, 0, 0, 4, 4, source.dc, 0, 0, 2, 2, RGB(0, 255, 0)));
  // Stretched twice: the red pixel covers the top-left 2x2, the key leaves the rest.
  EXPECT_EQ(dest.At(0, 0), RGB(200, 0, 0));
  EXPECT_EQ(dest.At(1, 1), RGB(200, 0, 0));
  // Destination (2,0) reads source (1,0), which has the key colour, so the old pixel stays.
  EXPECT_EQ(dest.At(2, 0), RGB(1, 2, 3));
  EXPECT_EQ(dest.At(3, 3), RGB(1, 2, 3));
}

TEST(RasterOps, StretchBltScalesByNearestPixel) {
  platform::testing::TestMachine machine;
  Canvas source(2, 1);
  SetPixel(source.dc, 0, 0, RGB(255, 0, 0));
  SetPixel(source.dc, 1, 0, RGB(0, 0, 255));
  Canvas dest(6, 2);
  // Two columns become six and one row becomes two: columns 0 to 2 read source column 0 and
  // columns 3 to 5 read column 1. Sharp edges without mixed colours show that nothing is
  // interpolated.
  ASSERT_TRUE(StretchBlt(dest.dc, 0, 0, 6, 2, source.dc, 0, 0, 2, 1, SRCCOPY));
  for (int x = 0; x < 3; ++x) EXPECT_EQ(dest.At(x, 1), RGB(255, 0, 0)) << x;
  for (int x = 3; x < 6; ++x) EXPECT_EQ(dest.At(x, 0), RGB(0, 0, 255)) << x;
}

TEST(RasterOps, PatternBrushRepeatsFromTheBrushOrigin) {
  platform::testing::TestMachine machine;
  Canvas tile(2, 2, RGB(0, 0, 0));
  SetPixel(tile.dc, 0, 0, RGB(255, 255, 255));
  HBRUSH brush = CreatePatternBrush(tile.bitmap);
  ASSERT_NE(brush, nullptr);
  // The starting colour occurs nowhere in the tile, so a pixel that the brush missed would fail
  // the checks.
  Canvas dest(4, 4, RGB(9, 9, 9));
  RECT all{0, 0, 4, 4};
  FillRect(dest.dc, &all, brush);
  EXPECT_EQ(dest.At(0, 0), RGB(255, 255, 255));
  // With the origin at (0,0) the tile pixel is each coordinate modulo 2: (2,2) reads the white
  // (0,0), and (3,1) reads the black (1,1).
  EXPECT_EQ(dest.At(2, 2), RGB(255, 255, 255));
  EXPECT_EQ(dest.At(1, 0), RGB(0, 0, 0));
  EXPECT_EQ(dest.At(3, 1), RGB(0, 0, 0));
  DeleteObject(brush);
}

TEST(RasterOps, NullBrushAndNullPenDrawNothing) {
  platform::testing::TestMachine machine;
  Canvas dest(10, 10);
  SelectObject(dest.dc, GetStockObject(NULL_BRUSH));
  SelectObject(dest.dc, GetStockObject(NULL_PEN));
  Rectangle(dest.dc, 0, 0, 10, 10);
  Ellipse(dest.dc, 0, 0, 10, 10);
  // InkBox returns a zero right edge only when no pixel differs from white.
  EXPECT_EQ(dest.InkBox().right, 0);
}

TEST(Shapes, RectangleFramesInsideAndLineToLeavesTheLastPixel) {
  platform::testing::TestMachine machine;
  Canvas dest(10, 10);
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  HGDIOBJ old_brush = SelectObject(dest.dc, brush);
  // Right and bottom are exclusive, so the shape covers 2 to 5 each way: a one pixel black frame
  // from the default pen around a 2 by 2 blue inside.
  Rectangle(dest.dc, 2, 2, 6, 6);
  EXPECT_EQ(dest.At(2, 2), RGB(0, 0, 0));  // the pen's frame
  EXPECT_EQ(dest.At(5, 5), RGB(0, 0, 0));
  EXPECT_EQ(dest.At(3, 3), RGB(0, 0, 255));  // the brush inside
  EXPECT_EQ(dest.At(6, 6), RGB(255, 255, 255));
  SelectObject(dest.dc, old_brush);
  DeleteObject(brush);

  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ old_pen = SelectObject(dest.dc, pen);
  MoveToEx(dest.dc, 0, 8, nullptr);
  // LineTo stops before its end point, so pixels 0 to 3 are drawn, yet the current position moves
  // to 4; a line continued from there leaves no gap and draws no pixel twice.
  LineTo(dest.dc, 4, 8);
  EXPECT_EQ(dest.At(0, 8), RGB(255, 0, 0));
  EXPECT_EQ(dest.At(3, 8), RGB(255, 0, 0));
  EXPECT_EQ(dest.At(4, 8), RGB(255, 255, 255));
  POINT p;
  GetCurrentPositionEx(dest.dc, &p);
  EXPECT_EQ(p.x, 4);
  SelectObject(dest.dc, old_pen);
  DeleteObject(pen);
}

TEST(Shapes, DrawEdgeUsesTheClassicColours) {
  platform::testing::TestMachine machine;
  Canvas dest(10, 10);
  RECT r{0, 0, 10, 10};
  // The raised edge is two rings, each one pixel thick. BF_MIDDLE fills what is inside them, and
  // BF_ADJUST shrinks the rectangle by both rings, from 0 to 10 down to 2 to 8.
  ASSERT_TRUE(DrawEdge(dest.dc, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST));
  EXPECT_EQ(dest.At(0, 0), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(dest.At(9, 9), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(dest.At(1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(dest.At(8, 8), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(dest.At(5, 5), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(r.left, 2);
  EXPECT_EQ(r.bottom, 8);
}

TEST(Shapes, FocusRectTwiceRestoresThePixels) {
  platform::testing::TestMachine machine;
  Canvas dest(10, 10, RGB(30, 60, 90));
  RECT r{1, 1, 9, 9};
  // The focus rectangle is a dotted XOR line, so every other pixel is inverted: (1,1) changes and
  // its neighbour (2,1) does not. A second XOR at the same place undoes the first.
  DrawFocusRect(dest.dc, &r);
  EXPECT_EQ(dest.At(1, 1), RGB(255 - 30, 255 - 60, 255 - 90));
  EXPECT_EQ(dest.At(2, 1), RGB(30, 60, 90));
  DrawFocusRect(dest.dc, &r);
  EXPECT_EQ(dest.InkBox(RGB(30, 60, 90)).right, 0);
}

TEST(Shapes, FillRectTakesSystemColourIndexes) {
  platform::testing::TestMachine machine;
  Canvas dest(4, 4);
  RECT r{0, 0, 4, 4};
  // A system colour can stand in for a brush handle as its index plus one, because index 0 would
  // otherwise look like a null handle.
  FillRect(dest.dc, &r, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
  EXPECT_EQ(dest.At(3, 3), RGB(212, 208, 200));
  // Inverting replaces each channel v with 255 - v, so 212, 208, 200 becomes 43, 47, 55.
  InvertRect(dest.dc, &r);
  EXPECT_EQ(dest.At(0, 0), RGB(255 - 212, 255 - 208, 255 - 200));
}

TEST(Shapes, FrameControlsDraw) {
  platform::testing::TestMachine machine;
  Canvas dest(40, 20);
  RECT check{0, 0, 13, 13}, radio{14, 0, 27, 13}, push{0, 0, 40, 20};
  // The push button covers the whole canvas, so it has to come first; the other two controls are
  // drawn over it.
  ASSERT_TRUE(DrawFrameControl(dest.dc, &push, DFC_BUTTON, DFCS_BUTTONPUSH));
  EXPECT_EQ(dest.At(20, 10), GetSysColor(COLOR_BTNFACE));
  ASSERT_TRUE(DrawFrameControl(dest.dc, &check, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED));
  EXPECT_EQ(dest.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(dest.At(12, 12), GetSysColor(COLOR_BTNHIGHLIGHT));
  // The check mark puts window-text pixels inside the white box.
  int marks = 0;
  // The scan leaves out the two pixel border on each side of the 13 pixel box, so dark frame
  // pixels are not counted as the mark.
  for (int y = 2; y < 11; ++y)
    for (int x = 2; x < 11; ++x) marks += dest.At(x, y) == GetSysColor(COLOR_WINDOWTEXT);
  EXPECT_GT(marks, 8);
  ASSERT_TRUE(DrawFrameControl(dest.dc, &radio, DFC_BUTTON, DFCS_BUTTONRADIO));
  // The radio button spans 14 to 27, so (20,6) is its centre; it is unchecked, so the window
  // colour shows there and no dot.
  EXPECT_EQ(dest.At(20, 6), GetSysColor(COLOR_WINDOW));
}

}  // namespace

namespace {

// A plain left-to-right copy would write pixel 0 over pixel 2 and then read it back for pixel 4,
// giving 0 where 20 is expected. The blit has to act as if it had read the whole source first.
TEST(RasterOps, OverlappingBlitWithinOneBitmapReadsTheOldPicture) {
  platform::testing::TestMachine machine;
  gdi_test::Canvas canvas(6, 1);
  // Each pixel gets its own shade, 0 to 50 in steps of ten, so a result shows which source pixel
  // it came from.
  for (int x = 0; x < 6; ++x) SetPixel(canvas.dc, x, 0, RGB(x * 10, 0, 0));
  // Scroll right by two, as a window's contents move.
  ASSERT_TRUE(BitBlt(canvas.dc, 2, 0, 4, 1, canvas.dc, 0, 0, SRCCOPY));
  for (int x = 2; x < 6; ++x) EXPECT_EQ(canvas.At(x, 0), RGB((x - 2) * 10, 0, 0)) << x;
}

}  // namespace
