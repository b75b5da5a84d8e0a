// The cartridge installation steps pages: their steps' text under the product's settings, the
// help rules and the continue button, which goes on only while the assistant holds a cartridge
// wizard.
#include <gtest/gtest.h>

#include "align_testing.h"
#include "assistant/maintenance/cart_steps_pages.h"
#include "assistant/resource_ids.h"
#include "frame_windows.h"

namespace {

using align_testing::Press;
using align_testing::Settings;
using align_testing::String;
using align_testing::Text;
using align_testing::Visible;
using maintenance_testing::MachineParts;
using maintenance_testing::MaintenanceMachine;
namespace ui = platform::ui;

// Checks the pages that tell the user how to install a cartridge: the step texts chosen by the
// product's settings, the help controls, and when Continue moves on. The texts are compared
// directly with the functions that build them, while the page tests put one steps page and a plain
// second page into a wizard. The wizard's active index then tells whether Continue went on, 0 for
// stayed and 1 for moved. The host's sheet pointers and job flag, set by the tests, decide that
// move.
std::string Steps(const std::vector<UINT>& ids, const std::string& separator) {
  std::string text;
  // The separator goes in front of every text but the first, so two steps joined with "\n" give
  // "first\nsecond" with nothing at the end.
  for (UINT id : ids) text += (text.empty() ? "" : separator) + String(id);
  return text;
}

struct StepsCase {
  const char* settings;
  std::vector<UINT> aio;    // the all-in-one page's steps, one paragraph each
  std::vector<UINT> other;  // the other page's, one line each
};

class StepsTextTest : public ::testing::TestWithParam<StepsCase> {
 protected:
  // The machine is built from the case's settings before the test body runs, because the step
  // functions take no arguments and read the settings of the current product.
  StepsTextTest() : machine_(Settings(GetParam().settings)) {}
  MaintenanceMachine machine_;
};

TEST_P(StepsTextTest, TheStepsFollowTheProductsSettings) {
  EXPECT_EQ(std::string(AllInOneInstallationSteps()), Steps(GetParam().aio, "\n\n"));
  EXPECT_EQ(std::string(InstallationSteps()), Steps(GetParam().other, "\n"));
}

// Two covers lengthen the all-in-one steps from six to seven and leave the other page's four lines
// alone. The latch variant changes wording on both pages but keeps the counts at six and four.
std::vector<StepsCase> StepsCases() {
  return {
      {"zarnjswr",
       {IDS_STEP_OPEN, IDS_STEP_WAIT, IDS_STEP_REMOVE, IDS_STEP_INSERT, IDS_STEP_CLOSE,
        IDS_STEP_FINISH},
       {IDS_STEP_LINE1, IDS_STEP_LINE2, IDS_STEP_LINE3, IDS_STEP_LINE4}},
      {"zarnjswr_qwa_two_covers",
       {IDS_STEP_TWO_COVERS1, IDS_STEP_TWO_COVERS2, IDS_STEP_TWO_COVERS3, IDS_STEP_INSERT,
        IDS_STEP_TWO_COVERS5, IDS_STEP_TWO_COVERS6, IDS_STEP_PANEL},
       {IDS_STEP_LINE1, IDS_STEP_LINE2, IDS_STEP_LINE3, IDS_STEP_LINE4}},
      {"zarnjswr_qwa_aio_latch",
       {IDS_STEP_OPEN_AIO, IDS_STEP_WAIT, IDS_STEP_REMOVE_LATCH, IDS_STEP_INSERT,
        IDS_STEP_CLOSE_LATCH, IDS_STEP_FINISH_AIO},
       {IDS_STEP_LINE1, IDS_STEP_LINE2_LATCH, IDS_STEP_LINE3, IDS_STEP_LINE4_LATCH}},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, StepsTextTest, ::testing::ValuesIn(StepsCases()));

class StepsPageTest : public ::testing::Test {
 protected:
  explicit StepsPageTest(const MachineParts& parts = {}) : machine_(parts) {
    // Lets a test that hangs in a message loop stall out after three seconds; the destructor sets
    // the limit back to 0.
    ui::SetStallLimit(std::chrono::milliseconds(3000));
  }
  ~StepsPageTest() override {
    // The window is taken down while the machine still exists. A test whose Create failed has no
    // window to destroy.
    if (sheet_.m_hWnd) sheet_.DestroyWindow();
    if (ui::Stalled()) ui::RunUntilIdle();
    ui::SetStallLimit(std::chrono::milliseconds(0));
    AfxDeleteTempMaps();
  }
  void Open(CPropertyPage& page) {
    // The order matters: the page under test gets index 0 and the plain page index 1, the place
    // Continue should lead to.
    sheet_.AddPage(&page);
    sheet_.AddPage(&second_);
    sheet_.NoTabs();
    sheet_.m_nWizardFlag = 0;
    // A failure returns from Open only, so the calling test goes on.
    ASSERT_TRUE(sheet_.Create());
    ui::RunUntilIdle();
  }
  maintenance_testing::MaintenanceHost& host() { return machine_.host(); }

  // Declared first and therefore destroyed last, after the sheet and the second page that run on
  // it.
  MaintenanceMachine machine_;
  CWizardSheet sheet_;
  maintenance_testing::CFrameTestPage second_;
};

TEST_F(StepsPageTest, ContinueGoesOnOnlyWhileTheAssistantHoldsACartridgeWizard) {
  CCartVerificationPage1 page;
  Open(page);
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_STEPS_NEXT));
  EXPECT_EQ(Text(page.m_hWnd, IDC_STEPS_TEXT), std::string(InstallationSteps()));
  EXPECT_EQ(Text(page.m_hWnd, IDC_STEPS_TITLE), String(IDS_STEPS_TITLE));
  align_testing::SavePicture(sheet_.m_hWnd, "cart_steps");
  // The host holds no cartridge wizard yet, so the press must leave the wizard where it is.
  Press(page.m_hWnd, IDC_STEPS_CONTINUE);
  ui::RunUntilIdle();
  EXPECT_EQ(sheet_.GetActiveIndex(), 0);
  // A cartridge change sheet counts only with a job waiting.
  host().m_pCartChangeSheet = &sheet_;
  Press(page.m_hWnd, IDC_STEPS_CONTINUE);
  ui::RunUntilIdle();
  EXPECT_EQ(sheet_.GetActiveIndex(), 0);
  // The only difference from the press before: with a job active the same change sheet now lets
  // Continue go on.
  host().m_bPrinterJobActive = 1;
  Press(page.m_hWnd, IDC_STEPS_CONTINUE);
  ui::RunUntilIdle();
  EXPECT_EQ(sheet_.GetActiveIndex(), 1);
  EXPECT_TRUE(host().m_Calls.empty());
}

