// CopyFile, MoveFile(Ex), DeleteFile, CreateDirectory and RemoveDirectory, with the checks
// Windows makes against attributes, open handles and files in use.
#include <fcntl.h>
#include <sys/xattr.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <vector>

#include "delayed_moves.h"
#include "file_helpers.h"
#include "fileapi.h"
#include "open_files.h"
#include "platform/testing/faults.h"
#include "platform/internal/file_info.h"
#include "platform/internal/writer_files.h"
#include "platform/testing/file_marks.h"
#include "platform/machine.h"
#include "platform/text.h"

namespace fs = std::filesystem;
using platform::Fail;
using platform::files::InUse;

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The volume a full path is on: its drive letter or its share, upper case.
std::string VolumeOf(const std::string& full) {
  if (full.size() >= 2 && full[1] == ':') return platform::UpperAnsi(full.substr(0, 2));
  size_t slash = full.find('\\', 2);
  size_t end = slash == std::string::npos ? std::string::npos : full.find('\\', slash + 1);
  return platform::UpperAnsi(full.substr(0, end));
}

// The last component of a path as the caller wrote it.
std::string WrittenName(const char* path) {
  std::string full;
  if (platform::paths::FullPath(path, &full) != 0) return {};
  return full.substr(full.rfind('\\') + 1);
}

bool SameFile(const fs::path& a, const fs::path& b) {
  auto ia = platform::files::IdOf(a), ib = platform::files::IdOf(b);
  return ia && ib && *ia == *ib;
}

// Whether a delete (or rename) of an existing file may go ahead: 0 or the error.
DWORD CheckRemovable(const fs::path& host, bool renaming) {
  switch (platform::files::InUseOf(host)) {
    case InUse::kRunningProgram:
      if (!renaming) return ERROR_ACCESS_DENIED;
      break;
    case InUse::kOpenNoShare:
      return ERROR_SHARING_VIOLATION;
    default:
      break;
  }
  if (auto id = platform::files::IdOf(host))
    return platform::files::CheckShare(*id, DELETE, kShareAll);
  return 0;
}

// Whether a handle holds the file open: one of this process, or another process's that its
// in-use mark stands for.
bool HeldOpen(const fs::path& host) {
  if (platform::files::InUseOf(host) != InUse::kNone) return true;
  auto id = platform::files::IdOf(host);
  return id && platform::files::HasOpens(*id);
}

// Copies the bytes and the last write time of `from` into the new file `to`.
// With `in_place` the bytes go into the existing file `to`, which keeps its identity, so that
// handles open on it see the new content.
DWORD CopyContents(const fs::path& from, const fs::path& to, bool in_place = false) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return platform::files::ErrorFromErrno(errno);
  int out =
      ::open(to.c_str(), O_WRONLY | O_CLOEXEC | (in_place ? O_TRUNC : O_CREAT | O_EXCL), 0666);
  if (out < 0) {
    DWORD error = platform::files::ErrorFromErrno(errno);
    ::close(in);
    return error;
  }
  std::vector<char> buffer(1 << 16);
  DWORD error = 0;
  for (;;) {
    ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = platform::files::ErrorFromErrno(errno);
      break;
    }
    if (got == 0) break;
    for (ssize_t done = 0; done < got;) {
      ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        error = platform::files::ErrorFromErrno(put < 0 ? errno : ENOSPC);
        break;
      }
      done += put;
    }
    if (error) break;
  }
  // A version record stands for the version resource inside a module's bytes: it is content,
  // and goes wherever the bytes go.
  if (!error) {
    char record[8192];
    ssize_t size = ::fgetxattr(in, "user.qvx.versioninfo", record, sizeof record);
    if (size > 0) ::fsetxattr(out, "user.qvx.versioninfo", record, static_cast<size_t>(size), 0);
  }
  struct stat st {};
  if (!error && ::fstat(in, &st) == 0) {
    std::timespec times[2] = {{0, UTIME_NOW}, st.st_mtim};
    ::futimens(out, times);
  }
  ::close(in);
  if (::close(out) != 0 && !error) error = platform::files::ErrorFromErrno(errno);
  return error;
}

// A name beside `target` for the copy in progress, so that a copy that fails half-way leaves
// the old target as it was; what a killed copy left there goes first.
fs::path CopyInProgressName(const fs::path& target) {
  platform::RemoveAbandonedWriterFiles(target, "copying");
  return platform::WriterFile(target, "copying");
}

// The free bytes machine.ini gives the drive of a full path, when it gives them.
std::optional<ULONGLONG> ConfiguredFreeBytes(const std::string& full) {
  if (full.size() < 2 || full[1] != ':') return std::nullopt;
  const platform::DriveInfo* drive = platform::Machine().FindDrive(full[0]);
  if (!drive || !drive->has_free) return std::nullopt;
  return drive->free_bytes;
}

