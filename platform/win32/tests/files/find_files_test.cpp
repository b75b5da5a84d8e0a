// FindFirstFile's wildcards and listing.
#include "files_test_support.h"
#include "platform/testing/compressed_marks.h"
#include "platform/wildcards.h"

namespace files_test {
namespace {

struct PatternCase {
  const char* pattern;
  const char* name;
  bool matches;
};

// A plain TEST is enough, since the matcher compares two strings and needs no files or machine.
TEST(Wildcards, MatchAsFindFirstFileDoes) {
  const PatternCase cases[] = {
      {"*", "anything.txt", true},
      {"*", "noext", true},
      {"*.*", "noext", true},  // "*.*" also finds names without a dot
      {"*.*", "a.b.c", true},
      {"*.*", ".hidden", true},
      {"*.nls", "Common.NLS", true},
      {"*.NLS", "common.nls", true},
      {"*.nls", "a.txt", false},
      {"*.nls", "x.nlsx", false},
      {"*.nls", "nls", false},
      {"*.txt", "a.b.txt", true},
      {"*.tar.gz", "x.tar.gz", true},
      {"*.", "noext", true},  // "*." finds names without an extension
      {"*.", "a.txt", false},
      {"a*", "ABC", true},
      {"a*", "bac", false},
      {"*b*", "abc", true},
      {"*b", "abc", false},
      {"?", "a", true},
      {"?", "ab", false},
      {"a?", "a", true},  // a trailing ? also matches nothing
      {"a?", "ab", true},
      {"a?", "abc", false},
      {"???", "ab", true},
      {"???", "abcd", false},
      {"???", "a.b", false},
      {"a?.txt", "a.txt", true},  // ? before a dot matches nothing too
      {"a?.txt", "ab.txt", true},
      {"a?.txt", "abc.txt", false},
      {"?.txt", "a.txt", true},
      {"setup.exe", "SETUP.EXE", true},
      {"setup.exe", "setup.ex", false},
      {"setup.*", "setup", true},
      {"setup.*", "setup.inf", true},
      {"setup.*", "setupx.inf", false},
      {"*x*.dll", "zarnutil.dll", false},
      {"zarn*.dll", "zarnutil.dll", true},
      {"zarn*.dll", "zarnutil.dll.bak", false},
      {"\xc3\x84*", "\xc3\xa4pfel", true},  // case-blind beyond ASCII (UTF-8 "Ä", "ä")
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(platform::files::MatchesPattern(c.pattern, c.name), c.matches)
        << "pattern " << c.pattern << " name " << c.name;
  }
}

// Gives each test the folder C:\X with five files and one subfolder. Several tests count on
// exactly these six entries, so adding one changes the numbers they expect.
class FindFiles : public FilesTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateDirectoryA("C:\\X", nullptr));
    // The mixed case is deliberate: it shows whether names come back as created. Each file holds
    // its own name, which makes its size known.
    for (const char* name : {"Common.NLS", "a.txt", "b.TXT", "noext", "Zeta.nls"})
      Write(std::string("C:\\X\\") + name, name);
    ASSERT_TRUE(CreateDirectoryA("C:\\X\\Sub.nls", nullptr));
  }

  // Returns the names in the order the search gives them. When the search cannot start, the list
  // is empty and `error`, if given, receives the reason; otherwise `error` is left alone.
  static std::vector<std::string> List(const std::string& pattern, DWORD* error = nullptr) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) {
      if (error) *error = GetLastError();
      return names;
    }
    do names.push_back(data.cFileName);
    while (FindNextFileA(find, &data));
    // Checked before FindClose, which could change the last error. It tells a search that ran to
    // its end from one that broke off.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(find));
    return names;
  }
};

TEST_F(FindFiles, ListsMatchesUnderTheirCreatedNames) {
  // The order is part of the expectation: files and the folder come mixed, sorted by name.
  EXPECT_EQ(List("C:\\X\\*.nls"), (std::vector<std::string>{"Common.NLS", "Sub.nls", "Zeta.nls"}));
  EXPECT_EQ(List("c:\\x\\*.TXT"), (std::vector<std::string>{"a.txt", "b.TXT"}));
  // "." and ".." count as names without an extension, so this pattern finds them too.
  EXPECT_EQ(List("C:\\X\\*."), (std::vector<std::string>{".", "..", "noext"}));
  // Five files, one folder, "." and "..": 8.
  EXPECT_EQ(List("C:\\X\\*.*").size(), 8u);
  // A pattern without wildcards finds at most one entry and still returns its stored spelling.
  EXPECT_EQ(List("C:\\X\\common.nls"), (std::vector<std::string>{"Common.NLS"}));
}

