// The shared part of a DLL host's script: its queues, its steps on windows and its record.
#include "status_host/host_steps.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "platform/testing/ui_testing.h"

namespace status_host {

namespace {

using platform::records::Escape;

constexpr std::chrono::milliseconds kWindowLimit(2000);

unsigned long long RealMs() {
  return static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now().time_since_epoch())
                                             .count());
}

// A top-level window of this title that takes input: shown and enabled; for "*" the foremost
// such window of this process.
// The shown control of that id in the window, itself a child or inside a child (a page of a
// sheet), the first found in the order of the children.
HWND ShownControl(HWND parent, int id) {
  if (HWND direct = ::GetDlgItem(parent, id); direct && ::IsWindowVisible(direct)) return direct;
  for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(child)) continue;
    if (HWND found = ShownControl(child, id)) return found;
  }
  return nullptr;
}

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

// The control a click step means: a child of the window, or a shown control inside one of its
// children (a sheet's page).
HWND ClickTarget(HWND window, int id) {
  if (HWND control = ::GetDlgItem(window, id)) return control;
  return ShownControl(window, id);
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

HostSteps::HostSteps(std::string record_name) : record_name_(std::move(record_name)) {}

HostSteps::~HostSteps() = default;

void HostSteps::Write(const std::string& line) {
  platform::records::AppendLine(platform::MachineRoot() / record_name_, line);
}

void HostSteps::Problem(const ScriptStep& step, const std::string& why) {
  problems_.push_back("line " + std::to_string(step.line) + ": " + why);
  Write("event=problem\tline=" + std::to_string(step.line) + "\ttext=" + Escape(why));
}

void HostSteps::QueueAnswer(int code, int answer) {
  answers_.emplace_back(code, answer);
}

int HostSteps::TakeAnswer(int code, int otherwise) {
  for (auto it = answers_.begin(); it != answers_.end(); ++it) {
    if (it->first != code) continue;
    const int answer = it->second;
    answers_.erase(it);
    return answer;
  }
  return otherwise;
}

int HostSteps::MessageLoop() {
  MSG message{};
  for (;;) {
    const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    // The DLL's modeless dialogs take their keys first.
    if (FilterMessage(&message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

void HostSteps::QueueBoxAnswer(int button) {
  box_answers_.push_back(button);
}

int HostSteps::RunSteps(std::vector<ScriptStep> steps) {
  steps_.assign(steps.begin(), steps.end());
  platform::ui::WhenIdle([this] { RunNext(); });
  return MessageLoop();
}

bool HostSteps::AnswerOpenBox() {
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

void HostSteps::RunNext() {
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
  HWND window = needs_window ? Window(front.text) : nullptr;
  // A click also waits for its control: a window of that title may show another page first
  // (a wizard hidden while its installers run, their progress windows of the same title up).
  const bool ready =
      !needs_window ||
      (window && (front.kind != ScriptStep::Click || ClickTarget(window, front.number)));
  if (!ready) {
    if (!step_deadline_) step_deadline_ = RealMs() + kWindowLimit.count();
    if (RealMs() < step_deadline_) {
      // Not there yet: the loop looks again when it next goes idle.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      platform::ui::WhenIdle([this] { RunNext(); });
      return;
    }
  }
  if (needs_window && !window) {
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

void HostSteps::WaitUntilGone(const ScriptStep& step) {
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

void HostSteps::RunStep(const ScriptStep& step) {
  const std::string line = "\tline=" + std::to_string(step.line);
  std::string why;
  switch (step.kind) {
    case ScriptStep::Printer:
      printer_.name = step.text;
      break;
    case ScriptStep::Set:
      if (!printer_.Set(step.text, step.value, &why)) Problem(step, why);
      break;
    case ScriptStep::Answer:
      QueueAnswer(step.number, step.answer);
      break;
    case ScriptStep::Box:
      QueueBoxAnswer(step.number);
      break;
    case ScriptStep::Click: {
      HWND window = Window(step.text);
      HWND control = ClickTarget(window, step.number);
      Write("event=click" + line + Named(step.text, window) +
            "\tcontrol=" + std::to_string(step.number) + "\tfound=" + (control ? "1" : "0"));
      if (control) {
        RECT client{};
        ::GetClientRect(control, &client);
        platform::ui::Click(control, step.x >= 0 ? step.x : (client.right - client.left) / 2,
                            step.y >= 0 ? step.y : (client.bottom - client.top) / 2);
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
    default:
      RunHostStep(step);
      break;
  }
}

}  // namespace status_host
