// The class library's pump: the thread object's PreTranslateMessage first, whose base gives
// each permanent window from the message's own up through its parents its turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afxext.h"
#include "platform/testing/test_machine.h"

using platform::testing::TestMachine;

namespace {

// Posts two private messages to a child window and pumps them one at a time. The application and
// both windows write their names to one shared log when they see a message before dispatch, while
// a counter in the window procedure shows whether it was dispatched too.
constexpr UINT kSeen = WM_USER + 9;
constexpr UINT kEaten = WM_USER + 10;

class CRecordingWnd : public CWnd {
 public:
  CRecordingWnd(std::vector<std::string>* log, std::string name) : log_(log), name_(name) {}
  int handled = 0;
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == kSeen || pMsg->message == kEaten) log_->push_back(name_);
    // TRUE ends the walk and stops the dispatch, so for kEaten neither the parent's turn nor the
    // child's window procedure follows.
    return pMsg->message == kEaten && name_ == "child";
  }
  LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
    if (m == kSeen || m == kEaten) ++handled;
    return CWnd::WindowProc(m, w, l);
  }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

class CTestApp : public CWinApp {
 public:
  explicit CTestApp(std::vector<std::string>* log) : CWinApp("Pump test"), log_(log) {}
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == kSeen || pMsg->message == kEaten) log_->push_back("app");
    // The base call walks the windows; without it the log would hold just "app".
    return CWinApp::PreTranslateMessage(pMsg);
  }

 private:
  std::vector<std::string>* log_;
};

TEST(MessagePump, PreTranslateMessageRunsFromTheThreadUpTheWindowTree) {
  TestMachine machine;
  std::vector<std::string> log;
  {
    // The inner scope destroys the application and the windows while the machine still exists, and
    // lets the test see AfxGetApp become null.
    CTestApp app(&log);
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetThread(), &app);
    EXPECT_STREQ(AfxGetAppName(), "Pump test");
    CRecordingWnd top(&log, "top"), child(&log, "child");
    ASSERT_TRUE(top.CreateEx(0, AfxRegisterWndClass(0), "Top", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                             nullptr, nullptr));
    ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50,
                               top.m_hWnd, nullptr));
    app.m_pMainWnd = &top;
    EXPECT_EQ(AfxGetMainWnd(), &top);

    child.PostMessage(kSeen);
    ASSERT_TRUE(AfxPumpMessage());
    EXPECT_EQ(log, (std::vector<std::string>{"app", "child", "top"}));
    EXPECT_EQ(child.handled, 1);

    log.clear();
    child.PostMessage(kEaten);
    ASSERT_TRUE(AfxPumpMessage());
    EXPECT_EQ(log, (std::vector<std::string>{"app", "child"}));
    // The count is still 1 from kSeen; a dispatched kEaten would have made it 2.
    EXPECT_EQ(child.handled, 1) << "a message PreTranslateMessage took is not dispatched";

    ::PostQuitMessage(3);
    // A quit message makes the pump return FALSE, which is how a message loop learns to stop.
    EXPECT_FALSE(AfxPumpMessage());
    // Cleared first so that the application keeps no pointer to a window that is going; destroying
    // top takes its child along.
    app.m_pMainWnd = nullptr;
    top.DestroyWindow();
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
  AfxDeleteTempMaps();
}

}  // namespace
