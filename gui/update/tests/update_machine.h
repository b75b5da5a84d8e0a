// A machine for the web update's tests: the utilities DLL and the web update DLL under their
// Windows names in the printer-driver folder (links to the copies this program runs, so that
// the exports and the windows are those the test calls), the settings DLL or one of its
// variants, the resource DLL beside the web update, the bitmap DLL where the DLL search finds
// it, and the trace switch on. The host's callback is recorded; the DLL's state goes back to
// that of a fresh load after each test.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mfc/testing/dll_host.h"
#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "platform/testing/ui_testing.h"
#include "reference_pictures.h"
#include "update/exports.h"
#include "update/upd_globals.h"
#include "update/upd_windows.h"
#include "utilities_machine.h"
#include "windows.h"

namespace update_testing {

using utilities_testing::kDriverFolder;

// What the host's callback received: the code, and for code 1 the proxy's host and port.
struct CallbackCall {
  int code;
  std::string proxy;
  int port;
  bool operator==(const CallbackCall&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const CallbackCall& call) {
  return out << "{" << call.code << ", \"" << call.proxy << "\", " << call.port << "}";
}

class Host {
 public:
  static std::vector<CallbackCall>& Calls() {
    static std::vector<CallbackCall> calls;
    return calls;
  }
  static int Callback(int32_t code, void* data) {
    CallbackCall call{code, "", 0};
    if (code == UPD_CB_PROXY && data) {
      const auto* info = static_cast<const UPDPROXYINFO*>(data);
      call.proxy = info->lpProxy ? info->lpProxy : "";
      call.port = info->iPort;
    }
    Calls().push_back(call);
    return 0;
  }
};

// What the machine holds besides the two DLLs; an empty name leaves that module out.
struct MachineParts {
  std::string settings = "zarnjswr";
  std::string resources = "zarnwres";
  std::string bitmaps = "zarnwbmp";
};

class UpdateMachine : public utilities_testing::UtilitiesMachine {
 public:
  explicit UpdateMachine(const MachineParts& parts = {}) {
    Host::Calls().clear();
    Install(parts.settings, "zarnjswr.dll");
    Install("zarnures", "zarnures.dll");
    if (!parts.resources.empty()) Install(parts.resources, "zarnwres.dll");
    if (!parts.bitmaps.empty()) Install(parts.bitmaps, "C:\\WINDOWS\\system32\\zarnwbmp.dll");
    SetTraceSwitch(1);
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&UpdInit), &info);
    const std::filesystem::path target = Host(std::string(kDriverFolder) + "\\zarnupd.dll");
    std::filesystem::create_symlink(std::filesystem::absolute(info.dli_fname), target);
    update_ = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarnupd.dll").c_str());
    EXPECT_NE(update_, nullptr) << ::GetLastError();
  }
  ~UpdateMachine() {
    // Back to the state of a fresh load: no window, no DLL, no callback, no confirmation due.
    UpdTerminateProgress();
    UpdTerminate();
    g_pfnUpdHostCallback = nullptr;
    theUpdateProgressDlg.m_bConfirmCancel = 0;
    theUpdateProgressDlg.SetHostCallback(nullptr);
    theWebUpdateDlg.SetHostCallback(nullptr);
    AfxSetResourceHandle(AfxGetInstanceHandle());
    if (update_) ::FreeLibrary(update_);
  }

  HMODULE update() const { return update_; }

  // The machine's record of the bitmap DLL's InitResourceChain calls.
  static int ChainCalls() {
    return static_cast<int>(
        platform::records::ReadLines(platform::MachineRoot() / "web_bitmaps.txt").size());
  }
  static std::vector<std::string> Trace() {
    return utilities_testing::TraceEntries(TraceLogText(), {"(char)", "(int)"});
  }
  static bool Traced(const std::string& entry) {
    for (const std::string& line : Trace())
      if (line == entry) return true;
    return false;
  }
  // Stores the proxy value under the product's key, as the host keeps it.
  static void StoreProxy(const std::string& value, DWORD type = REG_SZ) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QuorvexInkjet\\Merrow", 0, nullptr,
                                0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(
        ::RegSetValueExA(key, "WebUpdProxy", 0, type, reinterpret_cast<const BYTE*>(value.data()),
                         static_cast<DWORD>(value.size())),
        ERROR_SUCCESS);
    ::RegCloseKey(key);
  }

 private:
  HMODULE update_ = nullptr;
};

// The text of a control of a window.
inline std::string ControlText(HWND window, int id) {
  return mfc_testing::DllHost::Text(window, id);
}
inline bool ControlVisible(HWND window, int id) {
  return (::GetWindowLongA(::GetDlgItem(window, id), GWL_STYLE) & WS_VISIBLE) != 0;
}
// Saves the window's picture in the build folder and compares it with its reference.
inline void ExpectPicture(HWND window, const std::string& name) {
  std::filesystem::create_directories(QVX_UPDATE_PICTURES);
  // The pointer away from the buttons, which show where it was left pressed or hovered.
  platform::ui::MoveMouse(
      POINT{::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1});
  platform::ui::RunUntilIdle();
  const std::filesystem::path drawn = std::filesystem::path(QVX_UPDATE_PICTURES) / name;
  ASSERT_TRUE(platform::ui::SaveWindowPicture(window, drawn)) << name;
  EXPECT_TRUE(
      host_testing::MatchesReference(drawn, std::filesystem::path(QVX_REFERENCE_PICTURES) / name));
}

// A key message as the host's loop gets it, for the DLL's filter.
inline MSG KeyMessage(HWND window, UINT message, WPARAM key) {
  MSG msg{};
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = key;
  return msg;
}

}  // namespace update_testing
