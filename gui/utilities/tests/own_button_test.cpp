// The owner-drawn push button and the menu button on the test dialog: presses off the shape,
// the click at the release and none after a drag off, the double click as a second press, the
// text styles, the picture each item state picks, the backgrounds taken once uncovered, and
// the menu button's triangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "owner_drawn_fixture.h"
#include "utilities/menu_button.h"
#include "utilities/own_button.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::kKey;
using controls_testing::MemoryTarget;
using controls_testing::OwnerDrawnTest;

// These are the colours found at the sampled point (30, 3) of the normal, the pressed and the
// disabled picture, so a single pixel tells which picture was drawn.
constexpr COLORREF kUp = RGB(40, 80, 200);
constexpr COLORREF kDown = RGB(20, 30, 110);
constexpr COLORREF kDisabled = RGB(150, 150, 150);

class ProbeButton : public COwnButton {
 public:
  // The pressed flag is noted before the base class draws, so the list shows the state each
  // drawing started from.
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    pressed_draws.push_back(m_bPressed);
    COwnButton::DrawItem(item);
  }
  // The values are read from the created font itself, so they show what the button draws with and
  // not what was asked for.
  LOGFONTA Font() const {
    LOGFONTA font{};
    ::GetObjectA(m_hFont, sizeof font, &font);
    return font;
  }
  BOOL BacksTaken() const { return m_bBacksTaken; }
  std::vector<BOOL> pressed_draws;
};

// The base fixture gives the dialog, the points on the button, the count of clicks and the drawing
// into memory; the button is new for every test.
class OwnButtonTest : public OwnerDrawnTest {
 protected:
  ProbeButton button_;
};

// It has the form that Open expects for its setup step, so most tests pass it as it is.
void TwoPictures(ProbeButton& b) {
  b.Initialize(IDB_BUTTON_NORMAL, IDB_BUTTON_PRESSED, kKey, 0);
}

TEST_F(OwnButtonTest, APressOnAKeyPixelDoesNothing) {
  Open<ProbeButton>(button_, TwoPictures);
  // The corner has the key colour and so lies outside the shape, though it is inside the button's
  // window rectangle.
  platform::ui::ClickAt(At(0, 0));
  Run();
  EXPECT_EQ(Clicks(), 0);
  // A press that is refused must not take the capture, or the button would go on receiving mouse
  // messages meant for others.
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_TRUE(std::none_of(button_.pressed_draws.begin(), button_.pressed_draws.end(),
                           [](BOOL b) { return b; }));
}

TEST_F(OwnButtonTest, TheClickComesAtTheReleaseOnTheShapeOnly) {
  Open<ProbeButton>(button_, TwoPictures);
  platform::ui::MouseDown(Middle());
  Run();
  // The press alone must not count; the click is sent only when the button is released.
  EXPECT_EQ(Clicks(), 0);
  EXPECT_EQ(DrawnAt(button_, ODS_SELECTED, 30, 3), kDown);
  platform::ui::MouseUp(Middle());
  Run();
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(::GetCapture(), nullptr);

  // Pressed on the shape, dragged off, released off: no click.
  platform::ui::MouseDown(Middle());
  // The capture taken at the press brings the move and the release to the button even though the
  // pointer has left it.
  platform::ui::MoveMouse(At(-20, -5));
  platform::ui::MouseUp(At(-20, -5));
  Run();
  // The count is still 1 from the first press, so the second one added nothing.
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(DrawnAt(button_, 0, 30, 3), kUp);
}

TEST_F(OwnButtonTest, ADoubleClickIsTwoClicksTheSecondNotDrawnPressed) {
  Open<ProbeButton>(button_, TwoPictures);
  // The drawings made while the dialog opened are dropped, so only those of the double click are
  // counted.
  button_.pressed_draws.clear();
  platform::ui::DoubleClickAt(Middle());
  Run();
  EXPECT_EQ(Clicks(), 2);
  int presses = 0;
  for (size_t i = 0; i < button_.pressed_draws.size(); ++i)
    if (button_.pressed_draws[i] && (i == 0 || !button_.pressed_draws[i - 1])) ++presses;
  EXPECT_EQ(presses, 1);
}

TEST_F(OwnButtonTest, BoldThenSizeKeepsTheWeight) {
  Open<ProbeButton>(button_, TwoPictures);
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  button_.SetTextBold();
  EXPECT_EQ(button_.Font().lfWeight, FW_BOLD);
  // Sizes are in tenths of a point, hence 720 for the 72 points of an inch. At 96 dpi 80 gives 96
  // * 80 / 720 = 10, and the negative sign asks for the character height.
  EXPECT_EQ(button_.Font().lfHeight, -(dpi * 80 / 720));
  button_.SetTextSize(120);
  EXPECT_EQ(button_.Font().lfWeight, FW_BOLD);
  // At 96 dpi the size 120 gives a height of -16, and the bold weight set earlier must survive the
  // new font.
  EXPECT_EQ(button_.Font().lfHeight, -(dpi * 120 / 720));
  // A created font reads back its height in pixels, which the underline takes for a small one.
  button_.SetTextUnderline();
  EXPECT_TRUE(button_.Font().lfUnderline);
  EXPECT_EQ(button_.Font().lfWeight, FW_BOLD);
  // The underline therefore falls back to the size 90, which is -12 at 96 dpi, and not to the 120
  // set before.
  EXPECT_EQ(button_.Font().lfHeight, -(dpi * 90 / 720));
}

