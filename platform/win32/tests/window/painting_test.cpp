// Painting: update regions, erase and paint order with the paint DC's clip, clipping of
// children, and pictures of windows.
#include "platform/internal/gdi_surface.h"
#include "window_test_support.h"

using namespace window_test;

namespace {

class PaintingTest : public WindowTest {};

// One entry per erase or paint message, with the clip box its DC had at that moment, in client
// coordinates.
struct PaintRecord {
  UINT msg;
  RECT clip;
};
// Global so that the hook lambda can write to it without a capture.
std::vector<PaintRecord> g_paints;

TEST_F(PaintingTest, InvalidateThenUpdateErasesAndPaintsOnlyTheRectangle) {
  HWND top = Top("paint", WS_POPUP | WS_VISIBLE, 0, 0, 200, 150);
  HWND child = Child(top, 1, 20, 20, 100, 80);
  platform::ui::RunUntilIdle();
  g_paints.clear();
  Hook() = [](HWND h, UINT msg, WPARAM w, LPARAM, LRESULT* r) {
    // Lets through just the child with ID 1. For `top`, GetParent gives null and GetDlgItem then
    // finds nothing, so the comparison fails and the window handles its messages itself.
    if (h != GetDlgItem(GetParent(h), 1)) return false;
    // wParam is the DC being erased. The hook records the clip and returns false, so the normal
    // background erase still takes place.
    if (msg == WM_ERASEBKGND) {
      RECT clip;
      GetClipBox(reinterpret_cast<HDC>(w), &clip);
      g_paints.push_back({msg, clip});
      return false;
    }
    if (msg != WM_PAINT) return false;
    PAINTSTRUCT ps;
    // BeginPaint sends WM_ERASEBKGND, which enters this hook again before the call returns; that
    // is why the erase is recorded ahead of the paint. It also clips the DC to the update region
    // and marks that region valid.
    HDC dc = BeginPaint(h, &ps);
    RECT clip;
    GetClipBox(dc, &clip);
    g_paints.push_back({msg, clip});
    // Red everywhere: only the invalid rectangle may change.
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Covers the whole 100 by 80 child on purpose, so that the DC's clip alone limits what turns
    // red.
    RECT all{0, 0, 100, 80};
    FillRect(dc, &all, red);
    DeleteObject(red);
    EndPaint(h, &ps);
    *r = 0;
    return true;
  };
  RECT r{10, 10, 30, 40};
  InvalidateRect(child, &r, TRUE);
  // UpdateWindow sends WM_PAINT directly, without the queue, so both records exist when it
  // returns.
  UpdateWindow(child);
  ASSERT_EQ(g_paints.size(), 2u);
  EXPECT_EQ(g_paints[0].msg, static_cast<UINT>(WM_ERASEBKGND));
  EXPECT_TRUE(EqualRect(&g_paints[0].clip, &r));
  EXPECT_EQ(g_paints[1].msg, static_cast<UINT>(WM_PAINT));
  EXPECT_TRUE(EqualRect(&g_paints[1].clip, &r));
  // Pixels: red inside R, untouched outside it.
  HDC dc = GetDC(child);
  // With R from (10, 10) to (30, 40), (15, 15) is inside, while (50, 50) and (5, 5) are outside on
  // either side.
  EXPECT_EQ(GetPixel(dc, 15, 15), RGB(255, 0, 0));
  EXPECT_NE(GetPixel(dc, 50, 50), RGB(255, 0, 0));
  EXPECT_NE(GetPixel(dc, 5, 5), RGB(255, 0, 0));
  ReleaseDC(child, dc);
  // Nothing is left to paint.
  g_paints.clear();
  UpdateWindow(child);
  EXPECT_TRUE(g_paints.empty());
}

TEST_F(PaintingTest, ParentWithoutClipChildrenPaintsOverItsChildren) {
  // The same steps run without and with the style, so each expectation is written as a comparison
  // with `clip == 0`.
  for (DWORD clip : {0u, static_cast<DWORD>(WS_CLIPCHILDREN)}) {
    HWND top = Top("p", WS_POPUP | WS_VISIBLE | clip, 0, 0, 200, 150);
    HWND child = Child(top, 1, 20, 20, 50, 50);
    platform::ui::RunUntilIdle();
    HDC dc = GetDC(top);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    RECT all{0, 0, 200, 150};
    FillRect(dc, &all, blue);
    DeleteObject(blue);
    // (30, 30) of the parent is (10, 10) of the child, which starts at 20. Blue there means the
    // parent's DC drew across the child.
    bool over = GetPixel(dc, 30, 30) == RGB(0, 0, 255);
    ReleaseDC(top, dc);
    EXPECT_EQ(over, clip == 0) << "clip children " << clip;
    // Invalidating the parent invalidates the children under it only without WS_CLIPCHILDREN.
    ValidateRect(child, nullptr);
    RECT part{0, 0, 40, 40};
    InvalidateRect(top, &part, TRUE);
    RECT update{};
    // The return value tells whether an update region exists; FALSE as the last argument asks for
    // no erase. The child was validated above, so a region found now comes from the parent's
    // invalidation.
    EXPECT_EQ(GetUpdateRect(child, &update, FALSE) != FALSE, clip == 0);
    if (clip == 0) {
      EXPECT_EQ(update.right, 20);  // 40 in the parent is 20 in the child
    }
    DestroyWindow(top);
  }
}

TEST_F(PaintingTest, PaintMessagesComeFromTheQueueWhenNothingElseWaits) {
  HWND top = Top("q", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
  platform::ui::RunUntilIdle();
  Log().clear();
  InvalidateRect(top, nullptr, TRUE);
  // Posted after the invalidation but handled first, as WM_PAINT is produced when nothing else is
  // waiting.
  PostMessageA(top, WM_USER, 0, 0);
  platform::ui::RunUntilIdle();
  auto got = Only({WM_USER, WM_PAINT, WM_ERASEBKGND}, top);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].msg, static_cast<UINT>(WM_USER));
  EXPECT_EQ(got[1].msg, static_cast<UINT>(WM_PAINT));
  EXPECT_EQ(got[2].msg, static_cast<UINT>(WM_ERASEBKGND));  // from BeginPaint
  EXPECT_EQ(Count(WM_PAINT, top), 1);
}

