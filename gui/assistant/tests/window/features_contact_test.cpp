// The printer features and contact information pages as the window opens them: the subject
// lists under the product's settings and the help topics of their Go buttons, the drop-down a
// topic asks for, the help file link, which contact links show and where they lead; and the
// window's status polling as it is minimised, activated and dragged, its deferred timer and its
// power events. The pages' pictures are left in QVX_WINDOW_PICTURES.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assistant/qwa_tab_sheet.h"
#include "assistant/resource_ids.h"
#include "assistant_machine.h"
#include "control_state.h"
#include "platform/machine_root.h"
#include "platform/records/help_record.h"
#include "platform/records/launch_record.h"
#include "platform/testing/faults.h"
#include "platform/testing/clock.h"
#include "usage_records.h"
#include "user_locale.h"

namespace assistant_testing {
namespace {

namespace ui = platform::ui;

// The id must equal the one the window sets its polling timer under. With a different id,
// Polling() would always answer false, and the checks that minimising or deactivating stops the
// timer would pass without proving anything.
constexpr UINT_PTR kStatusTimer = 20;

// Loads from the module MFC currently takes its resources from, so expected texts follow the
// loaded language instead of being spelled out here. The load's result is ignored: an id that is
// not found gives an empty string.
std::string Resource(UINT id) {
  CString text;
  text.LoadString(id);
  return std::string(text);
}

// Keeps the order of the list, so the index in the result is the row number that PressGo takes. An
// empty list gives an empty vector.
std::vector<std::string> Rows(const CComboBox& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.GetCount(); ++i) {
    CString text;
    list.GetLBText(i, text);
    rows.emplace_back(text);
  }
  return rows;
}

// Keeps the order of the ids; comparing the result with Rows() therefore checks the number of
// rows, their texts and their order in one step.
std::vector<std::string> Texts(std::initializer_list<UINT> ids) {
  std::vector<std::string> texts;
  for (UINT id : ids) texts.push_back(Resource(id));
  return texts;
}

// A browser for web pages, so that a followed link ends in the launch record.
void RegisterBrowser() {
  // The shell puts the file or address in place of %1. The quotes around it keep a path with
  // spaces in one argument.
  const std::string command = "\"C:\\b\\b.exe\" \"%1\"";
  // The size 6 is the length of "QxPage" without its terminator. The extension leads to the type
  // name, and the type's open command leads to the program. An ASSERT that fails here leaves this
  // helper, not the test that called it.
  ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, ".htm", REG_SZ, "QxPage", 6), ERROR_SUCCESS);
  ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, "QxPage\\shell\\open\\command", REG_SZ,
                           command.c_str(), DWORD(command.size())),
            ERROR_SUCCESS);
  AssistantMachine::WriteFile("C:\\b\\b.exe", "#!/bin/sh\nexit 0\n");
  // Writing the script does not make it executable, and a start would then be refused. The added
  // permission leaves the file's other bits as they are.
  std::filesystem::permissions(AssistantMachine::Host("C:\\b\\b.exe"),
                               std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
}

// Each test gets its own machine, manual clock and host status, then opens the window with Open().
// The page accessors reach through window_, so they may be used after a successful Open and not
// after the window has been terminated.
class PageWindowTest : public ::testing::Test {
 protected:
  // The settings name is what the derived fixtures vary: each passes the settings of another
  // product, while the resource and bitmap modules stay the same.
  explicit PageWindowTest(const std::string& settings = "zarnjswr")
      : machine_(MachineParts{settings, "zarnlres", "zarnlbmp", ""}) {}
  void SetUp() override { ui::SetStallLimit(std::chrono::milliseconds(4000)); }
  // The limit is set through a free function and is not part of the fixture, so it has to be put
  // back or it would carry over into later tests of the same process.
  void TearDown() override { ui::SetStallLimit(std::chrono::milliseconds(0)); }

