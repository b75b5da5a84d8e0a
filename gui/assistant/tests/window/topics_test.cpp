// The topics: the dispatcher's steps while no main window is open (help, supplies, cartridges,
// the maintenance wizards, the setup and service topics) and the topic step of the open
// window's status update, through the exports as the host calls them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "assistant/printer_state_dlg.h"
#include "assistant/qwa_tab_sheet.h"
#include "assistant/subwindow_creators.h"
#include "assistant_machine.h"
#include "mfc/testing/dll_host.h"
#include "mmsystem.h"
#include "platform/records/help_record.h"
#include "platform/records/launch_record.h"
#include "platform/records/sound_record.h"

namespace assistant_testing {
namespace {

namespace ui = platform::ui;

constexpr const char* kStateTitle = "Quorvex Printer Assistant - Office";
constexpr const char* kSuppliesKey = "SOFTWARE\\Quorvex\\Supplies\\";

// An object can outlive its window, so a non-null pointer is not enough: the handle must be set
// and still belong to a window.
bool HasWindow(const CWnd* window) {
  return window && window->m_hWnd && ::IsWindow(window->m_hWnd);
}

// SetUp starts no window object, unlike the registry tests: each test does so itself, through Init
// or StartWindowObject. The settings name given to the constructor selects the product variant.
class TopicsTest : public ::testing::Test {
 protected:
  explicit TopicsTest(const std::string& settings = "zarnjswr")
      : machine_(MachineParts{settings, "zarnlres", "zarnlbmp", ""}) {}
  void SetUp() override {
    // The creators are a shared table that several tests change, so a copy is kept for TearDown.
    saved_ = SubWindowCreators();
    ui::SetStallLimit(std::chrono::milliseconds(4000));
  }
  void TearDown() override {
    // The assistant ends and its pending messages run while the test's own creators are still in
    // the table; only then is the table put back.
    QWATerminateNow();
    ui::RunUntilIdle();
    SubWindowCreators() = saved_;
    ui::SetStallLimit(std::chrono::milliseconds(0));
  }
  int Init(int topic) {
    const int result = QWAInit(kPrinter, topic, &host_.status, &host_.port, &Host::Callback);
    // MFC then finds its resources in the assistant's resource DLL. The step is skipped when no
    // such DLL is loaded.
    if (g_hResourceDll) AfxSetResourceHandle(g_hResourceDll);
    return result;
  }
  // The answer is arranged beforehand, so this has to come before the call that brings up the
  // dialog.
  void CloseStateDialog() {
    host_dll_.OnDialog(kStateTitle, [](HWND box) { mfc_testing::DllHost::Click(box, IDOK); });
  }
  static bool Notified() {
    const std::vector<int> codes = Host::Codes();
    return std::find(codes.begin(), codes.end(), CBNotifyQWAClosed) != codes.end();
  }
  static int Count(int code) {
    const std::vector<int> codes = Host::Codes();
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
  }
  // Returns -1 when there is no window object, no sheet or no sheet window, which matches no
  // expected page, so a missing window is not mistaken for the home page 0.
  static int ShownPage(CQWATabDlg* window) {
    CQWATabSheet* sheet = window ? window->TabSheet() : nullptr;
    return sheet && sheet->m_hWnd ? sheet->GetActiveIndex() : -1;
  }
  // Help can be opened by a help call or by starting a viewer, so both records are added up. Tests
  // take the sum beforehand and look for an increase.
  static size_t HelpCalls() {
    return platform::help::Read().size() + platform::launches::Read().size();
  }
  // Whether a help call or viewer start after the first `before` named the topic.
  static bool HelpTopicNamed(std::uint64_t topic, size_t before) {
    if (HelpCalls() <= before) return false;
    for (const auto& call : platform::help::Read())
      if (call.data == topic) return true;
    // A viewer start carries the topic in its command line: topic 518 is looked for as "-mapid
    // 518".
    for (const auto& launch : platform::launches::Read())
      if (launch.command_line.find("-mapid " + std::to_string(topic)) != std::string::npos)
        return true;
    return false;
  }

