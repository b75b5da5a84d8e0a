// The numbered system folders.
#include "engine/foundation/system_path.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine_test_util.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::SetRegString;

// Folder codes are turned into paths and compared with the answers of Windows calls, with registry
// values or with the folders of related codes. Dir shortens this to the directory part and assumes
// the folders of all users unless told otherwise. Each test builds its machine before the first
// lookup, because the folders come from that machine's settings, registry and disk. Where a folder
// depends on the machine or on where the test program lies, the tests check how codes relate
// instead of a fixed path.
CStdString Dir(int code, bool all_users = true) {
  return GetSystemPath(code, all_users).GetDirectory();
}

TEST(SystemPathTest, WindowsFolders) {
  MachineWithLog m;
  char windows[MAX_PATH] = {}, system[MAX_PATH] = {}, temp[MAX_PATH] = {};
  GetWindowsDirectoryA(windows, MAX_PATH);
  GetSystemDirectoryA(system, MAX_PATH);
  GetTempPathA(MAX_PATH, temp);
  const CStdString win(windows);
  // GetTempPathA ends its answer with a backslash and the directory part has none, so one
  // character is cut from the expected text. The drive is the first two characters of the Windows
  // folder, such as "C:".
  struct {
    int code;
    CStdString expected;
  } cases[] = {
      {SystemPath::kWindowsDir, win},
      {SystemPath::kSystemDir, system},
      {SystemPath::kFonts, win + "\\Fonts"},
      {SystemPath::kInfDir, win + "\\Inf"},
      {SystemPath::kDriverCache, win + "\\Driver Cache\\x64"},  // a 64-bit machine
      {SystemPath::kDriverCacheI386, win + "\\Driver Cache\\i386"},
      {SystemPath::kDriverCacheAmd64, win + "\\Driver Cache\\amd64"},
      {SystemPath::kDriverCacheX64, win + "\\Driver Cache\\x64"},
      {SystemPath::kWindowsDrive, win.Left(2)},
      {SystemPath::kTempDir, CStdString(temp).Left(static_cast<int>(std::strlen(temp)) - 1)},
      {SystemPath::kProgramFiles, "C:\\Program Files"},
      {SystemPath::kCommonFiles, "C:\\Program Files\\Common Files"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Dir(c.code), c.expected) << c.code;
    // These codes name folders, so no part of the path may be taken for a file name.
    EXPECT_FALSE(GetSystemPath(c.code, true).HasFileName()) << c.code;
  }
  EXPECT_EQ(Dir(SystemPath::kWindowsDrive), "C:");
  // Both codes must give the same folder; which one it is depends on where the test program lies.
  EXPECT_EQ(Dir(SystemPath::kInstallRoot), Dir(SystemPath::kInstallRoot2));
}

