// The download progress window: the stages, the time-left line, the Cancel with and without its
// confirmation, and the keys that reach it only through the DLL's filter.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commctrl.h"
#include "platform/testing/ui_testing.h"
#include "update_machine.h"

namespace {

namespace ui = platform::ui;
using mfc_testing::DllHost;
using update_testing::CallbackCall;
using update_testing::ControlText;
using update_testing::ControlVisible;
using update_testing::Host;
using update_testing::MachineParts;
using update_testing::UpdateMachine;

// Selects the resource variant whose strings mostly read as "s" and their number, so a line such
// as "s10 40% s14" shows which strings it was built from. On that machine the fixture opens the
// modeless progress window, and the tests feed it UpdUpdateProgress reports with percentage, file,
// stage and seconds, then read the controls. Cancel ends in the host's callback with code 2,
// directly or after a question, depending on the stage last reported. The dialog is one global
// object, so its flags live on when its window closes, and several tests turn on that.
MachineParts Numbered() {
  MachineParts parts;
  parts.resources = "zarnwres_numbered";
  return parts;
}

class ProgressTest : public ::testing::Test {
 protected:
  ProgressTest() : machine_(Numbered()) {
    UpdInit(&Host::Callback);
    Open();
  }
  // Also called by tests that need a second window, since `window_` keeps the old handle until it
  // is set here. The ASSERT leaves only this function, not the calling test.
  void Open() {
    EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_PROGRESS), 1);
    window_ = theUpdateProgressDlg.m_hWnd;
    ASSERT_NE(window_, nullptr);
    // Lets the pending messages run, so that the tests start from a settled window.
    ui::RunUntilIdle();
  }
  // The handle stays in `window_` after the window has closed, so only IsWindow can tell.
  bool Shown() const { return window_ && ::IsWindow(window_); }
  std::string Text(int id) const { return ControlText(window_, id); }
  bool Visible(int id) const { return ControlVisible(window_, id); }
  // Cancel as the button's click sends it.
  void PressCancel() {
    ::SendMessageA(window_, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window_, IDCANCEL)));
  }

  UpdateMachine machine_;
  DllHost host_;
  HWND window_ = nullptr;
};

// Up to 60 the number is shown as it is, with s13; above that it is divided by 60 and rounded
// down, with s12. So 119 gives 1, 120 gives 2, and 2147483647 gives 35791394. Zero and negative
// values take the first form.
TEST_F(ProgressTest, TheTimeLeftIsInSecondsUpToAMinuteAndInWholeMinutesAfter) {
  const struct {
    int seconds;
    const char* line;
  } cases[] = {
      {60, "s11 60 s13"},
      {61, "s11 1 s12"},
      {119, "s11 1 s12"},
      {120, "s11 2 s12"},
      {0, "s11 0 s13"},
      {-5, "s11 -5 s13"},
      {2147483647, "s11 35791394 s12"},
  };
  for (const auto& c : cases) {
    UpdUpdateProgress(40, "a.cab", 2, c.seconds);
    EXPECT_EQ(Text(IDC_UPD_TIME_LINE), c.line) << c.seconds;
  }
}

TEST_F(ProgressTest, StageTwoShowsTheBarTheFileAndThePercentageUnclamped) {
  UpdUpdateProgress(150, "a.cab", 2, 75);
  EXPECT_EQ(Text(IDC_UPD_STATUS_LINE), "s10 150% s14");
  EXPECT_EQ(Text(IDC_UPD_FILE_LINE), "s9 a.cab");
  EXPECT_EQ(Text(IDCANCEL), "s7");
  for (int id : {IDC_UPD_PROGRESS_BAR, IDC_UPD_FILE_LINE, IDC_UPD_TIME_LINE})
    EXPECT_TRUE(Visible(id)) << id;
  const HWND bar = ::GetDlgItem(window_, IDC_UPD_PROGRESS_BAR);
  // The bar stops at its upper end of 100, while the line of text keeps the reported 150.
  EXPECT_EQ(::SendMessageA(bar, PBM_GETPOS, 0, 0), 100);
  EXPECT_TRUE(theUpdateProgressDlg.m_Animation.IsPlaying());
  EXPECT_EQ(theUpdateProgressDlg.m_bConfirmCancel, 1);
  // A null name is the empty text; a negative percentage is shown as it is.
  UpdUpdateProgress(-3, nullptr, 2, 75);
  EXPECT_EQ(Text(IDC_UPD_FILE_LINE), "s9 ");
  EXPECT_EQ(Text(IDC_UPD_STATUS_LINE), "s10 -3% s14");
}

