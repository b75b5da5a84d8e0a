// CWnd and message maps: handlers reached by message, command, control notification and
// registered message; reflection; the handle map; exceptions that leave a handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afxwin.h"
#include "platform/testing/test_machine.h"
#include "platform/testing/ui_testing.h"

using platform::testing::TestMachine;
namespace ui = platform::ui;

namespace {

// One value joins both ends of a click: the button is created with it as its control id, and
// CTestWnd's ON_BN_CLICKED entry matches it. If the two differed, OnButton would not be called.
constexpr int kButtonId = 101;
// The system assigns this id at run time, so it cannot be constexpr as kButtonId is, and the map
// takes it through ON_REGISTERED_MESSAGE.
const UINT kRegistered = ::RegisterWindowMessageA("MfcTestRegistered");
// Shared by the tests of the process, so a test that counts deletions sets it to 0 before it
// throws.
int g_exceptions_deleted = 0;

// Thrown as a pointer from new, so whoever catches it must delete it; the counting destructor
// shows whether that happened, and how often.
class CTestException : public CException {
 public:
  ~CTestException() override { ++g_exceptions_deleted; }
  BOOL GetErrorMessage(LPSTR text, UINT max, PUINT) const override {
    // Copies at most max - 1 characters and ends the text with a terminator, so a small buffer
    // gets a shortened message.
    lstrcpynA(text, "The test failed on purpose.", static_cast<int>(max));
    return TRUE;
  }
};

// A control that sees its own clicks first; `pass_on` lets the parent see them too.
class CReflectingButton : public CWnd {
 public:
  BOOL pass_on = FALSE;
  int reflected = 0;

 protected:
  BOOL OnReflectedClick() {
    ++reflected;
    // TRUE ends the routing at the control, FALSE sends the click on to the parent; hence the
    // negation.
    return !pass_on;
  }
  DECLARE_MESSAGE_MAP()
};
// The _EX form of the entry heeds the handler's BOOL. The plain ON_CONTROL_REFLECT would keep the
// click from the parent whatever pass_on says.
BEGIN_MESSAGE_MAP(CReflectingButton, CWnd)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnReflectedClick)
END_MESSAGE_MAP()

class CTestWnd : public CWnd {
 public:
  std::vector<std::string> calls;
  bool throw_on_create = false;
  bool after_throw_ran = false;
  CReflectingButton button;

  BOOL Make() {
    // The width of 300 and height of 200 come back as plain numbers in the centering test, so
    // change them together.
    return CreateEx(0, AfxRegisterWndClass(0), "Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                    300, 200, nullptr, nullptr);
  }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    calls.push_back("create");
    if (throw_on_create) throw new CTestException;
    return CWnd::OnCreate(cs);
  }
  // Both parameters go into the text, so 3 and 4 give "user5:3:4". The result 55 differs from the
  // default procedure's 0 and from OnRegistered's 77, which tells the tests who answered.
  afx_msg LRESULT OnUser5(WPARAM w, LPARAM l) {
    calls.push_back("user5:" + std::to_string(w) + ":" + std::to_string(l));
    return 55;
  }
  afx_msg LRESULT OnRegistered(WPARAM w, LPARAM) {
    calls.push_back("registered:" + std::to_string(w));
    return 77;
  }
  afx_msg LRESULT OnThrow(WPARAM, LPARAM) {
    calls.push_back("throw");
    throw new CTestException;
    after_throw_ran = true;  // never reached
    return 1;
  }
  afx_msg void OnButton() { calls.push_back("clicked"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestWnd, CWnd)
ON_WM_CREATE()
ON_MESSAGE(WM_USER + 5, OnUser5)
ON_MESSAGE(WM_USER + 6, OnThrow)
ON_REGISTERED_MESSAGE(kRegistered, OnRegistered)
ON_BN_CLICKED(kButtonId, OnButton)
END_MESSAGE_MAP()

// An owner-drawn static that paints itself through its own DrawItem, and a window that is
// told where the capture went.
class COwnerDrawnStatic : public CStatic {
 public:
  int drawn = 0;
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    // Counts only a request for a static that names this very window, so an item meant for another
    // control would not pass the test.
    if (item->CtlType == ODT_STATIC && item->hwndItem == m_hWnd) ++drawn;
  }
};

class CCaptureWnd : public CWnd {
 public:
  std::vector<HWND> captured_by;

