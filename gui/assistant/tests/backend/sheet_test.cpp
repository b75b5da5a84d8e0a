// The install back-end sheet: its pages by topic, product and ink record, its start page, the
// install mutex and "Install Running", the window rules and the full run's initialisation.
#include "backend_fixture.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::Settings;
namespace ui = platform::ui;

const std::vector<std::string> kTopic400 = {
    "CInstallBackendPage1", "CInstallBackendAutoAlignPage2", "CSelectLanguage",
    "CInstallBackendPage4", "CInstallBackendPage5Connect",   "CInstallBackendPage3"};

// A CD that offers a companion application, so that the sheets need their language page.
class AutoAlignSheetTest : public BackendTest {
 protected:
  AutoAlignSheetTest()
      : BackendTest(Settings("zarnjswr_backend_auto", "[Drives]\nC=fixed\nD=cdrom\n")) {
    WriteFile("D:\\qvxcd1.id", "");
    WriteFile("D:\\photo\\German\\setup.exe", "");
  }
};

TEST_F(AutoAlignSheetTest, TopicsOutsideTheInstallListBuildListBAlone) {
  EXPECT_EQ(PageNames(BuildSheet(400)), kTopic400);
  EXPECT_EQ(g_bLanguagePageAdded, 1);
}

TEST_F(AutoAlignSheetTest, TopicsOfTheInstallListBuildListsAEAndBAndStartWhereTheTopicSays) {
  std::vector<std::string> expected = kTopic400;
  expected.push_back("CSelectLanguage");
  expected.insert(expected.end(), kTopic400.begin(), kTopic400.end());
  CInstallBackendWizardSheet& sheet = MakeSheet(410);
  ASSERT_EQ(PageNames(sheet), expected);
  EXPECT_EQ(sheet.GetActiveIndex(), 2);
  auto* language = dynamic_cast<CSelectLanguage*>(sheet.Pages()[2]);
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(language->m_bFixedLanguageList, 1);
  EXPECT_EQ(dynamic_cast<CSelectLanguage*>(sheet.Pages()[6])->m_bFixedLanguageList, 0);
}

TEST_F(BackendTest, WithoutTheLanguagePageTheListsHaveNone) {
  EXPECT_EQ(PageNames(BuildSheet(400)),
            (std::vector<std::string>{"CInstallBackendPage1", "CInstallBackendCartPage2",
                                      "CInstallBackendPage4", "CInstallBackendPage5Connect",
                                      "CInstallBackendPage3"}));
  EXPECT_EQ(g_bLanguagePageAdded, 0);
}

TEST_F(AutoAlignSheetTest, TheStartPageFollowsTheTopic) {
  const struct {
    int topic;
    int page;
  } cases[] = {{410, 2}, {412, 5}, {413, 3}, {414, 5}, {415, 4}, {416, 1}, {420, 0}, {421, 0}};
  for (const auto& c : cases) {
    CInstallBackendWizardSheet& sheet = MakeSheet(c.topic, FALSE);
    EXPECT_EQ(sheet.GetActiveIndex(), c.page) << c.topic;
    sheet_.reset();
  }
}

TEST_F(AutoAlignSheetTest, TheApplicationsTopicOpensOnItsLanguagePage) {
  std::vector<std::string> expected = {"CSelectLanguage"};
  expected.insert(expected.end(), kTopic400.begin(), kTopic400.end());
  CInstallBackendWizardSheet& sheet = MakeSheet(420, FALSE);
  EXPECT_EQ(PageNames(sheet), expected);
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
}

TEST_F(BackendTest, WithNothingToChooseTheApplicationsTopicOpensOnTheFirstPage) {
  CInstallBackendWizardSheet& sheet = MakeSheet(420, FALSE);
  ASSERT_FALSE(sheet.Pages().empty());
  EXPECT_EQ(PageNames(sheet)[0], "CInstallBackendPage1");
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
}

