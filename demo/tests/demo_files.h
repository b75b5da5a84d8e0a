// The demo's own folder as the demo tests read it, and the machine that setup.sh makes of it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/regfile.h"
#include "platform/testing/test_machine.h"

namespace demo_test {

inline const std::filesystem::path kDemo = std::filesystem::path(QVX_TEST_SOURCE_DIR) / "..";

inline std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// machine.ini, the drive folders copied and the registry files imported.
class DemoMachine {
 public:
  DemoMachine() : machine_(Read(kDemo / "machine.ini")) {
    namespace fs = std::filesystem;
    fs::copy(kDemo / "drives", machine_.root() / "drives",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // What run-demo.sh copies in: the uninstaller and its engine in the package's folder.
    const fs::path program = machine_.root() / "drives" / "c" / "Program Files" / "Quorvex" /
                             "QX-400 Series" / "Uninstall";
    fs::create_directories(program);
    fs::copy_file(QVX_DEMO_UNINSTALLER, program / "Uninstall.exe");
    fs::copy_file(QVX_DEMO_ENGINE, program / "engine.dll");
    for (const auto& entry : fs::directory_iterator(kDemo / "registry")) {
      platform::regfile::Problem problem;
      EXPECT_EQ(platform::regfile::ImportFile(entry.path(), &problem), 0u)
          << entry.path().filename() << " line " << problem.line << ": " << problem.message;
    }
  }
  const platform::testing::TestMachine& machine() const { return machine_; }

 private:
  platform::testing::TestMachine machine_;
};

}  // namespace demo_test
