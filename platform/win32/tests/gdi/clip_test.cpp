// Clipping: a selected region, clip rectangles and the clip of a window's surface DC bound
// every drawing call; nothing outside them changes.
#include "gdi_test_support.h"

namespace {

using gdi_test::Canvas;

// Draws with every kind of call over the whole canvas.
void DrawEverything(HDC dc, HDC source) {
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  HGDIOBJ old = SelectObject(dc, brush);
  // The sizes here are those of the 60 by 40 canvas the caller passes, so each filled shape
  // reaches for pixels outside the clip.
  RECT all{0, 0, 60, 40};
  FillRect(dc, &all, brush);
  Rectangle(dc, 2, 2, 58, 38);
  Ellipse(dc, 0, 0, 60, 40);
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 60, 40);
  PatBlt(dc, 0, 0, 60, 40, DSTINVERT);
  BitBlt(dc, 0, 0, 60, 40, source, 0, 0, SRCCOPY);
  // Opaque mode makes the text calls fill the background box behind the glyphs as well, so that
  // fill has to obey the clip too.
  SetBkMode(dc, OPAQUE);
  TextOutA(dc, 0, 10, "Clipped text here", 17);
  RECT text{0, 0, 60, 40};
  DrawTextA(dc, "Word wrapped text in the box", -1, &text, DT_WORDBREAK);
  SetPixel(dc, 1, 1, RGB(1, 1, 1));
  // Comes last so that the copied source ends up inverted: RGB(200, 100, 50) becomes RGB(55, 155,
  // 205), still different from the white canvas the test compares with.
  InvertRect(dc, &all);
  SelectObject(dc, old);
  DeleteObject(brush);
}

TEST(Clipping, NoPixelChangesOutsideASelectedRegion) {
  platform::testing::TestMachine machine;
  Canvas source(60, 40, RGB(200, 100, 50));
  Canvas canvas(60, 40, RGB(255, 255, 255));
  HRGN ellipse = CreateEllipticRgn(10, 5, 50, 35);
  HRGN bar = CreateRectRgn(0, 18, 60, 22);
  // CombineRgn writes into an existing region, so an empty one is made first to receive the
  // result.
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  // The XOR removes the overlap: the ellipse gets a gap across its middle, and the bar survives
  // only as stubs on either side. Clipped rows therefore start and stop more than once.
  ASSERT_EQ(CombineRgn(shape, ellipse, bar, RGN_XOR), COMPLEXREGION);
  ASSERT_EQ(SelectClipRgn(canvas.dc, shape), COMPLEXREGION);
  DrawEverything(canvas.dc, source.dc);
  // The clip has to go before the pixels are read, because GetPixel answers CLR_INVALID outside
  // it.
  SelectClipRgn(canvas.dc, nullptr);
  int inside_changed = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      if (!PtInRegion(shape, x, y))
        ASSERT_EQ(canvas.At(x, y), RGB(255, 255, 255)) << x << "," << y;
      else
        inside_changed += canvas.At(x, y) != RGB(255, 255, 255);
    }
  // Only a minimum is asked for, since some pixels inside may end up white again, such as black
  // text after the final inversion. The count guards against a clip that simply blocks all
  // drawing.
  EXPECT_GT(inside_changed, 100);
  for (HRGN r : {ellipse, bar, shape}) DeleteObject(r);
}

