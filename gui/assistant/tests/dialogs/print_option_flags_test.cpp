// The print option flags dialog: the complete-to-print bit shown (a missing value created 0 at
// once), both flags written by OK, the three results, help through the system's HTML help,
// and the frame's look.
#include <gtest/gtest.h>

#include "assistant/dialogs/print_option_flags_dlg.h"
#include "assistant/resource_ids.h"
#include "dialogs_machine.h"
#include "platform/testing/faults.h"

namespace dialogs_testing {
namespace {

// The dialog reads one stored number, shows its lowest bit as a check box, and on OK writes the
// box's state into two flags. The tests give the two flags different values beforehand, so a run
// that wrote can be told from one that did not. The dialog's title is the printer's name, so
// callbacks are queued under kPrinter. The way it was closed can be read from the result: 0 for
// OK, 1 for the Cancel button, IDCANCEL for Escape and the close box.
constexpr const char* kStatusSubkey = "PSW";
constexpr const char* kComplete = "CompleteToPrint";
constexpr const char* kColourForBlack = "UseColorForBlack";

class PrintOptionFlagsTest : public DialogTest {
 protected:
  explicit PrintOptionFlagsTest(const MachineParts& parts = {}) : DialogTest(parts) {}
  // The title passed on is the printer's name; a callback queued under another title would not
  // meet this dialog.
  int Run(const std::function<void(HWND)>& look, int button) {
    return RunDialog<CPrintOptionFlagsDlg>(dialogs_, kPrinter, look, button);
  }
};

// Only bit zero counts: 2 has it clear and shows unticked, 3 has it set and shows ticked. OK
// stores the plain state and not the old number, so 3 becomes 1 and an untouched 2 becomes 0.
TEST_F(PrintOptionFlagsTest, TheBoxShowsBitZeroAndOKStoresItsStateInBothFlags) {
  const struct {
    DWORD stored;
    bool ticked;
    bool click;
    DWORD written;
  } cases[] = {
      {2, false, false, 0},
      {3, true, false, 1},
      {1, true, true, 0},
      {0, false, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    WritePrinterDword(kStatusSubkey, kComplete, c.stored);
    // OK never writes 9, so this value has to be replaced on each pass, also where the box was not
    // touched.
    WritePrinterDword(kStatusSubkey, kColourForBlack, 9);
    EXPECT_EQ(Run(
                  [&](HWND dialog) {
                    EXPECT_EQ(Checked(dialog, IDC_FLAGS_CHECK), c.ticked);
                    if (c.click)
                      ::SendMessageA(::GetDlgItem(dialog, IDC_FLAGS_CHECK), BM_SETCHECK,
                                     c.ticked ? BST_UNCHECKED : BST_CHECKED, 0);
                  },
                  IDC_FLAGS_OK),
              0);
    EXPECT_EQ(PrinterDword(kStatusSubkey, kComplete), c.written);
    EXPECT_EQ(PrinterDword(kStatusSubkey, kColourForBlack), c.written);
  }
}

// Only the flag that is shown is created on opening; the colour flag is left missing until OK.
// PrinterDword gives 0xFFFFFFFF for a missing value, so the 0 expected here means that the value
// exists.
TEST_F(PrintOptionFlagsTest, AMissingValueIsCreatedZeroEvenWhenTheUserCancels) {
  std::string bytes;
  ASSERT_FALSE(ReadPrinterValue(kStatusSubkey, kComplete, &bytes));
  EXPECT_EQ(
      Run([](HWND dialog) { EXPECT_FALSE(Checked(dialog, IDC_FLAGS_CHECK)); }, IDC_FLAGS_CANCEL),
      1);
  EXPECT_EQ(PrinterDword(kStatusSubkey, kComplete), 0u);
  EXPECT_FALSE(ReadPrinterValue(kStatusSubkey, kColourForBlack, &bytes));
}

TEST_F(PrintOptionFlagsTest, CancelAndEscapeLeaveADifferingColourFlagAlone) {
  // The flags differ on purpose: OK would store 1 in both, so a colour flag still at 0 shows that
  // none of the three ways wrote.
  WritePrinterDword(kStatusSubkey, kComplete, 1);
  WritePrinterDword(kStatusSubkey, kColourForBlack, 0);
  EXPECT_EQ(Run(nullptr, IDC_FLAGS_CANCEL), 1);
  // IDCANCEL is the command the Escape key gives a dialog. The button is 0 because the callback
  // itself ends the dialog.
  EXPECT_EQ(Run([](HWND dialog) { Press(dialog, IDCANCEL); }, 0), IDCANCEL);
  EXPECT_EQ(Run([](HWND dialog) { ::PostMessageA(dialog, WM_CLOSE, 0, 0); }, 0), IDCANCEL);
  EXPECT_EQ(PrinterDword(kStatusSubkey, kComplete), 1u);
  EXPECT_EQ(PrinterDword(kStatusSubkey, kColourForBlack), 0u);
}

// The box is unticked before OK, so a write that got through would leave 0 in a flag that has to
// stay 1.
TEST_F(PrintOptionFlagsTest, ARegistryRefusingWritesKeepsTheDialogOpenAndTheStoredFlags) {
  WritePrinterDword(kStatusSubkey, kComplete, 1);
  WritePrinterDword(kStatusSubkey, kColourForBlack, 1);
  platform::FaultScope refused("RegSetValueExA", -1, ERROR_ACCESS_DENIED);
  dialogs_.OnDialog(kPrinter, [](HWND dialog) {
    EXPECT_TRUE(Checked(dialog, IDC_FLAGS_CHECK));
    ::SendMessageA(::GetDlgItem(dialog, IDC_FLAGS_CHECK), BM_SETCHECK, BST_UNCHECKED, 0);
    Press(dialog, IDC_FLAGS_OK);
  });
  // The failed write is the class library's to report; the dialog is still there after it.
  dialogs_.OnDialog(kPrinter, [](HWND dialog) { Press(dialog, IDC_FLAGS_CANCEL); });
  CPrintOptionFlagsDlg dialog;
  EXPECT_EQ(dialog.DoModal(), 1);
  platform::ClearFaults();
  EXPECT_EQ(PrinterDword(kStatusSubkey, kComplete), 1u);
  EXPECT_EQ(PrinterDword(kStatusSubkey, kColourForBlack), 1u);
}

// Creating the missing value is not a condition for opening: the box shows unticked, as for a
// stored 0, and the value stays missing.
TEST_F(PrintOptionFlagsTest, AMissingValueThatCannotBeCreatedStillOpensTheDialog) {
  platform::FaultScope refused("RegSetValueExA", -1, ERROR_ACCESS_DENIED);
  EXPECT_EQ(
      Run([](HWND dialog) { EXPECT_FALSE(Checked(dialog, IDC_FLAGS_CHECK)); }, IDC_FLAGS_CANCEL),
      1);
  platform::ClearFaults();
  std::string bytes;
  EXPECT_FALSE(ReadPrinterValue(kStatusSubkey, kComplete, &bytes));
}

// The call record is checked field by field, because HelpOpened would also accept a start of the
// help viewer program. Here exactly one direct call is allowed, without an owner window, with the
// file in the module's folder, and no program may be launched.
TEST_F(PrintOptionFlagsTest, HelpOpensTopic434ThroughHtmlHelpWithoutOwnerOrUsageItem) {
  Run([](HWND dialog) { Press(dialog, IDC_HELP_BUTTON); }, IDC_FLAGS_CANCEL);
  const std::vector<platform::help::HelpRecord> calls = platform::help::Read();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].api, "HtmlHelpA");
  EXPECT_EQ(calls[0].window, 0u);
  EXPECT_EQ(calls[0].command, 15u);
  EXPECT_EQ(calls[0].data, 434u);
  EXPECT_EQ(calls[0].file, std::string(window_->GetModuleFolder()) + "zarnlpa.chm");
  EXPECT_TRUE(platform::launches::Read().empty());
  EXPECT_FALSE(std::filesystem::exists(platform::MachineRoot() / "data_recorder_items.txt"));
}

TEST_F(PrintOptionFlagsTest, TheDialogIsTitledByThePrinterAndDrawnOnWhite) {
  Run(
      [](HWND dialog) {
        EXPECT_EQ(DllHost::Text(dialog), kPrinter);
        EXPECT_EQ(DllHost::Text(dialog, IDC_FLAGS_CHECK), LoadedString(IDS_FLAGS_TITLE));
        EXPECT_EQ(DllHost::Text(dialog, IDC_FLAGS_TEXT1), LoadedString(IDS_FLAGS_TEXT1));
        EXPECT_EQ(DllHost::Text(dialog, IDC_FLAGS_TEXT2), LoadedString(IDS_FLAGS_TEXT2));
        EXPECT_FALSE(Disabled(dialog, IDC_HELP_BUTTON));
        // The window has to be painted before a pixel of it can be read.
        platform::ui::PaintAll();
        HDC dc = ::GetDC(dialog);
        RECT client{};
        ::GetClientRect(dialog, &client);
        // The point lies three pixels in from the right edge at half the height, to sample the
        // background.
        EXPECT_EQ(::GetPixel(dc, client.right - 3, client.bottom / 2), RGB(255, 255, 255));
        ::ReleaseDC(dialog, dc);
        SavePicture(dialog, "print_option_flags");
      },
      IDC_FLAGS_CANCEL);
}

// The stored 0 shows the box unticked, and Enter has to tick it. The second step finds the dialog
// open and cancels it, so the flag stays 0; OK would have stored 1.
TEST_F(PrintOptionFlagsTest, EnterTicksTheFocusedBoxInsteadOfPressingOK) {
  WritePrinterDword(kStatusSubkey, kComplete, 0);
  dialogs_.OnDialog(kPrinter, [](HWND dialog) {
    ::SetFocus(::GetDlgItem(dialog, IDC_FLAGS_CHECK));
    platform::ui::PressKey(VK_RETURN);
  });
  dialogs_.OnDialog(kPrinter, [](HWND dialog) {
    EXPECT_TRUE(Checked(dialog, IDC_FLAGS_CHECK));
    Press(dialog, IDC_FLAGS_CANCEL);
  });
  CPrintOptionFlagsDlg dialog;
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(PrinterDword(kStatusSubkey, kComplete), 0u);
}

class PrintOptionFlagsNoHelpTest : public PrintOptionFlagsTest {
 protected:
  // Only the first machine part differs from the plain fixture, and tests of that fixture are not
  // run again for this one.
  PrintOptionFlagsNoHelpTest() : PrintOptionFlagsTest(MachineParts{"zarnjswr_no_chm"}) {}
};

TEST_F(PrintOptionFlagsNoHelpTest, WithoutCompiledHelpTheHelpButtonIsGreyAndDisabled) {
  Run([](HWND dialog) { EXPECT_TRUE(Disabled(dialog, IDC_HELP_BUTTON)); }, IDC_FLAGS_CANCEL);
}

}  // namespace
}  // namespace dialogs_testing
