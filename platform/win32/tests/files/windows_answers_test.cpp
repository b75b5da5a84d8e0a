// The answers of the profile-string and copy calls in the corners where Windows answers in a
// way of its own: key lists without bare lines, lone CR line ends, writes and copies onto a file
// another handle holds open, and null or empty names.
#include "files_test_support.h"

namespace files_test {
namespace {

using FileAnswers = FilesTest;

// The names of a list answer, NULs shown as '|'.
std::string Names(const char* section, const char* file, DWORD* returned) {
  char buffer[64];
  std::memset(buffer, 0x7f, sizeof buffer);
  *returned = GetPrivateProfileStringA(section, nullptr, "", buffer, sizeof buffer, file);
  std::string names(buffer, *returned + 1);
  for (char& c : names)
    if (c == '\0') c = '|';
  return names;
}

TEST_F(FileAnswers, KeyListsHoldOnlyLinesWithEquals) {
  Write("C:\\keys.ini", "[s]\r\nname1=a\r\nname2=\r\nname3\r\nname4 = d\r\n");
  DWORD returned = 0;
  EXPECT_EQ(Names("s", "C:\\keys.ini", &returned), "name1|name2|name4||");
  EXPECT_EQ(returned, 18u);  // each name with its NUL; the closing NUL is not counted
}

TEST_F(FileAnswers, EveryKindOfLineEndEndsALine) {
  const struct {
    const char* what;
    const char* content;
  } cases[] = {
      {"CR", "[a]\rk=1\r[b]\rk=2\r"},
      {"LF", "[a]\nk=1\n[b]\nk=2\n"},
      {"CR LF", "[a]\r\nk=1\r\n[b]\r\nk=2\r\n"},
      {"mixed, no final end", "[a]\rk=1\r\n[b]\nk=2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("C:\\ends.ini", c.content);
    char value[16];
    EXPECT_EQ(GetPrivateProfileStringA("a", "k", "-", value, sizeof value, "C:\\ends.ini"), 1u);
    EXPECT_STREQ(value, "1");
    EXPECT_EQ(GetPrivateProfileStringA("b", "k", "-", value, sizeof value, "C:\\ends.ini"), 1u);
    EXPECT_STREQ(value, "2");
    DWORD returned = 0;
    EXPECT_EQ(Names(nullptr, "C:\\ends.ini", &returned), "a|b||");
  }
}

TEST_F(FileAnswers, WritesOntoAFileOpenElsewhere) {
  Write("C:\\open.ini", "[s]\r\nk=old\r\n");
  HANDLE held = CreateFileA("C:\\open.ini", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(WritePrivateProfileStringA("s", "k", "new", "C:\\open.ini"));
  CloseHandle(held);
  char value[16];
  GetPrivateProfileStringA("s", "k", "", value, sizeof value, "C:\\open.ini");
  EXPECT_STREQ(value, "new");
}

TEST_F(FileAnswers, WritesWithoutASectionOrAFileName) {
  const struct {
    const char* section;
    const char* file;
    DWORD error;
  } cases[] = {
      {nullptr, "C:\\x.ini", ERROR_FILE_NOT_FOUND},
      {"s", "", ERROR_ACCESS_DENIED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section ? c.file : "null section");
    SetLastError(0);
    EXPECT_FALSE(WritePrivateProfileStringA(c.section, "k", "v", c.file));
    EXPECT_EQ(GetLastError(), c.error);
  }
}

TEST_F(FileAnswers, CopyWithoutANameFindsNoPath) {
  Write("C:\\from.txt", "x");
  const struct {
    const char* from;
    const char* to;
  } cases[] = {{nullptr, "C:\\to.txt"}, {"C:\\from.txt", nullptr}, {nullptr, nullptr}};
  for (const auto& c : cases) {
    SetLastError(0);
    EXPECT_FALSE(CopyFileA(c.from, c.to, FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  }
}

TEST_F(FileAnswers, CopyOntoADestinationOpenElsewhere) {
  const struct {
    const char* what;
    DWORD access;
    DWORD share;
    bool copies;
  } cases[] = {
      {"read, sharing writing", GENERIC_READ, FILE_SHARE_WRITE, true},
      {"read, sharing both", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, true},
      {"read and write, sharing both", GENERIC_READ | GENERIC_WRITE,
       FILE_SHARE_READ | FILE_SHARE_WRITE, true},
      {"read, sharing reading only", GENERIC_READ, FILE_SHARE_READ, false},
      {"read and write, sharing nothing", GENERIC_READ | GENERIC_WRITE, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("C:\\new.txt", "new content");
    Write("C:\\held.txt", "old");
    HANDLE held =
        CreateFileA("C:\\held.txt", c.access, c.share, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    SetLastError(0);
    EXPECT_EQ(CopyFileA("C:\\new.txt", "C:\\held.txt", FALSE) != FALSE, c.copies);
    if (c.copies) {
      // The open handle reads what the copy wrote.
      char buffer[32] = {};
      DWORD got = 0;
      ASSERT_TRUE(ReadFile(held, buffer, sizeof buffer, &got, nullptr));
      EXPECT_EQ(std::string(buffer, got), "new content");
    } else {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    }
    CloseHandle(held);
    EXPECT_EQ(Read("C:\\held.txt"), c.copies ? "new content" : "old");
  }
}

}  // namespace
}  // namespace files_test
