// The platform's system DLLs and every function each exports, one list per DLL
// (src/exports/<name>.inc), registered with the module table when it is first used.
#pragma once

#include <span>

namespace platform::modules {

struct SystemExport {
  const char* name;
  const void* address;
  bool partial;  // models only part of what Windows does; its definition says how
};

struct SystemDll {
  const char* name;                       // "kernel32.dll", "winspool.drv" ...
  std::span<const SystemExport> exports;  // sorted by name without case
};

// Every system DLL with its list, in the order they are registered.
std::span<const SystemDll> SystemDlls();

// Makes each system DLL known to LoadLibrary and GetProcAddress. Run once, when the module
// table is first used.
void RegisterSystemExports();

}  // namespace platform::modules
