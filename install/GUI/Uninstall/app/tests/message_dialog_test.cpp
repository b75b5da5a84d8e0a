// The message dialog: the system box's flags for the toolkit's styles, and its answers.
#include "app/message_dialog.h"

#include <gtest/gtest.h>

#include "app_machine.h"
#include "engine/foundation/nls_file.h"

namespace {

using app_test::AppMachine;

// Checks the translation between the toolkit's message dialog and the Windows message box in both
// directions. MessageBoxFlags turns a style, the reading direction and the presence of a parent
// into MB_ flags, and MessageBoxResult turns the button into a wxID_ value; ShowModal joins the
// two around the box that the machine records. The rows also fix what happens on conflicts: wxOK
// beside wxYES_NO gives a plain OK box, exclamation wins over error, and a style without buttons
// gives OK. Without a parent the box becomes task modal.
TEST(MessageDialogTest, FlagsOfStyles) {
  struct {
    long style;
    bool rtl;
    bool parent;
    unsigned flags;
  } cases[] = {
      {0x8A, false, false, MB_YESNO | MB_DEFBUTTON2 | MB_TASKMODAL},
      {0x204, false, false, MB_OK | MB_ICONHAND | MB_TASKMODAL},
      {wxYES_NO | wxOK, false, true, MB_OK},
      {wxYES_NO | wxCANCEL, false, true, MB_YESNOCANCEL},
      {wxOK | wxCANCEL | wxICON_QUESTION, false, true, MB_OKCANCEL | MB_ICONQUESTION},
      {0x101, false, false, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL},
      {0x804, false, true, MB_OK | MB_ICONINFORMATION},
      {wxICON_EXCLAMATION | wxICON_ERROR, false, true, MB_OK | MB_ICONEXCLAMATION},
      {wxSTAY_ON_TOP, true, true, MB_OK | MB_TOPMOST | MB_RTLREADING | MB_RIGHT},
      {0, false, false, MB_OK | MB_TASKMODAL},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MessageBoxFlags(c.style, c.rtl, c.parent), c.flags) << std::hex << c.style;
}

TEST(MessageDialogTest, Answers) {
  struct {
    int answer;
    int result;
  } cases[] = {{IDOK, 5100}, {IDYES, 5103}, {IDNO, 5104}, {IDCANCEL, 5101}, {0, 5101}, {7, 5104}};
  // A failed box (0) counts as Cancel, 5101, so a caller does not mistake it for consent. The
  // plain 7 is the value of IDNO and gives 5104 as well.
  for (const auto& c : cases) EXPECT_EQ(MessageBoxResult(c.answer), c.result) << c.answer;
}

TEST(MessageDialogTest, ShownBoxes) {
  AppMachine machine;
  machine.answer = IDNO;
  EXPECT_EQ(MessageDialog(nullptr, "Really?", "Question", 0x8A).ShowModal(), 5104);
  machine.answer = IDOK;
  EXPECT_EQ(MessageDialog(nullptr, "Failed", "Error", 0x204).ShowModal(), 5100);
  machine.answer = 0;  // the box could not be shown
  EXPECT_EQ(MessageDialog(nullptr, "Gone", "Error", wxOK).ShowModal(), 5101);
  ASSERT_EQ(machine.boxes.size(), 3u);
  EXPECT_EQ(machine.boxes[0].caption, "Question");
  EXPECT_EQ(machine.boxes[0].message, "Really?");
  EXPECT_EQ(machine.boxes[0].flags, unsigned(MB_YESNO | MB_DEFBUTTON2 | MB_TASKMODAL));
  EXPECT_EQ(machine.boxes[1].flags, unsigned(MB_OK | MB_ICONHAND | MB_TASKMODAL));
}

TEST(MessageDialogTest, HebrewReadsRightToLeft) {
  AppMachine machine;
  machine.Write(std::string(app_test::kConfigFolder) + "/NLS/he.nls", "[Global]\nA=a\n");
  const PathObject folder("C:\\Program Files\\Quorvex\\QX-400 Series\\Config\\NLS\\x");
  // The language is shared state that the dialog consults when it is shown, so the same call gives
  // different flags after each load. The x at the end of the path stands in the place of a file
  // name; the language files lie beside it.
  ASSERT_TRUE(NlsFile::InitializeFromFiles(folder, "he"));
  MessageDialog(nullptr, "text", "caption", wxOK).ShowModal();
  // Loading English again also keeps the right-to-left setting from reaching later tests.
  ASSERT_TRUE(NlsFile::InitializeFromFiles(folder, "en"));
  MessageDialog(nullptr, "text", "caption", wxOK).ShowModal();
  ASSERT_EQ(machine.boxes.size(), 2u);
  const unsigned rtl = MB_RTLREADING | MB_RIGHT;
  EXPECT_EQ(machine.boxes[0].flags & rtl, rtl);
  EXPECT_EQ(machine.boxes[1].flags & rtl, 0u);
}

}  // namespace
