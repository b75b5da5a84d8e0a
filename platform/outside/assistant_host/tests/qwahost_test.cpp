// qwahost on a machine: its script, a bad line, a machine without zarnlpa.dll, and the
// assistant started, updated and ended through its ordinals with the callback answered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assistant_host/assistant_host.h"
#include "assistant_host/assistant_script.h"
#include "maintenance_host/maintenance_machine.h"
#include "platform/internal/gdi_surface.h"
#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "status_host/host_test_machine.h"
#include "status_host/status_machine.h"

namespace {

using status_host::Lines;
using status_host::ScriptStep;

class QwaHostMachine : public status_host::HostTestMachine {
 public:
  explicit QwaHostMachine(bool with_assistant = true)
      : HostTestMachine(QVX_QWAHOST, "qwahost.err") {
    maintenance_host::MaintenanceMachineOptions options;
    options.utilities_dll = QVX_UTILITIES_DLL;
    options.outside_dir = QVX_OUTSIDE_DIR;
    options.link_utilities = false;
    std::string why;
    EXPECT_TRUE(maintenance_host::InstallMaintenance(options, &why)) << why;
    status_host::BuiltModules built;
    built.outside_dir = QVX_OUTSIDE_DIR;
    EXPECT_TRUE(status_host::InstallStandIn(built, "zarnlbmp", "zarnlbmp.dll", &why)) << why;
    const std::filesystem::path assistant =
        status_host::HostPath(std::string(maintenance_host::kDriverFolder) + "\\zarnlpa.dll");
    std::filesystem::remove(assistant);
    if (with_assistant) std::filesystem::copy_file(QVX_ASSISTANT_DLL, assistant);
  }

  static std::vector<std::string> Record() {
    return platform::records::ReadLines(platform::MachineRoot() / assistant_host::kAssistantRecord);
  }
};

TEST(AssistantScriptTest, TheAssistantsLinesAndTheSharedOnes) {
  std::vector<ScriptStep> steps;
  status_host::ScriptProblem problem;
  ASSERT_TRUE(assistant_host::ParseAssistantScript(
      "init \"Office\" 100\nset status.iStatus 3\nalert 80 02\ntopic 102\nupdate\n"
      "changecart\nchoose \"A\" \"B C\"\nanswer 7 0\nwait 10\nterminate\n",
      &steps, &problem))
      << problem.text;
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[0].kind, ScriptStep::Init);
  EXPECT_EQ(steps[0].text, "Office");
  EXPECT_EQ(steps[0].number, 100);
  EXPECT_EQ(steps[1].kind, ScriptStep::Set);
  EXPECT_EQ(steps[1].line, 2);
  EXPECT_EQ(steps[2].bytes, (std::vector<BYTE>{0x80, 0x02}));
  EXPECT_EQ(steps[3].number, 102);
  EXPECT_EQ(steps[6].names, (std::vector<std::string>{"A", "B C"}));
  EXPECT_EQ(steps[9].kind, ScriptStep::Terminate);
  ASSERT_TRUE(assistant_host::ParseAssistantScript("printed page.png\n", &steps, &problem));
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].kind, ScriptStep::Printed);
  EXPECT_EQ(steps[0].value, "page.png");

  const struct {
    const char* script;
    int line;
    const char* why;
  } bad[] = {
      {"init \"Office\"\n", 1, "init takes a printer name and a topic"},
      {"update\ntopic x\n", 2, "topic takes a topic number"},
      {"query\n", 1, "no such step: query"},
      {"update now\n", 1, "update takes no arguments"},
      {"init \"Office 100\n", 1, "a quote is left open"},
      {"fly\n", 1, "no such step: fly"},
      {"printed\n", 1, "printed takes a file name"},
      {"printed a.png b.png\n", 1, "printed takes a file name"},
      {"screen \"Office\"\n", 1, "screen takes a window title and a file name"},
  };
  for (const auto& c : bad) {
    EXPECT_FALSE(assistant_host::ParseAssistantScript(c.script, &steps, &problem)) << c.script;
    EXPECT_EQ(problem.line, c.line) << c.script;
    EXPECT_EQ(problem.text, c.why) << c.script;
  }
}

