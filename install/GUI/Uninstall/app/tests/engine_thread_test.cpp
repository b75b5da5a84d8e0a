// The threaded engine run: the channel's requests applied on the GUI thread, the progress popup,
// the wait, the end of the application while a request waits, and one channel for every run.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>

#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "app/control_directory.h"
#include "app/ipc_gui.h"
#include "app_machine.h"
#include "engine/foundation/ini_section.h"
#include "fake_host.h"
#include "platform/testing/child_environment.h"
#include "platform/testing/eventually.h"
#include "script/script_control.h"

namespace {

using app_test::AppMachine;
using app_test::Has;
using app_test::TestApp;

// The GUI thread's loop while `running` holds.
void ServeWhile(const std::function<bool()>& running) {
  // The tests run outside the toolkit's main loop, so a loop of their own is made active for as
  // long as this function runs.
  wxGUIEventLoop loop;
  wxEventLoopActivator activate(&loop);
  // The deadline keeps a writer that hangs from blocking the test program; the checks after the
  // call then fail instead.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (running() && std::chrono::steady_clock::now() < deadline) {
    loop.DispatchTimeout(10);
    // Calls queued from other threads are processed here explicitly, because dispatching by hand
    // does not go through the loop's normal run.
    wxTheApp->ProcessPendingEvents();
  }
}

