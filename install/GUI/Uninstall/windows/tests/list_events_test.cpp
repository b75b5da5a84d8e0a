#include <gtest/gtest.h>

#include <wx/app.h>

#include "list_controls_test_util.h"
#include "window_events_fixture.h"
#include "windows/check_box.h"
#include "windows/dropdown_menu.h"
#include "windows/list_box.h"
#include "windows/radio_button.h"

namespace windows_test {
namespace {

// Each section notes its event and the control's stored value as the section runs.
constexpr const char kMainScript[] =
    "[Main.Servers.DataFinished]\nNote(DataFinished)\n"
    "[Main.Servers.ListboxChange]\nNote(ListboxChange)\n"
    "[Main.Agree.CheckboxCheck]\nNote(CheckboxCheck)\n"
    "[Main.r1.RadioSelect]\nNote(RadioSelect)\n"
    "[Main.r2.RadioSelect]\nNote(RadioSelect)\n"
    "[Main.Menu.MenuClick]\nNote(MenuClick)\n";

class ListEventsTest : public WindowEventsTest {
 protected:
  ListEventsTest() {
    Script(kMainScript);
    window = MakeWindow("Main");
    Ran();
    extension.onCommand = [this](const std::string&) {
      values.push_back(ControlDirectory::Get().GetValue(current));
    };
  }
  static void Pump() { controls_test::TestFrame::Pump(); }

  ChildWindow* window = nullptr;
  int current = -1;  // the control whose stored value the sections note
  std::vector<CStdString> values;
};

TEST_F(ListEventsTest, ARefreshDuringAFillIsDroppedAndItsEndRunsDataFinished) {
  controls_test::HeldBoxData data({"a", "b"});
  auto* list = AddControl(window, "Servers", [&](wxWindow* parent, int id) {
    return new ListBox(parent, id, &data, wxPoint(0, 0), wxSize(200, 100));
  });
  data.WaitStarted();
  Ran();
  list->RefreshFromData(false, true);
  list->RefreshFromData(true, false);
  data.Release();
  ASSERT_TRUE(platform::testing::Eventually([&] {
    Pump();
    return !extension.ran.empty();
  }));
  // The rebuild selects the first row (ListboxChange), then the list reports the end.
  EXPECT_EQ(Ran().back(), "Note|DataFinished");
  EXPECT_EQ(data.Fills(), 1);
  EXPECT_EQ(list->GetItemCount(), 2);
}

TEST_F(ListEventsTest, TheSelectedRowsAreStoredBeforeListboxChangeRuns) {
  BoxData data;
  controls_test::SetEntries(data, {"r0", "r1", "r2"});
  auto* list = AddControl(window, "Servers", [&](wxWindow* parent, int id) {
    return new ListBox(parent, id, &data, wxPoint(0, 0), wxSize(200, 100), wxLC_REPORT);
  });
  current = list->GetId();
  Ran();
  values.clear();
  list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  Pump();
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back(), "r0\nr2");
  EXPECT_EQ(Ran().back(), "Note|ListboxChange");
}

TEST_F(ListEventsTest, ANewCheckBoxRunsCheckboxCheckOnceAndAClickTwice) {
  ControlTemplate agree = Template(kCheckBox, "Agree", 5, 5, 200, 20);
  auto* box = dynamic_cast<CheckBox*>(agree.CreateControl(window, nullptr));
  ASSERT_NE(box, nullptr);
  current = box->GetId();
  Pump();
  EXPECT_EQ(Ran(), Lines{"Note|CheckboxCheck"});
  EXPECT_EQ(values, std::vector<CStdString>{"false"});
  values.clear();
  wxMouseEvent down(wxEVT_LEFT_DOWN), up(wxEVT_LEFT_UP);
  Send(box, down);
  Send(box, up);
  Pump();
  EXPECT_EQ(Ran(), (Lines{"Note|CheckboxCheck", "Note|CheckboxCheck"}));
  EXPECT_EQ(values, (std::vector<CStdString>{"true", "true"}));
}

TEST_F(ListEventsTest, ASelectedRadioStoresItsGroupBeforeRadioSelectRuns) {
  std::vector<RadioButton*> radios;
  for (const char* name : {"r1", "r2", "r3"}) {
    ControlTemplate radio = Template(kRadioButton, name, 5, 5 + 25 * radios.size(), 150, 20);
    if (radios.empty()) radio.style = RadioButton::kGroupStyle;
    radios.push_back(dynamic_cast<RadioButton*>(radio.CreateControl(window, nullptr)));
  }
  current = radios[0]->GetId();
  wxMouseEvent down(wxEVT_LEFT_DOWN), up(wxEVT_LEFT_UP);
  Send(radios[1], down);
  Send(radios[1], up);
  Pump();
  EXPECT_EQ(Ran(), Lines{"Note|RadioSelect"});
  EXPECT_EQ(values, std::vector<CStdString>{"false"});
  std::vector<CStdString> stored;
  for (RadioButton* radio : radios)
    stored.push_back(ControlDirectory::Get().GetValue(radio->GetId()));
  EXPECT_EQ(stored, (std::vector<CStdString>{"false", "true", "false"}));
}

TEST_F(ListEventsTest, AChosenMenuItemStoresItsValueBeforeMenuClickRuns) {
  BoxData data;
  controls_test::SetEntries(data, {"1|One", "|", "2|Two"});
  auto* menu = AddControl(window, "Menu", [&](wxWindow* parent, int id) {
    return new DropdownMenu(parent, id, &data, wxPoint(0, 0), wxSize(10, 10));
  });
  current = menu->GetId();
  wxCommandEvent chosen(wxEVT_MENU, 401);
  menu->ProcessWindowEvent(chosen);
  Pump();
  EXPECT_EQ(Ran(), Lines{"Note|MenuClick"});
  EXPECT_EQ(values, std::vector<CStdString>{"2"});
}

}  // namespace
}  // namespace windows_test
