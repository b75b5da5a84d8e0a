// Cancelling a paper-out dialog shown through the exports: the host learns of it before the
// printer-button help opens for an alert, and no help opens for an error.
#include <gtest/gtest.h>

#include "mfc/testing/dll_host.h"
#include "status_machine.h"

namespace status_testing {
namespace {

using mfc_testing::DllHost;

// Each test brings up paper-out through printer_, clears the codes recorded so far, presses Cancel
// and pumps messages until idle. The dialogs are looked up in the global thePSWMainClass, which
// both tests read. An alert puts up m_pPaperOutDlg, an error m_pPaperOutCacheDlg, and the two
// differ in what follows the cancel.
class PaperOutCancelTest : public ::testing::Test {
 protected:
  DllHost host_;
  StatusMachine machine_;
  Printer printer_;
};

TEST_F(PaperOutCancelTest, OnAnAlertTheHostHearsTheCancelThenTheButtonHelpRunsAndIsRecorded) {
  ASSERT_EQ(printer_.Alert({0x80, 0x01}), RESULT_CONTINUE);
  ASSERT_TRUE(Displayed(thePSWMainClass.m_pPaperOutDlg));
  Host::Clear();
  std::vector<int> codes_before_help;
  bool help_held = false;
  host_.OnDialog("Office USB", [&](HWND paper_out) {
    // The next idle time is the help's own loop.
    platform::ui::WhenIdle([&] {
      // Copied while the help is still open, so a code sent only after it closes would be missing
      // here.
      codes_before_help = Host::Codes();
      PressButtonHelpDlg* help = thePSWMainClass.m_pPressButtonHelpDlg;
      // Without a help window help_held stays false, and the test fails below instead of
      // dereferencing null.
      help_held = help != nullptr && help->IsDisplayed();
      if (help) Press(help->m_hWnd, IDOK);
    });
    Press(paper_out, IDCANCEL);
  });
  platform::ui::RunUntilIdle();
  EXPECT_EQ(host_.MissedSteps(), 0);
  EXPECT_EQ(codes_before_help, (std::vector<int>{CBCancelPrint, CBAlertDone}));
  EXPECT_TRUE(help_held);
  EXPECT_EQ(Host::Codes(), (std::vector<int>{CBCancelPrint, CBAlertDone}));
  EXPECT_EQ(thePSWMainClass.m_pPressButtonHelpDlg, nullptr);
  const std::vector<std::string> items = StatusMachine::UsageItems();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back(), "0x602E SN1");
}

TEST_F(PaperOutCancelTest, OnAnErrorNoButtonHelpOpens) {
  std::vector<BYTE> paper_out(6, 0);
  // Bit 0x10 in the third of the six bytes is what brings up the paper-out dialog here.
  paper_out[2] = 0x10;
  ASSERT_EQ(printer_.Error(paper_out), RESULT_CONTINUE);
  ASSERT_TRUE(Displayed(thePSWMainClass.m_pPaperOutCacheDlg));
  Host::Clear();
  Press(thePSWMainClass.m_pPaperOutCacheDlg->m_hWnd, IDCANCEL);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(Host::Codes(), (std::vector<int>{CBCancelPrint, CBAlertDone}));
  EXPECT_EQ(thePSWMainClass.m_pPressButtonHelpDlg, nullptr);
  EXPECT_FALSE(Displayed(thePSWMainClass.m_pPaperOutCacheDlg));
  for (const std::string& item : StatusMachine::UsageItems()) EXPECT_NE(item, "0x602E SN1");
}

}  // namespace
}  // namespace status_testing
