// The "CabFile" action: the expander's command line, where the extracted file goes and what is
// recorded, the system's driver cabinets found through drvindex.inf, and Vista's driver store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/cab_file_action.h"
#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "log_test_util.h"
#include "platform/records/launch_record.h"
#include "platform/testing/compressed_fixtures.h"
#include "windows_files_util.h"

using engine_test::MachineWithLog;
using platform::testing::MsZipCabinet;
using platform::testing::StoredMsZipBlock;
using windows_files::Exists;
using windows_files::Read;
using windows_files::Write;

namespace {

constexpr char kTwoDrives[] = "[Drives]\nC=fixed\nD=fixed\n";
constexpr char kVista[] = "[Windows]\nVersion=6.0.6000\nServicePack=\n";
constexpr char kExpander[] = "C:\\WINDOWS\\system32\\expand.exe";

std::string Cabinet(const std::string& name, const std::string& data) {
  return MsZipCabinet(name, static_cast<std::uint32_t>(data.size()), StoredMsZipBlock(data));
}

class CabTest {
 public:
  explicit CabTest(const char* machine_ini = kTwoDrives) : m(machine_ini) {
    ResetUninstallLog();
    GetUninstallLog().mCurrentComponent = "Drv";
  }
  ~CabTest() { ResetUninstallLog(); }
  std::string Files() { return log_test::DumpSection(GetUninstallLog(), "Drv_Files"); }
  std::vector<std::string> Launches() {
    std::vector<std::string> lines;
    for (const auto& record : platform::launches::Read()) lines.push_back(record.command_line);
    return lines;
  }
  MachineWithLog m;
};

bool Performed(ActionParams params) {
  CabFileAction action(params);
  return action.Perform();
}

TEST(CabFileActionTest, ExpandsIntoTheTargetFolderAndRecordsTheFile) {
  CabTest t;
  Write("D:\\Pkg\\drv.cab", Cabinet("a.dll", "AAAA"));
  EXPECT_TRUE(Performed({"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\"}));
  EXPECT_EQ(t.Launches(), std::vector<std::string>{std::string(kExpander) +
                                                   " \"D:\\Pkg\\drv.cab\" -F:a.dll \"C:\\Drv\""});
  EXPECT_EQ(Read("C:\\Drv\\a.dll"), "AAAA");
  EXPECT_EQ(t.Files(), "C:\\Drv\\a.dll=1\n");
  // Once there, the file is not recorded again by a later expansion.
  ResetUninstallLog();
  GetUninstallLog().mCurrentComponent = "Drv";
  EXPECT_TRUE(Performed({"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\"}));
  EXPECT_EQ(t.Files(), "<none>");
}

TEST(CabFileActionTest, ATargetFileTakesACopyOfTheExtractedFile) {
  CabTest t;
  Write("D:\\Pkg\\drv.cab", Cabinet("a.dll", "AAAA"));
  EXPECT_TRUE(Performed({"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\b.dll"}));
  EXPECT_EQ(Read("C:\\Drv\\b.dll"), "AAAA");
  EXPECT_FALSE(Exists("C:\\Drv\\a.dll"));
  EXPECT_EQ(t.Files(), "C:\\Drv\\b.dll=1\n");

  // An a.dll that was there before stays.
  Write("C:\\Drv2\\a.dll", "old");
  EXPECT_TRUE(Performed({"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv2\\c.dll"}));
  EXPECT_EQ(Read("C:\\Drv2\\a.dll"), "AAAA");
  EXPECT_EQ(Read("C:\\Drv2\\c.dll"), "AAAA");

  // A target of the extracted file's own name is that file: recorded, not removed.
  EXPECT_TRUE(Performed({"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv3\\A.DLL"}));
  EXPECT_EQ(Read("C:\\Drv3\\a.dll"), "AAAA");
  EXPECT_NE(t.Files().find("C:\\Drv3\\A.DLL=1\n"), std::string::npos) << t.Files();
}

TEST(CabFileActionTest, KeepExistingStartsNothing) {
  CabTest t;
  Write("D:\\Pkg\\drv.cab", Cabinet("a.dll", "AAAA"));
  Write("C:\\Drv\\a.dll", "mine");
  EXPECT_FALSE(Performed({"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\", "keepexisting"}));
  EXPECT_TRUE(t.Launches().empty());
  EXPECT_EQ(Read("C:\\Drv\\a.dll"), "mine");
  EXPECT_EQ(t.Files(), "<none>");
}

TEST(CabFileActionTest, NotLogItRecordsNothing) {
  CabTest t;
  Write("D:\\Pkg\\drv.cab", Cabinet("a.dll", "AAAA"));
  EXPECT_TRUE(Performed({"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\", "", "NOTLOGIT"}));
  EXPECT_TRUE(Performed({"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\b.dll", "", "notlogit"}));
  EXPECT_TRUE(Exists("C:\\Drv\\b.dll"));
  EXPECT_EQ(t.Files(), "<none>");
  EXPECT_TRUE(Performed({"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv3\\", "", "LogIt"}));
  EXPECT_EQ(t.Files(), "C:\\Drv3\\a.dll=1\n");
}

TEST(CabFileActionTest, NamesWithBlanksAreQuoted) {
  CabTest t;
  Write("D:\\My Pkg\\drv.cab", Cabinet("my file.dll", "BBBB"));
  EXPECT_TRUE(
      Performed({"Expand", "D:\\My Pkg\\drv.cab", "my file.dll", "C:\\Program Files\\Q\\"}));
  EXPECT_EQ(t.Launches(), std::vector<std::string>{std::string(kExpander) +
                                                   " \"D:\\My Pkg\\drv.cab\" -F:\"my file.dll\" "
                                                   "\"C:\\Program Files\\Q\""});
  EXPECT_EQ(Read("C:\\Program Files\\Q\\my file.dll"), "BBBB");
}

TEST(CabFileActionTest, FailuresOfTheExpansion) {
  CabTest t;
  Write("D:\\Pkg\\drv.cab", Cabinet("a.dll", "AAAA"));
  // No cabinet: nothing started.
  EXPECT_FALSE(Performed({"Expand", "D:\\Pkg\\none.cab", "a.dll", "C:\\Drv\\"}));
  EXPECT_TRUE(
      t.m.LogHas("CabFileAction::doExpand: Cab file does not exist; D:\\Pkg\\none.cab\r\n"));
  EXPECT_TRUE(t.Launches().empty());
  // The file is not in the cabinet: the expander fails, the folder's record is written all
  // the same, a target file's is not.
  EXPECT_FALSE(Performed({"Expand", "D:\\Pkg\\drv.cab", "b.dll", "C:\\Drv\\"}));
  EXPECT_FALSE(Performed({"Expand", "D:\\Pkg\\drv.cab", "b.dll", "C:\\Drv\\c.dll"}));
  EXPECT_EQ(t.Files(), "C:\\Drv\\b.dll=1\n");
  // A damaged cabinet.
  Write("D:\\Pkg\\bad.cab", "MSCF and nothing else");
  EXPECT_FALSE(Performed({"Expand", "D:\\Pkg\\bad.cab", "a.dll", "C:\\Drv\\x.dll"}));
  EXPECT_FALSE(Exists("C:\\Drv\\x.dll"));
  // An operation word outside the table.
  EXPECT_FALSE(Performed({"Unpack", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv4\\"}));
  EXPECT_FALSE(Exists("C:\\Drv4\\a.dll"));
  // No expander on the machine.
  ASSERT_TRUE(DeleteFileA(kExpander));
  EXPECT_FALSE(Performed({"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv5\\"}));
  EXPECT_TRUE(
      t.m.LogHas("CabFileAction::doExpand: Expand program missing from system. Cannot continue. "
                 "C:\\WINDOWS\\system32\\expand.exe\r\n"));
  EXPECT_EQ(t.Launches().size(), 3u);
}

TEST(CabFileActionTest, SystemDriverCabinetsThroughTheDriverIndex) {
  CabTest t;
  Write("C:\\WINDOWS\\inf\\drvindex.inf",
        "[Version]\r\nsignature=\"$Windows NT$\"\r\nCabFiles=SP2,driver\r\n\r\n"
        "[driver]\r\nb.dll\r\na.dll\r\n\r\n[SP2]\r\nc.dll=1\r\na.dll=1\r\n\r\n"
        "[Cabs]\r\ndriver=driver.cab\r\nsp2=sp2.cab\r\n");
  Write("C:\\WINDOWS\\Driver Cache\\amd64\\sp2.cab", Cabinet("a.dll", "SP2A"));
  Write("C:\\WINDOWS\\Driver Cache\\x64\\driver.cab", Cabinet("b.dll", "DRVB"));
  // "DriverCab" chooses the system's cabinets whatever the first word.
  EXPECT_TRUE(Performed({"Whatever", "drivercab", "a.dll", "C:\\Drv\\"}));
  EXPECT_EQ(Read("C:\\Drv\\a.dll"), "SP2A");
  // Not in amd64: from x64, a bare name in the file section counting as listed.
  EXPECT_TRUE(Performed({"Expand", "DriverCab", "b.dll", "C:\\Drv\\"}));
  EXPECT_EQ(Read("C:\\Drv\\b.dll"), "DRVB");
  EXPECT_EQ(t.Launches().back(), std::string(kExpander) +
                                     " \"C:\\WINDOWS\\Driver Cache\\x64\\driver.cab\" -F:b.dll "
                                     "\"C:\\Drv\"");
  EXPECT_FALSE(Performed({"Expand", "DriverCab", "z.dll", "C:\\Drv\\"}));
  EXPECT_TRUE(t.m.LogHas(
      "CabFileAction::doSystemExpand: System cabs do not contain driver file: z.dll\r\n"));
}

TEST(CabFileActionTest, ADriverIndexWithoutItsKeys) {
  CabTest t;
  EXPECT_FALSE(Performed({"Expand", "DriverCab", "a.dll", "C:\\Drv\\"}));
  EXPECT_TRUE(t.m.LogHas(
      "CabFileAction::doSystemExpand: File does not exist: C:\\WINDOWS\\Inf\\drvindex.inf\r\n"));
  for (const char* index : {"[Version]\r\nsignature=x\r\n", "[Version]\r\nCabFiles=\r\n",
                            "[Version]\r\nCabFiles=driver\r\n[driver]\r\na.dll\r\n"}) {
    Write("C:\\WINDOWS\\inf\\drvindex.inf", index);
    EXPECT_FALSE(Performed({"Expand", "DriverCab", "a.dll", "C:\\Drv\\"})) << index;
  }
  EXPECT_TRUE(t.m.LogHas(
      "CabFileAction::doSystemExpand: drvindex.inf does not contain needed Version section. "
      "Failing to copy system driver: a.dll\r\n"));
  EXPECT_TRUE(t.m.LogHas(
      "CabFileAction::doSystemExpand: System cabs do not contain driver file: a.dll\r\n"));
  EXPECT_TRUE(t.Launches().empty());
}

TEST(CabFileActionTest, VistaCopiesFromTheDriverStore) {
  CabTest t(kVista);
  const std::string store = "C:\\Windows\\System32\\DriverStore\\FileRepository\\";
  EXPECT_FALSE(Performed({"Expand", "C:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\"}));
  EXPECT_TRUE(t.m.LogHas(
      "Couldn't locate any ntprint.inf** directory in the \\DriverStore\\FileRepository.\r\n"));
  Write(store + "ntprint.inf_file", "");
  EXPECT_FALSE(Performed({"Expand", "C:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\"}));
  EXPECT_TRUE(t.m.LogHas("Couldn't locate an ntprint.inf** directory in the DriverStore.\r\n"));
  ASSERT_TRUE(DeleteFileA((store + "ntprint.inf_file").c_str()));
  Write(store + "ntprint.inf_amd64_neutral_1f2e\\Amd64\\a.dll", "STORE");
  EXPECT_FALSE(Performed({"Expand", "C:\\Pkg\\drv.cab", "q.dll", "C:\\Drv\\"}));
  EXPECT_TRUE(t.m.LogHas("Can't locate system driver Include : q.dll\r\n"));
  EXPECT_FALSE(Exists("C:\\Drv\\q.dll"));

  // The store copy makes no folder.
  EXPECT_FALSE(Performed({"Expand", "C:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\"}));
  EXPECT_TRUE(CreateDirectoryA("C:\\Drv", nullptr));
  EXPECT_TRUE(CreateDirectoryA("C:\\Drv2", nullptr));
  EXPECT_TRUE(Performed({"Expand", "C:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\"}));
  EXPECT_TRUE(Performed({"Anything", "DriverCab", "a.dll", "C:\\Drv2\\b.dll"}));
  EXPECT_EQ(Read("C:\\Drv\\a.dll"), "STORE");
  EXPECT_EQ(Read("C:\\Drv2\\a.dll"), "STORE");
  EXPECT_TRUE(t.Launches().empty());
  EXPECT_EQ(t.Files(), "<none>");
}

TEST(CabFileActionTest, EqualWhenTheSameFileGoesToTheSamePlace) {
  MachineWithLog m;
  ActionParams base = {"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\", "KeepExisting"};
  CabFileAction a(base);
  struct Case {
    ActionParams params;
    bool equal;
  } cases[] = {
      {{"expand", "d:\\pkg\\DRV.CAB", "A.DLL", "c:\\drv\\", "keepexisting", "NotLogIt"}, true},
      {{"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\"}, false},
      {{"Expand", "D:\\Pkg\\other.cab", "a.dll", "C:\\Drv\\", "KeepExisting"}, false},
      {{"Expand", "D:\\Pkg\\drv.cab", "b.dll", "C:\\Drv\\", "KeepExisting"}, false},
      {{"Expand", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\a.dll", "KeepExisting"}, false},
      {{"Unpack", "D:\\Pkg\\drv.cab", "a.dll", "C:\\Drv\\", "KeepExisting"}, false},
  };
  for (Case& c : cases) {
    CabFileAction other(c.params);
    EXPECT_EQ(a.IsEqual(other), c.equal) << c.params.size();
  }
}

}  // namespace
