// The error dispatch through the export: nothing to show, the order of the printer-state
// checks, the re-query when a dialog asks for fresh bytes, the port errors, the ink-out and
// paper-out dialogs, and the ink-low regimes with the one-warning rule across processes.
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "mfc/testing/dll_host.h"
#include "platform/testing/child_environment.h"
#include "platform/testing/eventually.h"
#include "status_machine.h"

namespace status_testing {
namespace {

using mfc_testing::DllHost;

// Error bytes with the bits given as (byte, mask) pairs.
std::vector<BYTE> Bits(std::initializer_list<std::pair<int, BYTE>> bits) {
  // The bytes start at zero, so a test names just the bits it wants set. Pairs for the same byte
  // are ORed together: {2, 0x01} and {2, 0x02} give byte 2 the value 0x03. An index must stay
  // below kErrorByteCount, as bytes[index] checks nothing.
  std::vector<BYTE> bytes(kErrorByteCount, 0);
  for (auto [index, mask] : bits) bytes[index] |= mask;
  return bytes;
}

// Base of the dispatch tests. A derived fixture changes the model by passing another settings name
// to the constructor; the printer and the dialog steps are then used the same way.
class ErrorDispatchTest : public ::testing::Test {
 protected:
  explicit ErrorDispatchTest(const std::string& settings = "zarnjswr") : machine_(settings) {}

  // With an empty port text the caption keeps its trailing space, "Office ", and the port type 0
  // case below relies on that.
  static std::string Caption(const char* port_text = "USB") {
    return std::string("Office ") + port_text;
  }

  // Members are built in this order and destroyed in reverse, so the host exists before the
  // machine is set up and outlives it.
  DllHost host_;
  StatusMachine machine_;
  Printer printer_;
};

// Even with no bit set the host gets CBAlertDone, which tells it that an earlier condition is
// over.
TEST_F(ErrorDispatchTest, NothingToShowEndsTheConditionForTheHost) {
  EXPECT_EQ(printer_.Error(Bits({})), RESULT_CONTINUE);
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBAlertDone});
  EXPECT_TRUE(StatusMachine::Traced("Error Bytes-> (0  0  0  0  0  0  ) = (Clear)  #bytes:  6"));
}

// Two conditions are set at once, standby in byte 4 and cover open in byte 3. The standby must
// win, and the cover-open check must leave neither a dialog nor a trace.
TEST_F(ErrorDispatchTest, StandbyComesFirstAndAloneAsASystemModalBox) {
  EXPECT_EQ(printer_.Error(Bits({{4, 0x01}, {3, 0x20}})), RESULT_CONTINUE);
  const auto boxes = DllHost::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, kPrinter);
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_SYSTEMMODAL));
  // The expected text comes from the resource DLL the display call loaded, so it can be read only
  // after Error has run.
  CString standby;
  standby.LoadString(g_hPSWResDll, 220);
  EXPECT_EQ(boxes[0].text, std::string(standby));
  EXPECT_EQ(thePSWMainClass.m_pCoverOpenDlg, nullptr);
  EXPECT_FALSE(StatusMachine::Traced("Cover Open Error"));
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBAlertDone});
}

// Each row gives the bytes, the button the user presses and the result expected for it. The 0x40
// row of byte 3 comes twice because its result depends on the answer: Yes gives 4, No gives
// RESULT_CANCEL.
TEST_F(ErrorDispatchTest, MessageBoxChecksAndTheirResults) {
  const struct {
    std::vector<BYTE> bytes;
    const char* trace;
    int answer;
    UINT type;
    int result;
  } cases[] = {
      {Bits({{3, 0x80}}), "Shutdown Error", IDOK, MB_SYSTEMMODAL, RESULT_CONTINUE},
      {Bits({{3, 0x40}}), "Old BRN Error", IDYES, MB_YESNO, 4},
      {Bits({{3, 0x40}}), "Old BRN Error", IDNO, MB_YESNO, RESULT_CANCEL},
      {Bits({{2, 0x40}}), "Bidi Disabled error", IDOK, MB_SYSTEMMODAL | MB_ICONEXCLAMATION,
       RESULT_CONTINUE},
  };
  for (const auto& c : cases) {
    // Boxes and trace lines pile up over the rows. Without clearing them the count of one box
    // would fail from the second row on, and the second "Old BRN Error" row would pass on the
    // first one's trace.
    platform::ui::ClearMessageBoxes();
    StatusMachine::ClearTrace();
    // The answer has to be set before the call, because the box is answered while Error is still
    // running.
    DllHost::AnswerMessageBox(c.answer);
    EXPECT_EQ(printer_.Error(c.bytes), c.result) << c.trace;
    EXPECT_TRUE(StatusMachine::Traced(c.trace)) << c.trace;
    const auto boxes = DllHost::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.trace;
    EXPECT_EQ(boxes[0].type, c.type) << c.trace;
  }
  // The usage items are not cleared in the loop, so this covers all four calls together: they
  // leave one item between them.
  EXPECT_EQ(StatusMachine::UsageItems(), std::vector<std::string>{"0x602C SN1"});
}

