// Temporary files, full and short path names, the Windows folders, drives and volumes.
#include "files_test_support.h"
#include "platform/environment.h"

namespace files_test {
namespace {

using TempAndFolders = FilesTest;

TEST_F(TempAndFolders, TempPathComesFromTheEnvironment) {
  char buffer[MAX_PATH];
  DWORD n = GetTempPathA(sizeof buffer, buffer);
  ASSERT_GT(n, 0u);
  std::string temp(buffer, n);
  // The variable has no closing backslash here; the call adds one. The count n leaves the NUL out,
  // which is why it serves as the string's length.
  EXPECT_EQ(temp, platform::environment::Get("TMP").value_or("?") + "\\");
  EXPECT_NE(GetFileAttributesA(buffer), INVALID_FILE_ATTRIBUTES);
  // Too small a buffer gives the size needed, NUL included.
  EXPECT_EQ(GetTempPathA(3, buffer), n + 1);

  // With TMP gone, TEMP is asked next. Setting TMP again puts it back in front of TEMP, and its
  // own closing backslash is not doubled.
  platform::environment::Set("TMP", std::nullopt);
  platform::environment::Set("TEMP", "C:\\Temp");
  n = GetTempPathA(sizeof buffer, buffer);
  EXPECT_EQ(std::string(buffer, n), "C:\\Temp\\");
  platform::environment::Set("TMP", "C:\\Other\\");
  n = GetTempPathA(sizeof buffer, buffer);
  EXPECT_EQ(std::string(buffer, n), "C:\\Other\\");
}

TEST_F(TempAndFolders, TempFileNamesAreNewAndMade) {
  char first[MAX_PATH], second[MAX_PATH];
  // A number of 0 asks the call to choose one and make the file. Because the first file then
  // exists, the second call must come to another name, with or without a backslash after the
  // folder.
  UINT a = GetTempFileNameA("C:\\WINDOWS\\Temp", "tmpfile", 0, first);
  ASSERT_NE(a, 0u);
  UINT b = GetTempFileNameA("C:\\WINDOWS\\Temp\\", "tmp", 0, second);
  ASSERT_NE(b, 0u);
  EXPECT_NE(std::string(first), std::string(second));
  char expected[MAX_PATH];
  // The number returned is the one in the name, in upper-case hex without leading zeros.
  std::snprintf(expected, sizeof expected, "C:\\WINDOWS\\Temp\\tmp%X.tmp", a);
  EXPECT_STREQ(first, expected);  // the prefix is cut to three characters
  EXPECT_EQ(Read(first), "");     // made, and empty
  EXPECT_EQ(GetFileAttributesA(first), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));

  // With a number of the caller's, only the name.
  char named[MAX_PATH];
  EXPECT_EQ(GetTempFileNameA("C:\\WINDOWS\\Temp", "abc", 0x1F2E, named), 0x1F2Eu);
  EXPECT_STREQ(named, "C:\\WINDOWS\\Temp\\abc1F2E.tmp");
  EXPECT_FALSE(Exists(named));

  EXPECT_EQ(GetTempFileNameA("C:\\NoSuchFolder", "tmp", 0, named), 0u);
  EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
}

TEST_F(TempAndFolders, FullPathNames) {
  // The relative name below is completed from the current folder: system32\.. cancels out and
  // leaves C:\WINDOWS\notepad.exe.
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\WINDOWS"));
  char buffer[MAX_PATH];
  char* file_part = nullptr;
  DWORD n = GetFullPathNameA("system32\\..\\notepad.exe", sizeof buffer, buffer, &file_part);
  EXPECT_EQ(std::string(buffer, n), "C:\\WINDOWS\\notepad.exe");
  ASSERT_NE(file_part, nullptr);
  EXPECT_STREQ(file_part, "notepad.exe");
  // Only string work: a drive the machine lacks still has full names.
  n = GetFullPathNameA("d:/x/./y/../z. ", sizeof buffer, buffer, &file_part);
  // The drive letter goes to upper case and the slashes turn round, "." drops out, y and ".."
  // cancel, and the dot and blank after z are cut.
  EXPECT_EQ(std::string(buffer, n), "D:\\x\\z");
  EXPECT_STREQ(file_part, "z");
  n = GetFullPathNameA("C:\\x\\*.txt", sizeof buffer, buffer, &file_part);
  EXPECT_EQ(std::string(buffer, n), "C:\\x\\*.txt");
  n = GetFullPathNameA("C:\\a\\b\\", sizeof buffer, buffer, &file_part);
  EXPECT_EQ(std::string(buffer, n), "C:\\a\\b\\");
  // A path ending in a backslash has no last name. The pointer still held the answer of the call
  // before, so the call itself has to set it to null.
  EXPECT_EQ(file_part, nullptr);
  // The six characters do not fit in 4, so the answer is the size needed with the NUL, 7. A call
  // that worked would have returned 6.
  EXPECT_EQ(GetFullPathNameA("C:\\abc", 4, buffer, nullptr), 7u);
}

TEST_F(TempAndFolders, ShortPathIsThePathWhenItExists) {
  char buffer[MAX_PATH];
  const char* path = "C:\\Program Files\\Common Files";
  // No 8.3 alias is made up: the long path comes back unchanged, 29 characters, or 30 as the size
  // needed when the buffer is too small.
  EXPECT_EQ(GetShortPathNameA(path, buffer, sizeof buffer), std::strlen(path));
  EXPECT_STREQ(buffer, path);
  EXPECT_EQ(GetShortPathNameA(path, buffer, 5), std::strlen(path) + 1);
  EXPECT_EQ(GetShortPathNameA("C:\\Program Files\\none", buffer, sizeof buffer), 0u);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetShortPathNameA("C:\\none\\none", buffer, sizeof buffer), 0u);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(GetLongPathNameA(path, buffer, sizeof buffer), std::strlen(path));
}

