// The assistant's own dialogs on the assistant's machine: the window object started on a topic
// (so the dialogs find the printer and the window's switches), a host for the dialogs' modal
// runs, the printer's own registry values, and the dialogs' pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "assistant_machine.h"
#include "mfc/testing/dll_host.h"
#include "platform/records/help_record.h"
#include "platform/records/launch_record.h"
#include "platform/testing/ui_testing.h"
#include "printer_values.h"
#include "user_locale.h"

namespace dialogs_testing {

using assistant_testing::AssistantMachine;
using assistant_testing::HostStatus;
using assistant_testing::kPrinter;
using assistant_testing::MachineParts;
using assistant_testing::ReadPrinterValue;
using assistant_testing::WritePrinterValue;
using mfc_testing::DllHost;

// The text of a string value (up to its first zero byte); "<missing>" when it is not there.
inline std::string PrinterText(const char* subkey, const char* name) {
  std::string bytes;
  if (!ReadPrinterValue(subkey, name, &bytes)) return "<missing>";
  return std::string(bytes.c_str());
}
inline DWORD PrinterDword(const char* subkey, const char* name) {
  std::string bytes;
  if (!ReadPrinterValue(subkey, name, &bytes)) return 0xFFFFFFFF;
  DWORD value = 0;
  std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
  return value;
}
inline void WritePrinterText(const char* subkey, const char* name, const std::string& text) {
  WritePrinterValue(subkey, name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}
inline void WritePrinterDword(const char* subkey, const char* name, DWORD value) {
  WritePrinterValue(subkey, name, REG_DWORD, &value, sizeof value);
}
// Removes the printer's subkey and the values it holds (it has no subkeys of its own).
inline void RemovePrinterSubkey(const char* subkey) {
  CRegistry registry;
  registry.SetFriendlyName(kPrinter);
  if (!registry.Open(nullptr, subkey, 0, KEY_READ)) return;
  const CString path = registry.GetSubKey();
  registry.Close();
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) ::RegDeleteKeyA(root, path);
}

// Presses a dialog's control as its click does.
inline void Press(HWND window, int id) {
  ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
}
inline bool Checked(HWND dialog, int id) {
  return ::SendMessageA(::GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}
inline int Selection(HWND dialog, int id) {
  return static_cast<int>(::SendMessageA(::GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0));
}
inline bool Disabled(HWND dialog, int id) {
  return (::GetWindowLongA(::GetDlgItem(dialog, id), GWL_STYLE) & WS_DISABLED) != 0;
}
inline bool Visible(HWND dialog, int id) {
  return (::GetWindowLongA(::GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
}
inline std::string LoadedString(UINT id) {
  CString text;
  text.LoadString(id);
  return std::string(text);
}

// Whether help opened map id `topic` of a file ending in `file`: through the help viewer
// program when it started, else the help call itself.
inline bool HelpOpened(int topic, const std::string& file) {
  const std::string mapid = "-mapid " + std::to_string(topic) + " ";
  for (const platform::launches::LaunchRecord& launch : platform::launches::Read()) {
    const std::string& line = launch.command_line;
    if (line.find(mapid) != std::string::npos && line.size() >= file.size() &&
        line.compare(line.size() - file.size(), file.size(), file) == 0)
      return true;
  }
  for (const platform::help::HelpRecord& call : platform::help::Read())
    if (call.data == static_cast<std::uint64_t>(topic) && call.file.size() >= file.size() &&
        call.file.compare(call.file.size() - file.size(), file.size(), file) == 0)
      return true;
  return false;
}

// The dialog as it looks, for a person to see, in build/<preset>/gui/assistant/dialog_pictures/.
inline void SavePicture(HWND dialog, const std::string& name) {
  std::filesystem::create_directories(QVX_DIALOG_PICTURES);
  platform::ui::PaintAll();
  EXPECT_TRUE(platform::ui::SaveWindowPicture(
      dialog, std::filesystem::path(QVX_DIALOG_PICTURES) / (name + ".png")));
}

// Runs a dialog of class `Dialog` modally: once its window titled `title` is up, gives it to
// `look`, then presses `button` (0: none, `look` ends it); the dialog's result.
template <typename Dialog>
int RunDialog(DllHost& host, const std::string& title, const std::function<void(HWND)>& look,
              int button) {
  host.OnDialog(title, [look, button](HWND dialog) {
    if (look) look(dialog);
    if (button) Press(dialog, button);
  });
  Dialog dialog;
  return static_cast<int>(dialog.DoModal());
}

// The machine with the window object started on a window topic; the dialog host answers the
// dialogs' modal runs.
class DialogTest : public ::testing::Test {
 protected:
  explicit DialogTest(const MachineParts& parts = {}) : machine_(parts) {}
  void SetUp() override {
    window_ = assistant_testing::StartWindowObject(host_);
    ASSERT_NE(window_, nullptr);
    assistant_testing::Host::Clear();
    AssistantMachine::ClearTrace();
    // The dialogs run here in this program's module state, not the DLL's: the bitmap DLL joins
    // this program's resource chain as it joined the DLL's.
    if (g_hBitmapDll) chain_ = std::make_unique<CDynLinkLibrary>(g_hBitmapDll, g_hBitmapDll);
  }
  void TearDown() override {
    chain_.reset();
    EXPECT_EQ(dialogs_.MissedSteps(), 0);
  }

  DllHost dialogs_;
  AssistantMachine machine_;
  HostStatus host_;
  CQWATabDlg* window_ = nullptr;
  std::unique_ptr<CDynLinkLibrary> chain_;
};

}  // namespace dialogs_testing
