// The setup back-end's tests: a maintenance machine with the host for printer "Office", the
// back-end's install state put back around each test, the sheet made through the table of
// creators, and readers of what the back-end left (registry values, shortcuts, starts).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "afxdlgs.h"
#include "assistant/backend/align_pages.h"
#include "assistant/backend/auto_align_page.h"
#include "assistant/backend/backend_page.h"
#include "assistant/backend/congrats_page.h"
#include "assistant/backend/final_page.h"
#include "assistant/backend/install_page1.h"
#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/backend/offers_page.h"
#include "assistant/backend/registration_pages.h"
#include "assistant/backend/select_language.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"
#include "maintenance_machine.h"
#include "platform/records/launch_record.h"
#include "platform/testing/ui_testing.h"
#include "user_locale.h"
#include "winreg.h"

namespace backend_testing {

using maintenance_testing::MachineParts;
using maintenance_testing::MaintenanceHost;
using maintenance_testing::MaintenanceMachine;

// Bundles the name of a settings set with the text of the machine's ini file, such as its drives.
// Without a second argument the ini text is empty.
inline MachineParts Settings(const std::string& settings, const std::string& machine_ini = {}) {
  MachineParts parts;
  parts.settings = settings;
  parts.machine_ini = machine_ini;
  return parts;
}

// A folder of the machine's, as the shell folders key names it ("Common Desktop", "Common
// Programs" ...).
inline std::string ShellFolder(const char* name) {
  HKEY key = nullptr;
  // Zeroed at the start, so a missing key or value gives an empty string and not whatever was on
  // the stack. Callers that append a file name to the result do not notice the difference.
  char folder[MAX_PATH] = {};
  DWORD size = sizeof folder;
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                      "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                      KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
    ::RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(folder), &size);
    ::RegCloseKey(key);
  }
  return folder;
}

// The machine's common desktop folder.
inline std::string DesktopFolder() {
  return ShellFolder("Common Desktop");
}

using ::SetUserLocale;

class BackendTest : public ::testing::Test {
 protected:
  // The machine is a member and therefore stands before this body runs, which is why host() can be
  // used here. The state is reset first because it is global and may carry values from an earlier
  // test. The ink and port values are defaults that a test may change before it makes its sheet;
  // port type 3 lets the pages' printer check pass.
  explicit BackendTest(const MachineParts& parts = {}) : machine_(parts) {
    ResetInstallState();
    host().m_InkInfo.InkStyle = 2;
    host().m_InkInfo.iLogCartID1 = 0x30;
    host().m_InkInfo.iLogCartID2 = 0x50;
    host().m_PortInfo.iPortType = 3;
  }
  // The sheet is let go by hand because machine_ is declared after sheet_ and would otherwise be
  // destroyed first, leaving the sheet to end without its machine. The global state is reset only
  // when no sheet is left to use it.
  ~BackendTest() override {
    sheet_.reset();
    ResetInstallState();
  }

  MaintenanceHost& host() { return machine_.host(); }

  // A sheet as the dispatcher makes it: through the creators, modeless, shown or hidden.
  CInstallBackendWizardSheet& MakeSheet(int nTopic, BOOL bShow = TRUE) {
    CWnd* made = SubWindowCreators().InstallBackendSheet(nTopic, bShow);
    sheet_.reset(dynamic_cast<CInstallBackendWizardSheet*>(made));
    EXPECT_NE(sheet_, nullptr);
    return *sheet_;
  }
  // A sheet without a window, for what its constructor decides.
  CInstallBackendWizardSheet& BuildSheet(int nTopic) {
    sheet_ = std::make_unique<CInstallBackendWizardSheet>(nTopic, nullptr);
    return *sheet_;
  }
  // The sheet's end deletes it when the assistant shuts down; the host deletes nothing, so the
  // test lets go of it the same way.
  std::unique_ptr<CInstallBackendWizardSheet> sheet_;

