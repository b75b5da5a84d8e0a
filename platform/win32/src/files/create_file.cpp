// CreateFileA: Windows' dispositions, share modes, attributes and in-use rules over host files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_object.h"
#include "fileapi.h"
#include "platform/internal/last_error.h"
#include "platform/testing/faults.h"
#include "platform/internal/file_info.h"
#include "platform/paths.h"

namespace platform::files {

FileObject::~FileObject() {
  if (fd_ >= 0) ::close(fd_);
  if (delete_on_close_) {
    std::error_code ec;
    std::filesystem::remove(host_, ec);
  }
}

std::filesystem::path FileObject::descriptor_path() const {
  return std::filesystem::path("/proc/self/fd") / std::to_string(fd_);
}

std::shared_ptr<FileObject> FileFromHandle(HANDLE handle) {
  auto file = LookupHandleAs<FileObject>(handle);
  if (!file) SetLastError(ERROR_INVALID_HANDLE);
  return file;
}

namespace {

constexpr DWORD kWriteRights = FILE_WRITE_DATA | FILE_APPEND_DATA;
constexpr DWORD kCreateAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                    FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_OFFLINE |
                                    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace
}  // namespace platform::files

extern "C" HANDLE WINAPI CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                                     LPSECURITY_ATTRIBUTES lpSecurityAttributes,
                                     DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes,
                                     HANDLE hTemplateFile) {
  using namespace platform::files;
  using platform::Fail;
  namespace paths = platform::paths;
  if (platform::TakeFault("CreateFileA")) return INVALID_HANDLE_VALUE;
  if (!lpFileName || dwCreationDisposition < CREATE_NEW ||
      dwCreationDisposition > TRUNCATE_EXISTING)
    return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
  if (!*lpFileName) return Fail(ERROR_PATH_NOT_FOUND, INVALID_HANDLE_VALUE);

  const DWORD data = DataAccess(dwDesiredAccess);
  const bool truncating =
      dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == TRUNCATE_EXISTING;
  if (dwCreationDisposition == TRUNCATE_EXISTING && !(data & FILE_WRITE_DATA))
    return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);

  paths::Resolved r;
  if (DWORD error = paths::Resolve(lpFileName, &r)) return Fail(error, INVALID_HANDLE_VALUE);

  DWORD given_attributes = dwFlagsAndAttributes & kCreateAttributes;
  bool existed = r.exists;
  if (r.exists) {
    if (dwCreationDisposition == CREATE_NEW) return Fail(ERROR_FILE_EXISTS, INVALID_HANDLE_VALUE);
    if (r.is_directory) {
      // A folder opens only for its attributes and times, and only when asked for.
      if (!(dwFlagsAndAttributes & FILE_FLAG_BACKUP_SEMANTICS) || truncating ||
          (data & kWriteRights))
        return Fail(ERROR_ACCESS_DENIED, INVALID_HANDLE_VALUE);
    }
    DWORD attributes = ReadAttributes(r.host);
    if ((attributes & FILE_ATTRIBUTE_READONLY) && ((data & (kWriteRights | DELETE)) || truncating))
      return Fail(ERROR_ACCESS_DENIED, INVALID_HANDLE_VALUE);
    if (dwCreationDisposition == CREATE_ALWAYS &&
        (((attributes & FILE_ATTRIBUTE_HIDDEN) && !(given_attributes & FILE_ATTRIBUTE_HIDDEN)) ||
         ((attributes & FILE_ATTRIBUTE_SYSTEM) && !(given_attributes & FILE_ATTRIBUTE_SYSTEM))))
      return Fail(ERROR_ACCESS_DENIED, INVALID_HANDLE_VALUE);
    if (DWORD error =
            CheckInUse(r.host, data | (truncating ? FILE_WRITE_DATA : 0), dwShareMode, false))
      return Fail(error, INVALID_HANDLE_VALUE);
  } else {
    if (!r.parent_exists) return Fail(ERROR_PATH_NOT_FOUND, INVALID_HANDLE_VALUE);
    if (dwCreationDisposition == OPEN_EXISTING || dwCreationDisposition == TRUNCATE_EXISTING)
      return Fail(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE);
  }

  int flags = O_CLOEXEC;
  if (r.is_directory)
    flags |= O_RDONLY | O_DIRECTORY;
  else
    flags |= (data & kWriteRights) || truncating ? O_RDWR : O_RDONLY;
  if (!existed) flags |= O_CREAT | O_EXCL;
  int fd = ::open(r.host.c_str(), flags, 0666);
  if (fd < 0 && !existed && errno == EEXIST) {
    // Another process made it in between.
    if (dwCreationDisposition == CREATE_NEW) return Fail(ERROR_FILE_EXISTS, INVALID_HANDLE_VALUE);
    existed = true;
    fd = ::open(r.host.c_str(), flags & ~(O_CREAT | O_EXCL));
  }
  if (fd < 0) return Fail(ErrorFromErrno(errno), INVALID_HANDLE_VALUE);
  if (!existed) paths::NoteCreated(r.host);

  struct stat st {};
  ::fstat(fd, &st);
  DWORD error = 0;
  std::unique_ptr<OpenEntry> entry =
      OpenEntry::Enter(FileId{st.st_dev, st.st_ino}, data, dwShareMode, &error);
  if (!entry) {
    ::close(fd);
    return Fail(error, INVALID_HANDLE_VALUE);
  }
  if (existed && truncating && ::ftruncate(fd, 0) != 0) {
    error = ErrorFromErrno(errno);
    ::close(fd);
    return Fail(error, INVALID_HANDLE_VALUE);
  }
  if (!existed || dwCreationDisposition == CREATE_ALWAYS) {
    DWORD attributes = given_attributes | FILE_ATTRIBUTE_ARCHIVE;
    if (existed) attributes |= ReadAttributes(r.host) & kCreateAttributes;
    if (attributes != FILE_ATTRIBUTE_ARCHIVE || existed)
      error = WriteAttributes(r.host, attributes);
    if (error) {
      ::close(fd);
      return Fail(error, INVALID_HANDLE_VALUE);
    }
  }

  auto file = std::make_shared<FileObject>(fd, r.host, r.full, dwDesiredAccess, std::move(entry),
                                           r.is_directory,
                                           (dwFlagsAndAttributes & FILE_FLAG_DELETE_ON_CLOSE) != 0);
  HANDLE handle = platform::InsertHandle(std::move(file));
  bool opened_existing =
      existed && (dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == OPEN_ALWAYS);
  SetLastError(opened_existing ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}
