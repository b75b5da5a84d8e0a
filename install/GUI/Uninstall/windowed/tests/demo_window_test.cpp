// The demo's main window: the package's components and printer in the uninstall tree, its
// pictures in English and Hebrew, Remove with all or some items checked, and Cancel.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <wx/evtloop.h>
#include <wx/frame.h>

#include "app/control_directory.h"
#include "app/message_dialog.h"
#include "app_machine.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/restart_handling.h"
#include "engine/logs/uninstall_log.h"
#include "engine/toolkit/wx_string.h"
#include "platform/modules.h"
#include "winspool.h"
#include "platform/regfile.h"
#include "platform/testing/test_machine.h"
#include "script/script_control.h"
#include "windowed/windowed_app.h"
#include "windows/tree.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDemo = QVX_DEMO_DIR;
constexpr const char kPackage[] = "Program Files/Quorvex/QX-400 Series";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The demo machine as setup.sh and run-demo.sh make it, with the uninstaller's process state
// fresh.
class DemoMachine {
 public:
  DemoMachine() : machine_(ReadFile(kDemo / "machine.ini")) {
    fs::copy(kDemo / "drives", machine_.root() / "drives",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto& entry : fs::directory_iterator(kDemo / "registry")) {
      platform::regfile::Problem problem;
      EXPECT_EQ(platform::regfile::ImportFile(entry.path(), &problem), 0u)
          << entry.path().filename() << " line " << problem.line << ": " << problem.message;
    }
    const fs::path program = Host(std::string(kPackage) + "/Uninstall");
    fs::create_directories(program);
    fs::copy_file(QVX_OUTSIDE_DIR "/uninstall_engine.so", program / "engine.dll");
    platform::modules::SetProgramPath(
        "C:\\Program Files\\Quorvex\\QX-400 Series\\Uninstall\\Uninstall.exe");
    GetDebugLog().SetFileName("");
    ProductIni::Clear();
    DriversIni::Reset();
    ResetUninstallLog();
    ControlDirectory::Get().ResetForTest();
    rebootRequired = false;
    SetMessageBoxSeam([this](const MessageBoxQuestion& box) {
      boxes.push_back(box.message);
      return answer;
    });
  }
  ~DemoMachine() {
    SetMessageBoxSeam(nullptr);
    ScriptControl::SetHost(nullptr);
    ScriptControl::Initialize(nullptr, nullptr, "none.cgf");
    GetDebugLog().SetFileName("");
  }
  fs::path Host(const std::string& relative_to_c) const {
    return machine_.drive('C') / relative_to_c;
  }

  std::vector<std::string> boxes;
  int answer = IDYES;

 private:
  platform::testing::TestMachine machine_;
};

// The GUI thread's loop while `running` holds, or a few rounds.
void Serve(
    const std::function<bool()>& running = [] { return false; }, int rounds = 20) {
  wxGUIEventLoop loop;
  wxEventLoopActivator activate(&loop);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int i = 0; (running() || i < rounds) && std::chrono::steady_clock::now() < deadline; ++i) {
    loop.DispatchTimeout(10);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
  }
}

