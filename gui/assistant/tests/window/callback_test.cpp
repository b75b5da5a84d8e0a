// The host callback gateway and the shutdown rule: what each request traces, what reaches the
// host, and which caller may close the assistant while which sub-windows are open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "afxdlgs.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"
#include "assistant_machine.h"
#include "platform/testing/clock.h"

namespace assistant_testing {
namespace {

class CallbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = StartWindowObject(host_);
    ASSERT_NE(window_, nullptr);
    AssistantMachine::ClearTrace();
  }

  AssistantMachine machine_;
  HostStatus host_;
  CQWATabDlg* window_ = nullptr;
};

TEST_F(CallbackTest, EachRequestIsTracedAndForwardedUnchanged) {
  EXPECT_EQ(window_->DoCallback(CBNotifyQWAClosed, nullptr, 0, 0), 0);
  EXPECT_EQ(AssistantMachine::Trace(),
            (std::vector<std::string>{"QWA DoCallback", "CBNotifyQWAClosed"}));

  // The status is traced as the host filled it, after the call.
  AssistantMachine::ClearTrace();
  Host::Statuses().push_back(7);
  Host::Answers(CBGetStatus).push_back(5);
  EXPECT_EQ(window_->DoCallback(CBGetStatus, &window_->m_InfoStruct, 0, 0), 5);
  const auto trace = AssistantMachine::Trace();
  ASSERT_GE(trace.size(), 4u);
  EXPECT_EQ(trace[0], "QWA DoCallback");
  EXPECT_EQ(trace[1], "CBGetStatus");
  EXPECT_EQ(trace[2], "1");
  EXPECT_EQ(trace[trace.size() - 2], "0");
  EXPECT_EQ(trace.back(), "0");
  EXPECT_EQ(window_->m_InfoStruct.iStatus, 7);

  AssistantMachine::ClearTrace();
  Host::Answers(99).push_back(42);
  EXPECT_EQ(window_->DoCallback(99, nullptr, 3, 0), 42);
  EXPECT_EQ(AssistantMachine::Trace(), std::vector<std::string>{"QWA DoCallback"});
  EXPECT_EQ(Host::Calls().back(), (HostCall{99, 3, {}}));

  AssistantMachine::ClearTrace();
  char file[] = "page.prn";
  window_->DoCallback(CBSendFile, file, 1, 0);
  EXPECT_EQ(AssistantMachine::Trace(),
            (std::vector<std::string>{"QWA DoCallback", "CBSendFile", "2", "page.prn", "1", "0"}));
  EXPECT_EQ(Host::Calls().back(), (HostCall{CBSendFile, 1, "page.prn"}));
}

TEST_F(CallbackTest, WithoutACallbackNothingIsAskedAndTheAnswerIs0) {
  window_->m_pfnCallback = nullptr;
  Host::Clear();
  EXPECT_EQ(window_->DoCallback(CBOpenSession, nullptr, 0, 0), 0);
  EXPECT_TRUE(Host::Calls().empty());
  // And no shutdown without one: the assistant stays as it is.
  window_->ShutDown(0);
  EXPECT_EQ(theCQWATabDlg, window_);
}

TEST_F(CallbackTest, TheBackEndSheetCountsWhileItsWindowExistsOrItHoldsItsMutex) {
  CWnd* sheet = SubWindowCreators().InstallBackendSheet(421, FALSE);
  ASSERT_NE(sheet, nullptr);
  window_->m_pInstallWizard = sheet;
  EXPECT_FALSE(window_->CanShutDown(20));
  EXPECT_TRUE(window_->CanShutDown(kCallerBackEnd));
  // A sheet ended without its exit keeps its mutex until it is deleted with the window.
  sheet->DestroyWindow();
  EXPECT_FALSE(window_->CanShutDown(20));
  EXPECT_TRUE(window_->CanShutDown(kCallerBackEnd));
}

TEST_F(CallbackTest, ACallerShutsDownOnlyWhenEveryOpenSubWindowIsItsOwn) {
  CDialog dialog(IDD_PRINTER_STATE);
  window_->m_pSuppliesContactDlg = &dialog;
  // A set supplies contact dialog counts by its pointer alone.
  EXPECT_FALSE(window_->CanShutDown(kCallerAlignWizard));
  EXPECT_FALSE(window_->CanShutDown(20));
  EXPECT_TRUE(window_->CanShutDown(kCallerSuppliesContact));
  window_->ShutDown(kCallerAlignWizard);
  EXPECT_EQ(theCQWATabDlg, window_);
  EXPECT_TRUE(Host::Calls().empty());
  window_->m_pSuppliesContactDlg = nullptr;

  // A sheet counts while its window exists.
  CPropertySheet sheet("Wizard");
  window_->m_pAlignWizard = &sheet;
  EXPECT_TRUE(window_->CanShutDown(20));
  ASSERT_TRUE(sheet.Create());
  EXPECT_FALSE(window_->CanShutDown(20));
  EXPECT_TRUE(window_->CanShutDown(kCallerAlignWizard));
  sheet.DestroyWindow();
  window_->m_pAlignWizard = nullptr;

  EXPECT_TRUE(window_->CanShutDown(20));
  window_->ShutDown(20);
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBNotifyQWAClosed});
  EXPECT_EQ(theCQWATabDlg, nullptr);
  EXPECT_EQ(g_hResourceDll, nullptr);
  const auto trace = AssistantMachine::Trace();
  const auto at = std::find(trace.begin(), trace.end(), "Shutting down QWA");
  ASSERT_NE(at, trace.end());
  ASSERT_NE(at + 1, trace.end());
  EXPECT_EQ(*(at + 1), "20");
}

