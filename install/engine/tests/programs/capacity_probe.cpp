// Prints the processor clock and the memory size twice, changing the "~MHz" value between the
// two: the second line must repeat the first. Output: "<MHz> <MB>" per line.
#include <cstdio>

#include <windows.h>

#include "engine/foundation/system_capacity.h"

int main() {
  std::printf("%u %u\n", GetCpuSpeedMHz(), GetPhysicalMemoryMB());
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", 0,
                      nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS) {
    DWORD other = 999;
    RegSetValueExA(key, "~MHz", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&other), sizeof(other));
    RegCloseKey(key);
  }
  std::printf("%u %u\n", GetCpuSpeedMHz(), GetPhysicalMemoryMB());
  return 0;
}
