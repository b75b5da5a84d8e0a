// A machine for the status window's tests: the utilities DLL and the status window DLL under
// their Windows names in the printer-driver folder (links to the copies this program runs, so
// that the exports and the controller are those the test calls), the settings DLL or one of its
// variants, the data recorder, the resource and bitmap DLLs, and the trace switch on. The host's
// callback is recorded and answered from queues; the controller is torn down after each test.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <utility>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "status/alert_dialogs.h"
#include "status/exports.h"
#include "status/psw_main_class.h"
#include "utilities/registry.h"
#include "utilities_machine.h"
#include "windows.h"

namespace status_testing {

using utilities_testing::kDriverFolder;
using utilities_testing::UtilitiesMachine;

inline constexpr const char* kPrinter = "Office";
// Cartridge ids by family: black, colour, photo and the alternate colour cartridge.
inline constexpr DWORD kBlackId = 0x31;
inline constexpr DWORD kColourId = 0x51;
inline constexpr DWORD kPhotoId = 0x71;
inline constexpr DWORD kAltColourId = 0x81;
inline constexpr const char* kSerial = "SN1";
inline constexpr const char* kSupplies = "SOFTWARE\\Quorvex\\Supplies\\QX-400";

// What the host's callback received, and what it answers.
struct CallbackCall {
  int code;
  int value;
  std::vector<BYTE> data;  // the bytes given (the error record of code 8), empty for none
  bool operator==(const CallbackCall&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const CallbackCall& call) {
  out << "{" << call.code << ", " << call.value << ", [";
  for (BYTE b : call.data) out << std::hex << int(b) << std::dec << " ";
  return out << "]}";
}

class Host {
 public:
  static std::vector<CallbackCall>& Calls() {
    static std::vector<CallbackCall> calls;
    return calls;
  }
  static std::vector<int> Codes() {
    std::vector<int> codes;
    for (const CallbackCall& call : Calls()) codes.push_back(call.code);
    return codes;
  }
  // The error bytes that code 5 writes, in turn (none left: nothing written).
  static std::deque<std::vector<BYTE>>& ErrorAnswers() {
    static std::deque<std::vector<BYTE>> answers;
    return answers;
  }
  // Run inside a callback of that code (the host re-entering the exports), once.
  static std::function<void()>& OnCode(int code) {
    static std::function<void()> actions[16];
    return actions[code & 15];
  }
  // What the callback answers to a code, in turn (none left: 0).
  static std::deque<int>& Answers(int code) {
    static std::deque<int> answers[16];
    return answers[code & 15];
  }
  static void Clear() {
    Calls().clear();
    ErrorAnswers().clear();
    for (int code = 0; code < 16; ++code) {
      OnCode(code) = nullptr;
      Answers(code).clear();
    }
  }
  static int Callback(int code, int value, BYTE* data) {
    CallbackCall call{code, value, {}};
    if (code == CBErrorTaken && data) call.data.assign(data, data + kErrorByteCount);
    if (code == CBQueryOtherError && data && !ErrorAnswers().empty()) {
      const std::vector<BYTE> answer = ErrorAnswers().front();
      ErrorAnswers().pop_front();
      for (size_t i = 0; i < answer.size() && static_cast<int>(i) < value; ++i) data[i] = answer[i];
    }
    Calls().push_back(call);
    if (std::function<void()> action = std::exchange(OnCode(code), nullptr)) action();
    std::deque<int>& answers = Answers(code);
    if (answers.empty()) return 0;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// Presses a dialog's button as its click does.
inline void Press(HWND dialog, int id) {
  ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// Whether the dialog is a window, shown or hidden.
template <class Dialog>
bool Displayed(const Dialog* dialog) {
  return dialog && dialog->IsDisplayed();
}

// Tears the controller down as a host that ends does, and the dialogs the teardown keeps too.
inline void ResetController() {
  PSWTerminate();
  PSWMainClass& c = thePSWMainClass;
#define PSW_RESET_SLOT(Class, member, group, teardown) \
  if (AlertDialog* dialog = std::exchange(c.member, nullptr)) AlertDialog::Discard(dialog);
  PSW_DIALOG_SLOTS(PSW_RESET_SLOT)
#undef PSW_RESET_SLOT
  AlertDialog::DeleteDiscarded();
  g_bPaperOutFromAlert = 0;
  g_bPowerOffPortErrorShown = 0;
  g_bPortErrorShown = 0;
}

class StatusMachine : public UtilitiesMachine {
 public:
  explicit StatusMachine(const std::string& settings = "zarnjswr", bool resources = true)
      : UtilitiesMachine() {
    Host::Clear();
    Install(settings, "zarnjswr.dll");
    // The utilities' own resource DLL, which their message box loads.
    Install("zarnures", "zarnures.dll");
    Install("data_recorder", "farrowpt.dll");
    WriteFile(std::string(kDriverFolder) + "\\zarndrec.dll");
    if (resources) InstallResources();
    SetTraceSwitch(1);
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&PSWTerminate), &info);
    const std::filesystem::path target = Host(std::string(kDriverFolder) + "\\zarnpsw.dll");
    std::filesystem::create_symlink(std::filesystem::absolute(info.dli_fname), target);
    status_ = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarnpsw.dll").c_str());
    EXPECT_NE(status_, nullptr) << ::GetLastError();
  }
  ~StatusMachine() {
    ResetController();
    if (status_) ::FreeLibrary(status_);
  }

  using UtilitiesMachine::Host;

  // The resource DLL beside the status window DLL, the bitmap DLL where the DLL search finds
  // it (the program's folder is searched first; the system folder is its stand-in here).
  static void InstallResources() {
    Install("zarnpres", "zarnpres.dll");
    Install("zarnpbmp", "C:\\WINDOWS\\system32\\zarnpbmp.dll");
  }
  static void RemoveFile(const std::string& windows_path) {
    std::filesystem::remove(Host(windows_path));
  }
  static void WriteFile(const std::string& windows_path, const std::string& content = "") {
    const std::filesystem::path host = Host(windows_path);
    std::filesystem::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary) << content;
  }

