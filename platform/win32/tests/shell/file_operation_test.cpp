// SHFileOperationA and SHChangeNotify on the machine, both read back from the shell record; and
// the two file details that link removal relies on.
#include "platform/records/shell_record.h"
#include "shell_test_support.h"
#include "shellapi.h"
#include "shlobj.h"

namespace {

using shell_test::ShellTest;

// Adds only the call helper. Tests that read the shell record expect exact counts, so one more
// Operate call in such a test changes the size it has to assert.
class FileOperationTest : public ShellTest {
 protected:
  // SHFileOperationA on one item, as a double-NUL-terminated list.
  static int Operate(UINT func, const std::string& from, const std::string& to = "",
                     WORD flags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI) {
    // The NUL appended here and the one that c_str() supplies together end the list. Both lists
    // are named locals because the struct keeps bare pointers into them, which must stay valid
    // until the call returns.
    std::string from_list = from + '\0';
    std::string to_list = to + '\0';
    SHFILEOPSTRUCTA op{};
    op.wFunc = func;
    op.pFrom = from_list.c_str();
    // With no target, pTo is null rather than a pointer to an empty list.
    op.pTo = to.empty() ? nullptr : to_list.c_str();
    op.fFlags = flags;
    return SHFileOperationA(&op);
  }
};

TEST_F(FileOperationTest, DeleteTakesAReadOnlyLinkAndAFolderWithItsContents) {
  Write("C:\\Menu\\Tool.LNK", "link");
  ASSERT_TRUE(
      SetFileAttributesA("C:\\Menu\\Tool.LNK", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
  // 0x414 equals the helper's three default flags, 0x4 | 0x10 | 0x400, so no prompt may stop the
  // delete on the read-only attribute.
  EXPECT_EQ(Operate(FO_DELETE, "C:\\Menu\\Tool.LNK", "", 0x414), 0);
  EXPECT_FALSE(Exists("C:\\Menu\\Tool.LNK"));

  Write("C:\\Menu\\Group\\Sub\\a.lnk", "a");
  Write("C:\\Menu\\Group\\b.lnk", "b");
  ASSERT_TRUE(SetFileAttributesA("C:\\Menu\\Group\\Sub", FILE_ATTRIBUTE_READONLY));
  // Differs from the folder as created in case and in its trailing backslash, and must still name
  // it. The read-only Sub inside must not stop the delete either.
  EXPECT_EQ(Operate(FO_DELETE, "c:\\menu\\group\\", "", 0x414), 0);
  EXPECT_FALSE(Exists("C:\\Menu\\Group"));
  EXPECT_TRUE(Exists("C:\\Menu"));

  // One entry for each Operate call, in call order; setting up files and attributes adds none.
  auto ops = platform::shell_record::FileOperations();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].func, static_cast<UINT>(FO_DELETE));
  EXPECT_EQ(ops[0].flags, 0x414);
  EXPECT_EQ(ops[0].from, std::vector<std::string>{"C:\\Menu\\Tool.LNK"});
  EXPECT_EQ(ops[0].result, 0);
}

TEST_F(FileOperationTest, DeleteOfAMissingItemFailsAndIsRecorded) {
  const int result = Operate(FO_DELETE, "C:\\Menu\\Nothing");
  EXPECT_EQ(result, 0x402);  // what XP's shell answers
  auto ops = platform::shell_record::FileOperations();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].result, 0x402);
  // A zeroed struct has a null pFrom. The record was read before this point, so these two calls
  // cannot disturb the count above.
  SHFILEOPSTRUCTA empty{};
  empty.wFunc = FO_DELETE;
  EXPECT_NE(SHFileOperationA(&empty), 0);
  EXPECT_NE(SHFileOperationA(nullptr), 0);
}

TEST_F(FileOperationTest, DeleteWithAWildcardTakesWhatItMatches) {
  Write("C:\\D\\a.lnk", "a");
  Write("C:\\D\\b.lnk", "b");
  Write("C:\\D\\keep.txt", "k");
  EXPECT_EQ(Operate(FO_DELETE, "C:\\D\\*.lnk"), 0);
  EXPECT_FALSE(Exists("C:\\D\\a.lnk"));
  EXPECT_FALSE(Exists("C:\\D\\b.lnk"));
  EXPECT_TRUE(Exists("C:\\D\\keep.txt"));
}

