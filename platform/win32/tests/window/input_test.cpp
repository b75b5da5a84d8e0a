// Input from tests: hit testing, HTTRANSPARENT, capture, hidden and disabled windows,
// WM_SETCURSOR, WM_MOUSELEAVE, keys with GetKeyState, WM_HELP and WM_CONTEXTMENU.
#include "window_test_support.h"

using namespace window_test;
using platform::ui::Click;
using platform::ui::RunUntilIdle;

namespace {

class InputTest : public WindowTest {};

// A hook that returns true puts its own answer in `*r` in place of the window's handling; false
// lets the message go on as usual. The test on control ID 2 lets the hook stay installed for every
// window while just one of them becomes transparent to the mouse.
bool Transparent(HWND h, UINT msg, WPARAM, LPARAM, LRESULT* r) {
  if (msg == WM_NCHITTEST && GetDlgCtrlID(h) == 2) {
    *r = HTTRANSPARENT;
    return true;
  }
  return false;
}

TEST_F(InputTest, ClickGoesToTheWindowUnderThePoint) {
  HWND top = Top("in", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
  HWND a = Child(top, 1, 10, 10, 100, 100);
  // Pumping before the log is cleared keeps the messages of creating and showing the windows out
  // of the order checked below.
  RunUntilIdle();
  Log().clear();
  Click(a, 5, 6);
  RunUntilIdle();
  auto got = Only({WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_PARENTNOTIFY});
  std::vector<std::pair<HWND, UINT>> order;
  // Default handling of WM_SETCURSOR in a child asks its parent too, so `top` logs copies of it.
  // They are dropped here because SetCursorAsksTheParentFirst covers that path.
  for (const Received& r : got)
    if (!(r.hwnd == top && r.msg == WM_SETCURSOR)) order.push_back({r.hwnd, r.msg});
  // The click is three inputs, each opened by its own WM_SETCURSOR: the move, the press and the
  // release. The parent hears of the press through WM_PARENTNOTIFY before the child gets
  // WM_LBUTTONDOWN.
  std::vector<std::pair<HWND, UINT>> expected = {
      {a, WM_SETCURSOR},   {a, WM_MOUSEMOVE}, {a, WM_SETCURSOR}, {top, WM_PARENTNOTIFY},
      {a, WM_LBUTTONDOWN}, {a, WM_SETCURSOR}, {a, WM_LBUTTONUP}};
  EXPECT_EQ(order, expected);
  auto down = Only({WM_LBUTTONDOWN}, a);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(GET_X_LPARAM(down[0].lparam), 5);
  EXPECT_EQ(GET_Y_LPARAM(down[0].lparam), 6);
  // wParam may carry other key and button bits as well, so just the left button's bit is compared.
  EXPECT_EQ(down[0].wparam & MK_LBUTTON, static_cast<WPARAM>(MK_LBUTTON));
  // The parent's own area goes to the parent.
  Log().clear();
  Click(top, 200, 150);
  RunUntilIdle();
  EXPECT_EQ(Count(WM_LBUTTONDOWN, top), 1);
  EXPECT_EQ(Count(WM_LBUTTONDOWN, a), 0);
}

TEST_F(InputTest, TransparentHiddenAndDisabledWindowsPassTheMouseOn) {
  HWND top = Top("in", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
  HWND below = Child(top, 1, 10, 10, 100, 100);
  HWND above = Child(top, 2, 10, 10, 100, 100);  // same place
  // Children are in creation order; put `above` on top.
  SetWindowPos(above, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  RunUntilIdle();
  Hook() = Transparent;
  Log().clear();
  // The click is aimed through `below`, at (30, 30) of `top`, where `above` covers it. Hit testing
  // reaches `above` first, gets HTTRANSPARENT and goes on to the sibling underneath.
  Click(below, 20, 20);
  RunUntilIdle();
  EXPECT_EQ(Count(WM_LBUTTONDOWN, above), 0);
  EXPECT_EQ(Count(WM_LBUTTONDOWN, below), 1);
  Hook() = nullptr;
  // With the hook removed, `above` no longer answers HTTRANSPARENT, so the same point finds it
  // again as the topmost child.
  EXPECT_EQ(WindowFromPoint(platform::ui::ScreenPoint(below, 20, 20)), above);

  // Disabled and hidden children give the point to their parent.
  EnableWindow(above, FALSE);
  // Both children cover 10 to 110 each way, so the click at (30, 30) lies inside both. With one
  // disabled and the other hidden, `top` is the one left to take it.
  ShowWindow(below, SW_HIDE);
  Log().clear();
  Click(top, 30, 30);
  RunUntilIdle();
  EXPECT_EQ(Count(WM_LBUTTONDOWN, above), 0);
  EXPECT_EQ(Count(WM_LBUTTONDOWN, below), 0);
  EXPECT_EQ(Count(WM_LBUTTONDOWN, top), 1);

  // A disabled top-level window gets nothing.
  EnableWindow(top, FALSE);
  Log().clear();
  Click(top, 30, 30);
  RunUntilIdle();
  EXPECT_EQ(Count(WM_LBUTTONDOWN), 0);
}

// Takes the capture on the press and gives it up on the release for control ID 1. It returns false
// in every case, so the window still handles and logs each message as usual.
bool CaptureOnDown(HWND h, UINT msg, WPARAM, LPARAM, LRESULT*) {
  if (GetDlgCtrlID(h) != 1) return false;
  if (msg == WM_LBUTTONDOWN) SetCapture(h);
  if (msg == WM_LBUTTONUP) ReleaseCapture();
  return false;
}

TEST_F(InputTest, CaptureKeepsMovesAndTheReleaseOutsideTheWindow) {
  HWND top = Top("in", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
  HWND a = Child(top, 1, 10, 10, 50, 50);
  HWND b = Child(top, 2, 100, 10, 50, 50);
  RunUntilIdle();
  // No capture is taken implicitly by a press.
  Log().clear();
  // The hook is not installed yet. The press goes to `b` and the release to `a`, since without
  // capture each input goes to the window under the pointer.
  platform::ui::MouseDown(platform::ui::ScreenPoint(b, 5, 5));
  platform::ui::MoveMouse(platform::ui::ScreenPoint(a, 5, 5));
  platform::ui::MouseUp(platform::ui::ScreenPoint(a, 5, 5));
  RunUntilIdle();
  EXPECT_EQ(Count(WM_LBUTTONDOWN, b), 1);
  EXPECT_EQ(Count(WM_LBUTTONUP, a), 1);
  EXPECT_EQ(GetCapture(), nullptr);

  Hook() = CaptureOnDown;
  Log().clear();
  POINT start = platform::ui::ScreenPoint(a, 5, 5);
  // This point is over `b`, so if the capture failed, the move and the release would show up in
  // the log of `b`.
  POINT outside = platform::ui::ScreenPoint(b, 20, 20);
  platform::ui::MouseDown(start);
  platform::ui::MoveMouse(outside);
  platform::ui::MouseUp(outside);
  RunUntilIdle();
  EXPECT_EQ(Count(WM_MOUSEMOVE, b), 0);
  EXPECT_EQ(Count(WM_LBUTTONUP, b), 0);
  auto up = Only({WM_LBUTTONUP}, a);
  ASSERT_EQ(up.size(), 1u);
  // `b` starts at 100 in `top` and the point is 20 further, at 120; `a` starts at 10, which leaves
  // 110. The value lies beyond the 50 pixel width of `a`.
  EXPECT_EQ(GET_X_LPARAM(up[0].lparam), 110);  // in a's client coordinates, outside it
  // ReleaseCapture in the hook causes this message: losing the capture is reported even when the
  // window gives it up itself.
  EXPECT_EQ(Count(WM_CAPTURECHANGED, a), 1);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, SetCaptureTellsTheLoserAndDoubleClicksNeedTheClassStyle) {
  HWND top = Top("in", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
  HWND a = Child(top, 1, 10, 10, 50, 50);
  HWND b = Child(top, 2, 100, 10, 50, 50);
  SetCapture(a);
  Log().clear();
  // SetCapture returns the previous holder, and the WM_CAPTURECHANGED sent to that window names
  // the new one in lParam.
  EXPECT_EQ(SetCapture(b), a);
  auto changed = Only({WM_CAPTURECHANGED}, a);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(reinterpret_cast<HWND>(changed[0].lparam), b);
  // The capture has to go before the double click, or `b` would receive the input meant for `a`.
  ReleaseCapture();

  Log().clear();
  platform::ui::DoubleClick(a, 3, 3);
  RunUntilIdle();
  // The second press of the pair arrives as WM_LBUTTONDBLCLK instead of a second WM_LBUTTONDOWN,
  // so each counts one.
  EXPECT_EQ(Count(WM_LBUTTONDOWN, a), 1);
  EXPECT_EQ(Count(WM_LBUTTONDBLCLK, a), 1);  // Recorder has CS_DBLCLKS
}

TEST_F(InputTest, MouseLeaveAfterTrackMouseEvent) {
  HWND top = Top("in", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
  HWND a = Child(top, 1, 10, 10, 50, 50);
  // The pointer must be inside `a` before tracking starts: TME_LEAVE asked for a window the
  // pointer is not over reports the leave at once.
  platform::ui::MoveMouse(a, 5, 5);
  RunUntilIdle();
  // The last field is the hover time, which has no effect here because TME_HOVER is not requested.
  TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, a, 0};
  ASSERT_TRUE(TrackMouseEvent(&tme));
  Log().clear();
  platform::ui::MoveMouse(a, 10, 10);
  RunUntilIdle();
  EXPECT_EQ(Count(WM_MOUSELEAVE, a), 0);
  platform::ui::MoveMouse(top, 200, 150);
  RunUntilIdle();
  EXPECT_EQ(Count(WM_MOUSELEAVE, a), 1);
  platform::ui::MoveMouse(top, 210, 150);
  RunUntilIdle();
  // The leave message ends the request; another one would need a new TrackMouseEvent call.
  EXPECT_EQ(Count(WM_MOUSELEAVE, a), 1);  // only once per tracking
}

// A child falls through to default handling, which sends WM_SETCURSOR on to the parent. The window
// without a parent answers TRUE, and that stops the child from setting a cursor of its own.
bool SetCursorHandled(HWND h, UINT msg, WPARAM, LPARAM, LRESULT* r) {
  if (msg == WM_SETCURSOR && GetParent(h) == nullptr) {
    *r = TRUE;  // the parent decides for its children
    return true;
  }
  return false;
}

TEST_F(InputTest, SetCursorAsksTheParentFirst) {
  HWND top = Top("in", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
  HWND a = Child(top, 1, 10, 10, 50, 50);
  Hook() = SetCursorHandled;
  Log().clear();
  platform::ui::MoveMouse(a, 5, 5);
  RunUntilIdle();
  // `a` receives the message first and its default handling forwards it to `top`. wParam still
  // names `a`, the window under the pointer, so a parent can tell which child is meant.
  auto cursor = Only({WM_SETCURSOR});
  ASSERT_EQ(cursor.size(), 2u);
  EXPECT_EQ(cursor[0].hwnd, a);
  EXPECT_EQ(cursor[1].hwnd, top);
  EXPECT_EQ(reinterpret_cast<HWND>(cursor[1].wparam), a);
  // The low word of lParam is the hit test code and the high word the mouse message that caused
  // the request.
  EXPECT_EQ(LOWORD(cursor[1].lparam), HTCLIENT);
  EXPECT_EQ(HIWORD(cursor[1].lparam), WM_MOUSEMOVE);
}

TEST_F(InputTest, KeysGoToTheFocusWithKeyStateInStep) {
  HWND top = Top("keys", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
  HWND a = Child(top, 1, 10, 10, 50, 50);
  SetFocus(a);
  // Static so that the lambda below can use it without a capture. It outlives the test body, so it
  // is cleared in case the test runs again in the same process.
  static std::vector<SHORT> shift_during_char;
  shift_during_char.clear();
  Hook() = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg == WM_CHAR) shift_during_char.push_back(GetKeyState(VK_SHIFT));
    return false;
  };
  Log().clear();
  platform::ui::TypeText("aB!");
  // GetAsyncKeyState is read before the pump and shows the keys as they are now, already released.
  // GetKeyState follows the messages as they are taken from the queue, so the hook still sees
  // Shift down at 'B'.
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);  // all released again
  RunUntilIdle();
  std::string typed;
  for (const Received& r : Only({WM_CHAR}, a)) typed.push_back(static_cast<char>(r.wparam));
  EXPECT_EQ(typed, "aB!");
  ASSERT_EQ(shift_during_char.size(), 3u);
  // The high bit of the SHORT means down, which makes the value negative. The low bit is a toggle
  // that can remain set after a release, hence the comparison by sign and not with zero.
  EXPECT_GE(shift_during_char[0], 0);
  EXPECT_LT(shift_during_char[1], 0);  // Shift was down when 'B' came
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);

  Log().clear();
  platform::ui::PressKey(VK_F4, platform::ui::kAlt);
  RunUntilIdle();
  EXPECT_EQ(Count(WM_SYSKEYDOWN, a), 2);  // Alt, then F4
  // The focus is in the child, yet default handling of Alt+F4 closes the top-level window around
  // it.
  EXPECT_FALSE(IsWindow(top)) << "Alt+F4 closes the window";
}

TEST_F(InputTest, F1SendsHelpUpToTheParentAndRightClickAContextMenu) {
  HWND top = Top("help", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
  HWND a = Child(top, 31, 10, 10, 50, 50);
  SetFocus(a);
  Log().clear();
  platform::ui::PressKey(VK_F1);
  RunUntilIdle();
  // F1 goes to the focused child; its default handling passes WM_HELP up, so the parent logs
  // exactly one.
  auto help = Only({WM_HELP}, top);
  ASSERT_EQ(help.size(), 1u);
  Log().clear();
  platform::ui::Click(a, 5, 5, platform::ui::MouseButton::kRight);
  RunUntilIdle();
  // Default handling of the right button's release creates WM_CONTEXTMENU for `a`, and the same
  // handling passes it to the parent. wParam keeps naming the window that was clicked, and lParam
  // holds screen coordinates, not client ones.
  auto menu = Only({WM_CONTEXTMENU});
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].hwnd, a);
  EXPECT_EQ(menu[1].hwnd, top);
  EXPECT_EQ(reinterpret_cast<HWND>(menu[1].wparam), a);
  POINT at = platform::ui::ScreenPoint(a, 5, 5);
  EXPECT_EQ(GET_X_LPARAM(menu[1].lparam), at.x);
}

TEST_F(InputTest, PopupMenusTakeTheTestsAnswer) {
  HWND top = Top("menu");
  HMENU m = CreatePopupMenu();
  AppendMenuA(m, MF_STRING, 100, "&Open");
  AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(m, MF_STRING | MF_GRAYED, 101, "&Delete");
  // The answer has to be set before TrackPopupMenu, which does not return until the menu is
  // finished. Each call below gets an answer of its own.
  platform::ui::AnswerPopupMenu(100);
  EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 10, 10, 0, top, nullptr), 100);
  platform::ui::AnswerPopupMenu(101);
  EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 10, 10, 0, top, nullptr), 0);  // grayed
  platform::ui::AnswerPopupMenu(100);
  Log().clear();
  // Without TPM_RETURNCMD the result just reports success. The chosen ID comes as a posted
  // WM_COMMAND, so the queue must be pumped before it can be counted.
  EXPECT_TRUE(TrackPopupMenu(m, 0, 10, 10, 0, top, nullptr));
  RunUntilIdle();
  auto cmd = Only({WM_COMMAND}, top);
  ASSERT_EQ(cmd.size(), 1u);
  EXPECT_EQ(cmd[0].wparam, 100u);
  // All three calls are recorded, including the one whose grayed choice returned 0; a separator is
  // listed as "-".
  auto log = platform::ui::PopupMenus();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].items, (std::vector<std::string>{"&Open", "-", "&Delete"}));
  EXPECT_EQ(GetMenuState(m, 101, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  DestroyMenu(m);
  EXPECT_FALSE(IsMenu(m));
}

TEST_F(InputTest, CaptionDragMovesTheWindowAndSwallowsTheRelease) {
  HWND top = Top("drag", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 100, 100, 200, 150);
  RunUntilIdle();
  RECT before;
  GetWindowRect(top, &before);
  // Ten pixels below the top edge is inside the caption, so the press is a non-client one and
  // begins a move.
  POINT grab{before.left + 50, before.top + 10};
  Log().clear();
  platform::ui::MouseDown(grab);
  platform::ui::MoveMouse(POINT{grab.x + 30, grab.y + 20});
  platform::ui::MouseUp(POINT{grab.x + 30, grab.y + 20});
  RunUntilIdle();
  RECT after;
  GetWindowRect(top, &after);
  // The window shifts by the pointer's own offset, 30 across and 20 down, wherever in the caption
  // it was grabbed.
  EXPECT_EQ(after.left, before.left + 30);
  EXPECT_EQ(after.top, before.top + 20);
  EXPECT_GE(Count(WM_MOVE, top), 1);
  // The release ends the drag and is not passed on to the window as a client message.
  EXPECT_EQ(Count(WM_LBUTTONUP, top), 0);
  EXPECT_EQ(Count(WM_NCLBUTTONDOWN, top), 1);
}

}  // namespace

namespace {

TEST_F(InputTest, WindowRegionShapesHitTestingAndBelongsToTheWindow) {
  HWND top = Top("rgn", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
  HWND a = Child(top, 1, 10, 10, 100, 100);
  HRGN region = CreateRectRgn(0, 0, 50, 50);
  ASSERT_NE(SetWindowRgn(a, region, TRUE), 0);
  // GetWindowRgn fills a region that already exists, so an empty one is made first. After
  // SetWindowRgn succeeds the window owns `region`, and the test must neither use nor delete that
  // handle; the copy remains the test's to delete.
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(a, copy), SIMPLEREGION);
  RECT box;
  GetRgnBox(copy, &box);
  EXPECT_EQ(box.right, 50);
  DeleteObject(copy);
  // (20, 20) is inside the 50 by 50 region. (80, 80) is inside the rectangle of `a` but outside
  // its region, so the parent is found there.
  EXPECT_EQ(WindowFromPoint(platform::ui::ScreenPoint(a, 20, 20)), a);
  EXPECT_EQ(WindowFromPoint(platform::ui::ScreenPoint(a, 80, 80)), top);
  DestroyWindow(a);  // deletes the region it owns; nothing to do for the caller
}

}  // namespace
