// A fresh machine per test and small helpers to write and read files through the Windows calls.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/faults.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace shell_test {

class ShellTest : public ::testing::Test {
 public:
  // Writes `content` to the file, making its missing folders first.
  static void Write(const std::string& path, const std::string& content) {
    for (size_t slash = path.find('\\', 3); slash != std::string::npos;
         slash = path.find('\\', slash + 1))
      CreateDirectoryA(path.substr(0, slash).c_str(), nullptr);
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << path << " error " << GetLastError();
    DWORD written = 0;
    ASSERT_TRUE(
        WriteFile(h, content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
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

 protected:
  void TearDown() override { platform::ClearFaults(); }

  platform::testing::TestMachine machine_;
};

}  // namespace shell_test