TEST_F(FileOperationTest, CopyAndMoveTakeFoldersWhole) {
  Write("C:\\Src\\In\\x.txt", "x");
  ASSERT_TRUE(CreateDirectoryA("C:\\Dst", nullptr));
  // C:\Dst exists, so the folder lands inside it and the path gains a level: Dst\Src\In\x.txt.
  EXPECT_EQ(Operate(FO_COPY, "C:\\Src", "C:\\Dst"), 0);
  EXPECT_EQ(Read("C:\\Dst\\Src\\In\\x.txt"), "x");
  EXPECT_TRUE(Exists("C:\\Src\\In\\x.txt"));
  // C:\Moved does not exist, so Src takes that name itself and In lies directly below it.
  EXPECT_EQ(Operate(FO_MOVE, "C:\\Src", "C:\\Moved"), 0);
  EXPECT_EQ(Read("C:\\Moved\\In\\x.txt"), "x");
  EXPECT_FALSE(Exists("C:\\Src"));
  EXPECT_EQ(Operate(FO_COPY, "C:\\Moved\\In\\x.txt", "C:\\y.txt"), 0);
  EXPECT_EQ(Read("C:\\y.txt"), "x");
}

TEST_F(FileOperationTest, ChangeNotifyIsRecordedWithItsPath) {
  SHChangeNotify(SHCNE_UPDATEDIR, SHCNF_PATHA, "C:\\Menu\\Group", nullptr);
  // With the W flag the item is UTF-16, yet the record gives it back as narrow text. The flush bit
  // must stay in the recorded flags.
  SHChangeNotify(SHCNE_UPDATEDIR, SHCNF_PATHW | SHCNF_FLUSH, u"C:\\Wide", nullptr);
  auto notes = platform::shell_record::Notifications();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].event, SHCNE_UPDATEDIR);
  EXPECT_EQ(notes[0].flags, static_cast<UINT>(SHCNF_PATHA));
  EXPECT_EQ(notes[0].item1, "C:\\Menu\\Group");
  EXPECT_EQ(notes[0].item2, "");
  EXPECT_EQ(notes[1].item1, "C:\\Wide");
  EXPECT_EQ(notes[1].flags, static_cast<UINT>(SHCNF_PATHW | SHCNF_FLUSH));
}

TEST_F(FileOperationTest, ArchiveAloneClearsTheOtherAttributes) {
  Write("C:\\t.lnk", "t");
  ASSERT_TRUE(SetFileAttributesA(
      "C:\\t.lnk", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  // Setting attributes replaces the whole set instead of adding to it, so archive alone drops
  // read-only, hidden and system.
  ASSERT_TRUE(SetFileAttributesA("C:\\t.lnk", FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(GetFileAttributesA("C:\\t.lnk"), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_TRUE(DeleteFileA("C:\\t.lnk"));  // no longer read-only

  ASSERT_TRUE(CreateDirectoryA("C:\\F", nullptr));
  ASSERT_TRUE(SetFileAttributesA("C:\\F", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(SetFileAttributesA("C:\\F", FILE_ATTRIBUTE_ARCHIVE));
  // The directory bit was not passed in, but it cannot be cleared this way and is still reported.
  EXPECT_EQ(GetFileAttributesA("C:\\F"),
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE));
}

TEST_F(FileOperationTest, SystemTimeWithMonthZeroIsRefused) {
  SYSTEMTIME t{};
  t.wYear = 2007;
  t.wMonth = 0;
  t.wDay = 1;
  FILETIME f{};
  // Clears the thread's error so that the code read below must come from the conversion.
  SetLastError(0);
  EXPECT_FALSE(SystemTimeToFileTime(&t, &f));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // Only the month changes, which shows that the zero month caused the refusal.
  t.wMonth = 1;
  EXPECT_TRUE(SystemTimeToFileTime(&t, &f));
}

}  // namespace
