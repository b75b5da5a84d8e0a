// Removal of logged items that the system refuses: a file in use or read-only, a folder that
// cannot be removed, a registry key whose access list refuses deletion, a value that cannot be
// deleted, a full disk when the log is saved. The removal goes on with the rest; what waits for
// the restart is scheduled, what cannot be done stays in the log and is named in the debug log
// with its path and error; the component stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/components/install_component.h"
#include "engine/components/killer.h"
#include "engine/foundation/restart_handling.h"
#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "log_test_util.h"
#include "platform/testing/faults.h"

namespace {

namespace fs = std::filesystem;
using engine_test::MachineWithLog;
using engine_test::ReadHostFile;
using engine_test::RegKeyExists;
using engine_test::SetRegString;
using engine_test::WriteHostFile;

// Runs Killer over logged items while the system refuses one of them, and checks what becomes of
// that item and of its neighbours. The fixture creates the files and keys, ProductLog logs the
// same paths under component A, and the refusal must be in place before removeLoggedFiles runs. A
// refused item ends either scheduled for the restart, with rebootRequired set and its entry
// dropped, or kept, with its entry still logged. The last two tests follow the consequences for a
// whole component and for saving the log.
struct ProductLog : UninstallLog {
  ProductLog() : UninstallLog(kNotLoaded) {
    mProductId = "P";
    AddComponent("A", kRootComponent, false);
    AddItem(kFile, "A", "C:\\X\\f.txt");
    AddItem(kFile, "A", "C:\\X\\g.txt");
    AddItem(kFolder, "A", "C:\\D");
    AddItem(kRegistryValue, "A", "HKLM,Software\\Acme\\V,Name");
    AddItem(kRegistryKey, "A", "HKLM,Software\\Acme\\K");
  }
};

class KillerRefusalsTest : public ::testing::Test {
 protected:
  // rebootRequired is global and the removal sets it, so it is cleared before the test and again
  // in the destructor; otherwise one test's scheduled deletion would show up in the next.
  KillerRefusalsTest() {
    rebootRequired = false;
    WriteHostFile(m_.host("X/f.txt"), "f");
    WriteHostFile(m_.host("X/g.txt"), "g");
    WriteHostFile(m_.host("D/in.txt"), "d");
    SetRegString(HKEY_LOCAL_MACHINE, "Software\\Acme\\V", "Name", "1");
    // K holds no value of its own, just the subkey Sub, so removing the logged key K means taking
    // a tree, not a single empty key.
    SetRegString(HKEY_LOCAL_MACHINE, "Software\\Acme\\K\\Sub", "S", "1");
  }
  ~KillerRefusalsTest() override { rebootRequired = false; }

  // Everything the component logged that the refusal did not touch went.
  void ExpectTheRestGone(const std::string& except) {
    // The argument is the exact log text of the refused item, and an empty string exempts nothing.
    // C:\X\f.txt has no check here; the test that keeps it looks at it itself.
    if (except != "C:\\X\\g.txt") {
      EXPECT_FALSE(fs::exists(m_.host("X/g.txt")));
    }
    if (except != "C:\\D") {
      EXPECT_FALSE(fs::exists(m_.host("D/in.txt")));
    }
    if (except != "HKLM,Software\\Acme\\K") {
      EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Acme\\K"));
    }
    if (except != "HKLM,Software\\Acme\\V,Name") {
      EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Acme\\V"));
    }
  }

