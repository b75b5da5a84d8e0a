// The cartridge problem page: its classification of the cartridges under the product's
// settings, its pictures, texts, sounds and usage items, and where Next and Cancel lead.
#include <gtest/gtest.h>

#include <algorithm>

#include "align_testing.h"
#include "assistant/maintenance/cart_problem_rpt.h"
#include "assistant/resource_ids.h"
#include "frame_windows.h"
#include "mmsystem.h"
#include "platform/records/sound_record.h"

namespace {

using align_testing::Press;
using align_testing::Settings;
using align_testing::String;
using align_testing::Text;
using align_testing::Traced;
using align_testing::Visible;
using maintenance_testing::MachineParts;
using maintenance_testing::MaintenanceMachine;
namespace ui = platform::ui;

struct StateCase {
  const char* settings;
  DWORD slot1;
  DWORD slot2;
  int state;
};

class CartStateTest : public ::testing::TestWithParam<StateCase> {
 protected:
  CartStateTest() : machine_(Settings(GetParam().settings)) {}
  MaintenanceMachine machine_;
};

TEST_P(CartStateTest, TheStateFollowsTheInkStyleAndThePhysicalIds) {
  const StateCase& c = GetParam();
  INKINFO ink{};
  ink.iPhysCartID1 = c.slot1;
  ink.iPhysCartID2 = c.slot2;
  // The logical ids and the record's own ink style play no part.
  ink.iLogCartID1 = 0x10;
  ink.InkStyle = 1;
  EXPECT_EQ(ClassifyCartridges(ink), c.state);
  // The windowless page reads the window's copy.
  machine_.host().m_InkInfo = ink;
  CCartProblemRpt page;
  EXPECT_EQ(page.GetCartState(), c.state);
  EXPECT_EQ(page.m_myState, c.state);
}

std::vector<StateCase> StateCases() {
  return {
      // Two cartridges (ink style 2).
      {"zarnjswr", 0x50, 0x30, 0},
      {"zarnjswr", 0x51, 0x72, 0},
      {"zarnjswr", 0x10, 0x30, 2},
      {"zarnjswr", 0x50, 0x50, 3},
      {"zarnjswr", 0x30, 0x30, 3},
      {"zarnjswr", 0x30, 0x50, 4},
      {"zarnjswr", 0x20, 0x30, 1},
      {"zarnjswr", 0x20, 0x20, 1},
      {"zarnjswr", 0, 999, 0},
      // One cartridge: a photo or black one is invalid there, not misplaced.
      {"zarnjswr_psw_head", 0x72, 0x50, 2},
      {"zarnjswr_psw_head", 0x30, 0x20, 2},
      {"zarnjswr_psw_head", 0x10, 0x30, 2},
      {"zarnjswr_psw_head", 0x20, 0x30, 1},
      {"zarnjswr_psw_head", 0x50, 0x20, 0},
      // Ink style 4: a single missing cartridge reports nothing, both missing do.
      {"zarnjswr_qwa_ink4", 0x50, 0x20, 0},
      {"zarnjswr_qwa_ink4", 0x20, 0x30, 0},
      {"zarnjswr_qwa_ink4", 0x20, 0x20, 1},
      // ... and with colour cartridges only an empty first slot does.
      {"zarnjswr_qwa_ink4_cmy", 0x20, 0x30, 1},
      {"zarnjswr_qwa_ink4_cmy", 0x20, 0x50, 4},
      {"zarnjswr_qwa_ink4_cmy", 0x50, 0x20, 0},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, CartStateTest, ::testing::ValuesIn(StateCases()));

TEST(CartStateTraceTest, AColourCartridgeAloneInTheSecondSlotIsTracedAsMisplaced) {
  MaintenanceMachine machine(Settings("zarnjswr_qwa_ink4_cmy"));
  INKINFO ink{};
  ink.iPhysCartID1 = 0x20;
  ink.iPhysCartID2 = 0x50;
  EXPECT_EQ(ClassifyCartridges(ink), 4);
  EXPECT_TRUE(Traced("Color slot is empty, but color is in wrong slot"));
}

std::vector<platform::sound::SoundRecord> Sounds() {
  return platform::sound::Read();
}

std::vector<std::string> Usage() {
  std::vector<std::string> written;
  for (const std::string& line : MaintenanceMachine::Trace())
    if (line.rfind("ActivityTracker::WriteData(", 0) == 0) written.push_back(line);
  return written;
}

class ProblemPageTest : public ::testing::Test {
 protected:
  explicit ProblemPageTest(const MachineParts& parts = Settings("zarnjswr_qwa_trusted"))
      : machine_(parts) {
    ui::SetStallLimit(std::chrono::milliseconds(3000));
    std::filesystem::remove(platform::sound::RecordPath());
  }
  ~ProblemPageTest() override {
    if (sheet_.m_hWnd) sheet_.DestroyWindow();
    if (ui::Stalled()) ui::RunUntilIdle();
    ui::SetStallLimit(std::chrono::milliseconds(0));
    AfxDeleteTempMaps();
  }
  void SetCarts(DWORD slot1, DWORD slot2) {
    host().m_InkInfo.InkStyle = 2;
    host().m_InkInfo.iPhysCartID1 = slot1;
    host().m_InkInfo.iPhysCartID2 = slot2;
  }
  // A stand-in for the steps first, the problem page second, shown modeless.
  void OpenModeless(CCartProblemRpt& page) {
    sheet_.AddPage(&first_);
    sheet_.AddPage(&page);
    sheet_.NoTabs();
    sheet_.m_nWizardFlag = 0;
    host().m_pCartChangeSheet = &sheet_;
    ASSERT_TRUE(sheet_.Create());
    sheet_.ShowPageNumber(1);
    ui::RunUntilIdle();
  }
  // The usable cartridges of the printer's next status.
  void QueueUsable(DWORD align1 = 0) {
    maintenance_host::QueuedStatus status;
    status.ink = host().m_InkInfo;
    status.ink.iPhysCartID1 = 0x50;
    status.ink.iPhysCartID2 = 0x30;
    status.ink.iCart1AlignRequired = align1;
    host().m_Statuses.push_back(status);
  }
  maintenance_testing::MaintenanceHost& host() { return machine_.host(); }

  MaintenanceMachine machine_;
  CWizardSheet sheet_;
  maintenance_testing::CFrameTestPage first_;
  CCartProblemRpt page_{2};
};

TEST_F(ProblemPageTest, AMissingCartridgeIsToldWithItsSoundAndUsageItem) {
  SetCarts(0x20, 0x30);
  OpenModeless(page_);
  EXPECT_EQ(page_.m_myState, 1);
  EXPECT_EQ(Text(page_.m_hWnd, IDC_PROBLEM_TITLE), String(IDS_CART_MISSING_TITLE));
  EXPECT_EQ(Text(page_.m_hWnd, IDC_PROBLEM_TEXT), String(IDS_CART_MISSING_TEXT));
  const auto sounds = Sounds();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].sound, "qvx_ntmg.wav");
  EXPECT_EQ(sounds[0].flags, static_cast<DWORD>(SND_FILENAME | SND_ASYNC));
  const auto usage = Usage();
  ASSERT_EQ(usage.size(), 1u);
  EXPECT_NE(usage[0].find("24617"), std::string::npos);
  EXPECT_NE(usage[0].find("SN1"), std::string::npos);
  // One missing cartridge beside a usable one lets the wizard go on.
  EXPECT_EQ(page_.m_bCartsOK, 1);
  EXPECT_EQ(page_.m_bDrawProblemMark, 1);
  EXPECT_TRUE(Visible(page_.m_hWnd, IDC_PROBLEM_NEXT));
  EXPECT_TRUE(Visible(page_.m_hWnd, IDC_PROBLEM_CANCEL));
  align_testing::SavePicture(sheet_.m_hWnd, "cart_problem");
}

