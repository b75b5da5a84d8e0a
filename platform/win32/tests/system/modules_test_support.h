// Helpers of the module and process tests: files on a test machine, the test DLLs and
// programs built beside the test program, and bounded waits for a child.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/testing/faults.h"
#include "platform/internal/handles.h"
#include "platform/records/launch_record.h"
#include "platform/paths.h"
#include "platform/testing/test_machine.h"
#include "platform/text.h"
#include "windows.h"

namespace qvx_test {

// An entry point as the function it is (through void (*)(), which converts to any function).
template <typename Function>
Function As(FARPROC entry) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(entry));
}

// The host path of a Windows path on the current machine.
inline std::filesystem::path Host(const std::string& windows_path) {
  platform::paths::Resolved r;
  if (platform::paths::Resolve(windows_path, &r)) return {};
  return r.host;
}

inline void WriteText(const std::string& windows_path, const std::string& text,
                      bool run_bit = false) {
  std::filesystem::path host = Host(windows_path);
  std::filesystem::create_directories(host.parent_path());
  std::ofstream(host, std::ios::binary) << text;
  if (run_bit) chmod(host.c_str(), 0755);
}

inline std::string ReadText(const std::string& windows_path) {
  std::ifstream in(Host(windows_path), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Copies a file built beside the test program into the machine.
inline void CopyBuilt(const std::string& built_name, const std::string& windows_path) {
  std::filesystem::path host = Host(windows_path);
  std::filesystem::create_directories(host.parent_path());
  std::filesystem::copy_file(std::filesystem::path(QVX_TEST_PROGRAMS) / built_name, host,
                             std::filesystem::copy_options::overwrite_existing);
}

inline void CopyEngine(const std::string& windows_path) {
  CopyBuilt("qvx_test_engine.so", windows_path);
}

// Waits at most `limit` of real time for the process to end; its exit code, or STILL_ACTIVE.
inline DWORD WaitExit(HANDLE process, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  DWORD code = STILL_ACTIVE;
  while (GetExitCodeProcess(process, &code) && code == STILL_ACTIVE &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return code;
}

}  // namespace qvx_test
