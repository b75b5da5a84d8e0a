// The window system's own state: classes, window objects, thread queues and the one lock that
// guards them. Window procedures are always called with the lock released.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "update_region.h"
#include "winuser.h"

namespace platform::window {

// The lock of all window state, and the wake-up of every thread that waits for messages.
std::recursive_mutex& Lock();
std::condition_variable_any& Wake();
using Guard = std::lock_guard<std::recursive_mutex>;
void WakeAll();

DWORD CurrentThreadId();
DWORD CurrentProcessId();

struct WindowClass {
  std::string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int cls_extra = 0;
  int wnd_extra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON small_icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menu_name;
  bool system = false;  // a class of the window system itself (Button, #32770 ...)
  std::vector<BYTE> extra;
};
using ClassPtr = std::shared_ptr<WindowClass>;

// Finds a class as CreateWindowEx does: the module's own classes, then global and system ones.
ClassPtr FindClass(const char* name_or_atom, HINSTANCE instance);

struct DialogState {
  WORD def_id = 0;
  bool has_def_id = false;
  HFONT font = nullptr;
  bool owns_font = false;
  int base_x = 8, base_y = 16;  // dialog base units of its font
  bool ended = false;
  INT_PTR result = 0;
  HWND saved_focus = nullptr;
  bool modal = false;
  bool message_box = false;
};

struct Queue;

struct Window {
  HWND hwnd = nullptr;
  ClassPtr cls;
  std::shared_ptr<Queue> queue;
  DWORD style = 0;
  DWORD ex_style = 0;
  RECT rect{};   // the window rectangle in the parent's client coordinates (screen for top level)
  RECT inset{};  // non-client widths: left, top, right, bottom
  RECT normal_rect{};  // the rectangle to restore to from minimized or maximized
  HWND parent = nullptr;
  HWND owner = nullptr;
  std::vector<HWND> children;  // z-order, top first
  std::string text;
  LONG_PTR id = 0;  // GWL_ID (the menu handle for a top-level window)
  HMENU menu = nullptr;
  HMENU system_menu = nullptr;
  LONG_PTR user_data = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  std::vector<BYTE> extra;
  std::map<std::string, HANDLE> props;  // upper-cased names
  std::unique_ptr<DialogState> dialog;
  HICON icons[2] = {nullptr, nullptr};
  HRGN window_region = nullptr;  // owned after SetWindowRgn

  // Painting.
  UpdateRegion update;  // client coordinates
  bool erase_pending = false;
  bool ncpaint_pending = false;
  bool caption_inverted = false;  // FlashWindow drew the caption in the other state
  bool internal_paint = false;
  bool redraw_off = false;  // WM_SETREDRAW FALSE
  HDC cached_dc = nullptr;
  int begin_paints = 0;  // BeginPaint and ValidateRect calls, to see a WM_PAINT left undone
  bool erase_failed = false;

