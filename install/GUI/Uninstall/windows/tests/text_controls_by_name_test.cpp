// The script's operations on the text controls by name: values through the edit box's modes,
// its length limit, the HTML text's page and the plain text.
#include <gtest/gtest.h>

#include "app/control_directory.h"
#include "app/named_controls.h"
#include "engine/toolkit/wx_string.h"
#include "windows/edit_box.h"
#include "windows/standard_text.h"
#include "windows/text_window.h"
#include "windows_test_util.h"

namespace {

using windows_test::Frame;
using windows_test::WindowsMachine;

class TextControlsByNameTest : public ::testing::Test {
 protected:
  template <typename Control>
  Control* Add(const char* name, Control* control) {
    ControlDirectory::Get().SetWindow(ControlDirectory::Get().Register(name), control);
    return control;
  }
  static CStdString Stored(const char* name) {
    ControlDirectory& directory = ControlDirectory::Get();
    return directory.GetValue(directory.IdFromName(name));
  }

  WindowsMachine machine{"en", "[Global]\nGreeting=Hello\n"};
  Frame frame;
};

TEST_F(TextControlsByNameTest, ValuesByKind) {
  auto* address = Add("Address", new EditBox(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(150, 24), 0,
                                             "IPADDRESS", 0));
  auto* edit =
      Add("Edit", new EditBox(frame, wxID_ANY, "", wxPoint(0, 30), wxSize(150, 24), 0, "", 0));
  auto* plain = Add("Plain", new StandardText(frame, wxID_ANY, "old", wxPoint(0, 60)));
  auto* page = Add("Page", new TextWindow(frame, wxID_ANY, wxPoint(0, 90), wxSize(150, 40)));

  struct Case {
    const char* name;
    const char* value;
    const char* stored;
    const char* shown;
  } cases[] = {
      {"address", "10.0.0.1", "10.0.0.1", "010.000.000.001"},
      {"ADDRESS", "Blank_IP", "Blank_IP", "   .   .   .   "},
      {"Edit", "%Greeting%, world", "Hello, world", "Hello, world"},
      {"Edit", "010.001.000.001", "010.001.000.001", "010.001.000.001"},
      {"Plain", "%Greeting%", "Hello", "Hello"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.value);
    SetControlValue(c.name, c.value);
    EXPECT_EQ(Stored(c.name), c.stored);
    wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(ControlDirectory::Get().WindowFromName(c.name));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(FromWxString(text->GetValue()), c.shown);
  }
  EXPECT_EQ(edit->GetText(), "10.1.0.1");
  EXPECT_EQ(address->GetText(), "   .   .   .   ");
  EXPECT_EQ(plain->GetValue(), "Hello");

  SetControlValue("page", "<b>%Greeting%</b>");
  EXPECT_EQ(Stored("Page"), "<b>Hello</b>");
  EXPECT_NE(page->GetPageSource().find("><b>Hello</b></body>"), std::string::npos);

  EXPECT_EQ(GetControlItemCount("Edit"), 15);  // the length of its first line
}

TEST_F(TextControlsByNameTest, LengthLimitOfAnEditBoxOnly) {
  auto* edit =
      Add("Edit", new EditBox(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(150, 24), 0, "", 0));
  auto* plain = Add("Plain", new StandardText(frame, wxID_ANY, ""));
  struct Case {
    const char* limit;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"3", "abcd", "abc"},
      {"0", "abcd", "abc"},  // no limit of 0, a negative one or one without digits
      {"-2", "abcd", "abc"},
      {"x5", "abcd", "abc"},
      {"5px", "abcdef", "abcde"},  // the leading digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    SetEditMaxLength("edit", c.limit);
    edit->SetValue("");
    for (char letter : std::string(c.typed)) edit->WriteText(wxString(letter));
    EXPECT_EQ(FromWxString(edit->GetValue()), c.shown);
  }
  SetEditMaxLength("Plain", "2");
  plain->WriteText("abc");
  EXPECT_EQ(plain->GetValue(), "abc");
}

TEST_F(TextControlsByNameTest, ValueOverTheLimitIsShownAsStored) {
  auto* edit =
      Add("Edit", new EditBox(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(150, 24), 0, "", 0));
  SetEditMaxLength("Edit", "12");
  SetControlValue("Edit", "%Greeting%, the world");
  EXPECT_EQ(Stored("Edit"), "Hello, the world");
  EXPECT_EQ(FromWxString(edit->GetValue()), "Hello, the world");
  edit->WriteText("!");
  EXPECT_EQ(FromWxString(edit->GetValue()), "Hello, the world");
}

}  // namespace