TEST_F(ProgressTest, AStageOutsideOneToFiveChangesNothing) {
  UpdUpdateProgress(40, "a.cab", 2, 75);
  for (int stage : {0, 6, -1, 2147483647}) {
    // Percentage, file and time all differ from the first report, so any part of it that got
    // through would show.
    UpdUpdateProgress(90, "b.cab", stage, 5);
    EXPECT_EQ(Text(IDCANCEL), "s7") << stage;
    EXPECT_EQ(Text(IDC_UPD_STATUS_LINE), "s10 40% s14") << stage;
    EXPECT_EQ(Text(IDC_UPD_FILE_LINE), "s9 a.cab") << stage;
  }
  UpdUpdateProgress(40, "a.cab", 1, 75);
  // Repeated from stage 1, where Cancel reads "s6", to show that the caption is kept and not set
  // to a fixed one.
  UpdUpdateProgress(40, "a.cab", 0, 75);
  EXPECT_EQ(Text(IDCANCEL), "s6");
}

TEST_F(ProgressTest, EachStageShowsItsLinesAndCancelCaption) {
  // The sequence goes back as well as forward, so a stage must also undo what the one before it
  // left: going from 3 to 2 has to bring the bar and the time line back. Only stage 1 leaves
  // Cancel without a confirmation here.
  const struct {
    int stage;
    const char* status;
    const char* cancel;
    bool items;
    bool playing;
    int confirm;
  } stages[] = {
      {1, "s8", "s6", false, false, 0},        {2, "s10 40% s14", "s7", true, true, 1},
      {3, "s16", "s7", false, true, 1},        {4, "s17", "s7", false, false, 1},
      {2, "s10 40% s14", "s7", true, true, 1}, {3, "s16", "s7", false, true, 1},
      {2, "s10 40% s14", "s7", true, true, 1}, {1, "s8", "s6", false, false, 0},
  };
  for (const auto& s : stages) {
    UpdUpdateProgress(40, "a.cab", s.stage, 75);
    EXPECT_EQ(Text(IDC_UPD_STATUS_LINE), s.status) << s.stage;
    EXPECT_EQ(Text(IDCANCEL), s.cancel) << s.stage;
    EXPECT_EQ(Visible(IDC_UPD_PROGRESS_BAR), s.items) << s.stage;
    EXPECT_EQ(Visible(IDC_UPD_TIME_LINE), s.items) << s.stage;
    EXPECT_EQ(theUpdateProgressDlg.m_Animation.IsPlaying() != 0, s.playing) << s.stage;
    EXPECT_EQ(Visible(IDC_UPD_ANIMATION), s.playing) << s.stage;
    EXPECT_EQ(theUpdateProgressDlg.m_bConfirmCancel, s.confirm) << s.stage;
    EXPECT_EQ(theUpdateProgressDlg.m_bDoneShown, 0) << s.stage;
  }
}

TEST_F(ProgressTest, StageFiveAfterTwoKeepsTheFileLineAndCancelsWithoutAsking) {
  UpdUpdateProgress(40, "a.cab", 2, 75);
  update_testing::ExpectPicture(window_, "progress_stage2.png");
  UpdUpdateProgress(100, "a.cab", 5, 0);
  EXPECT_FALSE(Visible(IDC_UPD_PROGRESS_BAR));
  EXPECT_FALSE(Visible(IDC_UPD_TIME_LINE));
  // The file line stays visible from stage 2 but now carries s21 instead of the file's name.
  EXPECT_TRUE(Visible(IDC_UPD_FILE_LINE));
  EXPECT_EQ(Text(IDC_UPD_FILE_LINE), "s21");
  EXPECT_EQ(Text(IDC_UPD_STATUS_LINE), "s20");
  EXPECT_EQ(Text(IDCANCEL), "s6");
  EXPECT_EQ(theUpdateProgressDlg.m_bDoneShown, 1);
  EXPECT_FALSE(theUpdateProgressDlg.m_Animation.IsPlaying());
  update_testing::ExpectPicture(window_, "progress_stage5.png");
  // A later stage takes the picture away again.
  UpdUpdateProgress(0, "", 1, 0);
  EXPECT_EQ(theUpdateProgressDlg.m_bDoneShown, 0);
  UpdUpdateProgress(100, "a.cab", 5, 0);
  PressCancel();
  EXPECT_FALSE(Shown());
  // Code 2 carries no proxy, so the recorder leaves the host empty and the port 0.
  EXPECT_EQ(Host::Calls(), (std::vector<CallbackCall>{{2, "", 0}}));
  EXPECT_EQ(DllHost::MessageBoxes().size(), 0u);
}

