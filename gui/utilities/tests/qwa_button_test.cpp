// The assistant hover button and its tip on the test dialog: the click at the press and the
// lowered state until the owner raises it, where the tip stands and when it shows, and a tip
// click that reaches the parent twice.
#include <gtest/gtest.h>

#include "owner_drawn_fixture.h"
#include "utilities/qwa_button.h"

namespace {

using controls_testing::kKey;
using controls_testing::OwnerDrawnTest;

// One colour for each of the three button pictures, so a single sampled pixel tells which state
// was drawn.
constexpr COLORREF kUp = RGB(40, 80, 200);
constexpr COLORREF kHover = RGB(90, 150, 255);
constexpr COLORREF kDown = RGB(20, 30, 110);

// Gives the tests the tip's own window, to read its place and style and to send it messages
// directly.
class ProbeQwaButton : public CQWAButton {
 public:
  CQwaTip& Tip() { return m_tip; }
};

class QwaButtonTest : public OwnerDrawnTest {
 protected:
  void OpenWithTip(const char* text) {
    // The dialog pointer is read when the callback runs, not when the lambda is made, so the
    // dialog must exist by then.
    Open<ProbeQwaButton>(button_, [this, text](ProbeQwaButton& b) {
      b.Initialize(IDB_BUTTON_NORMAL, IDB_BUTTON_HOVER, IDB_BUTTON_PRESSED, kKey, 0);
      b.SetToolTip(dialog_.get(), text, RGB(0, 0, 0), RGB(255, 255, 225), RGB(0, 0, 0));
    });
  }
  // Moves the button so that its window rectangle on the screen is `screen`.
  void PlaceAt(const RECT& screen) {
    POINT corner{screen.left, screen.top};
    ::ScreenToClient(dialog_->m_hWnd, &corner);
    // A child window is placed in its parent's client coordinates, hence the converted corner. The
    // size is the same in both systems.
    button_.SetWindowPos(nullptr, corner.x, corner.y, screen.right - screen.left,
                         screen.bottom - screen.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  CRect TipRect() {
    CRect r;
    button_.Tip().GetWindowRect(&r);
    return r;
  }
  // Looks at the tip's own style bit. IsWindowVisible would also depend on whether its parents are
  // shown.
  bool TipShown() { return (button_.Tip().GetStyle() & WS_VISIBLE) != 0; }

  ProbeQwaButton button_;
};

TEST_F(QwaButtonTest, APressTellsTheParentAtOnceAndTheButtonStaysDown) {
  OpenWithTip("Tip");
  platform::ui::MouseDown(Middle());
  Run();
  // Counted before the release, which proves that the press sends the command. The release and the
  // move away must then add none.
  EXPECT_EQ(Clicks(0), 1);
  platform::ui::MouseUp(Middle());
  platform::ui::MoveMouse(At(-20, -5));
  Run();
  EXPECT_EQ(Clicks(0), 1);
  EXPECT_EQ(dialog_->commands.size(), 1u);
  EXPECT_EQ(DrawnAt(button_, 0, 30, 3), kDown);
  // Nothing the pointer does has raised the button; the owner has to.
  button_.RaiseButton(1);
  EXPECT_EQ(DrawnAt(button_, 0, 30, 3), kUp);
}

TEST_F(QwaButtonTest, APressOffTheShapeIsIgnored) {
  OpenWithTip("Tip");
  // The button's corner lies outside the shape of its picture, so the press neither sends a
  // command nor lowers the button.
  platform::ui::ClickAt(At(0, 0));
  Run();
  EXPECT_TRUE(dialog_->commands.empty());
  EXPECT_EQ(DrawnAt(button_, 0, 30, 3), kUp);
}

TEST_F(QwaButtonTest, HoveringShowsTheHoverPicture) {
  OpenWithTip("Tip");
  platform::ui::MoveMouse(Middle());
  Run();
  EXPECT_EQ(DrawnAt(button_, 0, 30, 3), kHover);
  // With the capture held, the button still receives the move that leaves it, and can then go back
  // to its normal picture and let the capture go.
  EXPECT_EQ(::GetCapture(), button_.m_hWnd);
  platform::ui::MoveMouse(At(-20, -5));
  Run();
  EXPECT_EQ(DrawnAt(button_, 0, 30, 3), kUp);
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(QwaButtonTest, TheDefaultTipStandsAcrossAndDownTheButton) {
  OpenWithTip("Tip");
  PlaceAt(RECT{100, 200, 200, 240});
  button_.ShowTipset(1);
  EXPECT_TRUE(TipShown());
  // The button is 100 by 40 with its corner at (100, 200), so the default tip stands 85 across and
  // 4 down from that corner. With the explicit (10, -30) it stands at (110, 170).
  EXPECT_EQ(TipRect().TopLeft(), CPoint(185, 204));
  // An explicit location is from the button's corner.
  button_.SetToolTipLocation(10, -30);
  button_.ShowTipset(1);
  EXPECT_EQ(TipRect().TopLeft(), CPoint(110, 170));
}

TEST_F(QwaButtonTest, ATipWithoutTextShowsWhereItWas) {
  OpenWithTip("");
  PlaceAt(RECT{100, 200, 200, 240});
  button_.ShowTipset(1);
  EXPECT_TRUE(TipShown());
  // An empty text skips the placing and sizing but not the showing, so the tip is visible with an
  // empty rectangle.
  EXPECT_EQ(TipRect(), CRect(0, 0, 0, 0));
}

TEST_F(QwaButtonTest, LoweringWithoutTipHidesItAndRaisingShowsItAgain) {
  OpenWithTip("Tip");
  button_.ShowTipset(1);
  EXPECT_TRUE(TipShown());
  button_.LowerButton(0);
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(DrawnAt(button_, 0, 30, 3), kDown);
  button_.RaiseButton(1);
  EXPECT_TRUE(TipShown());
}

TEST_F(QwaButtonTest, AHoverTipShowsOnlyWhileThePointerIsOver) {
  OpenWithTip("Tip");
  // With 0 the tip waits for the pointer, where 1 shows it at once.
  button_.ShowTipset(0);
  EXPECT_FALSE(TipShown());
  platform::ui::MoveMouse(Middle());
  Run();
  EXPECT_TRUE(TipShown());
  platform::ui::MoveMouse(At(-20, -5));
  Run();
  EXPECT_FALSE(TipShown());
  // Unless every tip is to stay.
  button_.SetAllToolTipsDown(1);
  platform::ui::MoveMouse(Middle());
  platform::ui::MoveMouse(At(-20, -5));
  Run();
  EXPECT_TRUE(TipShown());
}

TEST_F(QwaButtonTest, ATipClickReachesTheParentTwice) {
  OpenWithTip("Tip");
  // One release on the tip gives two commands, unlike a press on the button itself, so the
  // parent's handler must cope with the repeat.
  button_.Tip().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  Run();
  EXPECT_EQ(Clicks(0), 2);
}

}  // namespace
