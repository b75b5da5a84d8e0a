// Helpers of the engine's tests: host-side reading and writing of machine files and the
// debug log pointed at a file of the test's machine.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/ini_file.h"
#include "platform/testing/test_machine.h"

namespace engine_test {

inline std::string ReadHostFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteHostFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh machine whose debug log is C:\engine.log (the machine's reset unnames it afterwards).
class MachineWithLog {
 public:
  MachineWithLog(const std::string& machine_ini = "") : machine_(machine_ini) {
    GetDebugLog().SetFileName("C:\\engine.log");
  }
  const platform::testing::TestMachine& machine() const { return machine_; }
  std::filesystem::path host(const std::string& relative_to_c) const {
    return machine_.drive('C') / relative_to_c;
  }
  std::string Log() const { return ReadHostFile(machine_.drive('C') / "engine.log"); }
  bool LogHas(const std::string& text) const { return Log().find(text) != std::string::npos; }

 private:
  platform::testing::TestMachine machine_;
};

// "key=value" lines of a section in its key order; "<none>" without the section.
inline std::string SectionText(const IniFile& file, const char* name) {
  const IniSection* section = file.GetSection(name);
  if (!section) return "<none>";
  std::string text;
  for (const CStdString& key : section->GetKeyOrder()) {
    CStdString value;
    section->GetValue(key, value);
    text += key + "=" + value + "\n";
  }
  return text;
}

}  // namespace engine_test

#include <windows.h>

namespace engine_test {

// Registry fixtures written with the plain Win32 calls.
inline bool SetRegValue(HKEY root, const char* key, const char* name, DWORD type, const void* data,
                        DWORD size) {
  HKEY opened = nullptr;
  if (RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr) !=
      ERROR_SUCCESS)
    return false;
  const LONG error = RegSetValueExA(opened, name, 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(opened);
  return error == ERROR_SUCCESS;
}

inline bool SetRegString(HKEY root, const char* key, const char* name, const std::string& value) {
  return SetRegValue(root, key, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

inline void DeleteRegValue(HKEY root, const char* key, const char* name) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_ALL_ACCESS, &opened) != ERROR_SUCCESS) return;
  RegDeleteValueA(opened, name);
  RegCloseKey(opened);
}

inline bool RegKeyExists(HKEY root, const char* key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

inline std::string RegString(HKEY root, const char* key, const char* name) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return "<no key>";
  char buffer[2048] = {};
  DWORD size = sizeof(buffer) - 1, type = 0;
  const LONG error =
      RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
  RegCloseKey(opened);
  if (error != ERROR_SUCCESS) return "<no value>";
  return std::string(buffer, size);  // the stored bytes, terminators included
}

}  // namespace engine_test