TEST_F(TempAndFolders, WindowsFolders) {
  char buffer[MAX_PATH];
  EXPECT_EQ(GetWindowsDirectoryA(buffer, sizeof buffer), 10u);
  EXPECT_STREQ(buffer, "C:\\WINDOWS");
  EXPECT_EQ(GetSystemDirectoryA(buffer, sizeof buffer), 19u);
  EXPECT_STREQ(buffer, "C:\\WINDOWS\\system32");
  EXPECT_EQ(GetSystemWindowsDirectoryA(buffer, sizeof buffer), 10u);
  EXPECT_EQ(GetSystemWow64DirectoryA(buffer, sizeof buffer), 19u);
  EXPECT_STREQ(buffer, "C:\\WINDOWS\\SysWOW64");
  EXPECT_EQ(GetSystemDirectoryA(buffer, 5), 20u);
}

TEST_F(TempAndFolders, DrivesAndVolumes) {
  platform::testing::TestMachine m(
      "[Drives]\nC=fixed\nD=cdrom\nF=removable\n\n[Drive.C]\nLabel=SYSTEM\nSerial=0x1234ABCD\n"
      "TotalMB=40960\nFreeMB=1024\n");
  // Bit 0 is drive A, so C, D and F are bits 2, 3 and 5.
  EXPECT_EQ(GetLogicalDrives(), (1u << 2) | (1u << 3) | (1u << 5));
  char buffer[64];
  DWORD n = GetLogicalDriveStringsA(sizeof buffer, buffer);
  // Three roots of three characters with a NUL each make 12, the count returned; the closing NUL
  // is the 13th. The length is passed because a plain literal would end at the first NUL.
  EXPECT_EQ(std::string(buffer, n + 1), std::string("C:\\\0D:\\\0F:\\\0\0", 13));
  EXPECT_EQ(GetLogicalDriveStringsA(4, buffer), 13u);

  EXPECT_EQ(GetDriveTypeA("C:\\"), static_cast<UINT>(DRIVE_FIXED));
  EXPECT_EQ(GetDriveTypeA("d:\\"), static_cast<UINT>(DRIVE_CDROM));
  EXPECT_EQ(GetDriveTypeA("F:\\"), static_cast<UINT>(DRIVE_REMOVABLE));
  EXPECT_EQ(GetDriveTypeA("Q:\\"), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
  EXPECT_EQ(GetDriveTypeA("C:\\WINDOWS\\"), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
  EXPECT_EQ(GetDriveTypeA(nullptr), static_cast<UINT>(DRIVE_FIXED));

  char label[32], fs[32];
  DWORD serial = 0, max_component = 0, flags = 0;
  ASSERT_TRUE(GetVolumeInformationA("C:\\", label, sizeof label, &serial, &max_component, &flags,
                                    fs, sizeof fs));
  EXPECT_STREQ(label, "SYSTEM");
  EXPECT_STREQ(fs, "NTFS");
  EXPECT_EQ(serial, 0x1234ABCDu);
  EXPECT_EQ(max_component, 255u);
  EXPECT_TRUE(flags & FILE_CASE_PRESERVED_NAMES);
  // Asking about a volume takes the root of a drive, whereas GetDiskFreeSpaceExA below accepts a
  // folder within it.
  EXPECT_FALSE(GetVolumeInformationA("C:\\WINDOWS\\", label, sizeof label, nullptr, nullptr,
                                     nullptr, nullptr, 0));
  EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_ROOT);

  ULARGE_INTEGER caller{}, total{}, free{};
  ASSERT_TRUE(GetDiskFreeSpaceExA("C:\\WINDOWS", &caller, &total, &free));
  EXPECT_EQ(total.QuadPart, 40960ull << 20);
  EXPECT_EQ(free.QuadPart, 1024ull << 20);
  EXPECT_EQ(caller.QuadPart, 1024ull << 20);
  DWORD spc = 0, bps = 0, free_clusters = 0, clusters = 0;
  ASSERT_TRUE(GetDiskFreeSpaceA("C:\\", &spc, &bps, &free_clusters, &clusters));
  // The split into sectors and clusters is left open; just the product is checked, in 64 bits.
  EXPECT_EQ(static_cast<ULONGLONG>(spc) * bps * free_clusters, 1024ull << 20);
  EXPECT_FALSE(GetDiskFreeSpaceExA("C:\\NoSuchFolder", &caller, &total, &free));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  // A drive without sizes in machine.ini reports the host's disk.
  ASSERT_TRUE(GetDiskFreeSpaceExA("F:\\", &caller, &total, &free));
  EXPECT_GT(total.QuadPart, 0u);

  // Copying more than the drive has room for fails as a full disk would.
  platform::testing::TestMachine small("[Drives]\nC=fixed\n[Drive.C]\nFreeMB=0\n");
  Write("C:\\big.bin", std::string(4096, 'b'));
  // FreeMB=0 leaves no room even for 4096 bytes, and the refused copy may not leave a part of the
  // file behind.
  EXPECT_FALSE(CopyFileA("C:\\big.bin", "C:\\copy.bin", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
  EXPECT_FALSE(Exists("C:\\copy.bin"));
}

}  // namespace
}  // namespace files_test
