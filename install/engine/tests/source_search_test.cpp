// The search for the installation source's root folder.
#include "engine/foundation/source_search.h"

#include <gtest/gtest.h>

#include "engine_test_util.h"
#include "platform/modules.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::SetRegString;
using engine_test::SetRegValue;
using engine_test::WriteHostFile;

// The tests plant product.ini files, registry values and co-installer DLLs on a machine with three
// fixed drives and two CD-ROM drives, then ask which folder is the source's root. Each kind of
// candidate has its own check function, and GuessRootDir brings them together behind one call. An
// empty answer means that nothing was found. Files and values pile up within a test, so the order
// of its steps matters: many steps add one file and expect the answer to change because of it.
const char kDrives[] = "[Drives]\nC=fixed\nD=fixed\nE=cdrom\nF=cdrom\nG=fixed\n";
const char kSetup[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Setup";
const char kCurrentVersion[] = "Software\\Microsoft\\Windows\\CurrentVersion";

class SourceSearchTest : public ::testing::Test {
 protected:
  // m_ is initialised before the body runs, so the program path is set on a machine that already
  // exists. Tests of the other candidates rely on this path leading nowhere.
  SourceSearchTest() : m_(kDrives) {
    // The program runs from C:\Program Files\Pkg\bin, whose root holds no product settings.
    platform::modules::SetProgramPath("C:\\Program Files\\Pkg\\bin\\Uninstall.exe");
  }
  // A product settings file below `folder` of drive `letter` ("" for the drive's root).
  void ProductIni(char letter, const std::string& folder, const std::string& content) {
    // For drive G and folder "media" the file becomes G:\media\install\config\product.ini, and the
    // root expected from it is G:\media.
    auto path = m_.machine().drive(letter);
    if (!folder.empty()) path /= folder;
    // A second call for the same folder replaces the content, which lets a test try several
    // settings files in turn.
    WriteHostFile(path / "install" / "config" / "product.ini", content);
  }
  MachineWithLog m_;
};

TEST_F(SourceSearchTest, TheProgramsOwnTree) {
  platform::modules::SetProgramPath("D:\\install\\bin\\Uninstall.exe");
  EXPECT_EQ(GuessRootDir("", "zarn"), "");
  ProductIni('D', "", "[GENERAL]\n");
  // Two folders above D:\install\bin is the drive itself, answered as "D:" without a backslash.
  // Here the file's presence is enough: it has no prefix to compare.
  EXPECT_EQ(GuessRootDir("", "zarn"), "D:");
}

TEST_F(SourceSearchTest, InstallationSourcesAreWalkedUpwards) {
  SetRegString(HKEY_LOCAL_MACHINE, kSetup, "Installation Sources", "D:\\I386");
  ProductIni('D', "", "[CoinstallerData]\nPrefix=ZARN\n");
  // D:\I386 holds no settings file, so the walk goes up to the drive, where ZARN matches zarn
  // without regard to case.
  EXPECT_EQ(checkSourceFromRegistry(kSetup, "Installation Sources", "zarn"), "D:");
  EXPECT_EQ(GuessRootDir("", "zarn"), "D:");
  // A file at the candidate itself is found first.
  ProductIni('D', "I386", "[CoinstallerData]\nPrefix=zarn\n");
  EXPECT_EQ(checkSourceFromRegistry(kSetup, "Installation Sources", "zarn"), "D:\\I386");
}

TEST_F(SourceSearchTest, AMismatchStopsThatCandidateOnly) {
  // The value is a list parted by semicolons, and the blank after one is not part of the path.
  // D:\a\b has no file and D:\a has the wrong prefix, which ends the first candidate; G:\src\sub
  // has no file and G:\src matches.
  SetRegString(HKEY_LOCAL_MACHINE, kSetup, "Installation Sources", "D:\\a\\b; G:\\src\\sub");
  ProductIni('D', "a", "[CoinstallerData]\nPrefix=other\n");
  ProductIni('D', "", "[CoinstallerData]\nPrefix=zarn\n");  // never examined
  ProductIni('G', "src", "[CoinstallerData]\nPrefix=zarn\n");
  EXPECT_EQ(checkSourceFromRegistry(kSetup, "Installation Sources", "zarn"), "G:\\src");
}

TEST_F(SourceSearchTest, MultiStringsAndMissingValues) {
  // Each string ends with a written zero and the literal adds the last one, so sizeof covers the
  // double zero that closes a REG_MULTI_SZ. Drive X does not exist and is passed over.
  const char multi[] = "X:\\none\0G:\\media\0";
  SetRegValue(HKEY_LOCAL_MACHINE, kSetup, "Installation Sources", REG_MULTI_SZ, multi,
              sizeof(multi));
  ProductIni('G', "media", "[CoinstallerData]\nPrefix=zarn\n");
  EXPECT_EQ(checkSourceFromRegistry(kSetup, "Installation Sources", "zarn"), "G:\\media");
  EXPECT_EQ(checkSourceFromRegistry(kSetup, "Nothing", "zarn"), "");
  DWORD number = 5;
  SetRegValue(HKEY_LOCAL_MACHINE, kSetup, "Number", REG_DWORD, &number, sizeof(number));
  // A number is not taken as text: a value of another type answers like a missing one.
  EXPECT_EQ(checkSourceFromRegistry(kSetup, "Number", "zarn"), "");
}

TEST_F(SourceSearchTest, ProductSettingsWithoutTheirSectionDoNotCount) {
  SetRegString(HKEY_LOCAL_MACHINE, kSetup, "Installation Sources", "D:\\");
  // The right prefix in the wrong section does not count, nor does the right section without a
  // Prefix key, nor a file that cannot be read as settings.
  ProductIni('D', "", "[GENERAL]\nPrefix=zarn\n");
  EXPECT_EQ(checkSourceFromRegistry(kSetup, "Installation Sources", "zarn"), "");
  ProductIni('D', "", "[CoinstallerData]\n");
  EXPECT_EQ(checkSourceFromRegistry(kSetup, "Installation Sources", "zarn"), "");
  ProductIni('D', "", "damaged \x01\x02 [[[\n=\n");
  EXPECT_EQ(checkSourceFromRegistry(kSetup, "Installation Sources", "zarn"), "");
}

TEST_F(SourceSearchTest, DevicePathIsExpandedAndAnEmptyPrefixMatchesAnEmptyOne) {
  const char device_path[] = "%SystemRoot%\\inf";
  SetRegValue(HKEY_LOCAL_MACHINE, kCurrentVersion, "DevicePath", REG_EXPAND_SZ, device_path,
              sizeof(device_path));
  ProductIni('C', "WINDOWS", "[CoinstallerData]\nPrefix=\n");
  // C:\WINDOWS\inf has no settings file, so the match comes from its parent. The Prefix key is
  // present but empty, which equals the empty prefix asked for.
  EXPECT_EQ(GuessRootDir("", ""), "C:\\WINDOWS");
  // A long expansion still fits.
  const std::string long_path = "%SystemRoot%\\" + std::string(150, 'd');
  SetRegValue(HKEY_LOCAL_MACHINE, kCurrentVersion, "DevicePath", REG_EXPAND_SZ, long_path.c_str(),
              static_cast<DWORD>(long_path.size() + 1));
  EXPECT_EQ(checkSourceFromRegistry(kCurrentVersion, "DevicePath", ""), "C:\\WINDOWS");
}

TEST_F(SourceSearchTest, ThePackagesKeysNameTheFolderByPrefix) {
  // The value's name is the prefix and its data is the folder, so one key can serve several
  // packages.
  SetRegString(HKEY_LOCAL_MACHINE, "Software\\QuorvexInkjet\\PrinterFI", "zarn", "G:\\pkg");
  ProductIni('G', "pkg", "[CoinstallerData]\nPrefix=zarn\n");
  EXPECT_EQ(GuessRootDir("", "zarn"), "G:\\pkg");
  // The other package key comes first.
  SetRegString(HKEY_LOCAL_MACHINE, "Software\\Varo\\PrinterFI", "zarn", "D:\\varo");
  ProductIni('D', "varo", "[CoinstallerData]\nPrefix=zarn\n");
  EXPECT_EQ(GuessRootDir("", "zarn"), "D:\\varo");
}

TEST_F(SourceSearchTest, ProgramFilesThroughTheCoInstallerFiles) {
  const auto program_files = m_.host("Program Files");
  // The INF's zarnCoin.dll leads to a search for zarnsoft.dll in the Install\x64 folder of the
  // folders under Program Files.
  WriteHostFile(m_.host("drv/printer.inf"), "[CoInstallers_Files]\nzarnCoin.dll\n");
  EXPECT_EQ(checkSourceFromProgramFiles("C:\\drv\\printer.inf"), "");
  WriteHostFile(program_files / "Other" / "Install" / "x64" / "zarnsoft.dll", "");
  EXPECT_EQ(checkSourceFromProgramFiles("C:\\drv\\printer.inf"), "");  // not a Varo folder
  WriteHostFile(program_files / "Varo Printer" / "Install" / "x86" / "zarnsoft.dll", "");
  EXPECT_EQ(checkSourceFromProgramFiles("C:\\drv\\printer.inf"), "");  // a 64-bit machine
  WriteHostFile(program_files / "Varo Printer" / "Install" / "x64" / "zarnsoft.dll", "");
  EXPECT_EQ(checkSourceFromProgramFiles("C:\\drv\\printer.inf"), "C:\\Program Files\\Varo Printer");
  // No registry value is set in this test and the program's own tree has no settings file, so
  // GuessRootDir gets its answer from the INF passed first.
  EXPECT_EQ(GuessRootDir("C:\\drv\\printer.inf", "zarn"), "C:\\Program Files\\Varo Printer");
  // ZV files are looked for under Quorvex folders, other prefixes anywhere.
  WriteHostFile(m_.host("drv/zv.inf"), "[CoInstallers_Files]\nZVabCoin.dll\n");
  // The Varo Printer folder is still there, but it does not serve a ZV file.
  EXPECT_EQ(checkSourceFromProgramFiles("C:\\drv\\zv.inf"), "");
  WriteHostFile(program_files / "Quorvex Inkjet" / "Install" / "x64" / "ZVabsoft.dll", "");
  EXPECT_EQ(checkSourceFromProgramFiles("C:\\drv\\zv.inf"), "C:\\Program Files\\Quorvex Inkjet");
  WriteHostFile(m_.host("drv/any.inf"), "[CoInstallers_Files]\nabcdCoin.dll\n");
  WriteHostFile(program_files / "Other" / "Install" / "x64" / "abcdsoft.dll", "");
  EXPECT_EQ(checkSourceFromProgramFiles("C:\\drv\\any.inf"), "C:\\Program Files\\Other");
  // A missing INF and one whose section lists no file both give an empty answer.
  EXPECT_EQ(checkSourceFromProgramFiles("C:\\drv\\missing.inf"), "");
  WriteHostFile(m_.host("drv/empty.inf"), "[CoInstallers_Files]\n");
  EXPECT_EQ(checkSourceFromProgramFiles("C:\\drv\\empty.inf"), "");
}

TEST_F(SourceSearchTest, TheFirstCdRomInLetterOrder) {
  EXPECT_EQ(checkSourceOnCdRom(), "");
  ProductIni('D', "", "[GENERAL]\n");  // a fixed drive does not count
  EXPECT_EQ(checkSourceOnCdRom(), "");
  // F is filled before E, so the answer changing to E shows that the drive letter decides and not
  // the order of writing.
  ProductIni('F', "", "[GENERAL]\n");
  EXPECT_EQ(checkSourceOnCdRom(), "F:");
  ProductIni('E', "", "[GENERAL]\n");
  EXPECT_EQ(checkSourceOnCdRom(), "E:");
  // D holds a settings file as well, but nothing names that drive as a candidate, so the CD-ROM is
  // found.
  EXPECT_EQ(GuessRootDir("", "zarn"), "E:");
}

}  // namespace