  // Gives the class names of the pages in sheet order, so a test can compare the whole make-up of
  // a sheet at once. The first cast that succeeds wins, so a class must be asked about before any
  // class it derives from; keep this in mind when adding a page. Plain pages give their own name.
  // An unknown page becomes "?" and keeps its place, so the comparison fails visibly and not by a
  // shifted list.
  static std::vector<std::string> PageNames(const CInstallBackendWizardSheet& sheet) {
    std::vector<std::string> names;
    for (CPropertyPage* page : sheet.Pages()) {
      if (auto* plain = dynamic_cast<CBackendPlainPage*>(page))
        names.push_back(plain->Name());
      else if (dynamic_cast<CInstallBackendPage4*>(page))
        names.push_back("CInstallBackendPage4");
      else if (dynamic_cast<CInstallBackendPage5Connect*>(page))
        names.push_back("CInstallBackendPage5Connect");
      else if (dynamic_cast<CInstallBackendPage5*>(page))
        names.push_back("CInstallBackendPage5");
      else if (dynamic_cast<CAreYouSure*>(page))
        names.push_back("CAreYouSure");
      else if (dynamic_cast<CInstallBackendCongratsPage*>(page))
        names.push_back("CInstallBackendCongratsPage");
      else if (dynamic_cast<CInstallBackendPage3*>(page))
        names.push_back("CInstallBackendPage3");
      else if (dynamic_cast<CSelectLanguage*>(page))
        names.push_back("CSelectLanguage");
      else if (dynamic_cast<CInstallBackendPage1*>(page))
        names.push_back("CInstallBackendPage1");
      else if (dynamic_cast<CInstallBackendAutoAlignPage2*>(page))
        names.push_back("CInstallBackendAutoAlignPage2");
      else if (dynamic_cast<CInstallBackendCartPage2*>(page))
        names.push_back("CInstallBackendCartPage2");
      else if (dynamic_cast<CInstallBackendPage2*>(page))
        names.push_back("CInstallBackendPage2");
      else if (dynamic_cast<CInstallBackendPhotoCartPage2*>(page))
        names.push_back("CInstallBackendPhotoCartPage2");
      else if (dynamic_cast<CInstallBackendSingleCartPage2*>(page))
        names.push_back("CInstallBackendSingleCartPage2");
      else if (dynamic_cast<CInstallBackendScanCartPage2*>(page))
        names.push_back("CInstallBackendScanCartPage2");
      else
        names.push_back("?");
    }
    return names;
  }

  static std::vector<std::string> Trace() { return MaintenanceMachine::Trace(); }
  // Whether `lines` follow one another in the trace.
  static bool TraceHas(const std::vector<std::string>& lines) {
    // Trace returns a copy, so it is taken once: both iterators must belong to the same vector.
    // The lines must stand next to each other and in this order; one extra line between them makes
    // the answer false.
    const auto trace = Trace();
    return std::search(trace.begin(), trace.end(), lines.begin(), lines.end()) != trace.end();
  }

