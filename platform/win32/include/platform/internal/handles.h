// The process's handle table: every kernel object (file, find, mutex, event, mapping, process,
// thread ...) is a KernelObject behind a HANDLE, and CloseHandle works on them all.
#pragma once

#include <memory>

#include "winbase.h"

namespace platform {

class KernelObject {
 public:
  virtual ~KernelObject() = default;
  // What the object is, for messages and type checks ("file", "mutex" ...).
  virtual const char* Kind() const = 0;
};

// An object that WaitForSingleObject and WaitForMultipleObjects can wait on.
class Waitable : public KernelObject {
 public:
  // Takes the object's signal without blocking when it is signalled (acquiring a mutex,
  // resetting an automatic event). Returns WAIT_OBJECT_0, WAIT_ABANDONED or WAIT_TIMEOUT.
  virtual DWORD TryWait() = 0;
  // Gives back what TryWait took, for a wait-all that could not take every object.
  virtual void Undo() {}
};

HANDLE InsertHandle(std::shared_ptr<KernelObject> object);
// The object behind a handle, or null for an unknown or closed handle.
std::shared_ptr<KernelObject> LookupHandle(HANDLE handle);
template <typename T>
std::shared_ptr<T> LookupHandleAs(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(LookupHandle(handle));
}
// Removes the handle; false when it was not open.
bool RemoveHandle(HANDLE handle);

}  // namespace platform
