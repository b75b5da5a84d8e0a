// The registration pages: the registration page and its "are you sure" page without the
// participation programme, the registration-only run, and the registration and participation
// page with its boxes, reminders and Next.
#include "backend_fixture.h"
#include "platform/testing/clock.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::MaintenanceMachine;
using backend_testing::Settings;
namespace ui = platform::ui;

// 2026-03-07 12:00 UTC.
constexpr std::int64_t kSeventhOfMarch = 1772884800000;

// Prepares what the registration pages meet: a serial number and the participation library in the
// system folder. The settings name decides whether the sheet has the two separate registration
// pages or the one combined page.
class RegistrationPagesTest : public BackendTest {
 protected:
  explicit RegistrationPagesTest(const std::string& settings) : BackendTest(Settings(settings)) {
    std::strcpy(host().m_PortInfo.SerialNumber, "SN4711");
    // The library must be in place before a page asks for it. It is a shared object copied under
    // the DLL name, at the path that stands for the system folder on the real file system;
    // overwriting keeps a copy already there from failing the setup.
    const auto retriever = MaintenanceMachine::Host(SystemFolder() + "\\zarnpart.dll");
    std::filesystem::copy_file(
        std::filesystem::path(QVX_OUTSIDE_DIR) / "participation_retriever.so", retriever,
        std::filesystem::copy_options::overwrite_existing);
  }
  // Builds a sheet for the topic and shows one of its pages. The page is named by a pointer to the
  // sheet's member, because the page itself doesn't exist until the sheet does.
  template <typename Page>
  Page& Shown(int nTopic, Page* CInstallBackendWizardSheet::*member) {
    CInstallBackendWizardSheet& sheet = MakeSheet(nTopic);
    Page* page = sheet.*member;
    EXPECT_NE(page, nullptr);
    const auto& pages = sheet.Pages();
    sheet.ShowPageNumber(
        static_cast<int>(std::find(pages.begin(), pages.end(), page) - pages.begin()));
    EXPECT_EQ(sheet.GetActivePage(), page);
    return *page;
  }
  // Writes the whole file anew, so nothing stays from an earlier call. Empty lines leave a file
  // with just its section heading.
  void Preload(const std::string& lines) {
    WriteFile(SystemFolder() + "\\qvxpreld.ini", "[Quorvex Preload]\r\n" + lines);
  }
  // Delivers the click as a message to the page, which handles it before the call returns. To act
  // on a check box, set its state first: the message doesn't change it.
  static void Click(CWnd& page, int id) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, id)));
  }
  static bool AddressOpened() {
    for (const std::string& line : Trace())
      if (line.rfind("http://", 0) == 0 && line.find("registration") != std::string::npos)
        return true;
    return false;
  }
  void SavePicture(const char* name) {
    ui::PaintAll();
    std::filesystem::create_directories(QVX_BACKEND_PICTURES);
    EXPECT_TRUE(
        ui::SaveWindowPicture(sheet_->m_hWnd, std::filesystem::path(QVX_BACKEND_PICTURES) / name));
  }
};

// ---- Without the participation programme -----------------------------------------------------

class RegistrationPageTest : public RegistrationPagesTest {
 protected:
  RegistrationPageTest() : RegistrationPagesTest("zarnjswr_backend_no_plova") {}
};

TEST_F(RegistrationPageTest, NextOpensTheRegistrationAddressAndShowsTheFinalPage) {
  auto& page = Shown(400, &CInstallBackendWizardSheet::m_pPage5);
  SavePicture("registration_page.png");
  Click(page, IDC_BACKEND_NEXT);
  EXPECT_TRUE(AddressOpened());
  EXPECT_EQ(sheet_->GetActivePage(), sheet_->m_pPage3);
  // In a normal run Next leaves the reminder values alone; compare the registration-only run
  // below.
  EXPECT_TRUE(host().m_RegistryCalls.empty());
}

TEST_F(RegistrationPageTest, CancelShowsTheAreYouSurePageAndBackTheOffersPage) {
  auto& page = Shown(400, &CInstallBackendWizardSheet::m_pPage5);
  Click(page, IDC_BACKEND_CANCEL);
  EXPECT_EQ(sheet_->GetActivePage(), sheet_->m_pAreYouSure);
  // The "are you sure" page returns to the registration page, not past it. The sheet is the same
  // throughout, so the page reference taken at the start is still good for the next click.
  Click(*sheet_->m_pAreYouSure, IDC_BACKEND_BACK);
  EXPECT_EQ(sheet_->GetActivePage(), sheet_->m_pPage5);
  Click(page, IDC_BACKEND_BACK);
  EXPECT_EQ(sheet_->GetActivePage(), sheet_->m_pPage4);
}