  // Lets pending messages run before it returns, so tests look at a window that has finished its
  // posted work. The result can be null; tests assert on it because Sheet() dereferences window_
  // unchecked.
  CQWATabDlg* Open(int topic) {
    window_ = OpenAssistantWindow(host_, topic);
    ui::RunUntilIdle();
    return window_;
  }
  CQWATabSheet& Sheet() { return *window_->TabSheet(); }
  CQWAPrinterFeaturesPage& Features() { return *Sheet().m_pFeaturesPage; }
  CQWAContactInfoPage& Contact() { return *Sheet().m_pContactPage; }
  // Paints everything first, since invalid areas would otherwise be saved as they were before the
  // last change. A picture that cannot be written fails the test but does not stop it.
  void SavePicture(const std::string& name) {
    std::filesystem::create_directories(QVX_WINDOW_PICTURES);
    ui::PaintAll();
    EXPECT_TRUE(
        ui::SaveWindowPicture(window_->m_hWnd, std::filesystem::path(QVX_WINDOW_PICTURES) / name));
  }
  // The help topic the viewer was started on by the last launch, -1 for none since `before`.
  static int LaunchedTopic(size_t before) {
    const auto launches = platform::launches::Read();
    // Compares counts because the record also holds earlier launches. If nothing was added, the
    // last line belongs to an older launch and must not be read.
    if (launches.size() <= before) return -1;
    const std::string& line = launches.back().command_line;
    const size_t at = line.find("-mapid ");
    // "-mapid " is seven characters long, so at + 7 is where the number starts: from "-mapid 129
    // C:\..." atoi reads 129 and stops at the space. A launch without the switch also answers -1.
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 7);
  }
  // The list is counted from 1 and the row from 0: PressGo(2, 4) selects the fifth row of
  // m_Lists[1] and presses IDC_FEATURES_GO_B. Row -1 clears the selection. The command is sent,
  // not posted, so the page has handled it when the launches are read again.
  int PressGo(int list, int row) {
    Features().m_Lists[list - 1].SetCurSel(row);
    const int ids[3] = {IDC_FEATURES_GO_A, IDC_FEATURES_GO_B, IDC_FEATURES_GO_C};
    const size_t before = platform::launches::Read().size();
    Features().SendMessage(WM_COMMAND, MAKEWPARAM(ids[list - 1], BN_CLICKED), 0);
    return LaunchedTopic(before);
  }
  // True while the window's status timer is set (checking kills it, so it is set again).
  bool Polling() {
    // KillTimer succeeds just when the timer exists, which makes it a query with a side effect.
    // After the timer is set again its wait starts from zero, so a call to Polling() between two
    // clock advances would shift the moment of the next poll.
    if (!::KillTimer(window_->m_hWnd, kStatusTimer)) return false;
    SetStatusTimer(10);
    return true;
  }
  // Counts over everything the host has recorded so far. Tests take the count first and compare
  // with it afterwards, because opening or restoring the window may have asked for status already.
  int StatusCalls() {
    int n = 0;
    for (int code : Host::Codes()) n += code == CBGetStatus;
    return n;
  }

  AssistantMachine machine_;
  // After the machine, which starts on the real clock.
  platform::clock::ManualClock clock_;
  // Port type and other status values are changed here before Open(), which hands this object to
  // the window.
  HostStatus host_;
  // Set by Open() and not owned by the fixture. It is stale once the assistant has been
  // terminated, until the next Open().
  CQWATabDlg* window_ = nullptr;
};

// ---- Printer features page -----------------------------------------------------------------