class RegistrationOnlySheetTest : public BackendTest {
 protected:
  RegistrationOnlySheetTest()
      : BackendTest(Settings("zarnjswr_backend_no_plova", "[Drives]\nC=fixed\nD=cdrom\n")) {
    WriteFile("D:\\qvxcd1.id", "");
    WriteFile("D:\\photo\\German\\setup.exe", "");
  }
};

TEST_F(RegistrationOnlySheetTest, TheRegistrationTopicOpensOnThePageAfterTheOffers) {
  CInstallBackendWizardSheet& sheet = MakeSheet(600, FALSE);
  EXPECT_EQ(g_bRegistrationOnly, 1);
  EXPECT_EQ(g_bLanguagePageAdded, 1);
  const auto names = PageNames(sheet);
  ASSERT_GE(names.size(), 5u);
  EXPECT_EQ(names[3], "CInstallBackendPage4");
  EXPECT_EQ(sheet.GetActiveIndex(), 4);
}

// The alignment pages by ink style and cartridges, without automatic alignment.
TEST_F(BackendTest, TheAlignmentPageFollowsTheInkStyleAndCartridges) {
  const struct {
    DWORD style, cart1, cart2;
    const char* page;
  } cases[] = {
      {1, 0x30, 0x50, "CInstallBackendPage2"},
      {2, 0x30, 0x50, "CInstallBackendCartPage2"},
      {4, 0x30, 0x71, "CInstallBackendPhotoCartPage2"},
      {2, 0x20, 0x71, "CInstallBackendSingleCartPage2"},  // no cartridge wins over the photo one
      {3, 0x30, 0x50, "CInstallBackendSingleCartPage2"},
  };
  for (const auto& c : cases) {
    host().m_InkInfo.InkStyle = c.style;
    host().m_InkInfo.iLogCartID1 = c.cart1;
    host().m_InkInfo.iLogCartID2 = c.cart2;
    const auto names = PageNames(BuildSheet(400));
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "CInstallBackendPage1");
    EXPECT_EQ(names[1], c.page) << c.style << " " << c.cart1 << " " << c.cart2;
    sheet_.reset();
  }
}

class ScanAlignSheetTest : public BackendTest {
 protected:
  ScanAlignSheetTest() : BackendTest(Settings("zarnjswr_psw_scan_align")) {}
};

TEST_F(ScanAlignSheetTest, AStandAloneScanAlignmentTakesTheScanPage) {
  host().m_InkInfo.iLogCartID1 = 0x20;
  host().m_InkInfo.iLogCartID2 = 0x71;
  EXPECT_EQ(PageNames(BuildSheet(400))[1], "CInstallBackendScanCartPage2");
}

// A CD that offers a companion application, with the demo product's settings.
class CdSheetTest : public BackendTest {
 protected:
  CdSheetTest() : BackendTest(Settings("zarnjswr", "[Drives]\nC=fixed\nD=cdrom\n")) {
    WriteFile("D:\\qvxcd1.id", "");
    WriteFile("D:\\photo\\German\\setup.exe", "");
  }
};

TEST_F(CdSheetTest, AnInvalidInkStyleIsTracedAndLeavesItsListWithoutPages) {
  host().m_InkInfo.InkStyle = 5;
  EXPECT_TRUE(PageNames(BuildSheet(400)).empty());
  EXPECT_TRUE(TraceHas({"**********************************", "----Warning! Invalid InkStyle!----",
                        "**********************************"}));
  sheet_.reset();
  // The install list keeps its language page.
  EXPECT_EQ(PageNames(BuildSheet(410)), std::vector<std::string>{"CSelectLanguage"});
}

TEST_F(BackendTest, InstallRunningIsOneWhileTheSheetLivesAndZeroAfter) {
  BuildSheet(400);
  EXPECT_EQ(PrinterDword("QWA", "Install Running"), 1);
  sheet_.reset();
  EXPECT_EQ(PrinterDword("QWA", "Install Running"), 0);
}