TEST_F(FindFiles, ReportsWhatItFound) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA("C:\\X\\sub.NLS", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(data.cFileName, "Sub.nls");
  EXPECT_EQ(data.dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  FindClose(find);
  find = FindFirstFileA("C:\\X\\Common.NLS", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  // The file's content is its own name, and "Common.NLS" has 10 characters.
  EXPECT_EQ(data.nFileSizeLow, 10u);
  // A newly written file has the archive attribute, while the new folder above has nothing but the
  // directory one.
  EXPECT_EQ(data.dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  FindClose(find);
  // The folder itself, found by name; a root has no "." entry.
  EXPECT_EQ(List("C:\\x"), (std::vector<std::string>{"X"}));
  std::vector<std::string> root = List("C:\\*");
  EXPECT_TRUE(std::find(root.begin(), root.end(), ".") == root.end());
  EXPECT_TRUE(std::find(root.begin(), root.end(), "X") != root.end());
}

TEST_F(FindFiles, ACompressedMarkIsReportedAndNoProgramSetsIt) {
  // SetFileAttributes keeps only the settable attributes, as on Windows.
  ASSERT_TRUE(SetFileAttributesA("C:\\X\\Sub.nls", FILE_ATTRIBUTE_COMPRESSED));
  // The compressed bit is dropped without an error, and the directory bit stays although the call
  // did not pass it.
  EXPECT_EQ(GetFileAttributesA("C:\\X\\Sub.nls"), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));

  // MarkCompressed is the way to set the bit. It returns a Windows error code, with 0 for success.
  ASSERT_EQ(platform::files::MarkCompressed("C:\\X\\Sub.nls", true), 0u);
  ASSERT_EQ(platform::files::MarkCompressed("C:\\X\\a.txt", true), 0u);
  const DWORD folder = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_COMPRESSED;
  const DWORD file = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_COMPRESSED;
  EXPECT_EQ(GetFileAttributesA("C:\\X\\Sub.nls"), folder);
  EXPECT_EQ(GetFileAttributesA("C:\\X\\a.txt"), file);
  // The finder's listing and its look-up by name agree.
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA("C:\\X\\*", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  // Counts the entries that were compared. Without it the test would pass if the listing left both
  // of them out.
  int marked = 0;
  do {
    const std::string name = data.cFileName;
    // In a do-while loop, continue goes to the condition, so the search still moves on to the next
    // entry.
    if (name != "Sub.nls" && name != "a.txt") continue;
    EXPECT_EQ(data.dwFileAttributes, name == "a.txt" ? file : folder) << name;
    ++marked;
  } while (FindNextFileA(find, &data));
  FindClose(find);
  EXPECT_EQ(marked, 2);
  // Setting attributes keeps the mark; clearing the mark keeps them.
  ASSERT_TRUE(SetFileAttributesA("C:\\X\\a.txt", FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(GetFileAttributesA("C:\\X\\a.txt"),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_COMPRESSED));
  // Hidden replaced archive above, so hidden alone must remain once the mark is gone.
  ASSERT_EQ(platform::files::MarkCompressed("C:\\X\\a.txt", false), 0u);
  EXPECT_EQ(GetFileAttributesA("C:\\X\\a.txt"), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(platform::files::MarkCompressed("C:\\X\\a.txt", false), 0u);  // none: no error
  // A missing file and a missing folder give different errors, as with the Windows calls.
  EXPECT_EQ(platform::files::MarkCompressed("C:\\X\\gone.txt", true),
            static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(platform::files::MarkCompressed("C:\\Nowhere\\gone.txt", true),
            static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(FindFiles, AListingReportsEachEntryAsItsOwnQueryDoes) {
  // Entries with and without the records that attributes and creation times are kept in.
  ASSERT_TRUE(SetFileAttributesA("C:\\X\\a.txt", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  ASSERT_TRUE(SetFileAttributesA("C:\\X\\b.TXT", FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(SetFileAttributesA("C:\\X\\Sub.nls", FILE_ATTRIBUTE_HIDDEN));
  HANDLE file = CreateFileA("C:\\X\\noext", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // FILETIME holds the low half first, so this is 0x01C0000012345678. The odd low half would
  // reveal a time stored with less precision.
  const FILETIME created{0x12345678, 0x01C00000};
  // The two null pointers leave the access and write times as they are.
  ASSERT_TRUE(SetFileTime(file, &created, nullptr, nullptr));
  CloseHandle(file);

  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA("C:\\X\\*", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  int compared = 0;
  do {
    const std::string name = data.cFileName;
    // The folder's own entries are left out, which keeps the comparison to what SetUp made.
    if (name == "." || name == "..") continue;
    WIN32_FILE_ATTRIBUTE_DATA own;
    // The same facts are asked for by name, so a listing that takes a shorter way to them cannot
    // drift from the single query.
    ASSERT_TRUE(GetFileAttributesExA(("C:\\X\\" + name).c_str(), GetFileExInfoStandard, &own));
    EXPECT_EQ(data.dwFileAttributes, own.dwFileAttributes) << name;
    EXPECT_EQ(data.nFileSizeLow, own.nFileSizeLow) << name;
    EXPECT_EQ(CompareFileTime(&data.ftCreationTime, &own.ftCreationTime), 0) << name;
    EXPECT_EQ(CompareFileTime(&data.ftLastWriteTime, &own.ftLastWriteTime), 0) << name;
    ++compared;
  } while (FindNextFileA(find, &data));
  FindClose(find);
  // All five files and the subfolder must have been compared.
  EXPECT_EQ(compared, 6);
  EXPECT_EQ(List("C:\\X\\noext").size(), 1u);
  find = FindFirstFileA("C:\\X\\noext", &data);
  // Compared with the value that was written, because a listing and a query that are wrong in the
  // same way would still agree.
  EXPECT_EQ(CompareFileTime(&data.ftCreationTime, &created), 0);
  FindClose(find);
}

TEST_F(FindFiles, FailuresCarryWindowsErrors) {
  DWORD error = 0;
  // The folder exists but nothing matches, so the file is missing; in the next case the folder
  // itself is, and the error names the path.
  EXPECT_TRUE(List("C:\\X\\*.exe", &error).empty());
  EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(List("C:\\Nowhere\\*.*", &error).empty());
  EXPECT_EQ(error, ERROR_PATH_NOT_FOUND);
  // With a closing backslash there is no name left to look for.
  EXPECT_TRUE(List("C:\\X\\", &error).empty());
  EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);
  // The character | is not allowed in file names, so the pattern is refused as invalid and not
  // just unmatched.
  EXPECT_TRUE(List("C:\\X\\a|b*", &error).empty());
  EXPECT_EQ(error, ERROR_INVALID_NAME);
  // a.txt exists but is a file, so it cannot be searched like a folder.
  EXPECT_TRUE(List("C:\\X\\a.txt\\*", &error).empty());
  EXPECT_EQ(error, ERROR_DIRECTORY);

  WIN32_FIND_DATAA data;
  // An invented handle and INVALID_HANDLE_VALUE must both be refused with an error.
  EXPECT_FALSE(FindNextFileA(reinterpret_cast<HANDLE>(0x1234), &data));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(FindFiles, SearchKeepsItsListWhileTheFolderChanges) {
  WIN32_FIND_DATAA data;
  // Two files match, a.txt and b.TXT, which is why a second find succeeds below and a third ends
  // the search.
  HANDLE find = FindFirstFileA("C:\\X\\*.txt", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  // Deleting what was found, as a clean-up loop does, does not disturb the search.
  ASSERT_TRUE(DeleteFileA((std::string("C:\\X\\") + data.cFileName).c_str()));
  // The first match is already deleted here. A search that lost its place through that would skip
  // b.TXT.
  ASSERT_TRUE(FindNextFileA(find, &data));
  ASSERT_TRUE(DeleteFileA((std::string("C:\\X\\") + data.cFileName).c_str()));
  EXPECT_FALSE(FindNextFileA(find, &data));
  // The end is reported in the ordinary way, although both files that matched are gone.
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  FindClose(find);
  EXPECT_FALSE(Exists("C:\\X\\a.txt"));
}

}  // namespace
}  // namespace files_test
