// Topic 400, the first install after the driver, by the preload file's post-install value: the
// cartridge steps of a local printer, the back-end's sheet shown, finished in the background or
// left for the main window, and what that sheet's window finds set when it is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "assistant/qwa_tab_sheet.h"
#include "assistant/subwindow_creators.h"
#include "assistant_machine.h"

namespace assistant_testing {
namespace {

namespace ui = platform::ui;

constexpr const char* kPreloadFile = "C:\\WINDOWS\\system32\\qvxpreld.ini";

// Tells a missing object, an object without a window and a handle whose window has been destroyed
// apart from a living window; the first three answer false.
bool HasWindow(const CWnd* window) {
  return window && window->m_hWnd && ::IsWindow(window->m_hWnd);
}

// What the topic did with the back-end's sheet, in order ("window shown", "finish" ...), and
// what the window's set-up would have read of the assistant.
struct BackEnd {
  // The order matters as much as the contents: tests compare the whole vector, so an extra,
  // missing or swapped step fails.
  std::vector<std::string> steps;
  std::vector<int> verify_modes;
  // -1 stays when no back-end window was made, or when it was made without an assistant. A real
  // flag value of 0 can thus be told from one that was never read.
  int prompt_at_window = -1;
  int shown_flag_at_window = -1;
};
// Kept in a function's static because the replaced creators capture nothing and so cannot reach
// the fixture. It outlives a test, so SetUp and each round of a loop reset it.
BackEnd& Record() {
  static BackEnd record;
  return record;
}

class FirstInstallTest : public ::testing::Test {
 protected:
  explicit FirstInstallTest(const std::string& settings = "zarnjswr")
      : machine_(MachineParts{settings, "zarnlres", "zarnlbmp", ""}) {}
  void SetUp() override {
    ui::SetStallLimit(std::chrono::milliseconds(4000));
    // Saved before the first creator is replaced; TearDown puts the whole table back, including
    // entries that no test changes.
    saved_ = SubWindowCreators();
    Record() = {};
    QWASubWindowCreators& creators = SubWindowCreators();
    creators.InstallBackendSheetObject = [](int topic) -> CWnd* {
      Record().steps.push_back("sheet " + std::to_string(topic));
      return new CWnd;
    };
    creators.CreateInstallBackendWindow = [](CWnd* sheet, BOOL show) {
      Record().steps.push_back(show ? "window shown" : "window hidden");
      if (theCQWATabDlg) {
        // Read at the moment the window is made, because its set-up depends on these flags. A
        // check after QWAInit would also accept flags that were set too late.
        Record().prompt_at_window = theCQWATabDlg->m_bPromptInstallAlignment;
        Record().shown_flag_at_window = theCQWATabDlg->m_bShowInstallWizard;
      }
      // A real popup window, visible just when asked for, so that tests can check IsWindowVisible
      // and a live handle instead of trusting the recorded step alone.
      return sheet->CreateEx(0, "STATIC", "back-end", WS_POPUP | (show ? WS_VISIBLE : 0),
                             CRect(0, 0, 20, 20), nullptr, 0) != FALSE;
    };
    creators.InstallBackendCopyPubFiles = [](CWnd*, const char* file, BOOL, const char*) {
      Record().steps.push_back(std::string("copy ") + file);
    };
    creators.InstallBackendInitJswDefaults = [](CWnd*) { Record().steps.push_back("defaults"); };
    creators.InstallBackendFinish = [](CWnd*) { Record().steps.push_back("finish"); };
    creators.InstallBackendCancel = [](CWnd*) { Record().steps.push_back("cancel"); };
    creators.InstallBackendCongratsContinue = [](CWnd*) {
      Record().steps.push_back("congratulations");
    };
    creators.CartVerifySheet = [](int mode) -> CWnd* {
      // The verification mode is noted and null is returned, so the topic goes on as if no
      // verification sheet could be made.
      Record().verify_modes.push_back(mode);
      return nullptr;
    };
    creators.CartChangePathDetermination = nullptr;
  }
  void TearDown() override {
    // The assistant is ended while the replaced creators are still in place, so that its clean-up
    // cannot reach the real ones with objects made here.
    QWATerminateNow();
    ui::RunUntilIdle();
    SubWindowCreators() = saved_;
    ui::SetStallLimit(std::chrono::milliseconds(0));
  }
  // The preload file's post-install value; nullptr: no preload file.
  static void Preload(const char* value, const char* congratulations = nullptr) {
    // The old file goes first, so that a round with nullptr really runs without one after an
    // earlier round has written it.
    std::filesystem::remove(AssistantMachine::Host(kPreloadFile));
    if (!value) return;
    std::string text = std::string("[Quorvex Preload]\nPostInstallDialogs=") + value + "\n";
    // The line is left out when no value is given, which lets tests tell "not stated" from "0" and
    // "1".
    if (congratulations) text += std::string("ShowCongrats=") + congratulations + "\n";
    AssistantMachine::WriteFile(kPreloadFile, text);
  }
  int Init() {
    // Clears the host's record first, so Count() sees just the callbacks of this call.
    Host::Clear();
    const int result = QWAInit(kPrinter, 400, &host_.status, &host_.port, &Host::Callback);
    // Points MFC at the assistant's resource module, if one was loaded, so that resources looked
    // up from the test come from there.
    if (g_hResourceDll) AfxSetResourceHandle(g_hResourceDll);
    return result;
  }
  static int Count(int code) {
    const std::vector<int> codes = Host::Codes();
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
  }
  static std::vector<std::string> Steps() { return Record().steps; }