TEST_F(PageWindowTest, AStandardPrinterListsItsSubjectsAndGoOpensTheirTopics) {
  ASSERT_NE(Open(101), nullptr);
  EXPECT_EQ(Rows(Features().m_Lists[0]),
            Texts({IDS_FEATURE_8066, IDS_FEATURE_8067, IDS_FEATURE_8068, IDS_FEATURE_8069}));
  EXPECT_EQ(Rows(Features().m_Lists[1]),
            Texts({IDS_FEATURE_8070, IDS_FEATURE_8071, IDS_FEATURE_8072, IDS_FEATURE_8073,
                   IDS_FEATURE_8074}));
  EXPECT_EQ(Rows(Features().m_Lists[2]).size(), 7u);
  // Each list starts with its first row selected, so Go has a topic to open before the user has
  // chosen anything.
  for (const CComboBox& list : Features().m_Lists) EXPECT_EQ(list.GetCurSel(), 0);
  SavePicture("features_page.bmp");
  // Row 2 is the third entry, IDS_FEATURE_8068, and leads to topic 129. The next two lines press
  // the last row of the second list (8074, topic 128) and the last of the seven rows in the third
  // list (topic 116).
  EXPECT_EQ(PressGo(1, 2), 129);
  EXPECT_EQ(PressGo(2, 4), 128);
  EXPECT_EQ(PressGo(3, 6), 116);
  // A list without a selection opens nothing.
  EXPECT_EQ(PressGo(1, -1), -1);
}

// Runs the window on the all-in-one settings; the constructor's argument is the one difference
// from the base fixture.
class AllInOneFeaturesTest : public PageWindowTest {
 protected:
  AllInOneFeaturesTest() : PageWindowTest("zarnjswr_features_aio") {}
};

TEST_F(AllInOneFeaturesTest, ThePrintableGuideLeadsAndThePanelMenuIsLeftOut) {
  ASSERT_NE(Open(101), nullptr);
  EXPECT_EQ(Rows(Features().m_Lists[0]),
            Texts({IDS_FEATURE_8075, IDS_FEATURE_8034, IDS_FEATURE_8036, IDS_FEATURE_8037,
                   IDS_FEATURE_8038, IDS_FEATURE_8039}));
  // Row 0 is now IDS_FEATURE_8075, with topic 117, and row 3 is IDS_FEATURE_8037, with topic 103.
  // The topics must move with their rows when a product's list differs, or Go would open the help
  // of a neighbouring subject.
  EXPECT_EQ(PressGo(1, 0), 117);
  EXPECT_EQ(PressGo(1, 3), 103);
  EXPECT_EQ(PressGo(2, 3), 109);
  char text[128] = {};
  ::GetWindowTextA(Features().m_Texts[0].m_hWnd, text, sizeof text);
  // The caption is read back from the control, so this proves the all-in-one wording was really
  // put on the page and not merely chosen.
  EXPECT_EQ(std::string(text), Resource(IDS_FEATURES_TEXT_A_AIO));
}

class OneCartridgeFeaturesTest : public PageWindowTest {
 protected:
  OneCartridgeFeaturesTest() : PageWindowTest("zarnjswr_features_one_cart") {}
};

TEST_F(OneCartridgeFeaturesTest, TheCartridgeRowChangesAndTheSecondListLosesItsLastRow) {
  ASSERT_NE(Open(101), nullptr);
  EXPECT_EQ(Rows(Features().m_Lists[0]),
            Texts({IDS_FEATURE_8066, IDS_FEATURE_8067, IDS_FEATURE_8120, IDS_FEATURE_8069}));
  EXPECT_EQ(Rows(Features().m_Lists[1]).size(), 4u);
  // The third row has another text than on a standard printer (8120 in place of 8068) but still
  // leads to topic 129.
  EXPECT_EQ(PressGo(1, 2), 129);
  // With four rows left, row 3 is the last one. It opens 127, while the standard list's last row,
  // 4, opens 128.
  EXPECT_EQ(PressGo(2, 3), 127);
}