// The engine's side of the channel in a second process.
class Writer {
 public:
  Writer(const std::filesystem::path& out, std::vector<std::string> requests) : out_(out) {
    platform::testing::ChildEnvironment environment;
    const std::string program = QVX_TEST_PROGRAMS "/uninstall_app_tests_channel_writer";
    std::vector<std::string> args{program, out.string()};
    args.insert(args.end(), requests.begin(), requests.end());
    // The pointers refer to the strings in args, so args must be complete before they are taken.
    // The list ends with a null pointer, as posix_spawn requires.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv.data(), environment.get());
  }
  ~Writer() {
    // A writer that still runs is killed and then waited for, so no process is left behind. Once
    // running() has collected it, its pid must not be used again, which reaped_ ensures.
    if (running()) kill(pid_, SIGKILL);
    if (!reaped_) waitpid(pid_, nullptr, 0);
  }
  bool running() {
    if (reaped_) return false;
    // With WNOHANG the call returns at once: 0 while the child runs, its pid when it has ended.
    // That second answer comes just once, so it is remembered.
    if (waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
    return !reaped_;
  }
  std::string output() const { return engine_test::ReadHostFile(out_); }

 private:
  std::filesystem::path out_;
  pid_t pid_ = 0;
  int status_ = 0;
  bool reaped_ = false;
};

// The window side of a run: a frame with two gauges and a status text in the directory.
struct ProgressWindow {
  explicit ProgressWindow(const char* suffix = "") {
    frame = new wxFrame(nullptr, wxID_ANY, "progress");
    ControlDirectory& directory = ControlDirectory::Get();
    gauge = new wxGauge(frame, wxID_ANY, 10);
    step = new wxGauge(frame, wxID_ANY, 10);
    status = new wxTextCtrl(frame, wxID_ANY);
    // The suffix keeps the names apart when two windows exist together, as in "Gauge1" and
    // "Gauge2".
    directory.SetWindow(directory.Register(std::string("Gauge") + suffix), gauge);
    directory.SetWindow(directory.Register(std::string("Step") + suffix), step);
    directory.SetWindow(directory.Register(std::string("Status") + suffix), status);
  }
  ~ProgressWindow() { frame->Destroy(); }
  wxFrame* frame;
  wxGauge* gauge;
  wxGauge* step;
  wxTextCtrl* status;
};

constexpr const char kLanguage[] = "[Global]\nERROR_TITLE=Error\n[Sec]\nKey=Removing files\n";

TEST(EngineChannelTest, RequestsOfAnotherProcessTakeEffectBeforeTheirAnswer) {
  AppMachine machine;
  // The language file has to be replaced before OnInit, which loads it.
  machine.Write(std::string(app_test::kConfigFolder) + "/NLS/en.nls", kLanguage);
  TestApp app({"/M"});
  app->OnInit();
  ProgressWindow window;
  IpcGui channel(*app, "Gauge", "Status", "Step");
  // The server side must be open before the writer process starts sending.
  ASSERT_TRUE(channel.Initialize(IpcHandler::kServer));
  const auto out = machine.Host("writer.txt");
  std::string seenAtBox;
  SetMessageBoxSeam([&](const MessageBoxQuestion& box) {
    machine.boxes.push_back({box.caption, box.message, box.flags});
    // The first box takes a copy of what the writer has reported so far. The added "|" makes the
    // copy non-empty even when the report is empty, so the second box does not replace it.
    if (seenAtBox.empty()) seenAtBox = engine_test::ReadHostFile(out) + "|";
    return IDOK;
  });
  // A request is written as code, number and text. Here 0 and 1 set the ranges of the two gauges,
  // 2 advances both, 3 sets the status text, 4 shows a box and 5 adds a program for the exit. Code
  // 9 changes nothing but is answered all the same.
  Writer writer(out, {"0:100:", "1:40:", "2:5:", "3:0:%Sec.Key%", "4:0:T\\nBody", "5:0:prog /x",
                      "9:7:ignored", "4:0:no title"});
  ServeWhile([&] { return writer.running(); });
  EXPECT_EQ(writer.output(),
            "sent 0 answered\nsent 1 answered\nsent 2 answered\nsent 3 answered\n"
            "sent 4 answered\nsent 5 answered\nsent 9 answered\nsent 4 answered\ndone\n");
  EXPECT_EQ(window.gauge->GetRange(), 100);
  EXPECT_EQ(window.gauge->GetValue(), 5);
  EXPECT_EQ(window.step->GetRange(), 40);
  EXPECT_EQ(window.step->GetValue(), 5);
  EXPECT_EQ(window.status->GetValue(), "Removing files");
  ASSERT_EQ(machine.boxes.size(), 2u);
  // The text before the first line break becomes the caption, and the message starts with the
  // break itself. Without a break the caption stays empty.
  EXPECT_EQ(machine.boxes[0].caption, "T");
  EXPECT_EQ(machine.boxes[0].message, "\nBody");
  EXPECT_EQ(machine.boxes[0].flags, unsigned(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
  EXPECT_EQ(machine.boxes[1].caption, "");
  EXPECT_EQ(machine.boxes[1].message, "no title");
  // The box was asked for while the engine still waited for its answer.
  EXPECT_FALSE(Has(seenAtBox, "sent 5"));
  EXPECT_EQ(app->GetExitPrograms(), (std::vector<CStdString>{"prog /x"}));
}

TEST(EngineChannelTest, OutOfRangeRequestsChangeNothing) {
  AppMachine machine;
  TestApp app({"/M"});
  app->OnInit();
  ProgressWindow window;
  window.gauge->SetRange(50);
  window.gauge->SetValue(20);
  // The status and step names are not registered, so requests for them find no control and must
  // still be answered.
  IpcGui channel(*app, "Gauge", "Nothing", "NoStep");
  ASSERT_TRUE(channel.Initialize(IpcHandler::kServer));
  // The gauge starts at 20 of 50: the range of -5 is ignored, the step of 1000 stops at 50, and
  // the step of -2000 stops at 0.
  Writer writer(machine.Host("writer.txt"), {"0:-5:", "2:1000:", "3:0:text", "2:-2000:"});
  ServeWhile([&] { return writer.running(); });
  EXPECT_TRUE(Has(writer.output(), "done"));
  EXPECT_EQ(window.gauge->GetRange(), 50);
  EXPECT_EQ(window.gauge->GetValue(), 0);  // up to the end of the range, then down to 0
  EXPECT_EQ(window.status->GetValue(), "");
}

TEST(EngineChannelTest, ClosingWhileARequestWaitsEndsAtOnce) {
  AppMachine machine;
  const auto out = machine.Host("writer.txt");
  // The window is created outside the inner block, so its gauge can still be read after the
  // application and the channel have gone.
  ProgressWindow window;
  std::chrono::steady_clock::duration took{};
  {
    TestApp app({"/M"});
    app->OnInit();
    // The channel is held by a plain pointer because the test deletes it at a chosen moment,
    // inside the measured time.
    auto* channel = new IpcGui(*app, "Gauge", "Status", "Step");
    ASSERT_TRUE(channel->Initialize(IpcHandler::kServer));
    Writer writer(out, {"0:77:"});
    // Nothing serves the GUI thread's events: the request waits there.
    ASSERT_TRUE(platform::testing::Eventually([&] { return channel->HasWaitingRequest(); }));
    const auto start = std::chrono::steady_clock::now();
    channel->Shutdown();
    delete channel;
    took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(platform::testing::Eventually([&] { return !writer.running(); }));
    EXPECT_EQ(writer.output(), "sent 0 answered\ndone\n");
  }
  EXPECT_LT(took, std::chrono::seconds(1));
  // Whatever the deleted channel left in the queue runs now; it must neither reach the channel nor
  // set the gauge's range to 77.
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(window.gauge->GetRange(), 10);  // acknowledged, not applied
}

// A popup of the progress template: its content window holds the gauge and the status text.
class ProgressPopup : public wxDialog {
 public:
  explicit ProgressPopup(std::vector<int>& results)
      : wxDialog(nullptr, wxID_ANY, "Progress"), results_(results) {
    // The controls sit one level below the dialog, on a panel, so they are not its direct
    // children.
    auto* content = new wxPanel(this);
    ControlDirectory& directory = ControlDirectory::Get();
    directory.SetWindow(directory.Register("PopupGauge"), new wxGauge(content, wxID_ANY, 10));
    directory.SetWindow(directory.Register("PopupStatus"), new wxTextCtrl(content, wxID_ANY));
  }
  int ShowModal() override {
    // The modal result is recorded here because the caller under test creates the popup and the
    // test holds no pointer to it.
    results_.push_back(wxDialog::ShowModal());
    return results_.back();
  }

 private:
  std::vector<int>& results_;
};

class PopupApp : public UninstallApp {
 public:
  wxDialog* CreatePopup(const CStdString& name) override {
    // The name is noted before it is checked, so a request for an unknown popup shows up as well,
    // although it gets a null pointer.
    popups.push_back(name);
    return name == "Progress" ? new ProgressPopup(results) : nullptr;
  }
  std::vector<CStdString> popups;
  std::vector<int> results;
};

// The script engine runs the statements; the uninstaller's extension takes StartUninstall.
class RunFixture : public ::testing::Test {
 protected:
  // The member machine is declared before app, so its files are in place when the application is
  // made, and it is destroyed after the application has exited.
  RunFixture() : app({"/M", "/O:C:\\run.log"}), application(host) {
    machine.Write(std::string(app_test::kConfigFolder) + "/NLS/en.nls", kLanguage);
    app->OnInit();
    // Puts an entry in the [Uninstall] section; the fixture itself sets up no printers, drivers or
    // components.
    app->GetUninstallScript().SetValue("Uninstall", "Nothing", "1");
  }
  ~RunFixture() override {
    // The script engine's state is static and outlives the test, so the pointers to the host, the
    // application and the extension are taken out before those objects are destroyed.
    ScriptControl::SetHost(nullptr);
    ScriptControl::Initialize(nullptr, nullptr, "none.cgf");
  }
  // Runs the section's statements, then one more.
  void Run(const std::string& statement) {
    // The added statement sets After, which proves that the script went on behind the statement
    // under test.
    machine.Write("config/run.cgf", "[Run]\n" + statement + "\nSetVariable(After, ran)\n");
    ASSERT_TRUE(
        ScriptControl::Initialize(&application, &app->GetScriptExtension(), "C:\\config\\run.cgf"));
    ScriptControl::SetHost(&host);
    // Cleared before the run, so that a value left by an earlier Run in the same test cannot pass
    // for a new one.
    app->GetVariables()["After"] = "";
    ASSERT_TRUE(ScriptControl::parseSection("Run"));
    ScriptControl::RunScript(nullptr);
  }
  size_t Count(const std::string& line) {
    const std::string log = machine.Read("run.log");
    size_t count = 0;
    for (size_t at = 0; (at = log.find(line, at)) != std::string::npos; ++at) ++count;
    return count;
  }

  AppMachine machine;
  app_test::TestAppOf<PopupApp> app;
  script_test::FakeHost host;
  script_test::FakeApplication application;
};

TEST_F(RunFixture, ThePopupShowsUntilTheEngineReturns) {
  Run("StartUninstall(Progress, PopupGauge, PopupStatus)");
  EXPECT_EQ(app->popups, (std::vector<CStdString>{"Progress"}));
  // The single result shows that the popup was opened once and also closed, with no one there to
  // press a button.
  EXPECT_EQ(app->results, (std::vector<int>{5100}));
  EXPECT_EQ(app->GetVariables()["After"], "ran");
  EXPECT_EQ(Count("UninstallEngine: DoUninstall C:"), 1u);
  EXPECT_EQ(Count("channel connected"), 1u);
  EXPECT_FALSE(app->GetRebootFlag());
}

TEST_F(RunFixture, WaitingServesTheChannelWithoutAPopup) {
  ProgressWindow window;
  // The popup is named here too, but "wait" keeps it from being created; the empty fourth argument
  // leaves out the step gauge.
  Run("StartUninstall(Progress, Gauge, Status, , wait)");
  EXPECT_TRUE(app->popups.empty());
  EXPECT_EQ(app->GetVariables()["After"], "ran");
  EXPECT_EQ(Count("UninstallEngine: DoUninstall C:"), 1u);
  // The run's weight came over the channel while the GUI thread waited.
  EXPECT_EQ(window.gauge->GetRange(), 1);
  EXPECT_EQ(Count("no answer to request"), 0u);
}

TEST_F(RunFixture, WithoutTheEngineThePopupStillCloses) {
  // The engine is removed after the application has started, so the failure falls into the run
  // itself. The popup must end with the same result as after a good run, or the script would stay
  // blocked.
  machine.InstallEngine("");
  Run("StartUninstall(Progress, PopupGauge, PopupStatus)");
  EXPECT_EQ(app->results, (std::vector<int>{5100}));
  EXPECT_EQ(Count("InstallEngine::loadTheDll: could not load "), 2u);
  EXPECT_EQ(Count("InstallEngine::ourGetProcAddress: DLL has not been loaded."), 5u);
  EXPECT_FALSE(app->GetRebootFlag());
  EXPECT_EQ(app->GetVariables()["After"], "ran");
}

TEST_F(RunFixture, ASecondRunUsesTheOneChannelWithItsOwnNames) {
  ProgressWindow first("1");
  ProgressWindow second("2");
  Run("StartUninstall(Progress, Gauge1, Status1, , wait)");
  // The pointer is kept to show that the second run uses the same channel object and does not make
  // another.
  IpcGui* channel = app->GetIpc();
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(first.gauge->GetRange(), 1);
  // The script has its file now: the second run performs it again, on the second window.
  Run("StartUninstall(Progress, Gauge2, Status2, , wait)");
  EXPECT_EQ(app->GetIpc(), channel);
  // The channel takes over the names of the second run, so progress goes to the second window;
  // both gauges start with a range of 10, which makes the change to 1 visible.
  EXPECT_EQ(channel->GetProgressGauge(), "Gauge2");
  EXPECT_EQ(second.gauge->GetRange(), 1);
  // The engine connects anew for each of the two runs, even though the channel object stays the
  // same.
  EXPECT_EQ(Count("channel connected"), 2u);
  EXPECT_EQ(Count("no answer to request"), 0u);
}

TEST_F(RunFixture, WithoutProgressNamesTheRunStaysOnThisThread) {
  // With the popup, gauge and status names empty, no channel is created. The engine notes that
  // nobody serves it, and the script still runs to its end.
  Run("StartUninstall(, , , , wait)");
  EXPECT_EQ(app->GetIpc(), nullptr);
  EXPECT_EQ(Count("no uninstaller serves the channel"), 1u);
  EXPECT_EQ(app->GetVariables()["After"], "ran");
}

}  // namespace
