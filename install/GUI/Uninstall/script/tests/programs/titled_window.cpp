// A program with one visible top-level window titled by the first argument, for the running
// program conditions' tests. It sets "TitledWindowReady" once the window is up and ends when
// "TitledWindowQuit" is set (at most 20 s).
#include <windows.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HANDLE quit = CreateEventA(nullptr, TRUE, FALSE, "TitledWindowQuit");
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "TitledWindowReady");
  if (!quit || !ready) return 3;
  WNDCLASSA cls{};
  cls.lpfnWndProc = DefWindowProcA;
  cls.lpszClassName = "TitledWindowFrame";
  RegisterClassA(&cls);
  CreateWindowExA(0, "TitledWindowFrame", argv[1], WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                  nullptr, nullptr, nullptr, nullptr);
  SetEvent(ready);
  const DWORD waited = WaitForSingleObject(quit, 20000);
  CloseHandle(ready);
  CloseHandle(quit);
  return waited == WAIT_OBJECT_0 ? 0 : 1;
}
