// The DOS printing settings dialog over the printer's "PrinterDriverData": defaults for a
// new printer by the user's locale, stored numbers shown in the lists (row 0 when none
// matches), the enabling rule, Defaults, and OK writing the five texts and the window's copy.
#include <gtest/gtest.h>

#include "assistant/dialogs/dos_printing_dlg.h"
#include "assistant/resource_ids.h"
#include "dialogs_machine.h"
#include "platform/testing/faults.h"

namespace dialogs_testing {
namespace {

// The tests seed the printer's registry values, run the dialog modally and compare three places:
// the controls while the dialog is up, the registry after it has closed, and the window's
// m_bDosEnabled. Checks on controls have to sit in the `look` callback, which is queued by title
// before DoModal and runs inside it. The dialog writes missing defaults as it opens, so a test
// about defaults removes the subkey first, and a test about stored values writes them before
// running. The fixtures derived from the first one only change the machine the dialog finds.
constexpr const char* kDriverData = "PrinterDriverData";
constexpr const char* kTitle = "DOS Printing Settings";

class DOSPrintingTest : public DialogTest {
 protected:
  explicit DOSPrintingTest(const MachineParts& parts = {}) : DialogTest(parts) {}
  // The result is the one DoModal gives, which is 0 for Cancel. Only one callback is queued, so a
  // test that needs the dialog to survive a step queues its own callbacks and calls DoModal
  // itself.
  int Run(const std::function<void(HWND)>& look, int button) {
    return RunDialog<CDOSPrintingDlg>(dialogs_, kTitle, look, button);
  }
};

TEST_F(DOSPrintingTest, ANewPrinterGetsTheDefaultsOfItsLocaleAndCourier10) {
  const struct {
    const char* locale;
    const char* charset;
    int row;
  } cases[] = {
      {"00000409", "341", 0},  {"00000C04", "341", 0},  {"00000419", "114", 29},
      {"00000415", "565", 20}, {"0000040E", "565", 20}, {"00000407", "437", 48},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    SetUserLocale(c.locale);
    // The previous pass left its defaults in the registry, and a stored CharSet wins over the
    // locale. Without the removal the pass for 00000419 would still find 341 rather than get 114
    // at row 29.
    RemovePrinterSubkey(kDriverData);
    // No row has the index -1, so a callback that never ran fails the comparisons below.
    int font = -1, symbol_set = -1;
    bool enabled = false;
    // The dialog is cancelled, yet the five values are expected afterwards: they are stored while
    // the dialog opens, not by OK.
    EXPECT_EQ(Run(
                  [&](HWND dialog) {
                    font = Selection(dialog, IDC_DOS_FONT);
                    symbol_set = Selection(dialog, IDC_DOS_SYMBOL_SET);
                    enabled = Checked(dialog, IDC_DOS_ENABLE);
                  },
                  IDC_DOS_CANCEL),
              0);
    EXPECT_EQ(PrinterText(kDriverData, "CharSet"), c.charset);
    EXPECT_EQ(PrinterText(kDriverData, "TypeFace"), "3");
    EXPECT_EQ(PrinterText(kDriverData, "Pitch"), "1000");
    EXPECT_EQ(PrinterText(kDriverData, "CarriageDef"), "0");
    EXPECT_EQ(PrinterText(kDriverData, "DisableDOS"), "0");
    EXPECT_EQ(font, 1);
    EXPECT_EQ(symbol_set, c.row);
    EXPECT_TRUE(enabled);
  }
}

// PrinterText stops at the first zero byte and would hide the length, so the raw bytes are read
// here. A default such as "0" needs two bytes, but the stored value has 25.
TEST_F(DOSPrintingTest, EveryDefaultIsWrittenAsTheTwentyFiveByteBuffer) {
  RemovePrinterSubkey(kDriverData);
  Run(nullptr, IDC_DOS_CANCEL);
  std::string bytes;
  for (const char* name : {"CharSet", "TypeFace", "Pitch", "CarriageDef", "DisableDOS"}) {
    ASSERT_TRUE(ReadPrinterValue(kDriverData, name, &bytes)) << name;
    EXPECT_EQ(bytes.size(), 25u) << name;
  }
}

// The font row comes from typeface and pitch together: 3 with 1000 is row 1 in the tests of the
// defaults, while 3 with 1200 matches nothing and falls to row 0. The symbol set is looked up by
// itself, so "9" gives row 3 whatever the font is. Text that is no number and empty text also end
// at row 0.
TEST_F(DOSPrintingTest, StoredNumbersSelectTheirRowsAndNumbersOfNoRowSelectRowZero) {
  const struct {
    const char* typeface;
    const char* pitch;
    const char* charset;
    int font;
    int symbol_set;
  } cases[] = {
      {"6", "1200", "757", 4, 51},
      {"4101", "2000", "9", 3, 3},
      {"3", "1200", "12345", 0, 0},  // Courier at 12 cpi is no row
      {"x", "", "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typeface);
    // All three values are overwritten on each pass, so no default is filled in for them and
    // nothing is left from the pass before.
    WritePrinterText(kDriverData, "TypeFace", c.typeface);
    WritePrinterText(kDriverData, "Pitch", c.pitch);
    WritePrinterText(kDriverData, "CharSet", c.charset);
    int font = -1, symbol_set = -1;
    Run(
        [&](HWND dialog) {
          font = Selection(dialog, IDC_DOS_FONT);
          symbol_set = Selection(dialog, IDC_DOS_SYMBOL_SET);
        },
        IDC_DOS_CANCEL);
    EXPECT_EQ(font, c.font);
    EXPECT_EQ(symbol_set, c.symbol_set);
  }
}

// Forty digits and the terminator make 41 bytes, more than the 25 the defaults are written with.
// The value then counts as absent: 1000 replaces it in the registry, even though the dialog is
// cancelled, and typeface 3 at 1000 selects row 1.
TEST_F(DOSPrintingTest, AValueTooLongToReadIsReplacedByItsDefault) {
  WritePrinterText(kDriverData, "TypeFace", "3");
  WritePrinterText(kDriverData, "Pitch", std::string(40, '7'));
  int font = -1;
  Run([&](HWND dialog) { font = Selection(dialog, IDC_DOS_FONT); }, IDC_DOS_CANCEL);
  EXPECT_EQ(font, 1);
  EXPECT_EQ(PrinterText(kDriverData, "Pitch"), "1000");
}

// The rule looks at one character and does not parse a number. "10" turns printing off because it
// begins with 1, while " 1" begins with a blank and leaves it on, as do "2" and the empty text.
TEST_F(DOSPrintingTest, OnlyAFirstCharacterOneTurnsDOSPrintingOffAndDisablesTheSixControls) {
  const struct {
    std::string stored;
    bool enabled;
  } cases[] = {{"1", false}, {"10", false}, {"0", true}, {"2", true}, {"", true}, {" 1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    WritePrinterText(kDriverData, "DisableDOS", c.stored);
    Run(
        [&](HWND dialog) {
          EXPECT_EQ(Checked(dialog, IDC_DOS_ENABLE), c.enabled);
          for (int id : {IDC_DOS_FONT, IDC_DOS_SYMBOL_SET, IDC_DOS_CARRIAGE, IDC_DOS_DEFAULTS,
                         IDC_DOS_SYMBOL_SET_LABEL, IDC_DOS_FONT_LABEL})
            EXPECT_EQ(Disabled(dialog, id), !c.enabled) << id;
          // These stay usable in both states; with the check box itself disabled, the user could
          // not turn DOS printing on again.
          for (int id : {IDC_DOS_OK, IDC_DOS_CANCEL, IDC_HELP_BUTTON, IDC_DOS_ENABLE})
            EXPECT_FALSE(Disabled(dialog, id)) << id;
        },
        IDC_DOS_CANCEL);
    // Nothing written by a cancelled dialog.
    EXPECT_EQ(PrinterText(kDriverData, "DisableDOS"), c.stored);
  }
}

// Nothing is stored beforehand, so the dialog starts from the default "0", with the box ticked.
// The first click therefore turns the settings off and the second brings them back.
TEST_F(DOSPrintingTest, TheCheckBoxEnablesAndDisablesTheSettingsAsItIsClicked) {
  Run(
      [](HWND dialog) {
        DllHost::Click(dialog, IDC_DOS_ENABLE);
        // The click's messages have to be handled before the state of the controls is read.
        platform::ui::RunUntilIdle();
        EXPECT_FALSE(Checked(dialog, IDC_DOS_ENABLE));
        EXPECT_TRUE(Disabled(dialog, IDC_DOS_FONT));
        DllHost::Click(dialog, IDC_DOS_ENABLE);
        platform::ui::RunUntilIdle();
        EXPECT_FALSE(Disabled(dialog, IDC_DOS_FONT));
      },
      IDC_DOS_CANCEL);
}

// The stored values differ from the defaults in each control that is checked: CharSet "9" would
// show row 3, while the defaults for locale 00000415 give row 20. A Defaults button that did
// nothing would be noticed, and so would one that wrote to the registry.
TEST_F(DOSPrintingTest, DefaultsChangeOnlyTheControlsAndCancelKeepsTheRegistry) {
  SetUserLocale("00000415");
  WritePrinterText(kDriverData, "TypeFace", "6");
  WritePrinterText(kDriverData, "Pitch", "1200");
  WritePrinterText(kDriverData, "CharSet", "9");
  WritePrinterText(kDriverData, "CarriageDef", "1");
  Run(
      [](HWND dialog) {
        EXPECT_TRUE(Checked(dialog, IDC_DOS_CARRIAGE));
        // Press sends the command and returns after it is handled, so the controls can be read on
        // the next line.
        Press(dialog, IDC_DOS_DEFAULTS);
        EXPECT_EQ(Selection(dialog, IDC_DOS_FONT), 1);
        EXPECT_EQ(Selection(dialog, IDC_DOS_SYMBOL_SET), 20);
        EXPECT_FALSE(Checked(dialog, IDC_DOS_CARRIAGE));
        EXPECT_TRUE(Checked(dialog, IDC_DOS_ENABLE));
      },
      IDC_DOS_CANCEL);
  EXPECT_EQ(PrinterText(kDriverData, "TypeFace"), "6");
  EXPECT_EQ(PrinterText(kDriverData, "Pitch"), "1200");
  EXPECT_EQ(PrinterText(kDriverData, "CharSet"), "9");
  EXPECT_EQ(PrinterText(kDriverData, "CarriageDef"), "1");
}

TEST_F(DOSPrintingTest, OKWritesTheFiveTextsFromTheControlsAndTheWindowKeepsTheChoice) {
  WritePrinterText(kDriverData, "DisableDOS", "0");
  // Starting from 1 makes the 0 expected below a change made by OK.
  window_->m_bDosEnabled = 1;
  Run(
      [](HWND dialog) {
        ::SendMessageA(::GetDlgItem(dialog, IDC_DOS_FONT), CB_SETCURSEL, 2, 0);
        ::SendMessageA(::GetDlgItem(dialog, IDC_DOS_SYMBOL_SET), CB_SETCURSEL, 6, 0);
        // This click comes before the one on the enabling box, which disables the carriage box; a
        // disabled control takes no click. OK still writes the settings of the disabled controls.
        DllHost::Click(dialog, IDC_DOS_CARRIAGE);
        DllHost::Click(dialog, IDC_DOS_ENABLE);
        platform::ui::RunUntilIdle();
      },
      IDC_DOS_OK);
  // Font row 2 is written as two texts, pitch 1667 and typeface 3, and symbol set row 6 as 405.
  // The unticked enabling box is stored inverted, as DisableDOS "1".
  EXPECT_EQ(PrinterText(kDriverData, "Pitch"), "1667");
  EXPECT_EQ(PrinterText(kDriverData, "TypeFace"), "3");
  EXPECT_EQ(PrinterText(kDriverData, "CharSet"), "405");
  EXPECT_EQ(PrinterText(kDriverData, "CarriageDef"), "1");
  EXPECT_EQ(PrinterText(kDriverData, "DisableDOS"), "1");
  // Applying the communication settings writes the user's choice, not the value loaded before.
  EXPECT_EQ(window_->m_bDosEnabled, 0);
  window_->SaveCommSettings(1);
  EXPECT_EQ(PrinterText(kDriverData, "DisableDOS"), "1");
}

// The stored "1" shows the carriage box ticked, so Enter has to untick it. Had Enter pressed OK
// instead, CarriageDef would have become "0" and the odd "2" in DisableDOS would have been
// replaced.
TEST_F(DOSPrintingTest, EnterActsOnTheFocusedCheckBoxNotTheDefaultButton) {
  WritePrinterText(kDriverData, "CarriageDef", "1");
  WritePrinterText(kDriverData, "DisableDOS", "2");
  // The key goes through the dialog's own loop; the next step finds the dialog still open.
  dialogs_.OnDialog(kTitle, [](HWND dialog) {
    ::SetFocus(::GetDlgItem(dialog, IDC_DOS_CARRIAGE));
    platform::ui::PressKey(VK_RETURN);
  });
  dialogs_.OnDialog(kTitle, [](HWND dialog) {
    EXPECT_FALSE(Checked(dialog, IDC_DOS_CARRIAGE));
    Press(dialog, IDC_DOS_CANCEL);
  });
  CDOSPrintingDlg dialog;
  EXPECT_EQ(dialog.DoModal(), 0);
  EXPECT_EQ(PrinterText(kDriverData, "CarriageDef"), "1");
  EXPECT_EQ(PrinterText(kDriverData, "DisableDOS"), "2");
}

TEST_F(DOSPrintingTest, HelpOpensTopic210OfTheAssistantsHelpFile) {
  // The callback presses Help first and Run presses Cancel after it, so the help request is made
  // while the dialog is still open.
  Run([](HWND dialog) { Press(dialog, IDC_HELP_BUTTON); }, IDC_DOS_CANCEL);
  EXPECT_TRUE(HelpOpened(210, "\\zarnlpa.chm"));
}

// With the subkey gone and writes refused, the defaults cannot come back from the registry, so the
// rows shown have to come from the dialog itself. OK then fails at writing and must not close the
// dialog.
TEST_F(DOSPrintingTest, ARegistryRefusingWritesShowsTheDefaultsAndKeepsTheDialogOpenOnOK) {
  RemovePrinterSubkey(kDriverData);
  platform::FaultScope refused("RegSetValueExA", -1, ERROR_ACCESS_DENIED);
  dialogs_.OnDialog(kTitle, [](HWND dialog) {
    EXPECT_EQ(Selection(dialog, IDC_DOS_FONT), 1);
    EXPECT_TRUE(Checked(dialog, IDC_DOS_ENABLE));
    Press(dialog, IDC_DOS_OK);
  });
  // The failed write is the class library's to report; the dialog is still there after it.
  dialogs_.OnDialog(kTitle, [](HWND dialog) { Press(dialog, IDC_DOS_CANCEL); });
  // The result 0 comes from the Cancel of the second step.
  CDOSPrintingDlg dialog;
  EXPECT_EQ(dialog.DoModal(), 0);
  EXPECT_EQ(window_->m_bDosEnabled, 1);
  platform::ClearFaults();
  EXPECT_EQ(PrinterText(kDriverData, "DisableDOS"), "<missing>");
}

TEST_F(DOSPrintingTest, TheDialogAsItLooks) {
  // The locale decides the symbol set row, so it is fixed to keep the picture the same on each
  // run.
  SetUserLocale("00000409");
  Run([](HWND dialog) { SavePicture(dialog, "dos_printing"); }, IDC_DOS_CANCEL);
}

// Windows 98, where the advanced page offers the dialog: the texts lie in the printer's own
// "PrinterDriverData" of the 9x printers key.
class DOSPrinting98Test : public DOSPrintingTest {
 protected:
  DOSPrinting98Test()
      : DOSPrintingTest(MachineParts{"zarnjswr", "zarnlres", "zarnlbmp",
                                     "[Windows]\nVersion=4.10.2222\nFamily=9x\nBits=32\n"}) {}
};

TEST_F(DOSPrinting98Test, TheDefaultsAndTheChoiceGoToThePrintersDriverData) {
  // If the machine text were not taken as 9x, the checks below would pass or fail for the wrong
  // platform.
  ASSERT_EQ(CRegistry::GetOSPlatform(), CRegistry::OS_PLATFORM_9X);
  SetUserLocale("00000419");
  RemovePrinterSubkey(kDriverData);
  Run(
      [](HWND dialog) {
        EXPECT_EQ(Selection(dialog, IDC_DOS_SYMBOL_SET), 29);
        DllHost::Click(dialog, IDC_DOS_ENABLE);
        platform::ui::RunUntilIdle();
      },
      IDC_DOS_OK);
  EXPECT_EQ(PrinterText(kDriverData, "CharSet"), "114");
  EXPECT_EQ(PrinterText(kDriverData, "DisableDOS"), "1");
  // OK has already set the member to 0. Loading again has to give 0 from the stored "1", which
  // shows that the window reads the place the dialog wrote.
  window_->LoadCommSettings(kPrinter);
  EXPECT_EQ(window_->m_bDosEnabled, 0);
}

class DOSPrintingNoHelpTest : public DOSPrintingTest {
 protected:
  // Only the first part is named; the others keep the defaults of MachineParts.
  DOSPrintingNoHelpTest() : DOSPrintingTest(MachineParts{"zarnjswr_no_chm"}) {}
};

TEST_F(DOSPrintingNoHelpTest, WithoutCompiledHelpTheHelpButtonIsShownDisabled) {
  Run(
      [](HWND dialog) {
        EXPECT_TRUE(Disabled(dialog, IDC_HELP_BUTTON));
        EXPECT_TRUE(Visible(dialog, IDC_HELP_BUTTON));
      },
      IDC_DOS_CANCEL);
}

}  // namespace
}  // namespace dialogs_testing