TEST(QwaHostTest, ABadScriptLineIsNamedAndNothingIsCalled) {
  QwaHostMachine machine;
  const auto run = machine.RunHost("init \"Office\" 100\nbytes 00\n");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.errors.find("script.txt(2): no such step: bytes"), std::string::npos) << run.errors;
  EXPECT_TRUE(QwaHostMachine::Record().empty());
}

TEST(QwaHostTest, WithoutTheAssistantDllTheHostSaysSoAndEnds) {
  QwaHostMachine machine(false);
  const auto run = machine.RunHost("init \"Office\" 100\n");
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_NE(run.errors.find("zarnlpa.dll did not load"), std::string::npos) << run.errors;
  EXPECT_TRUE(Lines(QwaHostMachine::Record(), "event=call").empty());
}

TEST(QwaHostTest, TheAssistantStartsTakesItsUpdatesAndEnds) {
  QwaHostMachine machine;
  const auto run = machine.RunHost(
      "set port.iPortType 3\nalert 80 02\ninit \"Office\" 100\nset status.iStatus 2\nupdate\n"
      "topic 102\ninit \"Office\" 500\nupdate\nterminate\n");
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  const auto record = QwaHostMachine::Record();
  EXPECT_EQ(Lines(record, "event=load"), std::vector<std::string>{"event=load\tresult=1"});
  EXPECT_EQ(Lines(record, "event=result"),
            (std::vector<std::string>{
                "event=result\tname=QWAInit\tresult=1",
                "event=result\tname=QWAUpdateStatus\tresult=1",
                // The main window is open: the topic goes to its status update.
                "event=result\tname=QWADisplayTopic\tresult=1",
                // Topic 500 closes at once and tells the host.
                "event=result\tname=QWAInit\tresult=1",
                "event=result\tname=QWAUpdateStatus\tresult=0",
                "event=result\tname=QWATerminateNow\tresult=1",
                "event=result\tname=QWATerminateNow\tresult=1",
            }));
  EXPECT_EQ(Lines(record, "event=callback"),
            std::vector<std::string>{"event=callback\tcode=6\tparam=0\tanswer=0"});
}

TEST(QwaHostTest, ThePrintedPageIsSavedAsAPictureAndNothingPrintedIsAProblem) {
  QwaHostMachine machine;
  auto run = machine.RunHost("printed none.png\n");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.errors.find("nothing was printed"), std::string::npos) << run.errors;
  EXPECT_FALSE(std::filesystem::exists(platform::MachineRoot() / "none.png"));

  // Topic 311 prints the test page on the printer and ends the assistant.
  run = machine.RunHost("init \"Office\" 311\nprinted page.png\n");
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  const auto printed = Lines(QwaHostMachine::Record(), "event=printed");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_NE(printed[0].find("\tdevice=Office\t"), std::string::npos) << printed[0];
  EXPECT_NE(printed[0].find("\tpages=1\tfile=page.png\tsaved=1"), std::string::npos) << printed[0];
  const auto page = platform::gdi::LoadPng(platform::MachineRoot() / "page.png");
  ASSERT_NE(page, nullptr);
  EXPECT_GT(page->width(), 1000);
}

TEST(QwaHostTest, AScreenPictureShowsTheWindowsOverTheWindow) {
  QwaHostMachine machine;
  // Topic 107 drops the features page's second list, a window of its own, 750 ms later.
  const auto run = machine.RunHost(
      "set ink.InkStyle 2\ninit \"Office\" 107\nwait 1000\n"
      "screen \"Quorvex Printer Assistant - Office\" screen.png\n"
      "picture \"Quorvex Printer Assistant - Office\" window.png\nscreen \"Nobody\" none.png\n"
      "terminate\n");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.errors.find("no window \"Nobody\""), std::string::npos) << run.errors;
  const auto screens = Lines(QwaHostMachine::Record(), "event=screen");
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_NE(screens[0].find("\tshown=2\tfile=screen.png\tsaved=1"), std::string::npos)
      << screens[0];
  const auto screen = platform::gdi::LoadPng(platform::MachineRoot() / "screen.png");
  const auto window = platform::gdi::LoadPng(platform::MachineRoot() / "window.png");
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(screen->width(), window->width());
  EXPECT_EQ(screen->height(), window->height());
  // The same window, with the list over it.
  EXPECT_FALSE(platform::gdi::SameSurfaces(*screen, *window));
}

}  // namespace
