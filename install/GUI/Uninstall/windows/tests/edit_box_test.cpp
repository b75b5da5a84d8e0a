// The edit box: masks and the address mode, digits only, its own enabled look.
#include "windows/edit_box.h"

#include <gtest/gtest.h>

#include "engine/toolkit/wx_string.h"
#include "windows_test_util.h"

namespace {

using windows_test::Frame;
using windows_test::WindowsMachine;

class EditBoxTest : public ::testing::Test {
 protected:
  EditBoxTest() {
    EditBox::SetBeepForTest([this] { ++beeps; });
  }
  ~EditBoxTest() override { EditBox::SetBeepForTest(nullptr); }

  EditBox* Make(const char* text, const char* mask, std::int32_t style = 0, int maxLength = 0) {
    return new EditBox(frame, wxID_ANY, text, wxPoint(0, 0), wxSize(150, 24), style, mask,
                       maxLength);
  }
  // One key as the toolkit delivers it; true when the box let the native control have it.
  static bool Key(EditBox* box, int code) {
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = code;
    event.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(event);
    return event.GetSkipped();
  }
  static CStdString Shown(EditBox* box) { return FromWxString(box->GetValue()); }

  WindowsMachine machine;
  Frame frame;
  int beeps = 0;
};

TEST_F(EditBoxTest, AddressBoxShowsItsMaskWhateverItsText) {
  for (const char* mask : {"IPADDRESS", "ipaddress", "###.###.###.###"}) {
    SCOPED_TRACE(mask);
    EditBox* box = Make("10.1.1.1", mask);
    EXPECT_EQ(Shown(box), "   .   .   .   ");
    EXPECT_TRUE(box->IsIpMode());
    EXPECT_EQ(box->GetMask(), "###.###.###.###");
    EXPECT_EQ(box->GetMaskTemplate(), "   .   .   .   ");
  }
  EditBox* dated = Make("x", "##/##-aC");
  EXPECT_FALSE(dated->IsIpMode());
  EXPECT_EQ(Shown(dated), "  /  -  ");
}

TEST_F(EditBoxTest, SetTextByMode) {
  EditBox* address = Make("", "IPADDRESS");
  EditBox* plain = Make("", "");
  struct Case {
    EditBox* box;
    const char* text;
    const char* shown;
    const char* read;
  } cases[] = {
      {address, "10.0.0.1", "010.000.000.001", "010.000.000.001"},
      {address, "Blank_IP", "   .   .   .   ", "   .   .   .   "},
      {address, "192.168.1", "192.168.001.000", "192.168.001.000"},  // unread groups are 0
      {address, "   .   .   .   ", "   .   .   .   ", "   .   .   .   "},
      {address, "300.-4.12345.7", "300.000.999.007", "300.000.999.007"},
      {plain, "blank_ip", "   .   .   .   ", "   .   .   .   "},
      {plain, "010.000.000.001", "010.000.000.001", "10.0.0.1"},  // read without padding
      {plain, "hello", "hello", "hello"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    c.box->SetText(c.text);
    EXPECT_EQ(Shown(c.box), c.shown);
    EXPECT_EQ(c.box->GetText(), c.read);
  }
  EXPECT_EQ(plain->GetInsertionPoint(), 5);  // the caret at the end of "hello"
}

TEST_F(EditBoxTest, TypingIntoAnAddress) {
  EditBox* box = Make("", "IPADDRESS");
  box->SetInsertionPoint(0);
  for (int digit : {'1', '2', '3'}) EXPECT_FALSE(Key(box, digit));
  EXPECT_EQ(Shown(box), "123.   .   .   ");
  EXPECT_EQ(box->GetInsertionPoint(), 4);  // past the first point

  for (int digit : {'9', '9', '9'}) Key(box, digit);
  EXPECT_EQ(Shown(box), "123.255.   .   ");
  EXPECT_EQ(box->GetInsertionPoint(), 8);

  // A single digit moves to the group's right end when the caret leaves the group.
  Key(box, '7');
  EXPECT_EQ(box->GetInsertionPoint(), 9);
  box->SetInsertionPoint(11);
  EXPECT_TRUE(Key(box, WXK_RIGHT));
  EXPECT_EQ(Shown(box), "123.255.  7.   ");
  EXPECT_EQ(box->GetInsertionPoint(), 11);

  // Leaving a group to the left tidies it too, and the caret stays for the toolkit to move.
  box->SetText("Blank_IP");
  box->SetInsertionPoint(4);
  Key(box, '4');
  box->SetInsertionPoint(4);
  EXPECT_TRUE(Key(box, WXK_LEFT));
  EXPECT_EQ(Shown(box), "   .  4.   .   ");
  EXPECT_EQ(box->GetInsertionPoint(), 4);

  // The last digit of the last group tidies its group.
  box->SetText("1.2.3.4");
  box->SetInsertionPoint(12);
  for (int digit : {'8', '8', '8'}) Key(box, digit);
  EXPECT_EQ(Shown(box), "001.002.003.255");
}

TEST_F(EditBoxTest, EditingKeysOfAMask) {
  EditBox* box = Make("", "IPADDRESS");
  box->SetText("12.34.56.78");  // 012.034.056.078
  box->SetInsertionPoint(4);
  EXPECT_FALSE(Key(box, WXK_BACK));  // over the point: the caret moves, the text stays
  EXPECT_EQ(Shown(box), "012.034.056.078");
  EXPECT_EQ(box->GetInsertionPoint(), 3);
  EXPECT_FALSE(Key(box, WXK_BACK));  // after a digit: that digit is blanked
  EXPECT_EQ(Shown(box), "01 .034.056.078");
  EXPECT_EQ(box->GetInsertionPoint(), 2);
  EXPECT_FALSE(Key(box, WXK_DELETE));
  EXPECT_EQ(Shown(box), "01 .034.056.078");  // the place is blank already
  box->SetInsertionPoint(0);
  EXPECT_FALSE(Key(box, WXK_DELETE));
  EXPECT_EQ(Shown(box), " 1 .034.056.078");
  EXPECT_EQ(box->GetInsertionPoint(), 0);
  EXPECT_FALSE(Key(box, WXK_BACK));  // nothing before the start
  EXPECT_EQ(box->GetInsertionPoint(), 0);

  // Letters and keys without a meaning do nothing; digits only go where the mask has "#".
  EXPECT_FALSE(Key(box, 'a'));
  EXPECT_FALSE(Key(box, WXK_HOME));
  EXPECT_EQ(Shown(box), " 1 .034.056.078");
  EditBox* coded = Make("", "#a#");
  coded->SetInsertionPoint(1);
  Key(coded, '5');
  EXPECT_EQ(Shown(coded), "   ");

  // Past the mask's end only the left arrow and a backspace over an empty place go through.
  box->SetInsertionPoint(15);
  EXPECT_TRUE(Key(box, WXK_LEFT));
  EXPECT_TRUE(Key(box, WXK_BACK));  // the place before is one of the mask's
  EXPECT_FALSE(Key(box, '1'));
  EXPECT_EQ(beeps, 0);
}

TEST_F(EditBoxTest, LiteralBlankOfAMaskIsSkipped) {
  EditBox* box = Make("", "## ##");
  box->SetInsertionPoint(0);
  Key(box, '1');
  Key(box, '2');
  EXPECT_EQ(Shown(box), "12   ");
  EXPECT_EQ(box->GetInsertionPoint(), 3);
}

TEST_F(EditBoxTest, DigitsOnly) {
  EditBox* box = Make("", "", 1);
  EXPECT_TRUE(box->IsDigitsOnly());
  EXPECT_FALSE(Key(box, 'a'));
  EXPECT_EQ(beeps, 1);
  EXPECT_FALSE(Key(box, '-'));
  EXPECT_EQ(beeps, 2);
  for (int code :
       std::initializer_list<int>{'0', '9', WXK_BACK, WXK_DELETE, WXK_LEFT, WXK_END, 0xE9}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(Key(box, code));
  }
  EXPECT_EQ(beeps, 2);
  EditBox* any = Make("", "");
  EXPECT_FALSE(any->IsDigitsOnly());
  EXPECT_TRUE(Key(any, 'a'));
  EXPECT_EQ(beeps, 2);
}

TEST_F(EditBoxTest, EnabledLook) {
  EditBox* box = Make("text", "");
  EXPECT_FALSE(box->Enable(true));  // enabled already: nothing changes
  EXPECT_TRUE(box->Enable(false));
  EXPECT_FALSE(box->IsBoxEnabled());
  EXPECT_FALSE(box->IsEditable());
  EXPECT_TRUE(box->IsEnabled());  // the native box can still take the focus
  EXPECT_EQ(box->GetBackgroundColour(), wxColour(212, 208, 200));
  ASSERT_TRUE(wxColour("GREY").IsOk());
  EXPECT_EQ(box->GetForegroundColour(), wxColour("GREY"));
  EXPECT_FALSE(Key(box, 'a'));
  EXPECT_FALSE(Key(box, WXK_BACK));
  EXPECT_TRUE(Key(box, WXK_LEFT));
  EXPECT_FALSE(box->Enable(false));
  EXPECT_TRUE(box->Enable(true));
  EXPECT_TRUE(box->IsEditable());
  EXPECT_EQ(box->GetBackgroundColour(), *wxWHITE);
  EXPECT_EQ(box->GetForegroundColour(), *wxBLACK);

  // A read-only box stays read-only when it is enabled again.
  EditBox* fixed = Make("text", "", wxTE_READONLY);
  EXPECT_TRUE(fixed->Enable(false));
  EXPECT_EQ(fixed->GetBackgroundColour(), wxColour(212, 208, 200));
  EXPECT_TRUE(fixed->Enable(true));
  EXPECT_FALSE(fixed->IsEditable());
}

TEST_F(EditBoxTest, LengthLimit) {
  // Typing beyond the limit is refused.
  EditBox* limited = Make("", "", 0, 4);
  limited->WriteText("1234");
  limited->WriteText("5");
  EXPECT_EQ(Shown(limited), "1234");
  EditBox* open = Make("", "");
  open->WriteText(wxString('x', 255));
  open->WriteText("y");
  EXPECT_EQ(open->GetValue(), wxString('x', 255));
}

TEST_F(EditBoxTest, ProgramTextPassesTheTypingLimit) {
  // The limit holds typing only: a text the program sets is shown whole, as stored, and
  // typing stays refused until the text is back under the limit.
  EditBox* box = Make("", "", 0, 12);
  box->SetText("1234567890abc");
  EXPECT_EQ(Shown(box), "1234567890abc");
  box->WriteText("d");
  EXPECT_EQ(Shown(box), "1234567890abc");
  box->Remove(10, 13);
  box->WriteText("xy");
  box->WriteText("z");
  EXPECT_EQ(Shown(box), "1234567890xy");
  // ChangeValue too; a limit set later does not cut the text.
  box->ChangeValue("a longer text than twelve");
  EXPECT_EQ(Shown(box), "a longer text than twelve");
  box->SetMaxLength(4);
  EXPECT_EQ(Shown(box), "a longer text than twelve");
  box->ChangeValue("");
  box->WriteText("12345");
  EXPECT_EQ(Shown(box), "");
  box->WriteText("1234");
  EXPECT_EQ(Shown(box), "1234");
}

}  // namespace