TEST(SystemPathTest, ShellFoldersFollowTheFlag) {
  MachineWithLog m;
  // Registry key names ignore case, so these two paths are the same. The hive and the "Common" in
  // the value names tell the user's folders from the shared ones.
  const char user[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  const char common[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  // The trailing backslash is deliberate: the answer expected below comes without it.
  SetRegString(HKEY_CURRENT_USER, user, "Desktop", "C:\\U\\Desktop\\");
  SetRegString(HKEY_CURRENT_USER, user, "SendTo", "C:\\U\\SendTo");
  SetRegString(HKEY_CURRENT_USER, user, "Programs", "C:\\U\\Programs");
  SetRegString(HKEY_LOCAL_MACHINE, common, "Common Desktop", "C:\\All\\Desktop");
  SetRegString(HKEY_LOCAL_MACHINE, common, "Common Programs", "C:\\All\\Programs");
  SetRegString(HKEY_LOCAL_MACHINE, common, "Common AppData", "C:\\All\\Data");
  EXPECT_EQ(Dir(SystemPath::kDesktop, false), "C:\\U\\Desktop");
  EXPECT_EQ(Dir(SystemPath::kDesktop, true), "C:\\All\\Desktop");
  EXPECT_EQ(Dir(SystemPath::kProgramsMenu, false), "C:\\U\\Programs");
  EXPECT_EQ(Dir(SystemPath::kProgramsMenu, true), "C:\\All\\Programs");
  // SendTo exists for the user alone, so the flag makes no difference and both calls read the
  // user's value.
  EXPECT_EQ(Dir(SystemPath::kSendTo, true), "C:\\U\\SendTo");
  EXPECT_EQ(Dir(SystemPath::kSendTo, false), "C:\\U\\SendTo");
  EXPECT_EQ(Dir(SystemPath::kCommonAppData), "C:\\All\\Data");
}

TEST(SystemPathTest, CurrentFolderAndInvalidCodes) {
  MachineWithLog m;
  CreateDirectoryA("C:\\Work", nullptr);
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\Work"));
  EXPECT_EQ(Dir(SystemPath::kCurrentDir), "C:\\Work");
  // The current folder belongs to the whole process, so it is moved away from C:\Work before the
  // test goes on.
  SetCurrentDirectoryA("C:\\");
  for (int code : {30, -1}) {
    SystemPath path(code, true);
    // An unknown code does not throw: the object is built with an empty directory, and the log
    // line is the other sign of the failure.
    EXPECT_FALSE(path.HasDirectory());
    EXPECT_TRUE(m.LogHas("SystemPath::ctor: invalid path code " + std::to_string(code) + "\r\n"));
  }
}

TEST(SystemPathTest, DriverCabFallsBackToTheI386Cache) {
  MachineWithLog m;
  const CStdString win = Dir(SystemPath::kWindowsDir);
  SystemPath cab(SystemPath::kDriverCab, true);
  // No cabinet exists yet, so the answer is a path in the i386 cache that need not exist, with
  // driver32 as the file name.
  EXPECT_EQ(cab.GetFullPath(), win + "\\Driver Cache\\i386\\driver32.CAB");
  // CreateDirectoryA makes one level at a time, so the parent comes first.
  CreateDirectoryA((win + "\\Driver Cache").c_str(), nullptr);
  CreateDirectoryA((win + "\\Driver Cache\\amd64").c_str(), nullptr);
  HANDLE file = CreateFileA((win + "\\Driver Cache\\amd64\\driver.cab").c_str(), GENERIC_WRITE, 0,
                            nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // CreateFileA reports failure with INVALID_HANDLE_VALUE and not with null.
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  // A new object is built because the disk has changed since the first one. The file was created
  // as driver.cab, but the answer spells the extension .CAB, so the name is composed and not read
  // from the disk.
  EXPECT_EQ(SystemPath(SystemPath::kDriverCab, true).GetFullPath(),
            win + "\\Driver Cache\\amd64\\driver.CAB");
}

}  // namespace

namespace {

TEST(SystemPathTest, PrinterDriverFolders) {
  engine_test::MachineWithLog m;
  const CStdString drivers = Dir(SystemPath::kPrinterDriverDir);
  ASSERT_FALSE(drivers.empty());
  const PathObject folder = GetSystemPath(SystemPath::kPrinterDriverDir, true);
  // The code for the current version and the code for version 3 lead to the same subfolder;
  // version 2 has its own beside it.
  EXPECT_EQ(Dir(SystemPath::kPrinterDriverVersionDir), drivers + "\\3");
  EXPECT_EQ(Dir(SystemPath::kPrinterDriverDir3), drivers + "\\3");
  EXPECT_EQ(Dir(SystemPath::kPrinterDriverDir2), drivers + "\\2");
  // On Windows the driver folder usually ends in spool\drivers and a platform name such as x64.
  // One step up is therefore the folder of all platforms, and two steps up is the spool folder.
  EXPECT_EQ(Dir(SystemPath::kDriverEnvironmentsDir), folder.GetParent().GetDirectory());
  EXPECT_EQ(Dir(SystemPath::kSpoolDir), folder.GetParent().GetParent().GetDirectory());
  // The Windows 9x drivers lie beside the platform's own folder, so the path starts from the
  // parent.
  EXPECT_EQ(Dir(SystemPath::kWin40DriverDir), folder.GetParent().GetDirectory() + "\\Win40\\0");
  EXPECT_FALSE(Dir(SystemPath::kPrintProcessorDir).empty());
}

TEST(SystemPathTest, DocumentsFolder) {
  engine_test::MachineWithLog m;
  EXPECT_FALSE(Dir(SystemPath::kMyDocuments).empty());
  // An empty log matters here as well: the folder must be found without the constructor reporting
  // a problem.
  EXPECT_FALSE(m.LogHas("SystemPath::ctor"));
}

}  // namespace

namespace {

TEST(SystemPathTest, InstallRootIsTwoAboveTheProgramFolder) {
  engine_test::MachineWithLog m;
  const PathObject program = GetSystemPath(SystemPath::kProgramDir, true);
  // An empty directory would make the parent comparison below meaningless, so the test ends here
  // without one.
  ASSERT_TRUE(program.HasDirectory());
  EXPECT_FALSE(program.HasFileName());
  // From a program folder such as C:\Pkg\install\bin, two steps up give C:\Pkg.
  EXPECT_EQ(Dir(SystemPath::kInstallRoot), program.GetParent().GetParent().GetDirectory());
}

TEST(SystemPathTest, TheNineXFamily) {
  engine_test::MachineWithLog m("[Windows]\nFamily=9x\nBits=32\nVersion=4.10.2222\n");
  // On the 9x family the desktop of all users comes from the .Default user under HKEY_USERS, not
  // from the local machine's key as on NT. The two different paths show which hive was read.
  engine_test::SetRegString(
      HKEY_USERS, ".Default\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
      "Desktop", "C:\\WINDOWS\\Desktop");
  engine_test::SetRegString(HKEY_CURRENT_USER,
                            "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                            "Desktop", "C:\\WINDOWS\\Profiles\\Owner\\Desktop");
  EXPECT_EQ(Dir(SystemPath::kDesktop, true), "C:\\WINDOWS\\Desktop");
  EXPECT_EQ(Dir(SystemPath::kDesktop, false), "C:\\WINDOWS\\Profiles\\Owner\\Desktop");
  // This machine has 32 bits, so the plain driver cache code leads to i386; on the 64-bit machine
  // above it led to x64.
  EXPECT_EQ(Dir(SystemPath::kDriverCache), Dir(SystemPath::kWindowsDir) + "\\Driver Cache\\i386");
  // No cabinet exists here either, yet the file name is driver and not driver32.
  EXPECT_EQ(GetSystemPath(SystemPath::kDriverCab).GetFullPath(),
            Dir(SystemPath::kWindowsDir) + "\\Driver Cache\\i386\\driver.CAB");
  const CStdString drivers = Dir(SystemPath::kPrinterDriverDir);
  EXPECT_FALSE(drivers.empty());
  // There are no version or platform levels on 9x, so the version, spool and environments codes
  // all give the driver folder itself, with no step down or up.
  EXPECT_EQ(Dir(SystemPath::kPrinterDriverVersionDir), drivers);
  EXPECT_EQ(Dir(SystemPath::kSpoolDir), drivers);
  EXPECT_EQ(Dir(SystemPath::kDriverEnvironmentsDir), drivers);
}

}  // namespace
