/*
 * Tests the check box and the radio button: how they answer clicks, keys and values set by name,
 * and what they report. Both keep their state twice, in the control and as a text in the control
 * directory, so many tests compare the two. Input is sent straight to a window's handlers, while
 * the controls' own events are posted and show up on the panel only after a pump. The check box
 * reports at the press and again at the release; the radio button acts and reports at the release
 * alone. Radio buttons also clear the others of their group, which is set by a style on its first
 * button.
 */
#include <gtest/gtest.h>

#include "app/named_controls.h"
#include "list_controls_test_util.h"
#include "windows/check_box.h"
#include "windows/radio_button.h"
#include "windows/text_window.h"
#include "windows_test_util.h"

using namespace controls_test;
using windows_test::Template;

namespace {

// Sends a mouse or key event to a window's handler chain; true when a handler consumed it.
bool Send(wxWindow* window, wxEventType type, int key = 0, bool alt = false) {
  // The toolkit has a separate event class for keys. For mouse events the key and alt arguments
  // are ignored.
  if (type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP) {
    wxKeyEvent event(type);
    event.m_keyCode = key;
    event.SetAltDown(alt);
    event.SetEventObject(window);
    // A handler that calls Skip counts as not having consumed the event, which is how the tests
    // see that a key was passed on.
    return window->GetEventHandler()->ProcessEvent(event);
  }
  wxMouseEvent event(type);
  event.SetEventObject(window);
  return window->GetEventHandler()->ProcessEvent(event);
}

std::vector<int> Values(const std::vector<SeenEvent>& events) {
  std::vector<int> values;
  for (const SeenEvent& event : events) values.push_back(event.value);
  return values;
}

// Made through a template, like the real controls, so the box gets its directory entry too. A
// style of -1 leaves the default.
CheckBox* MakeCheck(TestFrame& test, std::int32_t style = -1) {
  ControlTemplate check = Template(kCheckBox, "Check", 5, 5, 200, 20);
  check.style = style;
  return dynamic_cast<CheckBox*>(check.CreateControl(test.panel, nullptr));
}

}  // namespace

TEST(CheckBoxTest, ANewBoxIsBorderlessUncheckedAndSaysSoOnce) {
  DescribeMachine machine;
  TestFrame test;
  CheckBox* box = MakeCheck(test, 0x40);
  ASSERT_NE(box, nullptr);
  // The 0x40 asked for must be gone: the masked style equals wxBORDER_NONE only if that bit was
  // dropped.
  EXPECT_EQ(box->GetWindowStyleFlag() & (wxBORDER_MASK | 0x40), wxBORDER_NONE);
  // The stored value is there at once, while the event that tells of it waits for the pump.
  EXPECT_EQ(ControlDirectory::Get().GetValue(box->GetId()), "false");
  EXPECT_FALSE(box->GetValue());
  EXPECT_TRUE(test.panel->Of(CheckBox::kCheckEvent).empty());  // posted, not sent
  TestFrame::Pump();
  const std::vector<SeenEvent> events = test.panel->Of(CheckBox::kCheckEvent);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].value, 0);
  EXPECT_EQ(events[0].id, box->GetId());
}

TEST(CheckBoxTest, TheValueChangesAtThePressAndAReleaseInsideReportsAgain) {
  DescribeMachine machine;
  struct Case {
    bool leave;
    std::vector<int> values;
  };
  // A press and a release inside report 1 twice. If the pointer leaves in between, the release is
  // silent, but the box stays checked.
  for (const Case& c : {Case{false, {1, 1}}, Case{true, {1}}}) {
    TestFrame test;
    CheckBox* box = MakeCheck(test);
    // Takes the event a new box posts out of the way, so that only the clicks are counted.
    TestFrame::Pump();
    test.panel->seen.clear();
    Send(box, wxEVT_LEFT_DOWN);
    EXPECT_TRUE(box->GetValue());
    if (c.leave) Send(box, wxEVT_LEAVE_WINDOW);
    Send(box, wxEVT_LEFT_UP);
    EXPECT_TRUE(box->GetValue());
    TestFrame::Pump();
    EXPECT_EQ(Values(test.panel->Of(CheckBox::kCheckEvent)), c.values) << c.leave;
  }
}

