// A registry write is the machine's once the call returns: another process reads it right
// away, without any flush, it stays after the writer is killed, and a plain copy of
// registry.db taken after the call returned holds it (or is reported damaged, never wrong).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// Makes the machine's registry before a writer starts, so that the writer does not seed it.
bool MakeRegistry() {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software", 0, nullptr, 0, KEY_READ, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

TEST(RegistryDurability, AReturnedWriteIsReadByAnotherProcessAtOnceAndSurvivesAKill) {
  platform::testing::TestMachine machine;
  ASSERT_TRUE(MakeRegistry());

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

// A copy of registry.db and its write-ahead log read as `cp registry.db*` reads them, with the
// number of the last write that had returned before the copy began.
struct Copy {
  long returned = -1;
  std::string bytes;
  std::string log;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Copies of the files taken at random moments while a writer runs alone on the machine.
void TakeCopiesWhileWriting(std::vector<Copy>* copies) {
  platform::testing::TestMachine machine;
  ASSERT_TRUE(MakeRegistry());
  platform::ResetMachine();  // the writer is the only process with the file open

  Writer writer;
  ASSERT_TRUE(writer.Started());
  std::minstd_rand random(20261227);
  long last = -1;
  while (copies->size() < 60) {
    // After a few more returned writes and a short wait, so that some copies are read while
    // the writer is inside its next write.
    for (unsigned more = 1 + random() % 4; more > 0; --more) {
      const long n = writer.NextReturned();
      ASSERT_EQ(n, last + 1) << "the writer ended early";
      last = n;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    std::string bytes = ReadFile(machine.root() / "registry.db");
    copies->push_back(Copy{last, std::move(bytes), ReadFile(machine.root() / "registry.db-wal")});
  }
  writer.Kill();
}

// Opens each copy on a machine of its own: it holds every write returned before it began, or
// it is reported damaged and left as it is. Returns how many were damaged.
int OpenCopies(const std::vector<Copy>& copies, bool with_log) {
  int damaged = 0;
  for (const Copy& copy : copies) {
    platform::testing::TestMachine elsewhere;
    const auto file = elsewhere.root() / "registry.db";
    std::ofstream(file, std::ios::binary) << copy.bytes;
    if (with_log && !copy.log.empty())
      std::ofstream(elsewhere.root() / "registry.db-wal", std::ios::binary) << copy.log;
    platform::ResetMachine();
    ::testing::internal::CaptureStderr();
    HKEY key = nullptr;
    const LONG e = RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Announced", 0, KEY_READ, &key);
    const std::string message = ::testing::internal::GetCapturedStderr();
    if (e == ERROR_REGISTRY_CORRUPT) {
      EXPECT_NE(message.find("registry.db is damaged"), std::string::npos) << message;
      platform::ResetMachine();
      EXPECT_EQ(ReadFile(file), copy.bytes) << "a damaged copy was written to";
      ++damaged;
      continue;
    }
    EXPECT_EQ(e, ERROR_SUCCESS) << "the copy after v" << copy.returned;
    if (e != ERROR_SUCCESS) continue;
    RegCloseKey(key);
    for (long n = 0; n <= copy.returned; ++n) {
      const long long value = ReadValue(n);
      EXPECT_EQ(value, n * 7) << "v" << n << " in the copy after v" << copy.returned;
      if (value != n * 7) break;
    }
  }
  return damaged;
}

// A returned write is in the log until a checkpoint copies it into the file; the file and its
// log, copied in that order, hold it.
TEST(RegistryDurability, ACopyOfTheFilesTakenWhileAWriterRunsHoldsEveryReturnedWrite) {
  std::vector<Copy> copies;
  TakeCopiesWhileWriting(&copies);
  ASSERT_EQ(copies.size(), 60u);
  // A copy read while a write was under way may be reported damaged, never most of them.
  EXPECT_LT(OpenCopies(copies, true), static_cast<int>(copies.size()) / 2);
}

// The file alone lags behind its log while the registry is in use: such a copy must not be
// read as if it were whole.
TEST(RegistryDurability, ACopyOfTheFileAloneTakenWhileAWriterRunsIsReportedDamagedOrWhole) {
  std::vector<Copy> copies;
  TakeCopiesWhileWriting(&copies);
  ASSERT_EQ(copies.size(), 60u);
  OpenCopies(copies, false);
}

// Once the last process has closed the registry, the file alone is the whole registry, and so
// is a copy of it; a registry whose log disappeared while it was in use is damaged.
TEST(RegistryDurability, TheFileAloneIsWholeOnceClosedAndDamagedWhenItsLogIsLost) {
  std::vector<Copy> closed;
  {
    platform::testing::TestMachine machine;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Announced", 0, nullptr, 0, KEY_WRITE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (DWORD n = 0; n < 50; ++n) {
      const DWORD data = n * 7;
      const std::string name = "v" + std::to_string(n);
      ASSERT_EQ(RegSetValueExA(key, name.c_str(), 0, REG_DWORD,
                               reinterpret_cast<const BYTE*>(&data), sizeof data),
                ERROR_SUCCESS);
    }
    RegCloseKey(key);
    platform::ResetMachine();
    EXPECT_FALSE(std::filesystem::exists(machine.root() / "registry.db-wal"));
    closed.push_back(Copy{49, ReadFile(machine.root() / "registry.db"), {}});
    // Opened again (which marks it in use) and closed again: whole again.
    EXPECT_EQ(ReadValue(49), 49 * 7);
    platform::ResetMachine();
    closed.push_back(Copy{49, ReadFile(machine.root() / "registry.db"), {}});
  }
  EXPECT_EQ(OpenCopies(closed, false), 0);

  std::vector<Copy> lost;
  {
    platform::testing::TestMachine machine;
    ASSERT_TRUE(MakeRegistry());
    platform::ResetMachine();
    Writer writer;
    ASSERT_TRUE(writer.Started());
    for (long n = 0; n < 20; ++n) ASSERT_EQ(writer.NextReturned(), n);
    writer.Kill();  // the log stays, with writes the file does not hold yet
    ASSERT_TRUE(std::filesystem::exists(machine.root() / "registry.db-wal"));
    lost.push_back(Copy{19, ReadFile(machine.root() / "registry.db"), {}});
  }
  EXPECT_EQ(OpenCopies(lost, false), 1);
}

}  // namespace
