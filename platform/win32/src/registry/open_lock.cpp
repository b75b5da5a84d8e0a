// Locks on byte ranges of the file's description (not of the process), so that two stores of
// one process count as two, and a lock changes between shared and exclusive in one step.
#include "open_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform::registry {
namespace {

constexpr off_t kUsers = 0;  // shared by every open store
constexpr off_t kGate = 1;   // exclusive while a store opens or closes as the last

bool Lock(int fd, short type, off_t at, bool wait) {
  struct flock lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = at;
  lock.l_len = 1;
  for (;;) {
    if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

OpenLock::~OpenLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool OpenLock::Open(const std::filesystem::path& file) {
  fd_ = ::open((file.string() + "-open").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

void OpenLock::EnterGate() {
  if (fd_ >= 0 && !Lock(fd_, F_WRLCK, kGate, true)) {
    ::close(fd_);
    fd_ = -1;
  }
}

void OpenLock::LeaveGate() {
  if (fd_ >= 0) Lock(fd_, F_UNLCK, kGate, false);
}

void OpenLock::Join() {
  if (fd_ >= 0 && !Lock(fd_, F_RDLCK, kUsers, true)) {
    ::close(fd_);
    fd_ = -1;
  }
}

bool OpenLock::Alone() {
  // A failed change leaves the shared lock in place.
  return fd_ >= 0 && Lock(fd_, F_WRLCK, kUsers, false);
}

}  // namespace platform::registry