 protected:
  afx_msg void OnCaptureChanged(CWnd* pWnd) {
    // Keeps the handle and not the pointer: pWnd may be a temporary object that AfxDeleteTempMaps
    // frees. A null entry means that no window took the capture over.
    captured_by.push_back(AfxHwndOf(pWnd));
    CWnd::OnCaptureChanged(pWnd);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CCaptureWnd, CWnd)
ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

class WindowMessages : public ::testing::Test {
 protected:
  void SetUp() override { ui::SetStallLimit(std::chrono::milliseconds(2000)); }
  // Runs before machine_ is destroyed, so the temporary objects are freed while the machine they
  // belong to still exists.
  void TearDown() override {
    ui::SetStallLimit(std::chrono::milliseconds(0));
    AfxDeleteTempMaps();
  }
  TestMachine machine_;
};

TEST_F(WindowMessages, MessageAndRegisteredEntriesReachTheirHandlers) {
  CTestWnd wnd;
  ASSERT_TRUE(wnd.Make());
  // This lookup does not create temporary objects, so a match proves that creation itself attached
  // wnd to the handle.
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
  EXPECT_EQ(wnd.SendMessage(WM_USER + 5, 3, 4), 55);
  // Sent through the plain API, past the CWnd wrapper, to show that the window procedure does the
  // routing.
  EXPECT_EQ(::SendMessageA(wnd.m_hWnd, kRegistered, 9, 0), 77);
  // A message without an entry goes to the default procedure.
  EXPECT_EQ(wnd.SendMessage(WM_USER + 7, 0, 0), 0);
  // The exact list also shows that WM_USER + 7 reached none of the recording handlers and that
  // creation was reported once.
  EXPECT_EQ(wnd.calls, (std::vector<std::string>{"create", "user5:3:4", "registered:9"}));
  wnd.DestroyWindow();
  EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST_F(WindowMessages, ButtonClicksReachTheParentUnlessTheControlKeepsThem) {
  CTestWnd wnd;
  ASSERT_TRUE(wnd.Make());
  // For a child window the menu parameter carries the control id; it is widened to UINT_PTR first
  // so that the integer is as wide as a pointer.
  ASSERT_TRUE(wnd.button.CreateEx(0, "Button", "Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10,
                                  80, 24, wnd.m_hWnd,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kButtonId))));
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd.button.m_hWnd), &wnd.button);

  wnd.button.pass_on = TRUE;  // the control's handler answers FALSE: the parent sees it
  ui::Click(wnd.button.m_hWnd);
  ui::RunUntilIdle();
  EXPECT_EQ(wnd.button.reflected, 1);
  EXPECT_EQ(wnd.calls.back(), "clicked");

  // Drops "create" and the first "clicked", so that the empty list below speaks of the second
  // click alone.
  wnd.calls.clear();
  wnd.button.pass_on = FALSE;
  ui::Click(wnd.button.m_hWnd);
  ui::RunUntilIdle();
  EXPECT_EQ(wnd.button.reflected, 2);
  EXPECT_TRUE(wnd.calls.empty());
  wnd.DestroyWindow();
}

// An SS_OWNERDRAW static asks its parent to draw it with WM_DRAWITEM. CTestWnd has no entry for
// that, so the request must find its way back to the control's own DrawItem.
TEST_F(WindowMessages, AnOwnerDrawnStaticDrawsItselfFromItsParentsDrawItem) {
  CTestWnd wnd;
  ASSERT_TRUE(wnd.Make());
  COwnerDrawnStatic control;
  ASSERT_TRUE(
      control.Create("", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, CRect(10, 10, 60, 30), &wnd, 102));
  control.Invalidate();
  control.UpdateWindow();
  ui::RunUntilIdle();
  // A lower bound, because showing the control may already have painted it before the forced
  // update.
  EXPECT_GE(control.drawn, 1);
  control.DestroyWindow();
  wnd.DestroyWindow();
}

TEST_F(WindowMessages, CaptureChangesReachTheirHandlerWithTheNewWindow) {
  CCaptureWnd first, second;
  ASSERT_TRUE(first.CreateEx(0, AfxRegisterWndClass(0), "First", WS_POPUP | WS_VISIBLE, 0, 0, 50,
                             50, nullptr, nullptr));
  ASSERT_TRUE(second.CreateEx(0, AfxRegisterWndClass(0), "Second", WS_POPUP | WS_VISIBLE, 60, 0, 50,
                              50, nullptr, nullptr));
  // The window that loses the capture is told who gains it. Here it goes from nobody to first,
  // then to second, then to nobody: first hears of second once, second hears of null once, and the
  // opening call notifies neither.
  first.SetCapture();
  second.SetCapture();
  ::ReleaseCapture();
  EXPECT_EQ(first.captured_by, (std::vector<HWND>{second.m_hWnd}));
  EXPECT_EQ(second.captured_by, (std::vector<HWND>{nullptr}));
  first.DestroyWindow();
  second.DestroyWindow();
}

