// The alert dispatch through the export: the codes in their order, a code whose dialog is a
// window giving way to a later one, the network-port gate, the teardown alerts and the
// auto-align gate.
#include <gtest/gtest.h>

#include "mfc/testing/dll_host.h"
#include "status_machine.h"

namespace status_testing {
namespace {

using mfc_testing::DllHost;

// Sends alert bytes through the exported calls and checks what comes back: the result, the
// callbacks to the host, the recorded usage items, the trace and the dialog pointers of the global
// controller. That controller keeps its dialogs between calls, so a test can build up a state with
// several alerts and then check the next one. Callbacks, usage items and trace lines pile up too,
// so tests clear them before a step whose effects they want to see alone, and the table-driven
// tests reset the controller after each case.
class AlertDispatchTest : public ::testing::Test {
 protected:
  explicit AlertDispatchTest(const std::string& settings = "zarnjswr") : machine_(settings) {}

  // The dialogs' caption on a USB port.
  static std::string Caption() { return "Office USB"; }

  // Members are built in this order and destroyed in reverse, so the DLL host is there before the
  // machine and outlasts it.
  DllHost host_;
  StatusMachine machine_;
  Printer printer_;
};

TEST_F(AlertDispatchTest, APaperJamOpensItsDialogAndARepeatRecordsAnUnknownAlert) {
  EXPECT_EQ(printer_.Alert({0x80, 0x02}), RESULT_SHOWN);
  ASSERT_TRUE(Displayed(thePSWMainClass.m_pPaperJamDlg));
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 2);
  // The window is looked up by its caption, which shows that the title was built from the printer
  // and its port.
  EXPECT_EQ(::FindWindowA(nullptr, Caption().c_str()), thePSWMainClass.m_pPaperJamDlg->m_hWnd);

  // The dialog is still a window, so the second jam opens nothing. It is recorded as 0x6034
  // instead of 0x6022, and the host hears nothing of either.
  EXPECT_EQ(printer_.Alert({0x80, 0x02}), RESULT_CONTINUE);
  EXPECT_EQ(StatusMachine::UsageItems(), (std::vector<std::string>{"0x6022 SN1", "0x6034 SN1"}));
  EXPECT_TRUE(Host::Calls().empty());
  EXPECT_TRUE(StatusMachine::Traced("Alert Bytes-> (80  2  ) = (PaperJam)  #bytes:  2"));
}

TEST_F(AlertDispatchTest, ACarrierStallWithItsDialogOpenIsAPrintingFailure) {
  EXPECT_EQ(printer_.Alert({0x20, 0x51}), RESULT_SHOWN);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pCarrierStallDlg));
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBCancelPrint});
  Host::Clear();

  // The same bytes take another path now that the stall dialog is open. The callbacks were cleared
  // in between, so the one cancel below belongs to this call; the usage items were not, so both
  // are listed.
  EXPECT_EQ(printer_.Alert({0x20, 0x51}), RESULT_SHOWN);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pPrintingFailureAlertDlg));
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBCancelPrint});
  EXPECT_EQ(StatusMachine::UsageItems(), (std::vector<std::string>{"0x6024 SN1", "0x6026 SN1"}));
}

