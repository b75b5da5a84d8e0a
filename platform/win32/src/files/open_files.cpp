// The table of this process's open files, keyed by the host file's identity.
#include "open_files.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <vector>

#include "fileapi.h"
#include "platform/testing/file_marks.h"

namespace platform::files {
namespace {

struct Range {
  const OpenEntry* owner;
  ULONGLONG offset;
  ULONGLONG length;
};

struct Table {
  std::mutex mutex;
  std::multimap<FileId, OpenEntry*> opens;
  std::multimap<FileId, Range> locks;
};

Table& T() {
  static Table table;
  return table;
}

constexpr DWORD kReadRights = FILE_READ_DATA | FILE_EXECUTE;
constexpr DWORD kWriteRights = FILE_WRITE_DATA | FILE_APPEND_DATA;

bool Overlaps(const Range& r, ULONGLONG offset, ULONGLONG length) {
  if (length == 0 || r.length == 0) return false;
  ULONGLONG end = offset + length, r_end = r.offset + r.length;
  return offset < r_end && r.offset < end;
}

// Whether two opens may coexist, as Windows decides it.
bool Compatible(DWORD access_a, DWORD share_a, DWORD access_b, DWORD share_b) {
  if (!access_a || !access_b) return true;
  auto refuses = [](DWORD access, DWORD other_share) {
    return ((access & kReadRights) && !(other_share & FILE_SHARE_READ)) ||
           ((access & kWriteRights) && !(other_share & FILE_SHARE_WRITE)) ||
           ((access & DELETE) && !(other_share & FILE_SHARE_DELETE));
  };
  return !refuses(access_a, share_b) && !refuses(access_b, share_a);
}

}  // namespace

std::optional<FileId> IdOf(const std::filesystem::path& host) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return std::nullopt;
  return FileId{st.st_dev, st.st_ino};
}

DWORD DataAccess(DWORD desired) {
  DWORD rights = desired & (kReadRights | kWriteRights | DELETE);
  if (desired & (GENERIC_READ | GENERIC_EXECUTE)) rights |= FILE_READ_DATA;
  if (desired & GENERIC_WRITE) rights |= kWriteRights;
  if (desired & (GENERIC_ALL | MAXIMUM_ALLOWED)) rights |= kReadRights | kWriteRights | DELETE;
  return rights;
}

std::unique_ptr<OpenEntry> OpenEntry::Enter(FileId id, DWORD access, DWORD share, DWORD* error) {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  auto [begin, end] = t.opens.equal_range(id);
  for (auto it = begin; it != end; ++it) {
    if (!Compatible(access, share, it->second->access_, it->second->share_)) {
      *error = ERROR_SHARING_VIOLATION;
      return nullptr;
    }
  }
  std::unique_ptr<OpenEntry> entry(new OpenEntry(id, access, share));
  t.opens.emplace(id, entry.get());
  *error = 0;
  return entry;
}

OpenEntry::~OpenEntry() {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  auto [begin, end] = t.opens.equal_range(id_);
  for (auto it = begin; it != end; ++it) {
    if (it->second == this) {
      t.opens.erase(it);
      break;
    }
  }
  auto [lbegin, lend] = t.locks.equal_range(id_);
  for (auto it = lbegin; it != lend;) it = it->second.owner == this ? t.locks.erase(it) : ++it;
}

DWORD OpenEntry::Lock(ULONGLONG offset, ULONGLONG length) {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  auto [begin, end] = t.locks.equal_range(id_);
  for (auto it = begin; it != end; ++it)
    if (Overlaps(it->second, offset, length)) return ERROR_LOCK_VIOLATION;
  t.locks.emplace(id_, Range{this, offset, length});
  return 0;
}

DWORD OpenEntry::Unlock(ULONGLONG offset, ULONGLONG length) {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  auto [begin, end] = t.locks.equal_range(id_);
  for (auto it = begin; it != end; ++it) {
    if (it->second.owner == this && it->second.offset == offset && it->second.length == length) {
      t.locks.erase(it);
      return 0;
    }
  }
  return ERROR_NOT_LOCKED;
}

bool OpenEntry::LockedByOthers(ULONGLONG offset, ULONGLONG length) const {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  auto [begin, end] = t.locks.equal_range(id_);
  for (auto it = begin; it != end; ++it)
    if (it->second.owner != this && Overlaps(it->second, offset, length)) return true;
  return false;
}

DWORD CheckShare(FileId id, DWORD access, DWORD share) {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  auto [begin, end] = t.opens.equal_range(id);
  for (auto it = begin; it != end; ++it)
    if (!Compatible(access, share, it->second->access_, it->second->share_))
      return ERROR_SHARING_VIOLATION;
  return 0;
}

bool HasOpens(FileId id) {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  return t.opens.count(id) != 0;
}

bool HasLocks(FileId id) {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  return t.locks.count(id) != 0;
}

DWORD CheckInUse(const std::filesystem::path& host, DWORD access, DWORD share, bool for_copy) {
  if (!access) return 0;
  // A mark stands for another process's open: a running program's image is open for reading
  // and shares reading and deleting; a file held open without sharing shares nothing.
  switch (InUseOf(host)) {
    case InUse::kRunningProgram:
      if (!Compatible(access, share, FILE_READ_DATA | FILE_EXECUTE,
                      FILE_SHARE_READ | FILE_SHARE_DELETE))
        return ERROR_SHARING_VIOLATION;
      break;
    case InUse::kOpenNoShare:
      if (!Compatible(access, share, FILE_READ_DATA | FILE_WRITE_DATA, 0))
        return ERROR_SHARING_VIOLATION;
      break;
    case InUse::kLocked:
      if (for_copy) return ERROR_LOCK_VIOLATION;
      break;
    case InUse::kNone:
      break;
  }
  std::optional<FileId> id = IdOf(host);
  if (!id) return 0;
  if (DWORD error = CheckShare(*id, access, share)) return error;
  if (for_copy && HasLocks(*id)) return ERROR_LOCK_VIOLATION;
  return 0;
}

}  // namespace platform::files
