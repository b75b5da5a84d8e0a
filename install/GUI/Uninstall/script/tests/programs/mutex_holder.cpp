// Holds the named mutex "Global\<first argument>" for the mutex conditions' tests: it sets the
// event "MutexHolderReady" once it owns the mutex and lets it go when "MutexHolderQuit" is set
// (at most 20 s).
#include <string>

#include <windows.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HANDLE quit = CreateEventA(nullptr, TRUE, FALSE, "MutexHolderQuit");
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "MutexHolderReady");
  HANDLE mutex = CreateMutexA(nullptr, TRUE, (std::string("Global\\") + argv[1]).c_str());
  if (!quit || !ready || !mutex) return 3;
  SetEvent(ready);
  const DWORD waited = WaitForSingleObject(quit, 20000);
  ReleaseMutex(mutex);
  CloseHandle(mutex);
  CloseHandle(ready);
  CloseHandle(quit);
  return waited == WAIT_OBJECT_0 ? 0 : 1;
}
