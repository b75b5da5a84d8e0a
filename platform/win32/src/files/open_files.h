// The files this process has open: share modes between its handles, byte-range locks, and the
// checks that every open, copy, move and delete makes against them and against in-use marks.
#pragma once

#include <sys/types.h>

#include <compare>
#include <filesystem>
#include <memory>
#include <optional>

#include "windef.h"

namespace platform::files {

// The host file's identity, the same under every name it has.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  auto operator<=>(const FileId&) const = default;
};
std::optional<FileId> IdOf(const std::filesystem::path& host);

// The data rights of an access mask: FILE_READ_DATA, FILE_WRITE_DATA, FILE_APPEND_DATA,
// FILE_EXECUTE and DELETE, with the generic rights mapped onto them. An open without any of
// them (attributes and times only) is never refused and refuses nobody.
DWORD DataAccess(DWORD desired_access);

// One open's place in the table; it leaves the table when destroyed.
class OpenEntry {
 public:
  ~OpenEntry();
  OpenEntry(const OpenEntry&) = delete;
  OpenEntry& operator=(const OpenEntry&) = delete;

  // Enters an open of `id`, or returns null and the error (ERROR_SHARING_VIOLATION) when it
  // conflicts with an open already there.
  static std::unique_ptr<OpenEntry> Enter(FileId id, DWORD access, DWORD share, DWORD* error);

  FileId id() const { return id_; }
  // Byte-range locks held through this open.
  [[nodiscard]] DWORD Lock(ULONGLONG offset, ULONGLONG length);
  [[nodiscard]] DWORD Unlock(ULONGLONG offset, ULONGLONG length);
  // True when another open holds a lock that overlaps the range.
  bool LockedByOthers(ULONGLONG offset, ULONGLONG length) const;

 private:
  OpenEntry(FileId id, DWORD access, DWORD share) : id_(id), access_(access), share_(share) {}
  friend DWORD CheckShare(FileId, DWORD, DWORD);
  friend bool HasLocks(FileId);
  friend bool HasOpens(FileId);
  FileId id_;
  DWORD access_;
  DWORD share_;
};

// ERROR_SHARING_VIOLATION when an open with this access and share mode would conflict.
[[nodiscard]] DWORD CheckShare(FileId id, DWORD access, DWORD share);
// True when any open of this process holds a byte-range lock on the file.
bool HasLocks(FileId id);
// True when a handle of this process has the file open.
bool HasOpens(FileId id);

// What an open of an existing host file meets: the file's in-use mark and this process's
// opens. Returns 0, ERROR_SHARING_VIOLATION or ERROR_LOCK_VIOLATION (only when `for_copy`, a
// copy reading or writing the whole file).
[[nodiscard]] DWORD CheckInUse(const std::filesystem::path& host, DWORD access, DWORD share,
                               bool for_copy);

}  // namespace platform::files