DWORD CopyFileImpl(const char* source, const char* target, bool fail_if_exists) {
  if (!source || !target) return ERROR_PATH_NOT_FOUND;
  platform::paths::Resolved s, t;
  if (DWORD error = platform::files::ResolveExisting(source, &s)) return error;
  if (s.is_directory) return ERROR_ACCESS_DENIED;
  if (!*target) return ERROR_PATH_NOT_FOUND;
  if (DWORD error = platform::paths::Resolve(target, &t)) return error;
  if (!t.exists && !t.parent_exists) return ERROR_PATH_NOT_FOUND;
  if (t.exists && SameFile(s.host, t.host)) return ERROR_SHARING_VIOLATION;
  // The source is read sharing reading and writing, so a file another handle writes to can be
  // copied, unless that handle refuses to share its reading.
  if (DWORD error = platform::files::CheckInUse(s.host, FILE_READ_DATA,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE, true))
    return error;
  if (t.exists) {
    if (fail_if_exists) return ERROR_FILE_EXISTS;
    if (t.is_directory) return ERROR_ACCESS_DENIED;
    DWORD attributes = platform::files::ReadAttributes(t.host);
    if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN)) return ERROR_ACCESS_DENIED;
    // The target is written sharing reading and writing: a handle that lets others write
    // does not stand in the way.
    if (DWORD error = platform::files::CheckInUse(t.host, FILE_WRITE_DATA,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE, true))
      return error;
  }
  std::optional<platform::files::FileId> open_target;
  if (t.exists) open_target = platform::files::IdOf(t.host);
  if (open_target && !platform::files::HasOpens(*open_target)) open_target.reset();
  std::error_code ec;
  if (auto free = ConfiguredFreeBytes(t.full); free && fs::file_size(s.host, ec) > *free)
    return ERROR_DISK_FULL;

  const fs::path temporary = CopyInProgressName(t.host);
  DWORD error = CopyContents(s.host, temporary);
  if (!error) {
    DWORD attributes = platform::files::ReadAttributes(s.host) & ~FILE_ATTRIBUTE_DIRECTORY;
    if (attributes == FILE_ATTRIBUTE_NORMAL) attributes = 0;
    if (attributes != FILE_ATTRIBUTE_ARCHIVE)
      error = platform::files::WriteAttributes(temporary, attributes);
  }
  if (open_target) {
    // Handles open on the target keep reading it: the whole copy goes in over its bytes.
    if (!error) error = CopyContents(temporary, t.host, true);
    if (!error) {
      DWORD attributes = platform::files::ReadAttributes(temporary);
      error = platform::files::WriteAttributes(t.host, attributes);
    }
    fs::remove(temporary, ec);
    return error;
  }
  if (!error && ::rename(temporary.c_str(), t.host.c_str()) != 0)
    error = platform::files::ErrorFromErrno(errno);
  if (error) fs::remove(temporary, ec);
  return error;
}

DWORD DeleteFileImpl(const char* path) {
  platform::paths::Resolved r;
  if (DWORD error = platform::files::ResolveExisting(path, &r)) return error;
  if (r.is_directory) return ERROR_ACCESS_DENIED;
  if (r.mode && !platform::files::HasRecords(r.host)) {
    // Never given attributes nor marked in use: the mode and identity the path lookup read
    // tell the rest.
    if (!(r.mode & S_IWUSR)) return ERROR_ACCESS_DENIED;
    const platform::files::FileId id{static_cast<dev_t>(r.device), static_cast<ino_t>(r.inode)};
    if (DWORD error = platform::files::CheckShare(id, DELETE, kShareAll)) return error;
  } else {
    if (platform::files::ReadAttributes(r.host) & FILE_ATTRIBUTE_READONLY)
      return ERROR_ACCESS_DENIED;
    if (DWORD error = CheckRemovable(r.host, false)) return error;
  }
  const platform::paths::FolderBefore before = platform::paths::BeforeRemoving(r.host);
  if (::unlink(r.host.c_str()) != 0) return platform::files::ErrorFromErrno(errno);
  platform::paths::NoteRemoved(r.host, before);
  return 0;
}

