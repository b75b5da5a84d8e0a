// A machine for the assistant's exports and window object: the stand-ins the assistant loads
// (settings, the utilities DLL, its resource DLL beside it and its bitmap DLL), the assistant
// itself in the printer-driver folder as a link to the copy this program runs (so that the
// exports and the window object are those the test calls), the trace switch on and the printer
// "Office". The host's callback is recorded and answered from queues; the assistant is ended
// and its process-wide objects made afresh after each test.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "assistant/exports.h"
#include "assistant/qwa_globals.h"
#include "assistant_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "maintenance_host/maintenance_machine.h"
#include "platform/machine_root.h"
#include "platform/paths.h"
#include "platform/testing/test_machine.h"
#include "platform/testing/ui_testing.h"
#include "status_host/status_machine.h"
#include "utilities_machine.h"
#include "winreg.h"

namespace assistant_testing {

using maintenance_host::kDriverFolder;
using maintenance_host::kPrinter;
inline constexpr const char* kOriginalName = "Quorvex QX-400 Series";
inline constexpr const char* kProductKey = "SOFTWARE\\Quorvex\\Printers\\Quorvex QX-400 Series";

// One callback: its code and count, and the file name of CBSendFile.
struct HostCall {
  int code = 0;
  DWORD param = 0;
  std::string file;
  bool operator==(const HostCall&) const = default;
};

class Host {
 public:
  static std::vector<HostCall>& Calls() {
    static std::vector<HostCall> calls;
    return calls;
  }
  static std::vector<int> Codes() {
    std::vector<int> codes;
    for (const HostCall& call : Calls()) codes.push_back(call.code);
    return codes;
  }
  // The printer state that CBGetStatus writes, in turn (none left: the record as it is).
  static std::deque<int>& Statuses() {
    static std::deque<int> statuses;
    return statuses;
  }
  // What the callback answers to a code, in turn (none left: 7 answers 1, others 0).
  static std::deque<int>& Answers(int code) {
    static std::deque<int> answers[16];
    return answers[code & 15];
  }
  // Run inside a callback of that code (the host re-entering the exports), once.
  static std::function<void()>& OnCode(int code) {
    static std::function<void()> actions[16];
    return actions[code & 15];
  }
  static void Clear() {
    Calls().clear();
    Statuses().clear();
    for (int code = 0; code < 16; ++code) {
      Answers(code).clear();
      OnCode(code) = nullptr;
    }
  }
  static int Callback(int code, void* data, DWORD param, DWORD) {
    HostCall call{code, param, {}};
    if (code == CBSendFile && data) call.file = static_cast<const char*>(data);
    if (code == CBGetStatus && data && !Statuses().empty()) {
      static_cast<STATUSINFO*>(data)->iStatus = Statuses().front();
      Statuses().pop_front();
    }
    Calls().push_back(call);
    if (std::function<void()> action = std::exchange(OnCode(code), nullptr)) action();
    std::deque<int>& answers = Answers(code);
    if (answers.empty()) return code == CBOpenSession ? 1 : 0;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

struct MachineParts {
  std::string settings = "zarnjswr";
  std::string resources = "zarnlres";
  std::string bitmaps = "zarnlbmp";
  std::string machine_ini;
};

class AssistantMachine {
 public:
  explicit AssistantMachine(const MachineParts& parts = {}) : machine_(parts.machine_ini) {
    Host::Clear();
    Dl_info utilities{};
    dladdr(reinterpret_cast<void*>(&QvxProduct::GetProductPrefix), &utilities);
    maintenance_host::MaintenanceMachineOptions options;
    options.utilities_dll = utilities.dli_fname;
    options.outside_dir = QVX_OUTSIDE_DIR;
    options.settings = parts.settings;
    options.resources = parts.resources;
    options.bitmaps = "";
    std::string why;
    EXPECT_TRUE(maintenance_host::InstallMaintenance(options, &why)) << why;
    // The bitmap DLL beside the assistant, where the assistant looks for it.
    status_host::BuiltModules built;
    built.outside_dir = QVX_OUTSIDE_DIR;
    if (!parts.bitmaps.empty()) {
      EXPECT_TRUE(status_host::InstallStandIn(built, parts.bitmaps, "zarnlbmp.dll", &why)) << why;
    }
    Dl_info assistant{};
    dladdr(reinterpret_cast<void*>(&QWAInit), &assistant);
    const std::filesystem::path target = Host(std::string(kDriverFolder) + "\\zarnlpa.dll");
    std::filesystem::remove(target);
    std::filesystem::create_symlink(std::filesystem::absolute(assistant.dli_fname), target);
    utilities_ = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarnutil.dll").c_str());
    EXPECT_NE(utilities_, nullptr);
    assistant_ = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarnlpa.dll").c_str());
    EXPECT_NE(assistant_, nullptr) << ::GetLastError();
    SetTraceSwitch();
    platform::ui::ClearMessageBoxes();
    g_bScanBackAlignment = 0;
    RemakeGlobals();
    TraceStart() = 0;
    saved_resources_ = AfxGetResourceHandle();
  }
  ~AssistantMachine() {
    AfxSetResourceHandle(saved_resources_);
    QWATerminateNow();
    Host::Clear();
    g_bScanBackAlignment = 0;
    RemakeGlobals();
    platform::ui::ClearMessageBoxes();
    if (assistant_) ::FreeLibrary(assistant_);
    if (utilities_) ::FreeLibrary(utilities_);
  }
  AssistantMachine(const AssistantMachine&) = delete;
  AssistantMachine& operator=(const AssistantMachine&) = delete;

  HMODULE assistant() const { return assistant_; }

  static std::filesystem::path Host(const std::string& windows_path) {
    platform::paths::Resolved resolved;
    EXPECT_EQ(platform::paths::Resolve(windows_path, &resolved), 0u) << windows_path;
    return resolved.host;
  }
  static void WriteFile(const std::string& windows_path, const std::string& content) {
    const std::filesystem::path host = Host(windows_path);
    std::filesystem::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary) << content;
  }
  // The trace entries since the last ClearTrace, without their time stamps and type tags.
  static std::vector<std::string> Trace() {
    std::vector<std::string> entries = WholeTrace();
    entries.erase(entries.begin(), entries.begin() + std::min(entries.size(), TraceStart()));
    return entries;
  }
  static bool Traced(const std::string& entry) {
    for (const std::string& line : Trace())
      if (line == entry) return true;
    return false;
  }
  // The trace writer keeps its file open: a clear marks where the next entries begin.
  static void ClearTrace() { TraceStart() = WholeTrace().size(); }

 private:
  static size_t& TraceStart() {
    static size_t start = 0;
    return start;
  }
  static std::vector<std::string> WholeTrace() {
    std::ifstream in(Host("c:\\zarngui.log"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return utilities_testing::TraceEntries(text, {"(char)", "(int)", "(DWORD)"});
  }

 public:
  // A value under HKEY_LOCAL_MACHINE (the key made when missing).
  static void SetValue(const std::string& key, const std::string& name, DWORD type,
                       const void* data, DWORD size) {
    HKEY handle = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(handle, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    ::RegCloseKey(handle);
  }
  static void SetDword(const std::string& key, const std::string& name, DWORD value) {
    SetValue(key, name, REG_DWORD, &value, sizeof value);
  }
  static void SetText(const std::string& key, const std::string& name, const std::string& text) {
    SetValue(key, name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
  }
  // The value's bytes; false when it is missing.
  static bool GetValue(const std::string& key, const std::string& name, std::string* bytes) {
    HKEY handle = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
      return false;
    char data[1024] = {};
    DWORD size = sizeof data;
    const LONG result = ::RegQueryValueExA(handle, name.c_str(), nullptr, nullptr,
                                           reinterpret_cast<BYTE*>(data), &size);
    ::RegCloseKey(handle);
    if (result != ERROR_SUCCESS) return false;
    bytes->assign(data, size);
    return true;
  }

 private:
  static void SetTraceSwitch() { SetDword("SOFTWARE\\QUORVEX", "GUILOG", 1); }

  platform::testing::TestMachine machine_;
  HMODULE utilities_ = nullptr;
  HMODULE assistant_ = nullptr;
  HINSTANCE saved_resources_ = nullptr;
};

// A status record with its ink record and alert bytes, as a host keeps them.
struct HostStatus {
  HostStatus() {
    status.lpInk = &ink;
    status.lpAlign = &align;
    status.lpStatusError = &error;
    error.lpAlertStatusBytes = bytes;
    ink.InkStyle = 2;
    ink.iLogCartID1 = ink.iPhysCartID1 = 0x51;
    ink.iLogCartID2 = ink.iPhysCartID2 = 0x31;
    std::strcpy(port.SerialNumber, "SN1");
    port.iPortType = 3;
  }
  HostStatus(const HostStatus&) = delete;
  HostStatus& operator=(const HostStatus&) = delete;

  STATUSINFO status{};
  INKINFO ink{};
  ALIGNINFO align{};
  STATUSERROR error{};
  BYTE bytes[8] = {};
  PORTINFO port{};
};

// Starts the assistant on a window topic and keeps its window: the test then calls into the
// object as the assistant's own pages do, with the resource DLL current (the test's module
// state is this program's, not the DLL's).
inline CQWATabDlg* OpenAssistantWindow(HostStatus& host, int topic = 100) {
  EXPECT_EQ(QWAInit(kPrinter, topic, &host.status, &host.port, &Host::Callback), 1);
  if (g_hResourceDll) AfxSetResourceHandle(g_hResourceDll);
  return theCQWATabDlg;
}

// The window object alone: started on a topic that opens no window of any kind (the fax error
// dialog, whose class is not in this DLL), so that no main window opens.
inline constexpr int kTopicWithoutWindow = 431;
inline CQWATabDlg* StartWindowObject(HostStatus& host, int topic = kTopicWithoutWindow) {
  return OpenAssistantWindow(host, topic);
}

}  // namespace assistant_testing