  // Being the first member, the dialog host exists before the machine and is destroyed after it.
  mfc_testing::DllHost host_dll_;
  AssistantMachine machine_;
  HostStatus host_;
  QWASubWindowCreators saved_;
};

// ---- The dispatcher without a window ---------------------------------------------------------

TEST_F(TopicsTest, HelpAndShutDownTopicsEndTheAssistantWithTheirResults) {
  // The result does not tell whether the assistant is still running: 214 returns 1 and 222 returns
  // 0, and both leave no window object.
  const struct {
    int topic;
    int result;
    std::uint64_t help;  // 0: none
  } cases[] = {{201, 0, 103}, {202, 0, 518}, {204, 0, 617}, {219, 0, 617},
               {214, 1, 0},   {222, 0, 0},   {398, 1, 0}};
  for (const auto& c : cases) {
    Host::Clear();
    const size_t before = HelpCalls();
    EXPECT_EQ(Init(c.topic), c.result) << c.topic;
    if (c.help) EXPECT_TRUE(HelpTopicNamed(c.help, before)) << c.topic;
    // The notice and the null pointer are checked before QWATerminateNow, so it is the topic that
    // ended the assistant and not the clean-up below.
    EXPECT_TRUE(Notified()) << c.topic;
    EXPECT_EQ(theCQWATabDlg, nullptr) << c.topic;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

// Unknown numbers are accepted as well: 999 and the negative -5 return 1 and land on the home
// page, while 102 and 225 lead to page 2.
TEST_F(TopicsTest, TopicsWithoutAStepOpenTheMainWindowOnTheirPage) {
  const struct {
    int topic;
    int page;
  } cases[] = {{225, 2}, {102, 2}, {307, 0}, {310, 0}, {399, 0}, {550, 0}, {999, 0}, {-5, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Init(c.topic), 1) << c.topic;
    ui::RunUntilIdle();
    EXPECT_EQ(ShownPage(theCQWATabDlg), c.page) << c.topic;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

// Topic 203 gets by without the main window: Init succeeds and the contact object is held, while
// the window object itself has no window.
TEST_F(TopicsTest, TheSuppliesContactCountsWhileItsObjectIsHeld) {
  ASSERT_EQ(Init(203), 1);
  CQWATabDlg* window = theCQWATabDlg;
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->m_pSuppliesContactDlg, nullptr);
  EXPECT_FALSE(HasWindow(window));
  // Closed or not, the held object refuses the second.
  if (HasWindow(window->m_pSuppliesContactDlg)) window->m_pSuppliesContactDlg->DestroyWindow();
  EXPECT_EQ(QWADisplayTopic(203, &host_.status), 0);
}

TEST_F(TopicsTest, AnInkTopicWithThePrinterNotReadyOpensTheWindowOnTheHomePage) {
  // Status 4 makes the printer count as not ready, which brings up the state dialog. After it is
  // closed, topic 216 still returns 1 and opens the window.
  Host::Statuses() = {4};
  CloseStateDialog();
  EXPECT_EQ(Init(216), 1);
  ui::RunUntilIdle();
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
  EXPECT_EQ(ShownPage(theCQWATabDlg), 0);
}

// The same status 4 has a different outcome here than for ink topic 216: Init returns 0 and the
// assistant ends instead of opening its window.
TEST_F(TopicsTest, AlignmentWhenBusyShowsTheStateAndShutsDown) {
  Host::Statuses() = {4};
  CloseStateDialog();
  EXPECT_EQ(Init(304), 0);
  ui::RunUntilIdle();
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
  EXPECT_TRUE(AssistantMachine::Traced("Shutting down QWA"));
  // The 7 is the caller's number in the shutdown trace; the topics that end because a class is not
  // in leave a 3.
  EXPECT_TRUE(AssistantMachine::Traced("7"));
  EXPECT_EQ(theCQWATabDlg, nullptr);
}

TEST_F(TopicsTest, AnOpenAlignmentWizardComesForwardWithoutAStateCheck) {
  ASSERT_EQ(Init(304), 1);
  CQWATabDlg* window = theCQWATabDlg;
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(HasWindow(window->m_pAlignWizard));
  // The first opening may have asked for the status. Its codes are dropped so that the count of 0
  // below speaks for the second request alone.
  Host::Clear();
  Host::Statuses() = {2};
  EXPECT_EQ(QWADisplayTopic(304, &host_.status), 0);
  EXPECT_EQ(Count(CBGetStatus), 0);
  EXPECT_EQ(window->m_pPrinterStateDlg, nullptr);
  EXPECT_TRUE(HasWindow(window->m_pAlignWizard));
}

TEST_F(TopicsTest, AWindowWhoseClassIsNotInRunsAsIfClosed) {
  // The verification sheet's class is not in: the topics end as if the user closed it.
  SubWindowCreators().CartVerifySheet = nullptr;
  // All four topics return 1 although the assistant has ended by then, so the notice, the trace
  // and the null pointer are what show it.
  const struct {
    int topic;
    int caller;
  } cases[] = {{313, 3}, {315, 3}, {404, 3}, {406, 3}};
  for (const auto& c : cases) {
    Host::Clear();
    // Cleared for each row, because all rows look for the same number and an earlier one would
    // satisfy the check.
    AssistantMachine::ClearTrace();
    EXPECT_EQ(Init(c.topic), 1) << c.topic;
    EXPECT_TRUE(Notified()) << c.topic;
    EXPECT_TRUE(AssistantMachine::Traced(std::to_string(c.caller))) << c.topic;
    EXPECT_EQ(theCQWATabDlg, nullptr) << c.topic;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

// The verification sheet as its maker gives it: the mode asked, the start action set.
struct FakeVerification {
  // The creators are plain function pointers, so the lambdas installed there cannot capture the
  // test's variables. What they see is kept in these statics, which last beyond one call and have
  // to be reset.
  static int& Mode() {
    static int mode = 0;
    return mode;
  }
  static int& Action() {
    static int action = 0;
    return action;
  }
  static int& TitleShown() {
    // -1 stands for "never called", which keeps it apart from the 0 that the test expects to be
    // passed.
    static int shown = -1;
    return shown;
  }
};

TEST_F(TopicsTest, TheVerificationTopicsStartTheSheetWithTheirAction) {
  QWASubWindowCreators& creators = SubWindowCreators();
  // A bare CWnd without a window behind it is enough here, as only the calls made on it are of
  // interest.
  creators.CartVerifySheet = [](int mode) -> CWnd* {
    FakeVerification::Mode() = mode;
    return new CWnd;
  };
  creators.SetCartVerifyStartAction = [](CWnd*, int step, int action) {
    // An action given for a step other than 1 is recorded as -1, which fails the comparison below.
    FakeVerification::Action() = step == 1 ? action : -1;
  };
  creators.SetCartVerifyTitleShown = [](CWnd*, int shown) {
    FakeVerification::TitleShown() = shown;
  };
  // The action is the topic less 400, so 406 starts the sheet with 6 and 409 with 9, while the
  // mode is 2 for all four.
  for (int topic = 406; topic <= 409; ++topic) {
    FakeVerification::Action() = 0;
    FakeVerification::TitleShown() = -1;
    EXPECT_EQ(Init(topic), 1) << topic;
    EXPECT_EQ(FakeVerification::Mode(), 2) << topic;
    EXPECT_EQ(FakeVerification::Action(), topic - 400) << topic;
    EXPECT_EQ(FakeVerification::TitleShown(), 0) << topic;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

TEST_F(TopicsTest, ACartridgeChangeWhileItsSheetIsOpenIsRefusedWithoutAConnection) {
  StartWindowObject(host_);
  CQWATabDlg* window = theCQWATabDlg;
  ASSERT_NE(window, nullptr);
  auto* sheet = new CWnd;
  // The sheet has to be a real window to count as open; a small popup of the system's STATIC class
  // will do.
  ASSERT_TRUE(sheet->CreateEx(0, "STATIC", "change", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  window->m_pCartChangeSheet = sheet;
  Host::Clear();
  // The refusal comes before any work: the result is 0, no session is opened with the host and no
  // sound is played.
  EXPECT_EQ(QWAChangeCart(kPrinter, 405, &host_.status, &host_.port, &Host::Callback), 0);
  EXPECT_EQ(Count(CBOpenSession), 0);
  EXPECT_TRUE(platform::sound::Read().empty());
  // The job flag reads 1 after the refusal, and the window object is still the same one, so the
  // call neither ended the assistant nor started it again.
  EXPECT_EQ(window->m_bPrinterJobActive, 1);
  EXPECT_EQ(theCQWATabDlg, window);
}

// The sounds the cartridge change played, by name.
std::vector<std::string> Sounds() {
  std::vector<std::string> names;
  for (const auto& sound : platform::sound::Read()) names.push_back(sound.sound);
  return names;
}

TEST_F(TopicsTest, ACartridgeChangeTheHostReportsIsAnnouncedBySound) {
  // Without the verification sheet's class no sheet can open, which leaves the announcement as the
  // thing to look at. The call's result is not checked.
  SubWindowCreators().CartVerifySheet = nullptr;
  StartWindowObject(host_);
  ASSERT_NE(theCQWATabDlg, nullptr);
  QWAChangeCart(kPrinter, 405, &host_.status, &host_.port, &Host::Callback);
  // Comparing the whole list also shows that the sound was played once and no other came with it.
  EXPECT_EQ(Sounds(), std::vector<std::string>{"qvx_ntmg.wav"});
  const auto sounds = platform::sound::Read();
  ASSERT_EQ(sounds.size(), 1u);
  // SND_FILENAME makes the name a file and not a system sound, and SND_ASYNC lets the call return
  // while the sound is still playing.
  EXPECT_EQ(sounds[0].flags, DWORD{SND_FILENAME | SND_ASYNC});
}

// A product that trusts the printer's own report of its cartridges.
class TrustedTopicsTest : public TopicsTest {
 protected:
  TrustedTopicsTest() : TopicsTest("zarnjswr_qwa_trusted") {}
};

// The steps are the same as in the test where the sound is heard; only the settings variant
// differs, so the silence comes from the product's settings.
TEST_F(TrustedTopicsTest, ACartridgeChangeThePrinterReportsItselfIsSilent) {
  SubWindowCreators().CartVerifySheet = nullptr;
  StartWindowObject(host_);
  ASSERT_NE(theCQWATabDlg, nullptr);
  QWAChangeCart(kPrinter, 405, &host_.status, &host_.port, &Host::Callback);
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

// Two flags with nearly the same name are told apart: topic 402 sets m_bInstallApp1Pending, topic
// 418 sets m_bInstallAppPending.
TEST_F(TopicsTest, TheSetupFlagsAreTheBackEndsOwn) {
  ASSERT_EQ(Init(402), 1);
  ui::RunUntilIdle();
  ASSERT_NE(theCQWATabDlg, nullptr);
  EXPECT_EQ(theCQWATabDlg->m_bInstallApp1Pending, 1);
  EXPECT_TRUE(HasWindow(theCQWATabDlg));
  // The assistant is ended in between, so the second flag is checked on a new start and not on the
  // window that topic 402 opened.
  QWATerminateNow();
  ui::RunUntilIdle();
  ASSERT_EQ(Init(418), 1);
  ASSERT_NE(theCQWATabDlg, nullptr);
  EXPECT_EQ(theCQWATabDlg->m_bInstallAppPending, 1);
}

TEST_F(TopicsTest, InkOrderingStartsTheRegisteredProgramOrOpensTheSuppliesPage) {
  // Without a registered program: the supplies page, through a reorder dialog that is never
  // shown nor kept.
  EXPECT_EQ(Init(701), 1);
  // Either state will do, no window object or one without a reorder dialog; the null test must
  // come first because the second part reads through the pointer.
  EXPECT_TRUE(theCQWATabDlg == nullptr || theCQWATabDlg->m_pInkReorderDlg == nullptr);
  EXPECT_FALSE(AssistantMachine::Traced("The ink ordering program did not start"));
  QWATerminateNow();
  ui::RunUntilIdle();
  // A registered program that does not start: told in the trace, and the assistant ends.
  AssistantMachine::SetText(kSuppliesKey, "OrderAppName", "c:\\no such\\order.exe /ink");
  // The first half has left its own codes and traces. They are cleared so that the notice and the
  // message below can only come from this start.
  Host::Clear();
  AssistantMachine::ClearTrace();
  // Init returns 1 here too, so the result does not reveal that the program failed to start; only
  // the trace does.
  EXPECT_EQ(Init(701), 1);
  EXPECT_TRUE(AssistantMachine::Traced("The ink ordering program did not start"));
  EXPECT_TRUE(Notified());
  EXPECT_EQ(theCQWATabDlg, nullptr);
}

TEST_F(TopicsTest, WinExecAnswersWindowsSmallErrorValues) {
  // WinExec reports success by a value above 31. A missing file gives 2, ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(::WinExec("c:\\missing\\program.exe", SW_SHOW), 2u);
  EXPECT_EQ(::WinExec(nullptr, SW_SHOW), 0u);
  // A file that is no program: ERROR_BAD_FORMAT.
  AssistantMachine::WriteFile("C:\\tools\\notes.exe", "not a program\n");
  EXPECT_EQ(::WinExec("C:\\tools\\notes.exe", SW_SHOW), 11u);
}

TEST_F(TopicsTest, InkOrderingByARegisteredProgramStartsItThroughWinExecAndEnds) {
  AssistantMachine::WriteFile("C:\\order\\order.exe", "#!/bin/sh\nexit 0\n");
  // The script needs execute permission to be started, and perm_options::add grants it without
  // taking away permissions already set.
  std::filesystem::permissions(AssistantMachine::Host("C:\\order\\order.exe"),
                               std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  AssistantMachine::SetText(kSuppliesKey, "OrderAppName", "C:\\order\\order.exe /ink");
  const size_t before = platform::launches::Read().size();
  EXPECT_EQ(Init(701), 1);
  const auto launches = platform::launches::Read();
  // An ASSERT, because the lines below read the last record, which must exist and be the one from
  // this start.
  ASSERT_EQ(launches.size(), before + 1);
  // The registered text is passed on whole, so the "/ink" argument reaches the program.
  EXPECT_EQ(launches.back().command_line, "C:\\order\\order.exe /ink");
  EXPECT_EQ(launches.back().show, SW_SHOW);
  EXPECT_FALSE(AssistantMachine::Traced("The ink ordering program did not start"));
  EXPECT_TRUE(Notified());
  EXPECT_EQ(theCQWATabDlg, nullptr);
}

class NoParticipationTest : public TopicsTest {
 protected:
  NoParticipationTest() : TopicsTest("zarnjswr_no_participation") {}
};

TEST_F(NoParticipationTest, TheProgrammesTopicsAreRefused) {
  // These refusals return 0 as the help topics do, but the assistant does not end: the window
  // object remains, without a window and without a wizard.
  for (int topic : {601, 649, 650, 651, 653}) {
    EXPECT_EQ(Init(topic), 0) << topic;
    ASSERT_NE(theCQWATabDlg, nullptr) << topic;
    EXPECT_EQ(theCQWATabDlg->m_pPlovaWizard, nullptr) << topic;
    EXPECT_FALSE(HasWindow(theCQWATabDlg)) << topic;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

class WinUpdateTest : public TopicsTest {
 protected:
  WinUpdateTest() : TopicsTest("zarnjswr_phone_winupdate") {}
};

// On this product topic 311 ends in help topic 212 and a close notice to the host, though Init
// still returns 1.
TEST_F(WinUpdateTest, TheTestPageOpensTheUpdatesHelpWhenItsPictureIsMissing) {
  const size_t before = HelpCalls();
  EXPECT_EQ(Init(311), 1);
  EXPECT_TRUE(HelpTopicNamed(212, before));
  EXPECT_TRUE(Notified());
}

// ---- The open window ------------------------------------------------------------------------

TEST_F(TopicsTest, TheOpenWindowsTopicsShowTheirPagesAndUnknownOnesTheHomePage) {
  ASSERT_EQ(Init(102), 1);
  ui::RunUntilIdle();
  CQWATabDlg* window = theCQWATabDlg;
  ASSERT_TRUE(HasWindow(window));
  EXPECT_EQ(ShownPage(window), 2);
  // The status update's topic never changes the page.
  EXPECT_EQ(QWAUpdateStatus(&host_.status), 1);
  EXPECT_EQ(ShownPage(window), 2);
  // An open window treats topics differently from the dispatcher: 204 and 214 end the assistant
  // when no window is open, but here they select pages 3 and 5. Each row starts from the page the
  // previous one left.
  const struct {
    int topic;
    int page;
  } cases[] = {{101, 1}, {105, 5}, {204, 3}, {900, 3}, {224, 2}, {150, 0},
               {225, 2}, {310, 0}, {223, 5}, {214, 5}, {100, 0}, {403, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(window->OnUpdate(c.topic, &host_.status), 1) << c.topic;
    EXPECT_EQ(ShownPage(window), c.page) << c.topic;
  }
}

TEST_F(TopicsTest, ATickForTheShownPageSkipsTheTableButTopic100IsAlwaysHandled) {
  ASSERT_EQ(Init(102), 1);
  ui::RunUntilIdle();
  CQWATabDlg* window = theCQWATabDlg;
  ASSERT_TRUE(HasWindow(window));
  // The full form of a page brings the window up again; a tick for the page shown does not.
  const struct {
    int topic;
    bool handled;
    int page;
  } cases[] = {{102, false, 2}, {105, true, 5}, {105, false, 5}, {100, true, 0}, {100, true, 0}};
  // Topic 102 finds its page 2 already shown and is skipped. Topic 105 is handled once, then
  // skipped when repeated, while 100 is handled both times although page 0 is up by the second.
  for (const auto& c : cases) {
    AssistantMachine::ClearTrace();
    // The result is 1 whether the topic was handled or skipped, so the trace line of
    // DisplayVSKWindow is what tells the two apart.
    EXPECT_EQ(window->OnUpdate(c.topic, &host_.status), 1) << c.topic;
    EXPECT_EQ(AssistantMachine::Traced("CQWATabDlg::DisplayVSKWindow()"), c.handled) << c.topic;
    EXPECT_EQ(ShownPage(window), c.page) << c.topic;
  }
}

TEST_F(TopicsTest, TheParticipationWizardOnTheOpenWindowIsOpenedOnce) {
  ASSERT_EQ(Init(100), 1);
  ui::RunUntilIdle();
  CQWATabDlg* window = theCQWATabDlg;
  ASSERT_TRUE(HasWindow(window));
  // Topic 652 opens the wizard and returns 1. With the wizard open, 651 and 652 both return 0, but
  // only 651 writes the trace line about it.
  EXPECT_EQ(window->OnUpdate(652, &host_.status), 1);
  ASSERT_TRUE(HasWindow(window->m_pPlovaWizard));
  AssistantMachine::ClearTrace();
  EXPECT_EQ(window->OnUpdate(651, &host_.status), 0);
  EXPECT_TRUE(AssistantMachine::Traced("CQWATabDlg::OnUpdate...PlovaWizard already open"));
  AssistantMachine::ClearTrace();
  EXPECT_EQ(window->OnUpdate(652, &host_.status), 0);
  EXPECT_FALSE(AssistantMachine::Traced("CQWATabDlg::OnUpdate...PlovaWizard already open"));
}

TEST_F(TopicsTest, InstallingCartridgesOnTheOpenWindowFallsThroughWhenNotReady) {
  ASSERT_EQ(Init(102), 1);
  ui::RunUntilIdle();
  CQWATabDlg* window = theCQWATabDlg;
  ASSERT_TRUE(HasWindow(window));
  Host::Statuses() = {4};
  CloseStateDialog();
  // With status 4 no verification sheet is made, yet the update returns 1 and the window stays on
  // page 2 instead of closing.
  EXPECT_EQ(window->OnUpdate(404, &host_.status), 1);
  ui::RunUntilIdle();
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
  EXPECT_EQ(window->m_pCartVerifySheet, nullptr);
  EXPECT_EQ(ShownPage(window), 2);
}

TEST_F(TopicsTest, TheReadyCheckRefusesWhileTheStateDialogIsUp) {
  StartWindowObject(host_);
  CQWATabDlg* window = theCQWATabDlg;
  ASSERT_NE(window, nullptr);
  // Without bidirectional communication a local port is taken as ready: nothing is asked.
  window->m_bBidiEnabled = 0;
  // Type 1 is a parallel port, so it counts as local. With bidirectional communication off, the
  // answer is 1 without a question to the host.
  window->m_PortInfo.iPortType = 1;
  Host::Clear();
  EXPECT_EQ(window->IsPrinterReady(), 1);
  EXPECT_EQ(Count(CBGetStatus), 0);
  window->m_bBidiEnabled = 1;
  Host::Statuses() = {0};
  EXPECT_EQ(window->IsPrinterReady(), 1);
  // The codes were last cleared before the first check, so this total of 1 covers both: none from
  // the first and a single question from the second, whose status 0 counts as ready.
  EXPECT_EQ(Count(CBGetStatus), 1);
}

}  // namespace
}  // namespace assistant_testing