TEST_F(ErrorDispatchTest, ADialogAskingForFreshBytesRestartsTheDispatch) {
  // A missing printhead's retry asks the host for the error bytes (and does not look at them);
  // the controller asks again, and the host answers that only the standby is left.
  Host::ErrorAnswers().push_back(Bits({{2, 0x01}}));
  // The dialog's query uses up the first answer, so this one reaches the controller. Its bytes, 0
  // 0 0 0 1 0, are the ones in the trace checked below, and they lead to the standby check.
  Host::ErrorAnswers().push_back(Bits({{4, 0x01}}));
  // The step is queued before Error because the dialog opens and closes inside that call.
  // MissedSteps being 0 afterwards shows that the dialog did come.
  host_.OnDialog(Caption(), [](HWND dialog) { Press(dialog, 5017); });
  EXPECT_EQ(printer_.Error(Bits({{2, 0x01}, {2, 0x02}})), RESULT_CONTINUE);
  EXPECT_EQ(host_.MissedSteps(), 0);
  EXPECT_TRUE(StatusMachine::Traced("Printhead Missing Error 4"));
  EXPECT_TRUE(StatusMachine::Traced("CBQueryOtherError from REQUERY_ERROR"));
  EXPECT_TRUE(StatusMachine::Traced("Error Bytes-> (0  0  0  0  1  0  )   #bytes:  6"));
  EXPECT_TRUE(StatusMachine::Traced("Standby Error"));
  // The dialog's own query, the controller's with its six bytes, and the end.
  std::vector<CallbackCall> queries;
  for (const CallbackCall& call : Host::Calls())
    if (call.code == CBQueryOtherError) queries.push_back(call);
  // Stops the test here if no query was made, since back() on an empty vector is undefined. Only
  // the last query, the controller's, is held to the six-byte count.
  ASSERT_FALSE(queries.empty());
  EXPECT_EQ(queries.back().value, kErrorByteCount);
  EXPECT_EQ(Host::Codes().back(), CBAlertDone);
  // The dispatch ran twice, but only one item was recorded: the standby pass adds none.
  EXPECT_EQ(StatusMachine::UsageItems(), std::vector<std::string>{"0x6029 SN1"});
}

// Types 1, 0 and 6 count as a wrong port with item 0x602D, types 3, 4 and 7 as no communication
// with item 0x602C. Types 6 and 7 share the caption "Network" and still differ in the error.
TEST_F(ErrorDispatchTest, NoCommunicationIsAWrongPortWhereTheModelHasNoParallelPort) {
  const struct {
    int port_type;
    const char* caption;
    const char* trace;
    const char* item;
  } cases[] = {{1, "USB", "Wrong Port Error", "0x602D SN1"},
               {0, "", "Wrong Port Error", "0x602D SN1"},
               {6, "Network", "Wrong Port Error", "0x602D SN1"},
               {3, "Serial", "No Communication Error", "0x602C SN1"},
               {4, "Infrared", "No Communication Error", "0x602C SN1"},
               {7, "Network", "No Communication Error", "0x602C SN1"}};
  for (const auto& c : cases) {
    Host::Clear();
    // Items are kept in a file on the test machine and would add up over the rows; removing it
    // lets each row expect exactly one.
    std::filesystem::remove(platform::MachineRoot() / "data_recorder_items.txt");
    printer_.port.iPortType = static_cast<DWORD>(c.port_type);
    host_.OnDialog(Caption(c.caption), [](HWND dialog) { Press(dialog, IDCANCEL); });
    // The black ink is low too: the port error ends the dispatch before the ink is looked at.
    EXPECT_EQ(printer_.Error(Bits({{0, 0x01}, {0, 0x02}})), RESULT_CANCEL) << c.port_type;
    EXPECT_TRUE(StatusMachine::Traced(c.trace)) << c.port_type;
    EXPECT_EQ(StatusMachine::UsageItems(), std::vector<std::string>{c.item}) << c.port_type;
    // CBErrorTaken is what the warning tests below see when a low ink is taken up, so its absence
    // here shows that bit 0x02 of byte 0 was not reached.
    for (const CallbackCall& call : Host::Calls()) EXPECT_NE(call.code, CBErrorTaken);
    EXPECT_EQ(g_bPortErrorShown, 1);
  }
  // Six steps were queued, one a row, so this also shows that a port error in one row does not
  // keep the next row's dialog from opening.
  EXPECT_EQ(host_.MissedSteps(), 0);
}

