// A machine for the alert dialogs' own tests: the status window and its stand-ins installed
// (this process's own zarnpsw and zarnutil, linked under their Windows names and loaded), the
// resource DLL as the current resource module, and a host callback that records what the
// dialogs send and answers what the test queued.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "afxwin.h"
#include "mfc/testing/dll_host.h"
#include "platform/testing/test_machine.h"
#include "platform/testing/ui_testing.h"
#include "status/exports.h"
#include "status_host/status_machine.h"
#include "utilities/product.h"

namespace frame_testing {

using status_host::kDriverFolder;

// The caption the dialogs get from the controller for printer "Office" on port type 1.
inline constexpr const char* kCaption = "Office USB";

// What the dialogs sent through the host callback.
struct Sent {
  int code;
  int value;
  bool operator==(const Sent&) const = default;
};

inline std::vector<Sent>& SentCodes() {
  static std::vector<Sent> sent;
  return sent;
}
inline std::deque<int>& QueuedAnswers() {
  static std::deque<int> answers;
  return answers;
}
// Runs while the callback is being answered, after the call was recorded.
inline std::function<void(int code)>& DuringCallback() {
  static std::function<void(int)> action;
  return action;
}
inline int RecordingCallback(int code, int value, BYTE*) {
  SentCodes().push_back({code, value});
  if (DuringCallback()) DuringCallback()(code);
  if (QueuedAnswers().empty()) return 0;
  const int answer = QueuedAnswers().front();
  QueuedAnswers().pop_front();
  return answer;
}

inline std::filesystem::path ModuleOf(const void* address) {
  Dl_info info{};
  dladdr(address, &info);
  return info.dli_fname;
}

class FrameMachine {
 public:
  explicit FrameMachine(const std::string& settings = "zarnjswr",
                        const std::string& resources = "zarnpres") {
    status_host::BuiltModules built;
    built.status_dll = ModuleOf(reinterpret_cast<const void*>(&PSWTerminate));
    built.utilities_dll = ModuleOf(reinterpret_cast<const void*>(&QvxProduct::GetProductPrefix));
    built.outside_dir = QVX_OUTSIDE_DIR;
    status_host::StatusMachineOptions options;
    options.settings = settings;
    options.resources = resources;
    options.link_own_modules = true;
    std::string why;
    EXPECT_TRUE(status_host::InstallStatusWindow(built, options, &why)) << why;
    for (const char* name : {"zarnutil.dll", "zarnpsw.dll", "zarnpres.dll"}) {
      HMODULE module = ::LoadLibraryA((std::string(kDriverFolder) + "\\" + name).c_str());
      EXPECT_NE(module, nullptr) << name;
      if (module) loaded_.push_back(module);
    }
    saved_ = AfxGetResourceHandle();
    if (loaded_.size() == 3) AfxSetResourceHandle(loaded_[2]);
    SentCodes().clear();
    QueuedAnswers().clear();
    DuringCallback() = nullptr;
  }
  ~FrameMachine() {
    DuringCallback() = nullptr;
    AfxSetResourceHandle(saved_);
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) ::FreeLibrary(*it);
  }
  FrameMachine(const FrameMachine&) = delete;
  FrameMachine& operator=(const FrameMachine&) = delete;

  // A port record of port type 1 with the serial number "SN1".
  static PORTINFO Port() {
    PORTINFO port{};
    port.iPortType = 1;
    port.iBidiLevel = 1;
    std::strcpy(port.SerialNumber, "SN1");
    return port;
  }

 private:
  platform::testing::TestMachine machine_;
  std::vector<HMODULE> loaded_;
  HINSTANCE saved_ = nullptr;
};

// A string of the current resource DLL; empty when it lacks it.
inline std::string ResourceString(UINT id) {
  CString text;
  if (!text.LoadString(id)) return "";
  return static_cast<const char*>(text);
}

}  // namespace frame_testing