TEST_F(AlertDispatchTest, EachCodeOpensItsOwnDialog) {
  const struct {
    std::vector<BYTE> bytes;
    const char* trace;
    std::vector<int> codes;  // the callbacks before the dialog
    const char* item;        // the usage item, or none
  } cases[] = {
      {{0x01, 0x03}, "Printer Lock Alert", {}, "0x6031 SN1"},
      {{0x40, 0x11}, "Paper Width Alert", {CBCancelPrint}, nullptr},
      {{0x80, 0x06}, "Paper Jam 2nd Sensor Alert", {}, "0x6035 SN1"},
      {{0x80, 0x07}, "Paper Jam 3rd Sensor Alert", {}, "0x6036 SN1"},
      {{0x80, 0x01}, "Paper Out Autofeed Alert", {}, "0x6021 SN1"},
      {{0x20, 0x5C}, "Printhead Short Alert", {CBCancelPrint}, "0x6025 SN1"},
      {{0x20, 0x07}, "Printing Failure Alert", {CBCancelPrint}, "0x6026 SN1"},
      {{0x40, 0x20}, "Fax Queue Alert", {CBCancelPrint}, "0x6033 SN1"},
      {{0x40, 0x13}, "Color Ink Out Alert", {CBCancelPrint}, nullptr},
      {{0x40, 0x14}, "Black/Photo Ink Out Alert", {CBCancelPrint}, nullptr},
  };
  for (const auto& c : cases) {
    Host::Clear();
    // Usage items are kept in a file, so it is removed to stop an earlier case's item from
    // counting in this one.
    std::filesystem::remove(platform::MachineRoot() / "data_recorder_items.txt");
    StatusMachine::ClearTrace();
    printer_.Alert(c.bytes);
    EXPECT_TRUE(StatusMachine::Traced(c.trace)) << c.trace;
    EXPECT_EQ(Host::Codes(), c.codes) << c.trace;
    // A null item means that nothing may be recorded, which holds for the paper-width and the two
    // ink-out alerts.
    EXPECT_EQ(StatusMachine::UsageItems(),
              c.item ? std::vector<std::string>{c.item} : std::vector<std::string>{})
        << c.trace;
    EXPECT_EQ(PSWQueryIsAlertDisplayed(), 2) << c.trace;
    // Without this the dialog would stay open, and the next case's check for 2 could pass on the
    // strength of the old window.
    ResetController();
  }
}

TEST_F(AlertDispatchTest, CancelPrintAndTheTeardownAlertsEndTheConditionForTheHost) {
  printer_.Alert({0x80, 0x02});
  printer_.Alert({0x01, 0x03});
  ASSERT_EQ(PSWQueryIsAlertDisplayed(), 2);
  Host::Clear();

  // This alert cancels the print for the host but leaves both dialogs up, as the 2 below shows.
  // The next one, 0x01 0x01, sends the same two callbacks and also removes the dialogs.
  EXPECT_EQ(printer_.Alert({0x80, 0x05}), RESULT_CANCEL);
  EXPECT_EQ(Host::Codes(), (std::vector<int>{CBCancelPrint, CBAlertDone}));
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 2);
  Host::Clear();

  EXPECT_EQ(printer_.Alert({0x01, 0x01}), RESULT_CANCEL);
  EXPECT_EQ(Host::Codes(), (std::vector<int>{CBCancelPrint, CBAlertDone}));
  EXPECT_EQ(thePSWMainClass.m_pPaperJamDlg, nullptr);
  EXPECT_EQ(thePSWMainClass.m_pPrinterLockDlg, nullptr);
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 0);
  Host::Clear();

  // The paper-width dialog is not torn down by a clear alert.
  printer_.Alert({0x40, 0x11});
  printer_.Alert({0x80, 0x07});
  Host::Clear();
  // A clear alert reports the condition as done without cancelling the print, and its result is to
  // continue.
  EXPECT_EQ(printer_.Alert({0x00, 0x00}), RESULT_CONTINUE);
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBAlertDone});
  EXPECT_EQ(thePSWMainClass.m_pPaperJam3Dlg, nullptr);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pPaperWidthDlg));
}

// The third sensor's jam cancelled as the last dialog also tells the host that no alert is left;
// while another alert dialog is a window it only cancels the print.
TEST_F(AlertDispatchTest, AThirdSensorJamCancelledEndsTheAlertOnlyAsTheLastDialog) {
  const struct {
    bool other;  // a printer lock is on screen too
    std::vector<int> codes;
  } cases[] = {{false, {CBCancelPrint, CBAlertDone}}, {true, {CBCancelPrint}}};
  for (const auto& c : cases) {
    if (c.other) printer_.Alert({0x01, 0x03});
    EXPECT_EQ(printer_.Alert({0x80, 0x07}), RESULT_SHOWN) << c.other;
    ASSERT_TRUE(Displayed(thePSWMainClass.m_pPaperJam3Dlg)) << c.other;
    Host::Clear();
    Press(thePSWMainClass.m_pPaperJam3Dlg->m_hWnd, IDCANCEL);
    // The press is worked off by the message loop, so the callbacks and the window are checked
    // after it has run dry.
    platform::ui::RunUntilIdle();
    EXPECT_EQ(Host::Codes(), c.codes) << c.other;
    EXPECT_FALSE(Displayed(thePSWMainClass.m_pPaperJam3Dlg)) << c.other;
    // Cancelling takes away the window but not the object, so the result can still be read from
    // it.
    EXPECT_EQ(thePSWMainClass.m_pPaperJam3Dlg->GetResult(), RESULT_CANCEL) << c.other;
    EXPECT_EQ(PSWQueryIsAlertDisplayed(), c.other ? 2 : 0) << c.other;
    ResetController();
  }
}

