// The program action: the command line it starts and where, its three modes, the uninstall log
// handed over around a waited-for program, the progress of the wait, the normal-user token.
#include "engine/actions/run_program_action.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/actions/run_lib_action.h"
#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "platform/modules.h"
#include "platform/records/launch_record.h"
#include "platform/testing/clock.h"
#include "recording_gui_transfer.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::ReadHostFile;
using engine_test::RecordingGuiTransfer;
using engine_test::WriteHostFile;

RunProgramAction Make(ActionParams params, bool as_user = false) {
  return RunProgramAction(params, as_user);
}

class RunProgramActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetUninstallLog();
    UninstallLog& log = GetUninstallLog();
    log.mProductId = "QX400";
    log.mCurrentComponent = "Driver";
    log.AddItem(UninstallLog::kFile, "", "C:\\WINDOWS\\unsaved.dll");
  }
  void TearDown() override { ResetUninstallLog(); }

  // A program of the machine: a script with its run bit.
  void Program(const std::string& relative, const std::string& script) {
    const auto path = m_.host(relative);
    WriteHostFile(path, "#!/bin/sh\n" + script + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
  }
  std::filesystem::path LogFile() { return m_.host("WINDOWS/system32/QorFiles.ulf"); }
  std::vector<platform::launches::LaunchRecord> Launches() { return platform::launches::Read(); }

  MachineWithLog m_;
};

TEST_F(RunProgramActionTest, AWaitedProgramSeesTheLogAndMovesTheProgressOncePerSecond) {
  // The program keeps the log as it found it, adds a section of its own, and runs until it is
  // told to end; it ends with a failure code, which the action does not look at.
  const auto go = m_.host("Tools/go");
  Program("Tools/setup.exe", "cp '" + LogFile().string() + "' '" + m_.host("seen.ulf").string() +
                                 "'\nprintf '[FromProgram]\\r\\nKey=Value\\r\\n' >> '" +
                                 LogFile().string() + "'\nwhile [ ! -e '" + go.string() +
                                 "' ]; do sleep 0.01; done\nexit 3");
  auto action = Make({"C:\\Tools\\setup.exe", "TRUE", "20", "/quiet"});
  EXPECT_EQ(action.mWeight, 20u);
  RecordingGuiTransfer gui;
  platform::clock::ManualClock manual;
  std::atomic<bool> returned{false};
  std::atomic<int> seconds{0};
  std::thread stepper([&] {
    // A second at a time: each one the wait sees is one unit. A step made before a wait began
    // is not seen by it, so a step that brought no unit is made again. Five seconds more after
    // the twentieth unit must bring none.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int after_last = 0;
    while (!returned && std::chrono::steady_clock::now() < deadline && after_last < 5) {
      const uint32_t before = gui.Progress();
      platform::clock::Advance(1000);
      ++seconds;
      const auto step_end = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
      while (gui.Progress() == before && std::chrono::steady_clock::now() < step_end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (gui.Progress() >= 20) ++after_last;
    }
    WriteHostFile(go, "");  // never leave the program, and the action, waiting
  });
  const bool result = action.Perform();
  returned = true;
  stepper.join();

  EXPECT_TRUE(result) << m_.Log();
  EXPECT_EQ(gui.advances, std::vector<uint32_t>(20, 1u));
  EXPECT_GE(seconds.load(), 25);
  EXPECT_EQ(action.mWeight, 0u);
  const auto launches = Launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].command_line, "\"C:\\Tools\\setup.exe\" /quiet");
  EXPECT_TRUE(CStdString(launches[0].folder).EqualsNoCase("C:\\Tools"));
  EXPECT_EQ(launches[0].flags, 0x228u);
  EXPECT_EQ(launches[0].show, SW_SHOWNA);
  // Saved before the start, read again after the end.
  EXPECT_NE(ReadHostFile(m_.host("seen.ulf")).find("C:\\WINDOWS\\unsaved.dll"), std::string::npos);
  EXPECT_EQ(GetUninstallLog().GetValue("FromProgram", "Key"), "Value");
  EXPECT_TRUE(GetUninstallLog().HasItem(UninstallLog::kFile, "", "C:\\WINDOWS\\unsaved.dll"));
}

