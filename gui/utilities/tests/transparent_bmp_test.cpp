// Transparent bitmaps: the region of a picture's non-key pixels (exact key, rows, batches of
// rectangles, failing global memory), loading and drawing with the key shown through, the
// load flags, the palette from a short colour table, and the static bitmap control's place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "platform/testing/faults.h"
#include "utilities/palette256.h"
#include "utilities/trans_static_bmp.h"
#include "utilities/transparent_bmp.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;
using controls_testing::kKey;
using controls_testing::MemoryTarget;
using controls_testing::PixelOf;
using controls_testing::UsageMachine;

// The object's kept state, which a caller of the class never sees.
class ProbeBmp : public CTransparentBmp {
 public:
  HBITMAP Image() const { return m_hImage; }
  HRGN Region() const { return m_hRgn; }
};

class ProbeStaticBmp : public CTransStaticBmp {
 public:
  CRect Place() const { return m_rcPlace; }
  CTransparentBmp* Bitmap() const { return m_pBitmap; }
  HRGN Region() const { return m_hRgn; }
};

std::vector<RECT> RectanglesOf(HRGN region) {
  std::vector<RECT> rects;
  const DWORD size = ::GetRegionData(region, 0, nullptr);
  if (!size) return rects;
  std::vector<char> data(size);
  auto* rgn = reinterpret_cast<RGNDATA*>(data.data());
  if (!::GetRegionData(region, size, rgn)) return rects;
  const RECT* r = reinterpret_cast<const RECT*>(rgn->Buffer);
  rects.assign(r, r + rgn->rdh.nCount);
  return rects;
}

std::string Text(const std::vector<RECT>& rects) {
  std::string out;
  for (const RECT& r : rects)
    out += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
  return out;
}

class TransparentBmpTest : public ControlsTest {
 protected:
  HBITMAP Load(UINT id) {
    return static_cast<HBITMAP>(
        ::LoadImageA(bitmaps_, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  }
  std::string RegionText(UINT id, CRect* rect = nullptr) {
    HBITMAP bitmap = Load(id);
    CTransparentBmp bmp;
    HRGN region = bmp.BitmapToRegion(bitmap, kKey, rect);
    std::string text = region ? Text(RectanglesOf(region)) : "none";
    if (region) ::DeleteObject(region);
    ::DeleteObject(bitmap);
    return text;
  }
};

TEST_F(TransparentBmpTest, RegionIsTheRunsOfNonKeyPixelsRowByRow) {
  const struct {
    UINT id;
    const char* rects;
  } cases[] = {
      {IDB_RUNS_4X2, "(1,0,3,1)(0,1,1,2)(3,1,4,2)"},
      // One step off pure green is opaque: the comparison has no tolerance.
      {IDB_NEAR_KEY, "(0,0,1,1)"},
      {IDB_ONE_PIXEL, "(0,0,1,1)"},
      {IDB_ALL_KEY, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RegionText(c.id), c.rects) << c.id;
  // A rectangle stretches the picture first: each pixel of the 4 x 2 becomes 2 x 2.
  CRect doubled(0, 0, 8, 4);
  EXPECT_EQ(RegionText(IDB_RUNS_4X2, &doubled), "(2,0,6,2)(0,2,2,4)(6,2,8,4)");
}

TEST_F(TransparentBmpTest, ManyRunsGiveTheRegionOfOneStep) {
  HBITMAP bitmap = Load(IDB_MANY_RUNS);
  CTransparentBmp bmp;
  HRGN region = bmp.BitmapToRegion(bitmap, kKey, nullptr);
  ASSERT_NE(region, nullptr);
  // The same rectangles in one block.
  std::vector<char> data(sizeof(RGNDATAHEADER) + 2400 * sizeof(RECT));
  auto* rgn = reinterpret_cast<RGNDATA*>(data.data());
  RECT* rects = reinterpret_cast<RECT*>(rgn->Buffer);
  DWORD n = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = (y & 1); x < 120; x += 2) rects[n++] = RECT{x, y, x + 1, y + 1};
  ASSERT_EQ(n, 2400u);
  rgn->rdh = RGNDATAHEADER{sizeof(RGNDATAHEADER), RDH_RECTANGLES, n, 0, RECT{0, 0, 120, 40}};
  HRGN whole = ::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), rgn);
  ASSERT_NE(whole, nullptr);
  EXPECT_TRUE(::EqualRgn(region, whole));
  ::DeleteObject(whole);
  ::DeleteObject(region);
  ::DeleteObject(bitmap);
}

