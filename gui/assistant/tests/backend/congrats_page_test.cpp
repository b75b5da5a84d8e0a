// The congratulations page: the preload file's answers, the launch box, the participation and
// marketing choices Continue keeps, the program starts, and Continue on the page never shown.
#include "backend_fixture.h"
#include "platform/testing/faults.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::MaintenanceMachine;
using backend_testing::Settings;
namespace ui = platform::ui;

// Ends in the serial number that the constructor below gives the port, so it holds only for tests
// that leave that number alone.
constexpr const char* kMarketingKey = "SOFTWARE\\Quorvex\\Supplies\\QX-400\\SerialNumbers\\SN4711";

// Global because the hook that fills it is a plain function pointer, and a lambda with a capture
// does not convert to one.
std::vector<std::string> g_printed;

class CongratsTest : public BackendTest {
 protected:
  // Puts both companion programs and the participation library in place, so that a test begins
  // with everything installed and takes away what it wants missing. All of this happens before
  // Page makes the sheet.
  explicit CongratsTest(const std::string& settings) : BackendTest(Settings(settings)) {
    std::strcpy(host().m_PortInfo.SerialNumber, "SN4711");
    centre_ = ProgramFiles() + "\\Quorvex\\Centre\\qvxcentre.exe";
    startdeck_ = ProgramFiles() + "\\Quorvex\\Startdeck\\qvxdeck.exe";
    InstallCompanion(centre_);
    InstallCompanion(startdeck_);
    // The test's shared library is copied under a DLL name into the system folder. What it is told
    // ends up in participation.txt, which the tests read back.
    const auto retriever = MaintenanceMachine::Host(SystemFolder() + "\\zarnpart.dll");
    std::filesystem::copy_file(
        std::filesystem::path(QVX_OUTSIDE_DIR) / "participation_retriever.so", retriever,
        std::filesystem::copy_options::overwrite_existing);
    // The list outlives each test, so prints from an earlier one have to be cleared.
    g_printed.clear();
    // The creators' table is shared by the whole process. The old function is kept here and put
    // back by the destructor, or later tests would print into this list.
    saved_print_ = SubWindowCreators().PrintTestPage;
    SubWindowCreators().PrintTestPage = [](const char* printer) { g_printed.push_back(printer); };
  }
  ~CongratsTest() override { SubWindowCreators().PrintTestPage = saved_print_; }

  // Looks for the page by its pointer, because its place depends on which other pages the sheet
  // got. If it were not in the list, the index would be one past the end and the check on the
  // active page would fail. The preload file and the host's values must be set before this call,
  // since the page takes up its answers when it is made and shown.
  CInstallBackendCongratsPage& Page() {
    CInstallBackendWizardSheet& sheet = MakeSheet(400);
    EXPECT_NE(sheet.m_pCongratsPage, nullptr);
    const auto& pages = sheet.Pages();
    sheet.ShowPageNumber(static_cast<int>(
        std::find(pages.begin(), pages.end(), sheet.m_pCongratsPage) - pages.begin()));
    EXPECT_EQ(sheet.GetActivePage(), sheet.m_pCongratsPage);
    return *sheet.m_pCongratsPage;
  }
  // Writes the file anew with only these lines under the section, so nothing from an earlier call
  // remains. Each line brings its own line end.
  void Preload(const std::string& lines) {
    WriteFile(SystemFolder() + "\\qvxpreld.ini", "[Quorvex Preload]\r\n" + lines);
  }
  // Only delivers the notification and does not change the button's state. A test that chooses a
  // radio button therefore sets its check first and then clicks.
  static void Click(CWnd& page, int id) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, id)));
  }
  static long long MarketingValue() {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kMarketingKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
      return -1;
    DWORD value = 0;
    DWORD size = sizeof value;
    const LONG read = ::RegQueryValueExA(key, "MarketingOffers", nullptr, nullptr,
                                         reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(key);
    return read == ERROR_SUCCESS ? value : -1;
  }
  static bool Traced(const std::string& line) { return TraceHas({line}); }

  std::string centre_;
  std::string startdeck_;
  void (*saved_print_)(const char*) = nullptr;
};

