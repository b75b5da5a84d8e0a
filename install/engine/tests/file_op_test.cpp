// File operations: folders, names, times, the copy onto a file in use, and removal.
#include "engine/foundation/file_op.h"

#include <gtest/gtest.h>

#include "engine/foundation/directory_iterator.h"
#include "engine_test_util.h"
#include "platform/testing/faults.h"
#include "platform/testing/file_marks.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::ReadHostFile;
using engine_test::WriteHostFile;

const char kSessionManager[] = "SYSTEM\\CurrentControlSet\\Control\\Session Manager";

std::vector<std::string> PendingRenames() {
  std::vector<std::string> items;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSessionManager, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return items;
  std::vector<char> data(8192, '\0');
  DWORD size = static_cast<DWORD>(data.size()), type = 0;
  const LONG error = RegQueryValueExA(key, "PendingFileRenameOperations", nullptr, &type,
                                      reinterpret_cast<BYTE*>(data.data()), &size);
  RegCloseKey(key);
  if (error != ERROR_SUCCESS) return items;
  // Pairs of strings; an empty second string is a deletion.
  size_t start = 0;
  while (start < size && items.size() < 64) {
    std::string item(data.data() + start);
    if (item.empty() && items.size() % 2 == 0) break;
    items.push_back(item);
    start += item.size() + 1;
  }
  return items;
}

std::vector<std::string> TempFilesIn(const char* folder) {
  std::vector<std::string> names;
  PathObject pattern;
  pattern.SetDirectory(folder);
  pattern.SetFileName("tmp*");
  for (DirectoryIterator it(pattern); it.valid; it.Next()) names.push_back(it.GetFileName());
  return names;
}

class FileOpTest : public ::testing::Test {
 protected:
  ~FileOpTest() override { platform::ClearFaults(); }
  MachineWithLog m_;
};

TEST_F(FileOpTest, CopyOntoARunningProgramRenamesItAndDeletesItAtRestart) {
  WriteHostFile(m_.host("app/prog.exe"), "old");
  WriteHostFile(m_.host("src/prog.exe"), "new");
  ASSERT_EQ(
      platform::files::MarkInUse("C:\\app\\prog.exe", platform::files::InUse::kRunningProgram), 0u);
  const PathObject source("C:\\src\\prog.exe"), target("C:\\app\\prog.exe");

  EXPECT_FALSE(FileOp::Copy(source, target, 0));
  EXPECT_TRUE(m_.LogHas("FileOp::Copy: CopyFile failed with code 32\r\n"));
  EXPECT_FALSE(rebootRequired);

  ASSERT_TRUE(FileOp::Copy(source, target, FileOp::kSharingMeansInUse));
  EXPECT_EQ(ReadHostFile(m_.host("app/prog.exe")), "new");
  const auto temps = TempFilesIn("C:\\app");
  ASSERT_EQ(temps.size(), 1u);
  const std::string moved = "C:\\app\\" + temps[0];
  EXPECT_EQ(ReadHostFile(m_.host("app/" + temps[0])), "old");
  EXPECT_EQ(PendingRenames(), (std::vector<std::string>{"\\??\\" + moved, ""}));
  EXPECT_TRUE(rebootRequired);
  EXPECT_TRUE(
      m_.LogHas("FileOp::Copy: destination file C:\\app\\prog.exe is in use.  Trying to "
                "rename it...\r\n"));
  EXPECT_TRUE(m_.LogHas("Attempting to move " + moved + " to NULL on reboot.\r\n"));
  EXPECT_TRUE(
      m_.LogHas("! Reboot Required: To replace locked file. Inside "
                "FileOp::replaceOnReboot; MoveFileEx call.\r\n"));
}

TEST_F(FileOpTest, ALockedTargetIsReplacedAtOnce) {
  WriteHostFile(m_.host("app/lib.dll"), "old");
  WriteHostFile(m_.host("src/lib.dll"), "new");
  platform::files::MarkInUse("C:\\app\\lib.dll", platform::files::InUse::kLocked);
  EXPECT_TRUE(FileOp::Copy(PathObject("C:\\src\\lib.dll"), PathObject("C:\\app\\lib.dll"), 0));
  EXPECT_EQ(ReadHostFile(m_.host("app/lib.dll")), "new");
  EXPECT_TRUE(TempFilesIn("C:\\app").empty());
  EXPECT_FALSE(rebootRequired);
}

