// The status-window host: loading the DLL, the calls, the callback and the steps.
#include "status_host/status_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "platform/testing/ui_testing.h"
#include "status_host/status_machine.h"

namespace status_host {

namespace {

using platform::records::Escape;

// The host whose callback the DLL calls: the newest one of the thread.
thread_local StatusHost* g_current = nullptr;

constexpr std::chrono::milliseconds kWindowLimit(2000);

unsigned long long RealMs() {
  return static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now().time_since_epoch())
                                             .count());
}

// A top-level window of this title that takes input: shown and enabled; for "*" the foremost
// such window of this process.
HWND Window(const std::string& title) {
  if (title == "*") {
    HWND found = nullptr;
    ::EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          DWORD process = 0;
          ::GetWindowThreadProcessId(window, &process);
          if (process != ::GetCurrentProcessId() || !::IsWindowVisible(window) ||
              !::IsWindowEnabled(window))
            return TRUE;
          *reinterpret_cast<HWND*>(data) = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
  }
  HWND window = ::FindWindowA(nullptr, title.c_str());
  if (!window || !::IsWindowVisible(window) || !::IsWindowEnabled(window)) return nullptr;
  return window;
}

// Whether a top-level window of this title is shown, enabled or not (a window that shows a
// message box over itself is still up); for "*" any shown window of this process.
bool Shown(const std::string& title) {
  if (title == "*") {
    bool found = false;
    ::EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          DWORD process = 0;
          ::GetWindowThreadProcessId(window, &process);
          if (process != ::GetCurrentProcessId() || !::IsWindowVisible(window)) return TRUE;
          *reinterpret_cast<bool*>(data) = true;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
  }
  HWND window = ::FindWindowA(nullptr, title.c_str());
  return window && ::IsWindowVisible(window);
}

// The record's words for a step's window: its title as the script gave it and, for "*", the
// title of the window it named.
std::string Named(const std::string& title, HWND window) {
  std::string named = "\twindow=" + Escape(title);
  if (title == "*") {
    char text[256] = {};
    if (window) ::GetWindowTextA(window, text, sizeof text);
    named += "\ttitle=" + Escape(text);
  }
  return named;
}

}  // namespace

std::string HexText(const BYTE* bytes, int count) {
  std::string text;
  for (int i = 0; bytes && i < count; ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    if (i) text += ' ';
    text += hex;
  }
  return text;
}

StatusHost::StatusHost() : previous_(g_current) {
  g_current = this;
}

StatusHost::~StatusHost() {
  if (module_) ::FreeLibrary(module_);
  // The utilities DLL stays for the rest of the process, as a program's own imports do.
  g_current = previous_;
}

bool StatusHost::Load(std::string* why) {
  if (module_) return true;
  // The platform does not load a DLL's imports as modules: the utilities DLL that zarnpsw.dll
  // imports is loaded first, from where the DLL search finds it, as the import would, so that
  // its entry point runs and zarnpsw.dll binds to that copy.
  if (!utilities_) utilities_ = ::LoadLibraryA("zarnutil.dll");
  HMODULE module = ::LoadLibraryA("zarnpsw.dll");
  if (!module) {
    if (why) *why = "zarnpsw.dll did not load (error " + std::to_string(::GetLastError()) + ")";
    Write("event=load\tresult=0\terror=" + std::to_string(::GetLastError()));
    return false;
  }
  display_alert_ = reinterpret_cast<PSWDisplayAlertFn>(::GetProcAddress(module, "PSWDisplayAlert"));
  display_other_error_ =
      reinterpret_cast<PSWDisplayOtherErrorFn>(::GetProcAddress(module, "PSWDisplayOtherError"));
  query_ = reinterpret_cast<PSWQueryIsAlertDisplayedFn>(
      ::GetProcAddress(module, "PSWQueryIsAlertDisplayed"));
  terminate_ = reinterpret_cast<PSWTerminateFn>(::GetProcAddress(module, "PSWTerminate"));
  filter_ = reinterpret_cast<PSWFilterDllMsgFn>(::GetProcAddress(module, "PSWFilterDllMsg"));
  if (!display_alert_ || !display_other_error_ || !query_ || !terminate_ || !filter_) {
    ::FreeLibrary(module);
    if (why) *why = "zarnpsw.dll lacks one of its five exports";
    Write("event=load\tresult=0\terror=exports");
    return false;
  }
  module_ = module;
  Write("event=load\tresult=1");
  return true;
}

void StatusHost::Write(const std::string& line) {
  platform::records::AppendLine(platform::MachineRoot() / kHostRecord, line);
}

