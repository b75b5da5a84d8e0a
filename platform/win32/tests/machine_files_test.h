// A fresh machine per test, with its files written and read through the Windows calls: the
// fixture that the tests of the file and shell layers build on.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/faults.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace win32_test {

class MachineFilesTest : public ::testing::Test {
 public:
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

  // Makes the folders of `path` that are missing, from the drive's root down.
  static void MakeFolders(const std::string& path) {
    for (size_t slash = path.find('\\', 3); slash != std::string::npos;
         slash = path.find('\\', slash + 1))
      CreateDirectoryA(path.substr(0, slash).c_str(), nullptr);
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

}  // namespace win32_test