TEST_F(ErrorDispatchTest, APaperOutDialogOpensOnceUntilTheTeardown) {
  // Its first result is 1.
  EXPECT_EQ(printer_.Error(Bits({{2, 0x10}})), RESULT_CONTINUE);
  ASSERT_TRUE(Displayed(thePSWMainClass.m_pPaperOutCacheDlg));
  EXPECT_EQ(g_bPaperOutFromAlert, 0);
  // The window must be gone before the next call. While a dialog is up an error call is refused
  // with 1, and the second call would then pass without reaching the paper-out check.
  thePSWMainClass.m_pPaperOutCacheDlg->DestroyWindow();
  Host::Clear();
  // The user closed it: the next one records its item and opens nothing.
  EXPECT_EQ(printer_.Error(Bits({{2, 0x10}})), RESULT_CONTINUE);
  EXPECT_FALSE(Displayed(thePSWMainClass.m_pPaperOutCacheDlg));
  // Host::Clear left the usage items alone, so both calls are counted: the second recorded its
  // item although it opened nothing.
  EXPECT_EQ(StatusMachine::UsageItems(), (std::vector<std::string>{"0x6021 SN1", "0x6021 SN1"}));
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBAlertDone});
  // The teardown forgets that the dialog was shown. The call after it uses bit 0x20 in place of
  // 0x10 and opens the dialog held by the same member.
  PSWTerminate();
  EXPECT_EQ(printer_.Error(Bits({{2, 0x20}})), RESULT_CONTINUE);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pPaperOutCacheDlg));
}

// The seller's low-ink warning: one at a time, the mark being the named mutex "Warning".
class WarningRegimeTest : public ErrorDispatchTest {
 protected:
  // Common starting point for the warning tests: black at 10, values 2 to 4 at 50 and values 5 to
  // 7 at 8. A test then changes only the values it is about, before its first Error call.
  WarningRegimeTest() {
    StatusMachine::SetThresholds(5, 40, 20);
    printer_.ink.InkPercent1 = 10;  // black
    printer_.ink.InkPercent2 = printer_.ink.InkPercent3 = printer_.ink.InkPercent4 = 50;
    printer_.ink.InkPercent5 = printer_.ink.InkPercent6 = printer_.ink.InkPercent7 = 8;
  }
  // Ends the helper process even when a failed ASSERT left the test early; it would otherwise go
  // on waiting for the release file.
  ~WarningRegimeTest() override { Release(); }

