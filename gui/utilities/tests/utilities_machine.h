// A machine with the utilities DLL installed in the printer-driver folder and loaded (so that
// its entry point has run and the product prefix is "zarn"), and the stand-in modules that a
// test asks for copied in beside it or wherever the test says.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/testing/test_machine.h"
#include "utilities/product.h"
#include "windows.h"

namespace utilities_testing {

// The entries of a trace log's text, one a line, without their time stamps, and without the
// type tags named (such as "(char)") where an entry starts with one.
inline std::vector<std::string> TraceEntries(const std::string& text,
                                             std::initializer_list<const char*> tags = {}) {
  std::vector<std::string> entries;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t stamp = line.find(">  ");
    if (stamp != std::string::npos) line = line.substr(stamp + 3);
    for (const char* tag : tags)
      if (line.rfind(tag, 0) == 0) line.erase(0, std::strlen(tag));
    if (!line.empty()) entries.push_back(line);
    start = end + 1;
  }
  return entries;
}

// Where the printer driver and the utilities DLL live on the test machines.
inline constexpr const char* kDriverFolder = "C:\\WINDOWS\\system32\\spool\\drivers\\x64\\3";

class UtilitiesMachine {
 public:
  explicit UtilitiesMachine(const std::string& machine_ini = "") : machine_(machine_ini) {
    // The DLL that this program links to, under its Windows name: a link, so that loading it
    // gives the copy already in the process.
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&QvxProduct::GetProductPrefix), &info);
    const std::filesystem::path target = Host(std::string(kDriverFolder) + "\\zarnutil.dll");
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::create_symlink(std::filesystem::absolute(info.dli_fname), target);
    utilities_ = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarnutil.dll").c_str());
    EXPECT_NE(utilities_, nullptr) << ::GetLastError();
  }
  ~UtilitiesMachine() {
    if (utilities_) ::FreeLibrary(utilities_);
  }
  UtilitiesMachine(const UtilitiesMachine&) = delete;
  UtilitiesMachine& operator=(const UtilitiesMachine&) = delete;

  // The host path of a Windows path on this machine.
  static std::filesystem::path Host(const std::string& windows_path) {
    platform::paths::Resolved resolved;
    EXPECT_EQ(platform::paths::Resolve(windows_path, &resolved), 0u) << windows_path;
    return resolved.host;
  }
  // Copies the stand-in `built` (its file name without ".so", from the stand-ins' build folder)
  // to `windows_path`, or into the driver folder when that is a bare file name.
  static void Install(const std::string& built, const std::string& windows_path) {
    std::string full = windows_path.find('\\') == std::string::npos
                           ? std::string(kDriverFolder) + "\\" + windows_path
                           : windows_path;
    const std::filesystem::path target = Host(full);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(std::filesystem::path(QVX_OUTSIDE_DIR) / (built + ".so"), target,
                               std::filesystem::copy_options::overwrite_existing);
  }

  // The trace switch GUILOG: a 32-bit number, or any type and bytes.
  static void SetTraceSwitch(DWORD value) {
    SetTraceSwitchBytes(REG_DWORD,
                        std::string(reinterpret_cast<const char*>(&value), sizeof value));
  }
  static void SetTraceSwitchBytes(DWORD type, const std::string& bytes) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX", 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(::RegSetValueExA(key, "GUILOG", 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                               static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
  }
  // The trace log file and its bytes (empty when there is none).
  static std::filesystem::path TraceLogPath() { return Host("c:\\zarngui.log"); }
  static std::string TraceLogText() {
    std::ifstream in(TraceLogPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  platform::testing::TestMachine& machine() { return machine_; }
  HMODULE utilities() const { return utilities_; }

 private:
  platform::testing::TestMachine machine_;
  HMODULE utilities_ = nullptr;
};

}  // namespace utilities_testing