class SellerCongratsTest : public CongratsTest {
 protected:
  SellerCongratsTest() : CongratsTest("zarnjswr_backend_seller") {}
};

TEST_F(SellerCongratsTest, ThePreloadAnswers) {
  // The page needs neither a sheet nor a window for this question. The file is read on every call,
  // so the loop below can rewrite it and ask the same page again.
  CInstallBackendCongratsPage page;
  EXPECT_EQ(page.GetPreloadCustomValue("LaunchStartdeck"), 0);  // no file
  // The answers are 3 for "0", 2 for "1" and 1 for the default text in either case or for an
  // absent key. An empty or unknown text gives 0, the same as no file at all.
  const struct {
    const char* lines;
    int answer;
  } cases[] = {
      {"LaunchStartdeck=0\r\n", 3},
      {"LaunchStartdeck=1\r\n", 2},
      {"LaunchStartdeck=Default\r\n", 1},
      {"LaunchStartdeck=dEFAULT\r\n", 1},
      {"", 1},  // an absent key reads as the default text
      {"LaunchStartdeck=yes\r\n", 0},
      {"LaunchStartdeck=\r\n", 0},
  };
  for (const auto& c : cases) {
    Preload(c.lines);
    EXPECT_EQ(page.GetPreloadCustomValue("LaunchStartdeck"), c.answer) << c.lines;
  }
}

TEST_F(SellerCongratsTest, TheLaunchBoxIsClearedOnlyByZero) {
  Preload("LaunchStartdeck=0\r\n");
  EXPECT_EQ(Page().m_LaunchCheck.GetCheck(), BST_UNCHECKED);
  // The first sheet has to go, and its state after it, before the file is rewritten; otherwise the
  // second page would start from what the first one left.
  sheet_.reset();
  ResetInstallState();
  Preload("LaunchStartdeck=Default\r\n");
  CInstallBackendCongratsPage& page = Page();
  EXPECT_EQ(page.m_LaunchCheck.GetCheck(), BST_CHECKED);
  EXPECT_FALSE(page.m_JoinRadio.IsWindowVisible());
  EXPECT_TRUE(page.m_TestPageButton.IsWindowVisible());
  ui::PaintAll();
  std::filesystem::create_directories(QVX_BACKEND_PICTURES);
  EXPECT_TRUE(ui::SaveWindowPicture(
      sheet_->m_hWnd, std::filesystem::path(QVX_BACKEND_PICTURES) / "congrats_page.png"));
}

TEST_F(SellerCongratsTest, WithoutStartdeckTheLaunchBoxIsClearedAndDisabled) {
  // The constructor installed the program, so it is taken away before the page is made and looks
  // for it.
  std::filesystem::remove(MaintenanceMachine::Host(startdeck_));
  CInstallBackendCongratsPage& page = Page();
  EXPECT_EQ(page.m_LaunchCheck.GetCheck(), BST_UNCHECKED);
  EXPECT_FALSE(page.m_LaunchCheck.IsWindowEnabled());
}

TEST_F(SellerCongratsTest, ContinueStartsTheCheckedProgramsQuotedAndEndsTheAssistant) {
  CInstallBackendCongratsPage& page = Page();
  // A value planted only to see that Continue removes it.
  SetHklm("SOFTWARE\\Quorvex\\WebPackage", "InstallRoot", "D:\\web\\");
  // Forgets the calls made while the sheet was built, so that the first code below is the first
  // one Continue sends.
  host().m_Calls.clear();
  Click(page, IDC_BACKEND_NEXT);
  EXPECT_EQ(host().Codes().front(), CBCloseSession);
  // The centre comes before the deck, and each path stands in quotes because a program folder may
  // have spaces in its name.
  EXPECT_EQ(Starts(), (std::vector<std::string>{"\"" + centre_ + "\"", "\"" + startdeck_ + "\""}));
  EXPECT_FALSE(HklmValueExists("SOFTWARE\\Quorvex\\WebPackage", "InstallRoot"));
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerBackEnd});
}

