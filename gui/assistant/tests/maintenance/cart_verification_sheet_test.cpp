// The cartridge verification wizard: its pages per mode and product, the window flags it sets,
// its title, the status test of trusted reports and the drop-down timer; and its creators.
#include <gtest/gtest.h>

#include <algorithm>

#include "align_testing.h"
#include "assistant/maintenance/cart_change_creators.h"
#include "assistant/maintenance/cart_information_page.h"
#include "assistant/maintenance/cart_problem_rpt.h"
#include "assistant/maintenance/cart_statement_pages.h"
#include "assistant/maintenance/cart_steps_pages.h"
#include "assistant/maintenance/cart_verification_sheet.h"
#include "assistant/resource_ids.h"
#include "frame_windows.h"
#include "platform/testing/clock.h"

namespace {

using align_testing::PageClasses;
using align_testing::Press;
using align_testing::Settings;
using align_testing::Traced;
using maintenance_testing::MaintenanceMachine;
namespace ui = platform::ui;

struct PagesCase {
  const char* settings;
  int mode;
  std::vector<std::string> pages;
  int prompt_alignment;
  int no_align_after;
};

class SheetPagesTest : public ::testing::TestWithParam<PagesCase> {
 protected:
  SheetPagesTest() : machine_(Settings(GetParam().settings)) {}
  MaintenanceMachine machine_;
};

TEST_P(SheetPagesTest, TheModeAndTheProductChooseThePagesAndTheWindowFlags) {
  const PagesCase& c = GetParam();
  // A missing cartridge, so that the trusted verify mode's pre-test keeps its pages.
  machine_.host().m_InkInfo.iPhysCartID1 = 0x20;
  machine_.host().m_InkInfo.iPhysCartID2 = 0x30;
  CCartVerificationSheet sheet(c.mode);
  EXPECT_EQ(PageClasses(sheet), c.pages);
  EXPECT_EQ(machine_.host().m_bPromptAlignment, c.prompt_alignment);
  EXPECT_EQ(machine_.host().m_bNoAlignAfterVerify, c.no_align_after);
  EXPECT_EQ(sheet.GetInitDone(), 0);
  EXPECT_EQ(sheet.m_bComboTimer, 0);
  if (sheet.m_pCartInfo) {
    EXPECT_EQ(sheet.m_pCartInfo->m_bShowBackButton, c.mode == 1 ? 1 : 0);
  }
}

std::vector<PagesCase> PagesCases() {
  const std::string steps = "CCartVerificationPage1";
  const std::string problem = "CCartProblemRpt";
  const std::string verify = "CCartVerificationPage2";
  const std::string sort = "CColorSortVerifcaionPage2";
  return {
      {"zarnjswr", 1, {steps, verify}, 1, 0},
      {"zarnjswr", 2, {verify}, 1, 0},
      {"zarnjswr", 3, {verify}, 0, 1},
      {"zarnjswr", 4, {sort}, 0, 1},
      {"zarnjswr", 5, {steps, sort}, 0, 1},
      {"zarnjswr", 0, {verify}, 0, 0},
      {"zarnjswr", 999, {verify}, 0, 0},
      {"zarnjswr_qwa_trusted", 1, {steps, problem}, 1, 0},
      {"zarnjswr_qwa_trusted", 2, {steps, problem}, 1, 0},
      {"zarnjswr_qwa_trusted", 3, {steps, problem}, 0, 1},
      {"zarnjswr_qwa_trusted", 7, {problem}, 0, 0},
      {"zarnjswr_qwa_specify_info", 1, {steps, "CCartInformation"}, 1, 0},
      {"zarnjswr_qwa_specify_info", 2, {"CCartInformation"}, 1, 0},
      // The other modes read the key spelled without the D, which this product lacks.
      {"zarnjswr_qwa_specify_info", 7, {verify}, 0, 0},
      {"zarnjswr_psw_head", 2, {"CSingleCartVerifcaionPage2"}, 1, 0},
      {"zarnjswr_qwa_aio_latch", 1, {steps, verify}, 1, 0},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetPagesTest, ::testing::ValuesIn(PagesCases()));

class VerificationSheetTest : public ::testing::Test {
 protected:
  explicit VerificationSheetTest(const char* settings = "zarnjswr_qwa_trusted")
      : machine_(Settings(settings)) {
    ui::SetStallLimit(std::chrono::milliseconds(3000));
  }
  ~VerificationSheetTest() override {
    if (ui::Stalled()) ui::RunUntilIdle();
    ui::SetStallLimit(std::chrono::milliseconds(0));
    AfxDeleteTempMaps();
  }
  maintenance_testing::MaintenanceHost& host() { return machine_.host(); }
  void SetCarts(DWORD slot1, DWORD slot2, DWORD align1 = 0) {
    host().m_InkInfo.InkStyle = 2;
    host().m_InkInfo.iPhysCartID1 = slot1;
    host().m_InkInfo.iPhysCartID2 = slot2;
    host().m_InkInfo.iCart1AlignRequired = align1;
  }
  // Closes the alignment wizard when it comes up, noting that it did.
  void CloseAlignmentWhenShown(bool& aligned) {
    ui::WhenIdle([this, &aligned] {
      CWnd* window = CWnd::FromHandlePermanent(::GetActiveWindow());
      if (auto* align = dynamic_cast<CAlignWizardSheet*>(window)) {
        aligned = true;
        Press(align->GetActivePage()->m_hWnd, IDC_CLOSE);
        return;
      }
      CloseAlignmentWhenShown(aligned);
    });
  }

  MaintenanceMachine machine_;
};

TEST_F(VerificationSheetTest, UsableCartridgesWithoutAnAlignmentNeedNoWizardAtAll) {
  SetCarts(0x50, 0x30);
  CCartVerificationSheet sheet(2);
  EXPECT_EQ(sheet.GetPageCount(), 0);
  EXPECT_EQ(sheet.DoModal(), 0);
  EXPECT_EQ(sheet.m_hWnd, nullptr);
  EXPECT_EQ(host().Codes(), std::vector<int>{CBGetStatus});
}

TEST_F(VerificationSheetTest, TheStatusTestAlignsAndEndsAModalWizardWithItsPagesRemoved) {
  SetCarts(0x50, 0x30, 1);
  CCartVerificationSheet sheet(2);
  sheet.NoTabs();
  ASSERT_EQ(sheet.GetPageCount(), 2);
  host().m_Calls.clear();
  bool aligned = false;
  CloseAlignmentWhenShown(aligned);
  EXPECT_EQ(sheet.DoModal(), 0);
  EXPECT_TRUE(aligned);
  EXPECT_EQ(sheet.GetPageCount(), 0);
  EXPECT_TRUE(Traced("CCartVerificationSheet::TestCartStatus() Do Align.)"));
  EXPECT_TRUE(Traced("CCartVerificationSheet::TestCartStatus()-->4"));
  const auto codes = host().Codes();
  ASSERT_GE(codes.size(), 4u);
  // The problem page's refresh and the test's, the change counts, the session, the alignment's
  // own calls, and the session closed last.
  const std::vector<int> head(codes.begin(), codes.begin() + 4);
  EXPECT_EQ(head, (std::vector<int>{CBGetStatus, CBGetStatus, CBResetChangeCount, CBOpenSession}));
  EXPECT_EQ(codes.back(), CBCloseSession);
}

TEST_F(VerificationSheetTest, AfterInstallationTheStatusTestNeverAligns) {
  SetCarts(0x50, 0x30, 1);
  CCartVerificationSheet sheet(3);
  sheet.NoTabs();
  host().m_Calls.clear();
  EXPECT_EQ(sheet.DoModal(), 0);
  EXPECT_TRUE(Traced("CCartVerificationSheet::TestCartStatus()-->1"));
  EXPECT_FALSE(Traced("Do Align.)"));
  const auto codes = host().Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBResetChangeCount), 1);
  EXPECT_EQ(codes.back(), CBCloseSession);
}

