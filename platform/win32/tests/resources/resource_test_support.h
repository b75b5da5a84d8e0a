// Shared pieces of the resource tests: a fresh machine with the resource test module copied in
// as a DLL, and host files of the machine.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "modules/resdemo.h"
#include "platform/paths.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace resource_test {

inline constexpr const char* kModulePath = "C:\\Program Files\\T\\resdemo.dll";

inline std::filesystem::path Host(const std::string& windows_path) {
  platform::paths::Resolved r;
  EXPECT_EQ(platform::paths::Resolve(windows_path, &r), 0u) << windows_path;
  return r.host;
}

inline void WriteBytes(const std::string& windows_path, const std::string& bytes) {
  std::filesystem::path host = Host(windows_path);
  std::filesystem::create_directories(host.parent_path());
  std::ofstream(host, std::ios::binary) << bytes;
}

// A machine with the test module at kModulePath (not loaded).
class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path host = Host(kModulePath);
    std::filesystem::create_directories(host.parent_path());
    std::filesystem::copy_file(std::filesystem::path(QVX_TEST_PROGRAMS) / "qvx_test_resdemo.so",
                               host, std::filesystem::copy_options::overwrite_existing);
  }
  HMODULE Load() {
    HMODULE m = LoadLibraryA(kModulePath);
    EXPECT_NE(m, nullptr) << GetLastError();
    return m;
  }

  platform::testing::TestMachine machine_;
};

}  // namespace resource_test
