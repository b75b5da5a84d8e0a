// Mouse and keyboard input: a test's events queued as a person's would be, turned into
// messages when a message loop reaches them (capture, hit testing, WM_SETCURSOR, activation on
// a click, double clicks, WM_MOUSELEAVE), key state in step with the messages, and capture.
#include "platform/testing/clock.h"
#include "platform/testing/ui_testing.h"
#include "window_internal.h"

namespace platform::window {
namespace {

// One event waiting to become a message. Points are in screen coordinates, and kind decides which
// of button, vk, ch and delta count. Push fills in time and keys, so callers leave those alone.
struct Raw {
  enum Kind { kMove, kDown, kUp, kKeyDown, kKeyUp, kWheel } kind = kMove;
  POINT pt{};
  int button = 0;  // 0 left, 1 right, 2 middle
  UINT vk = 0;
  BYTE ch = 0;    // the character of a VK_PACKET key
  int delta = 0;  // a wheel's turn, in steps of 120
  bool dbl = false;
  DWORD time = 0;
  BYTE keys[256] = {};  // the key and button state just after this event, for MK_ and Alt
};

// One record shared by the queues of all threads, so read and write its fields under Lock().
struct InputState {
  std::deque<Raw> raw;
  // Screen position of the newest queued event, so it can run ahead of the mouse messages handled
  // so far.
  POINT cursor{0, 0};
  // 0x80 while a key or button is down, as of the newest queued event. Each queue's own keys table
  // follows the messages instead.
  BYTE async[256] = {};
  HWND capture = nullptr;
  // The window owed a WM_MOUSELEAVE. It is cleared once that message is queued, so a window must
  // ask again for the next one.
  HWND tracking = nullptr;
  DWORD track_flags = 0;
  HCURSOR cursor_shape = nullptr;
  int cursor_count = 0;
  // The last button press, for double clicks.
  HWND last_down_window = nullptr;
  int last_down_button = -1;
  DWORD last_down_time = 0;
  POINT last_down_pt{};
};

InputState& S() {
  static InputState* s = new InputState;
  return *s;
}

const UINT kVkOfButton[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};

// Updates the cursor and async state, then queues the event. Stamping, snapshot and append share
// one lock, so events from several threads stay in time order.
void Push(Raw r) {
  {
    Guard lock(Lock());
    InputState& s = S();
    r.time = static_cast<DWORD>(clock::TickMs());
    switch (r.kind) {
      case Raw::kMove:
      case Raw::kWheel:
        s.cursor = r.pt;
        break;
      case Raw::kDown:
        s.cursor = r.pt;
        s.async[kVkOfButton[r.button]] = 0x80;
        break;
      case Raw::kUp:
        s.cursor = r.pt;
        s.async[kVkOfButton[r.button]] = 0;
        break;
      case Raw::kKeyDown:
        s.async[r.vk & 0xff] = 0x80;
        break;
      case Raw::kKeyUp:
        s.async[r.vk & 0xff] = 0;
        break;
    }
    // Conversion happens later, when async may already reflect newer events. PressKey with Alt,
    // for example, queues the Alt release before its key press is converted, and only this copy
    // still shows Alt down.
    std::memcpy(r.keys, s.async, sizeof(r.keys));
    s.raw.push_back(r);
  }
  WakeAll();
}

WPARAM MouseKeys(const BYTE* keys) {
  WPARAM mk = 0;
  if (keys[VK_LBUTTON] & 0x80) mk |= MK_LBUTTON;
  if (keys[VK_RBUTTON] & 0x80) mk |= MK_RBUTTON;
  if (keys[VK_MBUTTON] & 0x80) mk |= MK_MBUTTON;
  if (keys[VK_SHIFT] & 0x80) mk |= MK_SHIFT;
  if (keys[VK_CONTROL] & 0x80) mk |= MK_CONTROL;
  return mk;
}

void ToQueue(const WindowPtr& w, const MSG& m) {
  {
    Guard lock(Lock());
    w->queue->input.push_back(m);
  }
  WakeAll();
}

// Picks the focus window of the foreground window's queue, or of the calling thread's queue if
// there is no foreground window. Without a focus it falls back to the active window and sets sys,
// which turns the key into a WM_SYSKEY message. The result is null when neither exists.
HWND KeyboardTarget(bool* sys) {
  Guard lock(Lock());
  HWND fg = GetForegroundWindow();
  QueuePtr q;
  if (WindowPtr f = Find(fg)) q = f->queue;
  if (!q) q = CurrentQueue();
  if (WindowPtr focus = Find(q->focus)) {
    *sys = false;
    return focus->hwnd;
  }
  *sys = true;
  if (WindowPtr a = Find(q->active)) return a->hwnd;
  return nullptr;
}

// Returns true even when the event is dropped, because true means that the raw event was used up.
// The sends run window procedures, so they happen outside the lock, and the target is looked up
// again afterwards in case a handler destroyed it.
bool ConvertMouse(const Raw& r) {
  InputState& s = S();
  HWND capture;
  {
    Guard lock(Lock());
    capture = s.capture;
  }
  WindowPtr target;
  LRESULT hit = HTCLIENT;
  if (WindowPtr c = Find(capture)) {
    target = c;
  } else {
    target = WindowAt(r.pt, true);
    if (!target) return true;
    // Asked before any message is queued, since the answer decides between a client and a
    // non-client message. Under capture this is skipped and hit stays HTCLIENT.
    hit = Send(target->hwnd, WM_NCHITTEST, 0, MAKELPARAM(r.pt.x, r.pt.y));
    if (!Find(target->hwnd)) return true;
    WindowPtr root = Root(target);
    // A disabled window (a modal dialog's owner) takes no mouse input.
    if (root->style & WS_DISABLED) return true;
  }
  HWND hwnd = target->hwnd;
  {
    Guard lock(Lock());
    // Any mouse event that goes to another window ends the tracking. The leave is queued ahead of
    // the message built below, so within one queue the old window hears it first.
    if (s.tracking && s.tracking != hwnd) {
      MSG leave{};
      leave.hwnd = s.tracking;
      leave.message = WM_MOUSELEAVE;
      leave.time = r.time;
      leave.pt = r.pt;
      if (WindowPtr t = Find(s.tracking)) t->queue->input.push_back(leave);
      s.tracking = nullptr;
    }
  }
  static const UINT kDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  static const UINT kUp[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
  static const UINT kDbl[3] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
  UINT msg = WM_MOUSEMOVE;
  if (r.kind == Raw::kDown) {
    msg = kDown[r.button];
    Guard lock(Lock());
    // The second press must hit the same window with the same button, within 500 ms and 2 pixels
    // on each axis. Presses at 1000 ms (10,10) and 1400 ms (12,9) pair up: 400 ms, 2 and 1 pixels.
    // The unsigned subtraction stays right when the tick count wraps.
    bool dbl = (target->cls->style & CS_DBLCLKS) && s.last_down_window == hwnd &&
               s.last_down_button == r.button &&
               r.time - s.last_down_time <= GetDoubleClickTime() &&
               std::abs(r.pt.x - s.last_down_pt.x) <= 2 && std::abs(r.pt.y - s.last_down_pt.y) <= 2;
    if (dbl) {
      msg = kDbl[r.button];
      // Forgetting the press keeps a third quick one from pairing with the second: four fast
      // presses give down, double, down, double.
      s.last_down_window = nullptr;
    } else {
      s.last_down_window = hwnd;
      s.last_down_button = r.button;
      s.last_down_time = r.time;
      s.last_down_pt = r.pt;
    }
  } else if (r.kind == Raw::kUp) {
    msg = kUp[r.button];
  }
  if (!capture) {
    Send(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(hit, msg));
    if (!Find(hwnd)) return true;
  }
  if (r.kind == Raw::kDown) {
    WindowPtr root = Root(target);
    if (root && GetActiveWindow() != root->hwnd && !(root->ex_style & WS_EX_NOACTIVATE)) {
      // The answer settles two separate things: whether the root is activated and whether the
      // press is swallowed. MA_ACTIVATEANDEAT activates and drops the press, but the release is
      // its own raw event and is still converted.
      LRESULT ma =
          Send(hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root->hwnd), MAKELPARAM(hit, msg));
      if (ma != MA_NOACTIVATE && ma != MA_NOACTIVATEANDEAT)
        ActivateWindow(root->hwnd, WA_CLICKACTIVE);
      if (ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT) return true;
    }
    // Each ancestor hears of a press in a child, up to one that does not want to.
    WindowPtr c = target;
    while (c && (c->style & WS_CHILD) && !(c->ex_style & WS_EX_NOPARENTNOTIFY)) {
      WindowPtr p = Find(c->parent);
      if (!p) break;
      // Converted afresh from the screen point at each level, because every ancestor has its own
      // client origin.
      POINT pc = r.pt;
      ScreenToClient(p->hwnd, &pc);
      Send(p->hwnd, WM_PARENTNOTIFY, MAKEWPARAM(msg, 0), MAKELPARAM(pc.x, pc.y));
      c = p;
    }
    if (!Find(hwnd)) return true;
  }
  MSG m{};
  m.hwnd = hwnd;
  m.time = r.time;
  m.pt = r.pt;
  const BYTE* keys = r.keys;
  // Client messages carry key flags and client coordinates, non-client ones the hit code and
  // screen coordinates.
  if (hit == HTCLIENT || capture) {
    POINT pc = r.pt;
    ScreenToClient(hwnd, &pc);
    m.message = msg;
    m.wParam = MouseKeys(keys);
    m.lParam = MAKELPARAM(pc.x, pc.y);
  } else {
    // The non-client messages run in the same order as the client ones, so a fixed offset maps
    // them: WM_LBUTTONDOWN 0x201 - 0x200 + 0xA0 = 0xA1, WM_NCLBUTTONDOWN.
    m.message = msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    m.wParam = static_cast<WPARAM>(hit);
    m.lParam = MAKELPARAM(r.pt.x, r.pt.y);
  }
  ToQueue(target, m);
  return true;
}

bool ConvertKey(const Raw& r) {
  bool sys = false;
  HWND hwnd = KeyboardTarget(&sys);
  WindowPtr w = Find(hwnd);
  if (!w) return true;
  bool alt;
  bool was_down;
  {
    Guard lock(Lock());
    alt = (r.keys[VK_MENU] & 0x80) != 0;
    // Read from the queue's table, not from the snapshot: the snapshot already includes this event
    // and would make every first press look like a repeat.
    was_down = (w->queue->keys[r.vk & 0xff] & 0x80) != 0;
  }
  bool down = r.kind == Raw::kKeyDown;
  // An Alt release needs the VK_MENU test, as its snapshot already shows Alt up.
  bool system = sys || alt || r.vk == VK_MENU || r.vk == VK_F10;
  if (r.vk == VK_MENU && !down) system = true;
  MSG m{};
  m.hwnd = hwnd;
  m.time = r.time;
  m.pt = r.pt;
  m.wParam = r.vk;
  // Repeat count 1 in the low word and the character in bits 16 to 23, then Alt in bit 29,
  // previously down in bit 30 and release in bit 31. A first press of a plain key gives
  // 0x00000001, its release 0xC0000001.
  DWORD lp = 1u | (static_cast<DWORD>(r.ch) << 16);
  if (alt) lp |= 1u << 29;
  if (!down || was_down) lp |= 1u << 30;
  if (!down) lp |= 1u << 31;
  m.lParam = static_cast<LPARAM>(lp);
  m.message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  ToQueue(w, m);
  return true;
}

// The wheel turns for the focus window, as on Windows, or the active one.
bool ConvertWheel(const Raw& r) {
  bool sys = false;
  WindowPtr w = Find(KeyboardTarget(&sys));
  if (!w) return true;
  MSG m{};
  m.hwnd = w->hwnd;
  m.message = WM_MOUSEWHEEL;
  m.time = r.time;
  m.pt = r.pt;
  // The turn is a signed 16-bit value in the high word: -120 becomes 0xFF88.
  m.wParam = MAKEWPARAM(MouseKeys(r.keys), static_cast<WORD>(static_cast<short>(r.delta)));
  // Screen coordinates, unlike the client coordinates of the button and move messages.
  m.lParam = MAKELPARAM(r.pt.x, r.pt.y);
  ToQueue(w, m);
  return true;
}

}  // namespace

// True does not mean that ConvertInput can act yet, since it also waits for earlier messages to be
// taken.
bool HasRawInput() {
  Guard lock(Lock());
  return !S().raw.empty();
}

// Turns the oldest raw event into a message. False means nothing was taken; true means one event
// was used up, though it may have been dropped without leaving a message.
bool ConvertInput(const QueuePtr& queue) {
  Raw r;
  {
    Guard lock(Lock());
    InputState& s = S();
    // One event at a time, and only once what the last one made has been taken: a press's
    // handler may take the capture that decides where the release goes.
    if (s.raw.empty()) return false;
    // The raw events are shared, so an untaken message in one thread's queue holds back conversion
    // for all of them.
    for (const QueuePtr& q : AllQueues())
      if (!q->input.empty()) return false;
    (void)queue;
    // Copied out and removed before the lock is released, because conversion calls window
    // procedures that may queue more input.
    r = s.raw.front();
    s.raw.pop_front();
  }
  if (r.kind == Raw::kKeyDown || r.kind == Raw::kKeyUp) return ConvertKey(r);
  if (r.kind == Raw::kWheel) return ConvertWheel(r);
  return ConvertMouse(r);
}

// Applies one input message to the queue's key table, which GetKeyState and GetKeyboardState read.
// Bit 0x80 means down and bit 0x01 is the toggle.
void NoteInputMessage(const QueuePtr& q, const MSG& m) {
  auto set = [&](UINT vk, bool down) {
    BYTE& k = q->keys[vk & 0xff];
    if (down) {
      // A repeat finds 0x80 already set and leaves the toggle alone. From 0x00, press, release,
      // press, release gives 0x81, 0x01, 0x80, 0x00.
      if (!(k & 0x80)) k ^= 0x01;  // toggle on each press
      k |= 0x80;
    } else {
      k &= static_cast<BYTE>(~0x80);
    }
  };
  switch (m.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      set(static_cast<UINT>(m.wParam), true);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      set(static_cast<UINT>(m.wParam), false);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      set(VK_LBUTTON, true);
      break;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
      set(VK_LBUTTON, false);
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
      set(VK_RBUTTON, true);
      break;
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
      set(VK_RBUTTON, false);
      break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      set(VK_MBUTTON, true);
      break;
    case WM_MBUTTONUP:
      set(VK_MBUTTON, false);
      break;
    default:
      break;
  }
  // The generic modifier keys follow their left and right keys.
  if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) {
    UINT vk = static_cast<UINT>(m.wParam);
    if (vk == VK_LSHIFT || vk == VK_RSHIFT)
      set(VK_SHIFT, m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN);
    if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) {
      // Keys sent under a generic code, as PressKey does, also count as the left key, so a query
      // for VK_LSHIFT sees them.
      UINT left = vk == VK_SHIFT ? VK_LSHIFT : vk == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
      set(left, m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN);
    }
  }
}