  MachineWithLog m_;
  platform::FaultScope faults_;
};

TEST_F(KillerRefusalsTest, AFileInUseOrAFolderThatStaysIsLeftForTheRestart) {
  struct Case {
    const char* function;
    DWORD error;
    const char* item;
    const char* line;
  };
  const Case cases[] = {
      {"DeleteFileA", ERROR_SHARING_VIOLATION, "C:\\X\\f.txt",
       "FileOp::removeFile: C:\\X\\f.txt cannot be deleted now (error 32)"},
      {"RemoveDirectoryA", ERROR_ACCESS_DENIED, "C:\\D",
       "deleteDir: C:\\D cannot be removed now (error 5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    MachineWithLog m;
    rebootRequired = false;
    WriteHostFile(m.host("X/f.txt"), "f");
    WriteHostFile(m.host("D/in.txt"), "d");
    // This machine has no g.txt and no Acme keys although the log names them, so the kept count of
    // 0 below also shows that absent items count as removed.
    ProductLog log;
    platform::FaultScope fault(c.function, 1, c.error);
    Killer killer(&log, "A", nullptr);
    killer.removeLoggedFiles();
    EXPECT_TRUE(m.LogHas(c.line)) << m.Log();
    EXPECT_TRUE(m.LogHas(std::string("Attempting to move ") + c.item));
    EXPECT_TRUE(rebootRequired);
    // Deleted at the restart: nothing is left for a later run.
    EXPECT_EQ(killer.GetKeptCount(), 0u);
    // The item is logged under just one of the two types, so the other check holds trivially and
    // the table needs no type column.
    EXPECT_FALSE(log.HasItem(UninstallLog::kFile, "A", c.item));
    EXPECT_FALSE(log.HasItem(UninstallLog::kFolder, "A", c.item));
    EXPECT_FALSE(fs::exists(m.host("X/g.txt")));
  }
}

TEST_F(KillerRefusalsTest, AReadOnlyFileGoesAtOnce) {
  // DeleteFileA refuses a read-only file, so a kept count of 0 without a restart means the removal
  // got past the attribute by itself.
  ASSERT_TRUE(SetFileAttributesA("C:\\X\\g.txt", FILE_ATTRIBUTE_READONLY));
  ProductLog log;
  Killer killer(&log, "A", nullptr);
  killer.removeLoggedFiles();
  EXPECT_EQ(killer.GetKeptCount(), 0u);
  EXPECT_FALSE(rebootRequired);
  ExpectTheRestGone("");
}

TEST_F(KillerRefusalsTest, AFileThatCanNeitherGoNorWaitForTheRestartStaysLogged) {
  // Two refusals are needed: with DeleteFileA failing alone, the move at the restart would take
  // over and the kept count would be 0, as for the file in use above.
  platform::InjectFault("DeleteFileA", 1, ERROR_ACCESS_DENIED);
  platform::InjectFault("MoveFileExA", 1, ERROR_ACCESS_DENIED);
  ProductLog log;
  Killer killer(&log, "A", nullptr);
  killer.removeLoggedFiles();
  EXPECT_EQ(killer.GetKeptCount(), 1u);
  EXPECT_TRUE(fs::exists(m_.host("X/f.txt")));
  EXPECT_TRUE(log.HasItem(UninstallLog::kFile, "A", "C:\\X\\f.txt"));
  EXPECT_TRUE(
      m_.LogHas("Killer::removeLoggedFiles: could not remove C:\\X\\f.txt (error 5); it "
                "stays in the log"))
      << m_.Log();
  ExpectTheRestGone("");
}

TEST_F(KillerRefusalsTest, AValueThatCannotBeDeletedStaysLogged) {
  // Keys are deleted through other functions, so K still goes. V stays because it still holds
  // Name, which is why the last line exempts it.
  platform::InjectFault("RegDeleteValueA", 1, ERROR_ACCESS_DENIED);
  ProductLog log;
  Killer killer(&log, "A", nullptr);
  killer.removeLoggedFiles();
  EXPECT_EQ(killer.GetKeptCount(), 1u);
  EXPECT_TRUE(log.HasItem(UninstallLog::kRegistryValue, "A", "HKLM,Software\\Acme\\V,Name"));
  EXPECT_TRUE(m_.LogHas("Registry::DeleteValue: RegDeleteValue returned error code5")) << m_.Log();
  EXPECT_TRUE(m_.LogHas("could not remove HKLM,Software\\Acme\\V,Name; it stays in the log"));
  ExpectTheRestGone("HKLM,Software\\Acme\\V,Name");
}

// Readers only: the key can be opened and read, not deleted.
void RefuseDeletion(const char* path) {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  std::vector<BYTE> acl_bytes(256);
  PACL acl = reinterpret_cast<PACL>(acl_bytes.data());
  ASSERT_TRUE(InitializeAcl(acl, static_cast<DWORD>(acl_bytes.size()), ACL_REVISION));
  PSID everyone = nullptr;
  // S-1-1-0 is the well-known group Everyone. The single allow entry grants it KEY_READ; deletion
  // is refused because no entry grants it, without any deny entry.
  ASSERT_TRUE(ConvertStringSidToSidA("S-1-1-0", &everyone));
  ASSERT_TRUE(AddAccessAllowedAce(acl, ACL_REVISION, KEY_READ, everyone));
  SECURITY_DESCRIPTOR descriptor{};
  ASSERT_TRUE(InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
  // The descriptor points at acl rather than copying it, so acl_bytes must live until
  // RegSetKeySecurity. The list must also be non-null: a null list would allow everything.
  ASSERT_TRUE(SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE));
  EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor), ERROR_SUCCESS);
  // The entry added above holds its own copy of the identifier, so the one allocated by
  // ConvertStringSidToSidA can be freed here.
  LocalFree(everyone);
  RegCloseKey(key);
}

