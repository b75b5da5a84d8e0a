// A registry write is the machine's once the call returns: another process reads it right
// away, without any flush, and it stays after the writer is killed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/machine.h"
#include "platform/testing/child_environment.h"
#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace {

// The writer program, its standard output read here line by line.
class Writer {
 public:
  Writer() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string program =
        std::string(QVX_TEST_PROGRAMS) + "/win32_registry_tests_announcing_writer";
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    platform::testing::ChildEnvironment environment;
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environment.get()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out_ = ::fdopen(fds[0], "r");
  }
  ~Writer() {
    Kill();
    if (out_) std::fclose(out_);
  }
  bool Started() const { return pid_ > 0 && out_; }
  // The number of the next value whose write returned; -1 when the writer ended.
  long NextReturned() {
    char line[32];
    if (!std::fgets(line, sizeof line, out_)) return -1;
    return std::atol(line);
  }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

// The value v<n>, read through a key opened now; -1 when it is not there.
long long ReadValue(long n) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Announced", 0, KEY_READ, &key) != ERROR_SUCCESS)
    return -1;
  DWORD value = 0, size = sizeof value, type = 0;
  const std::string name = "v" + std::to_string(n);
  const LONG e =
      RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return e == ERROR_SUCCESS && type == REG_DWORD ? static_cast<long long>(value) : -1;
}

TEST(RegistryDurability, AReturnedWriteIsReadByAnotherProcessAtOnceAndSurvivesAKill) {
  platform::testing::TestMachine machine;
  HKEY key = nullptr;  // the machine's registry exists before the writer starts
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software", 0, nullptr, 0, KEY_READ, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);

  Writer writer;
  ASSERT_TRUE(writer.Started());
  long last = -1;
  for (int seen = 0; seen < 300; ++seen) {
    const long n = writer.NextReturned();
    ASSERT_EQ(n, last + 1) << "the writer ended early";
    last = n;
    // Read between the writer's calls: what returned is there, with its data.
    ASSERT_EQ(ReadValue(n), n * 7) << "v" << n;
  }
  writer.Kill();

  // A fresh connection, as the next process after the kill opens it.
  platform::ResetMachine();
  for (long n = 0; n <= last; ++n) ASSERT_EQ(ReadValue(n), n * 7) << "v" << n;
}

}  // namespace