TEST_F(WindowMessages, AThrowingHandlerIsReportedDeletedAndCutShort) {
  CTestWnd wnd;
  ASSERT_TRUE(wnd.Make());
  ui::ClearMessageBoxes();
  g_exceptions_deleted = 0;
  // The handler would have returned 1; 0 shows that the exception was caught around the handler
  // and its result replaced.
  EXPECT_EQ(wnd.SendMessage(WM_USER + 6), 0);
  EXPECT_FALSE(wnd.after_throw_ran);
  EXPECT_EQ(g_exceptions_deleted, 1);
  auto boxes = ui::MessageBoxes();
  // An ASSERT, because the lines below index boxes[0].
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The test failed on purpose.");
  EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
  // The window lives on and handles the next message.
  EXPECT_EQ(wnd.SendMessage(WM_USER + 5, 1, 2), 55);
  wnd.DestroyWindow();
}

TEST_F(WindowMessages, AThrowInCreateFailsTheCreation) {
  CTestWnd wnd;
  // Must be set before Make, since OnCreate runs inside CreateEx.
  wnd.throw_on_create = true;
  g_exceptions_deleted = 0;
  EXPECT_FALSE(wnd.Make());
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_EQ(g_exceptions_deleted, 1);
}

TEST_F(WindowMessages, HandleMapGivesTemporaryObjectsForOtherWindows) {
  // Made with the plain API, so no CWnd is tied to it at the start.
  HWND plain = ::CreateWindowExA(0, "Static", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
  CWnd* temp = CWnd::FromHandle(plain);
  ASSERT_NE(temp, nullptr);
  // A second lookup gives the same temporary object for as long as the temporary map is not
  // cleared.
  EXPECT_EQ(CWnd::FromHandle(plain), temp);
  EXPECT_TRUE(temp->m_bTemporary);
  EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);

  CWnd attached;
  EXPECT_TRUE(attached.Attach(plain));
  // The permanent object now wins the lookup, although temp was made for the same handle earlier.
  EXPECT_EQ(CWnd::FromHandle(plain), &attached);
  CWnd other;
  EXPECT_FALSE(other.Attach(plain));  // one permanent object per window
  // Detach gives the handle up without destroying the window, which frees the handle for the
  // subclassing below.
  EXPECT_EQ(attached.Detach(), plain);
  EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);

  // Subclassing routes the window's messages through the map, and undoing it lets go.
  CTestWnd sub;
  ASSERT_TRUE(sub.SubclassWindow(plain));
  EXPECT_EQ(::SendMessageA(plain, WM_USER + 5, 1, 1), 55);
  EXPECT_EQ(sub.UnsubclassWindow(), plain);
  // With the map out of the way the Static class's own procedure answers again, and it returns 0
  // for this message.
  EXPECT_EQ(::SendMessageA(plain, WM_USER + 5, 1, 1), 0);
  ::DestroyWindow(plain);
}

// Deletes itself when its window goes, from inside its own handler.
class CSelfDeleting : public CWnd {
 public:
  // Static, because the count is read after the object is gone.
  static int deleted;
  ~CSelfDeleting() override { ++deleted; }

 protected:
  // The last call the window makes on its object, so nothing may touch a member afterwards. The
  // object has to come from new.
  void PostNcDestroy() override { delete this; }
  // The object is already deleted when DestroyWindow returns, so no statement that uses it may
  // follow.
  afx_msg void OnClose() { DestroyWindow(); }
  DECLARE_MESSAGE_MAP()
};
int CSelfDeleting::deleted = 0;
BEGIN_MESSAGE_MAP(CSelfDeleting, CWnd)
ON_WM_CLOSE()
END_MESSAGE_MAP()

