#include <gtest/gtest.h>

#include "windows/popup_window.h"
#include "window_events_fixture.h"

namespace windows_test {
namespace {

using PopupWindowTest = WindowEventsTest;

TEST_F(PopupWindowTest, ANameWithNeitherWindowNorTemplateGivesZeroUnseen) {
  auto* popup = new PopupWindow(frame, "Nothing", nullptr);
  bool shown = false;
  popup->Bind(wxEVT_SHOW, [&](wxShowEvent& event) { shown = shown || event.IsShown(); });
  EXPECT_EQ(popup->ShowModal(), 0);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(popup->IsRegistered());
  EXPECT_EQ(ControlDirectory::Get().IdFromName("NothingPopup"), -1);
  delete popup;
}

TEST_F(PopupWindowTest, ABorrowedWindowShowsInThePopupAndGoesBackWhenItEnds) {
  ChildWindow* progress = MakeWindow("Progress", nullptr, true, wxPoint(5, 7));
  ControlDirectory& directory = ControlDirectory::Get();
  auto* popup = new PopupWindow(frame, "Progress", nullptr);
  ASSERT_TRUE(popup->IsRegistered());
  const int popupId = directory.IdFromName("ProgressPopup");
  EXPECT_EQ(popup->GetId(), popupId);
  EXPECT_EQ(directory.WindowFromId(popupId), popup);
  EXPECT_EQ(popup->GetTitle(), "Progress title");
  EXPECT_EQ(popup->GetClientSize(), progress->GetSize());
  // The content's style holds the vertical scroll bit, so the popup keeps its own.
  EXPECT_EQ(popup->GetWindowStyleFlag() & wxVSCROLL, 0);

  wxWindow* parentWhileShown = nullptr;
  wxPoint positionWhileShown;
  popup->CallAfter([&] {
    parentWhileShown = progress->GetParent();
    positionWhileShown = progress->GetPosition();
    popup->EndModal(wxID_OK);
  });
  EXPECT_EQ(popup->ShowModal(), wxID_OK);
  EXPECT_EQ(parentWhileShown, popup);
  EXPECT_EQ(positionWhileShown, wxPoint(0, 0));

  delete popup;
  EXPECT_EQ(progress->GetParent(), frame);
  EXPECT_EQ(progress->GetPosition(), wxPoint(5, 7));
  EXPECT_EQ(progress->GetSize(), wxSize(300, 200));
  EXPECT_EQ(directory.IdFromName("ProgressPopup"), -1);
  EXPECT_EQ(directory.WindowFromName("Progress"), progress);
}

}  // namespace
}  // namespace windows_test