// Drops what the input state holds about a window and its descendants. For a destroyed window it
// only clears the handles; otherwise it also reports the lost capture and moves focus and
// activation away.
void ForgetWindowInput(const WindowPtr& w) {
  HWND lost_capture = nullptr;
  std::vector<HWND> tree{w->hwnd};
  {
    Guard lock(Lock());
    // Walks by index because the insert grows the vector and would invalidate iterators; appended
    // children are visited in turn, which reaches every depth.
    for (size_t i = 0; i < tree.size(); ++i)
      if (WindowPtr c = Find(tree[i]))
        tree.insert(tree.end(), c->children.begin(), c->children.end());
    auto in_tree = [&](HWND h) {
      return h && std::find(tree.begin(), tree.end(), h) != tree.end();
    };
    InputState& s = S();
    if (in_tree(s.capture)) {
      lost_capture = s.capture;
      s.capture = nullptr;
    }
    if (in_tree(s.tracking)) s.tracking = nullptr;
    if (in_tree(s.last_down_window)) s.last_down_window = nullptr;
    // No messages go out on this path, not even WM_CAPTURECHANGED.
    if (w->destroyed) {
      QueuePtr q = w->queue;
      if (in_tree(q->focus)) q->focus = nullptr;
      if (in_tree(q->active)) q->active = nullptr;
      return;
    }
  }
  if (lost_capture) Send(lost_capture, WM_CAPTURECHANGED, 0, 0);
  // Read after the send, whose handler may already have moved the focus.
  HWND focus = w->queue->focus;
  if (focus && std::find(tree.begin(), tree.end(), focus) != tree.end()) {
    if (w->style & WS_CHILD)
      FocusWindow(nullptr);
    else
      FocusWindow(nullptr);
  }
  if (w->queue->active == w->hwnd) {
    // Activation passes to the owner only if it is visible and not being destroyed; otherwise no
    // window is named.
    HWND next = nullptr;
    {
      Guard lock(Lock());
      if (WindowPtr o = Find(w->owner); o && (o->style & WS_VISIBLE) && !o->destroying)
        next = o->hwnd;
    }
    ActivateWindow(next, WA_ACTIVE);
  }
}

}  // namespace platform::window