TEST_F(StepsPageTest, TheAllInOnePagesHelpComesWithPrintStyle1) {
  CCartVerificationPage1AIO page;
  // A verification sheet is enough by itself; unlike the change sheet it needs no waiting job.
  host().m_pCartVerifySheet = &sheet_;
  Open(page);
  EXPECT_TRUE(Visible(page.m_hWnd, IDC_STEPS_AIO_HELP));
  EXPECT_EQ(Text(page.m_hWnd, IDC_STEPS_AIO_HELP_TEXT), String(IDS_STEPS_AIO_HELP_TEXT));
  EXPECT_EQ(Text(page.m_hWnd, IDC_STEPS_AIO_TEXT), std::string(AllInOneInstallationSteps()));
  align_testing::SavePicture(sheet_.m_hWnd, "cart_steps_aio");
  Press(page.m_hWnd, IDC_STEPS_AIO_CONTINUE);
  ui::RunUntilIdle();
  EXPECT_EQ(sheet_.GetActiveIndex(), 1);
}

class StepsNoHelpTest : public StepsPageTest {
 protected:
  StepsNoHelpTest() : StepsPageTest(Settings("zarnjswr_no_chm")) {}
};

TEST_F(StepsNoHelpTest, WithoutCompiledHelpTheHelpButtonIsShownDisabled) {
  CCartVerificationPage1 page;
  Open(page);
  EXPECT_TRUE(Visible(page.m_hWnd, IDC_STEPS_HELP));
  // The style bit is read from the control itself, since a button can be visible and still
  // disabled.
  EXPECT_TRUE(::GetWindowLongA(::GetDlgItem(page.m_hWnd, IDC_STEPS_HELP), GWL_STYLE) & WS_DISABLED);
}

class StepsStyle2Test : public StepsPageTest {
 protected:
  // The help controls seen under the default settings must stay hidden with these.
  StepsStyle2Test() : StepsPageTest(Settings("zarnjswr_qwa_format2_style2")) {}
};

TEST_F(StepsStyle2Test, AnotherPrintStyleShowsNoHelp) {
  CCartVerificationPage1AIO page;
  Open(page);
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_STEPS_AIO_HELP));
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_STEPS_AIO_HELP_TEXT));
}

class StepsTrustedTest : public StepsPageTest {
 protected:
  StepsTrustedTest() : StepsPageTest(Settings("zarnjswr_qwa_trusted")) {}
};

TEST_F(StepsTrustedTest, TrustedCartridgeInformationDoesNotGoToTheStatementPage) {
  CCartVerificationPage1 page;
  // The host holds the verification sheet, which lets the all-in-one page go on under the default
  // settings, so the trusted setting alone must be what stops Continue here.
  host().m_pCartVerifySheet = &sheet_;
  Open(page);
  Press(page.m_hWnd, IDC_STEPS_CONTINUE);
  ui::RunUntilIdle();
  EXPECT_EQ(sheet_.GetActiveIndex(), 0);
}

}  // namespace