TEST_F(SellerCongratsTest, ContinueOnThePageNeverShownStartsTheCentreByThePreloadAnswer) {
  Preload("OpenAIOC=1\r\n");
  // Made hidden, so the congratulations page has never been shown and its controls have no windows
  // when Continue reaches it through the creators' table.
  CInstallBackendWizardSheet& sheet = MakeSheet(400, FALSE);
  host().m_Calls.clear();
  SubWindowCreators().InstallBackendCongratsContinue(&sheet);
  // The box has no window and reads as cleared: only the answer starts the centre.
  EXPECT_EQ(Starts(), std::vector<std::string>{"\"" + centre_ + "\""});
  EXPECT_EQ(host().Codes().front(), CBCloseSession);
}

class AppSearchCongratsTest : public CongratsTest {
 protected:
  AppSearchCongratsTest() : CongratsTest("zarnjswr_backend_seller_appsearch") {}
};

TEST_F(AppSearchCongratsTest, ASearchAnswerStartsTheCentreWithItsParameterAndWaits) {
  Preload("LaunchAppSearch=1\r\n");
  CInstallBackendCongratsPage& page = Page();
  // With the box cleared, the start below can come only from the search answer in the file.
  page.m_LaunchCheck.SetCheck(BST_UNCHECKED);
  Click(page, IDC_BACKEND_NEXT);
  ASSERT_FALSE(Starts().empty());
  EXPECT_EQ(Starts().front(), "\"" + centre_ + "\" /appsearch");
  // The return code is traced as a line of its own directly after its label.
  EXPECT_TRUE(TraceHas({"CreateProcess() Return Code", "1"}));
}

class PlovaCongratsTest : public CongratsTest {
 protected:
  PlovaCongratsTest() : CongratsTest("zarnjswr_backend_seller_plova") {}
};

TEST_F(PlovaCongratsTest, TheTestPagePrintsAtOnceAndItsButtonIsHidden) {
  CInstallBackendCongratsPage& page = Page();
  // Exactly one entry, so showing the page printed once. No button was clicked.
  EXPECT_EQ(g_printed, std::vector<std::string>{"Office"});
  EXPECT_FALSE(page.m_TestPageButton.IsWindowVisible());
  EXPECT_FALSE(page.m_LaunchCheck.IsWindowVisible());
  // Before a choice is made, both Continue and the marketing box are disabled; the next test shows
  // that joining enables them.
  EXPECT_FALSE(page.m_ContinueButton.IsWindowEnabled());
  EXPECT_FALSE(page.m_MarketingCheck.IsWindowEnabled());
}

TEST_F(PlovaCongratsTest, JoiningWithMarketingKeepsTheConsent) {
  CInstallBackendCongratsPage& page = Page();
  // Setting the check sends no notification, so the click has to follow for the page to react to
  // the choice.
  page.m_JoinRadio.SetCheck(BST_CHECKED);
  Click(page, IDC_BACKEND_JOIN);
  EXPECT_TRUE(page.m_ContinueButton.IsWindowEnabled());
  EXPECT_TRUE(page.m_MarketingCheck.IsWindowEnabled());
  // Can only be set now: the box was disabled until the join choice was clicked.
  page.m_MarketingCheck.SetCheck(BST_CHECKED);
  Click(page, IDC_BACKEND_NEXT);
  EXPECT_TRUE(Traced("ActivityTracker::WriteData(4105, 0, 0, SN4711)"));
  EXPECT_EQ(MarketingValue(), 1);
  const auto participation = MaintenanceMachine::Record("participation.txt");
  ASSERT_FALSE(participation.empty());
  // The last record counts. Joining sets level 2, while the exit tests see level 3 for a declined
  // participation.
  EXPECT_EQ(participation.back(), "set\tlevel=2\tresult=1");
}