using namespace platform::window;

namespace platform::ui {

// The point is fixed when the event is queued. If the window moves before conversion, the event
// still lands at the old screen position.
POINT ScreenPoint(HWND hwnd, int x, int y) {
  POINT pt{x, y};
  ClientToScreen(hwnd, &pt);
  return pt;
}

void MoveMouse(POINT screen) {
  Raw r;
  r.kind = Raw::kMove;
  r.pt = screen;
  Push(r);
}
void MoveMouse(HWND hwnd, int x, int y) {
  MoveMouse(ScreenPoint(hwnd, x, y));
}

void MouseDown(POINT screen, MouseButton button) {
  Raw r;
  r.kind = Raw::kDown;
  r.pt = screen;
  r.button = static_cast<int>(button);
  Push(r);
}
void MouseUp(POINT screen, MouseButton button) {
  Raw r;
  r.kind = Raw::kUp;
  r.pt = screen;
  r.button = static_cast<int>(button);
  Push(r);
}
// Only queues three events and returns; handlers run later, when a message loop converts them.
void ClickAt(POINT screen, MouseButton button) {
  MoveMouse(screen);
  MouseDown(screen, button);
  MouseUp(screen, button);
}
void Click(HWND hwnd, int x, int y, MouseButton button) {
  ClickAt(ScreenPoint(hwnd, x, y), button);
}
void Click(HWND hwnd, MouseButton button) {
  RECT c{};
  GetClientRect(hwnd, &c);
  // The middle of the client area: a 200 by 100 client is clicked at (100, 50).
  Click(hwnd, c.right / 2, c.bottom / 2, button);
}
void MouseWheel(POINT screen, int delta) {
  Raw r;
  r.kind = Raw::kWheel;
  r.pt = screen;
  r.delta = delta;
  Push(r);
}
// Two presses at one point. ConvertMouse makes the second a double click if the class has
// CS_DBLCLKS and the time limit holds; otherwise it is another plain press.
void DoubleClickAt(POINT screen) {
  ClickAt(screen);
  MouseDown(screen);
  MouseUp(screen);
}
void DoubleClick(HWND hwnd, int x, int y) {
  DoubleClickAt(ScreenPoint(hwnd, x, y));
}

void KeyDown(UINT vk) {
  Raw r;
  r.kind = Raw::kKeyDown;
  r.vk = vk;
  {
    Guard lock(Lock());
    // Key messages carry a mouse position too, so the current one is recorded here.
    r.pt = S().cursor;
  }
  Push(r);
}
void KeyUp(UINT vk) {
  Raw r;
  r.kind = Raw::kKeyUp;
  r.vk = vk;
  {
    Guard lock(Lock());
    r.pt = S().cursor;
  }
  Push(r);
}

// Modifiers go down first and come up last, in reverse order, so the key's own press and release
// both see them held.
void PressKey(UINT vk, unsigned modifiers) {
  if (modifiers & kShift) KeyDown(VK_SHIFT);
  if (modifiers & kControl) KeyDown(VK_CONTROL);
  if (modifiers & kAlt) KeyDown(VK_MENU);
  KeyDown(vk);
  KeyUp(vk);
  if (modifiers & kAlt) KeyUp(VK_MENU);
  if (modifiers & kControl) KeyUp(VK_CONTROL);
  if (modifiers & kShift) KeyUp(VK_SHIFT);
}

// Works byte by byte. Letters and digits use their uppercase ASCII code as the virtual key: 'B'
// queues Shift down, B down, B up, Shift up. Bytes without a case here, such as '!', travel as
// VK_PACKET pairs, so a multi-byte character becomes one pair per byte.
void TypeText(std::string_view text) {
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') {
      PressKey(u - 'a' + 'A');
    } else if (u >= 'A' && u <= 'Z') {
      PressKey(u, kShift);
    } else if (u >= '0' && u <= '9') {
      PressKey(u);
    } else if (u == ' ') {
      PressKey(VK_SPACE);
    } else if (u == '\n' || u == '\r') {
      PressKey(VK_RETURN);
    } else if (u == '\t') {
      PressKey(VK_TAB);
    } else {
      for (Raw::Kind kind : {Raw::kKeyDown, Raw::kKeyUp}) {
        Raw r;
        r.kind = kind;
        r.vk = 0xE7;  // VK_PACKET
        r.ch = u;
        Push(r);
      }
    }
  }
}

}  // namespace platform::ui

