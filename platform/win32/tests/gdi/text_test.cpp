// Fonts and text: metrics, extents, TextOut and DrawText's layout flags.
#include <vector>

#include "gdi_test_support.h"

namespace {

using gdi_test::Canvas;

// Measures and draws text in real fonts and checks the results by metrics, extents and the box of
// changed pixels. The fixture gives each test a machine, a white 200 by 100 canvas and an 11 pixel
// font already selected, with that font's metrics kept for comparison. Expected sizes are mostly
// computed from these metrics and from measured widths, not written as fixed numbers. Tests that
// select another font put the fixture's font back before deleting theirs.
class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    // A negative height asks for the height of the characters without internal leading, so the
    // cell may be taller than 11.
    font_ = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
    old_ = SelectObject(canvas_.dc, font_);
    SetBkMode(canvas_.dc, TRANSPARENT);
    GetTextMetricsA(canvas_.dc, &tm_);
  }
  // The fixture's members are destroyed only after this, so the DC still exists while the font is
  // taken out of it and freed.
  void TearDown() override {
    SelectObject(canvas_.dc, old_);
    DeleteObject(font_);
  }
  // Measures with whatever font the canvas has selected at the time, so the same call gives the
  // bold width while a bold font is in place.
  int Width(const char* text) {
    SIZE size{};
    EXPECT_TRUE(
        GetTextExtentPoint32A(canvas_.dc, text, static_cast<int>(std::strlen(text)), &size));
    return size.cx;
  }

  // Members are constructed in this order and destroyed in reverse, so the machine is there before
  // the canvas makes its DC and until the canvas has freed it.
  platform::testing::TestMachine machine_;
  Canvas canvas_{200, 100};
  HFONT font_ = nullptr;
  HGDIOBJ old_ = nullptr;
  // Describes the fixture's font only; it is not refreshed when a test selects another one.
  TEXTMETRICA tm_{};
};

