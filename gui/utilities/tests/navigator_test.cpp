// The menu navigator over Cstatbk items on the test dialog: wrapping both ways, skipping an
// empty entry, the item notification, the choice keys only in key messages, the twenty-item
// limit, and Reset.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "utilities/navigator.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;

// The same text goes to Init and to the items, so an item whose text equals it counts as an empty
// entry.
constexpr const char* kEmpty = "-";

// Each test opens a real dialog, makes the items as its child windows and drives the navigator by
// hand-made messages. The return value of Navigate, the current index and the highlight of the
// items are checked separately, since they could disagree.
class NavigatorTest : public ControlsTest {
 protected:
  // One item per text, stacked on the test dialog and connected in order.
  void Build(const std::vector<const char*>& texts) {
    dialog_ = std::make_unique<ControlsDialog>();
    ASSERT_TRUE(dialog_->Open(IDD_CONTROLS));
    // The menu alone on the dialog, so that the pointer meets only its items.
    for (HWND child = ::GetWindow(dialog_->m_hWnd, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT))
      ::ShowWindow(child, SW_HIDE);
    // The empty-entry text is set before the first item is connected.
    nav_.Init(kEmpty);
    for (size_t i = 0; i < texts.size(); ++i) {
      auto item = std::make_unique<Cstatbk>();
      const int top = 10 + static_cast<int>(i) * 14;
      ASSERT_TRUE(item->Create(texts[i], WS_CHILD | WS_VISIBLE | SS_NOTIFY,
                               CRect(200, top, 300, top + 12), dialog_.get(),
                               static_cast<UINT>(4000 + i)));
      // The loop index is both the place in items_ and the navigator's index, so Highlighted() and
      // nItem can be compared directly.
      nav_.ConnectMenuItem(item.get(), dialog_->m_hWnd, static_cast<int>(i));
      items_.push_back(std::move(item));
    }
  }
  // The items are child windows of the dialog, so they go first, then the dialog, and the idle run
  // drains what their destruction leaves queued before the next test starts.
  ~NavigatorTest() override {
    items_.clear();
    dialog_.reset();
    platform::ui::RunUntilIdle();
  }
  // The message goes straight to Navigate and not through the queue, so the test gets the returned
  // item and action.
  CNavigator::NAV Send(UINT message, WPARAM wParam, LPARAM lParam = 0) {
    MSG msg{dialog_->m_hWnd, message, wParam, lParam, 0, {0, 0}};
    return nav_.Navigate(&msg);
  }
  // The index of the one highlighted item, -1 for none, -2 for more than one.
  int Highlighted() const {
    int found = -1;
    // A second highlighted item turns found to -2, and a third keeps it there, because found is no
    // longer -1.
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i]->IsHighlighted()) found = found == -1 ? static_cast<int>(i) : -2;
    return found;
  }

  std::unique_ptr<ControlsDialog> dialog_;
  std::vector<std::unique_ptr<Cstatbk>> items_;
  CNavigator nav_;
};

TEST_F(NavigatorTest, ThreeItemsWrapBothWays) {
  Build({"Status", "Cartridges", "Cleaning"});
  nav_.SetCurrent(2);
  CNavigator::NAV down = Send(WM_KEYDOWN, VK_DOWN);
  EXPECT_EQ(down.nItem, 0);
  // A move by an arrow key reports action 0; the item index carries the whole result.
  EXPECT_EQ(down.nAction, 0);
  EXPECT_EQ(Highlighted(), 0);
  EXPECT_EQ(items_[0]->TextColour(), ::GetSysColor(COLOR_HIGHLIGHTTEXT));
  CNavigator::NAV up = Send(WM_KEYDOWN, VK_UP);
  EXPECT_EQ(up.nItem, 2);
  EXPECT_EQ(up.nAction, 0);
  EXPECT_EQ(Highlighted(), 2);
  // The item left behind must get its plain menu colour back, or two items would look chosen.
  EXPECT_EQ(items_[0]->TextColour(), ::GetSysColor(COLOR_MENUTEXT));
}

TEST_F(NavigatorTest, AnEmptyEntryBetweenTwoItemsIsSkipped) {
  Build({"Status", kEmpty, "Cleaning"});
  nav_.SetCurrent(0);
  Send(WM_KEYDOWN, VK_DOWN);
  // From 0 the next index is 1, which holds the empty text, so the move ends at 2.
  EXPECT_EQ(nav_.GetCurrent(), 2);
  EXPECT_EQ(Highlighted(), 2);
  Send(WM_KEYDOWN, VK_UP);
  EXPECT_EQ(nav_.GetCurrent(), 0);
  EXPECT_EQ(Highlighted(), 0);
}