TEST_F(RegistrationPageTest, TheRegistrationOnlyRunHidesTheStepsAndItsNextRemovesTheDateFirst) {
  // Topic 600 starts the registration-only run, where 400 starts the normal one. The flag checked
  // next is global and is set on the way.
  auto& page = Shown(600, &CInstallBackendWizardSheet::m_pPage5);
  ASSERT_EQ(g_bRegistrationOnly, 1);
  CString title;
  page.m_Title.GetWindowText(title);
  EXPECT_EQ(std::string(title), "Register Your Printer");
  EXPECT_FALSE(page.m_BackButton.IsWindowEnabled());
  EXPECT_FALSE(page.m_TextNote.IsWindowVisible());
  EXPECT_FALSE(page.m_Steps[0].IsWindowVisible());
  EXPECT_EQ(page.m_nStepBitmap, static_cast<UINT>(IDB_BACKEND_STEPS_NONE));
  Click(page, IDC_BACKEND_NEXT);
  ASSERT_FALSE(host().m_RegistryCalls.empty());
  // Checked as the first entry, because the date must be gone before anything else is recorded.
  EXPECT_EQ(host().m_RegistryCalls.front(), "DeletePrinterRegValue RegInstallTime Office");
  EXPECT_TRUE(AddressOpened());
}

TEST_F(RegistrationPageTest, TheRemindBoxStartsAsThePreloadFileSays) {
  const struct {
    const char* lines;
    int check;
  } cases[] = {
      {"", BST_CHECKED},
      {"RemindMe=0\r\n", BST_UNCHECKED},
      {"RemindMe=1\r\n", BST_CHECKED},
      {"RemindMe=Default\r\n", BST_CHECKED},
      // Any other text: the template's state (clear).
      {"RemindMe=xyz\r\n", BST_UNCHECKED},
  };
  for (const auto& c : cases) {
    // The file has to be written before the page is shown, because the box takes its state then.
    // That is why a new sheet is built for each case.
    Preload(c.lines);
    auto& page = Shown(400, &CInstallBackendWizardSheet::m_pAreYouSure);
    EXPECT_EQ(page.m_RemindCheck.GetCheck(), c.check) << c.lines;
    // Takes the sheet down before clearing the installation state, so the next case begins like
    // the first.
    sheet_.reset();
    ResetInstallState();
  }
}

TEST_F(RegistrationPageTest, FinishWithTheBoxCheckedArmsTheReminderAndEndsTheWizard) {
  // Holds the time still while the reminder date is taken.
  platform::clock::ManualClock clock(kSeventhOfMarch);
  auto& page = Shown(400, &CInstallBackendWizardSheet::m_pAreYouSure);
  SavePicture("are_you_sure.png");
  page.m_RemindCheck.SetCheck(BST_CHECKED);
  Click(page, IDC_BACKEND_FINISH);
  // The flag comes first and the date second. Both carry the printer's name, since the reminder is
  // kept per printer.
  EXPECT_EQ(host().m_RegistryCalls,
            (std::vector<std::string>{"SetPrinterRegFlag ShowRegReminder 1 Office",
                                      "SetSystemDateValue RegInstallTime Office"}));
  // These are the arguments the wizard ends with; the registration-only run below differs in
  // bLaunchApp.
  EXPECT_TRUE(TraceHas({"CInstallBackendWizardSheet::ExitInstallBackendWizard()", "bPlaceIcon:1",
                        "bLaunchApp:1", "bLastPage:1"}));
}

TEST_F(RegistrationPageTest, FinishWithTheBoxClearRemovesOnlyTheDate) {
  auto& page = Shown(400, &CInstallBackendWizardSheet::m_pAreYouSure);
  page.m_RemindCheck.SetCheck(BST_UNCHECKED);
  Click(page, IDC_BACKEND_FINISH);
  // The exact list shows that the flag is not written as 0 here; removing the date is the one
  // change.
  EXPECT_EQ(host().m_RegistryCalls,
            std::vector<std::string>{"DeletePrinterRegValue RegInstallTime Office"});
}