TEST_F(AlertDispatchTest, TheTeardownLeavesTheDialogsThatStay) {
  printer_.Alert({0x80, 0x02});
  printer_.Alert({0x40, 0x11});
  printer_.Alert({0x20, 0x5C});
  printer_.Alert({0x40, 0x20});
  // Four dialogs are open at this point: the paper jam and fax queue dialogs are deleted, while
  // the paper-width and printhead-short dialogs stay as windows.
  EXPECT_EQ(PSWTerminate(), 1);
  EXPECT_EQ(thePSWMainClass.m_pPaperJamDlg, nullptr);
  EXPECT_EQ(thePSWMainClass.m_pFaxQueueDlg, nullptr);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pPaperWidthDlg));
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pPrintheadShortDlg));
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 2);
  // A null handle is what makes the next display call load the resource DLL again.
  EXPECT_EQ(g_hPSWResDll, nullptr);
  EXPECT_EQ(g_hPSWBmpDll, nullptr);
  // Their windows gone, nothing is displayed.
  thePSWMainClass.m_pPaperWidthDlg->DestroyWindow();
  thePSWMainClass.m_pPrintheadShortDlg->DestroyWindow();
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 0);
}

TEST_F(AlertDispatchTest, TheCoverOpenAlertIsAMessageBox) {
  EXPECT_EQ(printer_.Alert({0x80, 0x03}), RESULT_CONTINUE);
  const auto boxes = DllHost::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "cover open");
  EXPECT_EQ(boxes[0].caption, "alert");
  // The mask limits the check to the icon; the buttons of the box are not tested.
  EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
}

TEST_F(AlertDispatchTest, OnANetworkPortTheNetworkErrorsSwitchSilencesEveryAlert) {
  printer_.port.iPortType = 6;
  StatusMachine::SetPrinterValue("QWA", "Show Network Errors", 0);
  // One alert of each kind: a clear alert, a cancel-print alert and one that would open a dialog.
  for (const std::vector<BYTE>& bytes : {std::vector<BYTE>{0x00, 0x00}, {0x80, 0x05}, {0x80, 0x02}})
    EXPECT_EQ(printer_.Alert(bytes), RESULT_CONTINUE);
  EXPECT_TRUE(Host::Calls().empty());
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 0);
  EXPECT_TRUE(StatusMachine::Traced("PSWMainClass::ShowErrorsForP2P()...don't show P2P Errors!!!"));

  // Another port type, or the switch on, shows them.
  StatusMachine::SetPrinterValue("QWA", "Show Network Errors", 1);
  EXPECT_EQ(printer_.Alert({0x00, 0x00}), RESULT_CONTINUE);
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBAlertDone});
  StatusMachine::SetPrinterValue("QWA", "Show Network Errors", 0);
  printer_.port.iPortType = 4;
  EXPECT_EQ(printer_.Alert({0x00, 0x00}), RESULT_CONTINUE);
  // The callbacks were not cleared since the step before, so the second code is the one from port
  // type 4.
  EXPECT_EQ(Host::Codes(), (std::vector<int>{CBAlertDone, CBAlertDone}));
}

