// The reg tool on the machine named by WINROOT: add, query, export, import and delete, and a
// malformed file reported with its line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testing/child_environment.h"
#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace {

const std::string kTool = std::string(QVX_TEST_PROGRAMS) + "/tools/reg";

// Runs the tool with `args` (quoted for the shell); returns the exit code and the output.
int RunTool(const std::string& args, std::string* output) {
  // Error messages join the output so that tests can search them. With empty standard input, a
  // question from the tool meets end of file instead of hanging the test. The arguments are not
  // quoted here: callers put single quotes around paths, which also keeps the shell from touching
  // backslashes.
  const std::string command =
      platform::testing::OnTestMachine("'" + kTool + "' " + args + " 2>&1 < /dev/null");
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  output->clear();
  std::array<char, 512> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output->append(buffer.data(), n);
  const int status = pclose(pipe);
  // -1 is no exit code, so it stands apart for a tool ended by a signal, as for a pipe that did
  // not open.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class RegTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test's body from running.
    if (!std::filesystem::exists(kTool)) GTEST_SKIP() << "the reg tool is not built: " << kTool;
  }
  platform::testing::TestMachine machine_;
};

TEST_F(RegTool, AddQueryExportDeleteImport) {
  std::string out;
  ASSERT_EQ(RunTool("add 'HKCU\\Software\\Tool' /v Count /t REG_DWORD /d 0x2a /f", &out), 0) << out;
  // The tool receives a\0b as four plain characters and itself splits them into two strings at the
  // \0.
  ASSERT_EQ(RunTool("add 'HKCU\\Software\\Tool' /v List /t REG_MULTI_SZ /d 'a\\0b' /f", &out), 0)
      << out;
  ASSERT_EQ(RunTool("add 'HKEY_CURRENT_USER\\Software\\Tool\\Sub' /ve /d 'hello' /f", &out), 0)
      << out;

  // What the tool wrote is what the registry calls read.
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Tool", 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD value = 0, size = sizeof value, type = 0;
  // Asked for as "count" though added as "Count"; 0x2a is 42.
  ASSERT_EQ(RegQueryValueExA(key, "count", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(value, 42u);
  char list[16];
  // The DWORD query above left 4 in it, too few for the list.
  size = sizeof list;
  ASSERT_EQ(RegQueryValueExA(key, "List", nullptr, &type, reinterpret_cast<BYTE*>(list), &size),
            ERROR_SUCCESS);
  // "a", "b" and the closing empty string, each with its terminator, make 2 + 2 + 1 = 5 bytes. The
  // length is given because the text contains zero bytes.
  EXPECT_EQ(std::string(list, size), std::string("a\0b\0\0", 5));
  RegCloseKey(key);

  ASSERT_EQ(RunTool("query 'HKCU\\Software\\Tool' /s", &out), 0) << out;
  // The line end matters: without it the heading of Tool\Sub would match as well.
  EXPECT_NE(out.find("HKEY_CURRENT_USER\\Software\\Tool\n"), std::string::npos) << out;
  EXPECT_NE(out.find("    Count    REG_DWORD    0x2a"), std::string::npos) << out;
  // This value is in Sub, so it is listed only because /s goes into subkeys.
  EXPECT_NE(out.find("    (Default)    REG_SZ    hello"), std::string::npos) << out;

  const std::string file = (machine_.root() / "tool.reg").string();
  ASSERT_EQ(RunTool("export 'HKCU\\Software\\Tool' '" + file + "' /y", &out), 0) << out;
  ASSERT_EQ(RunTool("delete 'HKCU\\Software\\Tool' /f", &out), 0) << out;
  EXPECT_EQ(RunTool("query 'HKCU\\Software\\Tool'", &out), 1);
  EXPECT_NE(out.find("unable to find"), std::string::npos) << out;
  ASSERT_EQ(RunTool("import '" + file + "'", &out), 0) << out;
  // Asks for the subkey, so the export and the import must both have carried the whole tree.
  ASSERT_EQ(RunTool("query 'HKCU\\Software\\Tool\\Sub' /ve", &out), 0) << out;
  EXPECT_NE(out.find("hello"), std::string::npos) << out;

  // Without /f a deletion asks, and no answer keeps the key.
  EXPECT_EQ(RunTool("delete 'HKCU\\Software\\Tool'", &out), 1);
  // Exit code 0 means the key is still there; the query after the real deletion gave 1.
  EXPECT_EQ(RunTool("query 'HKCU\\Software\\Tool'", &out), 0) << out;
}

TEST_F(RegTool, MalformedFileIsReportedWithItsLine) {
  const std::string file = (machine_.root() / "bad.reg").string();
  std::ofstream(file, std::ios::binary) << "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Bad]\r\n"
                                           "\"ok\"=\"1\"\r\n\"broken\"=hex:zz\r\n";
  std::string out;
  EXPECT_EQ(RunTool("import '" + file + "'", &out), 1);
  EXPECT_NE(out.find("bad.reg:5:"), std::string::npos) << out;
  HKEY key = nullptr;
  // The key and its good value come before the bad line, yet neither is made: a malformed file
  // changes nothing.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Bad", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RunTool("frobnicate", &out), 1);
  EXPECT_NE(out.find("usage"), std::string::npos);
}

}  // namespace