TEST_F(ProgressTest, TheConfirmationsCancelKeepsTheWindowAndTellsNothing) {
  // Stage 2 makes the confirmation due; without a report Cancel would close at once.
  UpdUpdateProgress(40, "a.cab", 2, 75);
  bool asked = false;
  host_.OnDialog("Cancel Download", [&](HWND question) {
    asked = true;
    update_testing::ExpectPicture(question, "cancel_download.png");
    DllHost::Click(question, IDCANCEL);
  });
  PressCancel();
  // Needed beside the next check, because a Cancel that did nothing would leave the window open
  // too.
  EXPECT_TRUE(asked);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Host::Calls().empty());
  // Its OK cancels: the window goes first, then the host hears of it.
  host_.OnDialog("Cancel Download", [](HWND question) { DllHost::Click(question, IDOK); });
  PressCancel();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Host::Calls(), (std::vector<CallbackCall>{{2, "", 0}}));
  EXPECT_EQ(host_.MissedSteps(), 0);
}

// The confirmation flag belongs to the global dialog object, and neither closing nor opening a
// window clears it. The stage 3 report to the first window therefore makes the second one ask,
// though that one has had no report. UpdTerminateProgress closes the window without telling the
// host.
TEST_F(ProgressTest, AConfirmationIsDueFromTheLastReportOfAnEarlierWindow) {
  UpdUpdateProgress(40, "a.cab", 3, 75);
  UpdTerminateProgress();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Host::Calls().empty());
  Open();
  bool asked = false;
  host_.OnDialog("Cancel Download", [&](HWND question) {
    asked = true;
    DllHost::Click(question, IDOK);
  });
  PressCancel();
  EXPECT_TRUE(asked);
  EXPECT_EQ(Host::Calls(), (std::vector<CallbackCall>{{2, "", 0}}));
}

TEST_F(ProgressTest, ASecondDisplayWhileOpenChangesNothing) {
  UpdUpdateProgress(40, "a.cab", 2, 75);
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_PROGRESS), 1);
  // The same handle means that the open window was kept and not replaced.
  EXPECT_EQ(theUpdateProgressDlg.m_hWnd, window_);
  EXPECT_EQ(Text(IDC_UPD_STATUS_LINE), "s10 40% s14");
}

TEST_F(ProgressTest, KeysReachTheWindowThroughTheFilter) {
  // Stage 1 needs no confirmation, so a Cancel by key closes the window directly.
  UpdUpdateProgress(0, "", 1, 0);
  // Alt with a key that is no mnemonic goes to the dialog's own keys and cancels nothing; Alt+C
  // (from "&Cancel") is Cancel.
  MSG other = update_testing::KeyMessage(window_, WM_SYSKEYDOWN, 'X');
  UpdFilterDllMsg(&other);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Host::Calls().empty());
  MSG alt_c = update_testing::KeyMessage(window_, WM_SYSKEYDOWN, 'C');
  // A nonzero answer tells the host's loop that the message has been dealt with.
  EXPECT_NE(UpdFilterDllMsg(&alt_c), 0);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Host::Calls(), (std::vector<CallbackCall>{{2, "", 0}}));
  // Escape is Cancel as well.
  Open();
  // Built after Open, because the message must name the new window.
  MSG escape = update_testing::KeyMessage(window_, WM_KEYDOWN, VK_ESCAPE);
  EXPECT_NE(UpdFilterDllMsg(&escape), 0);
  EXPECT_FALSE(Shown());
  // The list was not emptied in between, so it holds one entry for each of the two cancels.
  EXPECT_EQ(Host::Calls().size(), 2u);
}

TEST_F(ProgressTest, ReportsAfterTheWindowWasCancelledDoNothing) {
  UpdUpdateProgress(0, "", 1, 0);
  PressCancel();
  ASSERT_FALSE(Shown());
  // Drops the entry of the cancel itself, so the last check sees only what the late calls would
  // add.
  Host::Calls().clear();
  UpdUpdateProgress(40, "a.cab", 2, 75);
  UpdTerminateProgress();
  EXPECT_EQ(theUpdateProgressDlg.m_hWnd, nullptr);
  EXPECT_TRUE(UpdateMachine::Traced("UpdUpdateProgress without a progress window"));
  // The lost stage-2 report asks no confirmation of the next window.
  EXPECT_EQ(theUpdateProgressDlg.m_bConfirmCancel, 0);
  EXPECT_TRUE(Host::Calls().empty());
}

TEST_F(ProgressTest, WithoutACallbackCancelClosesAndIsTraced) {
  // The fixture has already set a callback and opened a window. Both are replaced, so the whole
  // life of the tested window falls after the change. No report has come, so Cancel asks nothing.
  UpdInit(nullptr);
  UpdTerminateProgress();
  Open();
  PressCancel();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Host::Calls().empty());
  EXPECT_TRUE(UpdateMachine::Traced("UPD no host callback: code skipped"));
}

}  // namespace
