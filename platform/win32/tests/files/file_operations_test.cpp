// CopyFile, MoveFile, DeleteFile and folders, and what files in use do to them.
#include "files_test_support.h"
#include "platform/testing/file_marks.h"
#include "platform/paths.h"

#include <sys/stat.h>

namespace files_test {
namespace {

using platform::files::InUse;
using FileOperations = FilesTest;

TEST_F(FileOperations, CopyFileCopiesContentAttributesAndWriteTime) {
  Write("C:\\src.txt", "payload");
  ASSERT_TRUE(SetFileAttributesA("C:\\src.txt", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  // TRUE means fail if the target exists. It does not exist yet, so this copy goes through.
  ASSERT_TRUE(CopyFileA("C:\\src.txt", "C:\\dst.txt", TRUE));
  EXPECT_EQ(Read("C:\\dst.txt"), "payload");
  EXPECT_EQ(GetFileAttributesA("C:\\dst.txt"),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  WIN32_FILE_ATTRIBUTE_DATA a, b;
  ASSERT_TRUE(GetFileAttributesExA("C:\\src.txt", GetFileExInfoStandard, &a));
  ASSERT_TRUE(GetFileAttributesExA("C:\\dst.txt", GetFileExInfoStandard, &b));
  // Only the write time is compared. The creation time is not part of what this test requires of a
  // copy.
  EXPECT_EQ(CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime), 0);

  Write("C:\\other.txt", "other");
  // The target is hidden as well, yet with TRUE the answer is that it exists: that check comes
  // before the one on attributes.
  EXPECT_FALSE(CopyFileA("C:\\other.txt", "C:\\src.txt", TRUE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  // A hidden or read-only target refuses to be replaced.
  EXPECT_FALSE(CopyFileA("C:\\other.txt", "C:\\dst.txt", FALSE));
  // dst.txt is hidden because the first copy brought the attribute along from src.txt.
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // This replaces the whole attribute set, so hidden is gone and the next refusal comes from
  // read-only alone.
  ASSERT_TRUE(SetFileAttributesA("C:\\dst.txt", FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(CopyFileA("C:\\other.txt", "C:\\dst.txt", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  ASSERT_TRUE(SetFileAttributesA("C:\\dst.txt", FILE_ATTRIBUTE_NORMAL));
  // The target is spelled in another case and must still be the same file, which the next read
  // under the old spelling confirms.
  ASSERT_TRUE(CopyFileA("C:\\other.txt", "C:\\DST.TXT", FALSE));
  EXPECT_EQ(Read("C:\\dst.txt"), "other");

  EXPECT_FALSE(CopyFileA("C:\\missing.txt", "C:\\x.txt", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(CopyFileA("C:\\src.txt", "C:\\nowhere\\x.txt", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(CopyFileA("C:\\src.txt", "C:\\SRC.txt", FALSE));
  // Source and target are one file under two spellings. It is still hidden, but the error is a
  // sharing violation and not access denied, so the copy onto itself is noticed first.
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
}

TEST_F(FileOperations, ACopyRemovesWhatAKilledCopyLeftBesideItsTarget) {
  Write("C:\\from.txt", "new");
  Write("C:\\.to.txt.copying-999999999-1", "half");  // a process number that runs nothing
  ASSERT_TRUE(CopyFileA("C:\\from.txt", "C:\\to.txt", FALSE));
  // The leftover's name holds the target's name and a process number. A copy to the same target
  // clears it away once that process no longer runs.
  EXPECT_FALSE(Exists("C:\\.to.txt.copying-999999999-1"));
  EXPECT_EQ(Read("C:\\to.txt"), "new");
}

TEST_F(FileOperations, DeleteFileRules) {
  Write("C:\\ro.txt", "ro");
  ASSERT_TRUE(SetFileAttributesA("C:\\ro.txt", FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(DeleteFileA("C:\\ro.txt"));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(Exists("C:\\ro.txt"));
  ASSERT_TRUE(SetFileAttributesA("C:\\ro.txt", FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(DeleteFileA("C:\\RO.TXT"));
  EXPECT_FALSE(Exists("C:\\ro.txt"));
  EXPECT_FALSE(DeleteFileA("C:\\ro.txt"));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // A folder is refused with access denied, not reported as missing.
  EXPECT_FALSE(DeleteFileA("C:\\WINDOWS"));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  // Made read-only by the host, without any record of ours: read-only here too, under its
  // name as written and in another case.
  Write("C:\\host_ro.txt", "h");
  // Resolve turns the Windows name into the host's path, so that chmod can change the file without
  // going through SetFileAttributes.
  platform::paths::Resolved r;
  ASSERT_EQ(platform::paths::Resolve("C:\\host_ro.txt", &r), 0u);
  ASSERT_EQ(::chmod(r.host.c_str(), 0444), 0);
  for (const char* name : {"C:\\host_ro.txt", "C:\\HOST_RO.TXT"}) {
    EXPECT_FALSE(DeleteFileA(name)) << name;
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED) << name;
  }
  // Giving back the host's write permission is enough to make the file deletable again; no
  // attribute call is needed.
  ASSERT_EQ(::chmod(r.host.c_str(), 0644), 0);
  EXPECT_TRUE(DeleteFileA("C:\\host_ro.txt"));

  // Held open without FILE_SHARE_DELETE by this process.
  Write("C:\\open.txt", "o");
  // Sharing only reading means that nobody may delete the file while this handle is open. A move
  // needs the same right as a deletion, so both are refused until CloseHandle.
  HANDLE h = CreateFileA("C:\\open.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  EXPECT_FALSE(DeleteFileA("C:\\open.txt"));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_FALSE(MoveFileA("C:\\open.txt", "C:\\moved.txt"));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  CloseHandle(h);
  EXPECT_TRUE(DeleteFileA("C:\\open.txt"));
}

// One row of the table: a kind of use and the error each operation must give on a file marked with
// it. 0 stands for success.
struct InUseCase {
  InUse mark;
  DWORD copy_onto;    // CopyFile(other, marked)
  DWORD copy_from;    // CopyFile(marked, new)
  DWORD delete_file;  // DeleteFile(marked)
  DWORD move_file;    // MoveFile(marked, new)
  DWORD open_write;   // CreateFile(marked, GENERIC_WRITE, FILE_SHARE_READ)
  DWORD open_alone;   // CreateFile(marked, GENERIC_READ, 0)
};

TEST_F(FileOperations, FilesInUseAnswerAsOnWindows) {
  // A running program can be read and renamed but not overwritten or deleted. A file opened
  // without sharing refuses every operation in the row. A lock covers the content only, so both
  // copies fail while opening, moving and deleting work.
  const InUseCase cases[] = {
      {InUse::kRunningProgram, ERROR_SHARING_VIOLATION, 0, ERROR_ACCESS_DENIED, 0,
       ERROR_SHARING_VIOLATION, ERROR_SHARING_VIOLATION},
      {InUse::kOpenNoShare, ERROR_SHARING_VIOLATION, ERROR_SHARING_VIOLATION,
       ERROR_SHARING_VIOLATION, ERROR_SHARING_VIOLATION, ERROR_SHARING_VIOLATION,
       ERROR_SHARING_VIOLATION},
      {InUse::kLocked, ERROR_LOCK_VIOLATION, ERROR_LOCK_VIOLATION, 0, 0, 0, 0},
  };
  // The last error is read only after a failure, since a successful call need not reset it.
  auto result = [](BOOL ok) { return ok ? 0 : GetLastError(); };
  for (const InUseCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mark));
    // Each round starts without the files of the round before. Attributes are reset first because
    // a read-only file cannot be deleted. Results are ignored, as some of the names do not exist.
    for (const char* name : {"C:\\used.exe", "C:\\new.exe", "C:\\moved.exe"}) {
      SetFileAttributesA(name, FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(name);
    }
    Write("C:\\other.exe", "other");
    Write("C:\\used.exe", "in use");
    // The mark is set under another spelling and then looked up by the host's path, so both must
    // lead to the same file.
    ASSERT_EQ(platform::files::MarkInUse("C:\\USED.EXE", c.mark), 0u);
    EXPECT_EQ(platform::files::InUseOf(machine_.drive('C') / "used.exe"), c.mark);

    EXPECT_EQ(result(CopyFileA("C:\\other.exe", "C:\\used.exe", FALSE)), c.copy_onto);
    EXPECT_EQ(result(CopyFileA("C:\\used.exe", "C:\\new.exe", FALSE)), c.copy_from);
    HANDLE h = CreateFileA("C:\\used.exe", GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           0, nullptr);
    EXPECT_EQ(h == INVALID_HANDLE_VALUE ? GetLastError() : 0, c.open_write);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    // Share mode 0 asks to be the only user, so it collides with a running program even though
    // this open only reads.
    h = CreateFileA("C:\\used.exe", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(h == INVALID_HANDLE_VALUE ? GetLastError() : 0, c.open_alone);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    // An open for attributes and times only always succeeds.
    h = CreateFileA("C:\\used.exe", 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    EXPECT_NE(GetFileAttributesA("C:\\used.exe"), INVALID_FILE_ATTRIBUTES);

    DWORD moved = result(MoveFileA("C:\\used.exe", "C:\\moved.exe"));
    EXPECT_EQ(moved, c.move_file);
    // A nonzero result means the move failed and the file still has its old name. For kOpenNoShare
    // that is used.exe; for the other two marks it is moved.exe.
    const char* now = moved ? "C:\\used.exe" : "C:\\moved.exe";
    // The mark follows the file.
    EXPECT_EQ(platform::files::InUseOf(machine_.drive('C') / (moved ? "used.exe" : "moved.exe")),
              c.mark);
    EXPECT_EQ(result(DeleteFileA(now)), c.delete_file);
    if (c.delete_file) {
      // With the mark cleared the same deletion succeeds, which shows that the mark was the only
      // obstacle.
      ASSERT_EQ(platform::files::ClearInUse(now), 0u);
      EXPECT_TRUE(DeleteFileA(now));
    }
  }
}

TEST_F(FileOperations, MarksAreSeenAcrossProcesses) {
  Write("C:\\shared.dll", "dll");
  Write("C:\\update.dll", "new");
  // Another process of the machine marks the file; this one sees the mark.
  ASSERT_EQ(Finish(StartActions({"mark", "C:\\Shared.dll", "open"})), 0);
  // Finish has waited for the other program to exit, so the mark outlives the process that set it.
  EXPECT_FALSE(CopyFileA("C:\\update.dll", "C:\\shared.dll", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  // The fixture's Read returns a failed open as text; 32 is ERROR_SHARING_VIOLATION.
  EXPECT_EQ(Read("C:\\shared.dll"), "<error 32>");
}

TEST_F(FileOperations, MoveFileRules) {
  Write("C:\\a.txt", "a");
  Write("C:\\b.txt", "b");
  // The existing b.txt is found although the target is written in capitals.
  EXPECT_FALSE(MoveFileA("C:\\a.txt", "C:\\B.TXT"));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_FALSE(MoveFileExA("C:\\a.txt", "C:\\b.txt", 0));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  ASSERT_TRUE(MoveFileExA("C:\\a.txt", "C:\\b.txt", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(Read("C:\\b.txt"), "a");
  EXPECT_FALSE(Exists("C:\\a.txt"));

  // A change of case only renames the file.
  ASSERT_TRUE(MoveFileA("C:\\b.txt", "C:\\B.TXT"));
  WIN32_FIND_DATAA data;
  // A search is used here because it returns the name as stored. Reading the file would succeed
  // under either spelling and prove nothing.
  HANDLE find = FindFirstFileA("C:\\b.txt", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(data.cFileName, "B.TXT");
  FindClose(find);

  // Folders move with what they hold.
  ASSERT_TRUE(CreateDirectoryA("C:\\Dir", nullptr));
  Write("C:\\Dir\\in.txt", "in");
  // The source is spelled in another case than the folder was created with, and the file inside
  // must be reachable under the new name.
  ASSERT_TRUE(MoveFileA("C:\\dir", "C:\\Moved"));
  EXPECT_EQ(Read("C:\\moved\\in.txt"), "in");
  EXPECT_FALSE(MoveFileA("C:\\missing", "C:\\x"));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // A missing source gives file not found, while a missing folder in the target gives path not
  // found.
  EXPECT_FALSE(MoveFileA("C:\\B.TXT", "C:\\nowhere\\x"));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  // A null target means deletion, which is only accepted together with
  // MOVEFILE_DELAY_UNTIL_REBOOT.
  EXPECT_FALSE(MoveFileExA("C:\\B.TXT", nullptr, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(FileOperations, MoveAcrossDrivesNeedsCopyAllowed) {
  // Drives C and D must both exist for this test, so it sets up its own machine.
  platform::testing::TestMachine two_drives("[Drives]\nC=fixed\nD=fixed\n");
  Write("C:\\a.txt", "across");
  EXPECT_FALSE(MoveFileExA("C:\\a.txt", "D:\\a.txt", 0));
  EXPECT_EQ(GetLastError(), ERROR_NOT_SAME_DEVICE);
  ASSERT_TRUE(MoveFileExA("C:\\a.txt", "D:\\a.txt", MOVEFILE_COPY_ALLOWED));
  EXPECT_EQ(Read("D:\\a.txt"), "across");
  // The move is a copy followed by a deletion, so the source has to be gone afterwards.
  EXPECT_FALSE(Exists("C:\\a.txt"));
  ASSERT_TRUE(MoveFileA("D:\\a.txt", "C:\\back.txt"));  // MoveFile allows the copy
  EXPECT_EQ(Read("C:\\back.txt"), "across");
}

TEST_F(FileOperations, Folders) {
  EXPECT_TRUE(CreateDirectoryA("C:\\New Folder", nullptr));
  EXPECT_FALSE(CreateDirectoryA("c:\\new folder", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  // Only the last folder of a path is created; missing parents are an error.
  EXPECT_FALSE(CreateDirectoryA("C:\\a\\b\\c", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  Write("C:\\New Folder\\f.txt", "f");
  EXPECT_FALSE(RemoveDirectoryA("C:\\New Folder"));
  EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
  EXPECT_FALSE(RemoveDirectoryA("C:\\New Folder\\f.txt"));
  EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
  ASSERT_TRUE(DeleteFileA("C:\\New Folder\\f.txt"));
  // A process's current directory counts as in use. The folder is already empty here, so this is
  // the only reason left for the refusal below.
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\New Folder"));
  EXPECT_FALSE(RemoveDirectoryA("C:\\New Folder"));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  // Stepping out of the folder releases it, and the removal then succeeds.
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
  EXPECT_TRUE(RemoveDirectoryA("C:\\NEW FOLDER"));
  EXPECT_FALSE(RemoveDirectoryA("C:\\New Folder"));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

}  // namespace
}  // namespace files_test
