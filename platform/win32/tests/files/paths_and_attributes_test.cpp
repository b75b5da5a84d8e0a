// Names without case, illegal characters, and the attributes kept per file.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "files_test_support.h"
#include "platform/internal/file_info.h"

namespace files_test {
namespace {

using PathsAndAttributes = FilesTest;

// Windows names ignore case while the Linux folder behind the drive tells case apart, so a name
// passed straight through would miss the file or make a second one.
TEST_F(PathsAndAttributes, NamesDifferingInCaseAreOneFile) {
  ASSERT_TRUE(CreateDirectoryA("C:\\Temp", nullptr));
  Write("C:\\Temp\\A.TXT", "first");
  EXPECT_EQ(Read("c:\\temp\\a.txt"), "first");
  Write("c:/temp/a.txt", "second");  // forward slashes too
  EXPECT_EQ(Read("C:\\TEMP\\A.txt"), "second");
  // Still one file, under the name it was created with.
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA("C:\\Temp\\*", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  std::vector<std::string> names;
  do names.push_back(data.cFileName);
  while (FindNextFileA(find, &data));
  FindClose(find);
  // The comparison is exact in order and spelling. Had the write to c:/temp/a.txt made a file of
  // its own, a fourth name would stand here.
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "A.TXT"}));
}

