// A program with top-level windows, for the window lookup tests: an untitled visible window on
// top, an invisible titled one below it and, lowest, a visible window titled by the first
// argument. It stays until the event "WindowOwnerQuit" is set (at most 20 s).
#include <windows.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HANDLE quit = CreateEventA(nullptr, TRUE, FALSE, "WindowOwnerQuit");
  if (quit == nullptr) return 3;
  WNDCLASSA cls{};
  cls.lpfnWndProc = DefWindowProcA;
  cls.lpszClassName = "WindowOwnerFrame";
  RegisterClassA(&cls);
  const DWORD visible = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  CreateWindowExA(0, "WindowOwnerFrame", argv[1], visible, 0, 0, 200, 100, nullptr, nullptr,
                  nullptr, nullptr);
  CreateWindowExA(0, "WindowOwnerFrame", "Hidden helper", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                  nullptr, nullptr, nullptr, nullptr);
  CreateWindowExA(0, "WindowOwnerFrame", "", visible, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                  nullptr);
  const DWORD waited = WaitForSingleObject(quit, 20000);
  CloseHandle(quit);
  return waited == WAIT_OBJECT_0 ? 0 : 1;
}