TEST(Clipping, ClipRectanglesAndTheClipBox) {
  platform::testing::TestMachine machine;
  Canvas canvas(50, 50);
  RECT box;
  // With no clip selected, the box is the whole bitmap.
  EXPECT_EQ(GetClipBox(canvas.dc, &box), SIMPLEREGION);
  EXPECT_EQ(box.right, 50);
  EXPECT_EQ(IntersectClipRect(canvas.dc, 10, 10, 40, 40), SIMPLEREGION);
  // Cutting a hole out of the middle makes the region complex, but its bounding box stays 10 to
  // 40, as the next checks show.
  EXPECT_EQ(ExcludeClipRect(canvas.dc, 20, 20, 30, 30), COMPLEXREGION);
  EXPECT_EQ(GetClipBox(canvas.dc, &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.bottom, 40);
  RECT all{0, 0, 50, 50};
  FillRect(canvas.dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(canvas.At(9, 9), CLR_INVALID) << "GetPixel answers only inside the clip";
  // Saves the clip so that it can be taken off for reading pixels and brought back by RestoreDC
  // for the window origin checks.
  SaveDC(canvas.dc);
  SelectClipRgn(canvas.dc, nullptr);
  EXPECT_EQ(canvas.At(9, 9), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(10, 10), RGB(0, 0, 0));
  // (25, 25) lies in the excluded hole, so the black fill never reached it.
  EXPECT_EQ(canvas.At(25, 25), RGB(255, 255, 255));
  RestoreDC(canvas.dc, -1);
  // The window origin moves logical coordinates, not the clip.
  SetWindowOrgEx(canvas.dc, 10, 10, nullptr);
  EXPECT_EQ(GetClipBox(canvas.dc, &box), COMPLEXREGION);
  // Logical x is device x plus the window origin: the clip still starts at device 10, which now
  // reads as 10 + 10 = 20.
  EXPECT_EQ(box.left, 20);
  POINT org;
  GetWindowOrgEx(canvas.dc, &org);
  EXPECT_EQ(org.x, 10);
}

TEST(Clipping, SaveDCAndRestoreDCKeepTheClip) {
  platform::testing::TestMachine machine;
  Canvas canvas(20, 20);
  int level = SaveDC(canvas.dc);
  EXPECT_EQ(level, 1);
  IntersectClipRect(canvas.dc, 0, 0, 5, 5);
  SetTextColor(canvas.dc, RGB(1, 2, 3));
  ASSERT_TRUE(RestoreDC(canvas.dc, -1));
  RECT box;
  GetClipBox(canvas.dc, &box);
  EXPECT_EQ(box.right, 20);
  EXPECT_EQ(GetTextColor(canvas.dc), RGB(0, 0, 0));
  // The earlier restore already took level 1 off the stack, so there is nothing left to go back
  // to.
  EXPECT_FALSE(RestoreDC(canvas.dc, 1));
}

// A window's DC: its client origin inside the surface and the update region as its clip.
TEST(SurfaceDC, PaintDCIsClippedToTheUpdateRegion) {
  platform::testing::TestMachine machine;
  auto surface = platform::gdi::CreateSurface(100, 80, RGB(212, 208, 200));
  std::vector<RECT> update = {RECT{30, 25, 50, 45}};  // surface coordinates
  HDC dc = platform::gdi::CreateSurfaceDC(surface, POINT{20, 15}, &update,
                                          reinterpret_cast<HWND>(0x1234));
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(platform::gdi::WindowOfDC(dc), reinterpret_cast<HWND>(0x1234));
  RECT box;
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  // Client coordinates are surface coordinates minus the origin (20, 15), so the update rectangle
  // 30, 25, 50, 45 becomes 10, 10, 30, 30.
  EXPECT_EQ(box.left, 10);  // client coordinates
  EXPECT_EQ(box.top, 10);
  EXPECT_EQ(box.right, 30);
  EXPECT_EQ(box.bottom, 30);
  RECT everything{-100, -100, 200, 200};
  FillRect(dc, &everything, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) {
      bool inside = x >= 30 && x < 50 && y >= 25 && y < 45;
      // Reads the surface directly, since GetPixel on the DC would give CLR_INVALID everywhere
      // outside the update region.
      ASSERT_EQ(surface->Pixel(x, y), inside ? RGB(0, 0, 0) : RGB(212, 208, 200)) << x << "," << y;
    }
  // Client (0,0) is surface (20,15).
  ASSERT_TRUE(platform::gdi::SetSurfaceDCPlace(dc, POINT{20, 15}, nullptr));
  // Surface (20, 15) lies outside the earlier update rectangle, so this pixel can be set only
  // because the call above, given no region, lifted that clip.
  SetPixel(dc, 0, 0, RGB(255, 0, 0));
  EXPECT_EQ(surface->Pixel(20, 15), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
}

TEST(SurfaceDC, SurfacesResizeAndCopy) {
  auto a = platform::gdi::CreateSurface(4, 4, RGB(1, 1, 1));
  a->SetPixel(3, 3, RGB(9, 9, 9));
  // Going from 4 by 4 to 6 by 2 keeps the overlapping 4 by 2 corner, fills the new columns 4 and 5
  // with the given colour, and drops the rows below, including the pixel set at (3, 3).
  ASSERT_TRUE(a->Resize(6, 2, RGB(2, 2, 2)));
  EXPECT_EQ(a->Pixel(3, 1), RGB(1, 1, 1));
  EXPECT_EQ(a->Pixel(5, 0), RGB(2, 2, 2));
  EXPECT_EQ(a->Pixel(6, 0), CLR_INVALID);
  auto b = platform::gdi::CreateSurface(3, 3, RGB(0, 0, 0));
  // The source rectangle is 4 by 2, but only 2 by 2 of it fits from (1, 1) in a 3 by 3 surface,
  // and the rest is cut off. Target (1, 1) receives source (2, 0).
  b->CopyFrom(*a, RECT{2, 0, 6, 2}, POINT{1, 1});
  EXPECT_EQ(b->Pixel(1, 1), RGB(1, 1, 1));
  EXPECT_EQ(b->Pixel(0, 0), RGB(0, 0, 0));
}

}  // namespace