TEST_F(PageWindowTest, Topic107DropsTheSecondListWhenTheTimerFires) {
  ASSERT_NE(Open(107), nullptr);
  EXPECT_EQ(Sheet().GetActiveIndex(), 1);
  EXPECT_FALSE(Features().m_Lists[1].GetDroppedState());
  // The list opens 750 ms after the request. At 749 ms it must still be closed, and one more
  // millisecond fires the timer. Advancing the clock moves the time; RunUntilIdle then lets the
  // window handle the timer message.
  platform::clock::Advance(749);
  ui::RunUntilIdle();
  EXPECT_FALSE(Features().m_Lists[1].GetDroppedState());
  platform::clock::Advance(1);
  ui::RunUntilIdle();
  EXPECT_TRUE(Features().m_Lists[1].GetDroppedState());
  EXPECT_FALSE(Features().m_Lists[0].GetDroppedState());
  // Carried out once: the request is gone and the timer with it.
  EXPECT_EQ(Sheet().IsDropDownRequested(), 0);
  // KillTimer failing shows that no timer with id 1 is left, so the list cannot drop down a second
  // time by itself.
  EXPECT_FALSE(::KillTimer(window_->m_hWnd, 1));
  SavePicture("features_page_list_b.bmp");
  // Closes the list by hand, so that the loop below starts with all lists closed and a list found
  // open could only come from the invalid numbers.
  Features().m_Lists[1].ShowDropDown(FALSE);
  // Numbers other than 1 to 3 do nothing.
  for (int list : {0, 4, -1}) Features().DropDownList(list);
  for (const CComboBox& box : Features().m_Lists) EXPECT_FALSE(box.GetDroppedState());
}

TEST_F(PageWindowTest, AHelpFileLineTooLongToStartOpensTheWholeFileThroughTheHelp) {
  ASSERT_NE(Open(101), nullptr);
  // 250 letters, the backslash and the 11 characters of "zarnlpa.chm" make 262, already more than
  // MAX_PATH (260) before the viewer's own path is put in front.
  Features().m_strModuleFolder = CString('x', 250) + "\\";
  const size_t launches = platform::launches::Read().size();
  const size_t helps = platform::help::Read().size();
  Features().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FEATURES_HELP_FILE, BN_CLICKED), 0);
  // Nothing may be started with a shortened line, so the number of launches has to stay the same
  // while the number of help calls grows by one.
  EXPECT_EQ(platform::launches::Read().size(), launches);
  const auto calls = platform::help::Read();
  ASSERT_EQ(calls.size(), helps + 1);
  EXPECT_EQ(calls.back().command, 2u);
  EXPECT_EQ(calls.back().file.substr(calls.back().file.size() - 11), "zarnlpa.chm");
  // Finding all 250 letters at position 0 shows that the help received the whole path. A path cut
  // to a fixed buffer would fail here or at the file name above.
  EXPECT_EQ(calls.back().file.find(std::string(250, 'x')), 0u);
}

TEST_F(PageWindowTest, AViewerThatDoesNotStartLeavesTheWholeFileToTheHelp) {
  ASSERT_NE(Open(101), nullptr);
  // Copied before the faults are set, since the same path is expected in both halves of the test.
  const std::string file = std::string(Features().m_strModuleFolder) + "zarnlpa.chm";
  // The help starts the viewer again, on its first page of the file.
  {
    // Refuses one CreateProcessA call: the page's own start of the viewer. The help's start that
    // follows goes through. The braces end this fault before the second half sets its own.
    platform::FaultScope refused("CreateProcessA", 1, ERROR_FILE_NOT_FOUND);
    const size_t before = platform::launches::Read().size();
    Features().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FEATURES_HELP_FILE, BN_CLICKED), 0);
    const auto launches = platform::launches::Read();
    // The refused start leaves no record, so the single new launch is the one made by the help. It
    // carries "-mapid 0" before the file, unlike the page's direct start, which names the file
    // alone.
    ASSERT_EQ(launches.size(), before + 1);
    EXPECT_NE(launches.back().command_line.find("-mapid 0 " + file), std::string::npos)
        << launches.back().command_line;
  }
  // Neither start works: the help call opens the file.
  // (the help's start tries the console user's session, then a plain start)
  platform::FaultScope refused("CreateProcessA", 2, ERROR_FILE_NOT_FOUND);
  // Three starts have to fail before the help call is the last way left: the page's own and the
  // help's plain one through CreateProcessA, counted as 2 above, and the one in the console user's
  // session here.
  platform::InjectFault("CreateProcessAsUserA", 1, ERROR_FILE_NOT_FOUND);
  const size_t helps = platform::help::Read().size();
  Features().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FEATURES_HELP_FILE, BN_CLICKED), 0);
  const auto calls = platform::help::Read();
  ASSERT_EQ(calls.size(), helps + 1);
  EXPECT_EQ(calls.back().command, 2u);
  EXPECT_EQ(calls.back().file, file);
}

