// The printer's own settings values on a test's machine, read and written by the registry
// wrapper's printer path, as the assistant's window and dialogs find them.
#pragma once

#include <string>

#include "assistant_machine.h"
#include "utilities/registry.h"

namespace assistant_testing {

// A value of the printer's own settings subkey, its bytes as stored; false when it is missing.
inline bool ReadPrinterValue(const char* subkey, const char* name, std::string* bytes) {
  CRegistry registry;
  registry.SetFriendlyName(kPrinter);
  if (!registry.Open(nullptr, subkey, 0, KEY_READ)) return false;
  char data[64] = {};
  DWORD size = sizeof data;
  DWORD type = 0;
  try {
    registry.Read(reinterpret_cast<BYTE*>(data), &size, &type, const_cast<char*>(name));
  } catch (CRegistryException* e) {
    e->Delete();
    return false;
  }
  bytes->assign(data, size);
  return true;
}

// Writes a value of the printer's own settings subkey, making the subkey when it is missing.
inline void WritePrinterValue(const char* subkey, const char* name, DWORD type, const void* data,
                              DWORD size) {
  CRegistry registry;
  registry.SetFriendlyName(kPrinter);
  DWORD disposition = 0;
  registry.Create(disposition, nullptr, subkey, 0, KEY_ALL_ACCESS, nullptr);
  registry.Write(const_cast<char*>(name), static_cast<const BYTE*>(data), size, type);
}

}  // namespace assistant_testing