TEST_F(AlertDispatchTest, AnAutoAlignFailureRunsItsDialogUnlessAnInstallationRuns) {
  // The value does not exist yet. The alert creates it as 0, which is checked below and counts as
  // no installation running.
  ASSERT_EQ(StatusMachine::PrinterValue("QWA", "Install Running"), -1);
  bool shown = false;
  // The handler has to be registered before the alert is sent, because the dialog is answered
  // while that call is still running.
  host_.OnDialog(Caption(), [&shown](HWND dialog) {
    shown = true;
    Press(dialog, 3);
  });
  EXPECT_EQ(printer_.Alert({0x40, 0x10}), RESULT_CONTINUE);
  EXPECT_TRUE(shown);
  EXPECT_EQ(StatusMachine::PrinterValue("QWA", "Install Running"), 0);
  EXPECT_EQ(thePSWMainClass.m_pAutoAlignFailedDlg, nullptr);
  EXPECT_EQ(StatusMachine::UsageItems(), std::vector<std::string>{"0x602A SN1"});
  EXPECT_TRUE(Host::Calls().empty());

  StatusMachine::SetPrinterValue("QWA", "Install Running", 1);
  EXPECT_EQ(printer_.Alert({0x40, 0x10}), RESULT_CONTINUE);
  // With an installation running the failure is recorded as 0x6034, the same item a repeated paper
  // jam gets.
  EXPECT_EQ(StatusMachine::UsageItems(), (std::vector<std::string>{"0x602A SN1", "0x6034 SN1"}));
  EXPECT_EQ(host_.MissedSteps(), 0);
}

TEST_F(AlertDispatchTest, AnOtherErrorCallWaitsWhileAnAlertDialogIsAWindow) {
  printer_.Alert({0x80, 0x02});
  // The jam has already loaded the resource DLL and traced its path, so the trace is cleared; the
  // last check then shows that the error call returned before that step.
  StatusMachine::ClearTrace();
  Host::Clear();
  EXPECT_EQ(printer_.Error({0, 0, 0, 0, 0x01, 0}), RESULT_CONTINUE);
  EXPECT_TRUE(Host::Calls().empty());
  EXPECT_TRUE(DllHost::MessageBoxes().empty());
  EXPECT_FALSE(StatusMachine::Traced("PSW_RESDLL fullpath"));
}

// Passes the settings name on, so that each fixture below stands for one kind of feeder.
class PaperOutAlertTest : public AlertDispatchTest {
 protected:
  explicit PaperOutAlertTest(const std::string& settings) : AlertDispatchTest(settings) {}
};
class MultiTrayTest : public PaperOutAlertTest {
 protected:
  MultiTrayTest() : PaperOutAlertTest("zarnjswr_psw_multitray") {}
};
class ManualFeedTest : public PaperOutAlertTest {
 protected:
  ManualFeedTest() : PaperOutAlertTest("zarnjswr_psw_manualfeed") {}
};

// The paper-out dialogs set their first result to 1 as they open.
TEST_F(AlertDispatchTest, TheSecondFeedersPaperOutIsThePaperOutDialogOnASingleFeeder) {
  // The result is to continue, not RESULT_SHOWN, although a dialog opens.
  EXPECT_EQ(printer_.Alert({0x80, 0x04}), RESULT_CONTINUE);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pPaperOutDlg));
  EXPECT_EQ(thePSWMainClass.m_pPaperOut2ndFeederDlg, nullptr);
  EXPECT_EQ(g_bPaperOutFromAlert, 1);
}

TEST_F(MultiTrayTest, BothFeedersPaperOutsAreThePaperOutDialog) {
  EXPECT_EQ(printer_.Alert({0x80, 0x04}), RESULT_CONTINUE);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pPaperOutDlg));
  EXPECT_EQ(thePSWMainClass.m_pPaperOut2ndFeederDlg, nullptr);
}

TEST_F(ManualFeedTest, AHandFedSecondFeederHasADialogOfItsOwn) {
  // This dialog does report RESULT_SHOWN, unlike the paper-out dialog that the other two products
  // open for the same bytes.
  EXPECT_EQ(printer_.Alert({0x80, 0x04}), RESULT_SHOWN);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pPaperOut2ndFeederDlg));
  EXPECT_EQ(thePSWMainClass.m_pPaperOutDlg, nullptr);
  // While it is a window the same alert opens nothing and the result stays 1.
  EXPECT_EQ(printer_.Alert({0x80, 0x04}), RESULT_CONTINUE);
  // The repeat must not fall back to the ordinary paper-out dialog either.
  EXPECT_EQ(thePSWMainClass.m_pPaperOutDlg, nullptr);
}

}  // namespace
}  // namespace status_testing
