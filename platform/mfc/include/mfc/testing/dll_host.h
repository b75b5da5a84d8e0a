// A test's stand-in for the host of a class-library DLL: it puts the built module on the machine
// under its Windows name, loads it with LoadLibrary and calls its exports as the host does, and
// meanwhile does what a person would with the DLL's dialogs and message boxes, from the idle
// time of the DLL's own modal loops.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "afxwin.h"
#include "platform/paths.h"
#include "platform/testing/ui_testing.h"

namespace mfc_testing {

class DllHost {
 public:
  // A loop that stays idle for `stall_limit` with nothing to do ends (ui::SetStallLimit), so
  // that a dialog nobody answers fails the test instead of hanging it.
  explicit DllHost(std::chrono::milliseconds stall_limit = std::chrono::milliseconds(3000))
      : stall_limit_(stall_limit) {
    platform::ui::SetStallLimit(stall_limit_);
    platform::ui::ClearMessageBoxes();
  }
  ~DllHost() {
    steps_->pending.clear();
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) ::FreeLibrary(*it);
    // A stalled loop left its WM_QUIT behind for the next loop: it goes here.
    if (platform::ui::Stalled()) platform::ui::RunUntilIdle();
    platform::ui::SetStallLimit(std::chrono::milliseconds(0));
    AfxDeleteTempMaps();
  }
  DllHost(const DllHost&) = delete;
  DllHost& operator=(const DllHost&) = delete;

  // The host path of a Windows path of the current machine.
  static std::filesystem::path HostPath(const std::string& windows_path) {
    platform::paths::Resolved resolved;
    if (platform::paths::Resolve(windows_path, &resolved)) return {};
    return resolved.host;
  }
  // Copies the built module (a host path) to `windows_path` on the machine.
  static bool Install(const std::filesystem::path& built, const std::string& windows_path) {
    std::error_code ec;
    const std::filesystem::path target = HostPath(windows_path);
    std::filesystem::create_directories(target.parent_path(), ec);
    return std::filesystem::copy_file(built, target,
                                      std::filesystem::copy_options::overwrite_existing, ec);
  }
  // Loads the module by its Windows path, as the host does; null (GetLastError tells why) when it
  // does not load. The host frees what it loaded when it goes, newest first.
  HMODULE Load(const std::string& windows_path) {
    HMODULE module = ::LoadLibraryA(windows_path.c_str());
    if (module) loaded_.push_back(module);
    return module;
  }
  HMODULE InstallAndLoad(const std::filesystem::path& built, const std::string& windows_path) {
    return Install(built, windows_path) ? Load(windows_path) : nullptr;
  }
  // An export by name or by ordinal, as the function type the test gives; null when missing.
  template <typename Fn>
  static Fn Export(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(::GetProcAddress(module, name));
  }
  template <typename Fn>
  static Fn Export(HMODULE module, WORD ordinal) {
    return reinterpret_cast<Fn>(::GetProcAddress(module, MAKEINTRESOURCEA(ordinal)));
  }

  // The steps a person takes, in the order given, each once the loop on screen is idle: a step
  // waits until its window is there (a dialog titled `caption`, visible and enabled, so not
  // under a message box; or a message box), and one whose window does not come within
  // `real_limit` is dropped and counted (MissedSteps). A message box open while the next step
  // is a dialog's takes the answers queued with AnswerMessageBox; the steps go on after it.
  void OnDialog(const std::string& caption, std::function<void(HWND)> action,
                std::chrono::milliseconds real_limit = std::chrono::milliseconds(2000)) {
    Add({caption, std::move(action), Deadline(real_limit), false});
  }
  // Answers the message box open at that point with `result` (a button id), after giving the
  // box to `look` (its text is in MessageBoxes once it is closed).
  void OnMessageBox(int result, std::function<void(HWND)> look = nullptr,
                    std::chrono::milliseconds real_limit = std::chrono::milliseconds(2000)) {
    Add({std::string(),
         [result, look = std::move(look)](HWND box) {
           if (look) look(box);
           ::EndDialog(box, result);
         },
         Deadline(real_limit), true});
  }
  // Runs `action` with the active window at the next idle time.
  static void OnActiveWindow(std::function<void(HWND)> action) {
    platform::ui::WhenIdle([action = std::move(action)] { action(::GetActiveWindow()); });
  }
  int MissedSteps() const { return steps_->missed; }

