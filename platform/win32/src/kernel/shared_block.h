// The memory behind a kernel object: for a named object a file in the machine's object folder,
// mapped by every process that has the name open; for an unnamed one an anonymous memory file.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "windef.h"

namespace platform::kernel {

enum class ObjectKind : std::uint32_t { kMutex = 1, kEvent = 2, kSemaphore = 3, kSection = 4 };

// A parsed object name: the namespace folder it lives in and the name within it.
struct ObjectName {
  bool named = false;
  std::string folder;  // "BaseNamedObjects" or "Sessions/1/BaseNamedObjects"
  std::string text;    // the name after its prefix, bytes as given
  std::string full;    // the name as given
};

// Splits "Global\x", "Local\x" or "x". Null or "" is an unnamed object. Returns 0 or the
// Windows error (ERROR_FILENAME_EXCED_RANGE, ERROR_PATH_NOT_FOUND, ERROR_INVALID_NAME).
[[nodiscard]] DWORD ParseObjectName(LPCSTR name, ObjectName* out);
// The host file name for a name within its folder: the name's bytes with those that a file
// name can't hold (or that would hide it) as %XX, cut and hashed when it would be too long.
std::string HostFileName(const std::string& text);

// Every block starts with a header page: the header, then the kind's state at kStateOffset;
// a section's bytes follow the page.
inline constexpr std::size_t kStateOffset = 1024;
inline constexpr std::size_t kStateBytes = 1024;
inline constexpr std::size_t kHeaderPage = 4096;

class SharedBlock {
 public:
  // Fills a new block's state (kStateBytes of zeros).
  using Init = std::function<void(void* state)>;

  // Creates the object when `create` and the name is free (a name that no live process holds
  // is free, whatever its file says), else opens the existing one; `existed` says which. An
  // unnamed object is always new. `data_size` is a new section's size. Returns 0 or the
  // Windows error: ERROR_FILE_NOT_FOUND for an open of a name that does not exist,
  // ERROR_INVALID_HANDLE for a name that holds another kind of object.
  [[nodiscard]] static DWORD Open(const ObjectName& name, ObjectKind kind, bool create,
                                  std::uint64_t data_size, const Init& init,
                                  std::shared_ptr<SharedBlock>* out, bool* existed);

  SharedBlock(const SharedBlock&) = delete;
  SharedBlock& operator=(const SharedBlock&) = delete;
  ~SharedBlock();

  ObjectKind kind() const { return kind_; }
  template <typename T>
  T* State() const {
    static_assert(sizeof(T) <= kStateBytes);
    return reinterpret_cast<T*>(static_cast<char*>(page_) + kStateOffset);
  }
  // A section's size and the file that holds its bytes (at offset kHeaderPage).
  std::uint64_t data_size() const { return data_size_; }
  int fd() const { return fd_; }

  // Holds of a mutex by threads of this process. While one is held the block stays mapped to
  // the end of the process, even after its last handle is closed: the kernel must still find
  // the mutex when the owning thread ends, to mark it abandoned.
  std::atomic<int> local_holds{0};

 private:
  SharedBlock() = default;

  ObjectKind kind_ = ObjectKind::kMutex;
  bool named_ = false;
  int fd_ = -1;
  void* page_ = nullptr;
  std::uint64_t data_size_ = 0;
  std::string path_;       // the object's file
  std::string lock_path_;  // the namespace lock
};

// Wakes the waiters of this process after an object changed (objects changed by other
// processes are found by polling). A waiter takes the generation before it looks at its
// objects, then waits for a wake-up after it, the clock to move or the real-time limit.
void NotifyWaiters();
std::uint64_t WakeupGeneration();
void WaitForWakeup(std::uint64_t seen, std::uint32_t real_limit_ms);

}  // namespace platform::kernel