TEST_F(FileOpTest, AFileThatWontBudgeIsReplacedAtRestart) {
  WriteHostFile(m_.host("app/held.dll"), "old");
  WriteHostFile(m_.host("src/held.dll"), "new");
  platform::files::MarkInUse("C:\\app\\held.dll", platform::files::InUse::kOpenNoShare);
  const PathObject source("C:\\src\\held.dll"), target("C:\\app\\held.dll");
  ASSERT_TRUE(FileOp::Copy(source, target, FileOp::kSharingMeansInUse));
  const auto temps = TempFilesIn("C:\\app");
  ASSERT_EQ(temps.size(), 1u);
  const std::string copy = "C:\\app\\" + temps[0];
  EXPECT_EQ(ReadHostFile(m_.host("app/" + temps[0])), "new");
  EXPECT_EQ(PendingRenames(),
            (std::vector<std::string>{"\\??\\" + copy, "!\\??\\C:\\app\\held.dll"}));
  EXPECT_TRUE(
      m_.LogHas("FileOp::Copy: that sucker just won't budge.  Replacing C:\\app\\held.dll "
                "with " +
                copy + " after reboot.\r\n"));
  EXPECT_TRUE(m_.LogHas("! Reboot Required: To replace locked file. Inside FileOp::Copy.\r\n"));
  EXPECT_TRUE(rebootRequired);
}

TEST_F(FileOpTest, ARefusedDelayedReplaceIsAFailure) {
  WriteHostFile(m_.host("app/held.dll"), "old");
  WriteHostFile(m_.host("src/held.dll"), "new");
  platform::files::MarkInUse("C:\\app\\held.dll", platform::files::InUse::kOpenNoShare);
  platform::InjectFault("MoveFileExA", -1, ERROR_ACCESS_DENIED);
  const PathObject source("C:\\src\\held.dll"), target("C:\\app\\held.dll");
  EXPECT_FALSE(FileOp::Copy(source, target, FileOp::kSharingMeansInUse));
  EXPECT_TRUE(m_.LogHas("FileOp::replaceOnReboot: MoveFileEx failed with code 5\r\n"));
  EXPECT_FALSE(m_.LogHas("! Reboot Required"));
  EXPECT_FALSE(rebootRequired);
  EXPECT_FALSE(FileOp::CopyOnReboot(source, target, 0));
  EXPECT_FALSE(FileOp::removeFile(PathObject("C:\\src\\held.dll"), FileOp::kRemoveOnReboot));
  EXPECT_FALSE(rebootRequired);
}

TEST_F(FileOpTest, FoldersThatCannotBeDelayRemovedGoIntoTheBatchFile) {
  WriteHostFile(m_.host("one/f.txt"), "x");
  WriteHostFile(m_.host("two/f.txt"), "x");
  platform::InjectFault("MoveFileExA", -1, ERROR_ACCESS_DENIED);
  EXPECT_TRUE(deleteDir(PathObject("C:\\one\\")));
  EXPECT_TRUE(deleteDir(PathObject("C:\\two\\")));
  EXPECT_TRUE(rebootRequired);
  EXPECT_TRUE(
      m_.LogHas("! Reboot Required: To replace file on reboot. Inside "
                "FileOp::replaceOnReboot; wininit.ini change.\r\n"));
  char temp[MAX_PATH] = {}, system[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  GetSystemDirectoryA(system, MAX_PATH);
  const std::string batch = std::string(temp) + "unsttmp0.bat";
  HANDLE file = CreateFileA(batch.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  char bytes[1024] = {};
  DWORD read = 0;
  ReadFile(file, bytes, sizeof(bytes) - 1, &read, nullptr);
  CloseHandle(file);
  EXPECT_EQ(std::string(bytes, read),
            "rmdir \"C:\\one\"\r\nrmdir \"C:\\two\"\r\ndel \"" + batch + "\"\r\n");
  EXPECT_EQ(engine_test::RegString(HKEY_LOCAL_MACHINE,
                                   "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
                                   "QorTmpDelBat"),
            std::string(system) + "\\cmd.exe /C \"" + batch + "\"" + std::string(1, '\0'));
}

TEST_F(FileOpTest, ABatchFileThatCannotBeSavedSchedulesNothing) {
  WriteHostFile(m_.host("one/f.txt"), "x");
  platform::InjectFault("MoveFileExA", -1, ERROR_ACCESS_DENIED);
  char temp[MAX_PATH] = {}, tmp[MAX_PATH] = {};
  GetEnvironmentVariableA("TEMP", temp, MAX_PATH);
  GetEnvironmentVariableA("TMP", tmp, MAX_PATH);
  struct Restore {
    const char *temp, *tmp;
    ~Restore() {
      SetEnvironmentVariableA("TEMP", temp);
      SetEnvironmentVariableA("TMP", tmp);
    }
  } restore{temp, tmp};
  ASSERT_TRUE(SetEnvironmentVariableA("TEMP", "C:\\no\\temp"));
  ASSERT_TRUE(SetEnvironmentVariableA("TMP", "C:\\no\\temp"));
  EXPECT_FALSE(FileOp::replaceOnReboot("C:\\one\\", nullptr));
  EXPECT_TRUE(deleteDir(PathObject("C:\\one\\")));  // true in every case
  EXPECT_TRUE(
      m_.LogHas("addToRebootBatFile: file C:\\no\\temp\\unsttmp0.bat could not be saved!\r\n"));
  EXPECT_FALSE(rebootRequired);
  EXPECT_FALSE(m_.LogHas("! Reboot Required"));
  EXPECT_EQ(engine_test::RegString(HKEY_LOCAL_MACHINE,
                                   "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
                                   "QorTmpDelBat"),
            "<no value>");
}

TEST_F(FileOpTest, AFolderStillInUseIsRemovedAtRestart) {
  WriteHostFile(m_.host("busy/f.txt"), "x");
  EXPECT_TRUE(deleteDir(PathObject("C:\\busy\\")));
  EXPECT_TRUE(rebootRequired);
  const auto pending = PendingRenames();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].rfind("\\??\\C:\\busy", 0), 0u) << pending[0];
  EXPECT_EQ(pending[1], "");
  EXPECT_TRUE(m_.LogHas("Attempting to move C:\\busy\\ to NULL on reboot.\r\n"));
  std::filesystem::remove(m_.host("busy/f.txt"));
  EXPECT_TRUE(deleteDir(PathObject("C:\\busy\\")));
  EXPECT_FALSE(std::filesystem::exists(m_.host("busy")));
}