TEST_F(ProblemPageTest, WithTheSoundOffOnlyTheUsageItemIsWritten) {
  host().m_bSoundOn = 0;
  SetCarts(0x30, 0x50);
  OpenModeless(page_);
  EXPECT_EQ(page_.m_myState, 4);
  EXPECT_EQ(Text(page_.m_hWnd, IDC_PROBLEM_TITLE), String(IDS_CART_SWAPPED_TITLE));
  EXPECT_TRUE(Sounds().empty());
  ASSERT_EQ(Usage().size(), 1u);
  EXPECT_NE(Usage()[0].find("24616"), std::string::npos);
}

struct PicturesCase {
  DWORD slot1;
  DWORD slot2;
  int carts_ok;
  int mark;
};

class ProblemPicturesTest : public ProblemPageTest,
                            public ::testing::WithParamInterface<PicturesCase> {};

TEST_P(ProblemPicturesTest, OnlyAUsableOrSingleMissingCartridgeLetsTheWizardGoOn) {
  SetCarts(GetParam().slot1, GetParam().slot2);
  OpenModeless(page_);
  EXPECT_EQ(page_.m_bCartsOK, GetParam().carts_ok);
  EXPECT_EQ(page_.m_bDrawProblemMark, GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProblemPicturesTest,
                         ::testing::Values(PicturesCase{0x50, 0x30, 1, 0},
                                           PicturesCase{0x50, 0x20, 1, 1},
                                           PicturesCase{0x20, 0x72, 0, 1},
                                           PicturesCase{0x20, 0x20, 0, 1},
                                           PicturesCase{0x10, 0x30, 0, 1},
                                           // A misplaced cartridge shows as missing.
                                           PicturesCase{0x30, 0x30, 0, 1}));

TEST_F(ProblemPageTest, NextWithCartridgesStillWrongStaysAndTellsAgain) {
  SetCarts(0x20, 0x20);
  OpenModeless(page_);
  host().m_Calls.clear();
  Press(page_.m_hWnd, IDC_PROBLEM_NEXT);
  ui::RunUntilIdle();
  EXPECT_EQ(host().Codes(), std::vector<int>{CBGetStatus});
  EXPECT_TRUE(::IsWindow(sheet_.m_hWnd));
  EXPECT_EQ(Sounds().size(), 2u);
  EXPECT_EQ(Usage().size(), 2u);
}

TEST_F(ProblemPageTest, NextWithUsableCartridgesEndsAModelessWizardAndTheAssistant) {
  SetCarts(0x20, 0x20);
  OpenModeless(page_);
  QueueUsable();
  host().m_Calls.clear();
  Press(page_.m_hWnd, IDC_PROBLEM_NEXT);
  ui::RunUntilIdle();
  EXPECT_FALSE(sheet_.m_hWnd && ::IsWindow(sheet_.m_hWnd));
  // No printer session is closed by the page.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBGetStatus, CBNotifyQWAClosed}));
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerCartChange});
  EXPECT_EQ(host().m_bPromptInstallAlignment, 0);
}

