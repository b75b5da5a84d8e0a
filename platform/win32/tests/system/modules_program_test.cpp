// The program's own module: its handle and its Windows path, however the process was started.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "modules_test_support.h"
#include "platform/modules.h"

namespace {

class ProgramModule : public ::testing::Test {
 protected:
  // The environment belongs to the process, not to the test machine, so a value left here would
  // reach the next test.
  void TearDown() override { unsetenv("WINPROGRAM"); }
  // A null handle means the program itself. The buffer starts zeroed, so a failed call gives an
  // empty string.
  std::string FileName() {
    char buffer[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    return buffer;
  }
  platform::testing::TestMachine machine_;
};

TEST_F(ProgramModule, AProgramOutsideTheMachineStandsInUnderProgramFiles) {
  // The variable could be inherited from whatever started the tests, and it would override the
  // path derived from the program's name.
  unsetenv("WINPROGRAM");
  // This test program lives in the build folder, outside the machine.
  EXPECT_EQ(FileName(), "C:\\Program Files\\win32_system_tests\\win32_system_tests.exe");
  EXPECT_EQ(platform::modules::ProgramFolder(), "C:\\Program Files\\win32_system_tests");
}

TEST_F(ProgramModule, WinProgramNamesIt) {
  setenv("WINPROGRAM", "C:\\Program Files\\Q\\setup.exe", 1);
  EXPECT_EQ(FileName(), "C:\\Program Files\\Q\\setup.exe");
  EXPECT_EQ(platform::modules::ProgramFolder(), "C:\\Program Files\\Q");
  // A path set in code wins over WINPROGRAM. Passing nullopt withdraws it, and the variable, still
  // set, counts again.
  platform::modules::SetProgramPath(std::string("C:\\Other\\x.exe"));
  EXPECT_EQ(FileName(), "C:\\Other\\x.exe");
  platform::modules::SetProgramPath(std::nullopt);
  EXPECT_EQ(FileName(), "C:\\Program Files\\Q\\setup.exe");
}

TEST_F(ProgramModule, TheProgramsHandleHoldsItsCode) {
  HMODULE self = GetModuleHandleA(nullptr);
  ASSERT_NE(self, nullptr);
  // Host is an inline function compiled into this test program, so its address must belong to the
  // program's module.
  EXPECT_EQ(platform::modules::FromAddress(reinterpret_cast<const void*>(&qvx_test::Host)), self);
  EXPECT_TRUE(platform::modules::Find(self)->program);
  char buffer[MAX_PATH];
  EXPECT_GT(GetModuleFileNameA(self, buffer, MAX_PATH), 0u);
  EXPECT_EQ(std::string(buffer), FileName());
  EXPECT_EQ(GetModuleHandleA("win32_system_tests.exe"), self);
  EXPECT_TRUE(FreeLibrary(self));
}

TEST_F(ProgramModule, ACommandLineStandsInForOneNotGivenByAParent) {
  // Without this variable the command line has to be built from the program's path.
  unsetenv("WINCMDLINE");
  std::string line = GetCommandLineA();
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.front(), '"');  // the program's Windows path, quoted
  // The closing quote comes straight after ".exe", so a path with spaces stays one argument.
  EXPECT_NE(line.find(".exe\""), std::string::npos) << line;
  // This compares pointers, not text.
  EXPECT_EQ(GetCommandLineA(), GetCommandLineA());  // one buffer for the process
}

}  // namespace