TEST_F(VerificationSheetTest, WrongCartridgesOpenTheWizardOnTheProblemPage) {
  SetCarts(0x20, 0x20);
  CCartVerificationSheet sheet(2);
  sheet.NoTabs();
  sheet.m_nWizardFlag = 0;
  g_strPrinterTitle = "Office USB";
  ASSERT_TRUE(sheet.Create(nullptr, WS_VISIBLE));
  ui::RunUntilIdle();
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_EQ(sheet.GetInitDone(), 1);
  char title[64] = {};
  ::GetWindowTextA(sheet.m_hWnd, title, sizeof title);
  EXPECT_STREQ(title, "Office USB");
  EXPECT_TRUE(Traced("CCartVerificationSheet::TestCartStatus()-->6"));
  align_testing::SavePicture(sheet.m_hWnd, "cart_verification_problem");
  // Usable cartridges on the page's Next end the modeless wizard and the assistant.
  maintenance_host::QueuedStatus usable;
  usable.ink = host().m_InkInfo;
  usable.ink.iPhysCartID1 = 0x50;
  usable.ink.iPhysCartID2 = 0x30;
  host().m_Statuses.push_back(usable);
  host().m_pCartVerifySheet = &sheet;
  Press(sheet.GetActivePage()->m_hWnd, IDC_PROBLEM_NEXT);
  ui::RunUntilIdle();
  EXPECT_FALSE(sheet.m_hWnd && ::IsWindow(sheet.m_hWnd));
  host().m_pCartVerifySheet = nullptr;
  g_strPrinterTitle.Empty();
}

