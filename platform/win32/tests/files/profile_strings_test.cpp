// INI files through the profile-string calls: lookups without regard to case, trimming and
// quotes, defaults, buffers too small, the name lists, and writes that add, replace and delete.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "files_test_support.h"

namespace files_test {
namespace {

using ProfileStrings = FilesTest;

constexpr const char* kIni = "C:\\data\\test.ini";

std::string Get(const char* section, const char* key, const char* fallback, const char* file = kIni,
                DWORD size = 256) {
  std::string buffer(size, '\x7f');
  const DWORD n = GetPrivateProfileStringA(section, key, fallback, buffer.data(), size, file);
  return buffer.substr(0, n);
}

TEST_F(ProfileStrings, ValuesAreFoundWithoutRegardToCaseAndTrimmed) {
  CreateDirectoryA("C:\\data", nullptr);
  Write(kIni,
        "; a comment\r\n[First]\r\nName = spaced value \t\r\nQuoted=\"  inside  \"\r\n"
        "Single='x'\r\nHalf=\"open\r\nEmpty=\r\n;Hidden=1\r\nNoEquals\r\n"
        "  [ Second ]  \r\nName=second\nName=duplicate\n[First]\nLate=merged\n");
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"First", "Name", "spaced value"},
      {"FIRST", "name", "spaced value"},
      {"First", "Quoted", "  inside  "},
      {"First", "Single", "x"},
      {"First", "Half", "\"open"},
      {"First", "Empty", ""},
      {"First", "Hidden", "dflt"},
      {"First", "NoEquals", "dflt"},
      {"Second", "Name", "second"},
      {"First", "Late", "merged"},            // a section written twice is one section
      {"First", "  Name\t", "spaced value"},  // the key asked for is trimmed too
      {"First", "Missing", "dflt"},
      {"Missing", "Name", "dflt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Get(c.section, c.key, "dflt"), c.value) << c.section << "/" << c.key;
}

TEST_F(ProfileStrings, DefaultsAndMissingFiles) {
  // A bare name is in the Windows folder.
  Write("C:\\WINDOWS\\bare.ini", "[S]\r\nK=windows folder\r\n");
  EXPECT_EQ(Get("S", "K", "", "bare.ini"), "windows folder");
  // A missing file gives the default, without its trailing blanks.
  SetLastError(0);
  EXPECT_EQ(Get("S", "K", "fallback  ", "C:\\nowhere.ini"), "fallback");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(Get("S", "K", nullptr, "C:\\nowhere.ini"), "");
  EXPECT_FALSE(Exists("C:\\nowhere.ini"));
}

TEST_F(ProfileStrings, AValueTooLongIsCutToTheBuffer) {
  Write("C:\\long.ini", "[S]\r\nK=abcdefghij\r\n");
  char buffer[5] = {};
  EXPECT_EQ(GetPrivateProfileStringA("S", "K", "", buffer, sizeof buffer, "C:\\long.ini"), 4u);
  EXPECT_STREQ(buffer, "abcd");
  EXPECT_EQ(GetPrivateProfileStringA("S", "K", "", buffer, 0, "C:\\long.ini"), 0u);
}

TEST_F(ProfileStrings, NullSectionOrKeyListsNames) {
  Write("C:\\list.ini", "[One]\r\na=1\r\nb=2\r\n[Two]\r\nc=3\r\n");
  char buffer[64];
  DWORD n = GetPrivateProfileStringA(nullptr, nullptr, "", buffer, sizeof buffer, "C:\\list.ini");
  // Each name ends in a zero and the list in one more, which the count leaves out.
  EXPECT_EQ(std::string(buffer, n + 1), std::string("One\0Two\0\0", 9));
  n = GetPrivateProfileStringA("one", nullptr, "", buffer, sizeof buffer, "C:\\list.ini");
  EXPECT_EQ(std::string(buffer, n + 1), std::string("a\0b\0\0", 5));
  // Too small: cut, still ending in two zeros, size - 2.
  n = GetPrivateProfileStringA(nullptr, nullptr, "", buffer, 7, "C:\\list.ini");
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(std::string(buffer, 7), std::string("One\0T\0\0", 7));
}

TEST_F(ProfileStrings, WritesAddReplaceAndDelete) {
  CreateDirectoryA("C:\\data", nullptr);
  EXPECT_TRUE(WritePrivateProfileStringA("S", "A", "1", kIni));
  EXPECT_TRUE(WritePrivateProfileStringA("S", "B", "2", kIni));
  EXPECT_TRUE(WritePrivateProfileStringA("T", "A", "3", kIni));
  EXPECT_TRUE(WritePrivateProfileStringA("s", "a", "one", kIni));
  EXPECT_TRUE(WritePrivateProfileStringA("S", "C", "new", kIni));
  EXPECT_EQ(Read(kIni), "[S]\r\nA=one\r\nB=2\r\nC=new\r\n[T]\r\nA=3\r\n");
  EXPECT_EQ(Get("S", "A", ""), "one");
  // A null value deletes the key, a null key the section.
  EXPECT_TRUE(WritePrivateProfileStringA("S", "B", nullptr, kIni));
  EXPECT_TRUE(WritePrivateProfileStringA("T", nullptr, nullptr, kIni));
  EXPECT_EQ(Read(kIni), "[S]\r\nA=one\r\nC=new\r\n");
  EXPECT_EQ(GetPrivateProfileIntA("T", "A", 7, kIni), 7u);
  EXPECT_TRUE(WritePrivateProfileStringA("T", "N", "42", kIni));
  EXPECT_EQ(GetPrivateProfileIntA("T", "N", 7, kIni), 42u);
}

TEST_F(ProfileStrings, WritesThatCannotBeMade) {
  SetLastError(0);
  EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "v", "C:\\no\\folder\\x.ini"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "K", "v", kIni));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // Deleting from a file that does not exist makes it, empty.
  EXPECT_TRUE(WritePrivateProfileStringA("S", "K", nullptr, "C:\\absent.ini"));
  EXPECT_EQ(Read("C:\\absent.ini"), "");
}

