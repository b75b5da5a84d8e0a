// INI files written by several processes at once: each write publishes a whole file, a reader
// never meets a torn one, and what a killed writer left beside the file goes at the next write.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/foundation/ini_file.h"
#include "engine_test_util.h"
#include "platform/testing/child_environment.h"

namespace {

using engine_test::MachineWithLog;

const std::string kProgram = std::string(QVX_TEST_PROGRAMS) + "/engine_tests_ini_writer";

pid_t Start(std::vector<std::string> args, int* out_fd = nullptr) {
  args.insert(args.begin(), kProgram);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipe_fds[2] = {-1, -1};
  if (out_fd && ::pipe(pipe_fds) == 0) {
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  }
  platform::testing::ChildEnvironment environment;
  pid_t pid = 0;
  if (posix_spawn(&pid, kProgram.c_str(), &actions, nullptr, argv.data(), environment.get()) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (out_fd) {
    ::close(pipe_fds[1]);
    *out_fd = pipe_fds[0];
  }
  return pid;
}

int Finish(pid_t pid) {
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(IniFileWritersTest, TwoWritersAndAReaderMeetOnlyWholeFiles) {
  MachineWithLog machine;
  {
    IniFile first;
    for (int s = 0; s < 20; ++s)
      for (int k = 0; k < 25; ++k)
        first.SetValue(("S" + std::to_string(s)).c_str(), ("K" + std::to_string(k)).c_str(),
                       "start");
    ASSERT_TRUE(first.Write("C:\\shared.ini"));
  }
  const std::string go = "C:\\go", stop = "C:\\stop";
  int reader_out = -1;
  const pid_t reader = Start({"read", "C:\\shared.ini", stop, go}, &reader_out);
  const pid_t a = Start({"write", "C:\\shared.ini", "a", "300", go});
  const pid_t b = Start({"write", "C:\\shared.ini", "b", "300", go});
  std::ofstream(machine.host("go")) << "go";
  EXPECT_EQ(Finish(a), 0);  // no write failed
  EXPECT_EQ(Finish(b), 0);
  std::ofstream(machine.host("stop")) << "stop";
  char buffer[64] = {};
  FILE* out = fdopen(reader_out, "r");
  ASSERT_NE(out, nullptr);
  const size_t got = std::fread(buffer, 1, sizeof buffer - 1, out);
  std::fclose(out);
  EXPECT_EQ(Finish(reader), 0);
  int reads = 0, torn = 0;
  ASSERT_EQ(std::sscanf(std::string(buffer, got).c_str(), "%d %d", &reads, &torn), 2) << buffer;
  EXPECT_GT(reads, 0);
  EXPECT_EQ(torn, 0);
  IniFile final_file("C:\\shared.ini");
  const CStdString value = final_file.GetValue("S0", "K0");
  EXPECT_TRUE(value == "a-299" || value == "b-299") << value;
  for (int s = 0; s < 20; ++s)
    for (int k = 0; k < 25; ++k)
      EXPECT_EQ(
          final_file.GetValue(("S" + std::to_string(s)).c_str(), ("K" + std::to_string(k)).c_str()),
          value);
  // Nothing of the writers is left beside the file.
  for (const auto& entry : std::filesystem::directory_iterator(machine.host("")))
    EXPECT_EQ(entry.path().filename().string().find("shared.ini.new"), std::string::npos)
        << entry.path();
}

TEST(IniFileWritersTest, AKilledWritersFileGoesAtTheNextWrite) {
  MachineWithLog machine;
  // A process number that runs nothing, and one that some other program carries now (the
  // killed writer's number taken again): the writers take turns, so a writer's file found in
  // one's turn is a killed writer's, whoever has its number since.
  engine_test::WriteHostFile(machine.host("x.ini.new-999999999-1"), "[half");
  engine_test::WriteHostFile(machine.host("x.ini.new-1-1"), "[half");
  IniFile ini;
  ini.SetValue("S", "K", "v");
  ASSERT_TRUE(ini.Write("C:\\x.ini"));
  EXPECT_FALSE(std::filesystem::exists(machine.host("x.ini.new-999999999-1")));
  EXPECT_FALSE(std::filesystem::exists(machine.host("x.ini.new-1-1")));
  EXPECT_EQ(IniFile("C:\\x.ini").GetValue("S", "K"), "v");
}

}  // namespace
