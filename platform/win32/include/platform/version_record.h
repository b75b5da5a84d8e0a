// Version records: the VERSIONINFO block in its binary form (UTF-16, as a module's RT_VERSION
// resource holds it), built from a few fields, and kept beside a plain file on the machine so
// that GetFileVersionInfo answers for files that are not modules (tests and the demo write
// them).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "windef.h"

namespace platform::version {

struct VersionRecord {
  std::array<WORD, 4> file_version{1, 0, 0, 0};
  std::array<WORD, 4> product_version{1, 0, 0, 0};
  DWORD file_type = 1;  // VFT_APP
  WORD language = 0x0409;
  WORD code_page = 0x04B0;  // Unicode, as resource compilers write it
  // StringFileInfo entries; "FileVersion" is added from file_version when missing.
  std::vector<std::pair<std::string, std::string>> strings;
};

// The binary VS_VERSIONINFO block of a record.
std::vector<BYTE> BuildBlock(const VersionRecord& record);

// Keeps `record` as the version information of the file at a Windows path. Returns 0 or the
// Windows error.
DWORD SetFileRecord(const std::string& windows_path, const VersionRecord& record);
DWORD RemoveFileRecord(const std::string& windows_path);

}  // namespace platform::version
