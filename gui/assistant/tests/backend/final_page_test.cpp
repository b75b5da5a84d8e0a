// The final back-end page: the icon and launch boxes by the preload file and the programs
// found, the icon pictures that follow the box, the step list, and what Finish hands the end.
#include "backend_fixture.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::Settings;
namespace ui = platform::ui;

// Both programs are on the disk by default, so a test that needs one missing removes it before it
// asks for the page. The settings name picks the printer model.
class FinalPageTest : public BackendTest {
 protected:
  explicit FinalPageTest(const std::string& settings = "zarnjswr")
      : BackendTest(Settings(settings)) {
    InstallCompanion(ProgramFiles() + "\\Quorvex\\Centre\\qvxcentre.exe");
    InstallCompanion(ProgramFiles() + "\\Quorvex\\Startdeck\\qvxdeck.exe");
  }
  // Takes whole lines with their line ends. It is called before ShownPage, since the boxes get
  // their first state from this file when the page comes up.
  void Preload(const std::string& lines) {
    WriteFile(SystemFolder() + "\\qvxpreld.ini", "[Quorvex Preload]\r\n" + lines);
  }
  // The final page shown in the wizard of the post-install topic (or of `topic`).
  CInstallBackendPage3& ShownPage(int topic = 400) {
    CInstallBackendWizardSheet& sheet = MakeSheet(topic);
    // The page's number is looked up, not assumed, because the list of pages belongs to the sheet
    // made for the topic.
    const auto& pages = sheet.Pages();
    const auto at = std::find(pages.begin(), pages.end(), sheet.m_pPage3);
    // An EXPECT, since the ASSERT macros return without a value and cannot stand in a function
    // that returns a reference.
    EXPECT_NE(at, pages.end());
    sheet.ShowPageNumber(static_cast<int>(at - pages.begin()));
    EXPECT_EQ(sheet.GetActivePage(), sheet.m_pPage3);
    return *sheet.m_pPage3;
  }
  // Sent to the page as the button's own click would be, so the page's command handler runs before
  // this returns.
  void ClickFinish(CInstallBackendPage3& page) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BACKEND_FINISH, BN_CLICKED),
                     reinterpret_cast<LPARAM>(page.m_FinishButton.m_hWnd));
  }
  // The choices are read from the trace of the sheet's exit, where they appear as numbers;
  // bLastPage:1 shows that the run ended from the last page.
  static bool FinishedWith(int icon, int launch) {
    return TraceHas({"CInstallBackendWizardSheet::ExitInstallBackendWizard()",
                     "bPlaceIcon:" + std::to_string(icon), "bLaunchApp:" + std::to_string(launch),
                     "bLastPage:1"});
  }
};

TEST_F(FinalPageTest, TheIconBoxIsClearedOnlyByAnExactZero) {
  // A missing key, another word and 1 all leave the box ticked; the value 0 under the model's own
  // key is what clears it.
  const struct {
    const char* lines;
    int check;
  } cases[] = {
      {"", BST_CHECKED},
      {"DesktopIconStartdeck=0\r\n", BST_UNCHECKED},
      // The default text in another case is neither the default nor "0".
      {"DesktopIconStartdeck=DEFAULT\r\n", BST_CHECKED},
      {"DesktopIconStartdeck=1\r\n", BST_CHECKED},
      // The key of another product does not count on a Startdeck model.
      {"DesktopIconVSK=0\r\n", BST_CHECKED},
  };
  for (const auto& c : cases) {
    Preload(c.lines);
    EXPECT_EQ(ShownPage().m_IconCheck.GetCheck(), c.check) << c.lines;
    // The old wizard goes first and the global state after it, so the next case starts from a new
    // sheet that reads the new preload file.
    sheet_.reset();
    ResetInstallState();
  }
}

TEST_F(FinalPageTest, OnAStartdeckModelOnlyStartdecksLaunchValueCounts) {
  // LaunchAIO=0 changes nothing here, alone or beside LaunchStartdeck=1. As with the icon box, a
  // value that is no number, such as maybe, keeps the tick.
  const struct {
    const char* lines;
    int check;
  } cases[] = {
      {"LaunchStartdeck=1\r\nLaunchAIO=0\r\n", BST_CHECKED},
      {"LaunchAIO=0\r\n", BST_CHECKED},
      {"LaunchStartdeck=0\r\n", BST_UNCHECKED},
      {"LaunchStartdeck=maybe\r\n", BST_CHECKED},
  };
  for (const auto& c : cases) {
    Preload(c.lines);
    CInstallBackendPage3& page = ShownPage();
    EXPECT_EQ(page.m_LaunchCheck.GetCheck(), c.check) << c.lines;
    // A cleared box is still offered: the preload value sets the tick, not the visibility.
    EXPECT_TRUE(page.m_LaunchCheck.IsWindowVisible());
    sheet_.reset();
    ResetInstallState();
  }
}

