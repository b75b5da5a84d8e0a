// The shell tests' fixture: a fresh machine with its files (../machine_files_test.h), where
// writing a file makes its missing folders first.
#pragma once

#include <string>

#include "../machine_files_test.h"

namespace shell_test {

class ShellTest : public win32_test::MachineFilesTest {
 public:
  // Writes `content` to the file, making its missing folders first.
  static void Write(const std::string& path, const std::string& content) {
    MakeFolders(path);
    MachineFilesTest::Write(path, content);
  }
};

}  // namespace shell_test