TEST_F(VerificationSheetTest, InstallationNextOnTheStepsPageRunsTheStatusTest) {
  SetCarts(0x50, 0x30);
  CCartVerificationSheet sheet(1);
  sheet.NoTabs();
  ui::WhenIdle([&] {
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    Press(sheet.GetActivePage()->m_hWnd, IDC_STEPS_NEXT);
  });
  EXPECT_EQ(sheet.DoModal(), 0);
  EXPECT_TRUE(Traced("CCartVerificationSheet::TestCartStatus()-->1"));
}

TEST_F(VerificationSheetTest, TheStatusTestWithoutAProblemPageClassifiesAsThePreTestDoes) {
  SetCarts(0x20, 0x20);
  CCartVerificationSheet sheet(4);
  sheet.NoTabs();
  sheet.m_nWizardFlag = 0;
  ASSERT_TRUE(sheet.Create(nullptr, WS_VISIBLE));
  ui::RunUntilIdle();
  EXPECT_TRUE(Traced("CCartVerificationSheet::TestCartStatus()-->6"));
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  // Usable ones end the one-page sheet: only the pages it holds are removed.
  SetCarts(0x50, 0x30);
  sheet.TestCartStatus();
  ui::RunUntilIdle();
  EXPECT_FALSE(sheet.m_hWnd && ::IsWindow(sheet.m_hWnd));
  EXPECT_TRUE(Traced("CCartVerificationSheet::TestCartStatus()-->5"));
}

TEST_F(VerificationSheetTest, ATimerWithoutTheVerificationPageOnlyKillsItself) {
  platform::clock::ManualClock manual;
  SetCarts(0x20, 0x20);
  CCartVerificationSheet sheet(2);
  ASSERT_EQ(sheet.m_pPage2, nullptr);
  sheet.NoTabs();
  sheet.m_nWizardFlag = 0;
  sheet.SetComboTimer(1, 9);
  ASSERT_TRUE(sheet.Create(nullptr, WS_VISIBLE));
  ui::RunUntilIdle();
  platform::clock::Advance(750);
  ui::RunUntilIdle();
  EXPECT_TRUE(::IsWindow(sheet.m_hWnd));
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  sheet.DestroyWindow();
}

class UntrustedSheetTest : public VerificationSheetTest {
 protected:
  UntrustedSheetTest() : VerificationSheetTest("zarnjswr") {}
};

TEST_F(UntrustedSheetTest, TheDropDownTimerFiresOnceAndNeedsNoListToBeSafe) {
  platform::clock::ManualClock manual;
  CCartVerificationSheet sheet(2);
  sheet.NoTabs();
  sheet.m_nWizardFlag = 0;
  sheet.SetComboTimer(1, 8);
  ASSERT_TRUE(sheet.Create(nullptr, WS_VISIBLE));
  ui::RunUntilIdle();
  platform::clock::Advance(750);
  ui::RunUntilIdle();
  platform::clock::Advance(750);
  ui::RunUntilIdle();
  EXPECT_TRUE(::IsWindow(sheet.m_hWnd));
  // The title of the verify mode is the printer's.
  char title[64] = {};
  ::GetWindowTextA(sheet.m_hWnd, title, sizeof title);
  EXPECT_STREQ(title, g_strPrinterTitle);
  sheet.DestroyWindow();
}

TEST_F(UntrustedSheetTest, TheCreatorsMakeAndRunTheSheetHeldByTheWindow) {
  QWASubWindowCreators creators;
  FillCartChangeCreators(creators);
  ASSERT_NE(creators.CartVerifySheet, nullptr);
  ASSERT_NE(creators.RunCartVerifySheet, nullptr);
  ASSERT_NE(creators.CartState, nullptr);
  CWnd* made = creators.CartVerifySheet(2);
  auto* sheet = dynamic_cast<CCartVerificationSheet*>(made);
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->m_bNoTabs);
  delete sheet;
  CWnd* held = nullptr;
  ui::WhenIdle([&] {
    held = host().m_pCartChangeSheet;
    if (auto* running = dynamic_cast<CCartVerificationSheet*>(held)) running->EndDialog(0);
  });
  EXPECT_EQ(creators.RunCartVerifySheet(2, 6, TRUE), 0);
  EXPECT_NE(held, nullptr);
  EXPECT_EQ(host().m_pCartChangeSheet, nullptr);
  INKINFO ink{};
  ink.iPhysCartID1 = 0x30;
  ink.iPhysCartID2 = 0x50;
  EXPECT_EQ(creators.CartState(ink), 4);
}

}  // namespace
