// What the LZ library and SetupAPI share about compressed files: recognising the formats and
// expanding them to a host file through libmspack.
#pragma once

#include <filesystem>
#include <string>

#include "windef.h"

namespace platform::setup {

struct CompressedInfo {
  UINT type = 0;              // FILE_COMPRESSION_*
  ULONGLONG source_size = 0;  // bytes on disk
  ULONGLONG target_size = 0;  // bytes once expanded
  char missing_char = 0;      // SZDD: the last character of the original name
};

// Reads the header of a host file. False when it cannot be read.
[[nodiscard]] bool Inspect(const std::filesystem::path& host, CompressedInfo* info);

// Expands (SZDD, cabinet's first file) or copies `source` to `target`, both host paths.
// Returns 0 or a Windows error (ERROR_INVALID_DATA for a damaged file).
[[nodiscard]] DWORD Expand(const std::filesystem::path& source, const CompressedInfo& info,
                           const std::filesystem::path& target);

}  // namespace platform::setup
