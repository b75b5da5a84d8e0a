// The named system mutex.
#include "engine/foundation/named_mutex.h"

#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/os_info.h"

Mutex::Mutex(const CStdString& name) {
  const CStdString full = OSInfo().Is2KOrLater() ? "Global\\" + name : name;
  handle_ = CreateMutexA(nullptr, FALSE, full.c_str());
  const DWORD error = GetLastError();
  if (handle_) {
    already_existed_ = error == ERROR_ALREADY_EXISTS;
    return;
  }
  GetDebugLog() << "Mutex::ctor: Could not get a handle to the mutex." << std::endl;
  GetDebugLog() << "\tMutex name: " << full << std::endl;
  GetDebugLog() << "\tError code: " << error << std::endl;
}

Mutex::~Mutex() {
  Release();
  if (handle_) CloseHandle(handle_);
}

bool Mutex::Wait(DWORD timeout_ms) {
  return handle_ && WaitForSingleObject(handle_, timeout_ms) == WAIT_OBJECT_0;
}

bool Mutex::Release() {
  return handle_ && ReleaseMutex(handle_);
}