TEST_F(ProblemPageTest, AColourSortWizardEndsWithoutAskingTheAssistantToShutDown) {
  host().m_bColorSortBlackCart = 1;
  SetCarts(0x20, 0x20);
  OpenModeless(page_);
  QueueUsable();
  Press(page_.m_hWnd, IDC_PROBLEM_NEXT);
  ui::RunUntilIdle();
  EXPECT_FALSE(sheet_.m_hWnd && ::IsWindow(sheet_.m_hWnd));
  EXPECT_TRUE(host().m_AskedShutDowns.empty());
}

TEST_F(ProblemPageTest, NextOnAModalWizardAlignsShowsTheNoticeAndEndsWithZero) {
  SetCarts(0x20, 0x20);
  host().m_bJobCancelled = 1;
  sheet_.AddPage(&page_);
  sheet_.NoTabs();
  bool aligned = false, noticed = false;
  std::vector<int> before_alignment;
  std::function<void()> watch = [&] {
    HWND active = ::GetActiveWindow();
    CWnd* window = CWnd::FromHandlePermanent(active);
    if (auto* align = dynamic_cast<CAlignWizardSheet*>(window)) {
      aligned = true;
      before_alignment = host().Codes();
      Press(align->GetActivePage()->m_hWnd, IDC_CLOSE);
    } else if (active && active != sheet_.m_hWnd && !dynamic_cast<CWizardSheet*>(window)) {
      noticed = true;
      ::SetFocus(::GetDlgItem(active, IDC_NOTICE_CLOSE));
      ui::PressKey(VK_RETURN);
      return;
    }
    ui::WhenIdle(watch);
  };
  ui::WhenIdle([&] {
    QueueUsable(1);
    host().m_Calls.clear();
    Press(page_.m_hWnd, IDC_PROBLEM_NEXT);
    ui::WhenIdle(watch);
  });
  EXPECT_EQ(sheet_.DoModal(), 0);
  EXPECT_TRUE(aligned);
  EXPECT_TRUE(noticed);
  EXPECT_EQ(host().m_bJobCancelled, 0);
  EXPECT_EQ(host().m_bPromptInstallAlignment, 1);
  EXPECT_TRUE(Traced("CCartProblemRpt::OnNextbutton() Carts OK."));
  // Before the alignment the page only read the status: it opens no printer session.
  EXPECT_EQ(before_alignment, std::vector<int>{CBGetStatus});
}

