// The machine of the application's tests: the package's program folder with the uninstaller
// (as the program's path), its Config folder (product settings, English language strings,
// Drivers.ini) and the engine stand-in as "engine.dll" beside the program; and an application
// object made for one test while the toolkit's own stays the toolkit's application.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>

#include "app/control_directory.h"
#include "app/message_dialog.h"
#include "app/uninstall_app.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/restart_handling.h"
#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "platform/modules.h"
#include "platform/testing/test_machine.h"

namespace app_test {

inline constexpr const char kProgramFolder[] = "Program Files/Quorvex/QX-400 Series/Uninstall";
inline constexpr const char kConfigFolder[] = "Program Files/Quorvex/QX-400 Series/Config";
inline constexpr const char kProgramPath[] =
    "C:\\Program Files\\Quorvex\\QX-400 Series\\Uninstall\\Uninstall.exe";
inline constexpr const char kProductIni[] =
    "[GENERAL]\nProductKey=Quorvex QX-400 Series\nLogName=qxuninst.log\nPlatform=XP,X64,VISTA\n"
    "[Variables]\nPRODUCT_PREFIX=QX4\nFoo=from product\n";
inline constexpr const char kEnglish[] =
    "[Global]\nERROR_TITLE=Error\nMSG_INVALID_OS=This version of Windows is not supported.\n"
    "NoMultipleInstance=The uninstaller is running already.\nCancelRusure=Quit?\n"
    "CancelRusureTitle=Quit\n[Uninstall]\nUNINST_ERROR_TITLE=Uninstall error\n"
    "NotAdmin=Only an administrator can uninstall.\nCancelRusure=Quit the uninstaller?\n"
    "CancelRusureTitle=Uninstall\n";

// One box the application showed.
struct ShownBox {
  std::string caption;
  std::string message;
  unsigned flags;
};

class AppMachine {
 public:
  explicit AppMachine(const std::string& machine_ini = "") : machine_(machine_ini) {
    platform::modules::SetProgramPath(std::string(kProgramPath));
    Write(std::string(kConfigFolder) + "/product.ini", kProductIni);
    Write(std::string(kConfigFolder) + "/NLS/en.nls", kEnglish);
    Write(std::string(kConfigFolder) + "/NLS/LangConv.ini", "[Conversion]\n");
    // The smallest description with a main window.
    Write(std::string(kConfigFolder) + "/uninstall.xml", "<GUI><Window ID=\"MAIN\"/></GUI>");
    InstallEngine(QVX_OUTSIDE_DIR "/uninstall_engine.so");
    ControlDirectory::Get().ResetForTest();
    SetMessageBoxSeam([this](const MessageBoxQuestion& box) {
      boxes.push_back({box.caption, box.message, box.flags});
      return answer;
    });
  }
  ~AppMachine() { SetMessageBoxSeam(nullptr); }

  std::filesystem::path Host(const std::string& relative_to_c) const {
    return machine_.drive('C') / relative_to_c;
  }
  void Write(const std::string& relative_to_c, const std::string& text) const {
    engine_test::WriteHostFile(Host(relative_to_c), text);
  }
  std::string Read(const std::string& relative_to_c) const {
    return engine_test::ReadHostFile(Host(relative_to_c));
  }
  // Copies a module in as "engine.dll"; an empty source removes it.
  void InstallEngine(const std::string& source) const {
    const auto target = Host(std::string(kProgramFolder) + "/engine.dll");
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::remove(target);
    if (!source.empty()) std::filesystem::copy_file(source, target);
  }
  // The log of a run without "/O:": the product's log name in the temporary folder.
  std::string TempLog() const;
  const platform::testing::TestMachine& machine() const { return machine_; }

  std::vector<ShownBox> boxes;
  int answer = 1;  // IDOK

 private:
  platform::testing::TestMachine machine_;
};

inline std::string AppMachine::TempLog() const {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(machine_.drive('C')))
    if (entry.path().filename() == "qxuninst.log") return engine_test::ReadHostFile(entry.path());
  return std::string();
}

// An application object for one test; the toolkit's application stays the global one.
template <typename App>
class TestAppOf {
 public:
  explicit TestAppOf(std::vector<CStdString> arguments) {
    wxAppConsole* toolkit = wxApp::GetInstance();
    app_ = std::make_unique<App>();
    wxApp::SetInstance(toolkit);
    arguments.insert(arguments.begin(), kProgramPath);
    app_->SetArguments(std::move(arguments));
  }
  ~TestAppOf() {
    wxAppConsole* toolkit = wxApp::GetInstance();
    app_->OnExit();
    app_.reset();
    wxApp::SetInstance(toolkit);
  }
  App* operator->() { return app_.get(); }
  App& operator*() { return *app_; }

 private:
  std::unique_ptr<App> app_;
};
using TestApp = TestAppOf<UninstallApp>;

inline bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace app_test
