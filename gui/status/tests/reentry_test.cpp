// A host that calls the exports again from inside a call: from its callback, from a modal
// dialog's loop, from the messages a dialog's re-alert step dispatches. The calls keep their own
// results and nothing is used after it went.
#include <gtest/gtest.h>

#include "mfc/testing/dll_host.h"
#include "platform/records/sound_record.h"
#include "platform/testing/clock.h"
#include "status_machine.h"

namespace status_testing {
namespace {

using mfc_testing::DllHost;

class ReentryTest : public ::testing::Test {
 protected:
  DllHost host_;
  StatusMachine machine_;
  Printer printer_;
};

TEST_F(ReentryTest, TerminateFromAModalLoopEndsTheRunningDialog) {
  printer_.port.iPortType = 4;
  int inner = -1;
  host_.OnDialog("Office Infrared", [&inner](HWND) { inner = PSWTerminate(); });
  EXPECT_EQ(printer_.Error({0x01, 0, 0, 0, 0, 0}), RESULT_CANCEL);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(host_.MissedSteps(), 0);
  EXPECT_EQ(thePSWMainClass.m_pNoCommunicationDlg, nullptr);
  EXPECT_EQ(g_hPSWResDll, nullptr);
  const std::vector<int> codes = Host::Codes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), CBCancelPrint), codes.end());
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 0);
}

TEST_F(ReentryTest, APowerOnResetWhileThePaperOutCancelRunsItsButtonHelp) {
  // The paper-out dialog's cancel runs the button help modally inside its own handler; the host
  // resets the printer from that loop: the help ends, the paper-out dialog's window goes at
  // once and its object once its handler has returned.
  EXPECT_EQ(printer_.Alert({0x80, 0x01}), RESULT_CONTINUE);
  ASSERT_TRUE(Displayed(thePSWMainClass.m_pPaperOutDlg));
  int inner = -1;
  host_.OnDialog("Office USB", [this, &inner](HWND dialog) {
    Press(dialog, IDCANCEL);
    // At the host's next idle time the printer is reset: nobody answers the help, the reset
    // ends it.
    platform::ui::WhenIdle([this, &inner] { inner = printer_.Alert({0x01, 0x01}); });
  });
  platform::ui::RunUntilIdle();
  EXPECT_EQ(host_.MissedSteps(), 0);
  EXPECT_EQ(inner, RESULT_CANCEL);
  EXPECT_EQ(thePSWMainClass.m_pPaperOutDlg, nullptr);
  EXPECT_EQ(thePSWMainClass.m_pPressButtonHelpDlg, nullptr);
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 0);
  const std::vector<std::string> items = StatusMachine::UsageItems();
  EXPECT_NE(std::find(items.begin(), items.end(), "0x602E SN1"), items.end());
}

TEST_F(ReentryTest, AClearAlertFromTheCallbackBeforeADialogOpens) {
  printer_.Alert({0x80, 0x02});
  Host::Clear();
  int inner = -1;
  Host::OnCode(CBCancelPrint) = [this, &inner] { inner = printer_.Alert({0x00, 0x00}); };
  EXPECT_EQ(printer_.Alert({0x20, 0x51}), RESULT_SHOWN);
  EXPECT_EQ(inner, RESULT_CONTINUE);
  EXPECT_EQ(Host::Codes(), (std::vector<int>{CBCancelPrint, CBAlertDone}));
  // The paper jam went with the clear alert; the carrier stall opened after it.
  EXPECT_EQ(thePSWMainClass.m_pPaperJamDlg, nullptr);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pCarrierStallDlg));
}

TEST_F(ReentryTest, TerminateFromTheCallbackOfAnInkDecision) {
  StatusMachine::SetThresholds(5, 40, 20);
  printer_.ink.InkPercent1 = 10;
  Host::OnCode(CBErrorTaken) = [] { PSWTerminate(); };
  EXPECT_EQ(printer_.Error({0x02, 0, 0, 0, 0, 0}), RESULT_CONTINUE);
  // The next call loads the resources again and shows the warning.
  StatusMachine::ClearTrace();
  EXPECT_EQ(printer_.Error({0x02, 0, 0, 0, 0, 0}), RESULT_CONTINUE);
  EXPECT_TRUE(Displayed(thePSWMainClass.m_pLowInkWarningDlg));
}