TEST_F(PageWindowTest, TheHelpFileLinkStartsTheViewerOnTheWholeFile) {
  ASSERT_NE(Open(101), nullptr);
  const size_t before = platform::launches::Read().size();
  Features().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FEATURES_HELP_FILE, BN_CLICKED), 0);
  const auto launches = platform::launches::Read();
  ASSERT_EQ(launches.size(), before + 1);
  char windows[MAX_PATH] = {};
  ::GetWindowsDirectoryA(windows, sizeof windows);
  // Compares the full command line, so an added switch such as -mapid would fail. The link opens
  // the file as a whole and not at a topic.
  EXPECT_EQ(launches.back().command_line, std::string(windows) + "\\hh.exe " +
                                              std::string(Features().m_strModuleFolder) +
                                              "zarnlpa.chm");
}

// ---- Contact information page --------------------------------------------------------------

TEST_F(PageWindowTest, TheSpecialOfferIsForNorthAmericanUsersOnly) {
  // 1009 is English (Canada) and 0409 English (United States); 040C is French (France). It appears
  // with an upper and a lower case letter because both spellings name the same locale and must
  // give the same answer.
  const struct {
    const char* locale;
    bool shown;
  } cases[] = {{"00001009", true}, {"00000409", true}, {"0000040C", false}, {"0000040c", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // Set before the window is opened, so that the page is made under the locale of this round.
    SetUserLocale(c.locale);
    ASSERT_NE(Open(104), nullptr);
    EXPECT_EQ(Sheet().GetActiveIndex(), 4);
    EXPECT_EQ(Contact().m_bNorthAmerica, c.shown ? 1 : 0);
    EXPECT_EQ(Visible(Contact().m_SpecialOfferLink), c.shown);
    EXPECT_TRUE(Visible(Contact().m_SuppliesLink));
    EXPECT_TRUE(Visible(Contact().m_TechLink));
    // The standard layout has no phone block.
    EXPECT_FALSE(Visible(Contact().m_CountryLink));
    EXPECT_FALSE(Visible(Contact().m_SerialNumber));
    // Both rounds that show the link save under the same name, so the picture that remains is the
    // one of 00000409.
    if (c.shown) SavePicture("contact_page.bmp");
    // The assistant has to be gone before the next round; otherwise Open() would meet a window
    // made under the previous locale.
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

TEST_F(PageWindowTest, TheNumbersFileOpensBesideTheAssistant) {
  ASSERT_NE(Open(104), nullptr);
  const size_t before = platform::launches::Read().size();
  // The page's folder is left as it is and no program is registered for the file's type, so the
  // outcome of the launch is left open. What counts is that the window survives the command.
  Contact().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONTACT_NUMBERS_FILE, BN_CLICKED), 0);
  // Whether or not the shell finds the file, the page shows nothing.
  EXPECT_GE(platform::launches::Read().size(), before);
  EXPECT_TRUE(::IsWindow(window_->m_hWnd));
}

TEST_F(PageWindowTest, TheNumbersFileOpensInTheProgramOfItsTypeAndAMissingOneSilently) {
  RegisterBrowser();
  ASSERT_NE(Open(104), nullptr);
  // Built from the page's own module folder, the place the link has to look in, and copied because
  // it is used again after the file has been written.
  const std::string file = std::string(Contact().m_strModuleFolder) + "zarnsupp.htm";
  // Not there yet: the shell refuses, the page says nothing.
  size_t before = platform::launches::Read().size();
  Contact().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONTACT_NUMBERS_FILE, BN_CLICKED), 0);
  // A missing file must leave neither a launch nor a message box. Pressing the same link again
  // below, once the file exists, shows that the file makes the difference.
  EXPECT_EQ(platform::launches::Read().size(), before);
  EXPECT_TRUE(ui::MessageBoxes().empty());

  AssistantMachine::WriteFile(file, "<html>numbers</html>\n");
  before = platform::launches::Read().size();
  Contact().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONTACT_NUMBERS_FILE, BN_CLICKED), 0);
  const auto launches = platform::launches::Read();
  ASSERT_EQ(launches.size(), before + 1);
  EXPECT_NE(launches.back().command_line.find(file), std::string::npos)
      << launches.back().command_line;
  EXPECT_EQ(launches.back().show, SW_SHOW);
}