  // Another process holding the mark until Release.
  void HoldElsewhere() {
    const std::string program = std::string(QVX_TEST_PROGRAMS) + "/status_tests_hold_warning";
    // posix_spawn wants an array of non-const char pointers ended by a null. It does not write to
    // the strings, so the cast is sound as long as program lives through the call.
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    platform::testing::ChildEnvironment environment;
    ASSERT_EQ(posix_spawn(&child_, program.c_str(), nullptr, nullptr, argv, environment.get()), 0);
    // The spawn returns before the helper has done anything. Waiting for its file makes sure the
    // mark is held before the test calls Error; otherwise the two would race for it.
    ASSERT_TRUE(platform::testing::Eventually(
        [] { return std::filesystem::exists(platform::MachineRoot() / "warning_held"); }));
  }
  void Release() {
    // Makes a second call harmless: a test may release early and the destructor will call this
    // again. child_ is set back to 0 below for that reason.
    if (!child_) return;
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before the wait begins.
    std::ofstream(platform::MachineRoot() / "warning_release") << "go\n";
    int status = 0;
    // Blocks until the helper has ended, so when Release returns the other process can no longer
    // hold the mark.
    waitpid(child_, &status, 0);
    child_ = 0;
    // A leftover file would let a later HoldElsewhere return before its new helper holds anything.
    std::filesystem::remove(platform::MachineRoot() / "warning_held");
    std::filesystem::remove(platform::MachineRoot() / "warning_release");
  }
  static std::vector<CallbackCall> ErrorsTaken() {
    std::vector<CallbackCall> taken;
    for (const CallbackCall& call : Host::Calls())
      if (call.code == CBErrorTaken) taken.push_back(call);
    return taken;
  }
  // Needs an existing warning dialog, as the pointer is used unchecked. Callers first assert that
  // the dialog is displayed.
  static int WarningKind() {
    // The using declaration makes the protected member nameable from here. &Peek::m_nInkKind still
    // has the type of a pointer to a member of LowInkWarningDlg, so it applies to the real dialog
    // without a cast.
    struct Peek : LowInkWarningDlg {
      using LowInkWarningDlg::m_nInkKind;
    };
    return thePSWMainClass.m_pLowInkWarningDlg->*(&Peek::m_nInkKind);
  }

  pid_t child_ = 0;
};

TEST_F(WarningRegimeTest, BlackAndPhotoLowGiveOneWarningOfThePhotoKind) {
  // Byte 0 is 0x62 here. The host is told of 0x02 and 0x20 in separate calls, each with just its
  // own bit, and gets no such call for 0x40.
  EXPECT_EQ(printer_.Error(Bits({{0, 0x02}, {0, 0x40}, {0, 0x20}})), RESULT_CONTINUE);
  EXPECT_EQ(ErrorsTaken(), (std::vector<CallbackCall>{{CBErrorTaken, 0, {0x02, 0, 0, 0, 0, 0}},
                                                      {CBErrorTaken, 0, {0x20, 0, 0, 0, 0, 0}}}));
  EXPECT_TRUE(StatusMachine::Traced("Black Ink Low Error"));
  EXPECT_TRUE(StatusMachine::Traced("Photo Ink Low Error"));
  ASSERT_TRUE(Displayed(thePSWMainClass.m_pLowInkWarningDlg));
  EXPECT_EQ(WarningKind(), INK_KCM);
  EXPECT_EQ(Host::Codes().back(), CBErrorTaken);  // a dialog is up: no CBAlertDone
}

TEST_F(WarningRegimeTest, AnEmptyInkIsOfferedItsReserveTank) {
  // Photo and black both out: one reserve-tank question, of the photo kind.
  printer_.ink.InkPercent1 = 0;
  printer_.ink.InkPercent5 = 0;
  host_.OnDialog(Caption(), [](HWND dialog) { Press(dialog, IDCANCEL); });
  printer_.Error(Bits({{1, 0x01}, {4, 0x04}}));
  EXPECT_EQ(host_.MissedSteps(), 0);
  EXPECT_TRUE(StatusMachine::Traced("Black Ink Out (Reserve)"));
  EXPECT_TRUE(StatusMachine::Traced("Photo Ink Out (Reserve)"));
  const std::vector<int> codes = Host::Codes();
  ASSERT_FALSE(codes.empty());
  // The host is told of the prompt before anything else. Cancelling the question then leaves
  // neither the reserve-tank dialog nor an ink-out dialog behind.
  EXPECT_EQ(codes.front(), CBReserveTankPrompt);
  EXPECT_EQ(thePSWMainClass.m_pReserveTankDlg, nullptr);
  EXPECT_EQ(thePSWMainClass.m_pBlackInkOutDlg, nullptr);
}

TEST_F(WarningRegimeTest, NoWarningOpensWhileAnotherProcessShowsOne) {
  HoldElsewhere();
  EXPECT_EQ(printer_.Error(Bits({{0, 0x02}})), RESULT_CONTINUE);
  // The low ink is still reported to the host and traced; only the window is held back. As no
  // dialog is up, the call ends with CBAlertDone.
  EXPECT_EQ(ErrorsTaken().size(), 1u);
  EXPECT_TRUE(StatusMachine::Traced("Black Ink Low Error"));
  EXPECT_EQ(thePSWMainClass.m_pLowInkWarningDlg, nullptr);
  EXPECT_EQ(Host::Codes().back(), CBAlertDone);

  // Once the other warning is gone, the next call probes again and shows its own.
  Release();
  EXPECT_EQ(printer_.Error(Bits({{0, 0x02}})), RESULT_CONTINUE);
  ASSERT_TRUE(Displayed(thePSWMainClass.m_pLowInkWarningDlg));
  EXPECT_EQ(WarningKind(), INK_K);
}