TEST_F(PaintingTest, PicturesOfTheSameWindowAreIdentical) {
  HWND top = Top("Picture", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0, 160, 120);
  Child(top, 1, 10, 10, 40, 30, WS_CHILD | WS_VISIBLE | WS_BORDER);
  auto a = machine_.root() / "a.png";
  auto b = machine_.root() / "b.png";
  ASSERT_TRUE(platform::ui::SaveWindowPicture(top, a));
  // Makes the whole window invalid between the pictures, so the second must match after a repaint
  // and not just by reading old pixels.
  InvalidateRect(top, nullptr, TRUE);
  ASSERT_TRUE(platform::ui::SaveWindowPicture(top, b));
  std::string why;
  EXPECT_TRUE(platform::gdi::SamePictures(a, b, &why)) << why;
  auto surface = platform::gdi::LoadPng(a);
  ASSERT_TRUE(surface);
  // The picture covers the whole window with its frame, so it has the size given at creation.
  EXPECT_EQ(surface->width(), 160);
  EXPECT_EQ(surface->height(), 120);
  // The client area was erased with the class brush (COLOR_WINDOW).
  RECT client;
  GetClientRect(top, &client);
  // Five pixels in from the far corner, clear of the bordered child near the top left. After
  // ClientToScreen the point can index the picture directly, because the window sits at screen
  // position (0, 0).
  POINT inside{client.right - 5, client.bottom - 5};
  ClientToScreen(top, &inside);
  EXPECT_EQ(surface->Pixel(inside.x, inside.y), GetSysColor(COLOR_WINDOW));
}

TEST_F(PaintingTest, RepaintingTheFrameLeavesTheClientAreaAndItsChildren) {
  // A caption that changes with activation repaints the frame alone; the controls inside
  // keep their pixels (their parent, without WS_CLIPCHILDREN, would otherwise cover them).
  for (DWORD frame : {static_cast<DWORD>(WS_CAPTION), static_cast<DWORD>(WS_THICKFRAME)}) {
    HWND top = Top("Frame", WS_POPUP | WS_VISIBLE | frame, 0, 0, 160, 120);
    HWND child = Child(top, 1, 10, 10, 40, 30, WS_CHILD | WS_VISIBLE | WS_BORDER);
    auto before = machine_.root() / "before.png";
    auto after = machine_.root() / "after.png";
    ASSERT_TRUE(platform::ui::SaveWindowPicture(child, before));
    // Has the frame drawn as inactive. The picture of the child taken before must equal the one
    // after, for a frame with a caption and for one with just a sizing border.
    SendMessageA(top, WM_NCACTIVATE, FALSE, 0);
    platform::ui::RunUntilIdle();
    ASSERT_TRUE(platform::ui::SaveWindowPicture(child, after));
    std::string why;
    EXPECT_TRUE(platform::gdi::SamePictures(before, after, &why)) << frame << ": " << why;
    DestroyWindow(top);
  }
}

}  // namespace