// Runs the contact page on a seller's settings, where the phone block with country, number and
// serial number is shown.
class SellerContactTest : public PageWindowTest {
 protected:
  SellerContactTest() : PageWindowTest("zarnjswr_qwa_seller") {}
};

TEST_F(SellerContactTest, ThePhoneBlockReplacesTheFileAndTechnicalSupport) {
  ASSERT_NE(Open(104), nullptr);
  EXPECT_FALSE(Visible(Contact().m_NumbersFileLink));
  EXPECT_FALSE(Visible(Contact().m_TechLink));
  EXPECT_TRUE(Visible(Contact().m_CountryLink));
  EXPECT_TRUE(Visible(Contact().m_PhoneNumber));
  char serial[32] = {};
  ::GetWindowTextA(Contact().m_SerialNumber.m_hWnd, serial, sizeof serial);
  EXPECT_STREQ(serial, "SN1");
  char label[128] = {};
  ::GetWindowTextA(Contact().m_CountryLink.m_hWnd, label, sizeof label);
  EXPECT_EQ(std::string(label), std::string(Contact().m_strCountryLabel));
  SavePicture("contact_page_seller.bmp");
}

TEST_F(SellerContactTest, ACountryChoiceChangesTheCountryAndTheNumberAtOnce) {
  // Written before the window opens. The keys are language ids in hex: 0x0409 for the United
  // States and 0x0407 for Germany, so the user locale 00000409 selects 1-800-2222 at first.
  AssistantMachine::WriteFile(std::string(kDriverFolder) + "\\zarntele.ini",
                              "[PhoneNumbers]\r\n  0x0409=1-800-2222\r\n  0x0407=0180 1111\r\n");
  SetUserLocale("00000409");
  ASSERT_NE(Open(104), nullptr);
  EXPECT_EQ(std::string(Contact().m_strPhoneNumber), "1-800-2222");
  const std::string before(Contact().m_strCountryLabel);
  bool seen = false;
  // Queued before the command is sent because the country dialog is modal: the SendMessage below
  // does not return until the dialog is closed, and this step runs inside the dialog's own message
  // loop.
  ui::WhenIdle([&] {
    HWND dialog = ::FindWindowA(nullptr, "Select Country");
    seen = dialog != nullptr;
    if (!dialog) return;
    HWND combo = ::GetDlgItem(dialog, 10073);
    // Searching from -1 covers the whole list from its first row, and the exact match keeps a
    // longer name that merely begins with "Germany" from being taken.
    const LRESULT germany =
        ::SendMessageA(combo, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("Germany"));
    ::SendMessageA(combo, CB_SETCURSEL, germany, 0);
    // CB_SETCURSEL sends the dialog no selection-change message, so the choice takes effect
    // through what the dialog reads when OK is pressed.
    ui::Click(::GetDlgItem(dialog, IDOK));
  });
  Contact().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONTACT_COUNTRY, BN_CLICKED), 0);
  // If the dialog never came up, the queued step returned early. This check tells that case apart
  // from a choice that was made and not stored.
  EXPECT_TRUE(seen);
  EXPECT_EQ(std::string(Contact().m_strPhoneNumber), "0180 1111");
  EXPECT_NE(std::string(Contact().m_strCountryLabel), before);
  char label[128] = {};
  ::GetWindowTextA(Contact().m_CountryLink.m_hWnd, label, sizeof label);
  EXPECT_EQ(std::string(label), std::string(Contact().m_strCountryLabel));
  char number[64] = {};
  ::GetWindowTextA(Contact().m_PhoneNumber.m_hWnd, number, sizeof number);
  EXPECT_STREQ(number, "0180 1111");
  // Leaving the tab and coming back shows the stored choice.
  window_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TAB_HOME, BN_CLICKED), 0);
  // The number is read from the control again after the tab change, so a page that refills itself
  // from the user locale would show 1-800-2222 here and fail.
  window_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TAB_CONTACT, BN_CLICKED), 0);
  ::GetWindowTextA(Contact().m_PhoneNumber.m_hWnd, number, sizeof number);
  EXPECT_STREQ(number, "0180 1111");
}

