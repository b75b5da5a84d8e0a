// What a test does with the window system instead of a person: mouse and keyboard input at a
// window or a point, running the message queue until idle or until a condition holds, actions
// for modal loops to run when they go idle, answers for message boxes and pop-up menus, files
// dropped on a window, and pictures of windows.
//
// Input goes where Windows would send it: each event is queued as a person's would be, and
// the thread's message loop (RunUntilIdle, a modal dialog's loop ...) turns it into messages
// through hit testing, capture and focus when it reaches it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "winuser.h"

namespace platform::ui {

enum class MouseButton { kLeft, kRight, kMiddle };

// Mouse, at a point on the screen or at a point in a window's client area.
void MoveMouse(POINT screen);
void MoveMouse(HWND hwnd, int x, int y);
void MouseDown(POINT screen, MouseButton button = MouseButton::kLeft);
void MouseUp(POINT screen, MouseButton button = MouseButton::kLeft);
void ClickAt(POINT screen, MouseButton button = MouseButton::kLeft);
void Click(HWND hwnd, int x, int y, MouseButton button = MouseButton::kLeft);
// The middle of the window's client area.
void Click(HWND hwnd, MouseButton button = MouseButton::kLeft);
void DoubleClickAt(POINT screen);
// The wheel turned at a point, `delta` in steps of 120 (positive away from the user):
// WM_MOUSEWHEEL to the focus window.
void MouseWheel(POINT screen, int delta);
void DoubleClick(HWND hwnd, int x, int y);
// The client point of `hwnd` on the screen.
POINT ScreenPoint(HWND hwnd, int x, int y);

// Keyboard: to the focus window (or the active window when nothing has the focus).
enum Modifier : unsigned { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };
void KeyDown(UINT vk);
void KeyUp(UINT vk);
// Down and up, with the modifiers held around it.
void PressKey(UINT vk, unsigned modifiers = kNone);
// Each character as a key press that TranslateMessage turns into that WM_CHAR.
void TypeText(std::string_view text);

// Runs this thread's queue (sent, posted, input, paint, timers) until nothing waits, running
// the WhenIdle actions too; dialogs' keys go through IsDialogMessage as a program's loop does.
// Returns the number of messages handled.
int RunUntilIdle();
// Runs the queue until `condition` holds; false when `real_limit` passed first.
bool RunUntil(const std::function<bool()>& condition,
              std::chrono::milliseconds real_limit = std::chrono::milliseconds(5000));
// An action that this thread's message loop runs once it has nothing else to do (a modal
// loop included, and a program's own pump: PeekMessage of every message with PM_REMOVE that
// finds nothing). Actions run in the order given, one each time the loop goes idle.
void WhenIdle(std::function<void()> action);
// A loop that stays idle this long with nothing left to run gets WM_QUIT (code -1) instead of
// hanging a test; 0 (the default) turns the guard off. Stalled() tells whether it fired.
void SetStallLimit(std::chrono::milliseconds limit);
bool Stalled();

// Message boxes. A box takes the next queued answer once its loop is idle; with none queued it
// takes its default button. Every box is recorded.
struct MessageBoxRecord {
  HWND owner = nullptr;
  std::string text;
  std::string caption;
  UINT type = 0;
  int result = 0;
};
void AnswerMessageBox(int result);
std::vector<MessageBoxRecord> MessageBoxes();
void ClearMessageBoxes();
// The innermost message box open on this thread, or null.
HWND OpenMessageBox();

// Pop-up menus: TrackPopupMenu takes the next queued answer (a command id; 0 cancels) and
// records the menu it showed. With none queued it is cancelled.
struct PopupMenuRecord {
  HWND owner = nullptr;
  POINT at{};
  UINT flags = 0;
  std::vector<std::string> items;  // the item texts, "-" for a separator
  UINT result = 0;
};
void AnswerPopupMenu(UINT command);
std::vector<PopupMenuRecord> PopupMenus();
void ClearPopupMenus();

// Drops files (Windows paths) on a window that accepts them: it gets WM_DROPFILES.
bool DropFiles(HWND hwnd, const std::vector<std::string>& paths, POINT client);

// True while this process's windows are shown on a desktop, where a person answers them
// (decided at the end of the first paint cycle that has a window); false headless and once the
// desktop went away.
bool OnDesktop();

// Paints what is pending and saves the window with its children as a PNG.
bool SaveWindowPicture(HWND hwnd, const std::filesystem::path& file);
// Paints every window that needs it, as the message loop would.
void PaintAll();

}  // namespace platform::ui
