// The pictures of the older controls on the test dialog: the owner-drawn push button idle and
// pressed, the lowered hover button (its tip is a window of its own), the menu button, the text
// progress and the percentage digits, compared with the reference pictures in tests/pictures.
#include <gtest/gtest.h>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "picture_check.h"
#include "utilities/menu_button.h"
#include "utilities/own_button.h"
#include "utilities/progress_percentage_ctrl.h"
#include "utilities/qwa_button.h"
#include "utilities/text_progress_ctrl.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;
using controls_testing::kKey;
using controls_testing::LooksLike;

// The controls live in each test body, while the dialog belongs to the fixture. Open binds the
// controls to the dialog's windows and paints once, and a test that changes a control afterwards
// has to call Refresh before it compares the picture.
class OlderPictureTest : public ControlsTest {
 protected:
  void TearDown() override {
    // The window is destroyed before the object that wraps it. The check covers a test that never
    // opened a dialog, and the idle run then drains the remaining messages.
    if (dialog_) dialog_->DestroyWindow();
    dialog_.reset();
    platform::ui::RunUntilIdle();
  }
  // The first function adds drawing of the test's own to the dialog and may be null; the second
  // attaches the controls.
  void Open(std::function<void(CDC*)> draw, std::function<void(ControlsDialog*)> bind) {
    dialog_ = std::make_unique<ControlsDialog>(std::move(draw), std::move(bind));
    ASSERT_TRUE(dialog_->Open(IDD_CONTROLS));
    Refresh();
  }
  // Invalidate marks the dialog and Paint draws it at once, so the comparison doesn't depend on
  // when a paint message arrives.
  void Refresh() {
    dialog_->Invalidate();
    dialog_->Paint();
  }
  std::unique_ptr<ControlsDialog> dialog_;
};

TEST_F(OlderPictureTest, TheOwnerDrawnButtonIdleAndPressed) {
  COwnButton button;
  Open(nullptr, [&](ControlsDialog* d) {
    button.SubclassDlgItem(IDC_OWNERDRAW_BUTTON, d);
    button.Initialize(IDB_BUTTON_NORMAL, IDB_BUTTON_PRESSED, kKey, RGB(255, 255, 255));
    button.SetTextBold();
  });
  EXPECT_TRUE(LooksLike(dialog_->m_hWnd, "own_button_idle"));
  CRect client;
  button.GetClientRect(&client);
  // The press is left down on purpose; the pressed picture can be compared only while the button
  // is held.
  platform::ui::MouseDown(
      platform::ui::ScreenPoint(button.m_hWnd, client.Width() / 2, client.Height() / 2));
  // The queued mouse message has to reach the button before the redraw, or the idle state would be
  // drawn again.
  platform::ui::RunUntilIdle();
  Refresh();
  EXPECT_TRUE(LooksLike(dialog_->m_hWnd, "own_button_pressed"));
  // The release ends the press, so no held mouse button is carried into the next test.
  platform::ui::MouseUp(
      platform::ui::ScreenPoint(button.m_hWnd, client.Width() / 2, client.Height() / 2));
  platform::ui::RunUntilIdle();
}

TEST_F(OlderPictureTest, TheMenuButtonTheProgressAndThePercentage) {
  CMenuButton menu;
  CTextProgressCtrl progress;
  CProgressPercentageCtrl percent;
  // The percentage is drawn by the dialog's draw function, which calls the control with the
  // dialog's own device context.
  Open([&](CDC* dc) { percent.DrawPercentageCtrl(dc); },
       [&](ControlsDialog* d) {
         menu.SubclassDlgItem(IDC_OWNERDRAW_BUTTON, d);
         menu.SetArrowPos(1);
         menu.SetUpColor(RGB(230, 230, 250));
         // ASSERT_TRUE leaves only this function when it fails; the test body goes on after Open.
         ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(10, 150, 170, 170), d, 1100));
         progress.SetForeColour(RGB(40, 80, 200));
         progress.SetBkColour(RGB(255, 255, 255));
         percent.SubclassDlgItem(IDC_PICTURE, d);
         percent.Initialize();
         percent.InitializeBmps();
         // The percentage gets its value after both setup calls, and it matches the 42 that the
         // progress bar gets below.
         percent.UpdatePercent(42);
       });
  // The position is set after the first painting, so the Refresh that follows is what brings it
  // into the picture.
  progress.SetPos(42);
  Refresh();
  EXPECT_TRUE(LooksLike(dialog_->m_hWnd, "menu_progress_percentage"));
}

TEST_F(OlderPictureTest, TheHoverButtonLowered) {
  CQWAButton tab;
  Open(nullptr, [&](ControlsDialog* d) {
    tab.SubclassDlgItem(IDC_OWNERDRAW_BUTTON, d);
    tab.Initialize(IDB_BUTTON_NORMAL, IDB_BUTTON_HOVER, IDB_BUTTON_PRESSED, kKey, 0);
    tab.SetToolTip(d, "Ink levels", RGB(0, 0, 0), RGB(255, 255, 225), RGB(0, 0, 0));
  });
  // The button is lowered by a call and not by the pointer, so the picture doesn't depend on where
  // the mouse is.
  tab.LowerButton(1);
  // Refresh invalidates the dialog; the button has a window of its own and is invalidated itself.
  tab.Invalidate();
  Refresh();
  EXPECT_TRUE(LooksLike(dialog_->m_hWnd, "qwa_button_lowered"));
}

}  // namespace