TEST_F(NavigatorTest, EveryItemAnEmptyEntryHighlightsNothing) {
  Build({kEmpty, kEmpty});
  nav_.SetCurrent(0);
  // No entry can take the highlight here, so the search has to end by itself; a loop that waits
  // for a usable item would hang.
  Send(WM_KEYDOWN, VK_DOWN);
  EXPECT_EQ(Highlighted(), -1);
}

TEST_F(NavigatorTest, TheItemNotificationWrapsItsIndex) {
  Build({"A", "B", "C", "D", "E"});
  // Index 7 of five items goes to the first item. It isn't reduced to 7 % 5 = 2.
  CNavigator::NAV nav = Send(WM_COMMAND, Cstatbk::kItemNotification, 7);
  EXPECT_EQ(nav.nItem, 0);
  EXPECT_EQ(nav.nAction, 5);
  EXPECT_EQ(Highlighted(), 0);
}

TEST_F(NavigatorTest, KeysGiveTheirActions) {
  Build({"A", "B", "C"});
  nav_.SetCurrent(1);
  // Action 3 is the choice by Return or Space, 4 a letter or digit, 2 and 1 left and right, and 6
  // stands for nothing chosen.
  struct Case {
    UINT message;
    WPARAM wParam;
    int action;
  } cases[] = {
      {WM_CHAR, 13, 3},
      {WM_KEYUP, 32, 3},
      {WM_KEYDOWN, 13, 3},
      {WM_SYSCHAR, 32, 3},
      {WM_KEYDOWN, 'Q', 4},
      {WM_KEYDOWN, '7', 4},
      {WM_KEYDOWN, VK_LEFT, 2},
      {WM_KEYDOWN, VK_RIGHT, 1},
      {WM_KEYDOWN, 9, 6},
      {WM_KEYDOWN, VK_DELETE, 6},
      {WM_KEYUP, 'Q', 6},
      // The same numbers outside key messages choose nothing.
      {WM_TIMER, 13, 6},
      {WM_MOUSEMOVE, 32, 6},
      {WM_LBUTTONDOWN, 13, 6},
  };
  for (const Case& c : cases) {
    // All cases share one navigator, so a case that moved the current item would also fail the
    // ones after it.
    CNavigator::NAV nav = Send(c.message, c.wParam);
    EXPECT_EQ(nav.nAction, c.action) << c.message << " " << c.wParam;
    EXPECT_EQ(nav.nItem, 1) << c.message << " " << c.wParam;
  }
}

TEST_F(NavigatorTest, ATwentyFirstItemOrABadIndexChangesNothing) {
  // With no texts, Build only opens the dialog and calls Init, so the count starts at 0.
  Build({});
  std::vector<std::unique_ptr<Cstatbk>> extra;
  for (int i = 0; i < 22; ++i) extra.push_back(std::make_unique<Cstatbk>());
  nav_.ConnectMenuItem(extra[0].get(), dialog_->m_hWnd, -1);
  // Valid indexes run from 0 to 19, so 20 is the first one refused at the upper end.
  nav_.ConnectMenuItem(extra[0].get(), dialog_->m_hWnd, 20);
  EXPECT_EQ(nav_.GetCount(), 0);
  for (int i = 0; i < 20; ++i) nav_.ConnectMenuItem(extra[i].get(), dialog_->m_hWnd, i);
  EXPECT_EQ(nav_.GetCount(), 20);
  // Index 5 is in range but already taken, and the menu is full, so the count must stay at 20.
  nav_.ConnectMenuItem(extra[20].get(), dialog_->m_hWnd, 5);
  EXPECT_EQ(nav_.GetCount(), 20);
  CNavigator copy = nav_;
  EXPECT_EQ(copy.GetCount(), 20);
}

TEST_F(NavigatorTest, AfterResetRecallHighlightsNothing) {
  Build({"A", "B", "C"});
  nav_.SetCurrent(1);
  nav_.Recall();
  EXPECT_EQ(Highlighted(), 1);
  // The highlight is cleared by hand, so one seen after Reset could only come from Recall.
  items_[1]->Unhighlight();
  nav_.Reset();
  nav_.Recall();
  EXPECT_EQ(Highlighted(), -1);
  EXPECT_EQ(nav_.GetCurrent(), CNavigator::kNone);
}

TEST_F(NavigatorTest, ThePointerOverAnItemTellsTheDialog) {
  Build({"A", "B", "C"});
  platform::ui::MoveMouse(items_[2]->m_hWnd, 5, 5);
  platform::ui::RunUntilIdle();
  EXPECT_TRUE(items_[2]->IsHighlighted());
  bool told = false;
  // The dialog keeps the commands it gets, so the notification is looked for among all of them and
  // not at a fixed place.
  for (const auto& c : dialog_->commands) told = told || c.id == Cstatbk::kItemNotification;
  EXPECT_TRUE(told);
}

}  // namespace
