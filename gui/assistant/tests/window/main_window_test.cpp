// The assistant window as a topic opens it: its frame, the page each topic shows, the tab
// buttons and their help, the home page's status, paper and cartridges, the troubleshooting
// page's status and topic links, the tab sheet, the status update and the diagnostic codes.
// The home and troubleshooting pages' pictures are left in QVX_WINDOW_PICTURES.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assistant/diagnostic_steps.h"
#include "assistant/qwa_tab_sheet.h"
#include "assistant/resource_ids.h"
#include "assistant_machine.h"
#include "control_state.h"
#include "platform/records/help_record.h"
#include "platform/records/launch_record.h"
#include "usage_records.h"

namespace assistant_testing {
namespace {

namespace ui = platform::ui;

CString Resource(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// The text of a tab button's tip, which the button and its tip keep to themselves.
struct TipText : CQWAButton {
  struct Tip : CQwaTip {
    static CString CQwaTip::*Text() { return &Tip::m_strText; }
  };
  static CString Of(CQWAButton& button) { return (button.*(&TipText::m_tip)).*(Tip::Text()); }
};

class WindowTest : public ::testing::Test {
 protected:
  explicit WindowTest(const std::string& settings = "zarnjswr")
      : machine_(MachineParts{settings, "zarnlres", "zarnlbmp", ""}) {}
  void SetUp() override { ui::SetStallLimit(std::chrono::milliseconds(4000)); }
  void TearDown() override { ui::SetStallLimit(std::chrono::milliseconds(0)); }

  CQWATabDlg* Open(int topic = 100) {
    CQWATabDlg* window = OpenAssistantWindow(host_, topic);
    if (window) ui::RunUntilIdle();
    return window;
  }
  static CQWATabSheet* Sheet(CQWATabDlg* window) { return window ? window->TabSheet() : nullptr; }
  static std::string SavePicture(HWND hwnd, const std::string& name) {
    std::filesystem::create_directories(QVX_WINDOW_PICTURES);
    ui::PaintAll();
    const std::filesystem::path file = std::filesystem::path(QVX_WINDOW_PICTURES) / name;
    EXPECT_TRUE(ui::SaveWindowPicture(hwnd, file)) << file;
    return file.string();
  }

  AssistantMachine machine_;
  HostStatus host_;
};

// ---- Opening ---------------------------------------------------------------------------------

TEST_F(WindowTest, Topic100OpensTheSkinnedWindowWithItsSheetAndTakesTheForegroundLock) {
  DWORD before = 200000;
  ::SystemParametersInfoA(SPI_SETFOREGROUNDLOCKTIMEOUT, 0,
                          reinterpret_cast<PVOID>(static_cast<UINT_PTR>(before)), 0);
  CQWATabDlg* window = Open(100);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(::IsWindow(window->m_hWnd));
  EXPECT_EQ(WindowText(*window), std::string(Resource(IDS_PRODUCT_TITLE)) + " - Office");
  EXPECT_TRUE(window->GetExStyle() & WS_EX_APPWINDOW);
  DWORD timeout = 1;
  ::SystemParametersInfoA(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0);
  EXPECT_EQ(timeout, 0u);
  EXPECT_EQ(reinterpret_cast<HICON>(window->SendMessage(WM_GETICON, ICON_BIG, 0)),
            ::LoadIconA(g_hResourceDll, MAKEINTRESOURCEA(IDI_QWA)));

  CQWATabSheet* sheet = Sheet(window);
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(::IsWindowVisible(sheet->m_hWnd));
  EXPECT_TRUE(sheet->GetStyle() & WS_CHILD);
  EXPECT_TRUE(sheet->GetExStyle() & WS_EX_CONTROLPARENT);
  CRect frame, place;
  window->GetWindowRect(frame);
  sheet->GetWindowRect(place);
  window->ScreenToClient(place);
  EXPECT_EQ(place.TopLeft(), CPoint(-4, -22));
  EXPECT_EQ(place.Width(), frame.Width());
  EXPECT_EQ(place.Height(), frame.Height() + 32);
  EXPECT_EQ(sheet->GetPageCount(), 6);
  EXPECT_EQ(sheet->GetActiveIndex(), 0);
  // The sheet took the region: the skin's shape less the sheet's place.
  EXPECT_NE(window->m_BackgroundBmp.GetRegion(), nullptr);
  EXPECT_EQ(window->m_hWindowRgn, nullptr);

  CMenu* menu = window->GetSystemMenu(FALSE);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(::GetMenuState(menu->m_hMenu, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_TRUE(::GetMenuState(menu->m_hMenu, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED);
  SavePicture(window->m_hWnd, "home_page.png");

  // A second start while the window is up is traced between two bars.
  AssistantMachine::ClearTrace();
  OpenAssistantWindow(host_, 100);
  const std::string bar(42, '!');
  const auto trace = AssistantMachine::Trace();
  const auto at =
      std::find(trace.begin(), trace.end(), "QWAInit called when we are already running");
  ASSERT_NE(at, trace.end());
  ASSERT_TRUE(at != trace.begin() && at + 1 != trace.end());
  EXPECT_EQ(*(at - 1), bar);
  EXPECT_EQ(*(at + 1), bar);
  ui::RunUntilIdle();

  // The lock comes back with the last window's end.
  QWATerminateNow();
  ui::RunUntilIdle();
  ::SystemParametersInfoA(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0);
  EXPECT_EQ(timeout, before);
}

TEST_F(WindowTest, EachPageTopicShowsItsPageAndTheTopicsWithStepsOfTheirOwnOpenNoWindow) {
  const struct {
    int topic;
    int page;  // -1: no window
  } cases[] = {{100, 0}, {302, 0}, {0, 0},   {101, 1}, {102, 2}, {224, 2}, {301, 2}, {225, 2},
               {103, 3}, {104, 4}, {105, 5}, {223, 5}, {307, 0}, {310, 0}, {431, -1}};
  for (const auto& c : cases) {
    CQWATabDlg* window = Open(c.topic);
    ASSERT_NE(window, nullptr) << c.topic;
    if (c.page < 0) {
      EXPECT_FALSE(window->m_hWnd && ::IsWindow(window->m_hWnd)) << c.topic;
    } else {
      ASSERT_NE(Sheet(window), nullptr) << c.topic;
      EXPECT_EQ(Sheet(window)->GetActiveIndex(), c.page) << c.topic;
    }
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

TEST_F(WindowTest, Topic107OpensTheFeaturesPageWithTheSecondListRequested) {
  CQWATabDlg* window = Open(107);
  ASSERT_NE(Sheet(window), nullptr);
  EXPECT_EQ(Sheet(window)->GetActiveIndex(), 1);
  EXPECT_EQ(Sheet(window)->IsDropDownRequested(), 1);
  EXPECT_EQ(Sheet(window)->RequestedList(), 2);
  // Timer 1 was armed for the request.
  EXPECT_TRUE(::KillTimer(window->m_hWnd, 1));
  // A request for a list the page has not opens nothing.
  for (int list : {0, 4}) {
    Sheet(window)->SetDropDownRequest(1, list);
    Sheet(window)->OpenRequestedDropDown();
  }
}

TEST_F(WindowTest, TheInkPageAndItsTipFollowTheInkStyleAndTheSheetAlwaysHasSixPages) {
  for (int style : {0, 1, 2, 3, 4, 5}) {
    host_.ink.InkStyle = style;
    CQWATabDlg* window = Open(100);
    CQWATabSheet* sheet = Sheet(window);
    ASSERT_NE(sheet, nullptr) << style;
    EXPECT_EQ(sheet->GetPageCount(), 6);
    const bool tanks = style == 1;
    EXPECT_EQ(sheet->m_pInkTanksPage != nullptr, tanks) << style;
    EXPECT_EQ(sheet->m_pInkCartridgePage != nullptr, !tanks) << style;
    EXPECT_EQ(sheet->GetPage(3), tanks ? static_cast<CPropertyPage*>(sheet->m_pInkTanksPage)
                                       : static_cast<CPropertyPage*>(sheet->m_pInkCartridgePage));
    EXPECT_EQ(TipText::Of(window->m_InkButton),
              Resource(tanks ? IDS_TIP_INK_TANKS : IDS_TIP_INK_CARTRIDGES))
        << style;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

// ---- Tab buttons and help ------------------------------------------------------------------

TEST_F(WindowTest, TabButtonsSwitchPagesAndHelpFollowsThePageShown) {
  CQWATabDlg* window = Open(100);
  CQWATabSheet* sheet = Sheet(window);
  ASSERT_NE(sheet, nullptr);
  const int buttons[6] = {IDC_TAB_HOME, IDC_TAB_FEATURES, IDC_TAB_TROUBLESHOOTING,
                          IDC_TAB_INK,  IDC_TAB_CONTACT,  IDC_TAB_ADVANCED};
  const int topics[6] = {208, 202, 203, 204, 205, 206};
  EXPECT_TRUE(window->m_HomeButton.GetStyle() & WS_GROUP);
  for (int page = 0; page < 6; ++page) {
    window->SendMessage(WM_COMMAND, MAKEWPARAM(buttons[page], BN_CLICKED), 0);
    EXPECT_EQ(sheet->GetActiveIndex(), page);
    const size_t before = platform::help::Read().size() + platform::launches::Read().size();
    AssistantMachine::ClearTrace();
    window->ShowTabHelp();
    EXPECT_GT(platform::help::Read().size() + platform::launches::Read().size(), before);
    EXPECT_TRUE(AssistantMachine::Traced("CHM file path:")) << page;
    bool topic_named = false;
    for (const auto& call : platform::help::Read())
      if (call.data == static_cast<std::uint64_t>(topics[page])) topic_named = true;
    for (const auto& launch : platform::launches::Read())
      if (launch.command_line.find(std::to_string(topics[page])) != std::string::npos)
        topic_named = true;
    EXPECT_TRUE(topic_named) << page;
  }
  // After the features tab, the home button has left its group for good.
  EXPECT_FALSE(window->m_HomeButton.GetStyle() & WS_GROUP);
  window->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TAB_HOME, BN_CLICKED), 0);
  EXPECT_FALSE(window->m_HomeButton.GetStyle() & WS_GROUP);
  EXPECT_TRUE(window->m_HomeButton.GetStyle() & WS_TABSTOP);
}

TEST_F(WindowTest, EnterBecomesSpaceOnlyInKeyMessages) {
  CQWATabDlg* window = Open(100);
  ASSERT_NE(window, nullptr);
  CQWAHomePage* home = window->HomePage();
  ASSERT_NE(home, nullptr);
  MSG key{home->m_HelpButton.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  home->PreTranslateMessage(&key);
  EXPECT_EQ(key.wParam, static_cast<WPARAM>(VK_SPACE));
  MSG timer{window->m_hWnd, WM_TIMER, 13, 0, 0, {}};
  window->PreTranslateMessage(&timer);
  EXPECT_EQ(timer.wParam, 13u);
  MSG window_key{window->m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  window->PreTranslateMessage(&window_key);
  EXPECT_EQ(window_key.wParam, static_cast<WPARAM>(VK_SPACE));
}

TEST_F(WindowTest, TheStandardLayoutShowsCloseUntilACommunicationChangeIsPending) {
  CQWATabDlg* window = Open(100);
  CQWAHomePage* home = window ? window->HomePage() : nullptr;
  ASSERT_NE(home, nullptr);
  home->Invalidate(TRUE);
  ui::PaintAll();
  EXPECT_TRUE(Visible(home->m_CloseButton));
  EXPECT_FALSE(Visible(home->m_ApplyButton));
  window->m_bBidiChanged = 1;
  home->Invalidate(TRUE);
  ui::PaintAll();
  EXPECT_FALSE(Visible(home->m_CloseButton));
  EXPECT_TRUE(Visible(home->m_ApplyButton));
  EXPECT_TRUE(Visible(home->m_RestoreButton));
  window->m_bBidiChanged = 0;
}

class SellerWindowTest : public WindowTest {
 protected:
  SellerWindowTest() : WindowTest("zarnjswr_qwa_seller") {}
};

TEST_F(SellerWindowTest, TheSellerLayoutHasNoCloseAndHelpOrdersInk) {
  CQWATabDlg* window = Open(100);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->HomePage(), nullptr);
  for (int page : {0, 2}) {
    CQWATabPage* tab = Sheet(window)->TabPage(page);
    ASSERT_NE(tab, nullptr);
    tab->Invalidate(TRUE);
    ui::PaintAll();
    EXPECT_FALSE(Visible(tab->m_CloseButton)) << page;
    EXPECT_EQ(WindowText(tab->m_HelpButton), std::string(Resource(IDS_SELLER_HELP))) << page;
  }
}

// ---- The troubleshooting tab's usage -------------------------------------------------------

TEST_F(WindowTest, TheTroubleshootingButtonRecordsItsUsageAlsoWhenItsPageShows) {
  CQWATabDlg* window = Open(102);
  ASSERT_NE(Sheet(window), nullptr);
  const size_t before = UsageLines().size();
  window->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TAB_TROUBLESHOOTING, BN_CLICKED), 0);
  EXPECT_EQ(Sheet(window)->GetActiveIndex(), 2);
  const auto lines = UsageLines();
  ASSERT_EQ(lines.size(), before + 1);
  EXPECT_NE(lines.back().find("6012"), std::string::npos) << lines.back();
}

}  // namespace
}  // namespace assistant_testing
