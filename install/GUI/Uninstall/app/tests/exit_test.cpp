// The exit question, the footer, the programs the engine queued and the restart.
#include <gtest/gtest.h>

#include "app_machine.h"
#include "engine/foundation/nls_file.h"
#include "platform/records/launch_record.h"
#include "platform/records/shutdown.h"

namespace {

using app_test::AppMachine;
using app_test::Has;
using app_test::TestApp;

// Checks what leaving the application does once the exit question is answered. The fixture gives
// each test a machine, an application with two queued commands and a log file. A test sets
// machine.answer to the button the box reports, calls QueryExit, then reads the boxes, the log,
// the launch records and the shutdown requests. After a yes, rebootRequired decides between
// starting the queued programs and asking for a restart.
constexpr const char kCmd[] = "C:\\WINDOWS\\system32\\cmd.exe";

class ExitTest : public ::testing::Test {
 protected:
  ExitTest() {
    GetDebugLog().SetFileName("C:\\exit.log");
    NlsFile::InitializeFromFiles(
        PathObject("C:\\Program Files\\Quorvex\\QX-400 Series\\Config\\NLS\\x"), "en");
    app->GetExitPrograms() = {std::string(kCmd) + " /c exit 1", std::string(kCmd) + " /c exit 2"};
  }
  // Declared before app, so the application is built on a machine that exists and is destroyed
  // before it.
  AppMachine machine;
  TestApp app{{}};
};

TEST_F(ExitTest, NoStays) {
  machine.answer = IDNO;
  EXPECT_FALSE(app->QueryExit());
  ASSERT_EQ(machine.boxes.size(), 1u);
  // MB_DEFBUTTON2 makes No the default, so a stray Enter does not end the uninstaller.
  EXPECT_EQ(machine.boxes[0].flags, unsigned(MB_YESNO | MB_DEFBUTTON2 | MB_TASKMODAL));
  EXPECT_FALSE(Has(machine.Read("exit.log"), "* Finished"));
  EXPECT_TRUE(platform::launches::Read().empty());
}

TEST_F(ExitTest, YesStartsTheQueuedProgramsInOrder) {
  machine.answer = IDYES;
  EXPECT_TRUE(app->QueryExit());
  EXPECT_TRUE(Has(machine.Read("exit.log"), "* Finished Uninstallation GUI : "));
  const auto launches = platform::launches::Read();
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_EQ(launches[0].command_line, std::string(kCmd) + " /c exit 1");
  EXPECT_EQ(launches[1].command_line, std::string(kCmd) + " /c exit 2");
  for (const auto& launch : launches) {
    EXPECT_EQ(launch.flags, 0x228u);
    EXPECT_EQ(launch.folder, "C:\\WINDOWS\\system32");
  }
  EXPECT_TRUE(platform::shutdown::Requests().empty());
}

TEST_F(ExitTest, RebootRequiredRestartsInstead) {
  machine.answer = IDYES;
  rebootRequired = true;
  EXPECT_TRUE(app->QueryExit());
  EXPECT_EQ(platform::shutdown::Requests().size(), 1u);
  EXPECT_TRUE(platform::launches::Read().empty());
}

TEST_F(ExitTest, WithoutPromptNoQuestion) {
  EXPECT_FALSE(app->ExitApp(false));  // no top window to close
  EXPECT_TRUE(app->IsExiting());
  // The exit is already marked as under way although no window was closed, so QueryExit agrees
  // without a box.
  EXPECT_TRUE(app->QueryExit());
  EXPECT_TRUE(machine.boxes.empty());
}

TEST_F(ExitTest, BaseQuestionFailedBoxCountsAsYes) {
  machine.answer = 0;
  // The qualified call bypasses the override. An answer of 0 means that no box could be shown, and
  // it must not block the exit.
  EXPECT_TRUE(app->BaseApp::QueryExit());
  machine.answer = IDNO;
  EXPECT_FALSE(app->BaseApp::QueryExit());
  ASSERT_EQ(machine.boxes.size(), 2u);
  EXPECT_EQ(machine.boxes[0].message, "Quit?");
  EXPECT_EQ(machine.boxes[0].caption, "Quit");
}

}  // namespace