TEST_F(RegistrationPageTest, FinishOfTheRegistrationOnlyRunLaunchesNothing) {
  CInstallBackendWizardSheet& sheet = MakeSheet(600);
  sheet.ShowPageNumber(
      static_cast<int>(std::find(sheet.Pages().begin(), sheet.Pages().end(), sheet.m_pAreYouSure) -
                       sheet.Pages().begin()));
  // The box is left as the page set it, because this test looks at how the wizard ends and not at
  // the reminder.
  Click(*sheet.m_pAreYouSure, IDC_BACKEND_FINISH);
  EXPECT_TRUE(TraceHas({"bPlaceIcon:1", "bLaunchApp:0", "bLastPage:1"}));
}

TEST_F(RegistrationPageTest, AFinishOnAPageWithoutASheetDoesNothing) {
  CAreYouSure page;
  // Called directly, since a page that was never created has no window to send a message to.
  page.OnFinishButton();
  EXPECT_TRUE(host().m_RegistryCalls.empty());
  EXPECT_FALSE(TraceHas({"CInstallBackendWizardSheet::ExitInstallBackendWizard()"}));
}

class RegistrationOffPageTest : public RegistrationPagesTest {
 protected:
  RegistrationOffPageTest() : RegistrationPagesTest("zarnjswr_backend_reg_off_plain") {}
};

TEST_F(RegistrationOffPageTest, NextWithTheRegistrationSwitchedOffOpensNoAddress) {
  auto& page = Shown(400, &CInstallBackendWizardSheet::m_pPage5);
  Click(page, IDC_BACKEND_NEXT);
  EXPECT_FALSE(AddressOpened());
  // The missing address doesn't hold the user back: Next still leads to the final page.
  EXPECT_EQ(sheet_->GetActivePage(), sheet_->m_pPage3);
}

// ---- With the participation programme ------------------------------------------------------

class ConnectPageTest : public RegistrationPagesTest {
 protected:
  explicit ConnectPageTest(const std::string& settings = "zarnjswr")
      : RegistrationPagesTest(settings) {}
  CInstallBackendPage5Connect& Page() {
    return Shown(400, &CInstallBackendWizardSheet::m_pPage5Connect);
  }
  static std::string LastLevel() {
    const auto record = MaintenanceMachine::Record("participation.txt");
    return record.empty() ? "<none>" : record.back();
  }
};

TEST_F(ConnectPageTest, TheBoxesStartRegisterCheckedAndParticipationClear) {
  auto& page = Page();
  SavePicture("connect_page.png");
  EXPECT_EQ(page.m_RegisterCheck.GetCheck(), BST_CHECKED);
  EXPECT_EQ(page.m_ParticipateCheck.GetCheck(), BST_UNCHECKED);
  EXPECT_TRUE(page.m_HelpLink.IsWindowEnabled());
}

// The register box is checked from the start, so Next opens the address. Participation is clear,
// so the reminder flag is asked for; with no flag stored, the reminder is armed.
TEST_F(ConnectPageTest, NextWithParticipationClearAndNoFlagArmsTheReminderAndDeclines) {
  platform::clock::ManualClock clock(kSeventhOfMarch);
  auto& page = Page();
  Click(page, IDC_BACKEND_NEXT);
  EXPECT_TRUE(AddressOpened());
  EXPECT_EQ(host().m_RegistryCalls,
            (std::vector<std::string>{"GetPrinterRegFlag ShowPlovaReminder Office",
                                      "SetSystemDateValue PlovaInstallTime Office"}));
  EXPECT_EQ(LastLevel(), "set\tlevel=3\tresult=1");
  EXPECT_EQ(sheet_->GetActivePage(), sheet_->m_pPage3);
}

TEST_F(ConnectPageTest, NextWithTheReminderSwitchedOffRemovesTheDate) {
  // A stored 0 is different from no flag at all: it switches the reminder off, and Next removes
  // the date instead of setting it.
  host().m_PrinterFlags["ShowPlovaReminder"] = 0;
  auto& page = Page();
  // SetCheck sends no notification, so the box changes without the reminder that a real click
  // would bring up.
  page.m_RegisterCheck.SetCheck(BST_UNCHECKED);
  Click(page, IDC_BACKEND_NEXT);
  EXPECT_FALSE(AddressOpened());
  EXPECT_EQ(host().m_RegistryCalls.back(), "DeletePrinterRegValue PlovaInstallTime Office");
}

