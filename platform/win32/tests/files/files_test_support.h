// A fresh machine per test and small helpers to make and read files through the Windows calls.
#pragma once

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/testing/child_environment.h"
#include "platform/testing/faults.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace files_test {

class FilesTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::ClearFaults(); }

  // Writes `content` to a new or existing file; fails the test when it cannot.
  static void Write(const std::string& path, const std::string& content) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << path << " error " << GetLastError();
    DWORD written = 0;
    ASSERT_TRUE(
        WriteFile(h, content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
    ASSERT_EQ(written, content.size());
    ASSERT_TRUE(CloseHandle(h));
  }

  // The whole file, or "<error N>" when it cannot be opened.
  static std::string Read(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) return "<error " + std::to_string(GetLastError()) + ">";
    std::string out;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got) out.append(buffer, got);
    CloseHandle(h);
    return out;
  }

  static bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  // Starts the test's second program (programs/file_actions.cpp) with `args`; returns what it
  // returned, or -1 when it did not run.
  static pid_t StartActions(const std::vector<std::string>& args) {
    std::string program = std::string(QVX_TEST_PROGRAMS) + "/win32_files_tests_file_actions";
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    platform::testing::ChildEnvironment child_environment;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(),
                    child_environment.get()) != 0)
      return -1;
    return pid;
  }
  static int Finish(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

  platform::testing::TestMachine machine_;
};

}  // namespace files_test