TEST_F(TransparentBmpTest, FailingGlobalMemoryTracesItsLineAndGivesNoRegion) {
  const struct {
    const char* function;
    UINT id;  // the many runs outgrow the first block, so that it is reallocated
    const char* line;
  } cases[] = {
      {"GlobalAlloc", IDB_RUNS_4X2, "CTransparentBmp::BitmapToRegion: GlobalAlloc Failed.\n"},
      {"GlobalLock", IDB_RUNS_4X2, "CTransparentBmp::BitmapToRegion: GlobalLock Failed.\n"},
      {"GlobalReAlloc", IDB_MANY_RUNS, "CTransparentBmp::BitmapToRegion: GlobalReAlloc Failed.\n"},
  };
  UsageMachine::TraceToLog();
  for (const auto& c : cases) {
    std::filesystem::remove(UsageMachine::TraceLogPath());
    {
      platform::FaultScope fault(c.function, 1, ERROR_NOT_ENOUGH_MEMORY);
      EXPECT_EQ(RegionText(c.id), "none") << c.function;
    }
    EXPECT_NE(UsageMachine::TraceLog().find(std::string("(char)") + c.line), std::string::npos)
        << c.function << "\n"
        << UsageMachine::TraceLog();
  }
}

TEST_F(TransparentBmpTest, LoadingWithoutAModuleFindsTheBitmapAndItsSize) {
  ProbeBmp bmp;
  HRGN region = bmp.LoadTransparent(IDB_BUTTON_NORMAL, kKey, nullptr);
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(bmp.ReturnWidth(), 60);
  EXPECT_EQ(bmp.ReturnHeight(), 24);
  // The corners are cut off the button's face.
  EXPECT_FALSE(::PtInRegion(region, 0, 0));
  EXPECT_TRUE(::PtInRegion(region, 30, 12));
  CRect rect(0, 0, 30, 12);
  bmp.LoadTransparent(IDB_BUTTON_NORMAL, kKey, &rect);
  EXPECT_EQ(bmp.ReturnWidth(), 30);
  EXPECT_EQ(bmp.ReturnHeight(), 12);
  // A bitmap that no module has: no image, no region.
  EXPECT_EQ(bmp.LoadTransparent(IDB_MISSING, kKey, &rect), nullptr);
  EXPECT_EQ(bmp.Image(), nullptr);
}

TEST_F(TransparentBmpTest, MapSystemColoursOffLoadsWithPlainFlags) {
  // In save mode the image stays: a DIB section with the first flags, a device bitmap with 0.
  const struct {
    int map;
    bool dib;
  } cases[] = {{-1, true}, {1, true}, {0, false}};
  for (const auto& c : cases) {
    ProbeBmp bmp;
    if (c.map >= 0) bmp.SetMapSystemColors(c.map);
    ASSERT_NE(bmp.LoadTransparent(IDB_FEW_COLOURS, kKey, 1, nullptr), nullptr);
    DIBSECTION section{};
    const int got = ::GetObjectA(bmp.Image(), sizeof section, &section);
    EXPECT_EQ(got == static_cast<int>(sizeof(DIBSECTION)), c.dib) << c.map;
  }
}