TEST_F(PlovaCongratsTest, DecliningKeepsNoConsent) {
  CInstallBackendCongratsPage& page = Page();
  page.m_DeclineRadio.SetCheck(BST_CHECKED);
  Click(page, IDC_BACKEND_DECLINE);
  EXPECT_FALSE(page.m_MarketingCheck.IsWindowEnabled());
  Click(page, IDC_BACKEND_NEXT);
  // Declining writes 255 where joining writes 0; the other arguments are the same.
  EXPECT_TRUE(Traced("ActivityTracker::WriteData(4105, 255, 0, SN4711)"));
  // The value is there and holds 0, so declining is written down and not merely left out.
  EXPECT_EQ(MarketingValue(), 0);
}

TEST_F(PlovaCongratsTest, ASerialNumberWithABackslashWritesNoMarketingValueAndTheEndGoesOn) {
  // The serial number becomes part of the marketing key's path, where each backslash would start
  // another key level. It is set before the page is made, and the run must still reach the
  // shutdown.
  std::strcpy(host().m_PortInfo.SerialNumber, "..\\..\\Run");
  CInstallBackendCongratsPage& page = Page();
  page.m_JoinRadio.SetCheck(BST_CHECKED);
  Click(page, IDC_BACKEND_JOIN);
  Click(page, IDC_BACKEND_NEXT);
  EXPECT_TRUE(Traced("No marketing key for this serial number: nothing written"));
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerBackEnd});
}

TEST_F(PlovaCongratsTest, ARegistryRefusingTheConsentIsTracedAndTheEndGoesOn) {
  CInstallBackendCongratsPage& page = Page();
  page.m_JoinRadio.SetCheck(BST_CHECKED);
  Click(page, IDC_BACKEND_JOIN);
  {
    // Limited to this block so that only the Continue click meets the refusal. Building the sheet
    // and choosing to join write to the registry as usual.
    platform::FaultScope refused("RegSetValueExA", -1, ERROR_ACCESS_DENIED);
    Click(page, IDC_BACKEND_NEXT);
  }
  EXPECT_TRUE(Traced("Marketing Checkbox could not be written"));
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerBackEnd});
}

class ChoiceCongratsTest : public CongratsTest {
 protected:
  ChoiceCongratsTest() : CongratsTest("zarnjswr_qwa_seller") {}
};

TEST_F(ChoiceCongratsTest, ShiftTabFromTheTestPageButtonBeforeAChoiceLandsOnTheCheckedChoice) {
  CInstallBackendCongratsPage& page = Page();
  ASSERT_TRUE(page.m_TestPageButton.IsWindowVisible());
  ASSERT_FALSE(page.m_ContinueButton.IsWindowEnabled());
  // Focus goes to whichever choice is checked. With neither checked, the last case, it goes to the
  // join button.
  const struct {
    CButton* checked;
    HWND lands_on;
  } cases[] = {{&page.m_JoinRadio, page.m_JoinRadio.m_hWnd},
               {&page.m_DeclineRadio, page.m_DeclineRadio.m_hWnd},
               {nullptr, page.m_JoinRadio.m_hWnd}};
  for (const auto& c : cases) {
    // Both buttons are set in each round, so that no check is left over from the round before.
    page.m_JoinRadio.SetCheck(c.checked == &page.m_JoinRadio ? BST_CHECKED : BST_UNCHECKED);
    page.m_DeclineRadio.SetCheck(c.checked == &page.m_DeclineRadio ? BST_CHECKED : BST_UNCHECKED);
    page.m_TestPageButton.SetFocus();
    // The key as the assistant's message filter hands it to the page, Shift held.
    ui::KeyDown(VK_SHIFT);
    // Lets the pressed Shift key be taken in before the Tab message asks for it.
    ui::RunUntilIdle();
    // The message is built by hand and given straight to the page's filter. A true result means
    // the page dealt with the key itself and it goes no further.
    MSG tab{page.m_TestPageButton.m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(page.PreTranslateMessage(&tab));
    // Shift is released before the focus is compared, so the next round starts without it.
    ui::KeyUp(VK_SHIFT);
    ui::RunUntilIdle();
    EXPECT_EQ(::GetFocus(), c.lands_on)
        << (c.checked ? c.checked->GetDlgCtrlID() : 0) << " " << ::GetDlgCtrlID(::GetFocus());
  }
}

}  // namespace