TEST_F(WarningRegimeTest, TheProbeHoldsTheMarkUntilTheWarningIsUp) {
  // When the warning's window is up, the mark exists for other processes, whoever made it.
  EXPECT_EQ(printer_.Error(Bits({{0, 0x02}})), RESULT_CONTINUE);
  ASSERT_TRUE(Displayed(thePSWMainClass.m_pLowInkWarningDlg));
  // OpenMutex never creates the name, so a handle proves that the mark already existed;
  // CreateMutex would have succeeded either way.
  HANDLE other = ::OpenMutexA(SYNCHRONIZE, FALSE, "Warning");
  EXPECT_NE(other, nullptr);
  if (other) ::CloseHandle(other);
}

// The warning regime with another settings DLL in place of the usual one.
class CompletePrintTest : public WarningRegimeTest {
 protected:
  CompletePrintTest() {
    // The base constructor has already installed a DLL under this name. It is replaced before the
    // first Error call, so the dispatch sees the new settings from the start.
    StatusMachine::RemoveFile(std::string(kDriverFolder) + "\\zarnjswr.dll");
    StatusMachine::Install("zarnjswr_psw_complete", "zarnjswr.dll");
  }
};

TEST_F(CompletePrintTest, ANewCartridgeIsAskedAboutWhenColourPrintsForBlack) {
  // The first slot holds colour, the second black.
  StatusMachine::SetPrinterValue("PSW", "UseColorForBlack", 1);
  // The step waits for the bare printer name, as this dialog's caption carries no port text.
  host_.OnDialog(kPrinter, [](HWND dialog) { Press(dialog, 5002); });
  EXPECT_EQ(printer_.Error(Bits({{3, 0x02}, {3, 0x01}})), RESULT_CONTINUE);
  EXPECT_EQ(host_.MissedSteps(), 0);
  // Byte 3 was 0x03, but only bit 0x02 is reported as taken; bit 0x01 gets its own call in the
  // second half.
  EXPECT_EQ(ErrorsTaken(), (std::vector<CallbackCall>{{CBErrorTaken, 0, {0, 0, 0, 0x02, 0, 0}}}));
  EXPECT_TRUE(StatusMachine::Traced("Printhead Change Error: New Black Cart"));
  EXPECT_EQ(thePSWMainClass.m_pNewCartridgeDlg, nullptr);

  // Without colour for black nothing is asked, and the choices are cleared.
  Host::Clear();
  StatusMachine::SetPrinterValue("PSW", "UseColorForBlack", 0);
  // Starts from a value other than 0, so that the clearing can be seen.
  StatusMachine::SetPrinterValue("PSW", "CompleteToPrint", 3);
  EXPECT_EQ(printer_.Error(Bits({{3, 0x01}})), RESULT_CONTINUE);
  EXPECT_EQ(ErrorsTaken(), (std::vector<CallbackCall>{{CBErrorTaken, 0, {0, 0, 0, 0x01, 0, 0}}}));
  EXPECT_EQ(StatusMachine::PrinterValue("PSW", "CompleteToPrint"), 0);
  EXPECT_EQ(Host::Codes().back(), CBAlertDone);
}

class ParallelPortTest : public ErrorDispatchTest {
 protected:
  ParallelPortTest() : ErrorDispatchTest("zarnjswr_psw_parallel") {}
};

// The USB caption that gave a wrong port and item 0x602D under the usual settings gives no
// communication and item 0x602C here.
TEST_F(ParallelPortTest, AModelWithAParallelPortHasNoWrongPort) {
  host_.OnDialog(Caption(), [](HWND dialog) { Press(dialog, IDCANCEL); });
  EXPECT_EQ(printer_.Error(Bits({{0, 0x01}})), RESULT_CANCEL);
  EXPECT_TRUE(StatusMachine::Traced("No Communication Error"));
  EXPECT_EQ(StatusMachine::UsageItems(), std::vector<std::string>{"0x602C SN1"});
  // The power-off check takes the same rule, with its own mark of an earlier port error.
  host_.OnDialog(Caption(), [](HWND dialog) { Press(dialog, IDCANCEL); });
  EXPECT_EQ(printer_.Error(Bits({{3, 0x04}})), RESULT_CANCEL);
  EXPECT_TRUE(StatusMachine::Traced("No Communication Error (from Power Off)"));
  EXPECT_EQ(g_bPowerOffPortErrorShown, 1);
  EXPECT_EQ(host_.MissedSteps(), 0);
}

