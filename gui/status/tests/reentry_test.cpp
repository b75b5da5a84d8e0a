// A host that calls the exports again from inside a call: from its callback, from a modal
// dialog's loop. The calls keep their own results and nothing is used after it went.
#include <gtest/gtest.h>

#include "mfc/testing/dll_host.h"
#include "status_machine.h"

namespace status_testing {
namespace {

using mfc_testing::DllHost;

class ReentryTest : public ::testing::Test {
 protected:
  DllHost host_;
  StatusMachine machine_;
  Printer printer_;
};

TEST_F(ReentryTest, TerminateFromAModalLoopEndsTheRunningDialog) {
  printer_.port.iPortType = 4;
  int inner = -1;
  host_.OnDialog("Office Infrared", [&inner](HWND) { inner = PSWTerminate(); });
  EXPECT_EQ(printer_.Error({0x01, 0, 0, 0, 0, 0}), RESULT_CANCEL);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(host_.MissedSteps(), 0);
  EXPECT_EQ(thePSWMainClass.m_pNoCommunicationDlg, nullptr);
  EXPECT_EQ(g_hPSWResDll, nullptr);
  const std::vector<int> codes = Host::Codes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), CBCancelPrint), codes.end());
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 0);
}

TEST_F(ReentryTest, APowerOnResetWhileThePaperOutCancelRunsItsButtonHelp) {
  // The paper-out dialog's cancel runs the button help modally inside its own handler; the host
  // resets the printer from that loop: the help ends, the paper-out dialog's window goes at
  // once and its object once its handler has returned.
  EXPECT_EQ(printer_.Alert({0x80, 0x01}), RESULT_CONTINUE);
  ASSERT_TRUE(Displayed(thePSWMainClass.m_pPaperOutDlg));
  int inner = -1;
  host_.OnDialog("Office USB", [this, &inner](HWND dialog) {
    Press(dialog, IDCANCEL);
    // At the host's next idle time the printer is reset: nobody answers the help, the reset
    // ends it.
    platform::ui::WhenIdle([this, &inner] { inner = printer_.Alert({0x01, 0x01}); });
  });
  platform::ui::RunUntilIdle();
  EXPECT_EQ(host_.MissedSteps(), 0);
  EXPECT_EQ(inner, RESULT_CANCEL);
  EXPECT_EQ(thePSWMainClass.m_pPaperOutDlg, nullptr);
  EXPECT_EQ(thePSWMainClass.m_pPressButtonHelpDlg, nullptr);
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 0);
  const std::vector<std::string> items = StatusMachine::UsageItems();
  EXPECT_NE(std::find(items.begin(), items.end(), "0x602E SN1"), items.end());
}

TEST_F(ReentryTest, AClearAlertFromTheCallbackBeforeADialogOpens) {
  printer_.Alert({0x80, 0x02});
  Host::Clear();
  int inner = -1;
  Host::OnCode(CBCancelPrint) = [this, &inner] { inner = printer_.Alert({0x00, 0x00}); };
  EXPECT_EQ(printer_.Alert({0x20, 0x51}), RESULT_SHOWN);
  EXPECT_EQ(inner, RESULT_CONTINUE);
  EXPECT_EQ(Host::Codes(), (std::vector<int>{CBCancelPrint, CBAlertDone}));
  // The paper jam went with the clear alert; the carrier stall opened after it.
  EXPECT_EQ(thePSWMainClass.m_pPaperJamDlg, nullptr);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pCarrierStallDlg));
}

TEST_F(ReentryTest, TerminateFromTheCallbackOfAnInkDecision) {
  StatusMachine::SetThresholds(5, 40, 20);
  printer_.ink.InkPercent1 = 10;
  Host::OnCode(CBErrorTaken) = [] { PSWTerminate(); };
  EXPECT_EQ(printer_.Error({0x02, 0, 0, 0, 0, 0}), RESULT_CONTINUE);
  // The next call loads the resources again and shows the warning.
  StatusMachine::ClearTrace();
  EXPECT_EQ(printer_.Error({0x02, 0, 0, 0, 0, 0}), RESULT_CONTINUE);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pLowInkWarningDlg));
}

}  // namespace
}  // namespace status_testing