DWORD MoveFileImpl(const char* source, const char* target, DWORD flags) {
  if (!source) return ERROR_INVALID_PARAMETER;
  if (flags & MOVEFILE_DELAY_UNTIL_REBOOT) {
    if (flags & MOVEFILE_COPY_ALLOWED) return ERROR_INVALID_PARAMETER;
    const platform::MachineInfo& m = platform::Machine();
    // Only an administrator may write the list that the next start works through.
    if (m.nt && (!m.administrator || !m.elevated)) return ERROR_ACCESS_DENIED;
    std::string from, to;
    if (DWORD error = platform::paths::FullPath(source, &from)) return error;
    std::optional<std::string> destination;
    if (target && *target) {
      if (DWORD error = platform::paths::FullPath(target, &to)) return error;
      destination = to;
    }
    return platform::files::RecordDelayedMove(from, destination,
                                              (flags & MOVEFILE_REPLACE_EXISTING) != 0);
  }
  if (!target) return ERROR_INVALID_PARAMETER;

  platform::paths::Resolved s, t;
  if (DWORD error = platform::files::ResolveExisting(source, &s)) return error;
  if (!*target) return ERROR_PATH_NOT_FOUND;
  if (DWORD error = platform::paths::Resolve(target, &t)) return error;
  if (!t.exists && !t.parent_exists) return ERROR_PATH_NOT_FOUND;
  if (s.full.size() <= 3) return ERROR_ACCESS_DENIED;  // a drive's root
  if (DWORD error = CheckRemovable(s.host, true)) return error;

  const bool same = t.exists && SameFile(s.host, t.host);
  const bool same_volume = VolumeOf(s.full) == VolumeOf(t.full);
  if (t.exists && !same) {
    if (!(flags & MOVEFILE_REPLACE_EXISTING)) return ERROR_ALREADY_EXISTS;
    if (t.is_directory || s.is_directory) return ERROR_ACCESS_DENIED;
    if (platform::files::ReadAttributes(t.host) & FILE_ATTRIBUTE_READONLY)
      return ERROR_ACCESS_DENIED;
    // A rename never replaces a file that is open, whatever the opens share.
    if (same_volume && HeldOpen(t.host)) return ERROR_ACCESS_DENIED;
    if (DWORD error = CheckRemovable(t.host, false)) return error;
  }

  if (!same_volume) {
    if (s.is_directory || !(flags & MOVEFILE_COPY_ALLOWED)) return ERROR_NOT_SAME_DEVICE;
    if (DWORD error = CopyFileImpl(source, target, false)) return error;
    return DeleteFileImpl(source);
  }

  // The new name is spelled as the caller wrote it, also when only its case changes.
  const fs::path destination = t.host.parent_path() / platform::AnsiToUtf8(WrittenName(target));
  std::error_code ec;
  if (t.exists && !same && destination != t.host) fs::remove(t.host, ec);
  if (::rename(s.host.c_str(), destination.c_str()) != 0) {
    if (errno == EINVAL) return ERROR_SHARING_VIOLATION;  // a folder into itself
    return platform::files::ErrorFromErrno(errno);
  }
  return 0;
}

}  // namespace

extern "C" {

BOOL WINAPI CopyFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists) {
  if (platform::TakeFault("CopyFileA")) return FALSE;
  if (DWORD error = CopyFileImpl(lpExistingFileName, lpNewFileName, bFailIfExists != FALSE))
    return Fail(error);
  return TRUE;
}

BOOL WINAPI MoveFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName) {
  if (platform::TakeFault("MoveFileA")) return FALSE;
  if (DWORD error = MoveFileImpl(lpExistingFileName, lpNewFileName, MOVEFILE_COPY_ALLOWED))
    return Fail(error);
  return TRUE;
}

BOOL WINAPI MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags) {
  if (platform::TakeFault("MoveFileExA")) return FALSE;
  if (DWORD error = MoveFileImpl(lpExistingFileName, lpNewFileName, dwFlags)) return Fail(error);
  return TRUE;
}

BOOL WINAPI DeleteFileA(LPCSTR lpFileName) {
  if (platform::TakeFault("DeleteFileA")) return FALSE;
  if (DWORD error = DeleteFileImpl(lpFileName)) return Fail(error);
  return TRUE;
}

BOOL WINAPI CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes) {
  if (platform::TakeFault("CreateDirectoryA")) return FALSE;
  if (!lpPathName) return Fail(ERROR_INVALID_PARAMETER);
  if (!*lpPathName) return Fail(ERROR_PATH_NOT_FOUND);
  platform::paths::Resolved r;
  if (DWORD error = platform::paths::Resolve(lpPathName, &r)) return Fail(error);
  if (r.exists) return Fail(ERROR_ALREADY_EXISTS);
  if (!r.parent_exists) return Fail(ERROR_PATH_NOT_FOUND);
  if (::mkdir(r.host.c_str(), 0777) != 0) return Fail(platform::files::ErrorFromErrno(errno));
  return TRUE;
}

BOOL WINAPI RemoveDirectoryA(LPCSTR lpPathName) {
  if (platform::TakeFault("RemoveDirectoryA")) return FALSE;
  platform::paths::Resolved r;
  if (DWORD error = platform::files::ResolveExisting(lpPathName, &r)) return Fail(error);
  if (!r.is_directory) return Fail(ERROR_DIRECTORY);
  if (r.full.size() <= 3) return Fail(ERROR_ACCESS_DENIED);
  if (platform::files::ReadAttributes(r.host) & FILE_ATTRIBUTE_READONLY)
    return Fail(ERROR_ACCESS_DENIED);
  // The process's current folder is held open, as on Windows.
  if (platform::EqualNoCaseAnsi(platform::paths::CurrentDirectory(), r.full))
    return Fail(ERROR_SHARING_VIOLATION);
  std::error_code ec;
  if (!fs::is_empty(r.host, ec)) return Fail(ERROR_DIR_NOT_EMPTY);
  const platform::paths::FolderBefore before = platform::paths::BeforeRemoving(r.host);
  if (::rmdir(r.host.c_str()) != 0) return Fail(platform::files::ErrorFromErrno(errno));
  platform::paths::NoteRemoved(r.host, before);
  return TRUE;
}

}  // extern "C"
