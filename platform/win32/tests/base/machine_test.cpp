/*
 * Checks how the text of a machine.ini becomes a MachineInfo, how it is written out again, and
 * which folders a machine gets from it. Parsing does not fail as a whole: a bad line adds to
 * `problems` and the default or the remaining values stand. Tests of parsing alone call
 * ParseMachineIni on a string, while the others construct a TestMachine first, which decides what
 * platform::Machine() describes. Moving onto a test machine and back again runs the registered
 * reset hooks, and the last test relies on both moves.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/machine.h"
#include "platform/testing/test_machine.h"

using platform::testing::TestMachine;

TEST(Machine, EmptyRootBecomesTheDefaultMachine) {
  // No ini text is given, so the values below are the defaults, and machine.ini itself must have
  // been written into the root.
  TestMachine machine;
  const platform::MachineInfo& m = platform::Machine();
  EXPECT_EQ(m.major, 5u);
  EXPECT_EQ(m.minor, 2u);
  EXPECT_EQ(m.build, 3790u);
  EXPECT_EQ(m.service_pack, "Service Pack 2");
  EXPECT_EQ(m.sp_major, 2);
  EXPECT_EQ(m.product_type, 1);
  EXPECT_TRUE(m.is64);
  EXPECT_TRUE(m.administrator);
  EXPECT_EQ(m.ui_language, 0x0409);
  EXPECT_EQ(m.code_page, 1252u);
  EXPECT_TRUE(std::filesystem::exists(machine.root() / "machine.ini"));
  for (const char* folder :
       {"WINDOWS/system32", "WINDOWS/SysWOW64", "Program Files/Common Files", "Program Files (x86)",
        "Documents and Settings/All Users/Start Menu/Programs",
        "Documents and Settings/Owner/Local Settings/Temp"})
    EXPECT_TRUE(std::filesystem::is_directory(machine.drive('C') / folder)) << folder;
}

TEST(Machine, WrittenDefaultsReadBackUnchanged) {
  // Empty text gives the defaults without naming them here, so this test need not change when a
  // default does.
  platform::MachineInfo defaults = platform::ParseMachineIni("");
  platform::MachineInfo again = platform::ParseMachineIni(platform::FormatMachineIni(defaults));
  // The streamed message is evaluated only on failure, when there is at least one problem, so
  // front() is not called on an empty list.
  EXPECT_TRUE(again.problems.empty()) << again.problems.front();
  // Compared as text, which covers whatever the format writes, without a list of fields to keep up
  // here.
  EXPECT_EQ(platform::FormatMachineIni(again), platform::FormatMachineIni(defaults));
}

TEST(Machine, VistaLaysOutItsOwnFolders) {
  TestMachine machine(
      "[Windows]\nVersion=6.0.6001\nServicePack=Service Pack "
      "1\n[User]\nAdministrator=yes\nElevated=no\n");
  const platform::MachineInfo& m = platform::Machine();
  EXPECT_TRUE(m.IsVistaOrLater());
  // The ini gives only the text "Service Pack 1"; the number is taken from it, since the default
  // would be 2.
  EXPECT_EQ(m.sp_major, 1);
  // Being an administrator and being elevated are separate settings: this user is the first and
  // not the second.
  EXPECT_FALSE(m.elevated);
  EXPECT_EQ(m.UserProfileDir(), "C:\\Users\\Owner");
  EXPECT_EQ(m.product_name, "Windows Vista (TM) Business");
  EXPECT_TRUE(std::filesystem::is_directory(machine.drive('C') / "Users/Owner/AppData/Local/Temp"));
}

TEST(Machine, BadValuesAndUnknownKeysAreReportedAndDefaultsStand) {
  platform::MachineInfo m = platform::ParseMachineIni(
      "[Windows]\nVersion=five\nColour=blue\n[Computer]\nProcessors=-3\n[Drives]\nC=fixed\nD="
      "floppy\n"
      "[Locale]\nCodePage=1250\n[Nonsense]\nx=1\nno equals sign\n");
  // "five" is no version, so the default 5 stands, and likewise 2 processors instead of -3. The
  // good CodePage further down is still taken, so a bad line does not stop the parse.
  EXPECT_EQ(m.major, 5u);
  EXPECT_EQ(m.processors, 2u);
  EXPECT_EQ(m.code_page, 1250u);
  ASSERT_EQ(m.problems.size(), 6u);
  EXPECT_NE(m.problems[0].find("line 2"), std::string::npos);
  EXPECT_NE(m.problems[1].find("Colour"), std::string::npos);
}

TEST(Machine, DrivesSharesAndComputers) {
  platform::MachineInfo m = platform::ParseMachineIni(
      "[Drives]\nC=fixed\nd=cdrom\nZ=network\n[Drive.C]\nFreeMB=100\nLabel=SYSTEM\n"
      "[Shares]\nA=\\\\SRV\\Print\n[Network]\nComputers=SRV, PC2\n");
  ASSERT_EQ(m.drives.size(), 3u);
  // The ini wrote a small d; drive letters are matched without case both there and in FindDrive.
  EXPECT_EQ(m.FindDrive('D')->type, platform::DriveType::kCdRom);
  // FreeMB=100 is kept in bytes: 100 << 20 = 104857600.
  EXPECT_EQ(m.FindDrive('c')->free_bytes, 100ull << 20);
  EXPECT_EQ(m.FindDrive('C')->label, "SYSTEM");
  // Only the value of a share line is kept; its key, here A, does not show.
  EXPECT_EQ(m.shares, std::vector<std::string>{"\\\\SRV\\Print"});
  EXPECT_EQ(m.network_computers, (std::vector<std::string>{"SRV", "PC2"}));
  EXPECT_TRUE(m.problems.empty());
}

TEST(Machine, ComputerNamesThatAreNoFolderNamesAreIgnored) {
  platform::MachineInfo m = platform::ParseMachineIni(
      "[Network]\nComputers=SRV,../../outside,/etc,..,a:b,PC2\n[Computer.../up]\n"
      "Account=x\n[Computer.OK]\nAccount=y\n");
  // Of the six names listed, the four that hold a separator, a colon or only dots are dropped. OK
  // was not listed at all: its own details section adds it.
  EXPECT_EQ(m.network_computers, (std::vector<std::string>{"SRV", "PC2", "OK"}));
  ASSERT_EQ(m.problems.size(), 2u) << m.problems.back();
  EXPECT_NE(m.problems[0].find("bad computer name '../../outside' ignored"), std::string::npos);
  EXPECT_NE(m.problems[1].find("line 3"), std::string::npos);

  // Written as a UNC name, a computer is the same one as its details section's.
  m = platform::ParseMachineIni("[Network]\nComputers=\\\\SRV\n[Computer.srv]\nAccount=x\n");
  // The leading backslashes are stripped and srv matches SRV without case, so there is one
  // computer, in the spelling that came first.
  EXPECT_EQ(m.network_computers, std::vector<std::string>{"SRV"});
  ASSERT_NE(m.FindComputer("\\\\SRV"), nullptr);
  EXPECT_EQ(m.computer_details.size(), 1u);
  // With no details section, FindComputer must still find a computer that is only listed.
  m = platform::ParseMachineIni("[Network]\nComputers=\\\\SRV\n");
  ASSERT_NE(m.FindComputer("SRV"), nullptr);
  EXPECT_EQ(m.FindComputer("SRV")->name, "SRV");

  // Nothing is made outside the machine for them.
  TestMachine machine("[Network]\nComputers=../../outside\n");
  // Called for its effect alone: the machine must have been read before the folder check means
  // anything.
  platform::Machine();
  EXPECT_FALSE(std::filesystem::exists(machine.root() / ".." / ".." / "outside"));
}

namespace {

// A reset hook that throws while armed, and one registered after it that counts its runs.
bool g_throwing_hook_armed = false;
// The hooks are lambdas without captures, so they can use these two only because they are not
// locals of the test.
int g_later_hook_runs = 0;

}  // namespace

TEST(MachineResetTest, AHookThatThrowsFailsTheTestAndTheOthersStillRun) {
  platform::MachineResetHook throwing([] {
    if (g_throwing_hook_armed) throw std::runtime_error("the cache of a broken layer");
  });
  platform::MachineResetHook later([] { ++g_later_hook_runs; });
  // Armed only after both hooks are registered, and disarmed right after the captured block, so
  // that no other reset throws.
  g_throwing_hook_armed = true;
  g_later_hook_runs = 0;
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter capture(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // Declared after the reporter and so destroyed before it: the hooks run once in the
    // constructor and once in the destructor, and both failures are still captured.
    TestMachine machine;
  }
  // Disarmed before the first ASSERT, which could leave the test early.
  g_throwing_hook_armed = false;
  // Both the move onto the machine and the move back report it, as test failures.
  ASSERT_EQ(failures.size(), 2);
  for (int i = 0; i < failures.size(); ++i) {
    EXPECT_TRUE(failures.GetTestPartResult(i).nonfatally_failed());
    EXPECT_NE(std::string(failures.GetTestPartResult(i).message())
                  .find("a machine reset hook threw: the cache of a broken layer"),
              std::string::npos)
        << failures.GetTestPartResult(i).message();
  }
  // One run for each move: the hook that threw did not stop the one registered after it.
  EXPECT_EQ(g_later_hook_runs, 2);
  // The failures were already taken when they were reported, so none is left for a later test.
  EXPECT_TRUE(platform::TakeMachineResetFailures().empty());
}