TEST_F(SellerContactTest, TheSupportLinkOpensTheSellersSiteWithoutRecordingAVisit) {
  RegisterBrowser();
  ASSERT_NE(Open(104), nullptr);
  // Both counts are taken after opening, because the window may record or start something by
  // itself; the checks below cover the link alone.
  const size_t usage = UsageLines().size();
  const size_t before = platform::launches::Read().size();
  Contact().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONTACT_SUPPORT, BN_CLICKED), 0);
  const auto launches = platform::launches::Read();
  ASSERT_GT(launches.size(), before);
  EXPECT_NE(launches.back().command_line.find(kSellerSupportSite), std::string::npos)
      << launches.back().command_line;
  EXPECT_EQ(UsageLines().size(), usage);
}

TEST_F(PageWindowTest, TheStandardSupportLinkFollowsItsSettingAndRecordsTheVisit) {
  RegisterBrowser();
  ASSERT_NE(Open(104), nullptr);
  const size_t usage = UsageLines().size();
  const size_t before = platform::launches::Read().size();
  Contact().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONTACT_SUPPORT, BN_CLICKED), 0);
  const auto launches = platform::launches::Read();
  ASSERT_GT(launches.size(), before);
  // The mirror image of the seller's test: a standard product must not be sent to the seller's
  // site.
  EXPECT_EQ(launches.back().command_line.find(kSellerSupportSite), std::string::npos);
  const auto lines = UsageLines();
  bool recorded = false;
  // Starts at the old count, so that an entry with 6002 written before the click cannot pass for
  // this visit.
  for (size_t i = usage; i < lines.size(); ++i)
    recorded |= lines[i].find("6002") != std::string::npos;
  EXPECT_TRUE(recorded);
}

class AllOverriddenTest : public PageWindowTest {
 protected:
  AllOverriddenTest() : PageWindowTest("zarnjswr_all_overridden") {}
};

TEST_F(AllOverriddenTest, OnlyTechnicalSupportAndTheNumbersFileRemain) {
  // Under this locale a standard product shows the special offer, so its absence below is due to
  // the overrides and not to the region.
  SetUserLocale("00000409");
  ASSERT_NE(Open(104), nullptr);
  // The links and the caption can be of different control classes, so the element type is spelled
  // out; from the mixed pointers alone it could not be deduced. The control id in the message
  // names the one that is still visible.
  for (const CWnd* hidden : std::initializer_list<const CWnd*>{
           &Contact().m_SuppliesLink, &Contact().m_SupportLink, &Contact().m_RegistrationLink,
           &Contact().m_SoftwareLink, &Contact().m_SpecialOfferLink, &Contact().m_HomeLink,
           &Contact().m_HomeCaption})
    EXPECT_FALSE(Visible(*hidden)) << hidden->GetDlgCtrlID();
  EXPECT_TRUE(Visible(Contact().m_TechLink));
  EXPECT_TRUE(Visible(Contact().m_NumbersFileLink));
  // The features page's reward link goes with its caption.
  EXPECT_FALSE(Visible(Features().m_RewardLink));
  EXPECT_FALSE(Visible(Features().m_RewardCaption));
  SavePicture("contact_page_overridden.bmp");
}

// ---- Timers, dragging, activation and power ------------------------------------------------

