// The power-off and printer-lock dialogs' buttons: what the host is told, in which order with
// the window, and the results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_machine.h"
#include "status/alert_dialogs.h"

using frame_testing::DuringCallback;
using frame_testing::FrameMachine;
using frame_testing::kCaption;
using frame_testing::RecordingCallback;
using frame_testing::Sent;
using frame_testing::SentCodes;
using mfc_testing::DllHost;

namespace {

// Clicks the buttons of two dialogs and compares the codes sent, the final result and whether the
// window was there during the callback. The printer lock is shown by Display, which returns, so
// the test clicks it directly. Power-off blocks in DoModal, so its text checks and its click are
// registered with DllHost beforehand. The DuringCallback hook samples the window at the moment of
// the call, which settles the order.
std::string String(UINT id) {
  CString text;
  EXPECT_TRUE(text.LoadString(id)) << id;
  return static_cast<const char*>(text);
}

TEST(PowerDialogsTest, ThePrinterLockTellsTheHostWhileItsWindowExistsAndNeverReportsTheAlertDone) {
  const struct {
    int button;
    int result;
    std::vector<Sent> sent;
  } cases[] = {
      {IDOK, 3, {{CBQueryOtherError, 1000}}},
      {IDCANCEL, 2, {{CBCancelPrint, 0}}},
  };
  for (const auto& c : cases) {
    FrameMachine machine;
    const PORTINFO port = FrameMachine::Port();
    PrinterLockDlg lock;
    ASSERT_TRUE(lock.Display(kCaption, &RecordingCallback, &port, 0));
    EXPECT_EQ(lock.GetResult(), 0);
    EXPECT_EQ(DllHost::Text(lock.m_hWnd, 1009), String(228));
    std::vector<bool> window_there;
    DuringCallback() = [&](int) { window_there.push_back(lock.IsDisplayed() != 0); };
    DllHost::Click(lock.m_hWnd, c.button);
    platform::ui::RunUntilIdle();
    EXPECT_EQ(SentCodes(), c.sent) << c.button;
    // One true per expected code: a missing or extra callback changes the length and fails as
    // well.
    EXPECT_EQ(window_there, std::vector<bool>(c.sent.size(), true)) << c.button;
    EXPECT_FALSE(lock.IsDisplayed()) << c.button;
    EXPECT_EQ(lock.GetResult(), c.result) << c.button;
  }
}

TEST(PowerDialogsTest, PowerOffOkAsksForTheErrorAgainAfterTheDialogEnded) {
  FrameMachine machine;
  const PORTINFO port = FrameMachine::Port();
  PowerOffDlg power;
  power.Init(kCaption, &RecordingCallback, &port, 0);
  std::vector<bool> window_there;
  // m_hWnd is read when the callback runs, so a hidden window and one already destroyed both give
  // false.
  DuringCallback() = [&](int) { window_there.push_back(::IsWindowVisible(power.m_hWnd) != 0); };
  DllHost host;
  host.OnDialog(kCaption, [](HWND window) {
    EXPECT_EQ(DllHost::Text(window, 1009), String(227));
    EXPECT_EQ(DllHost::Text(window, 5013), String(102));
    DllHost::Click(window, IDOK);
  });
  // The IDOK that DoModal returns and the dialog's own result, 12, are separate values.
  EXPECT_EQ(power.DoModal(), IDOK);
  EXPECT_EQ(host.MissedSteps(), 0);
  EXPECT_EQ(power.GetResult(), 12);
  EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBQueryOtherError, 1000}}));
  EXPECT_EQ(window_there, std::vector<bool>{false});
}

}  // namespace
