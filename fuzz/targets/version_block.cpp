// Version resources of files the system compares: the block stored with a file, read back
// through GetFileVersionInfo into a buffer of exactly the size asked for, and queried.
#include <sys/xattr.h>

#include <vector>

#include "fuzz_machine.h"
#include "winver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile("fuzz.dll", "module");
  const std::string host = machine.Host("fuzz.dll").string();
  if (size == 0 || ::setxattr(host.c_str(), "user.qvx.versioninfo", data, size, 0) != 0) return 0;
  DWORD handle = 0;
  const DWORD needed = GetFileVersionInfoSizeA("C:\\fuzz.dll", &handle);
  if (needed == 0) return 0;
  for (DWORD given : {needed, needed / 2 + 1}) {
    std::vector<BYTE> block(given);
    if (!GetFileVersionInfoA("C:\\fuzz.dll", 0, given, block.data())) continue;
    for (const char* query :
         {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\040904b0\\FileVersion",
          "\\StringFileInfo\\040904B0\\CompanyName",
          "\\StringFileInfo\\040904E4\\ProductVersion"}) {
      void* value = nullptr;
      UINT length = 0;
      if (VerQueryValueA(block.data(), query, &value, &length) && value && length) {
        // What the call hands out must lie inside the caller's buffer.
        const BYTE* first = static_cast<const BYTE*>(value);
        if (first < block.data() || first + length > block.data() + block.size()) std::abort();
      }
    }
  }
  return 0;
}