  AssistantMachine machine_;
  HostStatus host_;
  QWASubWindowCreators saved_;
};

const std::string kCopy = "copy zarntele.ini";

TEST_F(FirstInstallTest, DialogsOnANetworkPrinterShowTheWizardWithoutCartridgeSteps) {
  host_.port.iPortType = 6;
  Preload("Default");
  EXPECT_EQ(Init(), 1);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"sheet 400", kCopy, "window shown"}));
  ASSERT_NE(theCQWATabDlg, nullptr);
  EXPECT_TRUE(HasWindow(theCQWATabDlg->m_pInstallWizard));
  EXPECT_TRUE(theCQWATabDlg->m_pInstallWizard->IsWindowVisible());
  EXPECT_EQ(theCQWATabDlg->m_bFirstInstall, 0);
  EXPECT_EQ(Count(CBInstallCarts), 0);
  EXPECT_EQ(Record().verify_modes, std::vector<int>{});
  // No main window of the assistant's own.
  EXPECT_FALSE(HasWindow(theCQWATabDlg));
}

TEST_F(FirstInstallTest, DialogsOnALocalPrinterReportTheCartridgesBeforeTheWizardsWindowIsMade) {
  // Every value that switches the dialogs on, and no preload file at all.
  for (const char* value : {"", "1", "Default", static_cast<const char*>(nullptr)}) {
    const std::string name = value ? value : "(no file)";
    Record() = {};
    Preload(value);
    EXPECT_EQ(Init(), 1) << name;
    // The printer's report is not trusted: the cartridges go to the host, no verification.
    EXPECT_EQ(Count(CBInstallCarts), 1) << name;
    EXPECT_EQ(Record().verify_modes, std::vector<int>{}) << name;
    ASSERT_NE(theCQWATabDlg, nullptr) << name;
    EXPECT_EQ(theCQWATabDlg->m_bFirstInstall, 1) << name;
    // The wizard's window was made with the prompt the cartridge steps set.
    EXPECT_EQ(Record().prompt_at_window, theCQWATabDlg->m_bPromptAlignment) << name;
    EXPECT_EQ(Steps(), (std::vector<std::string>{"sheet 400", kCopy, "window shown"})) << name;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

TEST_F(FirstInstallTest, DialogsOffInTheStandardStyleFinishTheSetupHiddenWithResult0) {
  Preload("0");
  // Result 0 says there is no window to wait for, yet the assistant object remains and can be
  // examined below. The sheet's window is made hidden, and the defaults are set before the set-up
  // is finished.
  EXPECT_EQ(Init(), 0);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"sheet 400", kCopy, "window hidden", "defaults",
                                               "finish", "cancel"}));
  ASSERT_NE(theCQWATabDlg, nullptr);
  EXPECT_EQ(theCQWATabDlg->m_bShowInstallDialogs, 0);
  EXPECT_EQ(theCQWATabDlg->m_bInstallFinishedSilently, 1);
  EXPECT_FALSE(theCQWATabDlg->m_pInstallWizard->IsWindowVisible());
  EXPECT_FALSE(HasWindow(theCQWATabDlg));
  EXPECT_EQ(Count(CBInstallCarts), 0);
}

TEST_F(FirstInstallTest, AnyOtherValueOpensTheMainWindowOnTheHomePage) {
  // "00" is among them to show that the value is compared as text: as a number it would equal 0
  // and finish the set-up in the background.
  for (const char* value : {"2", "yes", "00"}) {
    Record() = {};
    Preload(value);
    EXPECT_EQ(Init(), 1) << value;
    ui::RunUntilIdle();
    ASSERT_TRUE(HasWindow(theCQWATabDlg)) << value;
    CQWATabSheet* sheet = theCQWATabDlg->TabSheet();
    ASSERT_TRUE(sheet && sheet->m_hWnd) << value;
    EXPECT_EQ(sheet->GetActiveIndex(), 0) << value;
    // The sheet was made and its phone file copied, but it has no window to hold the main
    // window's close.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"sheet 400", kCopy})) << value;
    EXPECT_FALSE(HasWindow(theCQWATabDlg->m_pInstallWizard)) << value;
    EXPECT_EQ(Count(CBInstallCarts), 0) << value;
    // The user's close ends the assistant.
    Host::Clear();
    theCQWATabDlg->SendMessage(WM_CLOSE);
    ui::RunUntilIdle();
    EXPECT_EQ(Count(CBNotifyQWAClosed), 1) << value;
    // The global pointer has to be null after the close, or the next round would start with an
    // assistant that is gone.
    EXPECT_EQ(theCQWATabDlg, nullptr) << value;
  }
}

