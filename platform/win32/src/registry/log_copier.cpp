// The log copier's thread: one connection, opened with the first request, and a passive copy
// for each request (it neither waits for nor holds up the writers and readers of the file).
#include "log_copier.h"

#include "sqlite_library.h"

namespace platform::registry {
namespace {

int WaitBriefly(void*, int tries) {
  return tries < 100 ? (std::this_thread::sleep_for(std::chrono::milliseconds(1)), 1) : 0;
}

}  // namespace

LogCopier::~LogCopier() {
  Stop();
}

void LogCopier::Request() {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  requested_ = true;
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  wake_.notify_one();
}

void LogCopier::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    wake_.notify_one();
  }
  if (thread_.joinable()) thread_.join();
}

void LogCopier::Run() {
  const SqliteLibrary* sql = Sqlite();
  sqlite3* db = nullptr;
  if (!sql || sql->open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX,
                           nullptr) != SQLITE_OK) {
    if (sql && db) sql->close_v2(db);
    return;  // the writers' own copies, made when the log grows further, stand in
  }
  sql->busy_handler(db, &WaitBriefly, nullptr);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return requested_ || stopping_; });
    if (stopping_) break;
    requested_ = false;
    lock.unlock();
    sql->wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
  lock.unlock();
  sql->close_v2(db);
}

}  // namespace platform::registry
