// One low-ink warning at a time across the processes of a machine: while another status-window
// host shows one, this host's warning does not open; once the other's window has gone, by any
// of the ways a warning's window goes, this host's opens.
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "mfc/testing/dll_host.h"
#include "platform/testing/child_environment.h"
#include "platform/testing/eventually.h"
#include "status_machine.h"

namespace status_testing {
namespace {

using mfc_testing::DllHost;

// The other host: a second process showing its warning until it is told to close it.
class OtherHost {
 public:
  explicit OtherHost(const std::string& way) {
    const std::string program = std::string(QVX_TEST_PROGRAMS) + "/status_tests_show_warning";
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(way.c_str()), nullptr};
    platform::testing::ChildEnvironment environment;
    spawned_ =
        posix_spawn(&child_, program.c_str(), nullptr, nullptr, argv, environment.get()) == 0;
  }
  ~OtherHost() { End(); }
  OtherHost(const OtherHost&) = delete;
  OtherHost& operator=(const OtherHost&) = delete;

  bool spawned() const { return spawned_; }
  // What the other host wrote into `file` once it is there; "" when it never came.
  static std::string Said(const char* file) {
    const std::filesystem::path path = platform::MachineRoot() / file;
    if (!platform::testing::Eventually([&] { return std::filesystem::exists(path); }, 20000))
      return "";
    std::string word;
    platform::testing::Eventually([&] {
      std::ifstream in(path);
      return static_cast<bool>(in >> word);
    });
    return word;
  }
  static void Tell(const char* file) { std::ofstream(platform::MachineRoot() / file) << "go\n"; }
  // Its exit code once it ended; -1 when it did not end normally.
  int End() {
    if (!spawned_) return -1;
    Tell("warning_close");
    Tell("warning_end");
    int status = 0;
    waitpid(child_, &status, 0);
    spawned_ = false;
    for (const char* file : {"warning_up", "warning_close", "warning_closed", "warning_end"})
      std::filesystem::remove(platform::MachineRoot() / file);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t child_ = 0;
  bool spawned_ = false;
};

std::vector<BYTE> BlackInkLow() {
  return {0x02, 0, 0, 0, 0, 0};
}

TEST(WarningProcessesTest, WhileAnotherProcessShowsAWarningNoneOpensHereAndOnceItHasGoneOneDoes) {
  for (const char* way : {"close", "escape", "close box", "destroyed"}) {
    DllHost host;
    StatusMachine machine;
    StatusMachine::SetThresholds(5, 40, 20);
    Printer printer;
    // Critical, as the other's: no band's flag keeps the second warning away.
    printer.ink.InkPercent1 = 3;
    OtherHost other(way);
    ASSERT_TRUE(other.spawned()) << way;
    ASSERT_EQ(OtherHost::Said("warning_up"), "1") << way;

    EXPECT_EQ(printer.Error(BlackInkLow()), RESULT_CONTINUE) << way;
    EXPECT_FALSE(Displayed(thePSWMainClass.m_pLowInkWarningDlg)) << way;
    EXPECT_TRUE(StatusMachine::Traced("Black Ink Low Error")) << way;
    ASSERT_FALSE(Host::Codes().empty()) << way;
    EXPECT_EQ(Host::Codes().back(), CBAlertDone) << way;

    OtherHost::Tell("warning_close");
    ASSERT_EQ(OtherHost::Said("warning_closed"), "1") << way;
    Host::Clear();
    EXPECT_EQ(printer.Error(BlackInkLow()), RESULT_CONTINUE) << way;
    EXPECT_TRUE(Displayed(thePSWMainClass.m_pLowInkWarningDlg)) << way;
    EXPECT_EQ(other.End(), 0) << way;
  }
}

}  // namespace
}  // namespace status_testing
