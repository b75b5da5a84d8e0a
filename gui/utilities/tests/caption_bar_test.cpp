// The caption painter: the band, the text and the close box it paints into another window's
// non-client area, the same whether that window is active or not.
#include <gtest/gtest.h>

#include <vector>

#include "controls_machine.h"
#include "utilities/caption_bar.h"

namespace {

constexpr COLORREF kBand = RGB(10, 120, 60);

class CaptionBarTest : public controls_testing::ControlsTest {
 protected:
  CaptionBarTest() {
    hwnd_ = ::CreateWindowExA(0, "STATIC", "Own title", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10,
                              300, 120, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(hwnd_, nullptr);
    bar_.Initialize(CWnd::FromHandle(hwnd_));
    bar_.SetCaptionBkColor(kBand);
  }
  ~CaptionBarTest() override { ::DestroyWindow(hwnd_); }

  // The caption band's pixels, row by row, in window coordinates.
  std::vector<COLORREF> Band() {
    std::vector<COLORREF> pixels;
    HDC dc = ::GetWindowDC(hwnd_);
    for (int y = fy(); y < cy(); ++y)
      for (int x = fx(); x < 300 - fx(); ++x) pixels.push_back(::GetPixel(dc, x, y));
    ::ReleaseDC(hwnd_, dc);
    return pixels;
  }
  // Pixels other than the band colour left of the close box, and in the close box.
  void Count(int* in_text, int* in_close) {
    *in_text = *in_close = 0;
    HDC dc = ::GetWindowDC(hwnd_);
    for (int y = fy(); y < cy(); ++y)
      for (int x = fx(); x < 300 - fx(); ++x)
        if (::GetPixel(dc, x, y) != kBand) ++(x < 300 - 20 ? *in_text : *in_close);
    ::ReleaseDC(hwnd_, dc);
  }
  static int fx() { return ::GetSystemMetrics(SM_CXDLGFRAME); }
  static int fy() { return ::GetSystemMetrics(SM_CYDLGFRAME); }
  static int cy() { return ::GetSystemMetrics(SM_CYCAPTION); }

  HWND hwnd_ = nullptr;
  CCaptionBar bar_;
};

TEST_F(CaptionBarTest, TheBandCarriesTheTextAndTheCloseBox) {
  bar_.SetCaptionText("Ink is low");
  bar_.OnNcPaint();
  int text = 0, close = 0;
  Count(&text, &close);
  EXPECT_GT(text, 10);
  EXPECT_GT(close, 10);
  HDC dc = ::GetWindowDC(hwnd_);
  EXPECT_EQ(::GetPixel(dc, fx(), fy()), kBand);
  EXPECT_EQ(::GetPixel(dc, 300 - fx() - 1, fy()), kBand);
  ::ReleaseDC(hwnd_, dc);
}

TEST_F(CaptionBarTest, AnEmptyTextPaintsBandAndCloseBoxOnly) {
  bar_.OnNcPaint();
  int text = 0, close = 0;
  Count(&text, &close);
  EXPECT_EQ(text, 0);
  EXPECT_GT(close, 10);
}

TEST_F(CaptionBarTest, InactiveLooksLikeActive) {
  bar_.SetCaptionText("Ink is low");
  EXPECT_TRUE(bar_.OnNcActivate(TRUE));
  const std::vector<COLORREF> active = Band();
  // Something else over the band first, so that the second picture is painted anew.
  HDC dc = ::GetWindowDC(hwnd_);
  RECT all{0, 0, 300, cy()};
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::ReleaseDC(hwnd_, dc);
  EXPECT_TRUE(bar_.OnNcActivate(FALSE));
  EXPECT_EQ(Band(), active);
}

}  // namespace