extern "C" {

// Reads the calling thread's queue, so it matches the messages noted there, not input still
// waiting. A table value of 0x81 gives 0x8001, which is negative as a SHORT.
SHORT WINAPI GetKeyState(int vk) {
  QueuePtr q = CurrentQueue();
  Guard lock(Lock());
  BYTE k = q->keys[vk & 0xff];
  return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

// Reports input as soon as it is queued, so it can differ from GetKeyState. Only the down bit is
// returned.
SHORT WINAPI GetAsyncKeyState(int vk) {
  Guard lock(Lock());
  return (S().async[vk & 0xff] & 0x80) ? static_cast<SHORT>(0x8000) : 0;
}

BOOL WINAPI GetKeyboardState(PBYTE keys) {
  if (!keys) return FALSE;
  QueuePtr q = CurrentQueue();
  Guard lock(Lock());
  // The caller's buffer must hold 256 bytes.
  std::memcpy(keys, q->keys, 256);
  return TRUE;
}

BOOL WINAPI GetCursorPos(LPPOINT pt) {
  if (!pt) return FALSE;
  Guard lock(Lock());
  *pt = S().cursor;
  return TRUE;
}

BOOL WINAPI SetCursorPos(int x, int y) {
  // Goes through the event queue, so the position changes at once and a mouse move follows for the
  // window there.
  platform::ui::MoveMouse(POINT{x, y});
  return TRUE;
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  Guard lock(Lock());
  HCURSOR old = S().cursor_shape;
  S().cursor_shape = cursor;
  return old;
}

HCURSOR WINAPI GetCursor() {
  Guard lock(Lock());
  return S().cursor_shape;
}

int WINAPI ShowCursor(BOOL show) {
  Guard lock(Lock());
  // Returns the count after the change; it starts at 0, so a first hide gives -1.
  return show ? ++S().cursor_count : --S().cursor_count;
}

// A null hwnd is accepted and clears the capture. The old window is told after the lock is
// released, with the new one in lParam, and hears nothing if it captures again.
HWND WINAPI SetCapture(HWND hwnd) {
  WindowPtr w = Find(hwnd);
  if (hwnd && !w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  HWND old;
  {
    Guard lock(Lock());
    old = S().capture;
    S().capture = hwnd;
  }
  if (old && old != hwnd && Find(old))
    Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL WINAPI ReleaseCapture() {
  HWND old;
  {
    Guard lock(Lock());
    old = S().capture;
    // Cleared before the send, so the WM_CAPTURECHANGED handler already sees the capture gone.
    S().capture = nullptr;
  }
  if (old && Find(old)) Send(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND WINAPI GetCapture() {
  Guard lock(Lock());
  WindowPtr w = Find(S().capture);
  // A capture held by another thread's window is reported as none.
  if (!w || w->queue->thread_id != CurrentThreadId()) return nullptr;
  return w->hwnd;
}

// There is a single tracked window, so a new leave request replaces the previous one. Query is
// tested before cancel, and cancel acts only if it names the window being tracked.
BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT tme) {
  if (!tme || tme->cbSize != sizeof(TRACKMOUSEEVENT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Guard lock(Lock());
  InputState& s = S();
  if (tme->dwFlags & TME_QUERY) {
    tme->hwndTrack = s.tracking;
    tme->dwFlags = s.tracking ? s.track_flags : 0;
    return TRUE;
  }
  if (tme->dwFlags & TME_CANCEL) {
    if (s.tracking == tme->hwndTrack) s.tracking = nullptr;
    return TRUE;
  }
  WindowPtr w = Find(tme->hwndTrack);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (tme->dwFlags & TME_LEAVE) {
    // The mouse is not over the window now: the leave comes at once.
    RECT r = ScreenClientRect(w);
    if (!PtInRect(&r, s.cursor)) {
      MSG leave{};
      leave.hwnd = w->hwnd;
      leave.message = WM_MOUSELEAVE;
      leave.time = static_cast<DWORD>(platform::clock::TickMs());
      leave.pt = s.cursor;
      // Put with the posted messages, which ConvertInput does not wait on, and tracking is left
      // unchanged.
      w->queue->posted.push_back(leave);
      return TRUE;
    }
    s.tracking = w->hwnd;
    s.track_flags = tme->dwFlags;
  }
  return TRUE;
}

BOOL WINAPI _TrackMouseEvent(LPTRACKMOUSEEVENT tme) {
  return TrackMouseEvent(tme);
}

UINT WINAPI GetDoubleClickTime() {
  return 500;
}

BOOL WINAPI MessageBeep(UINT) {
  return TRUE;
}

}  // extern "C"
