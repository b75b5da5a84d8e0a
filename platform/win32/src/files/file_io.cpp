// Reading, writing and positioning through file handles, their sizes, times and locks.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_object.h"
#include "fileapi.h"
#include "platform/internal/last_error.h"
#include "platform/testing/faults.h"
#include "platform/internal/file_info.h"
#include "platform/testing/file_marks.h"
#include "platform/machine.h"

using platform::Fail;
using platform::files::FileFromHandle;
using platform::files::FileObject;

namespace {

// Either right lets WriteFile and FlushFileBuffers go ahead. WriteFile then tells the two apart,
// because a handle with only the append right may write nowhere but at the end.
constexpr DWORD kWriteRights = FILE_WRITE_DATA | FILE_APPEND_DATA;

// The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
// OffsetHigh 1 with Offset 0x10 gives 0x100000010.
ULONGLONG OffsetOf(const OVERLAPPED* overlapped) {
  return (static_cast<ULONGLONG>(overlapped->OffsetHigh) << 32) | overlapped->Offset;
}

// Moves the file pointer; returns the new position or -1 with the last error set.
long long Seek(FileObject& file, long long distance, DWORD method) {
  // An unknown method becomes -1, which is none of the SEEK_ values, so it is refused before the
  // descriptor is touched.
  int whence = method == FILE_BEGIN     ? SEEK_SET
               : method == FILE_CURRENT ? SEEK_CUR
               : method == FILE_END     ? SEEK_END
                                        : -1;
  if (whence < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  // The target is worked out before anything moves, so a refused seek leaves the pointer where it
  // was. In a 100-byte file, FILE_END with -150 gives -50 and ends in ERROR_NEGATIVE_SEEK. The
  // callers hold the file's mutex, which keeps the base valid until the final lseek.
  off_t base = 0;
  if (whence == SEEK_CUR) base = ::lseek(file.fd(), 0, SEEK_CUR);
  if (whence == SEEK_END) {
    struct stat st {};
    ::fstat(file.fd(), &st);
    base = st.st_size;
  }
  long long target = static_cast<long long>(base) + distance;
  if (target < 0) {
    SetLastError(ERROR_NEGATIVE_SEEK);
    return -1;
  }
  // The base is already added in, so the seek is absolute. A target past the end is accepted and
  // does not by itself make the file longer.
  off_t now = ::lseek(file.fd(), static_cast<off_t>(target), SEEK_SET);
  if (now < 0) {
    SetLastError(platform::files::ErrorFromErrno(errno));
    return -1;
  }
  return now;
}

// Refuses I/O on a range that another open (or, by its mark, another process) has locked.
bool RangeLocked(const FileObject& file, ULONGLONG offset, ULONGLONG length) {
  // The mark carries no range, so it blocks the whole file whatever offset is asked for. The
  // entry's own locks are compared by range, and an empty request is tested as one byte.
  if (platform::files::InUseOfDescriptor(file.fd()) == platform::files::InUse::kLocked) return true;
  return file.entry() && file.entry()->LockedByOthers(offset, length ? length : 1);
}

// Shared by GetFileSize and GetFileSizeEx. It asks fstat and never seeks, so it needs no mutex. A
// directory reports 0, and on failure the caller's size is not written.
BOOL SizeOf(HANDLE handle, LONGLONG* size) {
  auto file = FileFromHandle(handle);
  if (!file) return FALSE;
  struct stat st {};
  if (::fstat(file->fd(), &st) != 0) return Fail(platform::files::ErrorFromErrno(errno));
  *size = file->directory() ? 0 : static_cast<LONGLONG>(st.st_size);
  return TRUE;
}

// One of these bits is enough. The test uses the mask as it was asked for, where generic rights
// still stand as their own bits.
bool CanWriteAttributes(const FileObject& file) {
  return (file.access() & (FILE_WRITE_ATTRIBUTES | GENERIC_WRITE | GENERIC_ALL | MAXIMUM_ALLOWED |
                           FILE_WRITE_DATA)) != 0;
}

}  // namespace

extern "C" {

BOOL WINAPI ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead,
                     LPDWORD lpNumberOfBytesRead, LPOVERLAPPED lpOverlapped) {
  if (platform::TakeFault("ReadFile")) return FALSE;
  // The count is cleared before the checks, so a refused call leaves 0 there and not a stale
  // number.
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = 0;
  auto file = FileFromHandle(hFile);
  if (!file) return FALSE;
  // The execute right is enough to read the bytes, as well as the read right.
  if (!(file->data_access() & (FILE_READ_DATA | FILE_EXECUTE)) || file->directory())
    return Fail(ERROR_ACCESS_DENIED);
  // A null buffer is accepted when zero bytes are asked for, because the loop below then never
  // touches it.
  if (!lpBuffer && nNumberOfBytesToRead) return Fail(ERROR_INVALID_USER_BUFFER);
  // Held from the seek to the last read. The handle has one file pointer, and another thread
  // moving it in between would make the lock check and the data refer to different places.
  std::lock_guard lock(file->mutex());
  // An explicit offset moves the handle's own pointer, and the read then advances it: 100 bytes
  // read at offset 4096 leave it at 4196.
  if (lpOverlapped && ::lseek(file->fd(), static_cast<off_t>(OffsetOf(lpOverlapped)), SEEK_SET) < 0)
    return Fail(platform::files::ErrorFromErrno(errno));
  // The position is read back so that the lock check has the true start, with or without an
  // OVERLAPPED.
  off_t position = ::lseek(file->fd(), 0, SEEK_CUR);
  if (RangeLocked(*file, static_cast<ULONGLONG>(position), nNumberOfBytesToRead))
    return Fail(ERROR_LOCK_VIOLATION);
  DWORD total = 0;
  auto* out = static_cast<char*>(lpBuffer);
  // One read may return fewer bytes than asked, so it repeats until the request is filled or the
  // file ends. Asking for 100 bytes when 40 remain gets 40, then 0, and succeeds with a count of
  // 40. At the end of the file the call succeeds with 0.
  while (total < nNumberOfBytesToRead) {
    ssize_t got = ::read(file->fd(), out + total, nNumberOfBytesToRead - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Fail(platform::files::ErrorFromErrno(errno));
    if (got == 0) break;
    total += static_cast<DWORD>(got);
  }
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = total;
  if (lpOverlapped) lpOverlapped->InternalHigh = total;
  return TRUE;
}

BOOL WINAPI WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
                      LPDWORD lpNumberOfBytesWritten, LPOVERLAPPED lpOverlapped) {
  if (platform::TakeFault("WriteFile")) return FALSE;
  if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = 0;
  auto file = FileFromHandle(hFile);
  if (!file) return FALSE;
  const DWORD data = file->data_access();
  if (!(data & kWriteRights) || file->directory()) return Fail(ERROR_ACCESS_DENIED);
  if (!lpBuffer && nNumberOfBytesToWrite) return Fail(ERROR_INVALID_USER_BUFFER);
  std::lock_guard lock(file->mutex());
  // For such a handle the offset in lpOverlapped is not used, as the second branch is skipped.
  if (!(data & FILE_WRITE_DATA))
    ::lseek(file->fd(), 0, SEEK_END);  // an append-only handle writes at the end
  else if (lpOverlapped &&
           ::lseek(file->fd(), static_cast<off_t>(OffsetOf(lpOverlapped)), SEEK_SET) < 0)
    return Fail(platform::files::ErrorFromErrno(errno));
  // Taken after either seek, so for an append-only handle the range checked for locks starts at
  // the end of the file, where the bytes will land.
  off_t position = ::lseek(file->fd(), 0, SEEK_CUR);
  if (RangeLocked(*file, static_cast<ULONGLONG>(position), nNumberOfBytesToWrite))
    return Fail(ERROR_LOCK_VIOLATION);
  DWORD total = 0;
  const auto* in = static_cast<const char*>(lpBuffer);
  while (total < nNumberOfBytesToWrite) {
    ssize_t put = ::write(file->fd(), in + total, nNumberOfBytesToWrite - total);
    if (put < 0 && errno == EINTR) continue;
    // A write that returns 0 sets no errno, so it is reported as a full disk. The bytes already
    // written stay in the file and are counted: if 60 of 100 went in before the failure, the
    // caller sees 60.
    if (put <= 0) {
      if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = total;
      return Fail(platform::files::ErrorFromErrno(put < 0 ? errno : ENOSPC));
    }
    total += static_cast<DWORD>(put);
  }
  // The flag limits the marking to the first successful write through this file object, and the
  // mutex held here guards it. The descriptor's path is used so that a file renamed since it was
  // opened is still the one marked.
  if (!file->written) {
    file->written = true;
    platform::files::MarkArchive(file->descriptor_path());
  }
  if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = total;
  if (lpOverlapped) lpOverlapped->InternalHigh = total;
  return TRUE;
}

DWORD WINAPI SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh,
                            DWORD dwMoveMethod) {
  if (platform::TakeFault("SetFilePointer")) return INVALID_SET_FILE_POINTER;
  auto file = FileFromHandle(hFile);
  if (!file) return INVALID_SET_FILE_POINTER;
  // With a high part, both halves are made unsigned before joining, or a low half with its top bit
  // set would spread over the high one. High -1 and low -10 make -10, while high 0 and low -10
  // make 4294967286. Without a high part the low one is an ordinary signed distance.
  long long distance =
      lpDistanceToMoveHigh
          ? static_cast<long long>(
                (static_cast<ULONGLONG>(static_cast<DWORD>(*lpDistanceToMoveHigh)) << 32) |
                static_cast<DWORD>(lDistanceToMove))
          : static_cast<long long>(lDistanceToMove);
  std::lock_guard lock(file->mutex());
  long long now = Seek(*file, distance, dwMoveMethod);
  if (now < 0) return INVALID_SET_FILE_POINTER;
  if (lpDistanceToMoveHigh) {
    *lpDistanceToMoveHigh = static_cast<LONG>(static_cast<ULONGLONG>(now) >> 32);
  } else if (now > 0xFFFFFFFFll) {
    // Without a high part the position must fit in 32 bits.
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  // Position 0x1FFFFFFFF has high part 1 and low part 0xFFFFFFFF, the same value that reports
  // failure. Only the last error separates the two cases.
  DWORD low = static_cast<DWORD>(now);
  // A position whose low part looks like the failure value tells the caller so.
  if (low == INVALID_SET_FILE_POINTER) SetLastError(NO_ERROR);
  return low;
}

BOOL WINAPI SetFilePointerEx(HANDLE hFile, LARGE_INTEGER liDistanceToMove,
                             PLARGE_INTEGER lpNewFilePointer, DWORD dwMoveMethod) {
  if (platform::TakeFault("SetFilePointerEx")) return FALSE;
  auto file = FileFromHandle(hFile);
  if (!file) return FALSE;
  std::lock_guard lock(file->mutex());
  // The distance and the result are full 64-bit values, so no valid position can be mistaken for a
  // failure as in SetFilePointer.
  long long now = Seek(*file, liDistanceToMove.QuadPart, dwMoveMethod);
  if (now < 0) return FALSE;
  if (lpNewFilePointer) lpNewFilePointer->QuadPart = now;
  return TRUE;
}

BOOL WINAPI SetEndOfFile(HANDLE hFile) {
  if (platform::TakeFault("SetEndOfFile")) return FALSE;
  auto file = FileFromHandle(hFile);
  if (!file) return FALSE;
  // The right to append is not enough here, since this call can also cut data off.
  if (!(file->data_access() & FILE_WRITE_DATA) || file->directory())
    return Fail(ERROR_ACCESS_DENIED);
  // The pointer must not move between reading it and using it as the new length.
  std::lock_guard lock(file->mutex());
  off_t position = ::lseek(file->fd(), 0, SEEK_CUR);
  // Works in both directions: with the pointer at 10 a 100-byte file shrinks to 10 bytes, and with
  // it at 200 the file grows to 200, the new part reading as zeros. The pointer itself stays put.
  if (::ftruncate(file->fd(), position) != 0) return Fail(platform::files::ErrorFromErrno(errno));
  platform::files::MarkArchive(file->descriptor_path());
  return TRUE;
}

BOOL WINAPI GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize) {
  if (platform::TakeFault("GetFileSizeEx")) return FALSE;
  if (!lpFileSize) return Fail(ERROR_INVALID_PARAMETER);
  return SizeOf(hFile, &lpFileSize->QuadPart);
}

