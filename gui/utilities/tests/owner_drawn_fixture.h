// The owner-drawn buttons' tests: a button bound to the test dialog's owner-drawn button, the
// points of its client area on the screen, the clicks the dialog heard of, and what the button
// draws for an item state into a memory context.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "controls_dialog.h"
#include "controls_machine.h"

namespace controls_testing {

class OwnerDrawnTest : public ControlsTest {
 protected:
  template <typename Button>
  void Open(Button& button, const std::function<void(Button&)>& init) {
    dialog_ = std::make_unique<ControlsDialog>(nullptr, [&button, init](ControlsDialog* d) {
      button.SubclassDlgItem(IDC_OWNERDRAW_BUTTON, d);
      init(button);
    });
    ASSERT_TRUE(dialog_->Open(IDD_CONTROLS));
    dialog_->Paint();
  }
  ~OwnerDrawnTest() override {
    dialog_.reset();
    platform::ui::RunUntilIdle();
  }
  POINT At(int x, int y) { return dialog_->ScreenPointOf(IDC_OWNERDRAW_BUTTON, x, y); }
  POINT Middle() { return At(30, 12); }
  int Clicks(UINT code = BN_CLICKED) {
    return static_cast<int>(std::count_if(
        dialog_->commands.begin(), dialog_->commands.end(),
        [code](const Command& c) { return c.id == IDC_OWNERDRAW_BUTTON && c.code == code; }));
  }
  static void Run() { platform::ui::RunUntilIdle(); }
  // The colour the button draws at its middle for an item state, into a memory context.
  template <typename Button>
  static COLORREF DrawnAt(Button& button, UINT state, int x, int y) {
    CRect client;
    button.GetClientRect(&client);
    MemoryTarget target(client.Width(), client.Height(), RGB(255, 255, 255));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = button.m_hWnd;
    item.hDC = target.m_hDC;
    item.rcItem = client;
    button.DrawItem(&item);
    return target.GetPixel(x, y);
  }

  std::unique_ptr<ControlsDialog> dialog_;
};

}  // namespace controls_testing
