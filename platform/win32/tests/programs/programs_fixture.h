// A fresh machine with the programs Windows carries, the files a test writes into it, and
// programs started on it with a bounded wait.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace programs_test {

class ProgramsTest : public ::testing::Test {
 protected:
  // The host path of a Windows path on the machine.
  std::filesystem::path Host(const std::string& windows_path) {
    platform::paths::Resolved resolved;
    EXPECT_EQ(platform::paths::Resolve(windows_path, &resolved), 0u) << windows_path;
    return resolved.host;
  }

  void Write(const std::string& windows_path, const std::string& text) {
    std::string folder = windows_path.substr(0, windows_path.find_last_of('\\'));
    std::filesystem::create_directories(Host(folder));
    HANDLE file = CreateFileA(windows_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << windows_path;
    DWORD wrote = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr);
    CloseHandle(file);
  }

  std::string Read(const std::string& windows_path) {
    HANDLE file = CreateFileA(windows_path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<missing>";
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got) text.append(buffer, got);
    CloseHandle(file);
    return text;
  }

  bool Exists(const std::string& windows_path) {
    return GetFileAttributesA(windows_path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  // Puts the test's exit_code program on the machine as C:\tools\exit_code.exe.
  void InstallExitCode() {
    std::filesystem::create_directories(Host("C:\\tools"));
    std::filesystem::copy_file(
        std::filesystem::path(QVX_TEST_PROGRAMS) / "win32_programs_tests_exit_code",
        Host("C:\\tools") / "exit_code.exe", std::filesystem::copy_options::overwrite_existing);
  }

  // Starts a command line on the machine and waits for it (10 s at most); the exit code, or
  // 0xDEAD when it did not start or end.
  DWORD Run(const std::string& command_line) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string line = command_line;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
      ADD_FAILURE() << "cannot start " << command_line << ": error " << GetLastError();
      return 0xDEAD;
    }
    DWORD waited = WaitForSingleObject(process.hProcess, 10000);
    DWORD code = 0xDEAD;
    if (waited == WAIT_OBJECT_0)
      GetExitCodeProcess(process.hProcess, &code);
    else
      TerminateProcess(process.hProcess, 0xDEAD);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
  }

  const std::string kCmd = "C:\\WINDOWS\\system32\\cmd.exe";
  platform::testing::TestMachine machine_;
};

}  // namespace programs_test
