// The demo's main window: the package's components and printer in the uninstall tree, its
// pictures in English and Hebrew, Remove with all or some items checked up to the end page and
// the restart question, which ends with the machine that "/S:" leaves, and Cancel.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

#include "app/control_directory.h"
#include "app/ipc_gui.h"
#include "app/message_dialog.h"
#include "app_machine.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/restart_handling.h"
#include "engine/logs/uninstall_log.h"
#include "engine/toolkit/wx_string.h"
#include "platform/modules.h"
#include "platform/records/shutdown.h"
#include "platform/regfile.h"
#include "platform/testing/test_machine.h"
#include "script/script_control.h"
#include "windowed/windowed_app.h"
#include "windows/text_window.h"
#include "windows/tree.h"
#include "winspool.h"

namespace {

// Every status text the engine sent, in order: a text shown and replaced between two idle
// times of the GUI thread is seen too. Registered before any application, so it is asked
// first, and it lets the text window show the text.
std::vector<std::string>& EngineStatuses() {
  static std::vector<std::string> statuses;
  return statuses;
}
const bool kStatusesRecorded = [] {
  AddStatusTextKind([](wxWindow*, const CStdString& text) {
    EngineStatuses().push_back(text);
    return false;
  });
  return true;
}();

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
    ControlDirectory::Get().ResetForTest();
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

// The rows of the end page's list of what was removed.
std::vector<std::string> RemovedItems() {
  auto* list = dynamic_cast<wxListCtrl*>(ControlDirectory::Get().WindowFromName("RemovedList"));
  std::vector<std::string> items;
  if (!list) return items;
  for (long row = 0; row < list->GetItemCount(); ++row)
    items.push_back(std::string(FromWxString(list->GetItemText(row, 0))));
  return items;
}

TEST(DemoWindowTest, TheTreeListsThePackageInEnglishAndHebrew) {
  struct Case {
    const char* language;
    std::vector<std::string> items;
  } cases[] = {
      {"en",
       {"Printers=Printers 2", "Printers.Printer0=Quorvex QX-400 Series 2",
        "Assistant=Printer Assistant 2", "Drivers=Printer driver 2",
        "InkjetSettings=Inkjet settings 2", "Manual=User's manual 2",
        "Network=Network printing 2"}},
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
      EXPECT_EQ(items.size(), 7u) << c.language;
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
    std::vector<std::string> removed;   // the end page's list
    bool restart;                       // the answer to the restart question
    std::vector<const char*> statuses;  // among the progress popup's status texts
  } cases[] = {
      {nullptr,
       false,
       {"Printers", "Printer Assistant", "Printer driver", "Inkjet settings", "User's manual",
        "Network printing"},
       true,
       {"Quorvex QX-400 Series", "Removing Printer driver...", "Removing User's manual..."}},
      {"Manual",
       true,
       {"Printers", "Printer Assistant", "Printer driver", "Inkjet settings", "Network printing"},
       false,
       {"Removing Printer driver..."}},
  };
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
      // The progress popup's status: the page of its text window as the GUI thread goes idle
      // while the engine runs, and every text the engine sent.
      std::vector<std::string> pages;
      auto watch = [&](wxIdleEvent& event) {
        auto* status = dynamic_cast<TextWindow*>(ControlDirectory::Get().WindowFromName("Status"));
        const std::string text = status ? std::string(status->GetPageSource()) : std::string();
        if (status && (pages.empty() || pages.back() != text)) pages.push_back(text);
        event.Skip();
      };
      EngineStatuses().clear();
      wxTheApp->Bind(wxEVT_IDLE, watch);
      Click("Remove");
      wxTheApp->Unbind(wxEVT_IDLE, watch);
      const std::vector<std::string> statuses = EngineStatuses();
      for (const char* status : c.statuses)
        EXPECT_NE(std::find(statuses.begin(), statuses.end(), status), statuses.end())
            << status << " among " << ::testing::PrintToString(statuses);
      // The popup shows them as its text window's page.
      EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [](const std::string& page) {
        return page.find(">Removing ") != std::string::npos;
      })) << ::testing::PrintToString(pages);
      // The end page takes the place of the choice and lists what was checked.
      Serve([] { return !ControlDirectory::Get().WindowFromName("Finish"); });
      EXPECT_FALSE(closed);
      wxWindow* choose = ControlDirectory::Get().WindowFromName("Choose");
      ASSERT_NE(choose, nullptr);
      EXPECT_FALSE(choose->IsShown());
      EXPECT_EQ(RemovedItems(), c.removed);
      // Network printing's removal asked for a restart: the page says so, and Finish asks
      // whether to restart now.
      wxWindow* note = ControlDirectory::Get().WindowFromName("RestartNote");
      ASSERT_NE(note, nullptr);
      EXPECT_TRUE(note->IsShown());
      machine.answer = c.restart ? IDYES : IDNO;
      Click("Finish");
      Serve([&] { return !closed; });
      EXPECT_TRUE(closed);
      // Network printing's uninstall actions tell the window side as they run, before the
      // end page's question.
      EXPECT_EQ(machine.boxes,
                (std::vector<std::string>{
                    "\nThe network scan service and the printer's network port were removed.",
                    "Windows must be restarted to finish removing the "
                    "QX-400 Series software. Restart now?"}));
    }
    const auto restarts = platform::shutdown::Requests();
    EXPECT_EQ(restarts.size(), c.restart ? 1u : 0u);
    if (!restarts.empty()) {
      EXPECT_EQ(restarts[0].action, "reboot");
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

// What an uninstall leaves of the machine: drive C's files with their sizes and the registry,
// without the run's own log and the script in the temporary folder.
std::string MachineState(const DemoMachine& machine) {
  const fs::path drive = machine.Host("");
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(drive)) {
    const std::string name = entry.path().lexically_relative(drive).generic_string();
    if (name == "gui.log" || name.find("/Temp/") != std::string::npos) continue;
    files.push_back(name + (entry.is_directory() ? "/" : " " + std::to_string(entry.file_size())));
  }
  std::sort(files.begin(), files.end());
  std::string state;
  for (const std::string& file : files) state += file + "\n";
  for (const char* root : {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER"}) {
    std::string exported;
    EXPECT_EQ(platform::regfile::Export(root, platform::regfile::Format::kRegedit4, &exported), 0u);
    state += exported;
  }
  return state;
}

TEST(DemoWindowTest, RemoveAllEndsAsTheSilentRun) {
  std::string silent;
  {
    DemoMachine machine;
    app_test::TestAppOf<WindowedUninstallApp> app({"/S:", "/O:C:\\gui.log"});
    EXPECT_FALSE(app->OnInit());
    const std::string log = ReadFile(machine.Host("gui.log"));
    EXPECT_NE(log.find("UninstallEngine: DoUninstall succeeded"), std::string::npos) << log;
    silent = MachineState(machine);
  }
  DemoMachine machine;
  {
    app_test::TestAppOf<WindowedUninstallApp> app({"/M", "/O:C:\\gui.log"});
    ASSERT_TRUE(app->OnInit());
    bool closed = false;
    app->GetTopWindow()->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
      closed = true;
      event.Skip();
    });
    Click("Remove");
    // The end page, then Finish; the restart that the question offers is declined, as "/S:"
    // restarts nothing.
    Serve([] { return !ControlDirectory::Get().WindowFromName("Finish"); });
    machine.answer = IDNO;
    Click("Finish");
    Serve([&] { return !closed; });
    EXPECT_TRUE(closed);
  }
  const std::string log = ReadFile(machine.Host("gui.log"));
  EXPECT_NE(log.find("UninstallEngine: DoUninstall succeeded"), std::string::npos) << log;
  // Network printing's uninstall actions told the window side.
  EXPECT_EQ(std::count_if(machine.boxes.begin(), machine.boxes.end(),
                          [](const std::string& box) {
                            return box.find(
                                       "The network scan service and the printer's network "
                                       "port were removed.") != std::string::npos;
                          }),
            1)
      << log;
  const std::string windowed = MachineState(machine);
  EXPECT_NE(silent.find("WINDOWS/notepad.exe"), std::string::npos);
  EXPECT_NE(silent.find("[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Spooler]"),
            std::string::npos);
  EXPECT_EQ(windowed, silent);
  EXPECT_EQ(silent.find("QX4NetScan"), std::string::npos);
  EXPECT_EQ(silent.find("IP_192.168.1.40"), std::string::npos);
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