// Writes a file by plain Linux calls, as a process outside the platform would.
void WriteOutside(const std::filesystem::path& file, const std::string& content) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

TEST_F(ProfileStrings, AFileChangedOrReplacedBetweenTwoReadsGivesTheNewValue) {
  CreateDirectoryA("C:\\data", nullptr);
  const std::filesystem::path host = machine_.root() / "drives" / "c" / "data" / "test.ini";
  const std::filesystem::path beside = host.parent_path() / "next.ini";
  const struct {
    bool settle;  // the file's last change lies well before the first read
    bool rename;  // the new file is put in place by a rename
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    WriteOutside(host, "[S]\r\nK=first\r\n");
    if (c.settle) std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(Get("S", "K", "dflt"), "first");
    EXPECT_EQ(Get("s", "k", "dflt"), "first");
    // The same size, so that only the file's times or its inode tell the change.
    if (c.rename) {
      WriteOutside(beside, "[S]\r\nK=other\r\n");
      std::filesystem::rename(beside, host);
    } else {
      WriteOutside(host, "[S]\r\nK=other\r\n");
    }
    EXPECT_EQ(Get("S", "K", "dflt"), "other") << c.settle << c.rename;
    // A write through the platform is seen by the next read as well.
    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "third", kIni));
    EXPECT_EQ(Get("S", "K", "dflt"), "third");
    std::filesystem::remove(host);
    EXPECT_EQ(Get("S", "K", "gone"), "gone");
  }
}

TEST_F(ProfileStrings, TwoProcessesWritingKeysOfOneFileLoseNothing) {
  CreateDirectoryA("C:\\data", nullptr);
  const pid_t a = StartActions({"profile", "a", kIni});
  const pid_t b = StartActions({"profile", "b", kIni});
  EXPECT_EQ(Finish(a), 0);
  EXPECT_EQ(Finish(b), 0);
  for (const char* prefix : {"a", "b"}) {
    for (int i = 0; i < 40; ++i) {
      const std::string key = prefix + std::to_string(i);
      EXPECT_EQ(Get("S", key.c_str(), "lost"), "written") << key;
    }
  }
}

}  // namespace
}  // namespace files_test