TEST(CheckBoxTest, SpaceTogglesAndOtherKeysPassOn) {
  DescribeMachine machine;
  TestFrame test;
  CheckBox* box = MakeCheck(test);
  TestFrame::Pump();
  test.panel->seen.clear();
  // The key works like the mouse: going down it toggles and reports, going up it reports the same
  // value again, hence the two 1s below.
  EXPECT_TRUE(Send(box, wxEVT_KEY_DOWN, WXK_SPACE));
  EXPECT_TRUE(box->GetValue());
  EXPECT_TRUE(Send(box, wxEVT_KEY_UP, WXK_SPACE));
  EXPECT_FALSE(Send(box, wxEVT_KEY_DOWN, WXK_SPACE, true));  // Alt+Space
  EXPECT_FALSE(Send(box, wxEVT_KEY_DOWN, WXK_RETURN));
  EXPECT_FALSE(Send(box, wxEVT_KEY_DOWN, 'a'));
  EXPECT_TRUE(box->GetValue());
  TestFrame::Pump();
  EXPECT_EQ(Values(test.panel->Of(CheckBox::kCheckEvent)), (std::vector<int>{1, 1}));
}

TEST(CheckBoxTest, SetValueTakesWordsAsTheValueAndAnythingElseAsTheCaption) {
  DescribeMachine machine;
  TestFrame test;
  CheckBox* box = MakeCheck(test);
  const int id = box->GetId();
  struct Case {
    const char* value;
    bool checked;
    const char* stored;
  };
  // The cases run in order on one box, so each starts from the state the last one left. "1" and
  // "0" are stored as words, but "FALSE" is stored as it was written. "Hello" becomes the caption,
  // leaving the value and its stored text as they were.
  const Case cases[] = {{"1", true, "true"},       {"FALSE", false, "FALSE"},
                        {"Hello", false, "FALSE"}, {"true", true, "true"},
                        {"0", false, "false"},     {"", false, "false"}};
  for (const Case& c : cases) {
    SetControlValue("check", c.value);
    EXPECT_EQ(box->GetValue(), c.checked) << c.value;
    EXPECT_EQ(ControlDirectory::Get().GetValue(id), c.stored) << c.value;
  }
  EXPECT_EQ(box->GetCaption(), "Hello");  // the empty text changed nothing
  box->Refresh();
  box->Update();
  // Switching the box off and on again must not lose the caption, which is looked for in the
  // label's page afterwards.
  box->Enable(false);
  box->Enable(true);
  EXPECT_NE(box->GetLabelWindow()->GetPageSource().find("Hello"), std::string::npos);
}

TEST(CheckBoxTest, AClickOnTheCaptionIsAClickOnTheBox) {
  DescribeMachine machine;
  TestFrame test;
  CheckBox* box = MakeCheck(test);
  // The caption is a window of its own that covers part of the control, so its mouse events have
  // to be handed on to the box.
  Send(box->GetLabelWindow(), wxEVT_LEFT_DOWN);
  Send(box->GetLabelWindow(), wxEVT_LEFT_UP);
  EXPECT_TRUE(box->GetValue());
  // Made by its constructor and not from a template: the caption works without one.
  RadioButton* radio =
      new RadioButton(test.panel, wxID_ANY, "Caption", wxPoint(0, 40), wxSize(200, 20));
  Send(radio->GetLabelWindow(), wxEVT_LEFT_DOWN);
  Send(radio->GetLabelWindow(), wxEVT_LEFT_UP);
  EXPECT_TRUE(radio->GetValue());
}

namespace {

// Buttons r1 to r4 made from templates; r1 and r4 start their groups.
std::vector<RadioButton*> MakeRadios(TestFrame& test) {
  // A group runs from a button with the group style up to the next such button, in the order they
  // are made: r1, r2 and r3 form one, r4 another by itself.
  std::vector<RadioButton*> radios;
  for (int i = 1; i <= 4; ++i) {
    const std::string name = "r" + std::to_string(i);
    ControlTemplate radio = Template(kRadioButton, name.c_str(), 5, 25 * i, 150, 20);
    if (i == 1 || i == 4) radio.style = RadioButton::kGroupStyle | 0x200000;
    radios.push_back(dynamic_cast<RadioButton*>(radio.CreateControl(test.panel, nullptr)));
  }
  return radios;
}

// The directory's side of the state; Selected gives the buttons' own side.
std::vector<std::string> Stored(const std::vector<RadioButton*>& radios) {
  std::vector<std::string> values;
  for (RadioButton* radio : radios)
    values.push_back(ControlDirectory::Get().GetValue(radio->GetId()));
  return values;
}

std::vector<bool> Selected(const std::vector<RadioButton*>& radios) {
  std::vector<bool> values;
  for (RadioButton* radio : radios) values.push_back(radio->GetValue());
  return values;
}

}  // namespace

