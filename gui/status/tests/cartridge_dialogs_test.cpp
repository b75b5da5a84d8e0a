// The reserve-tank and new-cartridge questions: the case each shows, the flags its confirming
// button stores under the printer's "PSW" key, the levels the reserve-tank question records,
// the seller's ink management, Enter acting as Space, and a registry that refuses to write.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "frame_machine.h"
#include "platform/testing/faults.h"
#include "platform/testing/ui_testing.h"
#include "status/alert_dialogs.h"
#include "status/psw_main_class.h"
#include "status_host/status_machine.h"
#include "status_machine.h"
#include "utilities/registry.h"

using frame_testing::FrameMachine;
using frame_testing::kCaption;
using frame_testing::RecordingCallback;
using frame_testing::ResourceString;
using frame_testing::Sent;
using frame_testing::SentCodes;
using mfc_testing::DllHost;

namespace {

using status_testing::kPrinter;
using status_testing::StatusMachine;

using status_testing::kBlackId;
using status_testing::kColourId;
using status_testing::kPhotoId;
// With these settings the product can complete a print. With plain "zarnjswr" the reserve-tank
// question hides the finish box and sets the stored choice to 0 as it opens.
constexpr const char* kCompletes = "zarnjswr_psw_complete";

// True only when the dialog itself is visible too, because IsWindowVisible looks at the parents as
// well. An id the dialog lacks reads as hidden.
bool Visible(HWND dialog, int control) {
  return ::IsWindowVisible(::GetDlgItem(dialog, control)) != 0;
}

bool Checked(HWND dialog, int control) {
  return ::IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

bool Topmost(HWND window) {
  return (::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// A value of the printer's "PSW" key; -1 when it is missing.
long long Stored(const char* name) {
  // The wide return type keeps -1 apart from each DWORD: a stored 0xFFFFFFFB comes back as
  // 4294967291.
  return StatusMachine::PrinterValue("PSW", name);
}
// A negative value writes nothing, so a table can pass its -1 straight in and the value stays
// missing.
void Store(const char* name, long long value) {
  if (value >= 0) StatusMachine::SetPrinterValue("PSW", name, static_cast<DWORD>(value));
}
// A value of the "PSW" key of another type than a DWORD.
void StoreText(const char* name, const char* text) {
  CRegistry registry;
  // The name selects the printer whose "PSW" key Create then opens, so it has to be set first.
  registry.SetFriendlyName(kPrinter);
  DWORD disposition = 0;
  registry.Create(disposition, nullptr, "PSW", 0, KEY_ALL_ACCESS, nullptr);
  std::string value_name = name;
  // The size includes the closing zero: "3" is stored as two bytes.
  registry.Write(value_name.data(), reinterpret_cast<const BYTE*>(text),
                 static_cast<DWORD>(std::strlen(text) + 1), REG_SZ);
  registry.Close();
}

// One level for each cartridge, spread over its counts: black is number 1, colour 2 to 4, photo 5
// to 7. Levels(50, 0, 50) thus means that just the colour is empty. By default the colour
// cartridge is first and the black one second.
INKINFO Levels(LONG black, LONG colour, LONG photo, DWORD first = kColourId,
               DWORD second = kBlackId) {
  INKINFO ink{};
  ink.InkPercent1 = black;
  ink.InkPercent2 = ink.InkPercent3 = ink.InkPercent4 = colour;
  ink.InkPercent5 = ink.InkPercent6 = ink.InkPercent7 = photo;
  ink.iLogCartID1 = first;
  ink.iLogCartID2 = second;
  return ink;
}

// A click on a control that leaves the dialog open, and what it did seen before the next step.
void Press(HWND dialog, int control) {
  DllHost::Click(dialog, control);
  platform::ui::RunUntilIdle();
}

// Each case opens the question, checks what it offers, brings the boxes to the wanted state and
// confirms with OK. The registry is read again after DoModal, because the answers are written by
// the OK button's handler.
TEST(CartridgeDialogsTest, ReserveTankOkStoresTheAnswersOfItsCase) {
  const struct {
    const char* name;
    const char* settings;
    INKINFO ink;
    // 5 asks about black, 6 about colour and 7 about photo. The levels decide the rest: case 5
    // with the colour at 0 as well shows text 264 in place of 261.
    int ink_case;
    long long stored;  // the complete-to-print flags before; -1 for none
    bool finish;       // box 1066 ticked
    bool acknowledge;  // box 1067 ticked
    UINT text;         // of 1069
    UINT finish_text;  // of 1071, shown with box 1066, text 1073 and help; 0: all hidden
    // -1 means that no value was written. Cart1ReserveTank takes the answer for black or photo,
    // Cart2ReserveTank the one for colour, whatever slot the cartridge is in: by default colour is
    // first, yet black alone writes Cart1ReserveTank. A ticked finish box stores 1 for black and 2
    // for colour. Offered but left clear, it stores 0, as with the unknown cartridges, which start
    // from 1.
    long long cart1, cart2, complete;
  } cases[] = {
      {"black, finishing the print", kCompletes, Levels(0, 50, 50), 5, 0, true, false, 261, 266, 1,
       -1, 1},
      {"black, neither box", kCompletes, Levels(0, 50, 50), 5, -1, false, false, 261, 266, 0, -1,
       0},
      {"black and colour out", kCompletes, Levels(0, 0, 50), 5, 2, false, true, 264, 0, 1, 1, 2},
      {"black and colour out, not acknowledged", kCompletes, Levels(0, 0, 50), 5, 3, false, false,
       264, 0, 0, 0, 3},
      {"photo and colour out", kCompletes, Levels(50, 0, 0), 7, 3, false, true, 265, 0, 1, 1, 0},
      {"photo out", kCompletes, Levels(50, 50, 0), 7, 2, false, true, 263, 0, 1, -1, 2},
      {"colour out", kCompletes, Levels(50, 0, 50), 6, 0, true, false, 262, 274, -1, 1, 2},
      {"colour out beside a photo cartridge", kCompletes, Levels(50, 0, 50, kColourId, kPhotoId), 6,
       0, false, true, 262, 0, -1, 1, 0},
      // The stored choice checks the box, but a box not offered is no choice.
      {"colour out beside a photo cartridge, a choice stored", kCompletes,
       Levels(50, 0, 50, kPhotoId, kColourId), 6, 3, false, false, 262, 0, -1, 0, 0},
      {"unknown cartridges", kCompletes, Levels(50, 0, 50, 0x99, 0x98), 6, 1, false, false, 262,
       274, -1, 0, 0},
      // A product that cannot complete a print clears the stored choice as the question opens.
      {"no print completed", "zarnjswr", Levels(0, 50, 50), 5, 3, false, true, 261, 0, 1, -1, 0},
      {"no print completed, none stored", "zarnjswr", Levels(0, 50, 50), 5, -1, false, false, 261,
       0, 0, -1, 0},
  };
  for (const auto& c : cases) {
    FrameMachine machine(c.settings);
    Store("CompleteToPrint", c.stored);
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink = c.ink;
    ReserveTankDlg dialog;
    dialog.Init(kCaption, &RecordingCallback, &ink, &port, kPrinter, c.ink_case);
    // The checks below sit in the step. If it never ran they would all be skipped, and this flag
    // turns that into a failure.
    bool looked = false;
    DllHost host;
    host.OnDialog(kCaption, [&](HWND window) {
      looked = true;
      EXPECT_EQ(DllHost::Text(window, 1047), ResourceString(260)) << c.name;
      EXPECT_EQ(DllHost::Text(window, 1069), ResourceString(c.text)) << c.name;
      EXPECT_EQ(DllHost::Text(window, 1070), ResourceString(1061)) << c.name;
      // The finish text, its box, the explanation and the help are shown or hidden together, so
      // one flag covers all four.
      const bool offered = c.finish_text != 0;
      for (int control : {1071, 1066, 1073, 1007})
        EXPECT_EQ(Visible(window, control), offered) << c.name << " " << control;
      if (offered) {
        EXPECT_EQ(DllHost::Text(window, 1071), ResourceString(c.finish_text)) << c.name;
        EXPECT_EQ(DllHost::Text(window, 1073), ResourceString(1073)) << c.name;
        // The box shows either cartridge's stored bit.
        EXPECT_EQ(Checked(window, 1066), c.stored > 0) << c.name;
      }
      // The acknowledgement starts clear whatever was stored, so it has to be given anew each
      // time.
      EXPECT_FALSE(Checked(window, 1067)) << c.name;
      // The stored choice as the question opened.
      EXPECT_EQ(Stored("CompleteToPrint"), std::string(c.settings) == kCompletes ? c.stored : 0)
          << c.name;
      // A press toggles, so the box is pressed only when it differs from the wanted state. The
      // unknown cartridges open with it ticked from the stored 1 and need one press to clear it. A
      // box that is not offered is left alone, even if it is checked.
      if (c.finish && !Checked(window, 1066)) Press(window, 1066);
      if (!c.finish && offered && Checked(window, 1066)) Press(window, 1066);
      if (c.acknowledge) Press(window, 1067);
      // Click and not Press: this one ends the dialog, and nothing after it may touch the window.
      DllHost::Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK) << c.name;
    EXPECT_TRUE(looked) << c.name;
    EXPECT_EQ(dialog.GetResult(), REQUERY_ERROR) << c.name;
    EXPECT_TRUE(SentCodes().empty()) << c.name;
    EXPECT_EQ(Stored("Cart1ReserveTank"), c.cart1) << c.name;
    EXPECT_EQ(Stored("Cart2ReserveTank"), c.cart2) << c.name;
    EXPECT_EQ(Stored("CompleteToPrint"), c.complete) << c.name;
  }
}

TEST(CartridgeDialogsTest, ReserveTankRecordsTheLevelsItWasShownAtWhateverTheyAre) {
  const struct {
    INKINFO ink;
    // Wide enough for the DWORD a negative level becomes: -5 is stored as 0xFFFFFFFB and not
    // raised to 0, and 150 is not cut to 100.
    long long black, colour, photo;
  } cases[] = {
      {Levels(0, 40, 60), 0, 40, 60},
      {Levels(-5, 150, 101, 0x99, 0x98), 0xFFFFFFFB, 150, 101},
  };
  for (const auto& c : cases) {
    FrameMachine machine(kCompletes);
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink = c.ink;
    // With a colour level of 40 the counts become 40, 47 and 40, and 40 is expected; for photo 60,
    // 60 and 63 give 60.
    ink.InkPercent3 = ink.InkPercent2 + 7;  // the lowest of each three counts
    ink.InkPercent7 = ink.InkPercent5 + 3;
    ReserveTankDlg dialog;
    dialog.Init(kCaption, &RecordingCallback, &ink, &port, kPrinter, 5);
    DllHost host;
    host.OnDialog(kCaption, [](HWND) { platform::ui::PressKey(VK_ESCAPE); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(host.MissedSteps(), 0);
    // Escape is the cancel: the print is cancelled and no answer is stored.
    EXPECT_EQ(dialog.GetResult(), RESULT_CANCEL);
    EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCancelPrint, 0}}));
    // The levels are there in spite of the cancel, so they are written as the question opens and
    // not with the answer.
    EXPECT_EQ(Stored("K Ink Low"), c.black);
    EXPECT_EQ(Stored("CMY Ink Low"), c.colour);
    EXPECT_EQ(Stored("KCM Ink Low"), c.photo);
    EXPECT_EQ(Stored("Cart1ReserveTank"), -1);
  }
}

// The support number of the machine's country, and the seller's ink management on or off.
void SupportNumber(const std::string& number) {
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // dialog reads it. Opening it this way also empties an older file. 0x0409 is the language id of
  // US English.
  std::ofstream(status_host::HostPath(std::string(frame_testing::kDriverFolder) + "\\zarntele.ini"),
                std::ios::binary)
      << "[PhoneNumbers]\r\n0x0409=" << number << "\r\n";
}
void SupportNumbers(const std::string& lines) {
  std::ofstream(status_host::HostPath(std::string(frame_testing::kDriverFolder) + "\\zarntele.ini"),
                std::ios::binary)
      << "[PhoneNumbers]\r\n"
      << lines;
}
// The value lies under the model's key in HKEY_LOCAL_MACHINE, not under the printer's "PSW" key.
// ASSERT_EQ returns from this helper alone, and for that it needs a void function.
void InkManagement(DWORD value) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, status_host::kModelKey, 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ::RegSetValueExA(key, "InkManagement", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                   sizeof value);
  ::RegCloseKey(key);
}

TEST(CartridgeDialogsTest, ReserveTankOffersOrderingAndSupportOnlyWithTheSellersInkManagement) {
  for (const bool managed : {true, false}) {
    FrameMachine machine(kCompletes);
    SupportNumber("1-800-555-0100");
    InkManagement(managed ? 1 : 0);
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink = Levels(0, 50, 50);
    ReserveTankDlg dialog;
    dialog.Init(kCaption, &RecordingCallback, &ink, &port, kPrinter, 5);
    DllHost host;
    host.OnDialog(kCaption, [&](HWND window) {
      for (int control : {1072, 1065, 1070, 1064, 1068})
        EXPECT_EQ(Visible(window, control), managed) << managed << " " << control;
      // The number is filled in either way; without ink management it is merely hidden.
      EXPECT_EQ(DllHost::Text(window, 1068), "1-800-555-0100") << managed;
      EXPECT_FALSE(DllHost::Text(window, 1064).empty()) << managed;
      // The rest of the question does not depend on it.
      for (int control : {1069, 1071, 1066, 1067, 1, 2}) EXPECT_TRUE(Visible(window, control));
      DllHost::Click(window, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(host.MissedSteps(), 0);
    EXPECT_EQ(dialog.GetResult(), RESULT_CANCEL);
  }
}

TEST(CartridgeDialogsTest, ReserveTankShowsTheNumberOfTheCountryChosenThroughItsLink) {
  FrameMachine machine(kCompletes);
  SupportNumbers("0x0409=1-800-555-0100\r\n0x040D=03 7777\r\n");
  const PORTINFO port = FrameMachine::Port();
  INKINFO ink = Levels(0, 50, 50);
  // The number is painted from the text control's own copy, not its window text.
  struct Probe : ReserveTankDlg {
    using ReserveTankDlg::m_strPhoneNumber;
  } dialog;
  dialog.Init(kCaption, &RecordingCallback, &ink, &port, kPrinter, 5);
  DllHost host;
  // The steps run in the order they are given: the question posts the link's command, the country
  // list opens above it, and the question is looked at again once the list has closed.
  host.OnDialog(kCaption, [](HWND window) {
    EXPECT_EQ(DllHost::Text(window, 1068), "1-800-555-0100");
    // The link's own click comes as its command (its picture is in the bitmap DLL, which this
    // machine's resource chain does not hold).
    ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(1064, STN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, 1064)));
  });
  host.OnDialog("Select Country", [](HWND countries) {
    HWND combo = ::GetDlgItem(countries, 10073);
    const LRESULT israel =
        ::SendMessageA(combo, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("Israel"));
    ::SendMessageA(combo, CB_SETCURSEL, israel, 0);
    // CB_SETCURSEL sends the parent no selection notice, so the choice can reach the dialog only
    // through OK.
    DllHost::Click(countries, IDOK);
  });
  host.OnDialog(kCaption, [&dialog](HWND window) {
    // Israel is the entry 0x040D of the number file written above, hence 03 7777.
    EXPECT_STREQ(dialog.m_strPhoneNumber, "03 7777");
    EXPECT_EQ(DllHost::Text(window, 1064), "Israel");
    DllHost::Click(window, IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(host.MissedSteps(), 0);
  EXPECT_EQ(dialog.GetResult(), RESULT_CANCEL);
}

// Runs a new-cartridge question of `kind` with its steps; the caption is the printer's name.
struct Question {
  NewCartridgeDlg dialog;
  DllHost host;
  // The port is passed on by address: give a named object that outlives the question, not a
  // temporary.
  Question(int kind, const PORTINFO& port) { dialog.Init(kPrinter, &port, kind); }
};

// The close button, 5002, ends the dialog with 0 and RESULT_CONTINUE; Escape ends it with IDCANCEL
// and leaves RESULT_SHOWN. The registry is checked after both ways out.
TEST(CartridgeDialogsTest, NewCartridgeStoresTheChoiceOnlyThroughItsCloseButton) {
  const struct {
    const char* name;
    // 1 is black; 0, 2 and 3 all behave as colour.
    int kind;
    long long stored;  // -1: none; -2: a text in its place
    bool starts_checked;
    bool toggle;
    bool escape;
    // Closing replaces the whole flag with the bit of this question's cartridge: 3 becomes 2 for
    // colour, 2 becomes 1 for black, and an unticked box gives 0. UseColorForBlack is the box as 0
    // or 1, and -1 when nothing was stored.
    long long complete, use_colour;
    int result;
  } cases[] = {
      {"colour, both stored", 2, 3, true, false, false, 2, 1, RESULT_CONTINUE},
      {"colour, cleared", 2, 3, true, true, false, 0, 0, RESULT_CONTINUE},
      {"black, the colour bit stored", 1, 2, true, false, false, 1, 1, RESULT_CONTINUE},
      {"kind 0 counts as colour", 0, -1, false, true, false, 2, 1, RESULT_CONTINUE},
      {"kind 3 counts as colour", 3, 0, false, false, false, 0, 0, RESULT_CONTINUE},
      {"a text stored", 1, -2, false, true, false, 1, 1, RESULT_CONTINUE},
      // Escape stores nothing; what the opening created stays.
      {"escape", 2, 3, true, true, true, 3, -1, RESULT_SHOWN},
      {"escape, none stored", 1, -1, false, false, true, 0, -1, RESULT_SHOWN},
  };
  for (const auto& c : cases) {
    FrameMachine machine(kCompletes);
    if (c.stored == -2)
      StoreText("CompleteToPrint", "3");
    else
      Store("CompleteToPrint", c.stored);
    const PORTINFO port = FrameMachine::Port();
    Question question(c.kind, port);
    const bool black = c.kind == 1;
    bool looked = false;
    question.host.OnDialog(kPrinter, [&](HWND window) {
      looked = true;
      EXPECT_FALSE(Topmost(window)) << c.name;
      EXPECT_EQ(DllHost::Text(window, 1048), ResourceString(black ? 1074 : 1070)) << c.name;
      EXPECT_EQ(DllHost::Text(window, 1069), ResourceString(black ? 1075 : 1071)) << c.name;
      EXPECT_EQ(DllHost::Text(window, 1071), ResourceString(black ? 1076 : 1072)) << c.name;
      EXPECT_EQ(DllHost::Text(window, 1073), ResourceString(1073)) << c.name;
      EXPECT_EQ(Checked(window, 1066), c.starts_checked) << c.name;
      // A missing value and a text are alike here: the opening puts a DWORD 0 in place, which is
      // why Escape without a stored choice ends at 0.
      if (c.stored < 0) {
        EXPECT_EQ(Stored("CompleteToPrint"), 0) << c.name;
      }
      if (c.toggle) Press(window, 1066);
      if (c.escape)
        platform::ui::PressKey(VK_ESCAPE);
      else
        DllHost::Click(window, 5002);
    });
    EXPECT_EQ(question.dialog.DoModal(), c.escape ? IDCANCEL : 0) << c.name;
    EXPECT_TRUE(looked) << c.name;
    EXPECT_EQ(question.dialog.GetResult(), c.result) << c.name;
    EXPECT_EQ(Stored("CompleteToPrint"), c.complete) << c.name;
    EXPECT_EQ(Stored("UseColorForBlack"), c.use_colour) << c.name;
    EXPECT_TRUE(SentCodes().empty()) << c.name;
  }
}

// Enter on the focused control: a check box toggles, a button is pressed; the default button
// is never pressed by it.
TEST(CartridgeDialogsTest, EnterActsAsSpaceOnTheFocusedControl) {
  FrameMachine machine(kCompletes);
  Store("CompleteToPrint", 0);
  const PORTINFO port = FrameMachine::Port();
  INKINFO ink = Levels(0, 50, 50);
  ReserveTankDlg reserve;
  reserve.Init(kCaption, &RecordingCallback, &ink, &port, kPrinter, 5);
  DllHost host;
  // The focus is set first because the key goes to whichever control has it.
  const auto enter_on = [](HWND window, int control) {
    ::SetFocus(::GetDlgItem(window, control));
    platform::ui::PressKey(VK_RETURN);
  };
  // One key to a step: its effect shows only when the dialog has handled the key, so it is checked
  // at the start of the next step. Box 1066 is ticked and cleared again, while 1067 stays ticked.
  host.OnDialog(kCaption, [&](HWND window) { enter_on(window, 1066); });
  host.OnDialog(kCaption, [&](HWND window) {
    EXPECT_TRUE(Checked(window, 1066));
    enter_on(window, 1066);
  });
  host.OnDialog(kCaption, [&](HWND window) {
    EXPECT_FALSE(Checked(window, 1066));
    enter_on(window, 1067);
  });
  host.OnDialog(kCaption, [&](HWND window) {
    EXPECT_TRUE(Checked(window, 1067));
    enter_on(window, IDOK);
  });
  EXPECT_EQ(reserve.DoModal(), IDOK);
  EXPECT_EQ(host.MissedSteps(), 0);
  EXPECT_EQ(reserve.GetResult(), REQUERY_ERROR);
  EXPECT_EQ(Stored("Cart1ReserveTank"), 1);
  EXPECT_EQ(Stored("CompleteToPrint"), 0);

  // Runs on the same machine, where the reserve-tank question has left the flag at 0. The box
  // therefore opens clear and one Enter ticks it.
  Question question(2, port);
  question.host.OnDialog(kPrinter, [&](HWND window) { enter_on(window, 1066); });
  question.host.OnDialog(kPrinter, [&](HWND window) {
    EXPECT_TRUE(Checked(window, 1066));
    enter_on(window, 5002);
  });
  EXPECT_EQ(question.dialog.DoModal(), 0);
  EXPECT_EQ(question.host.MissedSteps(), 0);
  EXPECT_EQ(question.dialog.GetResult(), RESULT_CONTINUE);
  EXPECT_EQ(Stored("CompleteToPrint"), 2);
  EXPECT_EQ(Stored("UseColorForBlack"), 1);

  // Only key messages carry a key: elsewhere the same number is a timer, a command or flags.
  const struct {
    UINT message;
    WPARAM after;
  } messages[] = {{WM_KEYDOWN, VK_SPACE},    {WM_KEYUP, VK_SPACE},    {WM_CHAR, VK_SPACE},
                  {WM_SYSKEYDOWN, VK_SPACE}, {WM_SYSKEYUP, VK_SPACE}, {WM_SYSCHAR, VK_SPACE},
                  {WM_TIMER, VK_RETURN},     {WM_COMMAND, VK_RETURN}, {WM_LBUTTONDOWN, VK_RETURN},
                  {WM_MOUSEMOVE, VK_RETURN}};
  for (const auto& m : messages) {
    ReserveTankDlg reserve_object;
    NewCartridgeDlg question_object;
    MSG first{nullptr, m.message, VK_RETURN, 0, 0, {}};
    // PreTranslateMessage changes the message in place, so the second dialog needs a copy made
    // before the first call.
    MSG second = first;
    reserve_object.PreTranslateMessage(&first);
    question_object.PreTranslateMessage(&second);
    // WM_CHAR carries a character and not a key code, but the numbers agree: 13 for Enter and 32
    // for Space.
    EXPECT_EQ(first.wParam, m.after) << m.message;
    EXPECT_EQ(second.wParam, m.after) << m.message;
  }
}

// A registry that refuses to write ends that handler quietly: nothing reaches the host, and the
// question stays until it is answered another way.
TEST(CartridgeDialogsTest, ARefusedWriteLeavesTheQuestionOpen) {
  {
    FrameMachine machine(kCompletes);
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink = Levels(0, 50, 50);
    ReserveTankDlg reserve;
    reserve.Init(kCaption, &RecordingCallback, &ink, &port, kPrinter, 5);
    platform::FaultScope faults;
    DllHost host;
    host.OnDialog(kCaption, [&](HWND window) {
      Press(window, 1067);
      // The fault starts here, after the question has opened and the box is ticked, so the first
      // write to fail is the one made for the OK button.
      platform::InjectFault("RegSetValueExA", -1, ERROR_ACCESS_DENIED);
      Press(window, IDOK);
    });
    host.OnDialog(kCaption, [&](HWND window) {
      // That this step runs at all shows the question is still open. Clearing the fault first lets
      // the cancel take its normal course.
      platform::ClearFaults();
      EXPECT_TRUE(SentCodes().empty());
      EXPECT_EQ(Stored("Cart1ReserveTank"), -1);
      DllHost::Click(window, IDCANCEL);
    });
    EXPECT_EQ(reserve.DoModal(), IDOK);
    EXPECT_EQ(host.MissedSteps(), 0);
    EXPECT_EQ(reserve.GetResult(), RESULT_CANCEL);
    EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCancelPrint, 0}}));
    EXPECT_EQ(Stored("Cart1ReserveTank"), -1);
  }
  {
    FrameMachine machine(kCompletes);
    const PORTINFO port = FrameMachine::Port();
    Question question(1, port);
    platform::FaultScope faults;
    question.host.OnDialog(kPrinter, [&](HWND window) {
      Press(window, 1066);
      platform::InjectFault("RegSetValueExA", -1, ERROR_ACCESS_DENIED);
      Press(window, 5002);
    });
    question.host.OnDialog(kPrinter, [&](HWND window) {
      platform::ClearFaults();
      // The result still says shown and not continue, so a caller does not act on a choice that
      // was never stored.
      EXPECT_EQ(question.dialog.GetResult(), RESULT_SHOWN);
      EXPECT_TRUE(Checked(window, 1066));
      platform::ui::PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(question.dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(question.host.MissedSteps(), 0);
    EXPECT_EQ(question.dialog.GetResult(), RESULT_SHOWN);
    EXPECT_EQ(Stored("UseColorForBlack"), -1);
  }
  // A key that cannot be made as the questions open: they come up all the same.
  for (const bool reserve_tank : {true, false}) {
    FrameMachine machine(kCompletes);
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink = Levels(0, 50, 50);
    ReserveTankDlg reserve;
    reserve.Init(kCaption, &RecordingCallback, &ink, &port, kPrinter, 5);
    Question question(2, port);
    // Both dialogs are prepared before the fault begins, so the key creation fails as the dialog
    // opens and not earlier.
    platform::FaultScope faults("RegCreateKeyExA", -1, ERROR_ACCESS_DENIED);
    DllHost& host = question.host;
    // The focus may not have been given: the close box's command.
    host.OnDialog(reserve_tank ? kCaption : kPrinter,
                  [](HWND window) { ::PostMessageA(window, WM_COMMAND, IDCANCEL, 0); });
    if (reserve_tank) {
      EXPECT_EQ(reserve.DoModal(), IDOK);
      EXPECT_EQ(reserve.GetResult(), RESULT_CANCEL);
    } else {
      EXPECT_EQ(question.dialog.DoModal(), IDCANCEL);
      EXPECT_EQ(question.dialog.GetResult(), RESULT_SHOWN);
    }
    EXPECT_EQ(host.MissedSteps(), 0) << reserve_tank;
  }
}

// A resource DLL without the templates: nothing comes up and nothing is stored.
TEST(CartridgeDialogsTest, WithoutTheirTemplatesTheQuestionsShowNothing) {
  FrameMachine machine(kCompletes, "zarnures");
  const PORTINFO port = FrameMachine::Port();
  INKINFO ink = Levels(0, 50, 50);
  ReserveTankDlg reserve;
  reserve.Init(kCaption, &RecordingCallback, &ink, &port, kPrinter, 5);
  EXPECT_EQ(reserve.DoModal(), -1);
  EXPECT_EQ(reserve.GetResult(), RESULT_SHOWN);
  NewCartridgeDlg question;
  question.Init(kPrinter, &port, 1);
  EXPECT_EQ(question.DoModal(), -1);
  EXPECT_EQ(question.GetResult(), RESULT_SHOWN);
  // The first two are written as a question opens, the third by its answer. None of them exists,
  // so neither stage ran.
  for (const char* name : {"K Ink Low", "CompleteToPrint", "Cart1ReserveTank"})
    EXPECT_EQ(Stored(name), -1) << name;
  EXPECT_TRUE(SentCodes().empty());
}

}  // namespace
