// The answers of the profile-string and copy calls in the corners where Windows answers in a
// way of its own: key lists without bare lines, lone CR line ends, writes, copies and renames onto
// a file another handle holds open, deletes from a file that does not exist, and null or empty
// names.
#include "files_test_support.h"
#include "platform/testing/file_marks.h"

namespace files_test {
namespace {

using FileAnswers = FilesTest;

// The names of a list answer, NULs shown as '|'.
std::string Names(const char* section, const char* file, DWORD* returned) {
  char buffer[64];
  // Filled with a byte that is not NUL, so that a terminator the call failed to write shows up in
  // the names instead of passing for a leftover zero.
  std::memset(buffer, 0x7f, sizeof buffer);
  *returned = GetPrivateProfileStringA(section, nullptr, "", buffer, sizeof buffer, file);
  // One more than the count takes in the list's closing NUL, so a list that ended properly shows
  // two bars at its end. The answer has to fit in the 64 bytes.
  std::string names(buffer, *returned + 1);
  for (char& c : names)
    if (c == '\0') c = '|';
  return names;
}

TEST_F(FileAnswers, KeyListsHoldOnlyLinesWithEquals) {
  Write("C:\\keys.ini", "[s]\r\nname1=a\r\nname2=\r\nname3\r\nname4 = d\r\n");
  DWORD returned = 0;
  // name2 has an empty value but an equals sign, so it is listed; name3 has no sign and is left
  // out; name4 loses the blank before its sign. Three names of 5 characters with their NULs make
  // 18.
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
  // If a lone CR did not end a line, the first text would be one long line with no key k under
  // [a]. The last text stops without a line end, and k=2 must still be read.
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
  // The handle shares writing, so the profile write can open the file beside it.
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
    // The two refusals differ: no section gives ERROR_FILE_NOT_FOUND although the file has a name,
    // and an empty file name gives ERROR_ACCESS_DENIED.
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
  // The source exists in the second case, so the null destination alone brings the error.
  for (const auto& c : cases) {
    SetLastError(0);
    EXPECT_FALSE(CopyFileA(c.from, c.to, FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  }
}

TEST_F(FileAnswers, CopyOntoADestinationOpenElsewhere) {
  // A copy opens its destination for writing, so what decides is whether the holder shares
  // writing. The access the holder itself has makes no difference in these cases.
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
    // Both files are written anew in every round, because a copy that went through has replaced
    // the old text.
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
      // The handle has not read yet and so begins at offset 0. It sees the new text because the
      // copy writes into the same file; one put in place by a rename would leave the handle on the
      // old one.
      ASSERT_TRUE(ReadFile(held, buffer, sizeof buffer, &got, nullptr));
      EXPECT_EQ(std::string(buffer, got), "new content");
    } else {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    }
    CloseHandle(held);
    // A refused copy must not have emptied the destination first.
    EXPECT_EQ(Read("C:\\held.txt"), c.copies ? "new content" : "old");
  }
}

TEST_F(FileAnswers, ARenameNeverReplacesAFileOpenElsewhere) {
  using platform::files::InUse;
  // Unlike a copy, a replacing rename does not go by what the holder shares: even
  // FILE_SHARE_DELETE or an open for attributes alone stops it, and with ERROR_ACCESS_DENIED
  // rather than ERROR_SHARING_VIOLATION.
  const struct {
    const char* what;
    DWORD access;  // of a handle this process holds on the target; none when 0 and no mark
    DWORD share;
    InUse mark;  // another process's open
    DWORD error;
  } cases[] = {
      {"not open", 0, 0, InUse::kNone, 0},
      {"read, sharing everything", GENERIC_READ,
       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, InUse::kNone, ERROR_ACCESS_DENIED},
      {"read and write, sharing deleting", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE,
       InUse::kNone, ERROR_ACCESS_DENIED},
      {"read, sharing reading and writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
       InUse::kNone, ERROR_ACCESS_DENIED},
      {"read, sharing nothing", GENERIC_READ, 0, InUse::kNone, ERROR_ACCESS_DENIED},
      {"attributes only", FILE_READ_ATTRIBUTES, 0, InUse::kNone, ERROR_ACCESS_DENIED},
      {"open in another process, sharing nothing", 0, 0, InUse::kOpenNoShare, ERROR_ACCESS_DENIED},
      {"locked in another process", 0, 0, InUse::kLocked, ERROR_ACCESS_DENIED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("C:\\fresh.ini", "new");
    Write("C:\\target.ini", "old");
    HANDLE held = INVALID_HANDLE_VALUE;
    if (c.access) {
      held = CreateFileA("C:\\target.ini", c.access, c.share, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(held, INVALID_HANDLE_VALUE);
    }
    if (c.mark != InUse::kNone) {
      // The mark plays the part of an open by another process, which this test does not start.
      ASSERT_EQ(platform::files::MarkInUse("C:\\target.ini", c.mark), 0u);
    }
    SetLastError(0);
    const BOOL moved = MoveFileExA("C:\\fresh.ini", "C:\\target.ini", MOVEFILE_REPLACE_EXISTING);
    EXPECT_EQ(moved ? 0 : GetLastError(), c.error);
    // The handle and the mark have to go before the target is read, since a holder that shares
    // nothing would keep Read out. They go after GetLastError, whose code another call could
    // change.
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    if (c.mark != InUse::kNone) {
      ASSERT_EQ(platform::files::ClearInUse("C:\\target.ini"), 0u);
    }
    // Both files stay as they were; once nothing holds the target, the rename goes ahead.
    EXPECT_EQ(Read("C:\\target.ini"), c.error ? "old" : "new");
    EXPECT_EQ(Exists("C:\\fresh.ini"), c.error != 0);
    if (c.error) {
      EXPECT_TRUE(MoveFileExA("C:\\fresh.ini", "C:\\target.ini", MOVEFILE_REPLACE_EXISTING));
      EXPECT_EQ(Read("C:\\target.ini"), "new");
    }
  }
}

TEST_F(FileAnswers, AMoveOntoAFileOpenElsewhereWithoutReplacingFindsItThere) {
  Write("C:\\fresh.ini", "new");
  Write("C:\\target.ini", "old");
  HANDLE held = CreateFileA("C:\\target.ini", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // Without the replace flag, the target's being there settles the answer before its being open
  // matters: ERROR_ALREADY_EXISTS, not ERROR_ACCESS_DENIED.
  EXPECT_FALSE(MoveFileExA("C:\\fresh.ini", "C:\\target.ini", 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  CloseHandle(held);
}

TEST_F(FileAnswers, DeletesFromAFileThatDoesNotExistLeaveItEmpty) {
  const struct {
    const char* what;
    const char* file;
    const char* key;  // null: the whole section
    BOOL result;
    DWORD error;
    bool made;
  } cases[] = {
      {"a key", "C:\\absent.ini", "K", TRUE, 0, true},
      {"a section", "C:\\absent.ini", nullptr, TRUE, 0, true},
      {"an empty key name", "C:\\absent.ini", "", TRUE, 0, true},
      {"in a folder that does not exist", "C:\\no\\folder\\absent.ini", "K", FALSE,
       ERROR_PATH_NOT_FOUND, false},
      {"a section in a folder that does not exist", "C:\\no\\folder\\absent.ini", nullptr, FALSE,
       ERROR_PATH_NOT_FOUND, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes away the file that the round before may have made, so that each round starts without
    // it. The result is not checked because there may be no such file, and the error code this
    // leaves is cleared next.
    DeleteFileA(c.file);
    SetLastError(0);
    EXPECT_EQ(WritePrivateProfileStringA("S", c.key, nullptr, c.file), c.result);
    if (!c.result) {
      EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_EQ(Exists(c.file), c.made);
    if (c.made) {
      EXPECT_EQ(Read(c.file), "");
    }
  }
  // The empty file reads as one without the key, and takes a key written next.
  char value[16];
  // The last two rounds used another path, so the empty file of the third is still here. The count
  // 4 is the length of dflt.
  EXPECT_EQ(GetPrivateProfileStringA("S", "K", "dflt", value, sizeof value, "C:\\absent.ini"), 4u);
  EXPECT_STREQ(value, "dflt");
  ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "v", "C:\\absent.ini"));
  EXPECT_EQ(Read("C:\\absent.ini"), "[S]\r\nK=v\r\n");
}

}  // namespace
}  // namespace files_test