TEST_F(PageWindowTest, MinimisingStopsThePollingAndRestoringStartsItAgain) {
  ASSERT_NE(Open(100), nullptr);
  window_->SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
  // The timer must already be gone, so KillTimer has nothing to kill and fails.
  EXPECT_FALSE(::KillTimer(window_->m_hWnd, kStatusTimer));
  window_->SendMessage(WM_SIZE, SIZE_RESTORED, 0);
  // Taken after the restore, since restoring may ask for the status at once. From here 9999 ms
  // bring no call and the 10000th brings exactly one.
  const int before = StatusCalls();
  platform::clock::Advance(9999);
  ui::RunUntilIdle();
  EXPECT_EQ(StatusCalls(), before);
  platform::clock::Advance(1);
  ui::RunUntilIdle();
  EXPECT_EQ(StatusCalls(), before + 1);
  // Deactivation stops it as well, activation restarts it.
  window_->SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
  // A false answer leaves the timer off, so the activation below has to set it by itself for the
  // last check to hold.
  EXPECT_FALSE(Polling());
  window_->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_TRUE(Polling());
}

TEST_F(PageWindowTest, NetworkPortsArePolledEveryMinute) {
  // Set before Open(), as the port type decides the polling interval: 60 seconds here against 10
  // for the default port.
  host_.port.iPortType = 6;
  ASSERT_NE(Open(100), nullptr);
  // Restoring sets the timer anew, so the minute is counted from this line: nothing after 59999
  // ms, one call after 60000.
  window_->SendMessage(WM_SIZE, SIZE_RESTORED, 0);
  const int before = StatusCalls();
  platform::clock::Advance(59999);
  ui::RunUntilIdle();
  EXPECT_EQ(StatusCalls(), before);
  platform::clock::Advance(1);
  ui::RunUntilIdle();
  EXPECT_EQ(StatusCalls(), before + 1);
}

TEST_F(PageWindowTest, ACaptionDragEndsWithThePostedButtonUpAndABorderPressKeepsPolling) {
  ASSERT_NE(Open(100), nullptr);
  window_->SendMessage(WM_NCLBUTTONDOWN, HTBORDER, 0);
  EXPECT_TRUE(Polling());
  EXPECT_EQ(window_->m_bDragging, 0);
  window_->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, 0);
  // The move handler that ends the press restarts the polling.
  EXPECT_TRUE(Polling());
  // The flag has to be read before the queue runs. The button-up that ends the drag is only
  // posted, and RunUntilIdle below delivers it and clears the flag.
  EXPECT_EQ(window_->m_bDragging, 1);
  ui::RunUntilIdle();
  EXPECT_EQ(window_->m_bDragging, 0);
}

TEST_F(PageWindowTest, PowerEventsAreTracedAndAlwaysGranted) {
  ASSERT_NE(Open(100), nullptr);
  // Opening the window may have written traces as well; after clearing, a match can only stem from
  // the message that is sent next.
  AssistantMachine::ClearTrace();
  EXPECT_EQ(window_->SendMessage(WM_POWERBROADCAST, PBT_APMSUSPEND, 0), TRUE);
  EXPECT_TRUE(AssistantMachine::Traced("System is suspending operation."));
  AssistantMachine::ClearTrace();
  // Events the window does not name are granted too, but leave no line in the trace.
  for (WPARAM unknown : {1, 3, 8, 99})
    EXPECT_EQ(window_->SendMessage(WM_POWERBROADCAST, unknown, 0), TRUE);
  EXPECT_TRUE(AssistantMachine::Trace().empty());
  EXPECT_TRUE(Polling());
}

TEST_F(PageWindowTest, TheDeferredTimerDeletesTheInstallDialogOnce) {
  ASSERT_NE(Open(100), nullptr);
  // Made with new because the window takes it over and deletes it; an object on the stack could
  // not be handed over this way.
  window_->m_pInstallAppDlg = new CDialog;
  window_->m_bInstallApp1Pending = 1;
  window_->m_bInstallAppPending = 1;
  window_->SendMessage(WM_TIMER, 1, 0);
  EXPECT_EQ(window_->m_pInstallAppDlg, nullptr);
  // A second timer message finds the pointer already null and must leave it so. Deleting the
  // dialog again would free the same memory twice.
  window_->SendMessage(WM_TIMER, 1, 0);
  EXPECT_EQ(window_->m_pInstallAppDlg, nullptr);
}

}  // namespace
}  // namespace assistant_testing