int StatusHost::Display(const char* name, PSWDisplayAlertFn display,
                        const std::vector<BYTE>& bytes) {
  if (!display) return 0;
  // The DLL may read up to six bytes whatever the count says: the buffer is the host's own.
  BYTE copy[64] = {};
  const int count = static_cast<int>(std::min(bytes.size(), sizeof copy));
  std::memcpy(copy, bytes.data(), static_cast<size_t>(count));
  Write(std::string("event=call\tname=") + name + "\tprinter=" + Escape(printer_.name) +
        "\tbytes=" + HexText(copy, count));
  const int result = display(printer_.name.c_str(), copy, count, &printer_.port, &printer_.ink,
                             &StatusHost::Callback);
  Write(std::string("event=result\tname=") + name + "\tresult=" + std::to_string(result));
  return result;
}

int StatusHost::DisplayAlert(const std::vector<BYTE>& bytes) {
  return Display("PSWDisplayAlert", display_alert_, bytes);
}

int StatusHost::DisplayOtherError(const std::vector<BYTE>& bytes) {
  return Display("PSWDisplayOtherError", display_other_error_, bytes);
}

int StatusHost::QueryIsAlertDisplayed() {
  if (!query_) return 0;
  const int result = query_();
  Write("event=result\tname=PSWQueryIsAlertDisplayed\tresult=" + std::to_string(result));
  return result;
}

int StatusHost::Terminate() {
  if (!terminate_) return 0;
  const int result = terminate_();
  Write("event=result\tname=PSWTerminate\tresult=" + std::to_string(result));
  return result;
}

BOOL StatusHost::FilterDllMsg(MSG* message) {
  return filter_ ? filter_(message) : FALSE;
}

void StatusHost::QueueAnswer(int code, int answer) {
  answers_.emplace_back(code, answer);
}

void StatusHost::QueueErrorBytes(std::vector<BYTE> bytes) {
  error_bytes_.push_back(std::move(bytes));
}

int StatusHost::Callback(int code, int value, BYTE* data) {
  return g_current ? g_current->Answer(code, value, data) : 0;
}

int StatusHost::Answer(int code, int value, BYTE* data) {
  int answer = code == CBCacheErrorExit ? 1 : 0;
  for (auto it = answers_.begin(); it != answers_.end(); ++it) {
    if (it->first != code) continue;
    answer = it->second;
    answers_.erase(it);
    break;
  }
  std::string shown;
  if (code == CBQueryOtherError && data && value > 0) {
    std::vector<BYTE> bytes;
    if (!error_bytes_.empty()) {
      bytes = std::move(error_bytes_.front());
      error_bytes_.pop_front();
    }
    // The host writes at most the buffer's size; what it has not got reads as zero.
    std::memset(data, 0, static_cast<size_t>(value));
    if (!bytes.empty())
      std::memcpy(data, bytes.data(), std::min(bytes.size(), static_cast<size_t>(value)));
    shown = HexText(data, std::min(value, 6));
  } else if (code == CBErrorTaken && data) {
    shown = HexText(data, 6);
  }
  Write("event=callback\tcode=" + std::to_string(code) + "\tvalue=" + std::to_string(value) +
        "\tdata=" + shown + "\tanswer=" + std::to_string(answer));
  return answer;
}

