// Copies a registry file's write-ahead log into the file on a thread of its own, through a
// connection of its own, so that the write whose commit fills the log does not wait for the
// disk's syncs. The copy is the one the library makes itself, with the same syncs.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace platform::registry {

class LogCopier {
 public:
  explicit LogCopier(std::filesystem::path file) : file_(std::move(file)) {}
  ~LogCopier();
  LogCopier(const LogCopier&) = delete;
  LogCopier& operator=(const LogCopier&) = delete;

  // Asks for a copy; the thread starts with the first. Returns at once.
  void Request();
  // Waits for a copy under way and ends the thread (before the store's own connection closes,
  // so that the store's is the file's last).
  void Stop();

 private:
  void Run();

  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform::registry