TEST_F(TransparentBmpTest, PaletteTakesTheColourTableAndLeavesTheRestBlack) {
  CPalette256 palette;
  palette.CreatePalette256(IDB_FEW_COLOURS);
  ASSERT_NE(palette.GetPalette()->GetSafeHandle(), nullptr);
  EXPECT_EQ(palette.GetPalette()->GetEntryCount(), 256);
  PALETTEENTRY entries[256] = {};
  ASSERT_EQ(palette.GetPalette()->GetPaletteEntries(0, 256, entries), 256u);
  const PALETTEENTRY expected[] = {{0, 255, 0, 0}, {255, 0, 0, 0}, {0, 0, 128, 0}, {10, 20, 30, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(entries[i].peRed, expected[i].peRed) << i;
    EXPECT_EQ(entries[i].peGreen, expected[i].peGreen) << i;
    EXPECT_EQ(entries[i].peBlue, expected[i].peBlue) << i;
  }
  for (int i = 4; i < 256; ++i)
    EXPECT_EQ(entries[i].peRed | entries[i].peGreen | entries[i].peBlue, 0) << i;
  // A missing bitmap gives an all-black palette, not a crash.
  CPalette256 empty;
  empty.CreatePalette256(IDB_MISSING);
  EXPECT_EQ(empty.GetPalette()->GetEntryCount(), 256);
}

// Draws into a memory context filled with `background` and answers the pixel at (x, y).
COLORREF DrawnPixel(CTransparentBmp& bmp, int cx, int cy, int x, int y, COLORREF background) {
  MemoryTarget dc(100, 50, background);
  bmp.TransBlt(&dc, 10, 5, cx, cy);
  return dc.GetPixel(x, y);
}

TEST_F(TransparentBmpTest, DrawingShowsTheTargetThroughTheKeyInBothModes) {
  const COLORREF background = RGB(1, 2, 3);
  for (int save = 0; save < 2; ++save) {
    CTransparentBmp bmp;
    bmp.SetSaveBmp(save);
    ASSERT_NE(bmp.LoadTransparent(IDB_BUTTON_NORMAL, kKey, nullptr), nullptr);
    // The cut corner at the drawing point, the face at the middle, outside untouched.
    EXPECT_EQ(DrawnPixel(bmp, 0, 0, 10, 5, background), background) << save;
    EXPECT_EQ(DrawnPixel(bmp, 0, 0, 40, 17, background), RGB(40, 80, 200)) << save;
    EXPECT_EQ(DrawnPixel(bmp, 0, 0, 75, 17, background), background) << save;
  }
  // An all-key picture leaves everything as it was; a missing one draws nothing.
  for (UINT id : {IDB_ALL_KEY, IDB_MISSING}) {
    CTransparentBmp bmp;
    bmp.LoadTransparent(id, kKey, nullptr);
    EXPECT_EQ(DrawnPixel(bmp, 0, 0, 12, 7, background), background) << id;
  }
}

TEST_F(TransparentBmpTest, AStretchInsideTheCompositionIsCutToTheWidth) {
  CTransparentBmp bmp;
  ASSERT_NE(bmp.LoadTransparent(IDB_BUTTON_NORMAL, kKey, nullptr), nullptr);
  const COLORREF background = RGB(1, 2, 3);
  // Half the size: the picture's face ends at x = 10 + 30, the rest is background.
  EXPECT_EQ(DrawnPixel(bmp, 30, 12, 20, 10, background), RGB(40, 80, 200));
  EXPECT_EQ(DrawnPixel(bmp, 30, 12, 50, 10, background), background);
}

TEST_F(TransparentBmpTest, SaveModeBackgroundFromAContextWithoutABitmapStaysPending) {
  CTransparentBmp bmp;
  bmp.SetSaveBmp(1);
  ASSERT_NE(bmp.LoadTransparent(IDB_BUTTON_NORMAL, kKey, nullptr), nullptr);
  CRect place(0, 0, 60, 24);
  MemoryTarget dc(10, 10, RGB(0, 0, 0));
  CRect far(50, 50, 110, 74);
  EXPECT_FALSE(bmp.SetBkgnd(&dc, &far));
  EXPECT_TRUE(bmp.SetBkgnd(&dc, &place));
  // Outside save mode there is nothing to capture.
  CTransparentBmp plain;
  EXPECT_TRUE(plain.SetBkgnd(&dc, &far));
}

TEST_F(TransparentBmpTest, StaticBitmapKeepsItsPlaceInARightToLeftDialog) {
  ProbeStaticBmp picture;
  ControlsDialog dialog(nullptr, [&](ControlsDialog* d) {
    picture.SubclassDlgItem(IDC_PICTURE, d);
    picture.Initialize(IDB_FEW_COLOURS, kKey, CTransStaticBmp::InPlace);
  });
  ASSERT_TRUE(dialog.Open(IDD_CONTROLS_RTL));
  const CRect place = picture.Place();
  EXPECT_LT(place.left, place.right);
  EXPECT_LT(place.top, place.bottom);
  CRect window;
  picture.GetWindowRect(&window);
  EXPECT_EQ(place.Width(), window.Width());
  EXPECT_EQ(place.Height(), window.Height());
  ASSERT_NE(picture.Bitmap(), nullptr);
  EXPECT_EQ(picture.Bitmap()->ReturnWidth(), place.Width());
}

TEST_F(TransparentBmpTest, ASecondInitializeReplacesTheBitmapObject) {
  ProbeStaticBmp picture;
  ControlsDialog dialog(nullptr,
                        [&](ControlsDialog* d) { picture.SubclassDlgItem(IDC_PICTURE, d); });
  ASSERT_TRUE(dialog.Open(IDD_CONTROLS));
  picture.Initialize(IDB_FEW_COLOURS, kKey, CTransStaticBmp::InPlace);
  ASSERT_NE(picture.Bitmap(), nullptr);
  HRGN first_region = picture.Region();
  ASSERT_NE(first_region, nullptr);
  picture.Initialize(IDB_ALL_KEY, kKey, CTransStaticBmp::InPlace);
  ASSERT_NE(picture.Bitmap(), nullptr);
  HRGN region = picture.Region();
  RECT box{};
  EXPECT_EQ(::GetRgnBox(region, &box), NULLREGION);
  // The old object went with its region.
  if (region != first_region) {
    EXPECT_EQ(::GetObjectType(first_region), 0u);
  }
}

TEST_F(TransparentBmpTest, TopRightDrawsAtTheParentsWidthLessThePlaceAndSix) {
  CTransStaticBmp picture;
  ControlsDialog dialog([&](CDC* dc) { picture.DrawBmp(dc); },
                        [&](ControlsDialog* d) {
                          picture.SubclassDlgItem(IDC_PICTURE, d);
                          picture.Initialize(IDB_ONE_PIXEL, kKey, CTransStaticBmp::TopRight);
                        });
  ASSERT_TRUE(dialog.Open(IDD_CONTROLS));
  dialog.Invalidate();
  dialog.Paint();
  CRect window, place;
  dialog.GetWindowRect(&window);
  picture.GetWindowRect(&place);
  const int x = window.Width() - place.Width() - 6;
  EXPECT_EQ(PixelOf(dialog.m_hWnd, x + 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(dialog.m_hWnd, x - 1, 1), ControlsDialog::kBackground);
}

}  // namespace