DWORD WINAPI GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
  if (platform::TakeFault("GetFileSize")) return INVALID_FILE_SIZE;
  LONGLONG size = 0;
  if (!SizeOf(hFile, &size)) return INVALID_FILE_SIZE;
  // A size of 0x140000000 is returned as high part 1 and low part 0x40000000.
  if (lpFileSizeHigh) *lpFileSizeHigh = static_cast<DWORD>(static_cast<ULONGLONG>(size) >> 32);
  DWORD low = static_cast<DWORD>(size);
  // A file of exactly 4294967295 bytes returns the same value as a failure, so the last error is
  // cleared to tell them apart.
  if (low == INVALID_FILE_SIZE) SetLastError(NO_ERROR);
  return low;
}

BOOL WINAPI FlushFileBuffers(HANDLE hFile) {
  if (platform::TakeFault("FlushFileBuffers")) return FALSE;
  auto file = FileFromHandle(hFile);
  if (!file) return FALSE;
  // A handle opened only for reading is refused, even though fsync itself would accept its
  // descriptor.
  if (!(file->data_access() & kWriteRights)) return Fail(ERROR_ACCESS_DENIED);
  if (::fsync(file->fd()) != 0) return Fail(platform::files::ErrorFromErrno(errno));
  return TRUE;
}

