// LoadBitmap and LoadImage: BITMAP resources and .bmp files, stretched on load, as DIB sections
// with their colour table, with the 3D greys mapped to the system colours.
#include <cstring>
#include <string>
#include <vector>

#include "resource_test_support.h"

namespace {

using resource_test::ResourceTest;

// The colours of pattern.bmp, top row then bottom row.
const COLORREF kFace = RGB(192, 192, 192), kShadow = RGB(128, 128, 128), kRed = RGB(255, 0, 0),
               kBlue = RGB(0, 0, 255);

// The old object goes back before DeleteDC, which leaves bitmap selected nowhere: while selected
// it could be neither deleted nor put into another DC.
COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  COLORREF c = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteDC(dc);
  return c;
}

BITMAP InfoOf(HBITMAP bitmap) {
  BITMAP b{};
  GetObjectA(bitmap, sizeof(b), &b);
  return b;
}

// A 24-bit bottom-up .bmp of 2x2 pixels: top row red, green; bottom row blue, white.
std::string TwoByTwo() {
  std::string bits;
  // The format stores a pixel as blue, green, red.
  auto px = [&](BYTE r, BYTE g, BYTE b) { bits += {char(b), char(g), char(r)}; };
  // A row of two pixels is 6 bytes and must fill a multiple of 4, so two zero bytes follow; both
  // rows together are 16 bytes.
  px(0, 0, 255), px(255, 255, 255), bits += std::string(2, '\0');  // bottom row, padded
  px(255, 0, 0), px(0, 255, 0), bits += std::string(2, '\0');
  BITMAPINFOHEADER h{sizeof(h), 2, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  BITMAPFILEHEADER f{};
  f.bfType = 0x4D42;
  // The pixels follow the two headers directly, at 14 + 40 = 54, so the whole file has 54 + 16 =
  // 70 bytes.
  f.bfOffBits = sizeof(f) + sizeof(h);
  f.bfSize = static_cast<DWORD>(f.bfOffBits + bits.size());
  std::string out(reinterpret_cast<const char*>(&f), sizeof(f));
  out.append(reinterpret_cast<const char*>(&h), sizeof(h));
  return out + bits;
}

TEST_F(ResourceTest, BitmapResourceLoadsWithItsPixels) {
  HMODULE m = Load();
  HBITMAP bitmap = LoadBitmapA(m, MAKEINTRESOURCEA(IDB_PATTERN));
  ASSERT_NE(bitmap, nullptr) << GetLastError();
  BITMAP b = InfoOf(bitmap);
  EXPECT_EQ(b.bmWidth, 4);
  EXPECT_EQ(b.bmHeight, 2);
  const COLORREF top[] = {kFace, kShadow, kRed, kBlue};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(PixelOf(bitmap, x, 0), top[x]) << x;
    // The bottom row is the top row mirrored: x = 0 is blue, x = 3 the face grey.
    EXPECT_EQ(PixelOf(bitmap, x, 1), top[3 - x]) << x;
  }
  DeleteObject(bitmap);
}