TEST_F(FileOpTest, AFolderAlreadyGoneWithItsParentIsDone) {
  EXPECT_TRUE(deleteDir(PathObject("C:\\gone\\sub\\")));
  EXPECT_TRUE(deleteDir(PathObject("C:\\gone\\")));
  EXPECT_FALSE(rebootRequired);
  EXPECT_TRUE(PendingRenames().empty());
  EXPECT_FALSE(m_.LogHas("on reboot"));
}

TEST_F(FileOpTest, RemoveFileNowOrAtRestart) {
  WriteHostFile(m_.host("r/ro.txt"), "x");
  SetFileAttributesA("C:\\r\\ro.txt", FILE_ATTRIBUTE_READONLY);
  EXPECT_TRUE(FileOp::removeFile(PathObject("C:\\r\\ro.txt"), 0));
  EXPECT_FALSE(std::filesystem::exists(m_.host("r/ro.txt")));
  EXPECT_FALSE(FileOp::removeFile(PathObject("C:\\r\\missing.txt"), 0));
  EXPECT_TRUE(PendingRenames().empty());
  WriteHostFile(m_.host("r/later.txt"), "x");
  EXPECT_TRUE(FileOp::removeFile(PathObject("C:\\r\\later.txt"), FileOp::kRemoveOnReboot));
  EXPECT_TRUE(std::filesystem::exists(m_.host("r/later.txt")));
  EXPECT_EQ(PendingRenames(), (std::vector<std::string>{"\\??\\C:\\r\\later.txt", ""}));
  platform::files::MarkInUse("C:\\r\\later.txt", platform::files::InUse::kRunningProgram);
  EXPECT_FALSE(FileOp::removeFile(PathObject("C:\\r\\later.txt"), FileOp::kRemoveNowOrFail));
  EXPECT_FALSE(FileOp::Remove(PathObject(), 0));
  EXPECT_TRUE(m_.LogHas("FileOp::Remove: nothin' from nothin' leaves nothin'!\r\n"));
  EXPECT_TRUE(FileOp::replaceOnReboot("C:\\r\\later.txt", nullptr));
  EXPECT_FALSE(FileOp::replaceOnReboot("", nullptr));
}

