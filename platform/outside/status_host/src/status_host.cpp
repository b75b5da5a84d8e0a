// The status-window host: loading the DLL, the calls, the callback and its own steps.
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

StatusHost::StatusHost() : HostSteps(kHostRecord), previous_(g_current) {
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

void StatusHost::QueueErrorBytes(std::vector<BYTE> bytes) {
  error_bytes_.push_back(std::move(bytes));
}

int StatusHost::Callback(int code, int value, BYTE* data) {
  return g_current ? g_current->Answer(code, value, data) : 0;
}

int StatusHost::Answer(int code, int value, BYTE* data) {
  const int answer = TakeAnswer(code, code == CBCacheErrorExit ? 1 : 0);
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

void StatusHost::RunHostStep(const ScriptStep& step) {
  switch (step.kind) {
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
    case ScriptStep::Bytes:
      QueueErrorBytes(step.bytes);
      break;
    default:
      break;
  }
}

}  // namespace status_host