BOOL WINAPI GetFileTime(HANDLE hFile, LPFILETIME lpCreationTime, LPFILETIME lpLastAccessTime,
                        LPFILETIME lpLastWriteTime) {
  if (platform::TakeFault("GetFileTime")) return FALSE;
  auto file = FileFromHandle(hFile);
  if (!file) return FALSE;
  platform::files::FileInfo info;
  // Describing the file through its descriptor keeps this working after a rename. No time is
  // stored unless the lookup succeeds, and each of the three pointers may be null.
  if (DWORD error = platform::files::Describe(file->descriptor_path(), &info)) return Fail(error);
  if (lpCreationTime) *lpCreationTime = info.creation;
  if (lpLastAccessTime) *lpLastAccessTime = info.last_access;
  if (lpLastWriteTime) *lpLastWriteTime = info.last_write;
  return TRUE;
}

BOOL WINAPI SetFileTime(HANDLE hFile, const FILETIME* lpCreationTime,
                        const FILETIME* lpLastAccessTime, const FILETIME* lpLastWriteTime) {
  if (platform::TakeFault("SetFileTime")) return FALSE;
  auto file = FileFromHandle(hFile);
  if (!file) return FALSE;
  if (!CanWriteAttributes(*file)) return Fail(ERROR_ACCESS_DENIED);
  // A null time, a zero time and the all-ones time leave that time as it is.
  auto given = [](const FILETIME* t) {
    return t && !(t->dwLowDateTime == 0 && t->dwHighDateTime == 0) &&
           !(t->dwLowDateTime == 0xFFFFFFFF && t->dwHighDateTime == 0xFFFFFFFF);
  };
  // UTIME_OMIT in the nanosecond field makes futimens skip that entry. Slot 0 is the access time
  // and slot 1 the write time, so a time that is not given keeps its value.
  std::timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
  if (given(lpLastAccessTime)) times[0] = platform::files::UnixFromFileTime(*lpLastAccessTime);
  if (given(lpLastWriteTime)) times[1] = platform::files::UnixFromFileTime(*lpLastWriteTime);
  if (::futimens(file->fd(), times) != 0) return Fail(platform::files::ErrorFromErrno(errno));
  // futimens has no slot for a creation time, so it is stored separately and last. If this step
  // fails, the other times have already been changed.
  if (given(lpCreationTime)) {
    if (DWORD error = platform::files::WriteCreationTime(file->descriptor_path(), *lpCreationTime))
      return Fail(error);
  }
  return TRUE;
}