TEST_F(FileOpTest, MakePathAndFolderTests) {
  PathObject deep;
  deep.SetDirectory("C:\\a\\b\\c");
  EXPECT_FALSE(FileOp::IsDirectory(deep));
  EXPECT_TRUE(FileOp::IsDirectory(deep, true));
  EXPECT_TRUE(std::filesystem::is_directory(m_.host("a/b/c")));
  PathObject comma;
  comma.SetDirectory("C:\\x,y\\z");
  EXPECT_FALSE(FileOp::MakePath(comma));
  EXPECT_FALSE(std::filesystem::exists(m_.host("x,y")));
  EXPECT_TRUE(
      m_.LogHas("FileOp::MakePath: Invalid MakePath request with either comma(,) or a "
                "prefixed period(.) in path\r\n"));
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  EXPECT_STREQ(current, "C:\\");  // restored
  WriteHostFile(m_.host("plain"), "file");
  PathObject under_file;
  under_file.SetDirectory("C:\\plain\\sub");
  EXPECT_FALSE(FileOp::MakePath(under_file));
  EXPECT_TRUE(m_.LogHas("FileOp::MakePath: "));

  EXPECT_TRUE(FileOp::IsCompressedName(PathObject("C:\\a\\setup.ex_")));
  EXPECT_FALSE(FileOp::IsCompressedName(PathObject("C:\\a\\_")));
  EXPECT_FALSE(FileOp::Exists(deep));  // a folder path has no file name
  EXPECT_TRUE(FileOp::Exists(PathObject("C:\\plain")));
}

// One leading backslash roots a path on the current drive; only two name a network path.
TEST(FileOpRootTest, APathWithOneLeadingBackslashIsOnTheCurrentDrive) {
  MachineWithLog m("[Drives]\nC=fixed\nD=fixed\n");
  const struct {
    const char* current;  // the current folder while the path is made
    const char* folder;
    bool made;
    const char* host;  // where it is made: a drive letter's folder and the path below it
  } cases[] = {
      {"C:\\", "\\Links", true, "c/Links"},
      {"C:\\WINDOWS", "\\Links\\Deeper\\Down", true, "c/Links/Deeper/Down"},
      {"D:\\", "\\Links", true, "d/Links"},
      {"C:\\", "\\\\nobody", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.current) + " " + c.folder);
    ASSERT_TRUE(SetCurrentDirectoryA(c.current));
    PathObject folder;
    folder.SetDirectory(c.folder);
    EXPECT_EQ(FileOp::IsDirectory(folder, true), c.made);
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    EXPECT_TRUE(CStdString(current).EqualsNoCase(c.current)) << current;  // restored
    if (!c.host) continue;
    const std::string host = c.host;
    EXPECT_TRUE(
        std::filesystem::is_directory(m.machine().drive(host[0] - 'a' + 'A') / host.substr(2)));
    EXPECT_TRUE(FileOp::IsDirectory(folder));
    EXPECT_TRUE(FileOp::MakePath(folder));  // made already: nothing to do
  }
  SetCurrentDirectoryA("C:\\");
}