  // What a person does with a dialog's controls. Two clicks of a test are two clicks, never a
  // double click: each lands 4 pixels beside the one before it, out of the double-click square.
  static void Click(HWND dialog, int id) {
    static int side = 1;
    side = -side;
    HWND control = ::GetDlgItem(dialog, id);
    RECT client{};
    ::GetClientRect(control, &client);
    platform::ui::Click(control, (client.right - client.left) / 2 + 2 * side,
                        (client.bottom - client.top) / 2);
  }
  // Focuses the control, selects its text and types over it.
  static void Type(HWND dialog, int id, std::string_view text) {
    HWND control = ::GetDlgItem(dialog, id);
    ::SetFocus(control);
    ::SendMessageA(control, EM_SETSEL, 0, -1);
    platform::ui::TypeText(text);
  }
  static std::string Text(HWND window) {
    std::string text(static_cast<size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<size_t>(::GetWindowTextA(window, text.data(), (int)text.size())));
    return text;
  }
  static std::string Text(HWND dialog, int id) { return Text(::GetDlgItem(dialog, id)); }

  // Message boxes that no step answers take the answers queued here in turn, the default button
  // when none is left; every box shown is recorded.
  static void AnswerMessageBox(int result) { platform::ui::AnswerMessageBox(result); }
  static std::vector<platform::ui::MessageBoxRecord> MessageBoxes() {
    return platform::ui::MessageBoxes();
  }
  // Whether a loop ended because nothing answered it.
  static bool Stalled() { return platform::ui::Stalled(); }

 private:
  struct Step {
    std::string caption;
    std::function<void(HWND)> action;
    std::chrono::steady_clock::time_point deadline;
    bool message_box;
  };
  // Shared with the idle action: a host gone leaves it nothing to do.
  struct Steps {
    std::deque<Step> pending;
    bool scheduled = false;
    int missed = 0;
  };
  static std::chrono::steady_clock::time_point Deadline(std::chrono::milliseconds limit) {
    return std::chrono::steady_clock::now() + limit;
  }
  void Add(Step step) {
    steps_->pending.push_back(std::move(step));
    Schedule(steps_);
  }
  static HWND WindowOf(const Step& step) {
    if (step.message_box) return platform::ui::OpenMessageBox();
    HWND window = ::FindWindowA(nullptr, step.caption.c_str());
    return window && ::IsWindowVisible(window) && ::IsWindowEnabled(window) ? window : nullptr;
  }
  static void Schedule(const std::shared_ptr<Steps>& steps) {
    if (steps->scheduled) return;
    steps->scheduled = true;
    platform::ui::WhenIdle([weak = std::weak_ptr<Steps>(steps)] {
      std::shared_ptr<Steps> s = weak.lock();
      if (!s) return;
      s->scheduled = false;
      if (s->pending.empty()) return;
      Step& head = s->pending.front();
      HWND box = platform::ui::OpenMessageBox();
      if (box && !head.message_box) {
        // A box that no step answers takes the queued answers (the idle time must be left to
        // it); the steps go on once it is gone.
        ResumeAfter(box, s);
        return;
      }
      if (HWND window = WindowOf(head)) {
        std::function<void(HWND)> action = std::move(head.action);
        s->pending.pop_front();
        action(window);
      } else if (std::chrono::steady_clock::now() >= head.deadline) {
        s->pending.pop_front();
        ++s->missed;
      }
      // The next step (or this one, whose window is not there yet) at the next idle time.
      if (!s->pending.empty()) Schedule(s);
    });
  }

  struct BoxHook {
    WNDPROC old_proc;
    std::weak_ptr<Steps> steps;
  };
  static std::unordered_map<HWND, BoxHook>& BoxHooks() {
    thread_local std::unordered_map<HWND, BoxHook> hooks;
    return hooks;
  }
  static LRESULT CALLBACK BoxProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    auto it = BoxHooks().find(hwnd);
    if (it == BoxHooks().end()) return ::DefWindowProcA(hwnd, msg, wparam, lparam);
    BoxHook hook = it->second;
    if (msg == WM_NCDESTROY) {
      BoxHooks().erase(it);
      ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook.old_proc));
      if (std::shared_ptr<Steps> s = hook.steps.lock()) Schedule(s);
    }
    return ::CallWindowProcA(hook.old_proc, hwnd, msg, wparam, lparam);
  }
  static void ResumeAfter(HWND box, const std::shared_ptr<Steps>& steps) {
    if (BoxHooks().count(box)) return;
    auto old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BoxProc)));
    BoxHooks()[box] = BoxHook{old, steps};
  }

  std::chrono::milliseconds stall_limit_;
  std::vector<HMODULE> loaded_;
  std::shared_ptr<Steps> steps_ = std::make_shared<Steps>();
};

}  // namespace mfc_testing
