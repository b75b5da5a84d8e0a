// Who has a registry file open, across processes: locks on "<file>-open" that the kernel drops
// with a process that dies, so that the file's last store can tell it is the last.
#pragma once

#include <filesystem>

namespace platform::registry {

class OpenLock {
 public:
  OpenLock() = default;
  ~OpenLock();
  OpenLock(const OpenLock&) = delete;
  OpenLock& operator=(const OpenLock&) = delete;

  // Opens the lock file beside `file`; false when the folder cannot hold one.
  bool Open(const std::filesystem::path& file);
  bool held() const { return fd_ >= 0; }

  // One store at a time opens the file or closes it as its last: waits for the others.
  void EnterGate();
  void LeaveGate();
  // Counts this store among the file's open ones until the lock file is closed.
  void Join();
  // Whether no other store, of any process, has the file open; asked inside the gate.
  bool Alone();

 private:
  int fd_ = -1;
};

}  // namespace platform::registry
