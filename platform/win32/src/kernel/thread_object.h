// The object behind a thread handle: signalled when the thread ends, with its exit code.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/internal/handles.h"

namespace platform::kernel {

class ThreadObject final : public Waitable {
 public:
  const char* Kind() const override { return "thread"; }
  DWORD TryWait() override;

  bool finished() const { return finished_.load(); }
  // STILL_ACTIVE (259) while the thread runs.
  DWORD exit_code() const;
  DWORD id() const { return id_.load(); }
  int priority() const { return priority_.load(); }
  void set_priority(int priority) { priority_.store(priority); }

  void set_id(DWORD id) { id_.store(id); }
  void Finish(DWORD exit_code);
  // The start gate of a thread made suspended: Suspend before it runs, Resume returns the
  // previous count; WaitToStart blocks the new thread until the count is 0.
  void Suspend();
  DWORD Resume();
  void WaitToStart();

 private:
  std::atomic<bool> finished_{false};
  std::atomic<DWORD> exit_code_{0};
  std::atomic<DWORD> id_{0};
  std::atomic<int> priority_{0};
  std::mutex gate_mutex_;
  std::condition_variable gate_;
  DWORD suspend_count_ = 0;
};

// The calling thread's object (made on first use for a thread that CreateThread did not start;
// it is signalled when that thread ends).
std::shared_ptr<ThreadObject> CurrentThreadObject();

}  // namespace platform::kernel
