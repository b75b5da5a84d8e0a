// A named system mutex: the single-instance guard of the uninstaller, the mutex action and the
// script's mutex conditions.
#pragma once

#include <windows.h>

#include "engine/foundation/std_string.h"

class Mutex {
 public:
  // "Global\" goes in front of the name on Windows 2000 and later.
  explicit Mutex(const CStdString& name);
  ~Mutex();
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  // True when acquired within the time; an abandoned mutex counts as not acquired.
  bool Wait(DWORD timeout_ms);
  bool Release();
  bool AlreadyExisted() const { return already_existed_; }
  bool HasHandle() const { return handle_ != nullptr; }

 private:
  HANDLE handle_ = nullptr;
  bool already_existed_ = false;
};