TEST_F(FileOpTest, TempNamesTimesAndCopyDecisions) {
  PathObject folder;
  folder.SetDirectory("C:\\t");
  CreateDirectoryA("C:\\t", nullptr);
  const PathObject temp = get_temp_name(folder);
  EXPECT_EQ(temp.GetDirectory(), "C:\\t");
  EXPECT_EQ(temp.GetFileName().Left(3).MakeLower(), "tmp");
  EXPECT_TRUE(FileOp::Exists(temp));
  PathObject missing;
  missing.SetDirectory("C:\\nope");
  EXPECT_FALSE(get_temp_name(missing).HasDirectory());
  EXPECT_TRUE(m_.LogHas("get_temp_name: GetTempFileName in directory C:\\nope failed with code "));
  EXPECT_TRUE(FileOp::GetTempFile().HasFileName());

  WriteHostFile(m_.host("t/older.txt"), "1");
  WriteHostFile(m_.host("t/newer.txt"), "2");
  std::filesystem::last_write_time(
      m_.host("t/older.txt"),
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
  const PathObject older("C:\\t\\older.txt"), newer("C:\\t\\newer.txt");
  EXPECT_EQ(FileOp::IsNewerTime(older, newer), -1);
  EXPECT_EQ(FileOp::IsNewerTime(newer, older), 1);
  EXPECT_EQ(FileOp::IsNewerTime(PathObject("C:\\t\\gone.txt"), newer), 0);
  EXPECT_TRUE(m_.LogHas("FileOp::IsNewerTime: could not get file time for C:\\t\\gone.txt\r\n"));
  EXPECT_TRUE(FileOp::NeedsCopy(older, newer, 2));  // differ means differ
  EXPECT_TRUE(FileOp::NeedsCopy(older, newer, 0));
  EXPECT_TRUE(FileOp::NeedsCopy(older, PathObject("C:\\t\\gone.txt"), 1));
  EXPECT_FALSE(FileOp::NeedsCopy(older, newer, 1));  // neither has a version: equal
  EXPECT_EQ(FileOp::CompareVersion(older, newer), 0);
  EXPECT_TRUE(FileOp::Copy(older, newer, 1));  // nothing to do
  EXPECT_EQ(ReadHostFile(m_.host("t/newer.txt")), "2");
  EXPECT_TRUE(FileOp::CopyOnReboot(older, newer, 1));
  EXPECT_TRUE(PendingRenames().empty());
}

TEST_F(FileOpTest, RemovingFolderTrees) {
  std::filesystem::create_directories(m_.host("e/a/b"));
  std::filesystem::create_directories(m_.host("e/c"));
  PathObject empty_tree;
  empty_tree.SetDirectory("C:\\e");
  EXPECT_TRUE(RemoveEmptyDir(empty_tree, true));
  EXPECT_FALSE(std::filesystem::exists(m_.host("e")));

  std::filesystem::create_directories(m_.host("k/a/b"));
  std::filesystem::create_directories(m_.host("k/c"));
  WriteHostFile(m_.host("k/a/b/file.txt"), "x");
  PathObject kept;
  kept.SetDirectory("C:\\k");
  EXPECT_FALSE(RemoveEmptyDir(kept, true));
  EXPECT_TRUE(std::filesystem::exists(m_.host("k/a/b/file.txt")));
  EXPECT_FALSE(std::filesystem::exists(m_.host("k/c")));
  EXPECT_FALSE(RemoveEmptyDir(PathObject("C:\\k\\a\\b\\file.txt"), true));
  EXPECT_TRUE(
      m_.LogHas("RemoveEmptyDir: the parameter must be a directory!  Passed: "
                "C:\\k\\a\\b\\file.txt\r\n"));

  EXPECT_TRUE(WipeOutDirectory(kept));
  EXPECT_FALSE(std::filesystem::exists(m_.host("k")));
  EXPECT_FALSE(WipeOutDirectory(PathObject("C:\\x.txt")));
  EXPECT_TRUE(m_.LogHas("WipeOutDirectory: the parameter must be a directory!  Passed: "));
}

// Without the walk into sub-folders a folder goes only when it is empty; one that holds
// anything stays and nothing waits for the restart.
TEST_F(FileOpTest, RemovingAnEmptyFolderAlone) {
  std::filesystem::create_directories(m_.host("p/sub"));
  WriteHostFile(m_.host("q/file.txt"), "x");
  std::filesystem::create_directories(m_.host("r"));
  struct {
    const char* folder;
    bool removed;
    const char* still_there;
  } cases[] = {
      {"C:\\p", false, "p/sub"},
      {"C:\\q", false, "q/file.txt"},
      {"C:\\R", true, nullptr},
      {"C:\\gone", true, nullptr},
  };
  for (const auto& c : cases) {
    PathObject folder;
    folder.SetDirectory(c.folder);
    EXPECT_EQ(RemoveEmptyDir(folder, false), c.removed) << c.folder;
    if (c.still_there) {
      EXPECT_TRUE(std::filesystem::exists(m_.host(c.still_there))) << c.folder;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(m_.host("r")));
  EXPECT_TRUE(PendingRenames().empty());
  EXPECT_FALSE(rebootRequired);
}

TEST(RestartTest, AdministratorsCountOnlyWhenEnabled) {
  struct {
    const char* machine_ini;
    bool admin;
  } cases[] = {
      {"", true},
      {"[User]\nAdministrator=no\n", false},
      {"[Windows]\nVersion=6.0.6000\nServicePack=\n[User]\nAdministrator=yes\nElevated=no\n",
       false},
      {"[Windows]\nVersion=6.0.6000\nServicePack=\n[User]\nAdministrator=yes\nElevated=yes\n",
       true},
      {"[Windows]\nFamily=9x\nBits=32\nVersion=4.10.2222\nServicePack=\n[User]\nAdministrator=no\n",
       true},
  };
  for (const auto& c : cases) {
    MachineWithLog m(c.machine_ini);
    EXPECT_EQ(IsUserAdmin(), c.admin) << c.machine_ini;
  }
}

TEST(RestartTest, RebootSystemAsksForAForcedRestart) {
  MachineWithLog m;
  RebootSystem();
  const std::string log = ReadHostFile(m.machine().root() / "restart.log");
  EXPECT_NE(log.find("ExitWindowsEx"), std::string::npos) << log;
  EXPECT_NE(log.find("reboot"), std::string::npos) << log;
}

}  // namespace

#include "platform/version_record.h"

namespace {

void SetVersion(const std::string& path, const std::string& file_version) {
  platform::version::VersionRecord record;
  record.strings = {{"FileVersion", file_version}};
  ASSERT_EQ(platform::version::SetFileRecord(path, record), 0u) << path;
}

TEST_F(FileOpTest, VersionsCompareAsNumbers) {
  const char* names[] = {"v2", "v10", "v1", "v100", "none", "commas", "old", "new"};
  for (const char* name : names) WriteHostFile(m_.host(std::string("v/") + name + ".dll"), name);
  SetVersion("C:\\v\\v2.dll", "2.0");
  SetVersion("C:\\v\\v10.dll", "10.0");
  SetVersion("C:\\v\\v1.dll", "1.0");
  SetVersion("C:\\v\\v100.dll", "1.0.0");
  SetVersion("C:\\v\\commas.dll", "5, 1, 2600, 0");
  SetVersion("C:\\v\\old.dll", "1.0");
  SetVersion("C:\\v\\new.dll", "1.0");
  auto p = [](const char* name) {
    return PathObject(("C:\\v\\" + std::string(name) + ".dll").c_str());
  };
  EXPECT_EQ(FileOp::GetFileVersion(p("commas")), "5. 1. 2600. 0");
  EXPECT_EQ(FileOp::GetFileVersion(p("none")), "");
  EXPECT_EQ(FileOp::GetFileVersion(PathObject("C:\\v\\")), "");
  struct {
    const char* a;
    const char* b;
    int result;
  } cases[] = {{"v2", "v10", -1},  {"v10", "v2", 1},    {"v1", "v100", -1}, {"v100", "v1", 1},
               {"none", "v1", -1}, {"none", "none", 0}, {"old", "new", 0},  {"commas", "v10", -1}};
  for (const auto& c : cases)
    EXPECT_EQ(FileOp::CompareVersion(p(c.a), p(c.b)), c.result) << c.a << " vs " << c.b;

  // Differ means differ: an older version replaces a newer one.
  EXPECT_TRUE(FileOp::NeedsCopy(p("v2"), p("v10"), FileOp::kCopyIfVersionDiffers));
  EXPECT_TRUE(FileOp::Copy(p("v2"), p("v10"), FileOp::kCopyIfVersionDiffers));
  EXPECT_EQ(ReadHostFile(m_.host("v/v10.dll")), "v2");
  // Equal versions: nothing is copied or scheduled.
  EXPECT_TRUE(FileOp::CopyOnReboot(p("old"), p("new"), FileOp::kCopyIfVersionDiffers));
  EXPECT_EQ(ReadHostFile(m_.host("v/new.dll")), "new");
  EXPECT_TRUE(PendingRenames().empty());
  EXPECT_FALSE(rebootRequired);
  // Different versions: the copy waits for the restart under a temporary name.
  EXPECT_TRUE(FileOp::CopyOnReboot(p("v1"), p("commas"), FileOp::kCopyIfVersionDiffers));
  EXPECT_EQ(ReadHostFile(m_.host("v/commas.dll")), "commas");
  const auto pending = PendingRenames();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[1], "!\\??\\C:\\v\\commas.dll");  // replaces the target
  EXPECT_TRUE(rebootRequired);
}

}  // namespace

namespace {

TEST(RestartBatchTest, NineXRunsTheBatchThroughCommandCom) {
  MachineWithLog m("[Windows]\nFamily=9x\nBits=32\nVersion=4.90.3000\n");
  WriteHostFile(m.host("one/f.txt"), "x");
  {
    platform::FaultScope fault("MoveFileExA", -1, ERROR_CALL_NOT_IMPLEMENTED);
    EXPECT_TRUE(deleteDir(PathObject("C:\\one\\")));
  }
  char temp[MAX_PATH] = {}, windows[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  GetWindowsDirectoryA(windows, MAX_PATH);
  EXPECT_EQ(engine_test::RegString(HKEY_LOCAL_MACHINE,
                                   "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
                                   "QorTmpDelBat"),
            std::string(windows) + "\\command.com /C \"" + temp + "unsttmp0.bat\"" +
                std::string(1, '\0'));
}

}  // namespace