// A window whose message WM_APP runs the action it was given: a host's message that waits in the
// queue when a dialog drains it.
std::function<void()> g_queued_action;

LRESULT CALLBACK QueuedActionProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_APP) {
    if (std::function<void()> action = std::exchange(g_queued_action, nullptr)) action();
    return 0;
  }
  return ::DefWindowProcA(window, message, wparam, lparam);
}

HWND QueuedActionWindow() {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = QueuedActionProc;
  window_class.lpszClassName = "ReentryQueuedAction";
  ::RegisterClassA(&window_class);
  return ::CreateWindowExA(0, "ReentryQueuedAction", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                           nullptr, nullptr);
}

int NoticePlays() {
  int plays = 0;
  for (const auto& sound : platform::sound::Read()) plays += sound.sound == "qvx_ntmg.wav";
  return plays;
}

// The host answers that the rear door is still open, and calls the exports again inside its
// answer or from a message that the dialog's pause dispatches: a teardown takes the dialog at
// once and nothing comes back; a new error of the kind is refused while the dialog waits.
TEST_F(ReentryTest, TheHostCallsInWhileTheRearDoorDialogWaitsToComeBack) {
  const std::vector<BYTE> rear_door{0, 0, 0, 0, 0x40, 0};
  const struct {
    const char* when;
    bool from_queue;
    bool teardown;  // else the same error again
    int inner;
  } cases[] = {
      {"teardown inside the answer", false, true, 1},
      {"teardown from the queue", true, true, 1},
      {"the error again from the queue", true, false, RESULT_CONTINUE},
  };
  HWND queue = QueuedActionWindow();
  for (const auto& c : cases) {
    platform::clock::ManualClock clock;
    std::filesystem::remove(platform::sound::RecordPath());
    EXPECT_EQ(printer_.Error(rear_door), RESULT_CONTINUE) << c.when;
    ASSERT_TRUE(Displayed(thePSWMainClass.m_pRearDoorOpenDlg)) << c.when;
    HWND window = thePSWMainClass.m_pRearDoorOpenDlg->m_hWnd;
    platform::ui::RunUntilIdle();
    Host::Clear();
    int inner = -1;
    std::function<void()> call = [&] {
      inner = c.teardown ? PSWTerminate() : printer_.Error(rear_door);
    };
    if (c.from_queue) {
      Host::OnCode(CBCacheErrorExit) = [&] {
        g_queued_action = call;
        ::PostMessageA(queue, WM_APP, 0, 0);
      };
    } else {
      Host::OnCode(CBCacheErrorExit) = call;
    }
    const std::uint64_t before = platform::clock::TickMs();
    Press(window, IDOK);
    platform::ui::RunUntilIdle();
    EXPECT_EQ(inner, c.inner) << c.when;
    EXPECT_EQ(Host::Codes().front(), CBCacheErrorExit) << c.when;
    if (c.teardown) {
      EXPECT_FALSE(::IsWindow(window)) << c.when;
      EXPECT_EQ(thePSWMainClass.m_pRearDoorOpenDlg, nullptr) << c.when;
      EXPECT_EQ(platform::clock::TickMs(), before) << c.when;
      EXPECT_EQ(NoticePlays(), 1) << c.when;
      EXPECT_EQ(PSWQueryIsAlertDisplayed(), 0) << c.when;
      // The next report opens it anew.
      EXPECT_EQ(printer_.Error(rear_door), RESULT_CONTINUE) << c.when;
      EXPECT_TRUE(Displayed(thePSWMainClass.m_pRearDoorOpenDlg)) << c.when;
    } else {
      EXPECT_EQ(Host::Codes(), std::vector<int>{CBCacheErrorExit}) << c.when;
      EXPECT_TRUE(::IsWindowVisible(window)) << c.when;
      EXPECT_EQ(platform::clock::TickMs(), before + 2000) << c.when;
      EXPECT_EQ(NoticePlays(), 2) << c.when;
      EXPECT_EQ(thePSWMainClass.m_pRearDoorOpenDlg->GetResult(), RESULT_CONTINUE) << c.when;
    }
    ResetController();
  }
  ::DestroyWindow(queue);
}

}  // namespace
}  // namespace status_testing