TEST_F(RunProgramActionTest, TheModesAndTheirCommandLines) {
  Program("Tools/setup.exe", "exit 0");
  struct Case {
    const char* mode;
    const char* arguments;
    bool launched;
    bool saved;
    const char* handed_over;  // the command line the GUI was given, or null
  };
  const Case cases[] = {
      {"true", "/quiet", true, true, nullptr},
      {"FALSE", "/quiet", true, false, nullptr},
      {"runlater", "/quiet", false, false, "\"C:\\Tools\\setup.exe\" /quiet"},
      {"RunLater", "", false, false, "\"C:\\Tools\\setup.exe\" "},
      {"sometimes", "/x", false, false, "\"C:\\Tools\\setup.exe\" /x"},
      {"", "/x", false, false, "\"C:\\Tools\\setup.exe\" /x"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(LogFile());
    std::filesystem::remove(platform::launches::RecordPath());
    RecordingGuiTransfer gui;
    auto action = Make({"C:\\Tools\\setup.exe", c.mode, "5", c.arguments});
    EXPECT_TRUE(action.Perform()) << c.mode;
    const auto launches = Launches();
    ASSERT_EQ(launches.size(), c.launched ? 1u : 0u) << c.mode;
    if (c.launched) {
      EXPECT_EQ(launches[0].command_line, "\"C:\\Tools\\setup.exe\" /quiet") << c.mode;
      EXPECT_TRUE(CStdString(launches[0].folder).EqualsNoCase("C:\\Tools")) << c.mode;
      EXPECT_EQ(launches[0].flags, 0x228u) << c.mode;
      EXPECT_EQ(launches[0].show, SW_SHOWNA) << c.mode;
    }
    EXPECT_EQ(std::filesystem::exists(LogFile()), c.saved) << c.mode;
    if (c.handed_over) {
      ASSERT_EQ(gui.requests.size(), 1u) << c.mode;
      EXPECT_EQ(gui.requests[0].type, 5);
      EXPECT_EQ(gui.requests[0].text, c.handed_over);
      EXPECT_EQ(gui.requests[0].value, -1);
    } else {
      EXPECT_TRUE(gui.requests.empty()) << c.mode;
    }
  }
}

TEST_F(RunProgramActionTest, FailuresAreLoggedByTheProgramsName) {
  struct Case {
    ActionParams params;
    const char* line;
  };
  const Case cases[] = {
      {{"C:\\Tools\\none.exe", "TRUE"}, "RunProgramAction::Perform: could not run none.exe.\r\n"},
      {{"C:\\Tools\\gone.exe", "FALSE"}, "RunProgramAction::Perform: could not run gone.exe.\r\n"},
      // Without a GUI nobody would start it later.
      {{"C:\\Tools\\later.exe", "RunLater"},
       "RunProgramAction::Perform: could not run later.exe.\r\n"},
      {{}, "RunProgramAction::Perform: could not run .\r\n"},
  };
  for (const Case& c : cases) {
    auto action = Make(c.params);
    EXPECT_FALSE(action.Perform()) << c.line;
    EXPECT_TRUE(m_.LogHas(c.line)) << c.line;
  }
  EXPECT_TRUE(Launches().empty());
}

TEST_F(RunProgramActionTest, AsUserRunsWithANormalUsersTokenOrOurOwn) {
  Program("Tools/setup.exe", "exit 0");
  auto as_user = Make({"C:\\Tools\\setup.exe", "TRUE"}, true);
  EXPECT_TRUE(as_user.mAsUser);
  EXPECT_TRUE(as_user.Perform()) << m_.Log();
  platform::modules::HideEntry("advapi32.dll", "SaferComputeTokenFromLevel");
  EXPECT_TRUE(as_user.Perform()) << m_.Log();
  platform::modules::ShowAll();
  auto plain = Make({"C:\\Tools\\setup.exe", "FALSE"});
  EXPECT_TRUE(plain.Perform());
  const auto launches = Launches();
  ASSERT_EQ(launches.size(), 3u);
  EXPECT_EQ(launches[0].api, "CreateProcessAsUserA");
  EXPECT_FALSE(launches[0].user.empty());
  EXPECT_EQ(launches[1].api, "CreateProcessA");
  EXPECT_EQ(launches[2].api, "CreateProcessA");
}

TEST_F(RunProgramActionTest, WeightAndProgressWithoutAGui) {
  struct Case {
    const char* weight;
    uint32_t value;
  };
  for (const Case& c :
       {Case{"20", 20}, Case{"7 seconds", 7}, Case{"", 0}, Case{"abc", 0}, Case{"-3", 0}}) {
    EXPECT_EQ(Make({"C:\\a.exe", "TRUE", c.weight}).mWeight, c.value) << c.weight;
  }
  auto action = Make({"C:\\a.exe", "TRUE", "3"});
  action.advanceProgress(1);  // nobody to tell: the weight stays
  EXPECT_EQ(action.mWeight, 3u);
  RecordingGuiTransfer gui;
  action.advanceProgress(2);
  action.advanceProgress(5);
  action.advanceProgress(1);
  EXPECT_EQ(gui.advances, (std::vector<uint32_t>{2, 1}));
  EXPECT_EQ(action.mWeight, 0u);
}

TEST_F(RunProgramActionTest, EqualByCommandLineAndMode) {
  auto a = Make({"C:\\Tools\\Setup.exe", "TRUE", "20", "/quiet"});
  auto same = Make({"c:\\tools\\setup.EXE", "true", "5", "/QUIET"}, true);
  auto other_mode = Make({"C:\\Tools\\setup.exe", "FALSE", "20", "/quiet"});
  auto other_arguments = Make({"C:\\Tools\\setup.exe", "TRUE", "20", "/silent"});
  auto other_program = Make({"C:\\Other\\setup.exe", "TRUE", "20", "/quiet"});
  ActionParams lib_params{"C:\\Tools\\setup.exe", "Fn", "/quiet"};
  RunLibAction lib(lib_params);
  EXPECT_TRUE(a.IsEqual(same));
  EXPECT_FALSE(a.IsEqual(other_mode));
  EXPECT_FALSE(a.IsEqual(other_arguments));
  EXPECT_FALSE(a.IsEqual(other_program));
  EXPECT_FALSE(a.IsEqual(lib));
}

}  // namespace
