// Pictures: the same drawing twice gives the same PNG; a changed pixel is found.
#include "gdi_test_support.h"
#include "platform/testing/pictures.h"

namespace {

using gdi_test::Canvas;
using gdi_test::TempPng;

// Text in DEFAULT_GUI_FONT, a bitmap with the key colour green drawn transparently, and a
// region-shaped fill.
void Scene(HDC dc) {
  // The rectangle matches the 120 by 60 canvases that the test passes in, so the button-face fill
  // covers every pixel before the rest is drawn over it.
  RECT all{0, 0, 120, 60};
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  HGDIOBJ old_font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  // The count of 16 includes the ampersand, which TextOutA draws as a plain character; DrawTextA
  // below takes its ampersand as a prefix and underlines the P instead.
  TextOutA(dc, 4, 4, "Ink levels &Help", 16);
  RECT label{4, 20, 116, 40};
  DrawTextA(dc, "&Print a test page", -1, &label, DT_SINGLELINE | DT_CENTER);
  SelectObject(dc, old_font);

  Canvas sprite(16, 16, RGB(0, 255, 0));
  HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
  SelectObject(sprite.dc, red);
  // The null pen keeps the DC's default black outline off the disc, so the sprite adds nothing to
  // the black pixels that the test counts as text.
  SelectObject(sprite.dc, GetStockObject(NULL_PEN));
  Ellipse(sprite.dc, 0, 0, 17, 17);
  // The 16 by 16 sprite is stretched by one and a half to 24 by 24 and ends at (104,60), flush
  // with the bottom of the scene.
  TransparentBlt(dc, 80, 36, 24, 24, sprite.dc, 0, 0, 16, 16, RGB(0, 255, 0));
  // GDI does not free a brush that is still selected into a DC, so a stock brush takes its place
  // before the delete.
  SelectObject(sprite.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(red);

  HRGN a = CreateEllipticRgn(4, 40, 40, 60), b = CreateRectRgn(20, 44, 60, 56);
  // The first region is both an operand and the destination, which CombineRgn allows; it ends up
  // as the ellipse joined with the rectangle.
  CombineRgn(a, a, b, RGN_OR);
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 160));
  FillRgn(dc, a, blue);
  DeleteObject(blue);
  DeleteObject(a);
  DeleteObject(b);
}

// Each drawing gets its own canvas in its own block, so the first DC and bitmap are gone before
// the second are made, and only the saved files are compared.
TEST(Pictures, TheSameDrawingGivesTheSamePng) {
  platform::testing::TestMachine machine;
  auto first = TempPng("gdi_scene_first"), second = TempPng("gdi_scene_second");
  {
    Canvas canvas(120, 60);
    Scene(canvas.dc);
    ASSERT_TRUE(platform::gdi::SaveDCPng(canvas.dc, first));
  }
  {
    Canvas canvas(120, 60);
    Scene(canvas.dc);
    ASSERT_TRUE(platform::gdi::SaveDCPng(canvas.dc, second));
  }
  std::string why;
  EXPECT_TRUE(platform::gdi::SamePictures(first, second, &why)) << why;
  // The picture holds what was drawn: the sprite's key colour never shows.
  auto picture = platform::gdi::LoadPng(first);
  ASSERT_NE(picture, nullptr);
  int green = 0, red = 0, text = 0;
  for (int y = 0; y < picture->height(); ++y)
    for (int x = 0; x < picture->width(); ++x) {
      COLORREF c = picture->Pixel(x, y);
      // Each comparison yields 0 or 1, so adding it counts the matching pixels.
      green += c == RGB(0, 255, 0);
      red += c == RGB(200, 0, 0);
      text += c == RGB(0, 0, 0);
    }
  EXPECT_EQ(green, 0);
  // A disc 24 pixels across covers about 450 pixels, so the bound of 100 holds even if its edge is
  // drawn a little differently.
  EXPECT_GT(red, 100);
  EXPECT_GT(text, 30);
  std::filesystem::remove(first);
  std::filesystem::remove(second);
}

// One file pair is checked for three kinds of difference: a changed pixel, another size and a file
// that does not exist.
TEST(Pictures, ADifferentPixelIsReported) {
  platform::testing::TestMachine machine;
  auto a = TempPng("gdi_diff_a"), b = TempPng("gdi_diff_b");
  Canvas canvas(8, 8);
  ASSERT_TRUE(platform::gdi::SaveDCPng(canvas.dc, a));
  // The pixel goes from white to almost black at a place where x and y differ, so a message with
  // swapped coordinates would fail the search for "(5,6)".
  SetPixel(canvas.dc, 5, 6, RGB(0, 0, 1));
  ASSERT_TRUE(platform::gdi::SaveBitmapPng(canvas.bitmap, b));
  std::string why;
  EXPECT_FALSE(platform::gdi::SamePictures(a, b, &why));
  EXPECT_NE(why.find("(5,6)"), std::string::npos) << why;
  RECT part{0, 0, 4, 4};
  // This overwrites the second file with the top-left 4 by 4 part, so 8 by 8 is now compared with
  // 4 by 4.
  ASSERT_TRUE(platform::gdi::SaveDCPng(canvas.dc, b, &part));
  EXPECT_FALSE(platform::gdi::SamePictures(a, b, &why));
  EXPECT_NE(why.find("sizes differ"), std::string::npos) << why;
  // TempPng only builds a path, so no such file has been written, and the comparison must report a
  // difference.
  EXPECT_FALSE(platform::gdi::SamePictures(a, TempPng("gdi_missing"), &why));
  std::filesystem::remove(a);
  std::filesystem::remove(b);
}

}  // namespace

namespace {

TEST(Pictures, MatchesPictureWritesTheActualPictureOnADifference) {
  platform::testing::TestMachine machine;
  auto reference = gdi_test::TempPng("gdi_reference");
  auto surface = platform::gdi::CreateSurface(3, 3, RGB(10, 20, 30));
  ASSERT_TRUE(platform::gdi::SaveSurfacePng(*surface, reference));
  EXPECT_TRUE(platform::testing::MatchesPicture(*surface, reference));
  // The reference was saved before this change, so from here on the surface and the file differ in
  // the middle pixel.
  surface->SetPixel(1, 1, RGB(0, 0, 0));
  ::testing::AssertionResult result = platform::testing::MatchesPicture(*surface, reference);
  EXPECT_FALSE(result);
  std::filesystem::path actual = reference;
  // A reference named x.png puts the picture that was really drawn beside it as x.actual.png.
  actual.replace_filename(reference.stem().string() + ".actual.png");
  auto written = platform::gdi::LoadPng(actual);
  ASSERT_NE(written, nullptr);
  EXPECT_TRUE(platform::gdi::SameSurfaces(*written, *surface));
  std::filesystem::remove(reference);
  std::filesystem::remove(actual);
}

}  // namespace