TEST_F(KillerRefusalsTest, AKeyWhoseAccessListRefusesDeletionStaysLogged) {
  RefuseDeletion("Software\\Acme\\K");
  ProductLog log;
  Killer killer(&log, "A", nullptr);
  killer.removeLoggedFiles();
  EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Acme\\K"));
  EXPECT_EQ(killer.GetKeptCount(), 1u);
  EXPECT_TRUE(log.HasItem(UninstallLog::kRegistryKey, "A", "HKLM,Software\\Acme\\K"));
  EXPECT_TRUE(m_.LogHas("Software\\Acme\\K (error code 5)")) << m_.Log();
  EXPECT_TRUE(m_.LogHas("could not remove HKLM,Software\\Acme\\K; it stays in the log"));
  ExpectTheRestGone("HKLM,Software\\Acme\\K");
}

TEST_F(KillerRefusalsTest, AComponentWithAnItemThatStaysStaysInTheLog) {
  platform::InjectFault("RegDeleteKeyA", -1, ERROR_ACCESS_DENIED);
  UninstallLog& log = GetUninstallLog();
  log.mProductId = "P";
  log.AddComponent("A", kRootComponent, false);
  log.AddItem(UninstallLog::kRegistryKey, "A", "HKLM,Software\\Acme\\K");
  log.AddItem(UninstallLog::kFile, "A", "C:\\X\\g.txt");
  GenericComponent component("A", "1", "", "", false, {}, {}, {}, {}, {});
  // One kept item is enough for false, even though g.txt was removed and dropped from the log.
  EXPECT_FALSE(component.Uninstall());
  EXPECT_TRUE(log.IsInstalled("A", true));
  EXPECT_TRUE(log.HasItem(UninstallLog::kRegistryKey, "A", "HKLM,Software\\Acme\\K"));
  EXPECT_FALSE(log.HasItem(UninstallLog::kFile, "A", "C:\\X\\g.txt"));
  EXPECT_FALSE(fs::exists(m_.host("X/g.txt")));
  EXPECT_TRUE(m_.LogHas("A: 1 logged items could not be removed; the component stays."))
      << m_.Log();
  // Uninstall works on the shared log, which outlives the test and must be reset for the next. The
  // checks above are EXPECTs, so a failed one still gets here.
  ResetUninstallLog();
}

TEST_F(KillerRefusalsTest, ALogThatCannotBeWrittenOnAFullDiskKeepsItsOldForm) {
  const std::string old = "[Install]\r\nA,P=1\r\n\r\n[A_Files,P]\r\nC:\\X\\f.txt=1\r\n";
  WriteHostFile(log_test::InSystemFolder(m_, "QorFiles.ulf"), old);
  UninstallLog log(UninstallLog::kNotLoaded);
  log.mProductId = "P";
  log.Load(false, false);
  Killer(&log, "A", nullptr).removeLoggedFiles();
  log.RemoveComponent("A", false);
  // The disk fills under the log's first write; the debug log still has room for its line.
  platform::InjectFault("WriteFile", 1, ERROR_DISK_FULL);
  EXPECT_FALSE(log.Save());
  EXPECT_EQ(ReadHostFile(log_test::InSystemFolder(m_, "QorFiles.ulf")), old);
  EXPECT_TRUE(m_.LogHas("IniFile::Write: Failed to open C:\\WINDOWS\\system32\\QorFiles.ulf"))
      << m_.Log();
  platform::ClearFaults();
  // Saving the same object again succeeds, so the failed save did not lose the changes held in
  // memory.
  EXPECT_TRUE(log.Save());
  EXPECT_EQ(ReadHostFile(log_test::InSystemFolder(m_, "QorFiles.ulf")).find("A_Files"),
            std::string::npos);
}

}  // namespace