BOOL WINAPI GetFileInformationByHandle(HANDLE hFile,
                                       LPBY_HANDLE_FILE_INFORMATION lpFileInformation) {
  if (platform::TakeFault("GetFileInformationByHandle")) return FALSE;
  auto file = FileFromHandle(hFile);
  if (!file) return FALSE;
  if (!lpFileInformation) return Fail(ERROR_INVALID_PARAMETER);
  platform::files::FileInfo info;
  if (DWORD error = platform::files::Describe(file->descriptor_path(), &info)) return Fail(error);
  struct stat st {};
  ::fstat(file->fd(), &st);
  // Filled in locally and copied out at the end, so a failed call leaves the caller's structure
  // alone. Starting from zeros means the serial number stays 0 when no drive is found.
  BY_HANDLE_FILE_INFORMATION out{};
  out.dwFileAttributes = info.attributes;
  out.ftCreationTime = info.creation;
  out.ftLastAccessTime = info.last_access;
  out.ftLastWriteTime = info.last_write;
  // The drive letter comes from the path as it was opened. A path without a colon in second place,
  // such as one on a share, gets no serial number.
  const std::string& path = file->windows_path();
  if (path.size() >= 2 && path[1] == ':')
    if (const platform::DriveInfo* drive = platform::Machine().FindDrive(path[0]))
      out.dwVolumeSerialNumber = drive->serial;
  out.nFileSizeHigh = static_cast<DWORD>(info.size >> 32);
  out.nFileSizeLow = static_cast<DWORD>(info.size);
  out.nNumberOfLinks = static_cast<DWORD>(st.st_nlink);
  // The inode number is split over the two halves, so handles open on the same file report the
  // same index.
  out.nFileIndexHigh = static_cast<DWORD>(static_cast<ULONGLONG>(st.st_ino) >> 32);
  out.nFileIndexLow = static_cast<DWORD>(st.st_ino);
  *lpFileInformation = out;
  return TRUE;
}

