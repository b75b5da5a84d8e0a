// Attributes and times of host files as Windows reports them. Attributes and the creation time
// live in extended attributes of the file (user.qvx.*), so they survive renames and are shared
// by every process of the machine.
#include "platform/internal/file_info.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstring>

#include "fileapi.h"

namespace platform::files {
namespace {

// Builds the Windows view of a host file from its stat data and small records in its extended
// attributes. A stored record takes precedence over what the host would suggest; without one,
// defaults are derived from the file type, mode bits and host times. Describe looks at one path,
// while DescribeInFolder gives the same answer for folder listings with fewer system calls, so a
// change to the rules in one belongs in the other too. Functions returning a DWORD error use 0 for
// success.
constexpr const char* kAttributesName = "user.qvx.attributes";
constexpr const char* kCreatedName = "user.qvx.created";
// A test's mark of a compressed file or folder (platform/testing/compressed_marks.h).
constexpr const char* kCompressedName = "user.qvx.compressed";
constexpr ULONGLONG kUnixEpochAsFileTime = 116444736000000000ull;  // 1970-01-01 in FILETIME
// Applied both when storing and when loading, so directory, compressed and normal never come from
// the record. Setting FILE_ATTRIBUTE_NORMAL therefore stores 0, which differs from having no
// record: the file then reads as normal instead of archive.
constexpr DWORD kSettable = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                            FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_OFFLINE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Fixed-width little-endian records, the same for every process that reads them.
template <typename T>
bool ReadRecord(const std::filesystem::path& host, const char* name, T* value) {
  unsigned char bytes[sizeof(T)];
  ssize_t got = ::getxattr(host.c_str(), name, bytes, sizeof bytes);
  // Only a record of exactly the expected size counts. A missing, shorter or longer one reads as
  // absent, and the value is left untouched.
  if (got != static_cast<ssize_t>(sizeof bytes)) return false;
  T v = 0;
  // The lowest byte comes first: 20 00 00 00 in hex reads as 0x20. The cast comes before the shift
  // so that the upper bytes of a 64-bit value are not lost.
  for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<T>(bytes[i]) << (8 * i);
  *value = v;
  return true;
}

// Creates the record or replaces an existing one, in the byte order that ReadRecord expects.
template <typename T>
DWORD WriteRecord(const std::filesystem::path& host, const char* name, T value) {
  unsigned char bytes[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
  if (::setxattr(host.c_str(), name, bytes, sizeof bytes, 0) == 0) return 0;
  return ErrorFromErrno(errno);
}

// Stored attributes, without the ones that come from the host (directory, read-only bit).
bool StoredAttributes(const std::filesystem::path& host, DWORD* attributes) {
  std::uint32_t value = 0;
  if (!ReadRecord(host, kAttributesName, &value)) return false;
  *attributes = value & kSettable;
  return true;
}

// Without a record a file counts as archive and a folder has no stored bits.
DWORD AttributesFromStat(const std::filesystem::path& host, const struct stat& st) {
  bool directory = S_ISDIR(st.st_mode);
  DWORD stored = 0;
  DWORD attributes = StoredAttributes(host, &stored)
                         ? stored
                         : (directory ? 0 : static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  // A host file its owner cannot write is read-only whatever the record says; a stored read-only
  // bit counts even if the host file is writable.
  if (!(st.st_mode & S_IWUSR)) attributes |= FILE_ATTRIBUTE_READONLY;
  if (directory) attributes |= FILE_ATTRIBUTE_DIRECTORY;
  // A zero-size query only asks whether the mark exists; its value does not matter.
  if (::getxattr(host.c_str(), kCompressedName, nullptr, 0) >= 0)
    attributes |= FILE_ATTRIBUTE_COMPRESSED;
  // Normal means no other attribute is set, so it is added last and only to an empty set.
  if (attributes == 0) attributes = FILE_ATTRIBUTE_NORMAL;
  return attributes;
}

}  // namespace

// FILETIME counts steps of 100 ns. One second and 250 ns after 1970 gives 10000002 ticks on top of
// the epoch; the odd 50 ns are dropped.
FILETIME FileTimeFromUnix(const std::timespec& time) {
  long long ticks = static_cast<long long>(time.tv_sec) * 10000000ll + time.tv_nsec / 100;
  return FromQuad(static_cast<ULONGLONG>(ticks + static_cast<long long>(kUnixEpochAsFileTime)));
}

std::timespec UnixFromFileTime(const FILETIME& time) {
  long long ticks =
      static_cast<long long>(ToQuad(time)) - static_cast<long long>(kUnixEpochAsFileTime);
  std::timespec out{};
  long long seconds = ticks / 10000000ll;
  long long rest = ticks % 10000000ll;
  // Division rounds towards zero, but tv_nsec must not be negative. One tick before 1970 gives
  // seconds 0 and rest -1, corrected to second -1 and 999999900 ns.
  if (rest < 0) {
    rest += 10000000ll;
    --seconds;
  }
  out.tv_sec = static_cast<std::time_t>(seconds);
  out.tv_nsec = static_cast<long>(rest * 100);
  return out;
}

ULONGLONG ToQuad(const FILETIME& time) {
  // Widened before the shift, since moving a 32-bit value by 32 is undefined.
  return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME FromQuad(ULONGLONG value) {
  return FILETIME{static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}

// Only errno 0 gives 0; unlisted values become ERROR_GEN_FAILURE, so a failure is never taken for
// success.
DWORD ErrorFromErrno(int error) {
  switch (error) {
    case 0:
      return 0;
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return ERROR_ACCESS_DENIED;
    case EEXIST:
      return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY:
      return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT:
      return ERROR_DISK_FULL;
    case EBUSY:
    case ETXTBSY:
      return ERROR_SHARING_VIOLATION;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case EXDEV:
      return ERROR_NOT_SAME_DEVICE;
    case EINVAL:
      return ERROR_INVALID_PARAMETER;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case ENOTSUP:
      return ERROR_NOT_SUPPORTED;
    default:
      return ERROR_GEN_FAILURE;
  }
}

// Follows symbolic links, as stat does. If stat fails, info is left unchanged.
DWORD Describe(const std::filesystem::path& host, FileInfo* info) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return ErrorFromErrno(errno);
  *info = FileInfo{};
  info->directory = S_ISDIR(st.st_mode);
  info->attributes = AttributesFromStat(host, st);
  info->size = info->directory ? 0 : static_cast<ULONGLONG>(st.st_size);
  info->last_access = FileTimeFromUnix(st.st_atim);
  info->last_write = FileTimeFromUnix(st.st_mtim);
  ULONGLONG created = 0;
  // The creation time comes from our record, then from the host's birth time, and last from the
  // inode change time.
  if (ReadRecord(host, kCreatedName, &created)) {
    info->creation = FromQuad(created);
  } else {
    struct statx sx {};
    // statx can succeed without a birth time where the file system keeps none; only the mask
    // tells.
    if (::statx(AT_FDCWD, host.c_str(), 0, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME)) {
      std::timespec birth{static_cast<std::time_t>(sx.stx_btime.tv_sec),
                          static_cast<long>(sx.stx_btime.tv_nsec)};
      info->creation = FileTimeFromUnix(birth);
    } else {
      info->creation = FileTimeFromUnix(st.st_ctim);
    }
  }
  return 0;
}

// The folder must name the same directory that folder_fd is open on: statx goes through the
// descriptor, but the extended attributes are read by full path.
DWORD DescribeInFolder(int folder_fd, const std::filesystem::path& folder, const std::string& name,
                       FileInfo* info) {
  struct statx sx {};
  if (::statx(folder_fd, name.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
    return ErrorFromErrno(errno);
  const std::filesystem::path host = folder / name;
  // Most files carry no record of ours: their names list is empty, and nothing more is read.
  char names[256];
  const ssize_t listed = ::listxattr(host.c_str(), names, sizeof names);
  const bool records = listed != 0;  // a failure or a long list: read each record as usual
  const auto has = [&](const char* record) {
    // When the list failed or filled the buffer exactly, its contents prove nothing, so the answer
    // is "maybe" and the record itself is tried.
    if (listed < 0 || listed == static_cast<ssize_t>(sizeof names)) return true;
    // The names stand one after another, each with its NUL: "user.qvx.created" takes 17 bytes, so
    // the next one starts 17 further on.
    for (ssize_t at = 0; at < listed; at += static_cast<ssize_t>(std::strlen(names + at)) + 1)
      if (std::strcmp(names + at, record) == 0) return true;
    return false;
  };
  *info = FileInfo{};
  const bool directory = S_ISDIR(sx.stx_mode);
  info->directory = directory;
  DWORD stored = 0;
  // The cheap checks come first, so a file without this record costs no further system call.
  DWORD attributes = records && has(kAttributesName) && StoredAttributes(host, &stored)
                         ? stored
                         : (directory ? 0 : static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  if (!(sx.stx_mode & S_IWUSR)) attributes |= FILE_ATTRIBUTE_READONLY;
  if (directory) attributes |= FILE_ATTRIBUTE_DIRECTORY;
  if (records && has(kCompressedName) && ::getxattr(host.c_str(), kCompressedName, nullptr, 0) >= 0)
    attributes |= FILE_ATTRIBUTE_COMPRESSED;
  if (attributes == 0) attributes = FILE_ATTRIBUTE_NORMAL;
  info->attributes = attributes;
  info->size = directory ? 0 : static_cast<ULONGLONG>(sx.stx_size);
  const auto time = [](const struct statx_timestamp& t) {
    return std::timespec{static_cast<std::time_t>(t.tv_sec), static_cast<long>(t.tv_nsec)};
  };
  info->last_access = FileTimeFromUnix(time(sx.stx_atime));
  info->last_write = FileTimeFromUnix(time(sx.stx_mtime));
  ULONGLONG created = 0;
  // Same order of sources as in Describe, but the birth time is already at hand from the one statx
  // call.
  if (records && has(kCreatedName) && ReadRecord(host, kCreatedName, &created))
    info->creation = FromQuad(created);
  else if (sx.stx_mask & STATX_BTIME)
    info->creation = FileTimeFromUnix(time(sx.stx_btime));
  else
    info->creation = FileTimeFromUnix(time(sx.stx_ctime));
  return 0;
}

// Failure is reported as INVALID_FILE_ATTRIBUTES, without the reason.
DWORD ReadAttributes(const std::filesystem::path& host) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return INVALID_FILE_ATTRIBUTES;
  return AttributesFromStat(host, st);
}

// True means only that records are possible: foreign extended attributes count, and so does a
// failed query. False means there are none.
bool HasRecords(const std::filesystem::path& host) {
  // Asking for the size of the names list reads no names.
  return ::listxattr(host.c_str(), nullptr, 0) != 0;
}

// Clearing read-only also gives the owner write permission back, since a missing write bit alone
// would keep the file read-only. That happens before the record is written, as Linux wants write
// permission for user attributes.
DWORD WriteAttributes(const std::filesystem::path& host, DWORD attributes) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return ErrorFromErrno(errno);
  // Read-only is Windows' business, not the host's: the host file stays writable so that the
  // machine folder can always be cleaned up.
  if (!(attributes & FILE_ATTRIBUTE_READONLY) && !(st.st_mode & S_IWUSR))
    ::chmod(host.c_str(), st.st_mode | S_IWUSR);
  return WriteRecord<std::uint32_t>(host, kAttributesName, attributes & kSettable);
}

// Rewrites the record only if one exists and lacks the bit; the other stored bits are kept.
void MarkArchive(const std::filesystem::path& host) {
  DWORD stored = 0;
  if (!StoredAttributes(host, &stored)) return;  // never set: archive already
  if (!(stored & FILE_ATTRIBUTE_ARCHIVE))
    WriteRecord<std::uint32_t>(host, kAttributesName, stored | FILE_ATTRIBUTE_ARCHIVE);
}

// Kept as the raw 64-bit FILETIME, so it reads back exactly. From then on it hides the host's
// birth time.
DWORD WriteCreationTime(const std::filesystem::path& host, const FILETIME& time) {
  return WriteRecord<ULONGLONG>(host, kCreatedName, ToQuad(time));
}

DWORD WriteCompressedMark(const std::filesystem::path& host, bool compressed) {
  if (compressed) return WriteRecord<std::uint8_t>(host, kCompressedName, 1);
  // ENODATA means there was no mark to remove, which is the state asked for, so clearing twice
  // succeeds.
  if (::removexattr(host.c_str(), kCompressedName) != 0 && errno != ENODATA)
    return ErrorFromErrno(errno);
  return 0;
}

}  // namespace platform::files