// The ink-low stages.
class StageRegimeTest : public ErrorDispatchTest {
 protected:
  // Takes the settings name so that the trusted variant can reuse the fixture with its own.
  explicit StageRegimeTest(const std::string& settings = "zarnjswr_psw_stages")
      : ErrorDispatchTest(settings) {}
};
class TrustedStageRegimeTest : public StageRegimeTest {
 protected:
  TrustedStageRegimeTest() : StageRegimeTest("zarnjswr_psw_trusted") {}
};

// The same bit is reported at 30 and at 25, and only 25 opens the dialog, so the stage lies
// between them. The percentage decides, not the bit alone.
TEST_F(StageRegimeTest, AnInkLowDialogComesAtItsStage) {
  printer_.ink.InkPercent1 = 30;
  EXPECT_EQ(printer_.Error(Bits({{0, 0x02}})), RESULT_CONTINUE);
  EXPECT_EQ(thePSWMainClass.m_pBlackInkLowDlg, nullptr);
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBAlertDone});
  printer_.ink.InkPercent1 = 25;
  EXPECT_EQ(printer_.Error(Bits({{0, 0x02}})), RESULT_CONTINUE);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pBlackInkLowDlg));
  EXPECT_TRUE(StatusMachine::Traced("Black Ink Low Error"));
  // The host's calls were not cleared between the two errors, so this holds for both: the stages
  // do not use CBErrorTaken.
  for (const CallbackCall& call : Host::Calls()) EXPECT_NE(call.code, CBErrorTaken);
}

TEST_F(StageRegimeTest, InkOutOpensTheBlackOrColourInkOutDialog) {
  EXPECT_EQ(printer_.Error(Bits({{1, 0x01}})), RESULT_CONTINUE);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pBlackInkOutDlg));
  EXPECT_TRUE(StatusMachine::Traced("Black/Photo Ink Out Error"));
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 1);
  // While it is a window every error call is refused with 1.
  Host::Clear();
  EXPECT_EQ(printer_.Error(Bits({{1, 0x02}})), RESULT_CONTINUE);
  // The refusal returns the same 1 as RESULT_CONTINUE, so only the lack of any host call tells it
  // from a handled error.
  EXPECT_TRUE(Host::Calls().empty());
  // Takes the open dialog away; without it the next error would be refused as well.
  ResetController();
  EXPECT_EQ(printer_.Error(Bits({{1, 0x04}})), RESULT_CONTINUE);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pColorInkOutDlg));
  ResetController();
  EXPECT_EQ(printer_.Error(Bits({{4, 0x08}})), RESULT_CONTINUE);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pBlackInkOutDlg));
}

// Only the ink-low bit is set, but the ink stands at 0, and with these settings the level
// overrules the bit. The second half does the same for a colour: value 3 is 0 while value 1 is 50.
TEST_F(TrustedStageRegimeTest, AnEmptyInkReportedLowIsShownAsOut) {
  printer_.ink.InkPercent1 = 0;
  EXPECT_EQ(printer_.Error(Bits({{0, 0x02}})), RESULT_CONTINUE);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pBlackInkOutDlg));
  EXPECT_EQ(thePSWMainClass.m_pBlackInkLowDlg, nullptr);
  EXPECT_TRUE(StatusMachine::Traced("Black/Photo Ink Out Error from Ink Low Error"));
  EXPECT_FALSE(StatusMachine::Traced("current reg ink value"));
  ResetController();

  // A colour cartridge in the first slot with one colour empty.
  printer_.ink.InkPercent1 = 50;
  printer_.ink.InkPercent3 = 0;
  EXPECT_EQ(printer_.Error(Bits({{0, 0x08}})), RESULT_CONTINUE);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pColorInkOutDlg));
  EXPECT_TRUE(StatusMachine::Traced("Color Ink Out Error from Ink Low Error"));
}

}  // namespace
}  // namespace status_testing
