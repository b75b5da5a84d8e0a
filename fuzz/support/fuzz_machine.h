// What every fuzz target shares: one machine of its own for the whole run, in a private folder
// so that a write that escapes the machine is seen, and the input written as a machine file.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

// The fuzz targets have no GoogleTest: a failing reset hook stays a line on stderr.
#define QVX_TEST_MACHINE_WITHOUT_GTEST
#include "platform/testing/test_machine.h"

namespace fuzz {

class FuzzMachine {
 public:
  FuzzMachine() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvxfuzz.XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    // The machine's root is made inside the private folder.
    setenv("TMPDIR", folder_.c_str(), 1);
    machine_ = std::make_unique<platform::testing::TestMachine>();
  }
  void RemoveFolder() const {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  const platform::testing::TestMachine& machine() const { return *machine_; }
  // The host path of a file on drive C:, named as Windows names it below the root ("in\\a.zip").
  std::filesystem::path Host(std::string relative) const {
    for (char& c : relative)
      if (c == '\\') c = '/';
    return machine_->drive('C') / relative;
  }
  void WriteFile(const std::string& relative, std::string_view bytes) const {
    std::filesystem::path path = Host(relative);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
  }
  // Aborts when anything but the machine appeared in the private folder: the input made a
  // parser write outside the machine.
  void CheckContained() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
      if (entry.path() == machine_->root()) continue;
      std::fprintf(stderr, "fuzz: written outside the machine: %s\n", entry.path().c_str());
      std::abort();
    }
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::testing::TestMachine> machine_;
};

// The one machine of the run, made at first use. It is never destroyed: at exit the platform's
// own state goes in whatever order, so only the folder is removed, before any of it.
inline FuzzMachine& Machine() {
  static FuzzMachine* machine = [] {
    auto* made = new FuzzMachine();
    std::atexit([] { Machine().RemoveFolder(); });
    return made;
  }();
  return *machine;
}

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