TEST_F(ResourceTest, LoadMap3DColorsUsesTheSystemColours) {
  HMODULE m = Load();
  const int indexes[] = {COLOR_3DFACE, COLOR_3DSHADOW};
  const COLORREF colours[] = {RGB(10, 20, 30), RGB(40, 50, 60)};
  // Neither colour is in the pattern, so finding one proves the mapping. They stay set for the
  // second load below, where the missing flag alone keeps the greys.
  ASSERT_TRUE(SetSysColors(2, indexes, colours));
  HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(m, MAKEINTRESOURCEA(IDB_PATTERN), IMAGE_BITMAP,
                                                   0, 0, LR_LOADMAP3DCOLORS | LR_CREATEDIBSECTION));
  ASSERT_NE(bitmap, nullptr);
  // A DIB section keeps the depth and the (mapped) colour table.
  DIBSECTION ds{};
  // For a bitmap that is no DIB section GetObjectA answers with the smaller size of a BITMAP, so
  // this checks the kind too.
  ASSERT_EQ(GetObjectA(bitmap, sizeof(ds), &ds), static_cast<int>(sizeof(ds)));
  EXPECT_EQ(ds.dsBmih.biBitCount, 8);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RGBQUAD table[4] = {};
  // The table is read from the bitmap selected into dc, so this must come before old is put back.
  ASSERT_EQ(GetDIBColorTable(dc, 0, 4, table), 4u);
  EXPECT_EQ(RGB(table[0].rgbRed, table[0].rgbGreen, table[0].rgbBlue), colours[0]);
  EXPECT_EQ(RGB(table[1].rgbRed, table[1].rgbGreen, table[1].rgbBlue), colours[1]);
  EXPECT_EQ(RGB(table[2].rgbRed, table[2].rgbGreen, table[2].rgbBlue), kRed);
  // Read through dc, since PixelOf would have to select the bitmap into a second DC.
  EXPECT_EQ(GetPixel(dc, 0, 0), colours[0]);
  EXPECT_EQ(GetPixel(dc, 1, 0), colours[1]);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  // Without the flag the greys stay.
  bitmap = static_cast<HBITMAP>(
      LoadImageA(m, MAKEINTRESOURCEA(IDB_PATTERN), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  EXPECT_EQ(PixelOf(bitmap, 0, 0), kFace);
  DeleteObject(bitmap);
}

TEST_F(ResourceTest, BitmapFileStretchesToTheSizeAsked) {
  resource_test::WriteBytes("C:\\pictures\\two.bmp", TwoByTwo());
  // A size of 0, 0 asks for the file's own 2x2.
  HBITMAP same = static_cast<HBITMAP>(
      LoadImageA(nullptr, "C:\\pictures\\two.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(same, nullptr) << GetLastError();
  EXPECT_EQ(InfoOf(same).bmWidth, 2);
  EXPECT_EQ(PixelOf(same, 0, 0), kRed);
  EXPECT_EQ(PixelOf(same, 1, 1), RGB(255, 255, 255));
  DeleteObject(same);
  for (UINT flags : {UINT(LR_LOADFROMFILE), UINT(LR_LOADFROMFILE | LR_CREATEDIBSECTION)}) {
    SCOPED_TRACE(flags);
    HBITMAP big = static_cast<HBITMAP>(
        LoadImageA(nullptr, "C:\\pictures\\two.bmp", IMAGE_BITMAP, 6, 4, flags));
    ASSERT_NE(big, nullptr);
    BITMAP b = InfoOf(big);
    EXPECT_EQ(b.bmWidth, 6);
    EXPECT_EQ(b.bmHeight, 4);
    // Each source pixel covers a 3x2 block.
    EXPECT_EQ(PixelOf(big, 0, 0), kRed);
    // (2, 1) is the last pixel of the red block and (3, 0) the first of the green one, so a border
    // one pixel off would show.
    EXPECT_EQ(PixelOf(big, 2, 1), kRed);
    EXPECT_EQ(PixelOf(big, 3, 0), RGB(0, 255, 0));
    EXPECT_EQ(PixelOf(big, 5, 1), RGB(0, 255, 0));
    EXPECT_EQ(PixelOf(big, 0, 2), kBlue);
    EXPECT_EQ(PixelOf(big, 5, 3), RGB(255, 255, 255));
    DeleteObject(big);
  }
}

TEST_F(ResourceTest, BadBitmapFilesGiveNull) {
  resource_test::WriteBytes("C:\\pictures\\text.bmp", "not a bitmap at all, only text");
  std::string cut = TwoByTwo();
  // The headers stay whole and still promise 16 bytes of pixels, of which 11 are left.
  cut.resize(cut.size() - 5);
  resource_test::WriteBytes("C:\\pictures\\cut.bmp", cut);
  std::string zero_width = TwoByTwo();
  // The width lies 4 bytes into the info header, which begins after the 14 bytes of the file
  // header: 14 + 4 = 18.
  std::memset(&zero_width[18], 0, 4);
  resource_test::WriteBytes("C:\\pictures\\zero.bmp", zero_width);
  for (const char* name :
       {"C:\\pictures\\text.bmp", "C:\\pictures\\cut.bmp", "C:\\pictures\\zero.bmp"}) {
    // Cleared, so that the error read below comes from this call and not from the file before.
    SetLastError(0);
    EXPECT_EQ(LoadImageA(nullptr, name, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr) << name;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA)) << name;
  }
  EXPECT_EQ(LoadImageA(nullptr, "C:\\pictures\\none.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE),
            nullptr);
  // A missing file has an error of its own, apart from the one for files with bad contents.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

}  // namespace
