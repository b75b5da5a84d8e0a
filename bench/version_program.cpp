// The program that the start benchmark starts: a console program that asks the version alone.
#include <windows.h>

int main() {
  OSVERSIONINFOA info = {};
  info.dwOSVersionInfoSize = sizeof info;
  return GetVersionExA(&info) ? 0 : 1;
}
