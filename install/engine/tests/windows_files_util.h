// Files of a test machine named by their Windows paths, written and read on the host where the
// platform keeps them (existing folders found without case).
#pragma once

#include <filesystem>
#include <string>

#include "engine_test_util.h"
#include "platform/paths.h"

namespace windows_files {

inline std::filesystem::path Host(const std::string& windows_path) {
  platform::paths::Resolved resolved;
  if (platform::paths::Resolve(windows_path, &resolved) != 0) return {};
  return resolved.host;
}

inline void Write(const std::string& windows_path, const std::string& bytes) {
  engine_test::WriteHostFile(Host(windows_path), bytes);
}

// The file's bytes, or "<missing>".
inline std::string Read(const std::string& windows_path) {
  std::error_code ec;
  const std::filesystem::path host = Host(windows_path);
  if (!std::filesystem::is_regular_file(host, ec)) return "<missing>";
  return engine_test::ReadHostFile(host);
}

inline bool Exists(const std::string& windows_path) {
  std::error_code ec;
  return std::filesystem::exists(Host(windows_path), ec);
}

}  // namespace windows_files
