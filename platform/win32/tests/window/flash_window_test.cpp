// FlashWindow: one flash draws the caption in the other active state through WM_NCACTIVATE,
// and FALSE draws it as it is again.
#include "window_test_support.h"

namespace {

using namespace window_test;

class FlashWindowTest : public WindowTest {};

// FlashWindow returns the state the caption was drawn in before the call, so each expected value
// follows from the call above it.
TEST_F(FlashWindowTest, FlashTogglesTheCaptionState) {
  HWND active = Top("active");
  HWND other = Top("other", WS_OVERLAPPEDWINDOW);
  SetActiveWindow(active);
  ASSERT_EQ(GetActiveWindow(), active);
  // Activation sends WM_NCACTIVATE itself; left in the log, those messages would shift the indexes
  // of `sent` below.
  Log().clear();

  EXPECT_FALSE(FlashWindow(other, TRUE)) << "drawn inactive before";
  EXPECT_TRUE(FlashWindow(other, TRUE)) << "drawn active by the first flash";
  EXPECT_TRUE(FlashWindow(active, TRUE));
  EXPECT_FALSE(FlashWindow(active, FALSE)) << "the flash drew it inactive";
  EXPECT_TRUE(FlashWindow(active, FALSE)) << "already drawn as it is: nothing is sent";
  // Five calls leave four messages: TRUE and FALSE for `other`, then FALSE and TRUE for `active`.
  // The fifth call finds the caption already drawn active.
  auto sent = Only({WM_NCACTIVATE});
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].hwnd, other);
  EXPECT_EQ(sent[0].wparam, static_cast<WPARAM>(TRUE));
  EXPECT_EQ(sent[1].wparam, static_cast<WPARAM>(FALSE));
  EXPECT_EQ(sent[2].hwnd, active);
  EXPECT_EQ(sent[2].wparam, static_cast<WPARAM>(FALSE));
  EXPECT_EQ(sent[3].wparam, static_cast<WPARAM>(TRUE));
  EXPECT_FALSE(FlashWindow(nullptr, TRUE));
}

}  // namespace