TEST_F(OwnButtonTest, OnlyTheBareDisabledStatePicksTheDisabledPicture) {
  Open<ProbeButton>(button_, [](ProbeButton& b) {
    TwoPictures(b);
    b.SetDisabledBitmap(IDB_BUTTON_DISABLED, kKey);
  });
  // Focus or selection combined with the disabled flag gives the normal picture, so the state has
  // to equal ODS_DISABLED exactly.
  const struct {
    UINT state;
    COLORREF colour;
  } cases[] = {{ODS_DISABLED, kDisabled},
               {ODS_DISABLED | ODS_FOCUS, kUp},
               {ODS_DISABLED | ODS_SELECTED, kUp},
               {0, kUp}};
  for (const auto& c : cases)
    EXPECT_EQ(DrawnAt(button_, c.state, 30, 3), c.colour) << "state " << c.state;
}

TEST_F(OwnButtonTest, ACoveredButtonTakesItsBackgroundsOnceUncovered) {
  // Covered before its first drawing by a popup over the dialog.
  dialog_ = std::make_unique<ControlsDialog>(nullptr, [this](ControlsDialog* d) {
    button_.SubclassDlgItem(IDC_OWNERDRAW_BUTTON, d);
    TwoPictures(button_);
  });
  ASSERT_TRUE(dialog_->Create(IDD_CONTROLS, nullptr));
  CRect window;
  button_.GetWindowRect(&window);
  // The cover reaches 4 pixels past the button on each side, so no edge of it stays visible.
  window.InflateRect(4, 4);
  HWND cover = ::CreateWindowExA(WS_EX_TOPMOST, "Edit", "", WS_POPUP | WS_VISIBLE, window.left,
                                 window.top, window.Width(), window.Height(), dialog_->m_hWnd,
                                 nullptr, nullptr, nullptr);
  ASSERT_NE(cover, nullptr);
  dialog_->Paint();
  (void)DrawnAt(button_, 0, 0, 0);
  // A background taken now would hold the cover's pixels and not the dialog's, so the button has
  // to wait.
  EXPECT_FALSE(button_.BacksTaken());
  ::DestroyWindow(cover);
  // The messages that follow the removal of the cover have to be handled before the next drawing
  // can find the button free.
  Run();
  (void)DrawnAt(button_, 0, 0, 0);
  EXPECT_TRUE(button_.BacksTaken());
}

TEST_F(OwnButtonTest, AMissingPictureGivesNoShapeAndNoClick) {
  // Without a picture there is no shape, so even the middle of the button counts as outside and
  // the press is refused.
  Open<ProbeButton>(button_,
                    [](ProbeButton& b) { b.Initialize(IDB_MISSING, IDB_MISSING, kKey, 0); });
  platform::ui::ClickAt(Middle());
  Run();
  EXPECT_EQ(Clicks(), 0);
  EXPECT_EQ(::GetCapture(), nullptr);
}

class ProbeMenuButton : public CMenuButton {
 public:
  void Press() { m_bPressed = TRUE; }
};

TEST_F(OwnButtonTest, TheMenuButtonsTrianglePointsDownOnlyForOne) {
  ProbeMenuButton menu;
  // The text is emptied so that no black letter pixels are counted with the triangle.
  Open<ProbeMenuButton>(menu, [](ProbeMenuButton& b) { b.SetWindowText(""); });
  CRect client;
  menu.GetClientRect(&client);
  const int y0 = client.Height() / 2;
  // The widths of the triangle's four rows, counted in black pixels right of the text.
  auto rows = [&](int pos) {
    menu.SetArrowPos(pos);
    MemoryTarget target(client.Width(), client.Height(), RGB(255, 255, 255));
    DRAWITEMSTRUCT item{};
    item.hwndItem = menu.m_hWnd;
    item.hDC = target.m_hDC;
    // The item state stays zero from the initialisation, so the button is drawn idle.
    item.rcItem = client;
    menu.DrawItem(&item);
    std::vector<int> widths;
    for (int y = y0; y < y0 + 4; ++y) {
      int n = 0;
      // The first and last columns are left out so that a frame at the edges isn't counted; each
      // black pixel adds 1.
      for (int x = 1; x < client.Width() - 1; ++x) n += target.GetPixel(x, y) == RGB(0, 0, 0);
      widths.push_back(n);
    }
    return widths;
  };
  // Rows are read from the middle downwards, so shrinking widths mean a triangle that points down.
  EXPECT_EQ(rows(1), (std::vector<int>{7, 5, 3, 1}));
  EXPECT_EQ(rows(0), (std::vector<int>{1, 3, 5, 7}));
  // The value 2 draws the same as 0, so only 1 is special and other values don't count as true.
  EXPECT_EQ(rows(2), (std::vector<int>{1, 3, 5, 7}));
}

TEST_F(OwnButtonTest, AMenuButtonWithoutAShapeIgnoresClicks) {
  CMenuButton menu;
  // The setup does nothing, so the button gets no pictures and therefore no shape to be clicked
  // on.
  Open<CMenuButton>(menu, [](CMenuButton&) {});
  platform::ui::MoveMouse(Middle());
  platform::ui::ClickAt(Middle());
  Run();
  EXPECT_EQ(Clicks(), 0);
  EXPECT_EQ(::GetCapture(), nullptr);
}

}  // namespace
