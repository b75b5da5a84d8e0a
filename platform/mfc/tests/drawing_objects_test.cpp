// Drawing objects: device contexts and GDI objects with their handle maps, deletion rules and
// the drawing calls.
#include <gtest/gtest.h>

#include <vector>

#include "afxwin.h"
#include "platform/testing/test_machine.h"

using platform::testing::TestMachine;

namespace {

// Checks the drawing wrappers against the plain platform calls, often reading the same handle both
// ways so that ownership shows. A wrapper created here deletes its handle when it goes, while one
// obtained through FromHandle merely refers to it. The tests share a fixture that gives each its
// own machine and empties the temporary handle maps at the end.
class DrawingObjects : public ::testing::Test {
 protected:
  // Runs before machine_ is destroyed, so the temporary wrappers go while the machine still
  // exists.
  void TearDown() override { AfxDeleteTempMaps(); }
  TestMachine machine_;
};

TEST_F(DrawingObjects, MemoryDcFillsAndReadsBack) {
  CClientDC screen(nullptr);
  ASSERT_NE(screen.m_hDC, nullptr);
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 20, 10));
  BITMAP info{};
  ASSERT_TRUE(bitmap.GetBitmap(&info));
  EXPECT_EQ(info.bmWidth, 20);
  EXPECT_EQ(info.bmHeight, 10);
  CBitmap* old = memory.SelectObject(&bitmap);
  ASSERT_NE(old, nullptr);
  EXPECT_TRUE(old->IsKindOf(RUNTIME_CLASS(CBitmap)));  // a temporary object of the right class
  memory.FillSolidRect(0, 0, 20, 10, RGB(10, 20, 30));
  memory.FillSolidRect(CRect(5, 5, 10, 8), RGB(200, 100, 50));
  EXPECT_EQ(memory.GetPixel(1, 1), RGB(10, 20, 30));
  // Point (6, 6) lies in the second rectangle, x 5 to 9 and y 5 to 7; (1, 1) lies outside it and
  // keeps the first colour.
  EXPECT_EQ(memory.GetPixel(6, 6), RGB(200, 100, 50));
  // FillSolidRect leaves the background colour as it was.
  memory.SetBkColor(RGB(1, 2, 3));
  memory.FillSolidRect(0, 0, 1, 1, RGB(9, 9, 9));
  EXPECT_EQ(memory.GetBkColor(), RGB(1, 2, 3));
  // bitmap is destroyed before memory, so it must be deselected first: a bitmap should not be
  // deleted while a context holds it.
  memory.SelectObject(old);
}

TEST_F(DrawingObjects, AContextPrintsOnlyWhenAPrintingCallerSaysSoAndKeepsItsWindowOrigin) {
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
  EXPECT_FALSE(memory.IsPrinting());
  memory.m_bPrinting = TRUE;
  EXPECT_TRUE(memory.IsPrinting());
  EXPECT_EQ(memory.GetWindowOrg(), CPoint(0, 0));
  memory.SetWindowOrg(10, -4);
  EXPECT_EQ(memory.GetWindowOrg(), CPoint(10, -4));
}

TEST_F(DrawingObjects, PermanentObjectsOwnTheirHandlesTemporariesDoNot) {
  HGDIOBJ handle;
  {
    CBrush brush(RGB(1, 2, 3));
    handle = brush.m_hObject;
    ASSERT_NE(handle, nullptr);
    // The lookup gives the brush object itself, not a temporary, because creating it entered it in
    // the permanent map.
    EXPECT_EQ(CGdiObject::FromHandle(handle), &brush);
  }
  EXPECT_EQ(::GetObjectType(handle), 0u) << "the brush went with its object";

  HBRUSH raw = ::CreateSolidBrush(RGB(4, 5, 6));
  CBrush* temp = CBrush::FromHandle(raw);
  ASSERT_NE(temp, nullptr);
  EXPECT_TRUE(temp->IsKindOf(RUNTIME_CLASS(CBrush)));
  EXPECT_EQ(CBrush::FromHandle(raw), temp);
  // From here temp points to a deleted wrapper; only raw may be used, and the test must delete it
  // itself.
  AfxDeleteTempMaps();
  EXPECT_EQ(::GetObjectType(raw), static_cast<DWORD>(OBJ_BRUSH)) << "a temporary leaves it";
  ::DeleteObject(raw);

  CPen pen;
  ASSERT_TRUE(pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
  HGDIOBJ detached = pen.Detach();
  EXPECT_EQ(pen.m_hObject, nullptr);
  EXPECT_EQ(::GetObjectType(detached), static_cast<DWORD>(OBJ_PEN));
  ::DeleteObject(detached);
}

TEST_F(DrawingObjects, PointFontsAreInTenthsOfAPoint) {
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(120, "DejaVu Sans"));
  LOGFONTA lf{};
  ASSERT_TRUE(font.GetLogFont(&lf));
  CClientDC screen(nullptr);
  // 120 tenths are 12 points; at 96 dots per inch that is 96 * 12 / 72 = 16, so lfHeight is -16.
  // The minus sign asks for character height rather than cell height.
  int expected = -(screen.GetDeviceCaps(LOGPIXELSY) * 12 / 72);
  EXPECT_EQ(lf.lfHeight, expected);
  EXPECT_STREQ(lf.lfFaceName, "DejaVu Sans");
}

TEST_F(DrawingObjects, RegionsCombine) {
  CRgn a, b, both;
  ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
  ASSERT_TRUE(b.CreateRectRgn(5, 0, 20, 10));
  // CombineRgn writes into a region that already exists, so the target starts as an empty one.
  ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
  EXPECT_NE(both.CombineRgn(&a, &b, RGN_OR), ERROR);
  CRect box;
  both.GetRgnBox(&box);
  EXPECT_EQ(box, CRect(0, 0, 20, 10));
  EXPECT_TRUE(both.PtInRegion(15, 5));
  EXPECT_NE(both.CombineRgn(&a, &b, RGN_AND), ERROR);
  both.GetRgnBox(&box);
  EXPECT_EQ(box, CRect(5, 0, 10, 10));
  // A region's data makes the same region again.
  DWORD size = ::GetRegionData(both, 0, nullptr);
  // The call with a null buffer returned the number of bytes needed, header included.
  std::vector<BYTE> data(size);
  ASSERT_EQ(both.GetRegionData(reinterpret_cast<RGNDATA*>(data.data()), static_cast<int>(size)),
            static_cast<int>(size));
  // both now holds the overlap of a and b, x from 5 to 10, so the copy must have that box.
  CRgn copy;
  ASSERT_TRUE(copy.CreateFromData(nullptr, static_cast<int>(size),
                                  reinterpret_cast<RGNDATA*>(data.data())));
  copy.GetRgnBox(&box);
  EXPECT_EQ(box, CRect(5, 0, 10, 10));
}

}  // namespace