namespace {

TEST_F(PaintingTest, SiblingsAreLeftOutOnlyWithClipSiblings) {
  for (DWORD clip : {0u, static_cast<DWORD>(WS_CLIPSIBLINGS)}) {
    HWND top = Top("s", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 200, 150);
    HWND above = Child(top, 1, 10, 10, 60, 60);  // created first: on top
    HWND below = Child(top, 2, 40, 40, 60, 60, WS_CHILD | WS_VISIBLE | clip);
    platform::ui::RunUntilIdle();
    // `above` covers 10 to 70 of the parent and `below` 40 to 100, so they share 40 to 70. The
    // fill spans all of `below`; WS_CLIPSIBLINGS takes the shared square out of this DC.
    HDC dc = GetDC(below);
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    RECT all{0, 0, 60, 60};
    FillRect(dc, &all, green);
    DeleteObject(green);
    ReleaseDC(below, dc);
    HDC adc = GetDC(above);
    // (50, 50) of `above` is (20, 20) of `below`, under `above`.
    bool painted_over = GetPixel(adc, 50, 50) == RGB(0, 255, 0);
    ReleaseDC(above, adc);
    EXPECT_EQ(painted_over, clip == 0) << "clip siblings " << clip;
    DestroyWindow(top);
  }
}

TEST_F(PaintingTest, AWindowRegionClipsWhatTheWindowDrawsAndWhatShowsOfItsChildren) {
  HWND top = Top("r", WS_POPUP | WS_VISIBLE, 0, 0, 200, 150);
  HWND child = Child(top, 1, 20, 20, 100, 100);
  HWND grandchild = Child(child, 2, 0, 0, 100, 100);
  platform::ui::RunUntilIdle();
  // The child shows only its top-left quarter, and the grandchild only inside that.
  ASSERT_TRUE(SetWindowRgn(child, CreateRectRgn(0, 0, 50, 50), FALSE));
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT all{0, 0, 100, 100};
  // Both fills cover 100 by 100, so the child's region has to hold back its own drawing and that
  // of the grandchild, which has no region itself.
  for (HWND h : {child, grandchild}) {
    HDC dc = GetDC(h);
    FillRect(dc, &all, red);
    ReleaseDC(h, dc);
  }
  DeleteObject(red);
  HDC dc = GetDC(top);
  // The child starts at 20, so (30, 30) is its (10, 10), inside the region. (90, 90) is (70, 70),
  // outside both ways, and (30, 90) is (10, 70), outside by height alone.
  EXPECT_EQ(GetPixel(dc, 30, 30), RGB(255, 0, 0));
  EXPECT_NE(GetPixel(dc, 90, 90), RGB(255, 0, 0));
  EXPECT_NE(GetPixel(dc, 30, 90), RGB(255, 0, 0));
  ReleaseDC(top, dc);
  DestroyWindow(top);
}

TEST_F(PaintingTest, ShowingAWindowPaintsEveryDescendantAlsoUnderClipChildren) {
  // Created without WS_VISIBLE, so the first pump has nothing of this tree to paint and ShowWindow
  // must invalidate all of it.
  HWND top = Top("h", WS_POPUP, 0, 0, 200, 150);
  HWND holder = Child(top, 1, 10, 10, 150, 120, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND inner = Child(holder, 2, 10, 10, 100, 80);
  platform::ui::RunUntilIdle();
  ShowWindow(top, SW_SHOW);
  RECT update{};
  // `holder` has WS_CLIPCHILDREN, which keeps an ordinary invalidation of its area away from
  // `inner`; showing the window must still reach it, over its full width of 100.
  EXPECT_TRUE(GetUpdateRect(inner, &update, FALSE));
  EXPECT_EQ(update.right, 100);
  platform::ui::RunUntilIdle();
  // Asking for the update rectangle does not validate it. It is empty now because the pump
  // delivered WM_PAINT to `inner`.
  EXPECT_FALSE(GetUpdateRect(inner, &update, FALSE));
  DestroyWindow(top);
}

TEST_F(PaintingTest, RedrawingWithAllChildrenReachesEveryDescendant) {
  HWND top = Top("a", WS_POPUP | WS_VISIBLE, 0, 0, 200, 150);
  HWND holder = Child(top, 1, 10, 10, 150, 120, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND inner = Child(holder, 2, 10, 10, 100, 80);
  platform::ui::RunUntilIdle();
  RECT update{};
  // Without the flag the holder keeps its children out, as InvalidateRect does.
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  EXPECT_FALSE(GetUpdateRect(inner, &update, FALSE));
  // Paints what the first call invalidated, so the second starts from a valid tree and its effect
  // on `inner` comes from RDW_ALLCHILDREN.
  platform::ui::RunUntilIdle();
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  EXPECT_TRUE(GetUpdateRect(inner, &update, FALSE));
  EXPECT_EQ(update.right, 100);
  DestroyWindow(top);
}

}  // namespace