  // A DWORD below the printer's settings key; -1 when it cannot be read.
  static long long PrinterDword(const char* subkey, const char* name) {
    CRegistry registry;
    registry.SetFriendlyName("Office");
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    // Open reports a missing key by its result, while a failed read arrives as an exception. The
    // exception comes as a pointer and has to be deleted by whoever catches it. Both ways end in
    // -1.
    try {
      if (!registry.Open(nullptr, subkey, 0, KEY_READ)) return -1;
      registry.Read(reinterpret_cast<BYTE*>(&value), &size, &type, const_cast<char*>(name));
    } catch (CRegistryException* e) {
      e->Delete();
      return -1;
    }
    return value;
  }
  // Reads a value of up to 256 bytes as raw bytes, with its length taken from the size that the
  // read leaves behind. "<missing>" stands for a key or value that cannot be read, which keeps it
  // apart from an empty value.
  static std::string PrinterBytes(const char* subkey, const char* name) {
    CRegistry registry;
    registry.SetFriendlyName("Office");
    char value[256] = {};
    DWORD size = sizeof value;
    DWORD type = 0;
    try {
      if (!registry.Open(nullptr, subkey, 0, KEY_READ)) return "<missing>";
      registry.Read(reinterpret_cast<BYTE*>(value), &size, &type, const_cast<char*>(name));
    } catch (CRegistryException* e) {
      e->Delete();
      return "<missing>";
    }
    // A text's terminator, where the registry keeps one, is not part of it.
    std::string bytes(value, size);
    while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    return bytes;
  }
  // Creates the key if it is not there yet. The length passed on includes the terminator, as
  // REG_SZ expects. A failing ASSERT leaves only this helper and not the test that called it, and
  // it requires a function that returns void.
  static void SetHklm(const std::string& key, const char* name, const std::string& text) {
    HKEY handle = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>(text.size() + 1));
    ::RegCloseKey(handle);
  }
  static void SetHklmDword(const std::string& key, const char* name, DWORD value) {
    HKEY handle = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(handle, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                     sizeof value);
    ::RegCloseKey(handle);
  }
  // No buffer is passed, so only the value's presence is asked for. A missing key and a missing
  // value both give false.
  static bool HklmValueExists(const std::string& key, const char* name) {
    HKEY handle = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
      return false;
    const bool exists =
        ::RegQueryValueExA(handle, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    ::RegCloseKey(handle);
    return exists;
  }

  // Writes a file on the machine, its folders made.
  static void WriteFile(const std::string& windows_path, const std::string& text) {
    const auto host_path = MaintenanceMachine::Host(windows_path);
    std::filesystem::create_directories(host_path.parent_path());
    std::ofstream(host_path, std::ios::binary) << text;
  }
  // "<missing>" tells an absent file from an empty one, which gives an empty string.
  static std::string ReadFile(const std::string& windows_path) {
    std::ifstream in(MaintenanceMachine::Host(windows_path), std::ios::binary);
    if (!in) return "<missing>";
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Puts the companion program on the machine under a Windows path; its ending by
  // "companions.ini".
  static void InstallCompanion(const std::string& windows_path) {
    const auto host_path = MaintenanceMachine::Host(windows_path);
    std::filesystem::create_directories(host_path.parent_path());
    std::filesystem::copy_file(std::filesystem::path(QVX_OUTSIDE_DIR) / "companion_program",
                               host_path, std::filesystem::copy_options::overwrite_existing);
  }
  // Replaces the whole file, so everything a test wants to set has to come in one call.
  static void SetCompanions(const std::string& ini) {
    std::ofstream(platform::MachineRoot() / "companions.ini") << ini;
  }
  // The command lines of the programs started on the machine, in order.
  static std::vector<std::string> Starts() {
    std::vector<std::string> lines;
    for (const auto& record : platform::launches::Read()) lines.push_back(record.command_line);
    return lines;
  }
  static std::string SystemFolder() {
    char folder[MAX_PATH] = {};
    ::GetSystemDirectoryA(folder, MAX_PATH);
    return folder;
  }
  // Looks the folder up on each call and gives an empty string when it is not set. A test that
  // blanks the value has to take its paths beforehand, as the fixtures do in their constructors.
  static std::string ProgramFiles() {
    HKEY key = nullptr;
    char folder[MAX_PATH] = {};
    DWORD size = sizeof folder;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0,
                        KEY_READ, &key) == ERROR_SUCCESS) {
      ::RegQueryValueExA(key, "ProgramFilesDir (x86)", nullptr, nullptr,
                         reinterpret_cast<BYTE*>(folder), &size);
      ::RegCloseKey(key);
    }
    return folder;
  }

  // Declared after sheet_ and so destroyed before it, which is why the destructor lets go of the
  // sheet itself.
  MaintenanceMachine machine_;
};

}  // namespace backend_testing