int StatusHost::MessageLoop() {
  MSG message{};
  for (;;) {
    const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    // The DLL's modeless dialogs take their keys first.
    if (FilterDllMsg(&message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

void StatusHost::QueueBoxAnswer(int button) {
  box_answers_.push_back(button);
}

int StatusHost::RunSteps(std::vector<ScriptStep> steps) {
  steps_.assign(steps.begin(), steps.end());
  platform::ui::WhenIdle([this] { RunNext(); });
  return MessageLoop();
}

bool StatusHost::AnswerOpenBox() {
  HWND box = platform::ui::OpenMessageBox();
  if (!box) return false;
  int answer = IDOK;
  if (!box_answers_.empty()) {
    answer = box_answers_.front();
    box_answers_.pop_front();
  } else if (const LRESULT id = ::SendMessageA(box, DM_GETDEFID, 0, 0); HIWORD(id) == DC_HASDEFID) {
    answer = LOWORD(id);
  }
  ::EndDialog(box, answer);
  const auto boxes = platform::ui::MessageBoxes();
  const std::string text = boxes.empty() ? std::string() : boxes.back().text;
  const std::string caption = boxes.empty() ? std::string() : boxes.back().caption;
  Write("event=box	text=" + Escape(text) + "	caption=" + Escape(caption) +
        "	answer=" + std::to_string(answer));
  return true;
}

void StatusHost::RunNext() {
  // A message box of the DLL waits in a loop of its own: it takes the queued answer, unless a
  // person answers the windows on the desktop.
  const bool person =
      !steps_.empty() && steps_.front().kind == ScriptStep::Gone && platform::ui::OnDesktop();
  if (!person && AnswerOpenBox()) {
    platform::ui::WhenIdle([this] { RunNext(); });
    return;
  }
  if (steps_.empty()) {
    Write("event=end");
    ::PostQuitMessage(0);
    return;
  }
  const ScriptStep& front = steps_.front();
  if (front.kind == ScriptStep::Gone) {
    WaitUntilGone(front);
    return;
  }
  const bool needs_window = front.kind == ScriptStep::Click || front.kind == ScriptStep::Key ||
                            front.kind == ScriptStep::Picture;
  if (needs_window && !Window(front.text)) {
    if (!step_deadline_) step_deadline_ = RealMs() + kWindowLimit.count();
    if (RealMs() < step_deadline_) {
      // Not there yet: the loop looks again when it next goes idle.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      platform::ui::WhenIdle([this] { RunNext(); });
      return;
    }
    const std::string problem =
        "line " + std::to_string(front.line) + ": no window \"" + front.text + "\"";
    problems_.push_back(problem);
    Write("event=missed\tline=" + std::to_string(front.line) + "\twindow=" + Escape(front.text));
    steps_.pop_front();
    step_deadline_ = 0;
    platform::ui::WhenIdle([this] { RunNext(); });
    return;
  }
  const ScriptStep step = front;
  steps_.pop_front();
  step_deadline_ = 0;
  // The next step is queued first: a call that runs a modal loop runs it from there.
  platform::ui::WhenIdle([this] { RunNext(); });
  RunStep(step);
}

void StatusHost::WaitUntilGone(const ScriptStep& step) {
  const std::string line = "\tline=" + std::to_string(step.line);
  if (Shown(step.text) && platform::ui::OnDesktop()) {
    // A person's answer comes as input to the loop: a short pause between looks, so that the
    // wait costs no processor while it lasts.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    platform::ui::WhenIdle([this] { RunNext(); });
    return;
  }
  if (Shown(step.text)) {
    // Headless, or the desktop went away: nobody can close it. The steps go on, and the host's
    // end closes the status window.
    problems_.push_back("line " + std::to_string(step.line) + ": \"" + step.text +
                        "\" is not on a desktop, nobody can close it");
    Write("event=missed" + line + "\twindow=" + Escape(step.text) + "\treason=no desktop");
  } else {
    Write("event=gone" + line + "\twindow=" + Escape(step.text));
  }
  steps_.pop_front();
  platform::ui::WhenIdle([this] { RunNext(); });
}

void StatusHost::RunStep(const ScriptStep& step) {
  const std::string line = "\tline=" + std::to_string(step.line);
  std::string why;
  switch (step.kind) {
    case ScriptStep::Printer:
      printer_.name = step.text;
      break;
    case ScriptStep::Set:
      if (!printer_.Set(step.text, step.value, &why)) {
        problems_.push_back("line " + std::to_string(step.line) + ": " + why);
        Write("event=problem" + line + "\ttext=" + Escape(why));
      }
      break;
    case ScriptStep::Alert:
      DisplayAlert(step.bytes);
      break;
    case ScriptStep::Error:
      DisplayOtherError(step.bytes);
      break;
    case ScriptStep::Query:
      QueryIsAlertDisplayed();
      break;
    case ScriptStep::Terminate:
      Terminate();
      break;
    case ScriptStep::Answer:
      QueueAnswer(step.number, step.answer);
      break;
    case ScriptStep::Bytes:
      QueueErrorBytes(step.bytes);
      break;
    case ScriptStep::Box:
      QueueBoxAnswer(step.number);
      break;
    case ScriptStep::Click: {
      HWND window = Window(step.text);
      HWND control = ::GetDlgItem(window, step.number);
      Write("event=click" + line + Named(step.text, window) +
            "\tcontrol=" + std::to_string(step.number) + "\tfound=" + (control ? "1" : "0"));
      if (control) {
        RECT client{};
        ::GetClientRect(control, &client);
        platform::ui::Click(control, (client.right - client.left) / 2,
                            (client.bottom - client.top) / 2);
      }
      break;
    }
    case ScriptStep::Key: {
      HWND window = Window(step.text);
      ::SetActiveWindow(window);
      Write("event=key" + line + Named(step.text, window) + "\tkey=" + std::to_string(step.number));
      platform::ui::PressKey(static_cast<UINT>(step.number));
      break;
    }
    case ScriptStep::Picture: {
      HWND window = Window(step.text);
      const std::filesystem::path file = platform::MachineRoot() / step.value;
      const bool saved = platform::ui::SaveWindowPicture(window, file);
      Write("event=picture" + line + Named(step.text, window) + "\tfile=" + Escape(step.value) +
            "\tsaved=" + (saved ? "1" : "0"));
      break;
    }
    case ScriptStep::Wait:
      ::Sleep(static_cast<DWORD>(step.number));
      break;
    case ScriptStep::Gone:
      break;
  }
}

}  // namespace status_host
