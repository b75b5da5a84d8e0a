// What Windows knows of a file on the host: its attributes (kept in an extended attribute, so
// that they follow the file through renames and are seen by every process of the machine), its
// times as FILETIMEs and its size.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "windef.h"

namespace platform::files {

struct FileInfo {
  DWORD attributes = 0;  // FILE_ATTRIBUTE_* as GetFileAttributes reports them
  FILETIME creation{};
  FILETIME last_access{};
  FILETIME last_write{};
  ULONGLONG size = 0;  // 0 for folders
  bool directory = false;
};

// Describes a host file or folder. Returns 0 or the Windows error (ERROR_FILE_NOT_FOUND ...).
[[nodiscard]] DWORD Describe(const std::filesystem::path& host, FileInfo* info);
// The same for the entry `name` of the open folder `folder_fd` (whose host path is `folder`),
// as a folder's listing describes its entries: one statx relative to the folder, and the
// extended attributes read only when the file has any.
[[nodiscard]] DWORD DescribeInFolder(int folder_fd, const std::filesystem::path& folder,
                                     const std::string& name, FileInfo* info);

// The attributes of an existing host file or folder; INVALID_FILE_ATTRIBUTES when it is
// missing. A file that never had attributes set is FILE_ATTRIBUTE_ARCHIVE, a folder
// FILE_ATTRIBUTE_DIRECTORY; a host file without its owner's write bit is read-only too.
DWORD ReadAttributes(const std::filesystem::path& host);
// Whether the host file carries any extended attribute (attributes, creation time, in-use
// mark...), in one call; true when that cannot be told, so that callers read each record.
bool HasRecords(const std::filesystem::path& host);
// Stores the attributes that SetFileAttributes can set (read-only, hidden, system, archive,
// temporary, offline, not indexed); the rest are dropped. Returns 0 or the Windows error.
[[nodiscard]] DWORD WriteAttributes(const std::filesystem::path& host, DWORD attributes);
// Sets FILE_ATTRIBUTE_ARCHIVE, as Windows does when a file is created or written.
void MarkArchive(const std::filesystem::path& host);

// The creation time, which Linux does not let one set, is kept beside the attributes.
[[nodiscard]] DWORD WriteCreationTime(const std::filesystem::path& host, const FILETIME& time);
// Sets or clears a test's mark of compression (platform/testing/compressed_marks.h).
[[nodiscard]] DWORD WriteCompressedMark(const std::filesystem::path& host, bool compressed);

// FILETIME (100 ns since 1601 UTC) from and to Linux time.
FILETIME FileTimeFromUnix(const std::timespec& time);
std::timespec UnixFromFileTime(const FILETIME& time);
ULONGLONG ToQuad(const FILETIME& time);
FILETIME FromQuad(ULONGLONG value);

// The Windows error for a Linux errno value.
DWORD ErrorFromErrno(int error);

}  // namespace platform::files
