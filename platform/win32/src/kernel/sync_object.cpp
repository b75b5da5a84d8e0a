// The create-or-open steps of the named object functions.
#include "sync_object.h"

#include "winbase.h"

namespace platform::kernel {

// Generic bits and MAXIMUM_ALLOWED are stripped first, then replaced by the rights the kind's
// mapping gives. Specific rights such as SYNCHRONIZE pass through unchanged, and several generic
// bits add up.
DWORD MapGenericAccess(DWORD desired, const GenericMapping& mapping) {
  DWORD access = desired & ~static_cast<DWORD>(GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE |
                                               GENERIC_ALL | MAXIMUM_ALLOWED);
  if (desired & GENERIC_READ) access |= mapping.read;
  if (desired & GENERIC_WRITE) access |= mapping.write;
  if (desired & GENERIC_EXECUTE) access |= mapping.execute;
  if (desired & (GENERIC_ALL | MAXIMUM_ALLOWED)) access |= mapping.all;
  return access;
}

HANDLE CreateShared(LPCSTR name, ObjectKind kind, std::uint64_t data_size,
                    const SharedBlock::Init& init, const MakeHandleObject& make) {
  ObjectName parsed;
  if (DWORD error = ParseObjectName(name, &parsed)) {
    SetLastError(error);
    return nullptr;
  }
  std::shared_ptr<SharedBlock> block;
  bool existed = false;
  if (DWORD error = SharedBlock::Open(parsed, kind, true, data_size, init, &block, &existed)) {
    SetLastError(error);
    return nullptr;
  }
  // The block moves into the handle's object, so this function keeps no reference of its own.
  HANDLE handle = InsertHandle(make(std::move(block), !existed));
  if (handle == nullptr) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // Set on success too: the last error is how a caller tells a new object from an existing one, so
  // a stale value must go.
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

HANDLE OpenShared(LPCSTR name, ObjectKind kind, const MakeHandleObject& make) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  ObjectName parsed;
  if (DWORD error = ParseObjectName(name, &parsed)) {
    SetLastError(error);
    return nullptr;
  }
  // An empty name parses as unnamed, and SharedBlock::Open would answer that with a new anonymous
  // block even when asked not to create.
  if (!parsed.named) {
    SetLastError(ERROR_INVALID_NAME);
    return nullptr;
  }
  std::shared_ptr<SharedBlock> block;
  bool existed = false;
  // With create false the size and init go unused; an existing block brings its own size.
  if (DWORD error = SharedBlock::Open(parsed, kind, false, 0, nullptr, &block, &existed)) {
    SetLastError(error);
    return nullptr;
  }
  HANDLE handle = InsertHandle(make(std::move(block), false));
  if (handle == nullptr) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return handle;
}

}  // namespace platform::kernel
