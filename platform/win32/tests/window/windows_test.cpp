// Windows: creation and destruction order, window data and its semantics, relations, mapping
// and bad handles.
#include "window_test_support.h"

using namespace window_test;

namespace {

// Runs on the fixture in window_test_support.h, which clears the log and the hook before each test
// and destroys leftover windows after it. The tests share one pattern: make windows with Top and
// Child, empty Log() so that creation messages do not count, perform one action, then read the log
// back through Only, Count or DestroyOrder. A test that needs a window to answer for itself sets
// Hook().
class WindowsTest : public WindowTest {};

// Reduces the whole log, across all windows, to pairs of window and message that can be compared
// with a literal list. WM_PARENTNOTIFY also reports creation and clicks, so it is kept only when
// its low word says WM_DESTROY. Empty the log before the action, or earlier destructions end up in
// the result.
std::vector<std::pair<HWND, UINT>> DestroyOrder() {
  std::vector<std::pair<HWND, UINT>> out;
  for (const Received& r : Only({WM_DESTROY, WM_NCDESTROY, WM_PARENTNOTIFY}))
    if (r.msg != WM_PARENTNOTIFY || LOWORD(r.wparam) == WM_DESTROY) out.push_back({r.hwnd, r.msg});
  return out;
}

// Only `top` is passed to DestroyWindow. The expected list holds no WM_PARENTNOTIFY, although `a`
// and `a1` lack the style that silences it: children that go down with their parent are not
// announced to it.
TEST_F(WindowsTest, DestroyWindowSendsMessagesInWindowsOrder) {
  HWND top = Top();
  // A popup given `top` as its parent argument is owned by it, not a child of it, which is why it
  // has its own place in the order.
  HWND owned = CreateWindowExA(0, "Recorder", "owned", WS_POPUP, 0, 0, 10, 10, top, nullptr,
                               nullptr, nullptr);
  HWND a = Child(top, 1, 0, 0, 50, 50);
  HWND a1 = Child(a, 11, 0, 0, 10, 10);
  HWND b = Child(top, 2, 60, 0, 50, 50, WS_CHILD | WS_VISIBLE, WS_EX_NOPARENTNOTIFY);
  Log().clear();
  ASSERT_TRUE(DestroyWindow(top));
  std::vector<std::pair<HWND, UINT>> expected = {
      // The owned window goes completely before its owner hears of anything.
      {owned, WM_DESTROY},
      {owned, WM_NCDESTROY},
      // WM_DESTROY to the window first, then to its children while they exist.
      {top, WM_DESTROY},
      {a, WM_DESTROY},
      {a1, WM_DESTROY},
      {b, WM_DESTROY},
      // WM_NCDESTROY to each child before its parent.
      {a1, WM_NCDESTROY},
      {a, WM_NCDESTROY},
      {b, WM_NCDESTROY},
      {top, WM_NCDESTROY}};
  // Comparing the complete list also catches an extra, missing or repeated message, not just a
  // wrong order.
  EXPECT_EQ(DestroyOrder(), expected);
  for (HWND h : {top, owned, a, a1, b}) EXPECT_FALSE(IsWindow(h));
}

TEST_F(WindowsTest, MessagesPostedToADestroyedWindowAreDropped) {
  // Hidden windows: nothing to paint, so the queue holds only what the test posts.
  HWND top = Top("top", WS_OVERLAPPEDWINDOW);
  // The second window shows that destroying `top` removes only its own messages and does not empty
  // the queue.
  HWND other = Top("other", WS_OVERLAPPEDWINDOW);
  ASSERT_TRUE(PostMessageA(top, WM_NULL, 0, 0));
  ASSERT_TRUE(PostMessageA(top, WM_USER + 1, 0, 0));
  ASSERT_TRUE(PostMessageA(other, WM_USER + 2, 0, 0));
  ASSERT_TRUE(DestroyWindow(top));
  MSG msg{};
  bool others_message = false;
  // The bound of 100 keeps the test from hanging if the queue never runs dry. Nothing is
  // dispatched here, so the messages are looked at only as they leave the queue.
  for (int i = 0; i < 100 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    EXPECT_NE(msg.hwnd, top) << msg.message;
    if (msg.hwnd == other && msg.message == WM_USER + 2) others_message = true;
  }
  EXPECT_TRUE(others_message);
}

// Here each child is destroyed directly, the case in which the parent is told. `a` yields a notice
// to `top` before its own WM_DESTROY; `quiet` has WS_EX_NOPARENTNOTIFY and yields only its own two
// messages.
TEST_F(WindowsTest, ChildSendsParentNotifyBeforeItsDestroyUnlessItOptsOut) {
  HWND top = Top();
  HWND a = Child(top, 7, 0, 0, 50, 50);
  HWND quiet = Child(top, 8, 0, 0, 50, 50, WS_CHILD, WS_EX_NOPARENTNOTIFY);
  Log().clear();
  DestroyWindow(a);
  DestroyWindow(quiet);
  std::vector<std::pair<HWND, UINT>> expected = {{top, WM_PARENTNOTIFY},
                                                 {a, WM_DESTROY},
                                                 {a, WM_NCDESTROY},
                                                 {quiet, WM_DESTROY},
                                                 {quiet, WM_NCDESTROY}};
  EXPECT_EQ(DestroyOrder(), expected);
  auto notes = Only({WM_PARENTNOTIFY}, top);
  // An assertion that stops the test, because the next lines index the first element.
  ASSERT_EQ(notes.size(), 1u);
  // The high word carries the child's id, the 7 given to Child above, and lparam carries its
  // handle.
  EXPECT_EQ(HIWORD(notes[0].wparam), 7);
  EXPECT_EQ(reinterpret_cast<HWND>(notes[0].lparam), a);
}

TEST_F(WindowsTest, CreateSendsNcCreateCreateAndTheTitle) {
  HWND top = Top("Hello");
  // The window's handle is not known until Top returns, but the log stored it with each message,
  // so filtering afterwards still finds those sent during creation.
  auto kinds = Only({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}, top);
  // Five messages are required, but only the order of the first three is checked; WM_SIZE and
  // WM_MOVE may come either way round.
  ASSERT_GE(kinds.size(), 5u);
  EXPECT_EQ(kinds[0].msg, static_cast<UINT>(WM_NCCREATE));
  EXPECT_EQ(kinds[1].msg, static_cast<UINT>(WM_NCCALCSIZE));
  EXPECT_EQ(kinds[2].msg, static_cast<UINT>(WM_CREATE));
  char text[32];
  // The returned length leaves out the terminator: 5 for "Hello".
  EXPECT_EQ(GetWindowTextA(top, text, sizeof(text)), 5);
  EXPECT_STREQ(text, "Hello");
}

TEST_F(WindowsTest, CreateFailsCleanlyForUnknownClassAndBadParent) {
  EXPECT_EQ(
      CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
      nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
  // A handle that was valid once, so the parent check has to notice that the window is gone and
  // not merely that the value is odd.
  HWND stale = Top();
  DestroyWindow(stale);
  EXPECT_EQ(
      CreateWindowExA(0, "Recorder", "", WS_CHILD, 0, 0, 1, 1, stale, nullptr, nullptr, nullptr),
      nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowsTest, CreateRefusedByTheWindowFails) {
  // Answering WM_CREATE with -1 is how a window refuses to be created. Other messages return false
  // and go on to DefWindowProcA, so WM_NCCREATE still succeeds and creation gets as far as
  // WM_CREATE.
  Hook() = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT* r) {
    if (msg != WM_CREATE) return false;
    *r = -1;
    return true;
  };
  Log().clear();
  HWND h = CreateWindowExA(0, "Recorder", "", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                           nullptr);
  EXPECT_EQ(h, nullptr);
  // The caller never receives a handle, so the count covers all windows. The half-made window must
  // still be taken down, and exactly once.
  EXPECT_EQ(Count(WM_NCDESTROY), 1);
}

TEST_F(WindowsTest, SetWindowLongChangesStateBitsWithoutMessages) {
  HWND top = Top();
  HWND c = Child(top, 3, 0, 0, 20, 20);
  // Lets the paints left over from creation finish first; otherwise they would be counted as a
  // result of the style changes.
  platform::ui::RunUntilIdle();
  Log().clear();
  LONG style = GetWindowLongA(c, GWL_STYLE);
  SetWindowLongA(c, GWL_STYLE, style | WS_DISABLED);
  EXPECT_FALSE(IsWindowEnabled(c));
  // `style` was read before the first change, so WS_DISABLED has to be added again or this call
  // would enable the window.
  SetWindowLongA(c, GWL_STYLE, (style | WS_DISABLED) & ~WS_VISIBLE);
  EXPECT_FALSE(IsWindowVisible(c));
  platform::ui::RunUntilIdle();
  EXPECT_EQ(Count(WM_ENABLE), 0);
  EXPECT_EQ(Count(WM_SHOWWINDOW), 0);
  EXPECT_EQ(Count(WM_PAINT), 0);
  // One for each of the two SetWindowLongA calls. The style bits change without the messages that
  // EnableWindow and ShowWindow would send.
  EXPECT_EQ(Count(WM_STYLECHANGED, c), 2);

  Log().clear();
  // EnableWindow returns whether the window was disabled before, and ShowWindow below whether it
  // was visible before. Both results therefore also confirm that the bits written directly are the
  // state these calls work from.
  EXPECT_TRUE(EnableWindow(c, TRUE));  // it was disabled
  EXPECT_TRUE(IsWindowEnabled(c));
  EXPECT_EQ(Count(WM_ENABLE, c), 1);
  EXPECT_FALSE(ShowWindow(c, SW_SHOW));  // it was hidden
  EXPECT_TRUE(IsWindowVisible(c));
  EXPECT_EQ(Count(WM_SHOWWINDOW, c), 1);
  platform::ui::RunUntilIdle();
  EXPECT_GE(Count(WM_PAINT, c), 1);
}

TEST_F(WindowsTest, WindowDataSlots) {
  HWND top = Top();
  HWND c = Child(top, 42, 0, 0, 20, 20);
  EXPECT_EQ(GetWindowLongA(c, GWL_ID), 42);
  EXPECT_EQ(GetDlgCtrlID(c), 42);
  // The value needs more than 32 bits, so a slot that kept only a LONG would lose its top digit.
  SetWindowLongPtrA(c, GWLP_USERDATA, 0x123456789LL);
  EXPECT_EQ(GetWindowLongPtrA(c, GWLP_USERDATA), 0x123456789LL);
  EXPECT_EQ(GetWindowLongPtrA(c, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(top));
  // Zero is also a valid slot value, so the last error is cleared first to make the failure below
  // recognisable.
  SetLastError(0);
  // The "Recorder" class reserves no extra window bytes, so a positive offset such as 400 is
  // outside the window's data.
  EXPECT_EQ(GetWindowLongPtrA(c, 400), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));

  // Subclassing through GWLP_WNDPROC.
  static WNDPROC previous = nullptr;
  // Static, like `previous`, because a lambda that becomes a WNDPROC cannot capture locals. It is
  // set to zero separately so that running the test again in one process starts afresh.
  static int seen = 0;
  seen = 0;
  previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(c, GWLP_WNDPROC));
  // The unary plus turns the lambda into a plain function pointer, which reinterpret_cast needs.
  SetWindowLongPtrA(c, GWLP_WNDPROC,
                    reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                      if (m == WM_USER + 1) ++seen;
                      return CallWindowProcA(previous, h, m, w, l);
                    }));
  Log().clear();
  SendMessageA(c, WM_USER + 1, 0, 0);
  EXPECT_EQ(seen, 1);
  // The recorder still logs the message once, which shows that CallWindowProcA passed it on to the
  // earlier procedure.
  EXPECT_EQ(Count(WM_USER + 1, c), 1);
}

