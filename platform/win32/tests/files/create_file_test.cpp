// CreateFile's dispositions, share modes and the I/O calls on its handles.
#include "files_test_support.h"

namespace files_test {
namespace {

using CreateFile = FilesTest;

// Pins down how CreateFile and the calls on its handles behave, through results, last errors and
// what the files hold afterwards. Dispositions and share modes are worked through as tables, with
// one file put into a known state before each row; the other tests follow a handle through a
// sequence in which each step relies on the file pointer, lock or attribute left by the one
// before. Last errors are read straight after the call under test, because any later call may
// replace them. Handles are closed before the next open that would conflict with them.
struct DispositionCase {
  DWORD disposition;
  bool exists;
  bool opens;
  DWORD error;          // last error after the call
  const char* content;  // what the file holds afterwards (null: no file)
};

// Runs each disposition against a missing and an existing file. Success and last error are
// separate answers: CREATE_ALWAYS and OPEN_ALWAYS open an existing file and still report
// ERROR_ALREADY_EXISTS.
TEST_F(CreateFile, DispositionsAsWindowsHasThem) {
  const DispositionCase cases[] = {
      {CREATE_NEW, false, true, 0, ""},
      {CREATE_NEW, true, false, ERROR_FILE_EXISTS, "old"},
      {CREATE_ALWAYS, false, true, 0, ""},
      {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, ""},
      {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
      {OPEN_EXISTING, true, true, 0, "old"},
      {OPEN_ALWAYS, false, true, 0, ""},
      {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "old"},
      {TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
      {TRUNCATE_EXISTING, true, true, 0, ""},
  };
  for (const DispositionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "disposition " << c.disposition << " exists " << c.exists);
    // Clears what the row before left; the result is ignored because the file may not be there.
    DeleteFileA("C:\\f.txt");
    if (c.exists) Write("C:\\f.txt", "old");
    // A value none of the rows expects, so a row with error 0 proves that the successful call
    // reset the last error itself.
    SetLastError(12345);
    HANDLE h = CreateFileA("C:\\f.txt", GENERIC_READ | GENERIC_WRITE, 0, nullptr, c.disposition,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(h != INVALID_HANDLE_VALUE, c.opens);
    EXPECT_EQ(GetLastError(), c.error);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    // An empty string means the file exists with nothing in it, which differs from null.
    // CREATE_NEW over "old" must fail and leave "old" in place.
    if (c.content)
      EXPECT_EQ(Read("C:\\f.txt"), c.content);
    else
      EXPECT_FALSE(Exists("C:\\f.txt"));
  }
  SetLastError(0);
  // A missing folder gives ERROR_PATH_NOT_FOUND, distinct from the ERROR_FILE_NOT_FOUND of a
  // missing file in the rows above.
  EXPECT_EQ(CreateFileA("C:\\nowhere\\f.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  // Disposition 0 is none of the five defined values, so the arguments are refused even though
  // f.txt exists.
  EXPECT_EQ(CreateFileA("C:\\f.txt", GENERIC_READ, 0, nullptr, 0, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// One handle and one file pointer run through the whole test, so the order of the steps matters.
// The ten digits are cut to "0123" and then patched to "0AB3".
TEST_F(CreateFile, ReadWriteSeekAndSize) {
  HANDLE h =
      CreateFileA("C:\\data.bin", GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  ASSERT_TRUE(WriteFile(h, "0123456789", 10, &n, nullptr));
  EXPECT_EQ(SetFilePointer(h, 2, nullptr, FILE_BEGIN), 2u);
  char buffer[16] = {};
  ASSERT_TRUE(ReadFile(h, buffer, 3, &n, nullptr));
  EXPECT_EQ(std::string(buffer, n), "234");
  // Two before the end of ten bytes is 8, and one back from there is 7.
  EXPECT_EQ(SetFilePointer(h, -2, nullptr, FILE_END), 8u);
  EXPECT_EQ(SetFilePointer(h, -1, nullptr, FILE_CURRENT), 7u);
  // 7 - 20 would be -13, before the start of the file, so the move is refused.
  EXPECT_EQ(SetFilePointer(h, -20, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
  LARGE_INTEGER to{}, now{};
  to.QuadPart = 4;
  ASSERT_TRUE(SetFilePointerEx(h, to, &now, FILE_BEGIN));
  EXPECT_EQ(now.QuadPart, 4);
  // Cuts the file at the current pointer, which the call above put at 4.
  ASSERT_TRUE(SetEndOfFile(h));
  // Starts at a value other than 0 to show that the high half of the size is really written.
  DWORD high = 77;
  EXPECT_EQ(GetFileSize(h, &high), 4u);
  EXPECT_EQ(high, 0u);
  LARGE_INTEGER size{};
  ASSERT_TRUE(GetFileSizeEx(h, &size));
  EXPECT_EQ(size.QuadPart, 4);
  // Reading at the end gives TRUE and nothing.
  ASSERT_TRUE(ReadFile(h, buffer, sizeof buffer, &n, nullptr));
  EXPECT_EQ(n, 0u);
  // Reading and writing at an offset through OVERLAPPED.
  OVERLAPPED at{};
  // The offset in the structure decides where the write goes, not the file pointer, which stands
  // at the end. Bytes 1 and 2 are replaced and the size stays 4.
  at.Offset = 1;
  ASSERT_TRUE(WriteFile(h, "AB", 2, &n, &at));
  EXPECT_TRUE(FlushFileBuffers(h));
  BY_HANDLE_FILE_INFORMATION info{};
  ASSERT_TRUE(GetFileInformationByHandle(h, &info));
  EXPECT_EQ(info.nFileSizeLow, 4u);
  EXPECT_EQ(info.nNumberOfLinks, 1u);
  // The file was created with attributes 0, yet it carries the archive attribute.
  EXPECT_EQ(info.dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  ASSERT_TRUE(CloseHandle(h));
  EXPECT_EQ(Read("C:\\data.bin"), "0AB3");

  // The handle value is stale by now, and both reading and closing it again must be recognised as
  // such.
  EXPECT_FALSE(ReadFile(h, buffer, 1, &n, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(CloseHandle(h));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// The file itself is writable, so the refusals come from the access each handle was opened with.
// Cutting the file counts as writing.
TEST_F(CreateFile, HandlesKeepToTheirAccess) {
  Write("C:\\f.txt", "abc");
  HANDLE reader = CreateFileA("C:\\f.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  EXPECT_FALSE(WriteFile(reader, "x", 1, &n, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(SetEndOfFile(reader));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  CloseHandle(reader);
  // Shares nothing, which works only because the reader has been closed first.
  HANDLE writer = CreateFileA("C:\\f.txt", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  char c;
  EXPECT_FALSE(ReadFile(writer, &c, 1, &n, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  CloseHandle(writer);
}

// Two opens of the same file, the first still held while the second is tried. The second succeeds
// when each share mode covers the access of the other: W sharing R, then R sharing only R, fails
// because the second open does not tolerate the writer.
struct ShareCase {
  DWORD first_access, first_share, second_access, second_share;
  bool second_opens;
};

TEST_F(CreateFile, ShareModesHoldBetweenHandles) {
  const DWORD R = GENERIC_READ, W = GENERIC_WRITE, SR = FILE_SHARE_READ, SW = FILE_SHARE_WRITE;
  const ShareCase cases[] = {
      {R, 0, R, SR | SW, false},  // no sharing: nobody else reads
      {R, SR, R, SR, true},       // both share reading
      {R, SR, W, SR, false},      // the first does not share writing
      {R, SR | SW, W, SR, true},  // each shares what the other does
      {W, SR, R, SR, false},      // the second does not share the first's writing
      {W, SR, R, SR | SW, true},
      {R, 0, 0, 0, true},          // an open without data access always succeeds
      {0, 0, R, 0, true},          // and refuses nobody
      {R, SR, DELETE, SR, false},  // delete access needs FILE_SHARE_DELETE
      {R, SR | FILE_SHARE_DELETE, DELETE, SR, true},
  };
  for (const ShareCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.first_access << "/" << c.first_share
                                    << " then " << c.second_access << "/" << c.second_share);
    Write("C:\\s.txt", "s");
    HANDLE first =
        CreateFileA("C:\\s.txt", c.first_access, c.first_share, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(first, INVALID_HANDLE_VALUE);
    // Spelled in capitals on purpose: the share modes belong to the file, not to the spelling of
    // its name.
    HANDLE second = CreateFileA("C:\\S.TXT", c.second_access, c.second_share, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(second != INVALID_HANDLE_VALUE, c.second_opens);
    if (second == INVALID_HANDLE_VALUE)
      EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    else
      CloseHandle(second);
    // Closed only after the second open has been judged, and before the next row writes the file
    // again.
    CloseHandle(first);
  }
  // Once the handle is closed the file is free again.
  HANDLE only = CreateFileA("C:\\s.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(only, INVALID_HANDLE_VALUE);
  EXPECT_EQ(
      CreateFileA("C:\\s.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
      INVALID_HANDLE_VALUE);
  CloseHandle(only);
  HANDLE again =
      CreateFileA("C:\\s.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(again, INVALID_HANDLE_VALUE);
  CloseHandle(again);
}

TEST_F(CreateFile, ReadOnlyFilesAndFolders) {
  Write("C:\\ro.txt", "keep");
  ASSERT_TRUE(SetFileAttributesA("C:\\ro.txt", FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(CreateFileA("C:\\ro.txt", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // The refusal has to come before the truncation that CREATE_ALWAYS implies, which the check for
  // "keep" confirms.
  EXPECT_EQ(CreateFileA("C:\\ro.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(Read("C:\\ro.txt"), "keep");

  // CREATE_ALWAYS over a hidden file must say hidden again.
  Write("C:\\h.txt", "h");
  ASSERT_TRUE(SetFileAttributesA("C:\\h.txt", FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(CreateFileA("C:\\h.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  HANDLE h = CreateFileA("C:\\h.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_HIDDEN, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  // The archive attribute joins the hidden one that was passed.
  EXPECT_EQ(GetFileAttributesA("C:\\h.txt"),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

  // A folder opens only for its attributes and times, with backup semantics.
  EXPECT_EQ(CreateFileA("C:\\WINDOWS", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // Backup semantics are what allow a handle on a folder; the access asked for is limited to
  // attributes.
  HANDLE dir = CreateFileA("C:\\WINDOWS", FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(dir, INVALID_HANDLE_VALUE);
  CloseHandle(dir);
}

// The attributes passed at creation are kept, and the archive attribute is added to them.
TEST_F(CreateFile, NewFileTakesGivenAttributes) {
  HANDLE h = CreateFileA("C:\\new.txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  EXPECT_EQ(
      GetFileAttributesA("C:\\new.txt"),
      static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE));
}

// The file can be found by name as long as the handle is open, and goes with the close without any
// call to delete it.
TEST_F(CreateFile, DeleteOnClose) {
  HANDLE h = CreateFileA("C:\\temp.tmp", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(Exists("C:\\temp.tmp"));
  CloseHandle(h);
  EXPECT_FALSE(Exists("C:\\temp.tmp"));
}

TEST_F(CreateFile, FileTimesSetAndRead) {
  Write("C:\\t.txt", "t");
  // The third field is the day of the week, which the conversion ignores, so 0 does no harm. The
  // time is 15 July 2004, 10:30:20.500.
  SYSTEMTIME st{2004, 7, 0, 15, 10, 30, 20, 500};
  FILETIME when;
  ASSERT_TRUE(SystemTimeToFileTime(&st, &when));
  HANDLE h = CreateFileA("C:\\t.txt", FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // The null in the middle leaves the last access time alone.
  ASSERT_TRUE(SetFileTime(h, &when, nullptr, &when));
  FILETIME created{}, written{};
  ASSERT_TRUE(GetFileTime(h, &created, nullptr, &written));
  EXPECT_EQ(CompareFileTime(&created, &when), 0);
  EXPECT_EQ(CompareFileTime(&written, &when), 0);
  CloseHandle(h);
  // Asked again by name after the close, to show that the times belong to the file and that
  // closing does not stamp new ones.
  WIN32_FILE_ATTRIBUTE_DATA data;
  ASSERT_TRUE(GetFileAttributesExA("C:\\t.txt", GetFileExInfoStandard, &data));
  EXPECT_EQ(CompareFileTime(&data.ftLastWriteTime, &when), 0);
  EXPECT_EQ(CompareFileTime(&data.ftCreationTime, &when), 0);

  HANDLE reader =
      CreateFileA("C:\\t.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // GENERIC_READ does not include the right to write attributes, so the times cannot be set
  // through this handle.
  EXPECT_FALSE(SetFileTime(reader, nullptr, nullptr, &when));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  CloseHandle(reader);
}

TEST_F(CreateFile, ByteRangeLocksBetweenHandles) {
  Write("C:\\l.bin", "0123456789");
  HANDLE a = CreateFileA("C:\\l.bin", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  HANDLE b = CreateFileA("C:\\l.bin", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  // Locks bytes 0 to 3. The range 2 to 5 tried through the other handle overlaps it at bytes 2 and
  // 3, which is enough for a refusal.
  ASSERT_TRUE(LockFile(a, 0, 0, 4, 0));
  EXPECT_FALSE(LockFile(b, 2, 0, 4, 0));
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  char buffer[4];
  DWORD n;
  // This handle still stands at offset 0, so the two bytes it wants lie inside the lock.
  EXPECT_FALSE(ReadFile(b, buffer, 2, &n, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  ASSERT_TRUE(ReadFile(a, buffer, 2, &n, nullptr));  // the owner may
  // The copy does not read through the handle that owns the lock, so it is stopped as well.
  EXPECT_FALSE(CopyFileA("C:\\l.bin", "C:\\copy.bin", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  ASSERT_TRUE(UnlockFile(a, 0, 0, 4, 0));
  // The lock was given up one line earlier, so the same range can no longer be found.
  EXPECT_FALSE(UnlockFile(a, 0, 0, 4, 0));
  EXPECT_EQ(GetLastError(), ERROR_NOT_LOCKED);
  ASSERT_TRUE(ReadFile(b, buffer, 2, &n, nullptr));
  CloseHandle(a);
  CloseHandle(b);
}

}  // namespace
}  // namespace files_test
