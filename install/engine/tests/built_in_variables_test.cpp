// The built-in variables and their expansion.
#include "engine/foundation/built_in_variables.h"

#include <gtest/gtest.h>

#include "engine/foundation/machine_facts_scope.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/system_capacity.h"
#include "engine/foundation/system_path.h"
#include "engine_test_util.h"
#include "platform/testing/clock.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::SetRegString;
using engine_test::WriteHostFile;

TEST(BuiltInVariablesTest, Expansion) {
  MachineWithLog m;
  struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"$windows_dir$\\Fonts", "C:\\WINDOWS\\Fonts"},
      {"$WINDOWS_DIR$\\Fonts", "C:\\WINDOWS\\Fonts"},
      {"a$$b", "ab"},
      {"costs $5", "costs $5"},
      {"$5 or $6 dollars", "6 dollars"},  // the name "5 or " is outside the set
      {"x$NOPE$y", "xy"},
      {"$SYSTEM_DIR$", "C:\\WINDOWS\\system32"},
      {"$WINDOWS_DRIVE$", "C:"},
      {"$PROGRAMFILES_DIR$", "C:\\Program Files"},
      {"$COMMONFILES_DIR$", "C:\\Program Files\\Common Files"},
      {"$IS_OS_NT$", "FALSE"},
      {"$OS_ARCH$", "x64"},
      {"$HEX_LANG$", "0x409"},
      {"$QOR_LANG_CODE$", "0"},
      {"$OS_LANG$/$OS_ISOLANG$", "en_US/en_US"},
      {"$OS_CODEPAGE$", "1252"},  // the en row
      {"$COMPUTER_NAME$", "qvx-pc"},
      {"$USERNAME$", "Owner"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandBuiltInVariables(c.text), c.expected) << c.text;
  EXPECT_EQ(ExpandBuiltInVariables("$TEMP_DIR$\\x.tmp"),
            GetSystemPath(SystemPath::kTempDir).GetDirectory() + "\\x.tmp");
  EXPECT_EQ(GetBuiltInVariable("SYSTEM_CPU"), std::to_string(GetCpuSpeedMHz()));
  EXPECT_EQ(GetBuiltInVariable("SYSTEM_MEMORY"), std::to_string(GetPhysicalMemoryMB()));
  EXPECT_EQ(GetBuiltInVariable("unknown"), "");
}

TEST(BuiltInVariablesTest, MachineFacts) {
  struct {
    const char* machine_ini;
    const char* name;
    const char* value;
  } cases[] = {
      {"[Windows]\nVersion=5.1.2600\n", "IS_OS_NT", "FALSE"},
      {"[Windows]\nVersion=4.0.1381\nServicePack=Service Pack 6\nBits=32\n", "IS_OS_NT", "TRUE"},
      {"[Computer]\nName=BIGNAME\n", "COMPUTER_NAME", "bigname"},
      {"[Locale]\nUserLocale=0x0407\n", "HEX_LANG", "0x407"},
      {"[Locale]\nUserLocale=0x0407\n", "QOR_LANG_CODE", "2"},
      {"[Locale]\nUserLocale=0x0411\n", "OS_CODEPAGE", "932"},
      {"[Drives]\nC=fixed\n[Drive.C]\nTotalMB=9000\nFreeMB=1234\n", "SYSTEM_SPACE", "1234"},
  };
  for (const auto& c : cases) {
    MachineWithLog m(c.machine_ini);
    EXPECT_EQ(GetBuiltInVariable(c.name), c.value) << c.machine_ini;
  }
}

TEST(BuiltInVariablesTest, TheLoadedLanguageAndTheDate) {
  MachineWithLog m;
  WriteHostFile(m.host("P/Config/NLS/ja.nls"), "[Global]\nA=1\n");
  NlsFile::InitializeFromFiles(PathObject("C:\\P\\Config\\NLS\\"), "ja");
  EXPECT_EQ(ExpandBuiltInVariables("$LANGUAGE$:$CODEPAGE$"), "ja:932");
  platform::clock::ManualClock manual(1797775509000LL);  // December 20, 2026
  EXPECT_EQ(GetBuiltInVariable("current_date"), "12202026");
}

TEST(BuiltInVariablesTest, TheGuessedRoot) {
  MachineWithLog m("[Drives]\nC=fixed\nE=cdrom\n");
  EXPECT_EQ(GetBuiltInVariable("GUESSED_ROOT_DIR"), "");
  WriteHostFile(m.machine().drive('E') / "install" / "config" / "product.ini", "[GENERAL]\n");
  EXPECT_EQ(GetBuiltInVariable("GUESSED_ROOT_DIR"), "E:");
}

TEST(BuiltInVariablesTest, ValuesThatBringTheirOwnReferenceEnd) {
  MachineWithLog m;
  // A desktop folder whose name holds the reference to its own variable.
  SetRegString(HKEY_CURRENT_USER,
               "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Desktop",
               "C:\\$CURRENTUSER_DESKTOP_DIR$");
  const CStdString result = ExpandBuiltInVariables("$CURRENTUSER_DESKTOP_DIR$");
  EXPECT_TRUE(m.LogHas("ExpandBuiltInVariables: stopped after 1000 replacements"));
  EXPECT_NE(result.Find("C:\\C:\\"), -1);
}

// Inside a scope each fact is read once, the Windows version too; outside it, every time.
TEST(BuiltInVariablesTest, AScopeReadsEachFactOnce) {
  MachineWithLog m;
  const char kVersion[] = "Software\\Microsoft\\Windows\\CurrentVersion";
  const char kNt[] = "Software\\Microsoft\\Windows NT\\CurrentVersion";
  {
    const MachineFactsScope scope;
    EXPECT_EQ(GetBuiltInVariable("PROGRAMFILES_DIR"), "C:\\Program Files");
    const OSType before = OSInfo().GetType();
    ASSERT_NE(before, OSInfo::kWinNT4);
    ASSERT_TRUE(SetRegString(HKEY_LOCAL_MACHINE, kVersion, "ProgramFilesDir", "D:\\Programs"));
    ASSERT_TRUE(SetRegString(HKEY_LOCAL_MACHINE, kNt, "CurrentVersion", "4.0"));
    EXPECT_EQ(GetBuiltInVariable("programfiles_dir"), "C:\\Program Files");
    EXPECT_EQ(GetBuiltInVariable("IS_OS_NT"), "FALSE");
    EXPECT_EQ(OSInfo().GetType(), before);
    {
      const MachineFactsScope inner;
      EXPECT_EQ(GetBuiltInVariable("PROGRAMFILES_DIR"), "D:\\Programs");
    }
    EXPECT_EQ(GetBuiltInVariable("PROGRAMFILES_DIR"), "C:\\Program Files");
  }
  EXPECT_EQ(GetBuiltInVariable("PROGRAMFILES_DIR"), "D:\\Programs");
  EXPECT_EQ(OSInfo().GetType(), OSInfo::kWinNT4);
  EXPECT_EQ(GetBuiltInVariable("IS_OS_NT"), "TRUE");
}

}  // namespace
