#include <gtest/gtest.h>

#include "list_controls_test_util.h"
#include "windows/dropdown_menu.h"
#include "windows/script_views.h"
#include "windows/splitter_window.h"

using namespace controls_test;

namespace {

struct Panes {
  SplitterWindow* splitter;
  wxWindow* a;
  wxWindow* b;
};

Panes MakeSplitter(TestFrame& test) {
  SplitterWindow* splitter = test.Add("Split", [](wxWindow* parent, int id) {
    return new SplitterWindow(parent, id, wxPoint(0, 0), wxSize(500, 300));
  });
  wxWindow* a =
      test.Add("PaneA", [splitter](wxWindow*, int id) { return new wxWindow(splitter, id); });
  wxWindow* b =
      test.Add("PaneB", [splitter](wxWindow*, int id) { return new wxWindow(splitter, id); });
  return {splitter, a, b};
}

}  // namespace

TEST(SplitterWindowTest, AVerticalSplitMirrorsItsPanesForRightToLeftLanguages) {
  DescribeMachine machine;
  struct Case {
    const char* language;
    bool vertical;
    bool mirrored;
  };
  const Case cases[] = {
      {"en", true, false}, {"he", true, true}, {"he", false, false}, {"ar", true, true}};
  for (const Case& c : cases) {
    machine.LoadLanguage(c.language, "[Global]\nDefaultFont=\n");
    TestFrame test;
    Panes panes = MakeSplitter(test);
    SplitterWindow* splitter = panes.splitter;
    if (c.vertical)
      splitter->SplitVertically(panes.a, panes.b, 150);
    else
      splitter->SplitHorizontally(panes.a, panes.b, 150);
    EXPECT_EQ(splitter->IsRightToLeftVertical(), c.mirrored) << c.language;
    EXPECT_EQ(splitter->GetFirstWindow(false), panes.a) << c.language;
    EXPECT_EQ(splitter->GetSecondWindow(), panes.b) << c.language;
    EXPECT_EQ(splitter->GetWindow1(), c.mirrored ? panes.b : panes.a) << c.language;
  }
}

TEST(SplitterWindowTest, AnUnsplitMirroredSplitterGivesItsWindowOnlyAsAFallBack) {
  DescribeMachine machine;
  machine.LoadLanguage("he", "[Global]\nDefaultFont=\n");
  TestFrame test;
  Panes panes = MakeSplitter(test);
  panes.splitter->SetSplitMode(wxSPLIT_VERTICAL);
  panes.splitter->Initialize(panes.a);
  EXPECT_EQ(panes.splitter->GetFirstWindow(false), nullptr);
  EXPECT_EQ(panes.splitter->GetFirstWindow(true), panes.a);
  EXPECT_EQ(panes.splitter->GetSecondWindow(), panes.a);
  EXPECT_NE(SplitterViewOf(panes.splitter), nullptr);
  EXPECT_EQ(SplitterViewOf(panes.a), nullptr);
}

TEST(SplitterWindowTest, DestroyingItTakesItsPanesOutOfTheDirectory) {
  DescribeMachine machine;
  TestFrame test;
  Panes panes = MakeSplitter(test);
  wxWindow* spare =
      test.Add("Spare", [&](wxWindow*, int id) { return new wxWindow(panes.splitter, id); });
  spare->Hide();
  panes.splitter->SplitHorizontally(panes.a, panes.b);
  delete panes.splitter;
  for (const char* name : {"Split", "PaneA", "PaneB"})
    EXPECT_EQ(ControlDirectory::Get().IdFromName(name), -1) << name;
  EXPECT_NE(ControlDirectory::Get().IdFromName("Spare"), -1);
}

TEST(DropdownMenuTest, EntriesBecomeItemsFrom400AndSeparators) {
  DescribeMachine machine;
  BoxData data;
  TestFrame test;
  SetEntries(data, {"1|One", "|", "2|Two", "x"});
  DropdownMenu* menu = test.Add("Menu", [&](wxWindow* parent, int id) {
    return new DropdownMenu(parent, id, &data, wxPoint(10, 10), wxSize(20, 20));
  });
  EXPECT_FALSE(menu->IsEnabled());
  wxMenu* items = menu->GetMenu();
  ASSERT_EQ(items->GetMenuItemCount(), 4u);
  EXPECT_EQ(items->FindItemByPosition(0)->GetId(), 400);
  EXPECT_EQ(items->FindItemByPosition(0)->GetItemLabelText(), "One");
  EXPECT_TRUE(items->FindItemByPosition(1)->IsSeparator());
  EXPECT_EQ(items->FindItemByPosition(2)->GetId(), 401);
  EXPECT_EQ(items->FindItemByPosition(3)->GetId(), 402);
  EXPECT_EQ(items->FindItemByPosition(3)->GetItemLabelText().Trim(), "");
  EXPECT_EQ(menu->GetItemValues().at(402), "x");

  wxCommandEvent chosen(wxEVT_MENU, 401);
  menu->GetEventHandler()->ProcessEvent(chosen);
  EXPECT_EQ(ControlDirectory::Get().GetValue(menu->GetId()), "2");
  EXPECT_TRUE(test.panel->Of(DropdownMenu::kMenuClickEvent).empty());  // posted, not sent
  TestFrame::Pump();
  const std::vector<SeenEvent> clicks = test.panel->Of(DropdownMenu::kMenuClickEvent);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].id, menu->GetId());
  EXPECT_NE(DropdownMenuViewOf(menu), nullptr);
}

TEST(DropdownMenuTest, AThreadedFillBuildsTheMenuAndReportsWithTheMenusId) {
  DescribeMachine machine;
  HeldBoxData data({"7|Seven"});
  TestFrame test;
  DropdownMenu* menu = test.Add(
      "Menu", [&](wxWindow* parent, int id) { return new DropdownMenu(parent, id, &data); });
  data.WaitStarted();
  EXPECT_EQ(menu->GetMenu()->GetMenuItemCount(), 0u);
  data.Release();
  ASSERT_TRUE(platform::testing::Eventually([&] {
    TestFrame::Pump();
    return !test.panel->Of(kDataFinishedEvent).empty();
  }));
  EXPECT_EQ(test.panel->Of(kDataFinishedEvent)[0].id, menu->GetId());
  ASSERT_EQ(menu->GetMenu()->GetMenuItemCount(), 1u);
  EXPECT_EQ(menu->GetItemValues().at(400), "7");
}

TEST(DropdownMenuTest, AMenuDestroyedDuringItsFillWaitsForIt) {
  DescribeMachine machine;
  HeldBoxData data({"7|Seven"});
  TestFrame test;
  DropdownMenu* menu = test.Add(
      "Menu", [&](wxWindow* parent, int id) { return new DropdownMenu(parent, id, &data); });
  data.WaitStarted();
  std::thread releaser([&] { data.Release(); });
  delete menu;
  releaser.join();
  EXPECT_EQ(data.Fills(), 1);
  TestFrame::Pump();
  EXPECT_TRUE(test.panel->Of(kDataFinishedEvent).empty());
}