TEST_F(FinalPageTest, ClearingTheIconBoxEmptiesTheIconsAndCheckingItAgainRestoresThem) {
  CInstallBackendPage3& page = ShownPage();
  EXPECT_EQ(page.m_nIconBitmap1, static_cast<UINT>(IDB_BACKEND_ICON1));
  EXPECT_TRUE(page.m_IconLabel.IsWindowVisible());
  CString label;
  page.m_IconLabel.GetWindowText(label);
  EXPECT_EQ(std::string(label), "Startdeck");
  // Bit 1 of the flags says that the box on this page stands for the Startdeck icon.
  EXPECT_EQ(sheet_->m_nIconFlags & 1, 1);
  // Everything is painted first, so that the saved picture holds the finished page.
  ui::PaintAll();
  std::filesystem::create_directories(QVX_BACKEND_PICTURES);
  EXPECT_TRUE(ui::SaveWindowPicture(
      sheet_->m_hWnd, std::filesystem::path(QVX_BACKEND_PICTURES) / "final_page.png"));

  // SetCheck changes the tick without notifying the parent, so the click message has to be sent by
  // hand for the page to swap its pictures.
  page.m_IconCheck.SetCheck(BST_UNCHECKED);
  page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BACKEND_ICON_CHECK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(page.m_IconCheck.m_hWnd));
  // The box governs both pictures and the label together; a change to one without the others would
  // leave half an icon on the drawn desktop.
  EXPECT_EQ(page.m_nIconBitmap1, static_cast<UINT>(IDB_BACKEND_NO_ICON));
  EXPECT_EQ(page.m_nIconBitmap2, static_cast<UINT>(IDB_BACKEND_NO_ICON));
  EXPECT_FALSE(page.m_IconLabel.IsWindowVisible());
  page.m_IconCheck.SetCheck(BST_CHECKED);
  page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BACKEND_ICON_CHECK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(page.m_IconCheck.m_hWnd));
  EXPECT_EQ(page.m_nIconBitmap1, static_cast<UINT>(IDB_BACKEND_ICON1));
  EXPECT_EQ(page.m_nIconBitmap2, static_cast<UINT>(IDB_BACKEND_ICON2));
  EXPECT_TRUE(page.m_IconLabel.IsWindowVisible());
}

// No click is sent here: the page must apply the box's first state to the pictures by itself when
// it is shown.
TEST_F(FinalPageTest, APreloadedClearIconBoxStartsWithoutTheIconPictures) {
  Preload("DesktopIconStartdeck=0\r\n");
  CInstallBackendPage3& page = ShownPage();
  EXPECT_EQ(page.m_nIconBitmap1, static_cast<UINT>(IDB_BACKEND_NO_ICON));
  EXPECT_FALSE(page.m_IconLabel.IsWindowVisible());
}

TEST_F(FinalPageTest, TheFullStepListEndsOnThisPage) {
  CInstallBackendPage3& page = ShownPage();
  EXPECT_EQ(page.m_nStepBitmap, static_cast<UINT>(IDB_BACKEND_BANNER_SIDE_RTL));
  // All rows are visible in the full list, and the one at index 4 is the fifth and last step.
  for (auto& row : page.m_Steps) EXPECT_TRUE(row.IsWindowVisible());
  CString last;
  page.m_Steps[4].GetWindowText(last);
  EXPECT_EQ(std::string(last), "Step 5");
}

TEST_F(FinalPageTest, ANetworkPrinterGetsTheShortList) {
  // Set before the page is shown, because the page chooses its step list then.
  host().m_PortInfo.iPortType = 5;
  CInstallBackendPage3& page = ShownPage();
  EXPECT_EQ(page.m_nStepBitmap, static_cast<UINT>(IDB_BACKEND_STEPS_SHORT));
  // The short list keeps the rows at index 0 to 2 and hides the two after them.
  EXPECT_TRUE(page.m_Steps[2].IsWindowVisible());
  EXPECT_FALSE(page.m_Steps[3].IsWindowVisible());
  EXPECT_FALSE(page.m_Steps[4].IsWindowVisible());
}

TEST_F(FinalPageTest, FinishHandsBothChoicesToTheEnd) {
  CInstallBackendPage3& page = ShownPage();
  // No click message follows, so Finish has to read the box itself and not a value remembered from
  // the last click.
  page.m_LaunchCheck.SetCheck(BST_UNCHECKED);
  ClickFinish(page);
  EXPECT_TRUE(FinishedWith(1, 0));
  // The host is asked to shut down exactly once, with the back end named as the caller.
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerBackEnd});
}