  bool created = false;     // WM_CREATE answered
  bool destroying = false;  // DestroyWindow has started
  bool destroyed = false;   // WM_NCDESTROY sent; the handle is gone
  bool accept_files = false;
  HWND last_active_popup = nullptr;
};
using WindowPtr = std::shared_ptr<Window>;

struct Timer {
  HWND hwnd = nullptr;  // null for a thread timer
  UINT_PTR id = 0;
  UINT elapse = 0;
  TIMERPROC proc = nullptr;
  std::uint64_t due = 0;
  std::uint64_t serial = 0;  // creation order, to fire timers due at the same time in order
};

struct SentMessage {
  HWND hwnd = nullptr;
  UINT msg = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
  LRESULT result = 0;
  bool done = false;
  bool wait = true;  // false for SendNotifyMessage: nobody waits for the result
};
using SentPtr = std::shared_ptr<SentMessage>;

// One message queue per thread, with the thread's input state.
struct Queue {
  DWORD thread_id = 0;
  bool alive = true;
  std::deque<MSG> posted;
  std::deque<MSG> input;  // mouse and key messages made for this thread's windows
  std::deque<SentPtr> sent;
  bool quit = false;
  int quit_code = 0;
  std::vector<Timer> timers;
  HWND focus = nullptr;
  HWND active = nullptr;
  BYTE keys[256] = {};  // GetKeyState: in step with the messages this thread took
  MSG last{};           // GetMessagePos, GetMessageTime
  int in_send = 0;      // depth of messages sent from another thread being handled
  int loop_depth = 0;   // GetMessage calls on the stack
  int modal_boxes = 0;
  std::deque<std::function<void()>> idle;
  std::vector<HWND> boxes;  // open message boxes, innermost last
};
using QueuePtr = std::shared_ptr<Queue>;

QueuePtr CurrentQueue();
// The calling thread's queue when it has one (no queue is made).
QueuePtr ExistingQueue();
QueuePtr QueueOfThread(DWORD thread_id);
std::vector<QueuePtr> AllQueues();

// Handle table.
HWND NewHandle(const WindowPtr& window);
void RemoveHandle(HWND hwnd);
// The live window behind a handle of this process, or null (last error untouched).
WindowPtr Find(HWND hwnd);
// The same, setting ERROR_INVALID_WINDOW_HANDLE when there is none.
WindowPtr FindOrFail(HWND hwnd);
std::vector<HWND>& TopLevel();  // z-order, top first, this process
// Whether a top-level window sits among the topmost windows: it is topmost itself, or an owner of
// it is, since an owned window always stays above its owner (lock held).
bool InTopmostBand(const WindowPtr& w);
// Where in the top-level z-order a window goes when it comes to the top of its band (lock held).
std::vector<HWND>::iterator TopOfBand(std::vector<HWND>& list, const WindowPtr& w);
// Moves the windows a window owns (at any depth) right above it, keeping their order, as a window
// brought up brings up what it owns (lock held).
void LiftOwned(std::vector<HWND>& list, HWND hwnd);
std::vector<WindowPtr> AllWindows();

// Calls the window's procedure with the lock released, keeping the window alive meanwhile.
LRESULT CallProc(const WindowPtr& w, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT Send(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
void PostTo(const QueuePtr& queue, const MSG& msg);
// Handles the messages other threads sent to this one.
bool HandleSentMessages(const QueuePtr& queue);

// Geometry (lock held by the caller or not: these take it themselves).
RECT ScreenRect(const WindowPtr& w);        // window rectangle on the screen
RECT ScreenClientRect(const WindowPtr& w);  // client rectangle on the screen
bool IsMirrored(const WindowPtr& w);
bool VisibleChain(const WindowPtr& w);   // WS_VISIBLE on it and every ancestor
WindowPtr Root(const WindowPtr& w);      // the top-level ancestor
void ComputeInsets(const WindowPtr& w);  // from WM_NCCALCSIZE

// Painting and pictures.
bool FetchPaint(const QueuePtr& queue, HWND filter, UINT min, UINT max, MSG* out);
void DefaultNcCalcSize(const WindowPtr& w, RECT* r);
WindowPtr WindowAt(POINT screen, bool hit_test);
void InvalidateWindow(const WindowPtr& w, const RECT* client_rect, bool erase, bool children);
// A window that becomes visible needs all of its visible descendants painted, those under a
// WS_CLIPCHILDREN window too: none of them has shown before.
void InvalidateTree(const WindowPtr& w);
void InvalidateScreenArea(const RECT& screen, HWND except_tree);
bool NeedsPaint(const WindowPtr& w);
void PaintNow(const WindowPtr& w, bool children);
void ForgetSurface(HWND top);
void ResizeSurface(const WindowPtr& top);
void PaintNonClient(const WindowPtr& w, HDC dc);
// The pixels of a top-level window's surface (0x00RRGGBB rows), for the desktop presenter.
const std::uint32_t* TopPixels(const WindowPtr& top, int* width, int* height);

// The desktop: hands the thread's top-level windows to the presenter when the machine asks
// for one (platform/display), at the end of each paint cycle.
void PresentToDesktop(const QueuePtr& queue);
// True while a presenter shows this process's windows to a person.
bool DesktopPresenting();

// Activation and focus.
void ActivateWindow(HWND hwnd, int how);
void FocusWindow(HWND hwnd);
void ForgetWindowInput(const WindowPtr& w);

// Timers.
void KillWindowTimers(HWND hwnd);
bool FetchTimer(const QueuePtr& queue, HWND filter, UINT min, UINT max, bool remove, MSG* out);
std::uint64_t NextTimerDue();
bool TimerExists(HWND hwnd, UINT_PTR id, TIMERPROC proc);

// Input.
bool ConvertInput(const QueuePtr& queue);  // turns one raw event into messages; true if any
void NoteInputMessage(const QueuePtr& queue, const MSG& msg);
bool HasRawInput();

// Dialogs.
LRESULT DefDialogDefault(const WindowPtr& w, UINT msg, WPARAM wparam, LPARAM lparam);
bool IsDialogWindow(const WindowPtr& w);
void RegisterSystemClasses();
void InstallGdiHooks();
bool AnswerIdleMessageBox(const QueuePtr& queue);

// Menus.
void DestroyWindowMenus(const WindowPtr& w);
bool CloseAllowed(const WindowPtr& w);

// The machine-wide list of top-level windows and messages between processes.
void PublishTopLevel(const WindowPtr& w);
void UnpublishTopLevel(HWND hwnd);
struct RemoteWindow {
  HWND hwnd = nullptr;
  DWORD pid = 0;
  DWORD tid = 0;
  std::string class_name;
  std::string title;
  DWORD style = 0;
};
std::vector<RemoteWindow> RemoteTopLevel();  // other processes' windows
[[nodiscard]] bool FindRemote(HWND hwnd, RemoteWindow* out);
[[nodiscard]] bool SendRemote(const RemoteWindow& target, UINT msg, WPARAM wparam, LPARAM lparam,
                              bool wait, UINT timeout_ms, LRESULT* result);

// Text helpers.
// A class name or atom (MAKEINTATOM) as a lookup key.
std::string ClassKey(const char* name_or_atom);
void CopyOut(const std::string& text, LPSTR buffer, int size);

}  // namespace platform::window