TEST_F(WindowsTest, WindowDestroyedInsideItsOwnHandler) {
  // The hook runs inside RecorderProc, so DestroyWindow is called while the window's own procedure
  // is still on the stack.
  Hook() = [](HWND h, UINT msg, WPARAM, LPARAM, LRESULT* r) {
    if (msg != WM_USER + 2) return false;
    DestroyWindow(h);
    // The window is gone but its procedure is still running: calls on it fail cleanly.
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(SetWindowLongPtrA(h, GWLP_USERDATA, 5), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    *r = 77;
    return true;
  };
  HWND top = Top();
  // The handler's result of 77 must reach the sender even though the window no longer exists when
  // the handler returns.
  EXPECT_EQ(SendMessageA(top, WM_USER + 2, 0, 0), 77);
  EXPECT_FALSE(IsWindow(top));
  PostMessageA(top, WM_USER, 0, 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowsTest, CallsOnDestroyedOrWrongHandlesFailWithWindowsErrors) {
  HWND gone = Top();
  DestroyWindow(gone);
  HWND not_a_window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(0x1234));
  // Two kinds of bad handle are tried: one that was a window and one that never was. Both must
  // fail in the same way.
  for (HWND h : {gone, not_a_window}) {
    // SendMessageA may return 0 for a live window too, so only a freshly set last error proves the
    // failure.
    SetLastError(0);
    EXPECT_EQ(SendMessageA(h, WM_USER, 0, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(PostMessageA(h, WM_USER, 0, 0));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_FALSE(SetWindowTextA(h, "x"));
    RECT r;
    EXPECT_FALSE(GetWindowRect(h, &r));
    EXPECT_EQ(SetTimer(h, 1, 10, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(GetDlgItem(h, 1), nullptr);
    EXPECT_FALSE(EndDialog(h, 1));
  }
  // Menus report their own error code, not the one for windows.
  EXPECT_FALSE(DestroyMenu(reinterpret_cast<HMENU>(static_cast<LONG_PTR>(0x99))));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
}

TEST_F(WindowsTest, RelationsAndFinding) {
  HWND top = Top("Finder");
  HWND a = Child(top, 1, 0, 0, 10, 10);
  HWND b = Child(top, 2, 0, 0, 10, 10);
  EXPECT_EQ(GetParent(a), top);
  // Children created later go behind their siblings, so the first child is `a` and the next one
  // `b`. Top-level windows work the other way, as ZOrderAndTopmost shows.
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
  EXPECT_TRUE(IsChild(top, a));
  EXPECT_EQ(GetAncestor(a, GA_ROOT), top);
  EXPECT_EQ(FindWindowA("recorder", "Finder"), top);  // the class without case
  EXPECT_EQ(FindWindowA(nullptr, "Finder"), top);
  EXPECT_EQ(FindWindowA("Recorder", "finder"), nullptr);  // the title with case
  // The search begins after `a`, so although `a` matches the class too, `b` is found.
  EXPECT_EQ(FindWindowExA(top, a, "Recorder", nullptr), b);
  // Static because the callback captures nothing; cleared because a static outlives a single run
  // of the test.
  static std::vector<HWND> seen;
  seen.clear();
  EnumChildWindows(
      top,
      [](HWND h, LPARAM) -> BOOL {
        seen.push_back(h);
        return TRUE;
      },
      0);
  EXPECT_EQ(seen, (std::vector<HWND>{a, b}));
  char cls[32];
  EXPECT_EQ(GetClassNameA(a, cls, sizeof(cls)), 8);
  EXPECT_STREQ(cls, "Recorder");
}

TEST_F(WindowsTest, MirroredWindowsMapPointsAndSwapRectangles) {
  HWND top = CreateWindowExA(WS_EX_LAYOUTRTL, "Recorder", "rtl", WS_POPUP | WS_VISIBLE, 100, 50,
                             200, 100, nullptr, nullptr, nullptr, nullptr);
  Remember(top);
  HWND child = Child(top, 1, 10, 10, 50, 20);
  // `plain` is mirrored itself but carries WS_EX_NOINHERITLAYOUT, so its child must come out
  // unmirrored, while `child` above takes the mirrored layout from its parent.
  HWND plain = CreateWindowExA(WS_EX_NOINHERITLAYOUT | WS_EX_LAYOUTRTL, "Recorder", "keep",
                               WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  Remember(plain);
  HWND no_inherit = Child(plain, 2, 0, 0, 5, 5);
  EXPECT_TRUE(GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  EXPECT_FALSE(GetWindowLongA(no_inherit, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);

  // `top` covers screen x 100 to 300 and has no border. Client x 10 counts from the right edge,
  // giving 300 - 10 = 290, and y is simply 50 + 5 = 55.
  POINT p{10, 5};
  ClientToScreen(top, &p);
  EXPECT_EQ(p.x, 300 - 10);  // x runs from the right edge
  EXPECT_EQ(p.y, 55);
  ScreenToClient(top, &p);
  EXPECT_EQ(p.x, 10);
  // The child at x 10..60 of a mirrored parent sits at the right of it.
  RECT cr;
  GetWindowRect(child, &cr);
  EXPECT_EQ(cr.left, 300 - 60);
  EXPECT_EQ(cr.right, 300 - 10);

  POINT rect[2] = {{10, 0}, {40, 10}};
  // With a count of exactly 2 the points are treated as a rectangle. Mapped singly, x 10 and 40
  // would become 290 and 260, with left beyond right; exchanging them gives 260 and 290.
  MapWindowPoints(top, nullptr, rect, 2);
  EXPECT_LT(rect[0].x, rect[1].x);  // left and right swapped back into order
  EXPECT_EQ(rect[0].x, 300 - 40);
  EXPECT_EQ(rect[1].x, 300 - 10);
}

TEST_F(WindowsTest, ZOrderAndTopmost) {
  HWND a = Top("a");
  HWND b = Top("b");
  // The window created last is on top.
  EXPECT_EQ(GetTopWindow(nullptr), b);
  // The zeros for position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE; only the
  // place in the z-order changes.
  SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_TRUE(GetWindowLongA(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetTopWindow(nullptr), a);
  // A normal window brought to the top stays below the topmost ones.
  SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetTopWindow(nullptr), a);
  // `a` has to leave the topmost band first; only then can HWND_TOP put `b` above it.
  SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetTopWindow(nullptr), b);
}

TEST_F(WindowsTest, AWindowOwnedByATopmostOneStaysAboveIt) {
  HWND owner = CreateWindowExA(WS_EX_TOPMOST, "Recorder", "owner", WS_POPUP | WS_VISIBLE, 100, 100,
                               300, 200, nullptr, nullptr, nullptr, nullptr);
  Remember(owner);
  // A second topmost window to compete with the owner. It starts at x 600, clear of the point
  // tested below, so it affects the order but not the hit test.
  HWND other = CreateWindowExA(WS_EX_TOPMOST, "Recorder", "other", WS_POPUP | WS_VISIBLE, 600, 100,
                               100, 100, nullptr, nullptr, nullptr, nullptr);
  Remember(other);
  // Created over the owner, not topmost itself, as a dialog that a topmost alert opens.
  HWND owned = CreateWindowExA(0, "Recorder", "owned", WS_POPUP | WS_VISIBLE, 150, 150, 100, 50,
                               owner, nullptr, nullptr, nullptr);
  Remember(owned);
  EXPECT_EQ(GetTopWindow(nullptr), owned);
  // The point lies inside `owned` (150 to 250 by 150 to 200) and inside `owner` (100 to 400 by 100
  // to 300), so the answer depends on which is higher.
  EXPECT_EQ(WindowFromPoint(POINT{200, 170}), owned);
  EXPECT_FALSE(GetWindowLongA(owned, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // Brought up or activated, it stays in the band of its owner.
  SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetWindowPos(owned, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetTopWindow(nullptr), owned);
  // The owner brought up or activated brings up what it owns.
  SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetTopWindow(nullptr), owned);
  // The owner sits directly behind the window it owns, so `other` is not left between them.
  EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), owner);
  // Activating `other` first makes the activation of `owner` a real change.
  SetActiveWindow(other);
  SetActiveWindow(owner);
  EXPECT_EQ(GetTopWindow(nullptr), owned);
  // A plain window activated afterwards still comes below all of them.
  HWND plain = Top("plain");
  SetActiveWindow(plain);
  EXPECT_NE(GetTopWindow(nullptr), plain);
  EXPECT_EQ(WindowFromPoint(POINT{200, 170}), owned);
}

TEST_F(WindowsTest, SetWindowPosAndShowWindowSendSizeAndMove) {
  HWND top = Top();
  Log().clear();
  // The null insert-after handle is ignored because of SWP_NOZORDER. The bottom edge is 20 + 300 =
  // 320.
  SetWindowPos(top, nullptr, 10, 20, 400, 300, SWP_NOZORDER);
  RECT r;
  GetWindowRect(top, &r);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.bottom, 320);
  EXPECT_EQ(Count(WM_WINDOWPOSCHANGING, top), 1);
  EXPECT_EQ(Count(WM_MOVE, top), 1);
  EXPECT_EQ(Count(WM_SIZE, top), 1);
  Log().clear();
  ShowWindow(top, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(top));
  bool minimized = false;
  // Minimizing may send more than one WM_SIZE, so it is enough that one of them says
  // SIZE_MINIMIZED.
  for (const Received& s : Only({WM_SIZE}, top)) minimized |= s.wparam == SIZE_MINIMIZED;
  EXPECT_TRUE(minimized);
  ShowWindow(top, SW_RESTORE);
  EXPECT_FALSE(IsIconic(top));
  GetWindowRect(top, &r);
  // Restoring brings back the position held before minimizing, not the place of the icon.
  EXPECT_EQ(r.left, 10);
}

TEST_F(WindowsTest, ActivationAndFocusMessages) {
  HWND a = Top("a");
  HWND b = Top("b");
  HWND child = Child(b, 5, 0, 0, 10, 10);
  EXPECT_EQ(GetActiveWindow(), b);
  Log().clear();
  SetActiveWindow(a);
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetForegroundWindow(), a);
  // Read across both windows, since the order between them is the point: `b` is told that it loses
  // activation, in two messages, before `a` hears that it gains it.
  auto order = Only({WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS});
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(order[0].hwnd, b);
  EXPECT_EQ(order[0].msg, static_cast<UINT>(WM_NCACTIVATE));
  EXPECT_EQ(order[1].hwnd, b);
  EXPECT_EQ(LOWORD(order[1].wparam), WA_INACTIVE);
  EXPECT_EQ(order[2].hwnd, a);
  EXPECT_EQ(order[3].hwnd, a);
  EXPECT_EQ(LOWORD(order[3].wparam), WA_ACTIVE);
  EXPECT_EQ(GetFocus(), a);
  // Focus given to a child activates its top-level window, so `b` becomes active again without a
  // SetActiveWindow call.
  SetFocus(child);
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetFocus(), child);
}

TEST_F(WindowsTest, CloseCommandBecomesCloseAndDestroys) {
  HWND top = Top();
  // RecorderProc leaves the command to DefWindowProcA, which turns it into WM_CLOSE and that into
  // destruction.
  SendMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(top));
  HWND kept = Top();
  EnableMenuItem(GetSystemMenu(kept, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  SendMessageA(kept, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindow(kept));  // a grayed close item closes nothing
}

TEST_F(WindowsTest, ClassRegistration) {
  WNDCLASSA wc{};
  // A different procedure from the one the fixture registered, so that the check on `info` below
  // can tell that the refused registration did not replace the first.
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "Recorder";
  EXPECT_EQ(RegisterClassA(&wc), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  WNDCLASSA info{};
  // Class names are found without regard to case.
  EXPECT_TRUE(GetClassInfoA(nullptr, "RECORDER", &info));
  EXPECT_EQ(info.lpfnWndProc, &RecorderProc);
  EXPECT_TRUE(GetClassInfoA(nullptr, "Button", &info));
  EXPECT_FALSE(GetClassInfoA(nullptr, "Nothing", &info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
}

}  // namespace

namespace {

TEST_F(WindowsTest, SystemChangesReachTheTopLevelWindows) {
  HWND a = Top("a");
  HWND b = Top("b");
  // The child exists only to be left out: had it been sent the message as well, the total below
  // would be 3.
  Child(a, 1, 0, 0, 10, 10);
  Log().clear();
  INT element = COLOR_BTNFACE;
  COLORREF colour = RGB(1, 2, 3);
  ASSERT_TRUE(SetSysColors(1, &element, &colour));
  EXPECT_EQ(Count(WM_SYSCOLORCHANGE, a), 1);
  EXPECT_EQ(Count(WM_SYSCOLORCHANGE, b), 1);
  EXPECT_EQ(Count(WM_SYSCOLORCHANGE), 2);  // top-level windows only
  Log().clear();
  SetActiveWindow(a);
  EXPECT_EQ(Count(WM_QUERYNEWPALETTE, a), 1);
  DWORD timeout = 0;
  EXPECT_TRUE(
      SystemParametersInfoA(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, reinterpret_cast<PVOID>(0), 0));
  EXPECT_TRUE(SystemParametersInfoA(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0));
  EXPECT_EQ(timeout, 0u);
  EXPECT_FALSE(SystemParametersInfoA(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, nullptr, 0));
}

// Uses no fixture, because it needs two machines one after the other. The inner block ends the
// first before the second begins.
TEST(ForegroundLockTimeout, ANewMachineHasWindowsDefault) {
  {
    platform::testing::TestMachine machine;
    // The window layer answers once it has a queue.
    HWND window =
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // A value of 7 differs from the default, so a setting carried over to the next machine would
    // show up.
    ASSERT_TRUE(
        SystemParametersInfoA(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, reinterpret_cast<PVOID>(7), 0));
    DestroyWindow(window);
  }
  platform::testing::TestMachine next;
  DWORD timeout = 0;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0));
  EXPECT_EQ(timeout, 200000u);
}

}  // namespace

namespace {

TEST_F(WindowsTest, DroppedFilesArriveAsWmDropFiles) {
  HWND top = Top("drop");
  HWND child = Child(top, 1, 10, 10, 50, 50);
  // Neither the child nor its parent accepts files yet, so the drop is refused.
  EXPECT_FALSE(platform::ui::DropFiles(child, {"C:\\a.txt"}, POINT{1, 1}));
  DragAcceptFiles(top, TRUE);
  // Dropped on the child, which does not accept files itself, so the drop goes to the parent that
  // does.
  ASSERT_TRUE(platform::ui::DropFiles(child, {"C:\\a.txt", "C:\\dir\\b.ini"}, POINT{5, 6}));
  platform::ui::RunUntilIdle();
  auto drops = Only({WM_DROPFILES}, top);
  ASSERT_EQ(drops.size(), 1u);
  auto drop = reinterpret_cast<HDROP>(drops[0].wparam);
  // An index of 0xFFFFFFFF asks for the number of files instead of a name.
  EXPECT_EQ(DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0), 2u);
  char name[MAX_PATH];
  EXPECT_EQ(DragQueryFileA(drop, 1, name, sizeof(name)), 12u);
  EXPECT_STREQ(name, "C:\\dir\\b.ini");
  POINT pt;
  EXPECT_TRUE(DragQueryPoint(drop, &pt));
  // The drop was at x 5 in the child, and the child is at x 10 in `top`: 10 + 5 = 15.
  EXPECT_EQ(pt.x, 15);  // in the accepting window's client area
  DragFinish(drop);
  // DragFinish has released the drop, so the same question now finds no files.
  EXPECT_EQ(DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0), 0u);
}

TEST_F(WindowsTest, NonClientSizesFollowTheClassicMetrics) {
  RECT r{0, 0, 100, 50};
  // The client rectangle grows outwards into a window rectangle, which makes left and top negative
  // by the width of the frame and caption.
  AdjustWindowRectEx(&r, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_DLGMODALFRAME);
  EXPECT_EQ(r.left, -GetSystemMetrics(SM_CXDLGFRAME));
  EXPECT_EQ(r.top, -GetSystemMetrics(SM_CXDLGFRAME) - GetSystemMetrics(SM_CYCAPTION));
  HWND top = Top("nc", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 200, 100);
  RECT client;
  GetClientRect(top, &client);
  EXPECT_EQ(client.right, 200 - 2 * GetSystemMetrics(SM_CXDLGFRAME));
  POINT origin{0, 0};
  // The window is at 0,0 on the screen, so its client origin is exactly the size of the frame and
  // caption.
  ClientToScreen(top, &origin);
  EXPECT_EQ(origin.y, GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CYCAPTION));
  // With redrawing off, invalid windows wait.
  platform::ui::RunUntilIdle();
  SendMessageA(top, WM_SETREDRAW, FALSE, 0);
  InvalidateRect(top, nullptr, TRUE);
  Log().clear();
  platform::ui::RunUntilIdle();
  EXPECT_EQ(Count(WM_PAINT, top), 0);
  SendMessageA(top, WM_SETREDRAW, TRUE, 0);
  platform::ui::RunUntilIdle();
  // The invalidation made while redrawing was off is kept, not lost, and leads to one paint. The
  // log was not emptied in between, so the count covers both waits.
  EXPECT_EQ(Count(WM_PAINT, top), 1);
}

}  // namespace
