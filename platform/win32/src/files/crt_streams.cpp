// wincrt::fopen: C streams on Windows paths, built with fopencookie so that text mode can turn
// LF into CR LF on the way out and CR LF into LF on the way in, as the Windows C run time does.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "fileapi.h"
#include "open_files.h"
#include "platform/internal/file_info.h"
#include "platform/testing/file_marks.h"
#include "platform/paths.h"
#include "wincrt.h"

namespace {

// Opens a Windows path as a glibc stream whose four callbacks share one heap-allocated Stream.
// Opening checks path, attributes and sharing first, then registers the open file, and only then
// truncates. After that, text-mode reads go through a read-ahead buffer, so the descriptor can
// stand ahead of the caller; writing and seeking correct for that gap before they move on. Closing
// ends both the descriptor and the registration.
constexpr char kCtrlZ = 0x1A;

struct Stream {
  int fd = -1;
  bool text = false;
  // Held as long as the stream lives; deleting the Stream gives it up.
  std::unique_ptr<platform::files::OpenEntry> entry;
  // Text-mode reading: raw bytes read ahead of the translation.
  std::vector<char> raw;
  // Never beyond raw.size(), or Unread() would wrap around.
  size_t raw_pos = 0;
  bool ended = false;  // Ctrl-Z seen

  size_t Unread() const { return raw.size() - raw_pos; }
  // Replaces the whole buffer, so call it only when Unread() is 0; otherwise bytes not yet
  // delivered are lost.
  bool Fill() {
    raw.resize(1 << 14);
    ssize_t got;
    do got = ::read(fd, raw.data(), raw.size());
    while (got < 0 && errno == EINTR);
    raw.resize(got > 0 ? static_cast<size_t>(got) : 0);
    raw_pos = 0;
    return got > 0;
  }
  bool Locked() const {
    return platform::files::InUseOfDescriptor(fd) == platform::files::InUse::kLocked;
  }
};

// Sharing and lock conflicts have no case of their own and come out as EACCES through the default.
int ErrnoFor(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
      return ENOSPC;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    default:
      return EACCES;
  }
}

// Returns the bytes delivered, where 0 tells stdio that the file has ended. Translation only ever
// shrinks the data, so the output cannot outgrow size.
ssize_t ReadStream(void* cookie, char* buffer, size_t size) {
  auto* s = static_cast<Stream*>(cookie);
  if (s->Locked()) {
    errno = EACCES;
    return -1;
  }
  if (!s->text) {
    ssize_t got;
    do got = ::read(s->fd, buffer, size);
    while (got < 0 && errno == EINTR);
    return got;
  }
  size_t out = 0;
  while (out < size && !s->ended) {
    if (!s->Unread() && !s->Fill()) break;
    char c = s->raw[s->raw_pos++];
    // Ctrl-Z ends a text file and is not delivered: "ab", Ctrl-Z, "cd" reads as "ab", and later
    // reads return 0 until a seek.
    if (c == kCtrlZ) {
      s->ended = true;
      break;
    }
    if (c == '\r') {
      // The CR may be the last byte in the buffer, so the next block is fetched to see whether an
      // LF follows. At the end of the file the CR stands for itself.
      if (!s->Unread() && !s->Fill()) {
        buffer[out++] = '\r';
        break;
      }
      // The next byte is only peeked at and consumed only if it is LF: CR CR LF therefore reads as
      // CR LF.
      if (s->raw[s->raw_pos] == '\n') {
        ++s->raw_pos;
        c = '\n';
      }
    }
    buffer[out++] = c;
  }
  return static_cast<ssize_t>(out);
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size) {
    ssize_t put = ::write(fd, data, size);
    if (put < 0 && errno == EINTR) continue;
    // A write that makes no progress counts as failure, which keeps the loop from spinning.
    if (put <= 0) return false;
    data += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

ssize_t WriteStream(void* cookie, const char* buffer, size_t size) {
  auto* s = static_cast<Stream*>(cookie);
  if (s->Locked()) {
    errno = EACCES;
    return -1;
  }
  // With 10 bytes buffered and 4 delivered, the descriptor is 6 too far and moves back by 6.
  // Binary streams never fill the buffer and skip this.
  if (s->Unread()) {
    // Reading ran ahead of the caller: write where the caller is.
    ::lseek(s->fd, -static_cast<off_t>(s->Unread()), SEEK_CUR);
    s->raw.clear();
    s->raw_pos = 0;
  }
  // Success reports the caller's size, not the bytes that reached the file: "a\nb" puts 4 bytes on
  // disk but must return 3, since stdio counts its own bytes.
  if (!s->text) return WriteAll(s->fd, buffer, size) ? static_cast<ssize_t>(size) : -1;
  std::string out;
  out.reserve(size + size / 8);
  for (size_t i = 0; i < size; ++i) {
    if (buffer[i] == '\n') out += '\r';
    out += buffer[i];
  }
  return WriteAll(s->fd, out.data(), out.size()) ? static_cast<ssize_t>(size) : -1;
}

int SeekStream(void* cookie, off64_t* position, int whence) {
  auto* s = static_cast<Stream*>(cookie);
  off64_t target = *position;
  // The descriptor's offset includes the read-ahead. At offset 100 with 30 bytes unread the caller
  // stands at 70, so a move by 5 goes to 75. Positions count raw file bytes, not translated
  // characters.
  if (whence == SEEK_CUR) {
    target += ::lseek(s->fd, 0, SEEK_CUR) - static_cast<off64_t>(s->Unread());
    whence = SEEK_SET;
  }
  off64_t now = ::lseek(s->fd, target, whence);
  // A failed seek leaves the buffer and the Ctrl-Z state as they were.
  if (now < 0) return -1;
  s->raw.clear();
  s->raw_pos = 0;
  s->ended = false;
  *position = now;
  return 0;
}

// Also called directly by fopen when glibc cannot create the stream.
int CloseStream(void* cookie) {
  auto* s = static_cast<Stream*>(cookie);
  int result = ::close(s->fd);
  delete s;
  return result;
}

std::FILE* Refuse(int error) {
  errno = error;
  return nullptr;
}

}  // namespace