class ForcedVerificationTest : public FirstInstallTest {
 protected:
  ForcedVerificationTest() : FirstInstallTest("zarnjswr_setup_force_verify") {}
};

TEST_F(ForcedVerificationTest, ALocalPrinterRunsTheVerificationInsteadOfReportingTheCartridges) {
  Preload("1");
  EXPECT_EQ(Init(), 1);
  // Mode 3 is the first-install form of the check; the host gets no cartridge report, so the user
  // is not led through the same step twice.
  EXPECT_EQ(Record().verify_modes, std::vector<int>{3});
  EXPECT_EQ(Count(CBInstallCarts), 0);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"sheet 400", kCopy, "window shown"}));
}

class TrustedReportTest : public FirstInstallTest {
 protected:
  TrustedReportTest() : FirstInstallTest("zarnjswr_qwa_trusted") {}
};

TEST_F(TrustedReportTest, TheAlignmentPromptFollowsTheInkRecordAndNothingIsReported) {
  const struct {
    int align_required;
    int prompt;
  } cases[] = {{0, 0}, {1, 1}};
  for (const auto& c : cases) {
    Record() = {};
    // Both cartridges get the same value, and it is set before Init(), whose ink record decides
    // the prompt: 0 for both gives no prompt, 1 gives one.
    host_.ink.iCart1AlignRequired = host_.ink.iCart2AlignRequired = c.align_required;
    Preload("Default");
    EXPECT_EQ(Init(), 1) << c.align_required;
    EXPECT_EQ(Count(CBInstallCarts), 0) << c.align_required;
    EXPECT_EQ(Record().prompt_at_window, c.prompt) << c.align_required;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

class TwoStepTest : public FirstInstallTest {
 protected:
  TwoStepTest() : FirstInstallTest("zarnjswr_setup_two_step") {}
};

TEST_F(TwoStepTest, DialogsOffShowTheWizardOrGoOnPastTheCongratulations) {
  const struct {
    const char* congratulations;
    std::vector<std::string> steps;
  } cases[] = {
      {"0", {"sheet 400", kCopy, "window hidden", "defaults", "congratulations"}},
      {"1", {"sheet 400", kCopy, "window shown", "defaults"}},
      {nullptr, {"sheet 400", kCopy, "window shown", "defaults"}},
  };
  // Only a stated "0" skips the congratulations page and keeps the window hidden. "1" and a
  // missing line behave alike, so showing the page is the default. All three end with result 1,
  // unlike the standard style, which ends with 0.
  for (const auto& c : cases) {
    const std::string name = c.congratulations ? c.congratulations : "(none)";
    Record() = {};
    Preload("0", c.congratulations);
    EXPECT_EQ(Init(), 1) << name;
    EXPECT_EQ(Steps(), c.steps) << name;
    ASSERT_NE(theCQWATabDlg, nullptr) << name;
    EXPECT_EQ(theCQWATabDlg->m_bTwoStepInstall, 1) << name;
    // The wizard's window starts on the page of a shown wizard.
    EXPECT_EQ(Record().shown_flag_at_window, 1) << name;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

TEST_F(TwoStepTest, FinishingTheSetupShowsTheWizard) {
  Host::Clear();
  EXPECT_EQ(QWAInit(kPrinter, 401, &host_.status, &host_.port, &Host::Callback), 1);
  // Topic 401 in the two-step style copies the phone file and shows the window. The standard style
  // below does neither, and goes on to "finish".
  EXPECT_EQ(Steps(), (std::vector<std::string>{"sheet 401", kCopy, "window shown", "defaults"}));
  EXPECT_EQ(Record().shown_flag_at_window, 1);
}

TEST_F(FirstInstallTest, FinishingTheSetupInTheStandardStyleIsHiddenWithResult0) {
  Host::Clear();
  EXPECT_EQ(QWAInit(kPrinter, 401, &host_.status, &host_.port, &Host::Callback), 0);
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"sheet 401", "window hidden", "defaults", "finish"}));
  ASSERT_NE(theCQWATabDlg, nullptr);
  EXPECT_EQ(theCQWATabDlg->m_bInstallFinishedSilently, 1);
  // The counterpart of the two-step case: a window made for a hidden set-up must not find the flag
  // of a shown wizard.
  EXPECT_EQ(Record().shown_flag_at_window, 0);
}

}  // namespace
}  // namespace assistant_testing