TEST_F(FinalPageTest, AFinishOnAPageNeverShownDoesNothing) {
  CInstallBackendWizardSheet& sheet = MakeSheet(400, FALSE);
  // Making the sheet may already have called the host, so the record is emptied to leave just what
  // the finish does.
  host().m_Calls.clear();
  // Called directly, since a page that was never shown has no button to press.
  SubWindowCreators().InstallBackendFinish(&sheet);
  EXPECT_FALSE(TraceHas({"CInstallBackendWizardSheet::ExitInstallBackendWizard()"}));
  EXPECT_TRUE(host().m_Calls.empty());
}

class PlainModelFinalPageTest : public FinalPageTest {
 protected:
  PlainModelFinalPageTest() : FinalPageTest("zarnjswr_backend_plain") {}
};

// Hiding the launch box does not clear it. It stays ticked, and Finish passes on the tick, so the
// exit gets bLaunchApp:1 and must not take that as proof that a program exists.
TEST_F(PlainModelFinalPageTest, AModelWithNeitherProgramHidesLaunchButFinishStillPassesIt) {
  CInstallBackendPage3& page = ShownPage();
  EXPECT_FALSE(page.m_LaunchCheck.IsWindowVisible());
  EXPECT_EQ(page.m_LaunchCheck.GetCheck(), BST_CHECKED);
  // Here the icon box is offered under bit 4, where the Startdeck page above sets bit 1.
  EXPECT_EQ(sheet_->m_nIconFlags & 4, 4);
  ClickFinish(page);
  EXPECT_TRUE(FinishedWith(1, 1));
}

class AllInOneFinalPageTest : public FinalPageTest {
 protected:
  AllInOneFinalPageTest() : FinalPageTest("zarnjswr_psw_aio") {}
};

TEST_F(AllInOneFinalPageTest, WithoutItsCentreBothBoxesAreClearedAndDisabled) {
  // Removed after the base class has installed it and before the page looks for it. Startdeck's
  // program stays on the disk, yet it does not keep the boxes alive on this model.
  std::filesystem::remove(machine_.Host(ProgramFiles() + "\\Quorvex\\Centre\\qvxcentre.exe"));
  CInstallBackendPage3& page = ShownPage();
  EXPECT_EQ(page.m_IconCheck.GetCheck(), BST_UNCHECKED);
  EXPECT_FALSE(page.m_IconCheck.IsWindowEnabled());
  EXPECT_EQ(page.m_LaunchCheck.GetCheck(), BST_UNCHECKED);
  EXPECT_FALSE(page.m_LaunchCheck.IsWindowEnabled());
  EXPECT_FALSE(page.m_IconPicture1.IsWindowVisible());
  EXPECT_EQ(page.m_nDesktopBitmap, static_cast<UINT>(IDB_BACKEND_DESKTOP));
  ClickFinish(page);
  // Disabled boxes are passed as cleared, so the end places no icon and launches nothing.
  EXPECT_TRUE(FinishedWith(0, 0));
}

TEST_F(AllInOneFinalPageTest, WithItsCentreTheDesktopShowsTheIcon) {
  CInstallBackendPage3& page = ShownPage();
  EXPECT_EQ(page.m_nDesktopBitmap, static_cast<UINT>(IDB_BACKEND_DESKTOP_ICON));
  CString label;
  page.m_IconLabel.GetWindowText(label);
  EXPECT_EQ(std::string(label), "Startdeck");  // Startdeck comes first for the label
}

class RegistrationOffFinalPageTest : public FinalPageTest {
 protected:
  RegistrationOffFinalPageTest() : FinalPageTest("zarnjswr_backend_reg_off") {}
};

// With registration off the list loses its last row, so index 3, the fourth row, is the last one
// visible.
TEST_F(RegistrationOffFinalPageTest, TheOffersStepIsHiddenAndTheFinishStepIsCurrent) {
  CInstallBackendPage3& page = ShownPage();
  EXPECT_EQ(page.m_nStepBitmap, static_cast<UINT>(IDB_BACKEND_ALIGN_SIDE_RTL));
  EXPECT_FALSE(page.m_Steps[4].IsWindowVisible());
  EXPECT_TRUE(page.m_Steps[3].IsWindowVisible());
}

class RegistrationOnlyFinalPageTest : public FinalPageTest {
 protected:
  RegistrationOnlyFinalPageTest() : FinalPageTest("zarnjswr_backend_no_plova") {}
};

TEST_F(RegistrationOnlyFinalPageTest, TheRegistrationOnlyRunShowsNoStep) {
  CInstallBackendPage3& page = ShownPage(600);
  // An ASSERT, because the checks below mean something only if topic 600 really started a
  // registration-only run.
  ASSERT_EQ(g_bRegistrationOnly, 1);
  EXPECT_EQ(page.m_nStepBitmap, static_cast<UINT>(IDB_BACKEND_STEPS_NONE));
  for (const auto& row : page.m_Steps) EXPECT_FALSE(row.IsWindowVisible());
}

}  // namespace