namespace wincrt {

std::FILE* fopen(const char* path, const char* mode) {
  if (!path || !mode) return Refuse(EINVAL);
  char kind = mode[0];
  if (kind != 'r' && kind != 'w' && kind != 'a') return Refuse(EINVAL);
  bool plus = false, binary = false;
  // Parsing stops at a comma, so anything behind it, such as "ccs=UTF-8", is accepted and ignored.
  for (const char* m = mode + 1; *m && *m != ','; ++m) {
    if (*m == '+')
      plus = true;
    else if (*m == 'b')
      binary = true;
    else if (!std::strchr("tcnNSRTDxe ", *m))
      return Refuse(EINVAL);
  }
  const bool reads = kind == 'r' || plus;
  const bool writes = kind != 'r' || plus;

  platform::paths::Resolved r;
  if (!*path) return Refuse(ENOENT);
  if (DWORD error = platform::paths::Resolve(path, &r)) return Refuse(ErrnoFor(error));
  DWORD access = (reads ? FILE_READ_DATA : 0) | (writes ? FILE_WRITE_DATA : 0);
  if (r.exists) {
    if (r.is_directory) return Refuse(EACCES);
    DWORD attributes = platform::files::ReadAttributes(r.host);
    if (writes && (attributes & FILE_ATTRIBUTE_READONLY)) return Refuse(EACCES);
    // "w" replaces the file as CREATE_ALWAYS does, which a hidden or system file refuses.
    if (kind == 'w' && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
      return Refuse(EACCES);
    // Asked before the open, so that a conflict is found before the file is touched. The
    // registration below needs the device and inode, which come from the opened descriptor.
    if (DWORD error =
            platform::files::CheckInUse(r.host, access, FILE_SHARE_READ | FILE_SHARE_WRITE, false))
      return Refuse(ErrnoFor(error));
  } else if (kind == 'r' || !r.parent_exists) {
    return Refuse(ENOENT);
  }

  // No O_TRUNC here: the contents must survive until the registration has succeeded.
  int flags = O_CLOEXEC | (reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY);
  if (kind != 'r') flags |= O_CREAT;
  if (kind == 'a') flags |= O_APPEND;
  int fd = ::open(r.host.c_str(), flags, 0666);
  if (fd < 0) return nullptr;
  struct stat st {};
  ::fstat(fd, &st);
  DWORD error = 0;
  auto entry =
      platform::files::OpenEntry::Enter(platform::files::FileId{st.st_dev, st.st_ino}, access,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, &error);
  if (!entry) {
    ::close(fd);
    return Refuse(ErrnoFor(error));
  }
  if (kind == 'w' && ::ftruncate(fd, 0) != 0) {
    // close may overwrite errno, so the truncation's error is kept aside.
    int saved = errno;
    ::close(fd);
    return Refuse(saved);
  }
  // A file that was just created has no stored attributes and already reports the archive bit.
  if (writes && r.exists) platform::files::MarkArchive(r.host);

  auto* stream = new Stream;
  stream->fd = fd;
  // Text is the default; a "t" in the mode changes nothing.
  stream->text = !binary;
  stream->entry = std::move(entry);
  cookie_io_functions_t functions{ReadStream, WriteStream, SeekStream, CloseStream};
  // glibc only needs to know which way the stream goes; appending is the descriptor's.
  const char* glibc_mode = reads && writes ? "r+" : writes ? "w" : "r";
  std::FILE* file = ::fopencookie(stream, glibc_mode, functions);
  if (!file) {
    // The stream already owns the descriptor and the registration, so this one call releases both.
    CloseStream(stream);
    return Refuse(ENOMEM);
  }
  return file;
}

}  // namespace wincrt
