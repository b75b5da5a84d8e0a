// The off-screen context: the clip box buffered at its place, copied back whole and nowhere
// else, the printer target drawn on directly and left alive, an empty clip box harmless.
#include <gtest/gtest.h>

#include <functional>

#include "controls_machine.h"
#include "utilities/mem_dc.h"

namespace {

using controls_testing::ControlsTest;
using controls_testing::MemoryTarget;
using controls_testing::PixelOf;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A window that paints through a CMemDC on its paint context.
class PaintWindow : public CWnd {
 public:
  std::function<void(CMemDC&)> paint;
  CRect clip_box;

  BOOL Open() {
    LPCSTR window_class = AfxRegisterWndClass(0, nullptr, (HBRUSH)::GetStockObject(WHITE_BRUSH));
    return CreateEx(0, window_class, "Paint", WS_POPUP | WS_VISIBLE, 0, 0, 100, 80, nullptr,
                    nullptr);
  }

 protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    dc.GetClipBox(&clip_box);
    CMemDC mem(&dc);
    if (paint) paint(mem);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintWindow, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

using MemDcTest = ControlsTest;

TEST_F(MemDcTest, ThePartialUpdateIsBufferedAtItsPlaceAndCopiedBackOnly) {
  PaintWindow window;
  window.paint = [](CMemDC& mem) { mem->FillSolidRect(CRect(0, 0, 100, 80), kWhite); };
  ASSERT_TRUE(window.Open());
  window.Invalidate();
  window.UpdateWindow();
  platform::ui::RunUntilIdle();
  ASSERT_EQ(PixelOf(window.m_hWnd, 5, 5), kWhite);

  COLORREF in_bitmap = 0;
  window.paint = [&](CMemDC& mem) {
    mem->FillSolidRect(CRect(0, 0, 100, 80), RGB(0, 0, 255));
    mem->SetPixel(12, 12, kRed);
    mem->SetPixel(5, 5, kRed);
    // The bitmap's own (2, 2) is the window's (12, 12).
    const CPoint origin = mem.SetWindowOrg(0, 0);
    in_bitmap = mem.GetPixel(2, 2);
    mem.SetWindowOrg(origin.x, origin.y);
  };
  CRect update(10, 10, 50, 50);
  window.InvalidateRect(update, FALSE);
  window.UpdateWindow();
  platform::ui::RunUntilIdle();

  EXPECT_EQ(window.clip_box, update);
  EXPECT_EQ(in_bitmap, kRed);
  EXPECT_EQ(PixelOf(window.m_hWnd, 12, 12), kRed);
  EXPECT_EQ(PixelOf(window.m_hWnd, 30, 30), RGB(0, 0, 255));
  // Outside the clip box nothing changed.
  EXPECT_EQ(PixelOf(window.m_hWnd, 5, 5), kWhite);
  EXPECT_EQ(PixelOf(window.m_hWnd, 60, 60), kWhite);
  window.DestroyWindow();
}

TEST_F(MemDcTest, ThePictureAppearsOnlyWhenTheObjectGoes) {
  MemoryTarget target(20, 20, kWhite);
  {
    CRect other(5, 5, 6, 6);
    // The rectangle form buffers the clip box all the same.
    CMemDC mem(&target, other);
    mem->FillSolidRect(CRect(0, 0, 20, 20), kRed);
    EXPECT_EQ(target.GetPixel(15, 15), kWhite);
  }
  EXPECT_EQ(target.GetPixel(15, 15), kRed);
}

TEST_F(MemDcTest, APrinterTargetIsDrawnOnDirectlyAndKept) {
  MemoryTarget target(20, 20, kWhite);
  target.m_bPrinting = TRUE;
  {
    CMemDC mem(&target);
    EXPECT_EQ(mem.m_hDC, target.m_hDC);
    EXPECT_TRUE(mem.IsPrinting());
    mem->SetPixel(3, 3, kRed);
    EXPECT_EQ(target.GetPixel(3, 3), kRed);
  }
  // The target's context still works: the object did not delete it.
  target.SetPixel(4, 4, kRed);
  EXPECT_EQ(target.GetPixel(4, 4), kRed);
}

TEST_F(MemDcTest, AnEmptyClipBoxDrawsNothing) {
  MemoryTarget target(20, 20, kWhite);
  target.IntersectClipRect(5, 5, 5, 5);
  {
    CMemDC mem(&target);
    mem->FillSolidRect(CRect(0, 0, 20, 20), kRed);
  }
  target.SelectClipRgn(nullptr);
  EXPECT_EQ(target.GetPixel(5, 5), kWhite);
}

}  // namespace