  // The trace entries so far, without their time stamps and "(char)"/"(int)" tags.
  static std::vector<std::string> Trace() {
    return utilities_testing::TraceEntries(TraceLogText(), {"(char)", "(int)"});
  }
  static bool Traced(const std::string& entry) {
    for (const std::string& line : Trace())
      if (line == entry) return true;
    return false;
  }
  static void ClearTrace() { std::filesystem::remove(TraceLogPath()); }

  // The usage items recorded, as "0x6022 SN1" (their dated companions left out).
  static std::vector<std::string> UsageItems() {
    std::vector<std::string> items;
    for (const std::string& line :
         platform::records::ReadLines(platform::MachineRoot() / "data_recorder_items.txt")) {
      std::vector<std::string> fields;
      size_t start = 0;
      for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
      fields.push_back(line.substr(start));
      if (fields.size() >= 3 && fields[2] != "dated") items.push_back(fields[1] + " " + fields[0]);
    }
    return items;
  }

  // A DWORD value of the printer's subkey ("PSW", "QWA"); -1 when it is missing.
  static void SetPrinterValue(const char* subkey, const std::string& name, DWORD value) {
    CRegistry registry;
    registry.SetFriendlyName(kPrinter);
    DWORD disposition = 0;
    registry.Create(disposition, nullptr, subkey, 0, KEY_ALL_ACCESS, nullptr);
    std::string value_name = name;
    registry.Write(value_name.data(), reinterpret_cast<const BYTE*>(&value), sizeof value,
                   REG_DWORD);
    registry.Close();
  }
  static long long PrinterValue(const char* subkey, const std::string& name) {
    CRegistry registry;
    registry.SetFriendlyName(kPrinter);
    if (!registry.Open(nullptr, subkey, 0, KEY_READ)) return -1;
    DWORD value = 0;
    DWORD size = sizeof value;
    std::string value_name = name;
    try {
      registry.Read(reinterpret_cast<BYTE*>(&value), &size, nullptr, value_name.data());
    } catch (CRegistryException* e) {
      e->Delete();
      return -1;
    }
    return value;
  }
  // The model's thresholds; a negative one is left out.
  static void SetThresholds(long long alert, long long warning1, long long warning2) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSupplies, 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (auto [name, value] : {std::pair<const char*, long long>{"LowInkAlert", alert},
                               {"LowInkWarning", warning1},
                               {"LowInkWarning2", warning2}}) {
      if (value < 0) continue;
      const DWORD number = static_cast<DWORD>(value);
      ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                       sizeof number);
    }
    ::RegCloseKey(key);
  }

  HMODULE status() const { return status_; }

 private:
  HMODULE status_ = nullptr;
};

// The host's records of a call.
struct Printer {
  PORTINFO port{};
  INKINFO ink{};
  Printer(int port_type = 1, const char* serial = kSerial) {
    port.iPortType = static_cast<DWORD>(port_type);
    port.iBidiLevel = 2;
    std::strncpy(port.SerialNumber, serial, sizeof port.SerialNumber - 1);
    ink.InkStyle = 2;
    for (LONG* level : {&ink.InkPercent1, &ink.InkPercent2, &ink.InkPercent3, &ink.InkPercent4,
                        &ink.InkPercent5, &ink.InkPercent6, &ink.InkPercent7})
      *level = 100;
    ink.iLogCartID1 = ink.iPhysCartID1 = 0x50;
    ink.iLogCartID2 = ink.iPhysCartID2 = 0x30;
  }
  int Alert(std::vector<BYTE> bytes) {
    return PSWDisplayAlert(kPrinter, bytes.data(), static_cast<int>(bytes.size()), &port, &ink,
                           &Host::Callback);
  }
  int Error(std::vector<BYTE> bytes) {
    return PSWDisplayOtherError(kPrinter, bytes.data(), static_cast<int>(bytes.size()), &port, &ink,
                                &Host::Callback);
  }
};

}  // namespace status_testing