TEST_F(ConnectPageTest, NextWithParticipationCheckedJoinsAndRemovesTheDate) {
  auto& page = Page();
  page.m_ParticipateCheck.SetCheck(BST_CHECKED);
  Click(page, IDC_BACKEND_NEXT);
  EXPECT_EQ(LastLevel(), "set\tlevel=2\tresult=1");
  // Joining makes the reminder pointless, so its flag isn't even asked for and the date is
  // removed.
  EXPECT_EQ(host().m_RegistryCalls,
            std::vector<std::string>{"DeletePrinterRegValue PlovaInstallTime Office"});
}

TEST_F(ConnectPageTest, ClearingTheRegisterBoxShowsTheReminderAtOnceAndCheckingItRemovesTheDate) {
  auto& page = Page();
  bool reminder_shown = false;
  // Must be arranged before the click. The reminder is modal, so the click doesn't return until
  // something closes it, and this closes it with Escape.
  ui::WhenIdle([&] {
    reminder_shown = true;
    ui::PressKey(VK_ESCAPE);
  });
  page.m_RegisterCheck.SetCheck(BST_UNCHECKED);
  // The box was already cleared above; this message makes the page look at it and react.
  Click(page, IDC_BACKEND_REGISTER_CHECK);
  EXPECT_TRUE(reminder_shown);
  page.m_RegisterCheck.SetCheck(BST_CHECKED);
  Click(page, IDC_BACKEND_REGISTER_CHECK);
  // One entry for both clicks: the reminder left with Escape recorded nothing, and checking the
  // box again removed the date.
  EXPECT_EQ(host().m_RegistryCalls,
            std::vector<std::string>{"DeletePrinterRegValue RegInstallTime Office"});
}

TEST_F(ConnectPageTest, ClearingTheParticipationBoxRemindsAndDeclinesCheckingItJoins) {
  auto& page = Page();
  // Joins first, so that the level recorded after the box is cleared can be seen to change from 2
  // to 3.
  page.m_ParticipateCheck.SetCheck(BST_CHECKED);
  Click(page, IDC_BACKEND_PARTICIPATE_CHECK);
  EXPECT_EQ(LastLevel(), "set\tlevel=2\tresult=1");
  bool reminder_shown = false;
  // Arranged ahead of the second click, which waits inside the modal reminder until Escape
  // arrives.
  ui::WhenIdle([&] {
    reminder_shown = true;
    ui::PressKey(VK_ESCAPE);
  });
  page.m_ParticipateCheck.SetCheck(BST_UNCHECKED);
  Click(page, IDC_BACKEND_PARTICIPATE_CHECK);
  EXPECT_TRUE(reminder_shown);
  // The decline is recorded even though the reminder was left with Escape.
  EXPECT_EQ(LastLevel(), "set\tlevel=3\tresult=1");
}

TEST_F(ConnectPageTest, TheLocaleKeyEndsInTheUsersLocale) {
  // The key, an underscore and the locale's eight digits are joined. An empty key stays empty and
  // doesn't become "_00000409".
  EXPECT_EQ(std::string(CInstallBackendPage5Connect::GetLocaleSettingKey("IDO_X")),
            "IDO_X_00000409");
  EXPECT_EQ(std::string(CInstallBackendPage5Connect::GetLocaleSettingKey("")), "");
}

class LocaleConnectPageTest : public ConnectPageTest {
 protected:
  LocaleConnectPageTest() : ConnectPageTest("zarnjswr_backend_plova_locale") {}
};

TEST_F(LocaleConnectPageTest, TheParticipationBoxStartsAsTheLocalesSettingSays) {
  // The box starts clear under the default settings, so the check mark comes from the setting for
  // this locale.
  EXPECT_EQ(Page().m_ParticipateCheck.GetCheck(), BST_CHECKED);
}

class NoHelpConnectPageTest : public ConnectPageTest {
 protected:
  NoHelpConnectPageTest() : ConnectPageTest("zarnjswr_no_chm") {}
};

TEST_F(NoHelpConnectPageTest, WithoutCompiledHelpTheLinkIsDisabled) {
  // The same link is enabled under the default settings, as the first test of the combined page
  // checks.
  EXPECT_FALSE(Page().m_HelpLink.IsWindowEnabled());
}

}  // namespace