TEST_F(Text, MetricsFollowTheRequestedCharacterHeight) {
  EXPECT_GE(tm_.tmHeight, 12);
  EXPECT_LE(tm_.tmHeight, 14);
  EXPECT_EQ(tm_.tmHeight, tm_.tmAscent + tm_.tmDescent);
  // Cell height less internal leading is the character height, here the 11 that was asked for.
  EXPECT_EQ(tm_.tmHeight - tm_.tmInternalLeading, 11);
  EXPECT_EQ(tm_.tmWeight, FW_NORMAL);
  EXPECT_GT(tm_.tmAveCharWidth, 3);
  // A positive height is the cell height.
  HFONT cell = CreateFontA(20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  SelectObject(canvas_.dc, cell);
  TEXTMETRICA big{};
  GetTextMetricsA(canvas_.dc, &big);
  EXPECT_EQ(big.tmHeight, 20);
  EXPECT_EQ(big.tmWeight, FW_BOLD);
  SelectObject(canvas_.dc, font_);
  DeleteObject(cell);
}

TEST_F(Text, ExtentsAddUpAndBoldIsWider) {
  int a = Width("Hello"), b = Width("Hello, world");
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
  SIZE empty{};
  EXPECT_TRUE(GetTextExtentPoint32A(canvas_.dc, "", 0, &empty));
  EXPECT_EQ(empty.cx, 0);
  // Empty text has no width but still reports a full line height.
  EXPECT_EQ(empty.cy, tm_.tmHeight);
  HFONT bold = CreateFontA(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  SelectObject(canvas_.dc, bold);
  EXPECT_GT(Width("Hello, world"), b);
  SelectObject(canvas_.dc, font_);
  DeleteObject(bold);
}

TEST_F(Text, TextOutDrawsInsideItsCell) {
  SetTextColor(canvas_.dc, RGB(0, 0, 0));
  ASSERT_TRUE(TextOutA(canvas_.dc, 10, 20, "Wg", 2));
  RECT ink = canvas_.InkBox();
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 20);
  // One extra pixel is allowed on the right, since a glyph's ink may reach slightly past its
  // advance width.
  EXPECT_LE(ink.right, 10 + Width("Wg") + 1);
  EXPECT_LE(ink.bottom, 20 + tm_.tmHeight);
  // An empty canvas would give a zero box; more than six rows of ink show that letters were really
  // drawn.
  EXPECT_GT(ink.bottom - ink.top, 6);
}

// The same text drawn again is the same ink; in fonts made one after another, freed between,
// each its own size, weight or lines, never the ink of a font drawn before.
TEST_F(Text, EachFontDrawsItsOwnInkOfTheSameText) {
  SetTextColor(canvas_.dc, RGB(0, 0, 0));
  struct Look {
    int height, weight;
    BOOL underline;
  };
  std::vector<RECT> boxes;
  // The first two entries are equal and must give equal boxes; each later one changes just one
  // property from them, so a difference points to that property.
  for (const Look& look :
       {Look{-11, FW_NORMAL, FALSE}, Look{-11, FW_NORMAL, FALSE}, Look{-22, FW_NORMAL, FALSE},
        Look{-11, FW_BOLD, FALSE}, Look{-11, FW_NORMAL, TRUE}}) {
    HFONT font = CreateFontA(look.height, 0, 0, 0, look.weight, 0, look.underline, 0, ANSI_CHARSET,
                             0, 0, 0, 0, "DejaVu Sans");
    SelectObject(canvas_.dc, font);
    RECT all{0, 0, canvas_.width, canvas_.height};
    // The canvas is wiped before each font, or the box would also take in the ink of the earlier
    // ones.
    FillRect(canvas_.dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ASSERT_TRUE(TextOutA(canvas_.dc, 10, 10, "Mow", 3));
    boxes.push_back(canvas_.InkBox());
    SelectObject(canvas_.dc, font_);
    // Freeing each font before the next is created lets a new font receive an old handle value, so
    // ink remembered by handle alone would show up as a wrong box.
    DeleteObject(font);
  }
  auto same = [](const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  };
  EXPECT_TRUE(same(boxes[0], boxes[1]));
  EXPECT_GT(boxes[2].bottom - boxes[2].top, boxes[0].bottom - boxes[0].top);
  EXPECT_GT(boxes[3].right - boxes[3].left, boxes[0].right - boxes[0].left);
  EXPECT_GT(boxes[4].bottom, boxes[0].bottom);  // the underline below the letters
}

TEST_F(Text, OpaqueTextFillsTheCellWithTheBackground) {
  SetBkMode(canvas_.dc, OPAQUE);
  SetBkColor(canvas_.dc, RGB(255, 0, 0));
  TextOutA(canvas_.dc, 0, 0, "x", 1);
  EXPECT_EQ(canvas_.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas_.At(0, tm_.tmHeight - 1), RGB(255, 0, 0));
  // The cell covers rows 0 to tmHeight - 1, so this is the first row that the background must
  // leave alone.
  EXPECT_EQ(canvas_.At(0, tm_.tmHeight), RGB(255, 255, 255));
}

TEST_F(Text, CalcRectMeasuresSingleAndWrappedLines) {
  RECT r{5, 5, 500, 5};
  int h = DrawTextA(canvas_.dc, "Hello, world", -1, &r, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(h, tm_.tmHeight);
  // The rectangle starts 495 wide and is shrunk to the text, with its left edge staying at 5.
  EXPECT_EQ(r.right - r.left, Width("Hello, world"));
  EXPECT_EQ(r.bottom - r.top, tm_.tmHeight);
  EXPECT_EQ(canvas_.InkBox().right, 0) << "DT_CALCRECT draws nothing";

  int word = std::max(Width("alpha beta"), Width("gamma delta"));
  // Guards the layout below: two words fit on a line and three do not, so the four words must
  // break into exactly two lines.
  ASSERT_LT(word + 2, Width("alpha beta gamma"));
  RECT narrow{0, 0, word + 2, 0};
  h = DrawTextA(canvas_.dc, "alpha beta gamma delta", -1, &narrow, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(h, 2 * tm_.tmHeight);
  EXPECT_LE(narrow.right, word + 2);
  EXPECT_EQ(narrow.bottom, 2 * tm_.tmHeight);

  RECT lines{0, 0, 100, 0};
  // A lone line feed and a carriage return with line feed each count as one break, so there are
  // three lines, and the widest sets the width.
  EXPECT_EQ(DrawTextA(canvas_.dc, "one\ntwo\r\nthree", -1, &lines, DT_CALCRECT), 3 * tm_.tmHeight);
  EXPECT_EQ(lines.right, Width("three"));
}

TEST_F(Text, PrefixesAreRemovedAndUnderlined) {
  RECT r{0, 0, 200, 0};
  DrawTextA(canvas_.dc, "&File", -1, &r, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(r.right, Width("File"));
  r = RECT{0, 0, 200, 0};
  DrawTextA(canvas_.dc, "&File", -1, &r, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(r.right, Width("&File"));
  r = RECT{0, 0, 200, 0};
  DrawTextA(canvas_.dc, "a&&b", -1, &r, DT_SINGLELINE | DT_CALCRECT);
  // A doubled ampersand stands for one literal ampersand, so the measured text is one character
  // shorter.
  EXPECT_EQ(r.right, Width("a&b"));

  // The underline sits one pixel below the baseline, under the F only.
  RECT place{0, 0, 200, 50};
  DrawTextA(canvas_.dc, "&File", -1, &place, DT_SINGLELINE);
  int y = tm_.tmAscent + 1;
  int under = 0;
  for (int x = 0; x < Width("F"); ++x) under += canvas_.At(x, y) == RGB(0, 0, 0);
  // One missing pixel is tolerated at the end of the underline.
  EXPECT_GE(under, Width("F") - 1);
  // This is the last column of the word, well past the F, so a line drawn under the whole word
  // would fail here.
  EXPECT_EQ(canvas_.At(Width("File") - 1, y), RGB(255, 255, 255));
}

TEST_F(Text, AlignmentFlagsPlaceTheText) {
  RECT r{0, 0, 200, 60};
  int h = DrawTextA(canvas_.dc, "Mm", -1, &r, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
  RECT ink = canvas_.InkBox();
  EXPECT_LE(ink.right, 200);
  EXPECT_GE(ink.left, 200 - Width("Mm") - 1);
  EXPECT_GE(ink.top, 60 - tm_.tmHeight);
  EXPECT_EQ(h, 60);  // DT_BOTTOM returns the offset of the text's bottom

  Canvas centred(200, 60);
  SelectObject(centred.dc, font_);
  RECT c{0, 0, 200, 60};
  DrawTextA(centred.dc, "Mm", -1, &c, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  RECT ci = centred.InkBox();
  // The middle of the ink is compared, not that of the cell; letters do not fill their cell
  // evenly, hence the few pixels of tolerance.
  int mid_x = (ci.left + ci.right) / 2, mid_y = (ci.top + ci.bottom) / 2;
  EXPECT_NEAR(mid_x, 100, 3);
  EXPECT_NEAR(mid_y, 30, 4);
  // The canvas's destructor puts back only its bitmap, so the fixture's font is taken out here
  // before TearDown deletes it.
  SelectObject(centred.dc, GetStockObject(SYSTEM_FONT));
}

TEST_F(Text, EndEllipsisKeepsTheTextInsideAndClipsOtherwise) {
  const char* text = "A rather long sentence that cannot fit";
  RECT r{0, 0, 60, 20};
  DrawTextA(canvas_.dc, text, -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS);
  EXPECT_LE(canvas_.InkBox().right, 60);
  RECT measured{0, 0, 60, 0};
  DrawTextA(canvas_.dc, text, -1, &measured, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
  // With the ellipsis flag, measuring must also keep to the given 60 pixels and not report the
  // full length of the sentence.
  EXPECT_LE(measured.right, 60);

  Canvas clipped(200, 40);
  SelectObject(clipped.dc, font_);
  RECT small{0, 0, 30, 20};
  // Without an ellipsis the text is simply cut at the rectangle's right edge, 30.
  DrawTextA(clipped.dc, text, -1, &small, DT_SINGLELINE);
  EXPECT_LE(clipped.InkBox().right, 30);
  // The second text goes into the rows below the first, whose ink was just shown to end by 30, so
  // any ink beyond that comes from DT_NOCLIP.
  RECT noclip{0, 20, 30, 40};
  DrawTextA(clipped.dc, text, -1, &noclip, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(clipped.InkBox().right, 30);
  SelectObject(clipped.dc, GetStockObject(SYSTEM_FONT));
}

TEST_F(Text, TabsExpandToStops) {
  RECT r{0, 0, 400, 0};
  DrawTextA(canvas_.dc, "a\tb", -1, &r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
  // Tab stops are eight average character widths apart by default. The a is narrower than that, so
  // b starts at the first stop.
  EXPECT_EQ(r.right, 8 * tm_.tmAveCharWidth + Width("b"));
}

TEST_F(Text, DefaultGuiFontIsTheDialogFont) {
  LOGFONTA lf{};
  ASSERT_EQ(GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf),
            static_cast<int>(sizeof lf));
  // Eight points at 96 dots per inch are 8 * 96 / 72, about 10.67, which rounds to 11.
  EXPECT_EQ(lf.lfHeight, -11);
  EXPECT_STREQ(lf.lfFaceName, "MS Shell Dlg");
  SelectObject(canvas_.dc, GetStockObject(DEFAULT_GUI_FONT));
  char face[LF_FACESIZE];
  EXPECT_GT(GetTextFaceA(canvas_.dc, sizeof face, face), 0);
  // GetTextFaceA must give back the name the font was asked for by, the same one that the LOGFONTA
  // holds.
  EXPECT_STREQ(face, "MS Shell Dlg");
  SelectObject(canvas_.dc, font_);
}

}  // namespace
