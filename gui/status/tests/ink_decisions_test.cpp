// The ink decisions on the printer's values under "PSW" and the model's thresholds: the ink-low
// stages, the low-ink warning bands, the resets after a refill, the new-cartridge and the
// reserve-tank prompts.
#include <gtest/gtest.h>

#include "status_machine.h"

namespace status_testing {
namespace {

// Each test plays out one decision of the global thePSWMainClass: it writes stored values through
// StatusMachine, puts ink levels into printer_.ink, calls the decision and compares its 0 or 1, or
// reads back the values a reset has changed. gtest builds a new fixture for each test, and the
// tests rely on values that start out missing. The Check methods get the printer and its ink
// record as arguments. The two Reset methods take none, so UseRecords has to run before them.
class InkDecisionsTest : public ::testing::Test {
 protected:
  // The controller's context for a call on the printer, without the display call.
  void UseRecords() {
    // The pointers lead into this fixture's printer_, so they hold only while the test runs, and a
    // later change to printer_.ink is seen without calling this again.
    thePSWMainClass.m_strPrinterName = kPrinter;
    thePSWMainClass.m_pInkInfo = &printer_.ink;
    thePSWMainClass.m_pPortInfo = &printer_.port;
  }

  StatusMachine machine_;
  Printer printer_;
};

// The stored level decides which stage can come next: from 100 it is 25, from 25 or 16 it is 15,
// from 15 or 6 it is 5, and from 5 there is none. A stored 26, 30 or 99 brings no stage, however
// low the ink: 30 stored with 10 percent left gives 0.
TEST_F(InkDecisionsTest, InkLowStagesComeAt25And15And5Percent) {
  const struct {
    DWORD stored;
    LONG black;
    int due;
  } cases[] = {{100, 25, 1}, {100, 26, 0}, {25, 20, 0}, {25, 15, 1}, {16, 15, 1}, {15, 5, 1},
               {15, 6, 0},   {6, 5, 1},    {5, 0, 0},   {30, 10, 0}, {26, 0, 0},  {99, 1, 0}};
  for (const auto& c : cases) {
    StatusMachine::SetPrinterValue("PSW", "K Ink Low", c.stored);
    printer_.ink.InkPercent1 = c.black;
    EXPECT_EQ(thePSWMainClass.CheckInkLowStage(kPrinter, INK_K, &printer_.ink), c.due)
        << "stored " << c.stored << ", black " << c.black;
  }
}

TEST_F(InkDecisionsTest, AStageThatCannotBeReadCountsAsNone) {
  printer_.ink.InkPercent1 = 20;
  // -1 is how PrinterValue reports a missing value. The check then acts as with 100 stored: 20
  // percent is at or below 25, so the first stage is due.
  EXPECT_EQ(StatusMachine::PrinterValue("PSW", "K Ink Low"), -1);
  EXPECT_EQ(thePSWMainClass.CheckInkLowStage(kPrinter, INK_K, &printer_.ink), 1);
}

TEST_F(InkDecisionsTest, GroupStagesFollowTheLowestInkOfTheGroup) {
  StatusMachine::SetPrinterValue("PSW", "CMY Ink Low", 100);
  StatusMachine::SetPrinterValue("PSW", "KCM Ink Low", 25);
  // One ink is enough to move its group: magenta at 24 passes stage 25 from a stored 100, and
  // photo cyan at 15 passes stage 15 from a stored 25.
  printer_.ink.InkPercent3 = 24;  // magenta
  printer_.ink.InkPercent6 = 15;  // photo cyan
  EXPECT_EQ(thePSWMainClass.CheckInkLowStage(kPrinter, INK_CMY, &printer_.ink), 1);
  EXPECT_EQ(thePSWMainClass.CheckInkLowStage(kPrinter, INK_KCM, &printer_.ink), 1);
  // A kind that is none of the ink groups gives 0 and no error.
  EXPECT_EQ(thePSWMainClass.CheckInkLowStage(kPrinter, 9, &printer_.ink), 0);
}

// A stage goes back to 100 when its ink is above the stored level: black at 90 over 15 is raised,
// while the second ink at 10 under 15 keeps its 15. A group counts as refilled only when its
// lowest ink is above the stage.
TEST_F(InkDecisionsTest, StageResetsWriteMissingValuesAndRaiseRefilledOnes) {
  UseRecords();
  printer_.ink.InkPercent1 = 90;  // refilled from 15
  printer_.ink.InkPercent2 = 10;  // still below its stage
  StatusMachine::SetPrinterValue("PSW", "K Ink Low", 15);
  StatusMachine::SetPrinterValue("PSW", "C Ink Low", 15);
  // Below two of the photo inks but not the third: the group's stage stays.
  StatusMachine::SetPrinterValue("PSW", "KCM Ink Low", 50);
  printer_.ink.InkPercent7 = 40;
  thePSWMainClass.ResetInkLowStages();
  EXPECT_EQ(StatusMachine::PrinterValue("PSW", "K Ink Low"), 100);
  EXPECT_EQ(StatusMachine::PrinterValue("PSW", "C Ink Low"), 15);
  EXPECT_EQ(StatusMachine::PrinterValue("PSW", "KCM Ink Low"), 50);
  // None of these six was written before the call, so their 100 comes from filling in missing
  // values.
  for (const char* name :
       {"M Ink Low", "Y Ink Low", "PhK Ink Low", "PhC Ink Low", "PhM Ink Low", "CMY Ink Low"})
    EXPECT_EQ(StatusMachine::PrinterValue("PSW", name), 100) << name;
}

TEST_F(InkDecisionsTest, ARefillClearsTheWarningAndOrderedFlags) {
  UseRecords();
  const char* flags[] = {"CartAlreadyOrdered",   "Warning1OccuredBlack", "Warning2OccuredBlack",
                         "Warning1OccuredColor", "Warning2OccuredColor", "Cart1ReserveTank",
                         "Cart2ReserveTank",     "CompleteToPrint"};
  for (const char* flag : flags) StatusMachine::SetPrinterValue("PSW", flag, 1);
  // First call: every stage is missing, written as 100, and that is no refill.
  thePSWMainClass.ResetInkWarningFlags();
  for (const char* flag : flags) EXPECT_EQ(StatusMachine::PrinterValue("PSW", flag), 1) << flag;
  // The test never sets this value; 0 instead of -1 shows that the call itself wrote it.
  EXPECT_EQ(StatusMachine::PrinterValue("PSW", "UseColorForBlack"), 0);

  // Black from 10 to 90 percent with stage 15 stored: all five warning flags, the black
  // reserve tank and the complete-to-print choice go; the colour reserve tank stays.
  StatusMachine::SetPrinterValue("PSW", "K Ink Low", 15);
  printer_.ink.InkPercent1 = 90;
  thePSWMainClass.ResetInkWarningFlags();
  EXPECT_EQ(StatusMachine::PrinterValue("PSW", "K Ink Low"), 100);
  for (const char* flag :
       {"CartAlreadyOrdered", "Warning1OccuredBlack", "Warning2OccuredBlack",
        "Warning1OccuredColor", "Warning2OccuredColor", "Cart1ReserveTank", "CompleteToPrint"})
    EXPECT_EQ(StatusMachine::PrinterValue("PSW", flag), 0) << flag;
  // The second cartridge's acknowledgement does not depend on black, so a black refill must leave
  // it set.
  EXPECT_EQ(StatusMachine::PrinterValue("PSW", "Cart2ReserveTank"), 1);
}

TEST_F(InkDecisionsTest, APhotoCartridgeClearsTheCompleteToPrintChoices) {
  UseRecords();
  StatusMachine::SetPrinterValue("PSW", "CompleteToPrint", 3);
  StatusMachine::SetPrinterValue("PSW", "UseColorForBlack", 1);
  // The id in the second slot does the clearing here. The stages are still missing, so this call
  // sees no refill, and without this id CompleteToPrint would stay, as the first call of the test
  // before shows.
  printer_.ink.iLogCartID2 = 0x71;
  thePSWMainClass.ResetInkWarningFlags();
  EXPECT_EQ(StatusMachine::PrinterValue("PSW", "CompleteToPrint"), 0);
  EXPECT_EQ(StatusMachine::PrinterValue("PSW", "UseColorForBlack"), 0);
}

// With these thresholds 21 to 40 percent is the first band, silenced by a Warning1 flag, and 6 to
// 20 the second, silenced by a Warning2 flag. From 5 down to 0 no flag silences the warning.
// Either the black or the colour flag of a pair is enough, and a negative level never warns.
TEST_F(InkDecisionsTest, WarningsComeInTheModelsBands) {
  StatusMachine::SetThresholds(5, 40, 20);
  const struct {
    LONG percent;
    const char* set_flag;  // a warning flag already set, or none
    int due;
  } cases[] = {{30, nullptr, 1},
               {30, "Warning1OccuredBlack", 0},
               {30, "Warning1OccuredColor", 0},
               {30, "Warning2OccuredBlack", 1},
               {40, nullptr, 1},
               {41, nullptr, 0},
               {50, nullptr, 0},
               {20, "Warning1OccuredBlack", 1},
               {10, nullptr, 1},
               {10, "Warning2OccuredColor", 0},
               {5, "Warning2OccuredBlack", 1},
               {0, "Warning1OccuredBlack", 1},
               {-1, nullptr, 0}};
  for (const auto& c : cases) {
    for (const char* flag : {"Warning1OccuredBlack", "Warning2OccuredBlack", "Warning1OccuredColor",
                             "Warning2OccuredColor"})
      StatusMachine::SetPrinterValue("PSW", flag, c.set_flag && !strcmp(flag, c.set_flag));
    printer_.ink.InkPercent1 = c.percent;
    // The colour inks stay full so that black is the lowest; a lower colour group would skip the
    // check and hide what the band decides.
    printer_.ink.InkPercent2 = printer_.ink.InkPercent3 = printer_.ink.InkPercent4 = 100;
    EXPECT_EQ(thePSWMainClass.CheckThresholds(kPrinter, INK_K, &printer_.ink), c.due)
        << c.percent << " " << (c.set_flag ? c.set_flag : "");
  }
}

// The levels asked for, 10 and 15, lie in the second band and no flag is set, so each 0 comes from
// comparing the groups. Equal levels do not skip the check, and an empty black or photo group is
// left out of the comparison for colour.
TEST_F(InkDecisionsTest, AGroupLowerThanTheOneAskedForSkipsTheCheck) {
  StatusMachine::SetThresholds(5, 40, 20);
  const struct {
    int kind;
    LONG black, colour, photo;
    int due;
  } cases[] = {
      {INK_K, 10, 5, 100, 0},     // black above the colour minimum
      {INK_K, 10, 10, 100, 1},    //
      {INK_CMY, 0, 10, 0, 1},     // empty inks are not below the colour minimum
      {INK_CMY, 5, 10, 100, 0},   // black below it
      {INK_CMY, 100, 10, 5, 0},   // photo below it
      {INK_KCM, 100, 10, 15, 0},  // photo above the colour minimum
      {INK_KCM, 100, 30, 15, 1},
  };
  for (const auto& c : cases) {
    printer_.ink.InkPercent1 = c.black;
    printer_.ink.InkPercent2 = printer_.ink.InkPercent3 = printer_.ink.InkPercent4 = c.colour;
    printer_.ink.InkPercent5 = printer_.ink.InkPercent6 = printer_.ink.InkPercent7 = c.photo;
    EXPECT_EQ(thePSWMainClass.CheckThresholds(kPrinter, c.kind, &printer_.ink), c.due)
        << c.kind << ": " << c.black << " " << c.colour << " " << c.photo;
  }
}

TEST_F(InkDecisionsTest, NoWarningWithoutTheOptionAnOrderOrAllThresholds) {
  // 3 percent is under the alert threshold, where no warning flag matters, so each 0 below has one
  // cause: a missing threshold, a placed order or the option switched off.
  printer_.ink.InkPercent1 = 3;
  StatusMachine::SetThresholds(5, 40, -1);
  EXPECT_EQ(thePSWMainClass.CheckThresholds(kPrinter, INK_K, &printer_.ink), 0);
  EXPECT_TRUE(StatusMachine::Traced(
      "PSWMainClass::CheckThresholds()...model thresholds missing, no warning"));

  StatusMachine::SetThresholds(5, 40, 20);
  EXPECT_EQ(thePSWMainClass.CheckThresholds(kPrinter, INK_K, &printer_.ink), 1);
  StatusMachine::SetPrinterValue("PSW", "CartAlreadyOrdered", 1);
  EXPECT_EQ(thePSWMainClass.CheckThresholds(kPrinter, INK_K, &printer_.ink), 0);
  // Taken back so that the last check fails to warn because of the option alone.
  StatusMachine::SetPrinterValue("PSW", "CartAlreadyOrdered", 0);

  HKEY key = nullptr;
  ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSupplies, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  const DWORD off = 0;
  ::RegSetValueExA(key, "InkManagement", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&off),
                   sizeof off);
  ::RegCloseKey(key);
  EXPECT_EQ(thePSWMainClass.CheckThresholds(kPrinter, INK_K, &printer_.ink), 0);
}

// The prompt needs UseColorForBlack to be exactly 1; 2 counts like 0. Kind 2 then prompts with
// 0x20 in the slot, while kind 1 prompts with 0x31 but not with 0x20.
TEST_F(InkDecisionsTest, ANewCartridgeIsPromptedOnlyWhenColourPrintsForBlack) {
  const struct {
    DWORD colour_for_black;
    int kind;
    DWORD black_slot;  // the second slot's logical id
    int due;
  } cases[] = {{0, 2, 0x30, 0}, {0, 1, 0x30, 0}, {1, 2, 0x20, 1},
               {1, 1, 0x31, 1}, {1, 1, 0x20, 0}, {2, 2, 0x30, 0}};
  for (const auto& c : cases) {
    StatusMachine::SetPrinterValue("PSW", "UseColorForBlack", c.colour_for_black);
    for (const char* flag : {"CompleteToPrint", "Cart1ReserveTank", "Cart2ReserveTank"})
      StatusMachine::SetPrinterValue("PSW", flag, 1);
    printer_.ink.iLogCartID2 = c.black_slot;
    EXPECT_EQ(thePSWMainClass.CheckNewCartridge(kPrinter, &printer_.ink, c.kind), c.due)
        << c.colour_for_black << " " << c.kind;
    // Without colour for black the choices and the acknowledged reserve tanks go.
    const long long left = c.colour_for_black == 1 ? 1 : 0;
    for (const char* flag : {"CompleteToPrint", "Cart1ReserveTank", "Cart2ReserveTank"})
      EXPECT_EQ(StatusMachine::PrinterValue("PSW", flag), left) << flag;
  }
}

// Black and photo inks ask the Cart1 flag, colour inks the Cart2 flag: photo at 0 with only Cart2
// set is still due, with Cart1 set it is not. Only 0 counts as empty; 1 percent does not.
TEST_F(InkDecisionsTest, AReserveTankIsOfferedForAnEmptyInkNotYetAcknowledged) {
  const struct {
    LONG black, colour, photo;
    DWORD cart1, cart2;
    int due;
  } cases[] = {{0, 50, 50, 0, 0, 1}, {0, 50, 50, 1, 0, 0}, {50, 0, 50, 0, 0, 1},
               {50, 0, 50, 0, 1, 0}, {50, 50, 0, 0, 1, 1}, {50, 50, 0, 1, 0, 0},
               {1, 1, 1, 0, 0, 0}};
  for (const auto& c : cases) {
    StatusMachine::SetPrinterValue("PSW", "Cart1ReserveTank", c.cart1);
    StatusMachine::SetPrinterValue("PSW", "Cart2ReserveTank", c.cart2);
    printer_.ink.InkPercent1 = c.black;
    // One ink stands for its group here, since a single empty colour or photo ink is enough for
    // the offer.
    printer_.ink.InkPercent3 = c.colour;
    printer_.ink.InkPercent6 = c.photo;
    EXPECT_EQ(thePSWMainClass.CheckReserveTank(kPrinter, &printer_.ink), c.due)
        << c.black << " " << c.colour << " " << c.photo;
  }
}

}  // namespace
}  // namespace status_testing
