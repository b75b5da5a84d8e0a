// The cartridge information page in a wizard sheet: its texts and the rules of its buttons,
// its way back, and Close on a modal and a modeless wizard.
#include <gtest/gtest.h>

#include "align_testing.h"
#include "assistant/maintenance/cart_information_page.h"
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

class CartInformationTest : public ::testing::Test {
 protected:
  explicit CartInformationTest(const MachineParts& parts = {}) : machine_(parts) {
    ui::SetStallLimit(std::chrono::milliseconds(3000));
  }
  ~CartInformationTest() override {
    if (sheet_.m_hWnd) sheet_.DestroyWindow();
    if (ui::Stalled()) ui::RunUntilIdle();
    ui::SetStallLimit(std::chrono::milliseconds(0));
    AfxDeleteTempMaps();
  }
  // The installation steps' stand-in first, the information page second, shown modeless.
  void OpenModeless() {
    sheet_.AddPage(&first_);
    sheet_.AddPage(&page_);
    sheet_.NoTabs();
    sheet_.m_nWizardFlag = 0;
    machine_.host().m_pCartVerifySheet = &sheet_;
    ASSERT_TRUE(sheet_.Create());
    sheet_.ShowPageNumber(1);
    ui::RunUntilIdle();
  }
  maintenance_testing::MaintenanceHost& host() { return machine_.host(); }

  MaintenanceMachine machine_;
  CWizardSheet sheet_;
  maintenance_testing::CFrameTestPage first_;
  CCartInformation page_;
};

TEST_F(CartInformationTest, ThePageShowsItsTextsAndHidesTheWayBackOutsideAnInstallation) {
  OpenModeless();
  EXPECT_EQ(Text(page_.m_hWnd, IDC_CART_INFO_TITLE), String(IDS_CART_INFO_TITLE));
  EXPECT_EQ(Text(page_.m_hWnd, IDC_CART_INFO_SUBTITLE), String(IDS_CART_INFO_SUBTITLE));
  for (int k = 0; k < 10; ++k)
    EXPECT_EQ(Text(page_.m_hWnd, IDC_CART_INFO_LINE1 + k), String(IDS_CART_INFO_LINE1 + k)) << k;
  EXPECT_FALSE(Visible(page_.m_hWnd, IDC_CART_INFO_BACK));
  // Print style 1: the note and the help button.
  EXPECT_TRUE(Visible(page_.m_hWnd, IDC_CART_INFO_NOTE));
  EXPECT_TRUE(Visible(page_.m_hWnd, IDC_CART_INFO_HELP));
  EXPECT_FALSE(::GetWindowLongA(::GetDlgItem(page_.m_hWnd, IDC_CART_INFO_HELP), GWL_STYLE) &
               WS_DISABLED);
  align_testing::SavePicture(sheet_.m_hWnd, "cart_information");
}

TEST_F(CartInformationTest, InAnInstallationTheWayBackLeadsToTheFirstPage) {
  page_.m_bShowBackButton = 1;
  OpenModeless();
  EXPECT_TRUE(Visible(page_.m_hWnd, IDC_CART_INFO_BACK));
  Press(page_.m_hWnd, IDC_CART_INFO_BACK);
  ui::RunUntilIdle();
  EXPECT_EQ(sheet_.GetActiveIndex(), 0);
  EXPECT_TRUE(host().m_Calls.empty());
}

TEST_F(CartInformationTest, CloseOnAModelessWizardEndsTheSessionTheSheetAndTheAssistant) {
  OpenModeless();
  Press(page_.m_hWnd, IDC_CART_INFO_CLOSE);
  ui::RunUntilIdle();
  EXPECT_FALSE(sheet_.m_hWnd && ::IsWindow(sheet_.m_hWnd));
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBCloseSession, CBNotifyQWAClosed}));
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerCartVerify});
}

TEST_F(CartInformationTest, CloseOnAModalWizardEndsItWithZeroAndLeavesTheAssistantAlone) {
  sheet_.AddPage(&page_);
  sheet_.NoTabs();
  ui::WhenIdle([&] { Press(page_.m_hWnd, IDC_CART_INFO_CLOSE); });
  EXPECT_EQ(sheet_.DoModal(), 0);
  EXPECT_EQ(host().Codes(), std::vector<int>{CBCloseSession});
  EXPECT_TRUE(host().m_AskedShutDowns.empty());
}

TEST_F(CartInformationTest, EnterPressesTheFocusedButton) {
  OpenModeless();
  MSG msg{page_.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  EXPECT_FALSE(page_.PreTranslateMessage(&msg) && msg.wParam == VK_RETURN);
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_SPACE));
  EXPECT_EQ(page_.KeyRules(), CQWAFrame::kReturnAsSpace);
}

class CartInformationStyle2Test : public CartInformationTest {
 protected:
  CartInformationStyle2Test() : CartInformationTest(Settings("zarnjswr_qwa_format2_style2")) {}
};

TEST_F(CartInformationStyle2Test, AnotherPrintStyleHasNeitherTheNoteNorHelp) {
  OpenModeless();
  EXPECT_FALSE(Visible(page_.m_hWnd, IDC_CART_INFO_NOTE));
  EXPECT_FALSE(Visible(page_.m_hWnd, IDC_CART_INFO_HELP));
}

class CartInformationNoHelpTest : public CartInformationTest {
 protected:
  CartInformationNoHelpTest() : CartInformationTest(Settings("zarnjswr_no_chm")) {}
};

TEST_F(CartInformationNoHelpTest, WithoutCompiledHelpTheHelpButtonIsShownDisabled) {
  OpenModeless();
  EXPECT_TRUE(Visible(page_.m_hWnd, IDC_CART_INFO_HELP));
  EXPECT_TRUE(::GetWindowLongA(::GetDlgItem(page_.m_hWnd, IDC_CART_INFO_HELP), GWL_STYLE) &
              WS_DISABLED);
}

}  // namespace
