// The printer assistant host: loading the DLL, the calls, the callback and its own steps.
#include "assistant_host/assistant_host.h"

#include <algorithm>
#include <cstring>

#include "platform/internal/gdi_surface.h"
#include "platform/machine_root.h"
#include "platform/records/gdi_printing.h"
#include "platform/records/record_file.h"
#include "platform/testing/ui_testing.h"
#include "status_host/status_host.h"

namespace assistant_host {

namespace {

using platform::records::Escape;
using status_host::ScriptStep;

// The host whose callback the DLL calls: the newest one of the thread.
thread_local AssistantHost* g_current = nullptr;

// MAKEINTRESOURCEA passes the number in the place of a name. The result is null when the ordinal
// is missing. The cast is unchecked, so the caller must pair each ordinal with the right function
// type.
template <typename Fn>
Fn Ordinal(HMODULE module, WORD ordinal) {
  return reinterpret_cast<Fn>(::GetProcAddress(module, MAKEINTRESOURCEA(ordinal)));
}

}  // namespace

// Becomes the thread's current host and remembers the one before it. The status record is wired to
// this object's own error record and alert bytes, so those pointers hold only while the object
// stays where it is.
AssistantHost::AssistantHost() : HostSteps(kAssistantRecord), previous_(g_current) {
  g_current = this;
  printer_.status.lpStatusError = &printer_.error;
  printer_.error.lpAlertStatusBytes = alert_bytes_;
}

// The DLL is released while g_current still names this host, so a callback made during the unload
// finds it. Restoring previous_ is right only if hosts go in the reverse order of their creation,
// on the same thread.
AssistantHost::~AssistantHost() {
  if (module_) ::FreeLibrary(module_);
  g_current = previous_;
}

bool AssistantHost::Load(std::string* why) {
  if (module_) return true;
  // The platform does not load a DLL's imports as modules: the utilities DLL that zarnlpa.dll
  // imports is loaded first, as the import would.
  if (!utilities_) utilities_ = ::LoadLibraryA("zarnutil.dll");
  HMODULE module = ::LoadLibraryA("zarnlpa.dll");
  if (!module) {
    if (why) *why = "zarnlpa.dll did not load (error " + std::to_string(::GetLastError()) + ")";
    Write("event=load\tresult=0\terror=" + std::to_string(::GetLastError()));
    return false;
  }
  change_cart_ = Ordinal<QWAChangeCartFn>(module, kOrdinalChangeCart);
  choose_printer_ = Ordinal<QWAChoosePrinterFn>(module, kOrdinalChoosePrinter);
  display_topic_ = Ordinal<QWADisplayTopicFn>(module, kOrdinalDisplayTopic);
  filter_ = Ordinal<QWAFilterDllMsgFn>(module, kOrdinalFilterDllMsg);
  init_ = Ordinal<QWAInitFn>(module, kOrdinalInit);
  terminate_ = Ordinal<QWATerminateNowFn>(module, kOrdinalTerminateNow);
  update_status_ = Ordinal<QWAUpdateStatusFn>(module, kOrdinalUpdateStatus);
  if (!change_cart_ || !choose_printer_ || !display_topic_ || !filter_ || !init_ || !terminate_ ||
      !update_status_) {
    ::FreeLibrary(module);
    if (why) *why = "zarnlpa.dll lacks one of its seven exports";
    Write("event=load\tresult=0\terror=exports");
    return false;
  }
  // Set only after all seven exports were found, so Loaded() is not true for a partial set.
  module_ = module;
  Write("event=load\tresult=1");
  return true;
}

void AssistantHost::Result(const char* name, long long result) {
  Write(std::string("event=result\tname=") + name + "\tresult=" + std::to_string(result));
}

// Returns 0 without a record when the DLL is not loaded. The call line is written before the call
// and the result line after it, so the callbacks QWAInit makes stand between the two in the
// record; the other calls with both lines work alike.
int AssistantHost::Init(int topic) {
  if (!init_) return 0;
  Write("event=call\tname=QWAInit\tprinter=" + Escape(printer_.name) +
        "\ttopic=" + std::to_string(topic));
  // The DLL gets the addresses of this host's own records, so later changes to printer_ show
  // through any pointer it keeps.
  const int result =
      init_(printer_.name.c_str(), topic, &printer_.status, &printer_.port, &Callback);
  Result("QWAInit", result);
  return result;
}

int AssistantHost::DisplayTopic(int topic) {
  if (!display_topic_) return 0;
  Write("event=call\tname=QWADisplayTopic\ttopic=" + std::to_string(topic));
  const int result = display_topic_(topic, &printer_.status);
  Result("QWADisplayTopic", result);
  return result;
}

int AssistantHost::UpdateStatus() {
  if (!update_status_) return 0;
  Write("event=call\tname=QWAUpdateStatus\tstatus=" + std::to_string(printer_.status.iStatus));
  const int result = update_status_(&printer_.status);
  Result("QWAUpdateStatus", result);
  return result;
}

int AssistantHost::ChangeCart() {
  if (!change_cart_) return 0;
  Write("event=call\tname=QWAChangeCart\tprinter=" + Escape(printer_.name));
  const int result =
      change_cart_(printer_.name.c_str(), 405, &printer_.status, &printer_.port, &Callback);
  Result("QWAChangeCart", result);
  return result;
}

INT_PTR AssistantHost::ChoosePrinter(const std::vector<std::string>& names) {
  if (!choose_printer_) return 0;
  // Names one after another, each with its terminator, ended by an empty name.
  std::string list;
  std::string shown;
  for (const std::string& name : names) {
    list += name;
    // Appended as a character, because the literal "\0" would count as an empty string and add
    // nothing.
    list += '\0';
    shown += (shown.empty() ? "" : ",") + Escape(name);
  }
  // "A" and "B" become A, 0, B, 0, 0. With no names the list starts with this terminator, so the
  // DLL reads an empty first name.
  list += '\0';
  Write("event=call\tname=QWAChoosePrinter\tnames=" + shown);
  const INT_PTR result = choose_printer_(list.c_str());
  Result("QWAChoosePrinter", static_cast<long long>(result));
  return result;
}

int AssistantHost::TerminateNow() {
  if (!terminate_) return 0;
  const int result = terminate_();
  Result("QWATerminateNow", result);
  return result;
}

void AssistantHost::SetAlertBytes(const std::vector<BYTE>& bytes) {
  // Bytes past the 64th are dropped, and the count given to the DLL is the capped one.
  const size_t count = std::min(bytes.size(), sizeof alert_bytes_);
  // Clears the rest of an earlier, longer list: after 80 02 the other 62 bytes are 0.
  std::memset(alert_bytes_, 0, sizeof alert_bytes_);
  std::memcpy(alert_bytes_, bytes.data(), count);
  printer_.error.lpAlertStatusBytes = alert_bytes_;
  printer_.error.iAlertStatusByteCount = static_cast<std::int32_t>(count);
}

void AssistantHost::SavePrintedPage(const ScriptStep& step) {
  // Kept in a local for the whole method, because document points into it.
  const std::vector<platform::gdi::PrintedDocument> documents = platform::gdi::PrintedDocuments();
  const platform::gdi::PrintedDocument* document = nullptr;
  // The newest document that has a page: one ended without a page has nothing to show.
  for (auto it = documents.rbegin(); it != documents.rend() && !document; ++it)
    if (!it->pages.empty() && it->pages.back()) document = &*it;
  if (!document) {
    Problem(step, "nothing was printed");
    return;
  }
  const bool saved =
      platform::gdi::SaveSurfacePng(*document->pages.back(), platform::MachineRoot() / step.value);
  // Written for a failed save too, with saved=0; the step's problem is reported after it.
  Write("event=printed\tline=" + std::to_string(step.line) +
        "\tdevice=" + Escape(document->device) + "\tdocument=" + Escape(document->name) +
        "\tpages=" + std::to_string(document->pages.size()) + "\tfile=" + Escape(step.value) +
        "\tsaved=" + (saved ? "1" : "0"));
  if (!saved) Problem(step, "the printed page could not be saved as " + step.value);
}

void AssistantHost::SaveScreenPicture(const ScriptStep& step) {
  HWND window = ::FindWindowA(nullptr, step.text.c_str());
  if (!window || !::IsWindowVisible(window)) {
    Problem(step, "no window \"" + step.text + "\"");
    return;
  }
  // The pictures are copied from the windows' own pixels, so pending paints must be finished
  // first.
  platform::ui::PaintAll();
  // This process's shown top-level windows, the top one first; the window and those above it
  // are drawn from the bottom up.
  std::vector<HWND> shown;
  ::EnumWindows(
      [](HWND each, LPARAM data) -> BOOL {
        DWORD process = 0;
        ::GetWindowThreadProcessId(each, &process);
        // EnumWindows goes from the top of the Z order down, so shown keeps that order. Other
        // processes' windows and hidden ones are left out.
        if (process == ::GetCurrentProcessId() && ::IsWindowVisible(each))
          reinterpret_cast<std::vector<HWND>*>(data)->push_back(each);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&shown));
  const auto own = std::find(shown.begin(), shown.end(), window);
  // A window not found among this process's own goes to the end, which counts it as the lowest. It
  // also makes sure that the searches below find it.
  if (own == shown.end()) shown.push_back(window);
  RECT area{};
  ::GetWindowRect(window, &area);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  HDC screen = ::GetDC(nullptr);
  HDC picture = ::CreateCompatibleDC(screen);
  // Made from the screen DC: a fresh memory DC holds a one-pixel monochrome bitmap, and one
  // compatible with that would lose the colours.
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
  ::ReleaseDC(nullptr, screen);
  HGDIOBJ old = ::SelectObject(picture, bitmap);
  // Starts one past the window and steps back before each use. With shown holding dialog, list,
  // window, it draws the window, then the list, then the dialog, so the topmost ends up over the
  // others; windows below the named one are not drawn.
  for (auto it = std::find(shown.begin(), shown.end(), window) + 1; it != shown.begin();) {
    HWND each = *--it;
    RECT place{};
    ::GetWindowRect(each, &place);
    // The window DC includes the frame and so fits the rectangle from GetWindowRect. Parts that
    // reach outside the named window's area fall off the bitmap.
    HDC source = ::GetWindowDC(each);
    ::BitBlt(picture, place.left - area.left, place.top - area.top, place.right - place.left,
             place.bottom - place.top, source, 0, 0, SRCCOPY);
    ::ReleaseDC(each, source);
  }
  ::SelectObject(picture, old);
  ::DeleteDC(picture);
  const bool saved = platform::gdi::SaveBitmapPng(bitmap, platform::MachineRoot() / step.value);
  ::DeleteObject(bitmap);
  Write("event=screen\tline=" + std::to_string(step.line) + "\twindow=" + Escape(step.text) +
        "\tshown=" +
        std::to_string(std::find(shown.begin(), shown.end(), window) - shown.begin() + 1) +
        "\tfile=" + Escape(step.value) + "\tsaved=" + (saved ? "1" : "0"));
  if (!saved) Problem(step, "the picture could not be saved as " + step.value);
}

BOOL AssistantHost::FilterMessage(MSG* message) {
  // Without the DLL nothing claims the message, and the loop handles it as its own.
  return filter_ ? filter_(message) : FALSE;
}

// The callback carries no pointer to its host, so the object comes from g_current. On a thread
// without a host the answer is 0.
int AssistantHost::Callback(int code, void* data, DWORD param, DWORD reserved) {
  (void)reserved;
  return g_current ? g_current->Answer(code, data, param) : 0;
}

int AssistantHost::Answer(int code, void* data, DWORD param) {
  // Taken before the code is looked at, so a queued answer replaces the default for whatever code
  // comes next, and the records are filled whatever the answer is.
  const int answer = TakeAnswer(code, code == CBOpenSession ? 1 : 0);
  std::string shown;
  if (code == CBGetStatus && data) {
    // The printer's state in the records the assistant gives, through their own pointers.
    auto* status = static_cast<STATUSINFO*>(data);
    status->iStatus = printer_.status.iStatus;
    status->iMedia = printer_.status.iMedia;
    status->iMedia2 = printer_.status.iMedia2;
    std::memcpy(status->iPrinterDiag, printer_.status.iPrinterDiag, sizeof status->iPrinterDiag);
    // The record belongs to the assistant and its two pointers may be null; a null one is skipped.
    if (status->lpInk) *status->lpInk = printer_.ink;
    if (status->lpAlign) *status->lpAlign = printer_.align;
    shown = "status=" + std::to_string(status->iStatus);
  } else if (code == CBSendFile && data) {
    shown = "file=" + Escape(static_cast<const char*>(data));
  } else if (code == CBSendBytes && data) {
    // Shows no more than 64 bytes of the block; its full length still stands in the param field.
    shown = "bytes=" + status_host::HexText(static_cast<const BYTE*>(data),
                                            static_cast<int>(std::min<DWORD>(param, 64)));
  }
  // Written after the records are filled, so the status shown is the one the assistant received.
  // Other codes, and null data, leave the extra field out.
  Write("event=callback\tcode=" + std::to_string(code) + "\tparam=" + std::to_string(param) +
        (shown.empty() ? "" : "\t" + shown) + "\tanswer=" + std::to_string(answer));
  return answer;
}

void AssistantHost::RunHostStep(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Init:
      // The name stays for later steps: ChangeCart passes the one the last init step set.
      printer_.name = step.text;
      Init(step.number);
      break;
    case ScriptStep::Topic:
      DisplayTopic(step.number);
      break;
    case ScriptStep::Update:
      UpdateStatus();
      break;
    case ScriptStep::ChangeCart:
      ChangeCart();
      break;
    case ScriptStep::Choose:
      ChoosePrinter(step.names);
      break;
    case ScriptStep::Terminate:
      TerminateNow();
      break;
    case ScriptStep::Alert:
      SetAlertBytes(step.bytes);
      break;
    case ScriptStep::Printed:
      SavePrintedPage(step);
      break;
    case ScriptStep::Screen:
      SaveScreenPicture(step);
      break;
    default:
      // Reached by a step kind that has no case above; it is reported as a problem and nothing is
      // called.
      Problem(step, "not a step of the assistant host");
      break;
  }
}

}  // namespace assistant_host