BOOL WINAPI LockFile(HANDLE hFile, DWORD dwFileOffsetLow, DWORD dwFileOffsetHigh,
                     DWORD nNumberOfBytesToLockLow, DWORD nNumberOfBytesToLockHigh) {
  if (platform::TakeFault("LockFile")) return FALSE;
  auto file = FileFromHandle(hFile);
  if (!file) return FALSE;
  // Locks are kept in the open entry, so a handle without one has nowhere to record them.
  if (!file->entry() || file->directory()) return Fail(ERROR_INVALID_HANDLE);
  // The range is given outright and the file pointer plays no part, so the mutex is not taken.
  // Offset high 1 and low 0 means byte 4294967296.
  ULONGLONG offset = (static_cast<ULONGLONG>(dwFileOffsetHigh) << 32) | dwFileOffsetLow;
  ULONGLONG length =
      (static_cast<ULONGLONG>(nNumberOfBytesToLockHigh) << 32) | nNumberOfBytesToLockLow;
  if (DWORD error = file->entry()->Lock(offset, length)) return Fail(error);
  return TRUE;
}

BOOL WINAPI UnlockFile(HANDLE hFile, DWORD dwFileOffsetLow, DWORD dwFileOffsetHigh,
                       DWORD nNumberOfBytesToUnlockLow, DWORD nNumberOfBytesToUnlockHigh) {
  if (platform::TakeFault("UnlockFile")) return FALSE;
  auto file = FileFromHandle(hFile);
  if (!file) return FALSE;
  if (!file->entry()) return Fail(ERROR_INVALID_HANDLE);
  ULONGLONG offset = (static_cast<ULONGLONG>(dwFileOffsetHigh) << 32) | dwFileOffsetLow;
  ULONGLONG length =
      (static_cast<ULONGLONG>(nNumberOfBytesToUnlockHigh) << 32) | nNumberOfBytesToUnlockLow;
  // The range goes to the same entry that LockFile used, and an error from it becomes the last
  // error.
  if (DWORD error = file->entry()->Unlock(offset, length)) return Fail(error);
  return TRUE;
}

}  // extern "C"
