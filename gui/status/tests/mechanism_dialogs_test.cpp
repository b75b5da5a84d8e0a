// The cover-open dialog's title and advice for a printer and for an all-in-one with and without
// a scanner; the carrier-stall advice and close; the alignment-failure advice by the product's
// alignment; the 3D-mismatch texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_machine.h"
#include "status/alert_dialogs.h"

using frame_testing::FrameMachine;
using frame_testing::kCaption;
using frame_testing::RecordingCallback;
using frame_testing::Sent;
using frame_testing::SentCodes;
using mfc_testing::DllHost;

namespace {

// Joins the texts with newlines between them and none at the end: {2, 113, 114} gives three lines.
// An id without a string fails the test by number and leaves an empty line in its place. EXPECT is
// used because a GoogleTest ASSERT cannot stand in a function that returns a value.
std::string Strings(std::vector<UINT> ids) {
  std::string joined;
  for (size_t i = 0; i < ids.size(); ++i) {
    CString text;
    EXPECT_TRUE(text.LoadString(ids[i])) << ids[i];
    if (i) joined += "\n";
    joined += static_cast<const char*>(text);
  }
  return joined;
}

TEST(MechanismDialogsTest, TheCoverOpenAdviceFollowsTheKindOfProduct) {
  const struct {
    const char* settings;
    UINT title;
    // In the order shown, one line for each string.
    std::vector<UINT> advice;
  } cases[] = {
      {"zarnjswr", 112, {2, 113, 114}},
      {"zarnjswr_psw_aio", 5130, {2, 269, 270}},
      {"zarnjswr_psw_aio_scanner", 5130, {2, 197, 198, 199}},
  };
  for (const auto& c : cases) {
    FrameMachine machine(c.settings);
    const PORTINFO port = FrameMachine::Port();
    CoverOpenDlg cover;
    cover.Init(kCaption, &RecordingCallback, &port, 0);
    DllHost host;
    // The steps are registered before DoModal, which does not return until the dialog is closed.
    // Capturing c by reference is sound because the dialog ends within the same turn of the loop.
    host.OnDialog(kCaption, [&c](HWND window) {
      EXPECT_EQ(DllHost::Text(window, 5018), Strings({c.title})) << c.settings;
      EXPECT_EQ(DllHost::Text(window, 1009), Strings(c.advice)) << c.settings;
      DllHost::Click(window, IDOK);
    });
    EXPECT_EQ(cover.DoModal(), IDOK) << c.settings;
    // The expectations inside the lambda count only if it ran, so this check belongs with them.
    EXPECT_EQ(host.MissedSteps(), 0) << c.settings;
    // GetResult is separate from DoModal's return value: the button's id comes from the one, 12
    // from the other.
    EXPECT_EQ(cover.GetResult(), 12) << c.settings;
    EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBQueryOtherError, 1000}})) << c.settings;
  }
}

TEST(MechanismDialogsTest, TheCarrierStallAdvisesAndClosingCancelsThePrintAndEndsTheAlert) {
  FrameMachine machine;
  const PORTINFO port = FrameMachine::Port();
  CarrierStallDlg stall;
  // An assertion, because the steps below use the window handle.
  ASSERT_TRUE(stall.Display(kCaption, &RecordingCallback, &port, 0));
  EXPECT_EQ(stall.GetResult(), 0);
  // The demo product's printhead is of ink style 2, which has an advice of its own.
  EXPECT_EQ(DllHost::Text(stall.m_hWnd, 1011), Strings({5172}));
  DllHost::Click(stall.m_hWnd, IDCANCEL);
  // Display returns with the dialog still open, so the test itself has to run the queued messages
  // before it looks at what the click did.
  platform::ui::RunUntilIdle();
  EXPECT_FALSE(stall.IsDisplayed());
  EXPECT_EQ(stall.GetResult(), 2);
  // The order counts: the print is cancelled before the alert is reported as over.
  EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCancelPrint, 0}, {CBAlertDone, 0}}));
}

// False also for a control that does not exist, and for one whose dialog is itself hidden, since
// IsWindowVisible takes the parents into account.
bool Visible(HWND dialog, int control) {
  return ::IsWindowVisible(::GetDlgItem(dialog, control)) != 0;
}

TEST(MechanismDialogsTest, TheAlignmentFailureAdviceFollowsHowTheProductAligns) {
  const struct {
    const char* settings;
    UINT first, second;
    // These concern controls 5051 and 5053; the first advice, 5052, is expected to be visible in
    // each case.
    bool heading, second_shown;
  } cases[] = {
      {"zarnjswr", 5161, 5160, true, true},
      {"zarnjswr_psw_scan_align", 5156, 5157, false, true},
      {"zarnjswr_psw_autoalign_only", 5161, 5160, true, false},
  };
  for (const auto& c : cases) {
    FrameMachine machine(c.settings);
    const PORTINFO port = FrameMachine::Port();
    AutoAlignFailedDlg align;
    align.Init(kCaption, &RecordingCallback, &port, 0);
    DllHost host;
    host.OnDialog(kCaption, [&c](HWND window) {
      EXPECT_EQ(DllHost::Text(window, 5052), Strings({c.first})) << c.settings;
      // The text is checked even where the control is hidden: the autoalign-only product still has
      // string 5160 in 5053.
      EXPECT_EQ(DllHost::Text(window, 5053), Strings({c.second})) << c.settings;
      EXPECT_EQ(Visible(window, 5051), c.heading) << c.settings;
      EXPECT_TRUE(Visible(window, 5052)) << c.settings;
      EXPECT_EQ(Visible(window, 5053), c.second_shown) << c.settings;
      DllHost::Click(window, 3);
    });
    // The button clicked has id 3, yet the modal loop ends with IDOK, and the result is 1 with
    // nothing sent to the callback.
    EXPECT_EQ(align.DoModal(), IDOK) << c.settings;
    EXPECT_EQ(host.MissedSteps(), 0) << c.settings;
    EXPECT_EQ(align.GetResult(), 1) << c.settings;
    EXPECT_TRUE(SentCodes().empty()) << c.settings;
  }
}

TEST(MechanismDialogsTest,
     The3DMismatchShowsItsAdviceAndLabelsAndLeavesTheNewQueryToTheController) {
  FrameMachine machine;
  Mismatch3DDlg mismatch;
  mismatch.Init(kCaption, &RecordingCallback, 0);
  DllHost host;
  host.OnDialog(kCaption, [](HWND window) {
    EXPECT_EQ(DllHost::Text(window, 5138), Strings({5141}));
    EXPECT_EQ(DllHost::Text(window, 5139), Strings({5142}));
    EXPECT_EQ(DllHost::Text(window, 5140), Strings({5143}));
    // The template's button captions are replaced too: string 132 on IDOK and 133 on IDCANCEL.
    EXPECT_EQ(DllHost::Text(window, IDOK), Strings({132}));
    EXPECT_EQ(DllHost::Text(window, IDCANCEL), Strings({133}));
    DllHost::Click(window, IDOK);
  });
  EXPECT_EQ(mismatch.DoModal(), IDOK);
  EXPECT_EQ(host.MissedSteps(), 0);
  // The same result as the cover-open dialog, but without a callback code, so the caller learns of
  // it from GetResult alone.
  EXPECT_EQ(mismatch.GetResult(), 12);
  EXPECT_TRUE(SentCodes().empty());
}

}  // namespace
