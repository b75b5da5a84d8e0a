// Two processes of one machine see one service state: what one starts or stops, or how it makes
// a service behave, the other sees. The second process is programs/service_probe.cpp.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/testing/child_environment.h"
#include "services_test_support.h"

namespace services_test {
namespace {

struct Probe {
  // Stays -1 when the probe could not be started or overran its time. A process that exits reports
  // 0 to 255, so -1 never passes for a real exit code.
  int exit_code = -1;
  std::string output;
};

// Runs the probe with a time limit; a probe that lingers is killed (exit code -1).
Probe RunProbe(const std::string& action, const std::string& service) {
  Probe result;
  const std::string program =
      std::string(QVX_TEST_PROGRAMS) + "/win32_services_tests_service_probe";
  int out[2];
  // With O_CLOEXEC both pipe ends close when the probe is executed. The copy that dup2 puts on
  // descriptor 1 does not carry the flag, so the probe keeps just its standard output.
  if (::pipe2(out, O_CLOEXEC) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(action.c_str()),
                  const_cast<char*>(service.c_str()), nullptr};
  pid_t pid = -1;
  platform::testing::ChildEnvironment child_environment;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, child_environment.get());
  // The parent's own write end is closed right after this and before the read loop: read reports
  // the end of the output once no write end is open, and this one would hold it off until the
  // deadline.
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return result;
  }
  // One limit of 20 seconds covers both reading the output and waiting for the exit.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    // A timeout or an interrupted poll goes back to the top, where the time left is worked out
    // anew, so retries do not stretch the limit.
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[256];
    const ssize_t got = ::read(out[0], chunk, sizeof chunk);
    if (got <= 0) break;
    result.output.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(out[0]);
  int status = 0;
  // The end of the output does not mean the process has gone. WNOHANG returns 0 while it still
  // runs, which leaves room to check the deadline; after a kill the blocking waitpid reaps it.
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // -2 marks a probe ended by a signal, for which WEXITSTATUS has no meaning.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
  return result;
}

class CrossProcess : public ServicesTest {};

TEST_F(CrossProcess, AStopHereIsSeenThereAndAStartThereIsSeenHere) {
  Sc spooler(Open("Spooler"));
  SERVICE_STATUS st{};
  // No stop time is set for the spooler, so it is stopped when this returns and the probe reads 1
  // rather than a pending state.
  ASSERT_TRUE(ControlService(spooler, SERVICE_CONTROL_STOP, &st)) << GetLastError();

  Probe query = RunProbe("query", "Spooler");
  EXPECT_EQ(query.exit_code, 0);
  EXPECT_EQ(query.output, "1\n");  // SERVICE_STOPPED
  EXPECT_EQ(RunProbe("isrunning", "Spooler").output, "0\n");

  // The lower-case name must reach the same service.
  Probe start = RunProbe("start", "spooler");
  EXPECT_EQ(start.exit_code, 0) << start.output;
  EXPECT_EQ(start.output, "4\n");
  EXPECT_EQ(State(spooler), DWORD{SERVICE_RUNNING});
  EXPECT_TRUE(platform::services::IsRunning("Spooler"));
}

TEST_F(CrossProcess, ABehaviourSetHereHoldsThere) {
  Behave("Spooler", {.refuse_stop = ERROR_SERVICE_CANNOT_ACCEPT_CTRL});
  // The refusal is set in this process but met by the ControlService call inside the probe.
  Probe stop = RunProbe("stop", "Spooler");
  EXPECT_EQ(stop.exit_code, 250) << stop.output;  // 1061 does not fit an exit code
  EXPECT_EQ(stop.output, "error 1061\n");
  EXPECT_TRUE(platform::services::IsRunning("Spooler"));

  Make("Probed");
  Probe missing = RunProbe("query", "NotThere");
  EXPECT_EQ(missing.output, "error 1060\n");
  EXPECT_EQ(RunProbe("start", "Probed").output, "4\n");
  EXPECT_EQ(State("Probed"), DWORD{SERVICE_RUNNING});
}

}  // namespace
}  // namespace services_test
