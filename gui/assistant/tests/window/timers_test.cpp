// The 10 ms thread timers of the registration and participation topics: they wait for their
// moment, show what the topic made and kill themselves; without a window object they only kill
// themselves.
#include <gtest/gtest.h>

#include "afxdlgs.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"
#include "assistant_machine.h"
#include "platform/testing/clock.h"
#include "platform/testing/ui_testing.h"
#include "utilities/wizard_sheet.h"

namespace assistant_testing {
namespace {

constexpr UINT kTopicTimer = 123456;

// A stand-in of the registration dialog: it is made modeless and created by the creators'
// entry, as the back-end's dialog is.
class TestRegistrationDlg : public CDialog {
 public:
  int m_bModal = 1;
};

bool CreateModeless(CWnd* dialog) {
  auto* registration = dynamic_cast<TestRegistrationDlg*>(dialog);
  if (!registration) return false;
  registration->m_bModal = 0;
  return registration->Create(IDD_FRAME_TEST_DIALOG, nullptr) != FALSE;
}

class TestWizard : public CWizardSheet {
 public:
  TestWizard() {
    AddPage(&first_);
    AddPage(&second_);
  }
  CPropertyPage first_{IDD_FRAME_TEST_PAGE};
  CPropertyPage second_{IDD_FRAME_TEST_PAGE};
};

bool HasWindow(const CWnd* window) {
  return window && window->m_hWnd && ::IsWindow(window->m_hWnd);
}

class TimersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = StartWindowObject(host_);
    ASSERT_NE(window_, nullptr);
    SubWindowCreators().CreateRegistrationModeless = &CreateModeless;
  }
  void TearDown() override {
    SubWindowCreators().CreateRegistrationModeless = nullptr;
    if (timer_) ::KillTimer(nullptr, timer_);
  }
  // Starts the topic's timer as the dispatcher does: on the window object before its main
  // window exists, so a thread timer with an id of its own.
  void Start(TIMERPROC proc) {
    timer_ = ::SetTimer(nullptr, kTopicTimer, 10, proc);
    ASSERT_NE(timer_, 0u);
  }
  void Tick() {
    platform::clock::Advance(10);
    platform::ui::RunUntilIdle();
  }
  // True while the timer is still set (killing it here then sets it again).
  bool StillSet(TIMERPROC proc) {
    if (!::KillTimer(nullptr, timer_)) {
      timer_ = 0;
      return false;
    }
    timer_ = ::SetTimer(nullptr, kTopicTimer, 10, proc);
    return true;
  }
  void OpenMainWindow() {
    window_->m_bWindowCreated = window_->Create(IDD_QWA_TAB_DLG, nullptr);
    ASSERT_TRUE(window_->m_bWindowCreated);
  }

  AssistantMachine machine_;
  // After the machine, which starts on the real clock.
  platform::clock::ManualClock clock_;
  HostStatus host_;
  CQWATabDlg* window_ = nullptr;
  UINT_PTR timer_ = 0;
};

TEST_F(TimersTest, TheRegistrationDialogWaitsForTheMainWindowThenShowsModelessOverIt) {
  auto* dialog = new TestRegistrationDlg;
  window_->m_pRegistrationDlg = dialog;
  Start(&RegistrationTimerProc);
  Tick();
  Tick();
  EXPECT_FALSE(HasWindow(dialog));
  EXPECT_TRUE(StillSet(&RegistrationTimerProc));

  OpenMainWindow();
  Tick();
  ASSERT_TRUE(HasWindow(dialog));
  EXPECT_EQ(dialog->m_bModal, 0);
  EXPECT_TRUE(dialog->IsWindowVisible());
  EXPECT_EQ(dialog->GetParent(), nullptr);
  EXPECT_FALSE(window_->IsWindowEnabled());
  EXPECT_FALSE(StillSet(&RegistrationTimerProc));
  // The open registration dialog is its own caller's to shut down.
  EXPECT_FALSE(window_->CanShutDown(kCallerWindow));
}

TEST_F(TimersTest, TheRegistrationTimerEndsWithNothingShownWhenThereIsNoDialogToShow) {
  OpenMainWindow();
  Start(&RegistrationTimerProc);
  Tick();
  EXPECT_FALSE(StillSet(&RegistrationTimerProc));
  EXPECT_TRUE(window_->IsWindowEnabled());

  // A dialog that the creators cannot make modeless.
  SubWindowCreators().CreateRegistrationModeless = nullptr;
  window_->m_pRegistrationDlg = new TestRegistrationDlg;
  Start(&RegistrationTimerProc);
  Tick();
  EXPECT_FALSE(StillSet(&RegistrationTimerProc));
  EXPECT_FALSE(HasWindow(window_->m_pRegistrationDlg));
  EXPECT_TRUE(window_->IsWindowEnabled());
}

TEST_F(TimersTest, TheParticipationWizardShowsModelessOnItsFirstPage) {
  auto* wizard = new TestWizard;
  window_->m_pPlovaWizard = wizard;
  AssistantMachine::ClearTrace();
  Start(&WelcomeTimerProc);
  Tick();
  ASSERT_TRUE(HasWindow(wizard));
  EXPECT_TRUE(wizard->IsWindowVisible());
  EXPECT_EQ(wizard->m_bNoTabs, TRUE);
  EXPECT_EQ(wizard->m_nWizardFlag, 0);
  EXPECT_EQ(wizard->GetActiveIndex(), 0);
  EXPECT_TRUE(AssistantMachine::Traced("Inside WelcomeTimerProc"));
  EXPECT_FALSE(StillSet(&WelcomeTimerProc));
}

TEST_F(TimersTest, BothTimersKillThemselvesWhenTheAssistantHasEnded) {
  for (TIMERPROC proc : {&RegistrationTimerProc, &WelcomeTimerProc}) {
    window_ = StartWindowObject(host_);
    ASSERT_NE(window_, nullptr);
    window_->m_pPlovaWizard = new TestWizard;
    window_->m_pRegistrationDlg = new TestRegistrationDlg;
    Start(proc);
    EXPECT_EQ(QWATerminateNow(), 1);
    AssistantMachine::ClearTrace();
    Tick();
    EXPECT_FALSE(StillSet(proc));
    EXPECT_FALSE(AssistantMachine::Traced("Inside WelcomeTimerProc"));
  }
}

}  // namespace
}  // namespace assistant_testing
