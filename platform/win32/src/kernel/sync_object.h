// What the handles of mutexes, events, semaphores and sections hold: the shared block and the
// access the handle was given; and the create-or-open steps they all share.
#pragma once

#include <functional>
#include <memory>

#include "platform/internal/handles.h"
#include "shared_block.h"

namespace platform::kernel {

// The part of a handle that every kind of shared object has.
class SharedHandle {
 public:
  SharedHandle(std::shared_ptr<SharedBlock> block, DWORD access)
      : block_(std::move(block)), access_(access) {}
  virtual ~SharedHandle() = default;
  SharedBlock& block() const { return *block_; }
  const std::shared_ptr<SharedBlock>& shared_block() const { return block_; }
  DWORD access() const { return access_; }
  bool Allows(DWORD right) const { return (access_ & right) == right; }

 private:
  std::shared_ptr<SharedBlock> block_;
  DWORD access_;
};

// A waitable shared object (mutex, event, semaphore).
class SyncObject : public Waitable, public SharedHandle {
 public:
  using SharedHandle::SharedHandle;
};

// What GENERIC_READ, GENERIC_WRITE, GENERIC_EXECUTE and GENERIC_ALL (or MAXIMUM_ALLOWED) mean
// for one kind of object.
struct GenericMapping {
  DWORD read, write, execute, all;
};
// The access a handle gets for the access asked for: generic rights become the kind's own.
DWORD MapGenericAccess(DWORD desired, const GenericMapping& mapping);

using MakeHandleObject =
    std::function<std::shared_ptr<KernelObject>(std::shared_ptr<SharedBlock> block, bool created)>;

// Runs a Create function: parses the name, creates or opens the block, makes the handle and
// sets the last error to ERROR_ALREADY_EXISTS or 0. Returns null with the error set on failure.
HANDLE CreateShared(LPCSTR name, ObjectKind kind, std::uint64_t data_size,
                    const SharedBlock::Init& init, const MakeHandleObject& make);
// Runs an Open function. A null name fails with ERROR_INVALID_PARAMETER, a missing one with
// ERROR_FILE_NOT_FOUND.
HANDLE OpenShared(LPCSTR name, ObjectKind kind, const MakeHandleObject& make);

}  // namespace platform::kernel