// What the screen shows of the window, as a PNG (the X server's own picture of it).
bool SavePicture(wxWindow* window, const fs::path& file) {
  window->Raise();
  window->Refresh();
  window->Update();
  // The X server maps and draws the window a few rounds after it is shown.
  Serve([window] { return !window->IsShownOnScreen(); }, 100);
  const wxRect rect = window->GetScreenRect();
  fs::create_directories(file.parent_path());
  std::vector<std::string> args{"import",
                                "-window",
                                "root",
                                "-crop",
                                std::to_string(rect.width) + "x" + std::to_string(rect.height) +
                                    "+" + std::to_string(rect.x) + "+" + std::to_string(rect.y),
                                "+repage",
                                "png24:" + file.string()};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "import", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Click(const char* name) {
  wxWindow* button = ControlDirectory::Get().WindowFromName(name);
  ASSERT_NE(button, nullptr) << name;
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

Tree* UninstallTree() {
  return dynamic_cast<Tree*>(ControlDirectory::Get().WindowFromName("UninstallTree"));
}

// "key=text state" of every item, depth first.
std::vector<std::string> Items(Tree* tree) {
  std::vector<std::string> items;
  std::function<void(TreeItem)> walk = [&](TreeItem item) {
    for (TreeItem child : tree->GetChildren(item)) {
      const TreeRecord* record = tree->GetItemData(child);
      items.push_back(std::string(record ? record->key : CStdString("?")) + "=" +
                      std::string(FromWxString(
                          tree->GetItemText(wxTreeItemId(reinterpret_cast<void*>(child))))) +
                      " " + std::to_string(tree->GetItemState(child)));
      walk(child);
    }
  };
  walk(tree->GetRootItem());
  return items;
}

bool PrinterExists(const char* name) {
  HANDLE printer = nullptr;
  if (!OpenPrinterA(const_cast<char*>(name), &printer, nullptr)) return false;
  ClosePrinter(printer);
  return true;
}

TEST(DemoWindowTest, TheTreeListsThePackageInEnglishAndHebrew) {
  struct Case {
    const char* language;
    std::vector<std::string> items;
  } cases[] = {
      {"en",
       {"Printers=Printers 2", "Printers.Printer0=Quorvex QX-400 Series 2",
        "Assistant=Printer Assistant 2", "Drivers=Printer driver 2",
        "InkjetSettings=Inkjet settings 2", "Manual=User's manual 2"}},
      {"he", {}},
  };
  for (const Case& c : cases) {
    DemoMachine machine;
    {
      app_test::TestAppOf<WindowedUninstallApp> app(
          {"/M", std::string("/L:") + c.language, "/O:C:\\gui.log"});
      ASSERT_TRUE(app->OnInit()) << c.language << ReadFile(machine.Host("gui.log"));
      wxWindow* frame = app->GetTopWindow();
      ASSERT_NE(frame, nullptr);
      EXPECT_TRUE(frame->IsShown());
      Tree* tree = UninstallTree();
      ASSERT_NE(tree, nullptr);
      const std::vector<std::string> items = Items(tree);
      if (!c.items.empty()) {
        EXPECT_EQ(items, c.items) << c.language;
      }
      EXPECT_EQ(items.size(), 6u) << c.language;
      EXPECT_TRUE(SavePicture(frame, fs::path(QVX_TEST_PROGRAMS) / "pictures" /
                                         (std::string("demo-main-") + c.language + ".png")));
      frame->Destroy();
      Serve();
    }
  }
}

TEST(DemoWindowTest, RemoveTakesWhatIsChecked) {
  struct Case {
    const char* unchecked;  // a group unchecked before Remove, or none
    bool manualStays;
  } cases[] = {{nullptr, false}, {"Manual", true}};
  for (const Case& c : cases) {
    DemoMachine machine;
    {
      app_test::TestAppOf<WindowedUninstallApp> app({"/M", "/O:C:\\gui.log"});
      ASSERT_TRUE(app->OnInit());
      Tree* tree = UninstallTree();
      ASSERT_NE(tree, nullptr);
      if (c.unchecked) {
        CStdString key = c.unchecked;
        tree->CheckItem(tree->FindItem(key, false), false, true, false);
      }
      bool closed = false;
      app->GetTopWindow()->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        closed = true;
        event.Skip();
      });
      Click("Remove");
      Serve([&] { return !closed; });
      EXPECT_TRUE(closed);
    }
    const std::string log = ReadFile(machine.Host("gui.log"));
    EXPECT_NE(log.find("UninstallEngine: DoUninstall succeeded"), std::string::npos) << log;
    EXPECT_FALSE(PrinterExists("Quorvex QX-400 Series"));
    EXPECT_EQ(fs::exists(machine.Host(std::string(kPackage) + "/Manual/readme.txt")),
              c.manualStays);
    EXPECT_FALSE(fs::exists(machine.Host(std::string(kPackage) + "/Drivers/x64/qx400.inf")));
    // The product's key goes with the last of its components.
    HKEY key = nullptr;
    const LONG opened =
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex\\QX-400 Series", 0, KEY_READ, &key);
    if (opened == ERROR_SUCCESS) RegCloseKey(key);
    EXPECT_EQ(opened == ERROR_SUCCESS, c.manualStays) << (c.unchecked ? c.unchecked : "all");
  }
}

TEST(DemoWindowTest, CancelAsksFirst) {
  struct Case {
    int answer;
    bool closes;
  } cases[] = {{IDNO, false}, {IDYES, true}};
  for (const Case& c : cases) {
    DemoMachine machine;
    machine.answer = c.answer;
    app_test::TestAppOf<WindowedUninstallApp> app({"/M"});
    ASSERT_TRUE(app->OnInit());
    wxWindow* frame = app->GetTopWindow();
    bool closed = false;
    frame->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
      closed = true;
      event.Skip();
    });
    Click("Cancel");
    Serve();
    EXPECT_EQ(machine.boxes, (std::vector<std::string>{"Do you want to quit the uninstaller?"}));
    EXPECT_EQ(closed, c.closes);
    if (!closed) {
      frame->Destroy();
      Serve();
    }
    EXPECT_TRUE(PrinterExists("Quorvex QX-400 Series"));
  }
}

}  // namespace