TEST_F(PathsAndAttributes, IllegalCharactersGiveInvalidName) {
  for (const char* name : {"C:\\a<b.txt", "C:\\a>b.txt", "C:\\a:b.txt", "C:\\a\"b.txt",
                           "C:\\a|b.txt", "C:\\a?b.txt", "C:\\a*b.txt", "C:\\dir|x\\file.txt"}) {
    SCOPED_TRACE(name);
    // Clears the code left by the round before, which is the same ERROR_INVALID_NAME and would
    // satisfy the first check by itself.
    SetLastError(0);
    EXPECT_EQ(CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
    EXPECT_EQ(GetFileAttributesA(name), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
    EXPECT_FALSE(CreateDirectoryA(name, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
    EXPECT_FALSE(DeleteFileA(name));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
  }
  // Nothing was made on the way.
  std::error_code ec;
  size_t count = 0;
  for (auto& e : std::filesystem::directory_iterator(machine_.drive('C'), ec)) (void)e, ++count;
  // With an error code passed in, a folder that cannot be listed gives an empty loop instead of an
  // exception. A count above zero shows that the listing was really read.
  EXPECT_GT(count, 0u);
  EXPECT_FALSE(Exists("C:\\dir"));
}

TEST_F(PathsAndAttributes, MissingFileAndMissingFolderAreTwoErrors) {
  // An existing folder without the last name gives ERROR_FILE_NOT_FOUND. When a folder on the way
  // or the drive itself is missing, the answer is ERROR_PATH_NOT_FOUND.
  EXPECT_EQ(GetFileAttributesA("C:\\WINDOWS\\nothing.txt"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetFileAttributesA("C:\\nowhere\\nothing.txt"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(GetFileAttributesA("Q:\\file.txt"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(PathsAndAttributes, NewFilesAreArchiveAndAttributesStick) {
  Write("C:\\a.txt", "x");
  EXPECT_EQ(GetFileAttributesA("C:\\a.txt"), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(GetFileAttributesA("C:\\WINDOWS"), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));

  // ARCHIVE is not in the set. The new file had it, so the exact match below shows that the call
  // replaces the attributes and does not add to them.
  const DWORD set = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  ASSERT_TRUE(SetFileAttributesA("C:\\A.TXT", set));
  EXPECT_EQ(GetFileAttributesA("C:\\a.txt"), set);
  // They follow the file when it is renamed.
  ASSERT_TRUE(MoveFileA("C:\\a.txt", "C:\\b.txt"));
  EXPECT_EQ(GetFileAttributesA("C:\\b.txt"), set);

  // NORMAL stands for no other attribute and is valid only alone. It also takes READONLY away,
  // with which Windows refuses to open a file for writing, as the Write below must.
  ASSERT_TRUE(SetFileAttributesA("C:\\b.txt", FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributesA("C:\\b.txt"), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
  // Writing a file sets its archive bit again.
  Write("C:\\b.txt", "more");
  EXPECT_EQ(GetFileAttributesA("C:\\b.txt"), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));

  ASSERT_TRUE(SetFileAttributesA("C:\\WINDOWS", FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(GetFileAttributesA("C:\\WINDOWS"),
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN));
}

TEST_F(PathsAndAttributes, AttributesExGivesSizeAndTimes) {
  // 70000 does not fit in 16 bits; a size cut to them would come out as 4464.
  Write("C:\\data.bin", std::string(70000, 'z'));
  WIN32_FILE_ATTRIBUTE_DATA data{};
  ASSERT_TRUE(GetFileAttributesExA("C:\\DATA.BIN", GetFileExInfoStandard, &data));
  EXPECT_EQ(data.nFileSizeLow, 70000u);
  EXPECT_EQ(data.nFileSizeHigh, 0u);
  EXPECT_EQ(data.dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULONGLONG written = platform::files::ToQuad(data.ftLastWriteTime);
  ULONGLONG current = platform::files::ToQuad(now);
  // The times are unsigned counts of 100 ns, 10000000 to a second, so the limit is ten minutes.
  // The smaller is taken from the larger because a negative difference would wrap to a huge
  // number.
  EXPECT_LT(current > written ? current - written : written - current, 600ull * 10000000ull);
  EXPECT_FALSE(GetFileAttributesExA("C:\\none.bin", GetFileExInfoStandard, &data));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(PathsAndAttributes, TrailingDotsAndBlanksAreDropped) {
  // Dots and blanks alternate at the end, so both kinds have to go in turn until neither is left.
  // The dot inside name.txt stays.
  Write("C:\\name.txt. . ", "dots");
  EXPECT_EQ(Read("C:\\name.txt"), "dots");
}

TEST_F(PathsAndAttributes, NullAndEmptyNamesGiveErrorsNotCrashes) {
  // Gives 0 for a call that worked and its error code otherwise, so a call that wrongly succeeds
  // fails the comparison too.
  auto error_of = [](BOOL ok) { return ok ? 0 : GetLastError(); };
  EXPECT_EQ(GetFileAttributesA(nullptr), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(GetFileAttributesA(""), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(error_of(SetFileAttributesA(nullptr, 0)), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(error_of(DeleteFileA(nullptr)), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(error_of(DeleteFileA("")), ERROR_PATH_NOT_FOUND);
  // A null name on either side of a copy counts as a path not found, unlike the
  // ERROR_INVALID_PARAMETER of the null names around it.
  EXPECT_EQ(error_of(CopyFileA(nullptr, "C:\\x", FALSE)), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(error_of(CopyFileA("C:\\WINDOWS", nullptr, FALSE)), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(error_of(MoveFileA(nullptr, nullptr)), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(error_of(CreateDirectoryA(nullptr, nullptr)), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(error_of(RemoveDirectoryA(nullptr)), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(CreateFileA(nullptr, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(CreateFileA("", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  WIN32_FIND_DATAA data;
  EXPECT_EQ(FindFirstFileA(nullptr, &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(GetFullPathNameA(nullptr, 0, nullptr, nullptr), 0u);
  EXPECT_EQ(GetTempFileNameA(nullptr, "x", 0, nullptr), 0u);
  EXPECT_EQ(GetShortPathNameA(nullptr, nullptr, 0), 0u);
  // A name longer than the host allows for one component.
  std::string long_name = "C:\\" + std::string(300, 'n');
  // The component has 300 characters where common Linux file systems take 255 bytes. The refusal
  // has to come back as a Windows error code.
  EXPECT_EQ(CreateFileA(long_name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILENAME_EXCED_RANGE);
}

TEST_F(PathsAndAttributes, FaultSwitchFailsTheNamedCall) {
  Write("C:\\a.txt", "x");
  // The first call after this fails with the given code and the second answers as usual, so a
  // fault set with 1 is used up by one failure.
  platform::InjectFault("GetFileAttributesA", 1, ERROR_ACCESS_DENIED);
  EXPECT_EQ(GetFileAttributesA("C:\\a.txt"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_NE(GetFileAttributesA("C:\\a.txt"), INVALID_FILE_ATTRIBUTES);
  platform::InjectFault("CopyFileA", 1, ERROR_DISK_FULL);
  EXPECT_FALSE(CopyFileA("C:\\a.txt", "C:\\b.txt", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
  EXPECT_FALSE(Exists("C:\\b.txt"));
}

// What another process does to a folder (here by plain Linux calls) between two calls is seen
// by the next, whatever the folder's listing this process keeps.
TEST_F(PathsAndAttributes, AnotherProcesssChangesToAFolderAreSeenAtTheNextCall) {
  ASSERT_TRUE(CreateDirectoryA("C:\\Shared", nullptr));
  // Drive C is the folder drives/c under the machine's root. Names used through this path must be
  // spelled exactly as on disk.
  const std::filesystem::path host = machine_.root() / "drives" / "c" / "Shared";
  // A folder's time moves in steps, so a change right after a listing can leave the same time
  // behind. One round makes its changes at once, the other lets 20 ms pass first.
  for (bool settle : {false, true}) {
    SCOPED_TRACE(settle ? "settled listing" : "fresh listing");
    const auto prime = [&] {
      // A miss lists the folder; a create of this process keeps the listing up to date.
      EXPECT_FALSE(Exists("C:\\Shared\\absent.txt"));
      Write("C:\\Shared\\Mine.txt", "mine");
      if (settle) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      EXPECT_FALSE(Exists("C:\\Shared\\ABSENT.TXT"));
    };
    prime();
    std::ofstream(host / "Outside.TXT") << "x";
    EXPECT_TRUE(Exists("C:\\Shared\\outside.txt"));
    // Primed again, so that the rename meets a kept listing that still holds Outside.TXT and could
    // give a stale answer.
    prime();
    std::filesystem::rename(host / "Outside.TXT", host / "Moved.txt");
    EXPECT_FALSE(Exists("C:\\Shared\\OUTSIDE.TXT"));
    EXPECT_TRUE(Exists("c:\\shared\\MOVED.TXT"));
    prime();
    std::filesystem::rename(host / "Moved.txt", host / "MOVED.txt");  // the case alone
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA("C:\\Shared\\moved.txt", &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    // A lookup without case finds the file under either spelling; the name handed back is what
    // shows that the new one was read from the folder.
    EXPECT_STREQ(data.cFileName, "MOVED.txt");
    FindClose(find);
    prime();
    std::filesystem::remove(host / "MOVED.txt");
    EXPECT_FALSE(Exists("C:\\Shared\\moved.TXT"));
    // CREATE_NEW fails if the name is thought to exist, so a stale MOVED.txt in the listing would
    // show here. The new file must also take the spelling asked for, not the old one.
    HANDLE h = CreateFileA("C:\\Shared\\moved.txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << GetLastError();
    CloseHandle(h);
    EXPECT_TRUE(std::filesystem::exists(host / "moved.txt"));
    // Clears the folder for the second round, where a leftover moved.txt would stand beside the
    // renamed Moved.txt as a second spelling of one name.
    std::filesystem::remove(host / "moved.txt");
    std::filesystem::remove(host / "Mine.txt");
  }
}

// This process's own removals keep the folder's listing true: the names left are found in any
// case and the removed ones are not. A listing that another process's change made out of date
// before the removal is listed again, and what it changes after is seen.
TEST_F(PathsAndAttributes, ThisProcesssRemovalsKeepTheFoldersListingTrue) {
  ASSERT_TRUE(CreateDirectoryA("C:\\Kept", nullptr));
  Write("C:\\Kept\\One.txt", "1");
  Write("C:\\Kept\\Two.txt", "2");
  Write("C:\\Kept\\Three.txt", "3");
  ASSERT_TRUE(CreateDirectoryA("C:\\Kept\\Sub", nullptr));
  const std::filesystem::path host = machine_.root() / "drives" / "c" / "Kept";
  // A folder's time long past: the listing the next miss takes is trusted at once.
  const auto age = [&] {
    // Making or removing an entry sets the folder's time to now, so this has to be called after
    // such changes and before the miss that takes the listing.
    std::filesystem::last_write_time(
        host, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  };
  age();
  EXPECT_FALSE(Exists("C:\\Kept\\absent.txt"));
  ASSERT_TRUE(DeleteFileA("C:\\Kept\\One.txt"));
  ASSERT_TRUE(RemoveDirectoryA("C:\\Kept\\Sub"));
  EXPECT_FALSE(Exists("C:\\KEPT\\ONE.TXT"));
  EXPECT_FALSE(Exists("c:\\kept\\SUB"));
  EXPECT_TRUE(Exists("c:\\kept\\TWO.txt"));
  std::ofstream(host / "After.TXT") << "x";
  EXPECT_TRUE(Exists("C:\\Kept\\after.txt"));

  age();
  EXPECT_FALSE(Exists("C:\\Kept\\absent.txt"));
  // This lands between the listing and the delete. A delete that just dropped Two.txt and took the
  // rest as current would hide Between.TXT from the lookup below.
  std::ofstream(host / "Between.TXT") << "x";
  ASSERT_TRUE(DeleteFileA("C:\\Kept\\Two.txt"));
  EXPECT_TRUE(Exists("C:\\Kept\\between.txt"));
  EXPECT_FALSE(Exists("C:\\Kept\\two.TXT"));
  EXPECT_TRUE(Exists("C:\\Kept\\THREE.txt"));
}

}  // namespace
}  // namespace files_test