TEST_F(BackendTest, TwoSheetsBothCreateTheMutexAndASheetEndedWithoutItsExitReleasesIt) {
  CInstallBackendWizardSheet& first = MakeSheet(420, FALSE);
  auto second = std::unique_ptr<CWnd>(SubWindowCreators().InstallBackendSheet(421, FALSE));
  auto* other = dynamic_cast<CInstallBackendWizardSheet*>(second.get());
  ASSERT_NE(other, nullptr);
  EXPECT_NE(first.m_hInstallMutex, nullptr);
  EXPECT_NE(other->m_hInstallMutex, nullptr);
  const auto trace = Trace();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "CreateMutex succeeded!"), 2);
  EXPECT_TRUE(SubWindowCreators().InstallBackendHoldsMutex(other));
  second.reset();
  sheet_.reset();
  HANDLE left = ::OpenMutexA(SYNCHRONIZE, FALSE, "QuorvexInstallBackEnd");
  EXPECT_EQ(left, nullptr);
  if (left) ::CloseHandle(left);
}

TEST_F(AutoAlignSheetTest, EveryPageTurnsReturnIntoSpaceOnlyInKeyboardMessages) {
  CInstallBackendWizardSheet& sheet = BuildSheet(410);
  for (CPropertyPage* page : sheet.Pages()) {
    auto* framed = dynamic_cast<CQWAPage*>(page);
    ASSERT_NE(framed, nullptr);
    EXPECT_TRUE(framed->KeyRules() & CQWAFrame::kReturnAsSpace)
        << page->GetRuntimeClass()->m_lpszClassName;
  }
}

TEST_F(BackendTest, CtrlTabAltF4AndTheCloseBoxDoNothing) {
  CInstallBackendWizardSheet& sheet = MakeSheet(410);
  const int page = sheet.GetActiveIndex();
  ::SetForegroundWindow(sheet.m_hWnd);
  ::SetFocus(sheet.GetActivePage()->m_hWnd);
  ui::PressKey(VK_TAB, ui::kControl);
  ui::RunUntilIdle();
  EXPECT_EQ(sheet.GetActiveIndex(), page);
  ui::PressKey(VK_F4, ui::kAlt);
  ui::RunUntilIdle();
  sheet.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  sheet.SendMessage(WM_CLOSE, 0, 0);
  ui::RunUntilIdle();
  EXPECT_TRUE(::IsWindow(sheet.m_hWnd));
}

class FullRunTest : public BackendTest {
 protected:
  FullRunTest() = default;
};

TEST_F(FullRunTest, APortWithoutAlignmentInstallsTheAppsRunsTheHelperAndOpensOnPage2) {
  host().m_PortInfo.iPortType = 9;
  CInstallBackendWizardSheet& sheet = MakeSheet(400);
  EXPECT_EQ(sheet.GetActiveIndex(), 2);
  const auto trace = Trace();
  const auto bundled = std::find(trace.begin(), trace.end(), "InstallBundledApps()");
  ASSERT_NE(bundled, trace.end());
  EXPECT_NE(std::find(bundled, trace.end(), "GetCustomInstallRegValue() return value:"),
            trace.end());
  EXPECT_EQ(sheet.m_bTopMostPending, 1);
  // The first erase of the sheet puts it back among the ordinary windows.
  sheet.SendMessage(WM_ERASEBKGND, 0, 0);
  EXPECT_EQ(sheet.m_bTopMostPending, 0);
  EXPECT_FALSE(::GetWindowLongA(sheet.m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(FullRunTest, AnAlignmentRunOpensOnTheFirstPage) {
  host().m_bPromptInstallAlignment = 1;
  CInstallBackendWizardSheet& sheet = MakeSheet(400);
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_EQ(sheet.m_bTopMostPending, 0);
  CString title;
  sheet.GetWindowText(title);
  EXPECT_EQ(std::string(title), "Quorvex Printer Setup");
}

}  // namespace