TEST(RadioButtonTest, TheFirstOfEachGroupStartsSelected) {
  DescribeMachine machine;
  TestFrame test;
  const std::vector<RadioButton*> radios = MakeRadios(test);
  EXPECT_EQ(Stored(radios), (std::vector<std::string>{"true", "false", "false", "true"}));
  EXPECT_EQ(Selected(radios), (std::vector<bool>{true, false, false, true}));
  TestFrame::Pump();
  // Unlike a new check box, a new radio button posts nothing about its first value.
  EXPECT_TRUE(test.panel->Of(RadioButton::kSelectEvent).empty());
}

TEST(RadioButtonTest, SetValueSetsTheButtonsGroupAndNoOther) {
  DescribeMachine machine;
  struct Case {
    const char* name;
    const char* value;
    std::vector<std::string> stored;
  };
  // A true value moves the selection within the group. A false one can't leave the group empty:
  // with r3 set to false, r1 is selected, and r4, alone in its group, stays on. r4's group is
  // untouched by the others.
  const Case cases[] = {
      {"r2", "1", {"false", "true", "false", "true"}},
      {"r3", "true", {"false", "false", "true", "true"}},
      {"r3", "false", {"true", "false", "false", "true"}},
      {"r4", "false", {"true", "false", "false", "true"}},
  };
  for (const Case& c : cases) {
    // New buttons for each case, so that every one starts with r1 and r4 selected.
    TestFrame test;
    const std::vector<RadioButton*> radios = MakeRadios(test);
    SetControlValue(c.name, c.value);
    EXPECT_EQ(Stored(radios), c.stored) << c.name << " " << c.value;
    std::vector<bool> selected;
    for (const std::string& value : c.stored) selected.push_back(value == "true");
    EXPECT_EQ(Selected(radios), selected) << c.name << " " << c.value;
    TestFrame::Pump();
    // Setting a value from code changes both sides but reports nothing; events are kept for the
    // user's clicks and keys.
    EXPECT_TRUE(test.panel->Of(RadioButton::kSelectEvent).empty());
  }
}

TEST(RadioButtonTest, AClickSelectsAndReportsAndClearsTheGroupOnBothSides) {
  DescribeMachine machine;
  TestFrame test;
  const std::vector<RadioButton*> radios = MakeRadios(test);
  // Called on the button itself and not by name, it must clear r1 in the same way.
  radios[1]->SetValue(true);
  EXPECT_EQ(Selected(radios), (std::vector<bool>{false, true, false, true}));
  Send(radios[2], wxEVT_LEFT_DOWN);
  EXPECT_FALSE(radios[2]->GetValue());  // selected at the release
  Send(radios[2], wxEVT_LEFT_UP);
  EXPECT_EQ(Selected(radios), (std::vector<bool>{false, false, true, true}));
  Send(radios[2], wxEVT_LEFT_DOWN);
  Send(radios[2], wxEVT_LEFT_UP);  // once more on the selected button
  Send(radios[0], wxEVT_LEFT_DOWN);
  Send(radios[0], wxEVT_LEAVE_WINDOW);
  Send(radios[0], wxEVT_LEFT_UP);  // released outside: no click
  EXPECT_FALSE(radios[0]->GetValue());
  TestFrame::Pump();
  const std::vector<SeenEvent> events = test.panel->Of(RadioButton::kSelectEvent);
  // One event for each full click on r3, the second even though it was already selected. SetValue
  // and the click that left r1 add none.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].id, radios[2]->GetId());
}

TEST(RadioButtonTest, SpaceSelectsEnterAndAltPassOnOtherKeysAreTaken) {
  DescribeMachine machine;
  TestFrame test;
  const std::vector<RadioButton*> radios = MakeRadios(test);
  EXPECT_FALSE(Send(radios[1], wxEVT_KEY_DOWN, WXK_RETURN));
  EXPECT_FALSE(Send(radios[1], wxEVT_KEY_DOWN, WXK_SPACE, true));
  // An ordinary letter is consumed though it does nothing, where the check box would pass it on.
  EXPECT_TRUE(Send(radios[1], wxEVT_KEY_DOWN, 'a'));
  EXPECT_TRUE(Send(radios[1], wxEVT_KEY_DOWN, WXK_SPACE));
  // Space going down is taken but changes nothing yet; the release selects, as with the mouse.
  EXPECT_FALSE(radios[1]->GetValue());
  EXPECT_TRUE(Send(radios[1], wxEVT_KEY_UP, WXK_SPACE));
  EXPECT_EQ(Selected(radios), (std::vector<bool>{false, true, false, true}));
  TestFrame::Pump();
  EXPECT_EQ(test.panel->Of(RadioButton::kSelectEvent).size(), 1u);
}