TEST_F(CallbackTest, AShutdownOutsideAnyCallGoesOnceTheLoopRunsAgain) {
  // As a modeless wizard's button handler closes the assistant from the host's loop.
  platform::clock::SetManual(true);
  window_->ShutDown(kCallerAlignWizard);
  EXPECT_EQ(theCQWATabDlg, nullptr);
  // The handler may still read its object until it returns to the loop.
  EXPECT_EQ(window_->m_PrinterName, kPrinter);
  platform::ui::RunUntilIdle();
  platform::clock::Advance(100);
  platform::ui::RunUntilIdle();
  platform::clock::SetManual(false);
  EXPECT_EQ(g_pQWATabDlg, nullptr);
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBNotifyQWAClosed});
}

TEST_F(CallbackTest, AUsersCloseOfTheMainWindowTellsTheHostOnceAndAnEndTellsNoOne) {
  ASSERT_TRUE(window_->Create(IDD_QWA_TAB_DLG, nullptr));
  const HWND main = window_->m_hWnd;
  {
    QWAObjectsInUse in_use;  // as the host's loop dispatching the close
    ::SendMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(main));
    EXPECT_EQ(theCQWATabDlg, nullptr);
  }
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBNotifyQWAClosed});

  Host::Clear();
  CQWATabDlg* second = StartWindowObject(host_);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(second->Create(IDD_QWA_TAB_DLG, nullptr));
  const HWND second_main = second->m_hWnd;
  EXPECT_EQ(QWATerminateNow(), 1);
  EXPECT_FALSE(::IsWindow(second_main));
  EXPECT_TRUE(Host::Calls().empty());
}

TEST_F(CallbackTest, AHostThatEndsTheAssistantFromItsCallbackLeavesNothingBehind) {
  // The end arrives while the window object is inside its own request.
  Host::OnCode(CBOpenSession) = [] { EXPECT_EQ(QWATerminateNow(), 1); };
  {
    QWAObjectsInUse in_use;
    CQWATabDlg* window = window_;
    EXPECT_EQ(window->DoCallback(CBOpenSession, nullptr, 0, 0), 1);
    EXPECT_EQ(theCQWATabDlg, nullptr);
    // Still the object the request ran on, until the span of use ends.
    EXPECT_EQ(window->m_PrinterName, kPrinter);
  }
  EXPECT_EQ(g_pQWATabDlg, nullptr);
  EXPECT_EQ(g_hResourceDll, nullptr);
}

DWORD ForegroundLockTimeout() {
  DWORD timeout = 0;
  EXPECT_TRUE(::SystemParametersInfoA(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0));
  return timeout;
}

void SetForegroundLockTimeout(DWORD timeout) {
  ASSERT_TRUE(::SystemParametersInfoA(SPI_SETFOREGROUNDLOCKTIMEOUT, 0,
                                      reinterpret_cast<PVOID>(static_cast<ULONG_PTR>(timeout)), 0));
}

TEST_F(CallbackTest, TheForegroundLockTimeoutKeptAtTheOpeningComesBackAtEveryEnd) {
  // A user's close, an end of the assistant, and a window object deleted with its window.
  const std::function<void(CQWATabDlg*)> ends[] = {
      [](CQWATabDlg* window) {
        QWAObjectsInUse in_use;
        ::SendMessageA(window->m_hWnd, WM_CLOSE, 0, 0);
      },
      [](CQWATabDlg*) { EXPECT_EQ(QWATerminateNow(), 1); },
      [](CQWATabDlg* window) { delete window; },
  };
  for (const auto& end : ends) {
    CQWATabDlg* window = StartWindowObject(host_);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Create(IDD_QWA_TAB_DLG, nullptr));
    SetForegroundLockTimeout(4321);
    window->SaveForegroundLockTimeout();
    window->SaveForegroundLockTimeout();  // a second opening step keeps the first value
    EXPECT_EQ(ForegroundLockTimeout(), 0u);
    end(window);
    EXPECT_EQ(ForegroundLockTimeout(), 4321u);
  }
  // A window that never took the lock leaves the system's value alone.
  CQWATabDlg* window = StartWindowObject(host_);
  ASSERT_TRUE(window->Create(IDD_QWA_TAB_DLG, nullptr));
  SetForegroundLockTimeout(555);
  EXPECT_EQ(QWATerminateNow(), 1);
  EXPECT_EQ(ForegroundLockTimeout(), 555u);
}

}  // namespace
}  // namespace assistant_testing
