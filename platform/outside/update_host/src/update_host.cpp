// The web-update host: loading the DLL, the calls, the callback and its own steps.
#include "update_host/update_host.h"

#include <vector>

#include "platform/records/record_file.h"

namespace update_host {

namespace {

using platform::records::Escape;
using status_host::ScriptStep;

// The host whose callback the DLL calls: the newest one of the thread.
thread_local UpdateHost* g_current = nullptr;

// An export by name, null unless it is also the module's export of that ordinal.
template <typename Fn>
Fn Export(HMODULE module, const char* name, WORD ordinal) {
  // A name the module lacks, an ordinal it lacks and a name that leads to another ordinal's
  // function all end as null, so Load needs one test per pointer to cover the three cases.
  FARPROC by_name = ::GetProcAddress(module, name);
  if (!by_name || by_name != ::GetProcAddress(module, MAKEINTRESOURCEA(ordinal))) return nullptr;
  return reinterpret_cast<Fn>(by_name);
}

}  // namespace

// The initializer saves the thread's current host before the body replaces it, so hosts form a
// stack. They must be destroyed in reverse order of construction and on the same thread, because
// the destructor puts previous_ back without checking that this host is still the newest.
UpdateHost::UpdateHost() : HostSteps(kUpdateRecord), previous_(g_current) {
  g_current = this;
}

// The modules go in the reverse order of Load, the update DLL before the utilities it imports.
// g_current is restored last, so a callback made on this thread during the unloading still finds
// this host.
UpdateHost::~UpdateHost() {
  if (module_) ::FreeLibrary(module_);
  if (utilities_) ::FreeLibrary(utilities_);
  g_current = previous_;
}

bool UpdateHost::Load(std::string* why) {
  if (module_) return true;
  // The platform does not load a DLL's imports as modules: the utilities DLL that zarnupd.dll
  // imports is loaded first, as the import would.
  if (!utilities_) utilities_ = ::LoadLibraryA("zarnutil.dll");
  // The handle stays in a local until the exports are checked, so Loaded() cannot be true while a
  // function pointer is null.
  HMODULE module = ::LoadLibraryA("zarnupd.dll");
  if (!module) {
    // The error code is read before anything else, since building the strings or writing the
    // record could change it.
    const DWORD error = ::GetLastError();
    if (why) *why = "zarnupd.dll did not load (error " + std::to_string(error) + ")";
    Write("event=load\tresult=0\terror=" + std::to_string(error));
    return false;
  }
  display_dialog_ = Export<UpdDisplayDialogFn>(module, "UpdDisplayDialog", 1);
  init_ = Export<UpdInitFn>(module, "UpdInit", 2);
  update_progress_ = Export<UpdUpdateProgressFn>(module, "UpdUpdateProgress", 4);
  terminate_progress_ = Export<UpdTerminateProgressFn>(module, "UpdTerminateProgress", 5);
  terminate_ = Export<UpdTerminateFn>(module, "UpdTerminate", 6);
  string_size_ = Export<UpdGetStringSizeFn>(module, "UpdGetStringSize", 7);
  load_string_ = Export<UpdLoadStringFn>(module, "UpdLoadString", 8);
  filter_ = Export<UpdFilterDllMsgFn>(module, "UpdFilterDllMsg", 9);
  const bool unassigned = ::GetProcAddress(module, MAKEINTRESOURCEA(3)) == nullptr;
  if (!display_dialog_ || !init_ || !update_progress_ || !terminate_progress_ || !terminate_ ||
      !string_size_ || !load_string_ || !filter_ || !unassigned) {
    ::FreeLibrary(module);
    // The call methods test their own pointer and not module_, so the pointers must be cleared
    // here or a later call would jump into the freed module.
    display_dialog_ = nullptr;
    init_ = nullptr;
    update_progress_ = nullptr;
    terminate_progress_ = nullptr;
    terminate_ = nullptr;
    string_size_ = nullptr;
    load_string_ = nullptr;
    filter_ = nullptr;
    if (why) *why = "zarnupd.dll lacks one of its eight exports at its ordinal";
    Write("event=load\tresult=0\terror=exports");
    return false;
  }
  module_ = module;
  Write("event=load\tresult=1");
  return true;
}

int32_t UpdateHost::Init() {
  if (!init_) return 0;
  // The call is recorded before it is made. Callbacks that arrive while UpdInit runs therefore
  // stand between its call line and its result line.
  Write("event=call\tname=UpdInit");
  const int32_t result = init_(&Callback);
  Write("event=result\tname=UpdInit\tresult=" + std::to_string(result));
  return result;
}

int32_t UpdateHost::DisplayDialog(int32_t which) {
  if (!display_dialog_) return 0;
  // The dialog may run a modal loop in which further script steps execute, so other calls and
  // their results can be recorded between this line and the matching result.
  Write("event=call\tname=UpdDisplayDialog\twhich=" + std::to_string(which));
  const int32_t result = display_dialog_(which);
  Write("event=result\tname=UpdDisplayDialog\tresult=" + std::to_string(result));
  return result;
}

void UpdateHost::UpdateProgress(int32_t percent, const std::string& file, int32_t stage,
                                int32_t seconds) {
  if (!update_progress_) return;
  Write("event=call\tname=UpdUpdateProgress\tpercent=" + std::to_string(percent) + "\tfile=" +
        Escape(file) + "\tstage=" + std::to_string(stage) + "\tseconds=" + std::to_string(seconds));
  update_progress_(percent, file.c_str(), stage, seconds);
}

void UpdateHost::TerminateProgress() {
  if (!terminate_progress_) return;
  Write("event=call\tname=UpdTerminateProgress");
  terminate_progress_();
}

void UpdateHost::Terminate() {
  // Only the DLL's own clean-up runs here. The module and the pointers stay until the destructor,
  // so later calls still reach the DLL.
  if (!terminate_) return;
  Write("event=call\tname=UpdTerminate");
  terminate_();
}

std::string UpdateHost::LoadString(uint32_t id) {
  if (!string_size_ || !load_string_) return {};
  // UpdLoadString is given no buffer length, so the buffer rests wholly on this answer. A size of
  // 34 gives 35 bytes, and a negative size counts as 0 and gives one byte.
  const int32_t size = string_size_(id);
  // The buffer the contract asks for: the size and the NUL.
  std::vector<char> buffer(static_cast<size_t>(size < 0 ? 0 : size) + 1, '\0');
  load_string_(buffer.data(), id);
  // The last byte is set again after the call, so that building the string from the pointer stops
  // inside the buffer.
  buffer.back() = '\0';
  const std::string text(buffer.data());
  Write("event=string\tid=" + std::to_string(id) + "\tsize=" + std::to_string(size) +
        "\ttext=" + Escape(text));
  return text;
}

BOOL UpdateHost::FilterMessage(MSG* message) {
  return filter_ ? filter_(message) : FALSE;
}

// The DLL takes a plain function pointer with no context argument, so the host is found through
// the thread's g_current. On a thread without a host the call is dropped, and the DLL gets 0
// either way.
int UpdateHost::Callback(int32_t code, void* data) {
  if (g_current) g_current->Answer(code, data);
  return 0;
}

void UpdateHost::Answer(int32_t code, void* data) {
  std::string shown;
  // Only the proxy code gives data a known layout; for other codes the pointer is not read and the
  // code alone is recorded.
  if (code == UPD_CB_PROXY && data) {
    // The record lives only during the call: what the host keeps it copies.
    const auto* proxy = static_cast<const UPDPROXYINFO*>(data);
    shown = "\tproxy=" + Escape(proxy->lpProxy ? proxy->lpProxy : "") +
            "\tport=" + std::to_string(proxy->iPort);
  }
  Write("event=callback\tcode=" + std::to_string(code) + shown);
}

void UpdateHost::RunHostStep(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Init:
      Init();
      break;
    case ScriptStep::Dialog:
      DisplayDialog(step.number);
      break;
    case ScriptStep::Progress:
      // The step has no field named for the stage: the parser puts it in answer, and it must be
      // read from there.
      UpdateProgress(step.number, step.text, step.answer, step.seconds);
      break;
    case ScriptStep::EndProgress:
      TerminateProgress();
      break;
    case ScriptStep::String:
      // The parser accepts negative numbers, and the cast wraps them: -1 asks for string
      // 4294967295.
      LoadString(static_cast<uint32_t>(step.number));
      break;
    case ScriptStep::Terminate:
      Terminate();
      break;
    default:
      Problem(step, "not a step of the web-update host");
      break;
  }
}

}  // namespace update_host
