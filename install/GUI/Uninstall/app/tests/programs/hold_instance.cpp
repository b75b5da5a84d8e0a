// A second uninstaller as far as the single-instance guard goes: it takes the instance mutex,
// says so in the file given as its argument, and waits until it is killed.
#include <fstream>

#include <windows.h>

#include "app/uninstall_app.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Mutex mutex(kInstanceMutexName);
  if (!mutex.Wait(0)) return 1;
  std::ofstream(argv[1]) << "held\n";
  for (;;) Sleep(1000);
}