TEST_F(WindowMessages, AWindowDeletedInItsOwnHandlerIsNoCrash) {
  auto* wnd = new CSelfDeleting;
  ASSERT_TRUE(
      wnd->CreateEx(0, AfxRegisterWndClass(0), "Self", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
  // Copied now, because wnd dangles once WM_CLOSE has been handled.
  HWND hwnd = wnd->m_hWnd;
  CSelfDeleting::deleted = 0;
  ::SendMessageA(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(CSelfDeleting::deleted, 1);
  EXPECT_FALSE(::IsWindow(hwnd));
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

TEST_F(WindowMessages, SysColorChangeReachesEveryDescendant) {
  struct CCounting : public CWnd {
    int seen = 0;
    // Counts ahead of the message map and then passes the message on, so the usual handling still
    // takes place.
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
      if (m == WM_SYSCOLORCHANGE) ++seen;
      return CWnd::WindowProc(m, w, l);
    }
  };
  CTestWnd top;
  ASSERT_TRUE(top.Make());
  CCounting child, grandchild;
  ASSERT_TRUE(
      child.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, 0, 0, 50, 50, top.m_hWnd, nullptr));
  ASSERT_TRUE(grandchild.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, 0, 0, 10, 10,
                                  child.m_hWnd, nullptr));
  top.SendMessage(WM_SYSCOLORCHANGE);
  // Exactly one each: the message is sent to top alone and must go down both levels without
  // reaching the grandchild twice.
  EXPECT_EQ(child.seen, 1);
  EXPECT_EQ(grandchild.seen, 1);
  top.DestroyWindow();
}

TEST_F(WindowMessages, RectangleConversionsNeverSwapTheCorners) {
  CTestWnd wnd;
  ASSERT_TRUE(wnd.Make());
  CRect client(5, 6, 50, 60);
  CRect screen = client;
  wnd.ClientToScreen(&screen);
  // 50 - 5 = 45 wide and 60 - 6 = 54 high: both corners move by the same offset, so the size
  // survives.
  EXPECT_EQ(screen.Width(), 45);
  EXPECT_EQ(screen.Height(), 54);
  wnd.ScreenToClient(&screen);
  EXPECT_EQ(screen, client);
  wnd.DestroyWindow();
}

TEST_F(WindowMessages, CenteringPlacesAWindowInTheMiddleOfWhatHoldsIt) {
  CTestWnd top;
  ASSERT_TRUE(top.Make());
  CWnd child;
  ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20,
                             top.m_hWnd, nullptr));
  child.CenterWindow();
  CRect client, placed;
  top.GetClientRect(&client);
  child.GetWindowRect(&placed);
  // GetWindowRect answers in screen coordinates; the child's place is compared in its parent's
  // client coordinates.
  top.ScreenToClient(&placed);
  EXPECT_EQ(placed.left, (client.Width() - 40) / 2);
  EXPECT_EQ(placed.top, (client.Height() - 20) / 2);

  // Without an owner a top-level window centres on the work area and stays on it.
  CRect work;
  ASSERT_TRUE(::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  top.CenterWindow();
  CRect mine;
  top.GetWindowRect(&mine);
  // With a work area from 0 to 1024, for example, the left edge would be (1024 - 300) / 2 = 362.
  EXPECT_EQ(mine.left, work.left + (work.Width() - 300) / 2);
  EXPECT_EQ(mine.top, work.top + (work.Height() - 200) / 2);
  // Now 100 wider than the work area: plain centring would put the left edge 50 before work.left,
  // so the check below needs the position held at the edge.
  top.SetWindowPos(nullptr, 0, 0, work.Width() + 100, 50, SWP_NOMOVE | SWP_NOZORDER);
  top.CenterWindow();
  top.GetWindowRect(&mine);
  EXPECT_EQ(mine.left, work.left);
  top.DestroyWindow();
}

}  // namespace

namespace {

RECT WindowRectOf(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect;
}

TEST(CenterWindowTest, AWindowCentresOnItsVisibleOwnerOrElseOnTheWorkArea) {
  TestMachine machine;
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "Static", "Owner", WS_POPUP | WS_VISIBLE, 100, 80, 400, 300,
                             nullptr, nullptr));
  CWnd popup;
  // A WS_POPUP window takes this handle as its owner, not its parent, so its position stays in
  // screen coordinates.
  ASSERT_TRUE(popup.CreateEx(0, "Static", "Popup", WS_POPUP, 0, 0, 100, 60, owner.m_hWnd, nullptr));
  popup.CenterWindow();
  RECT rect = WindowRectOf(popup.m_hWnd);
  // 100 + 150 = 250 across, and 80 + 120 = 200 down.
  EXPECT_EQ(rect.left, 100 + (400 - 100) / 2);
  EXPECT_EQ(rect.top, 80 + (300 - 60) / 2);
  EXPECT_EQ(rect.right - rect.left, 100);

  // A hidden owner gives way to the work area.
  owner.ShowWindow(SW_HIDE);
  popup.CenterWindow();
  rect = WindowRectOf(popup.m_hWnd);
  RECT work{};
  ASSERT_TRUE(::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(rect.left, work.left + (work.right - work.left - 100) / 2);
  EXPECT_EQ(rect.top, work.top + (work.bottom - work.top - 60) / 2);
  // The popup goes first, since destroying an owner destroys the windows it owns as well.
  popup.DestroyWindow();
  owner.DestroyWindow();
}

}  // namespace