TEST_F(ProblemPageTest, CancelCancelsOnlyAJobTheHostHandedTheAssistant) {
  for (int active : {0, 1}) {
    SCOPED_TRACE(active);
    host().m_bPrinterJobActive = active;
    host().m_bJobCancelled = 0;
    host().m_Calls.clear();
    CWizardSheet sheet;
    CCartProblemRpt page(2);
    SetCarts(0x20, 0x20);
    sheet.AddPage(&page);
    sheet.NoTabs();
    ui::WhenIdle([&] {
      host().m_Calls.clear();
      Press(page.m_hWnd, IDC_PROBLEM_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
    EXPECT_EQ(host().Codes(), active ? std::vector<int>{CBCancelJob} : std::vector<int>{});
    EXPECT_EQ(host().m_bJobCancelled, active);
  }
}

TEST_F(ProblemPageTest, OutsideTheVerifyModeTheOneVisibleButtonGoesOn) {
  CCartProblemRpt page(3);
  SetCarts(0x20, 0x20);
  OpenModeless(page);
  EXPECT_FALSE(Visible(page.m_hWnd, IDC_PROBLEM_NEXT));
  EXPECT_TRUE(Visible(page.m_hWnd, IDC_PROBLEM_CANCEL));
  EXPECT_EQ(Text(page.m_hWnd, IDC_PROBLEM_CANCEL), Text(page.m_hWnd, IDC_PROBLEM_NEXT));
  QueueUsable();
  host().m_bPrinterJobActive = 1;
  host().m_Calls.clear();
  Press(page.m_hWnd, IDC_PROBLEM_CANCEL);
  ui::RunUntilIdle();
  const auto codes = host().Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBCancelJob), 0);
  EXPECT_FALSE(sheet_.m_hWnd && ::IsWindow(sheet_.m_hWnd));
}

TEST_F(ProblemPageTest, TheStepsButtonShowsTheFirstPage) {
  SetCarts(0x20, 0x20);
  OpenModeless(page_);
  Press(page_.m_hWnd, IDC_PROBLEM_SHOW_STEPS);
  ui::RunUntilIdle();
  EXPECT_EQ(sheet_.GetActiveIndex(), 0);
}

class ProblemPageNoHelpTest : public ProblemPageTest {
 protected:
  ProblemPageNoHelpTest() : ProblemPageTest(Settings("zarnjswr_no_chm")) {}
};

TEST_F(ProblemPageNoHelpTest, WithoutCompiledHelpTheSuppliesAndStepsButtonsAreDisabled) {
  SetCarts(0x20, 0x20);
  OpenModeless(page_);
  for (int id : {IDC_PROBLEM_SUPPLIES, IDC_PROBLEM_SHOW_STEPS})
    EXPECT_TRUE(::GetWindowLongA(::GetDlgItem(page_.m_hWnd, id), GWL_STYLE) & WS_DISABLED) << id;
}

TEST(ProblemPageOutsideTest, APageOutsideASheetHasNoWizardToEnd) {
  MaintenanceMachine machine(Settings("zarnjswr_qwa_trusted"));
  CCartProblemRpt page;
  // Ids no table knows are neither missing, invalid nor misplaced.
  machine.host().m_InkInfo.iPhysCartID1 = 0;
  machine.host().m_InkInfo.iPhysCartID2 = 999;
  EXPECT_EQ(page.GetCartState(), 0);
  page.SetUpCartPics();
  page.SetUpDlgText();
  EXPECT_EQ(page.m_bCartsOK, 1);
  EXPECT_TRUE(Traced("CCartProblemRpt::SetUpDlgText() VALID carts"));
}

}  // namespace
