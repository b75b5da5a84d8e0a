// Programs started by the script, and the folders it may wipe.
#include <filesystem>

#include "platform/records/launch_record.h"
#include "script_fixture.h"

namespace {

using script_test::ScriptFixture;

class ProgramsTest : public ScriptFixture {
 protected:
  void Program(const std::string& relative, const std::string& script = "exit 0") {
    const auto path = machine_.host(relative);
    engine_test::WriteHostFile(path, "#!/bin/sh\n" + script + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
  }
  void RunLines(const std::string& lines) {
    ASSERT_TRUE(Load("[S]\n" + lines));
    Run("S");
  }
  std::vector<platform::launches::LaunchRecord> Launches() { return platform::launches::Read(); }
};

TEST_F(ProgramsTest, RunProgramStartsInTheProgramsFolder) {
  Program("T/app.exe");
  RunLines("RunProgram(C:\\T\\app.exe)\n");
  const auto launches = Launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].api, "CreateProcessA");
  EXPECT_EQ(launches[0].command_line, "\"C:\\T\\app.exe\"");
  EXPECT_EQ(launches[0].flags, 552u);
  EXPECT_TRUE(CStdString(launches[0].folder).EqualsNoCase("C:\\T"));
}

TEST_F(ProgramsTest, ArgumentsFollowOnlyWithThreeParameters) {
  Program("T/app.exe");
  RunLines("RunProgram(C:\\T\\app.exe, nowait, /a /b)\n"
           "RunProgram(C:\\T\\app.exe, nowait, /c, message, caption)\n");
  const auto launches = Launches();
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_EQ(launches[0].command_line, "\"C:\\T\\app.exe\" /a /b");
  EXPECT_EQ(launches[1].command_line, "\"C:\\T\\app.exe\"");
}

TEST_F(ProgramsTest, EveryStartOfTheUserFormTakesTheLimitedToken) {
  Program("T/app.exe");
  RunLines("RunProgramAsUser(C:\\T\\app.exe, nowait)\nRunProgramAsUser(C:\\T\\app.exe)\n"
           "RunProgramAsUser(C:\\T\\app.exe, wait)\nRunProgram(C:\\T\\app.exe, wait)\n");
  const auto launches = Launches();
  ASSERT_EQ(launches.size(), 4u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(launches[i].api, "CreateProcessAsUserA") << i;
    EXPECT_FALSE(launches[i].user.empty()) << i;
  }
  EXPECT_EQ(launches[3].api, "CreateProcessA");
}

TEST_F(ProgramsTest, AMissingProgramIsLoggedWithoutABox) {
  RunLines("RunProgram(C:\\T\\nope.exe, nowait, args, message, caption)\n");
  EXPECT_TRUE(LogHas("ScriptControl::RunScript:RunProgram-RunProgramAsUser: Invalid Command Path "
                     "'C:\\T\\nope.exe'\r\n"));
  EXPECT_TRUE(host.dialogs.empty());
  EXPECT_TRUE(Launches().empty());
}

TEST_F(ProgramsTest, AFailedStartShowsItsBoxWithFiveParameters) {
  // A file that is no program fails to start.
  engine_test::WriteHostFile(machine_.host("T/data.exe"), "not a program");
  RunLines("RunProgram(C:\\T\\data.exe, nowait, x, Failed, Title)\n");
  EXPECT_TRUE(LogHas("ScriptControl::RunScript:RunProgram-RunProgramAsUser: Error code '"));
  EXPECT_TRUE(LogHas("' was returned when running the program \"C:\\T\\data.exe\"\r\n"));
  ASSERT_EQ(host.dialogs.size(), 1u);
  EXPECT_EQ(host.dialogs[0].message, "Failed");
  EXPECT_EQ(host.dialogs[0].caption, "Title");
  EXPECT_EQ(host.dialogs[0].style, kDialogIconError);
}

TEST_F(ProgramsTest, BatchArgumentsWithInterpreterCharactersAreRefused) {
  Program("T/job.bat");
  for (const char* arguments : {"a & del x", "a | b", "a > out", "a < in", "a ^ b"}) {
    RunLines(std::string("RunProgram(C:\\T\\job.bat, nowait, ") + arguments + ")\n");
    EXPECT_TRUE(LogHas(std::string("Error code '87' was returned when running the program "
                                   "\"C:\\T\\job.bat\" ") +
                       arguments + "\r\n"))
        << arguments;
  }
  EXPECT_TRUE(Launches().empty());
  RunLines("RunProgram(C:\\T\\job.bat, nowait, plain words)\n");
  EXPECT_FALSE(Launches().empty());
  EXPECT_FALSE(LogHas("Error code '87'"
                      " was returned when running the program \"C:\\T\\job.bat\" plain"));
}

TEST_F(ProgramsTest, AWaitPaintsTheWindowsWhileItWaits) {
  Program("T/slow.exe", "sleep 1.5");
  RunLines("RunProgram(C:\\T\\slow.exe, wait)\n");
  EXPECT_EQ(Launches().size(), 1u);
  EXPECT_GE(host.pumps, 1);
}

TEST_F(ProgramsTest, DeleteDirWipesOnlyAFolderBelowItsRoot) {
  engine_test::WriteHostFile(machine_.host("Keep/file.txt"), "x");
  engine_test::WriteHostFile(machine_.host("Junk/sub/file.txt"), "x");
  for (const char* folder :
       {"C:\\", "C:", "C:Junk", "Junk", "\\Junk", "C:\\Junk\\..", "C:\\Keep\\..\\", "C:\\*",
        "#Nobody"}) {
    RunLines(std::string("DeleteDir(") + folder + ")\n");
    EXPECT_TRUE(std::filesystem::exists(machine_.host("Keep/file.txt"))) << folder;
    EXPECT_TRUE(std::filesystem::exists(machine_.host("Junk/sub/file.txt"))) << folder;
  }
  EXPECT_TRUE(LogHas("ScriptControl::RunScript:DeleteDir: Invalid folder : C:\\\r\n"));
  EXPECT_TRUE(LogHas("ScriptControl::RunScript:DeleteDir: Invalid folder : #Nobody\r\n"));
  RunLines("DeleteDir(C:\\Junk)\n");
  EXPECT_FALSE(std::filesystem::exists(machine_.host("Junk")));
  EXPECT_TRUE(std::filesystem::exists(machine_.host("Keep/file.txt")));
}

}  // namespace
