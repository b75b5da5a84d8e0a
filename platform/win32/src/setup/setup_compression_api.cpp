// SetupAPI's compressed-file calls.
#include <cstring>
#include <string>
#include <vector>

#include "compressed_files.h"
#include "platform/internal/writer_files.h"
#include "platform/testing/faults.h"
#include "platform/paths.h"
#include "setupapi.h"

namespace {

// The file as named, or else its compressed forms: the last character of the extension
// replaced by '_' or '$' (or '_' appended to a shorter extension).
DWORD Locate(const std::string& name, platform::paths::Resolved* found) {
  if (DWORD e = platform::paths::Resolve(name, found)) return e;
  if (found->exists && !found->is_directory) return 0;
  const bool parent = found->parent_exists;
  size_t dot = name.rfind('.');
  size_t slash = name.find_last_of("\\/");
  std::string stem = name, ext;
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    stem = name.substr(0, dot);
    ext = name.substr(dot);
  }
  std::vector<std::string> candidates;
  if (ext.size() >= 4) {
    candidates.push_back(stem + ext.substr(0, 3) + "_");
    candidates.push_back(stem + ext.substr(0, 3) + "$");
  } else {
    candidates.push_back(stem + (ext.empty() ? "._" : ext + "_"));
  }
  for (const std::string& c : candidates) {
    platform::paths::Resolved r;
    if (platform::paths::Resolve(c, &r) == 0 && r.exists && !r.is_directory) {
      *found = r;
      return 0;
    }
  }
  return parent ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

}  // namespace

extern "C" {

BOOL WINAPI SetupGetFileCompressionInfoExA(LPCSTR SourceFileName, LPSTR ActualSourceFileNameBuffer,
                                           DWORD ActualSourceFileNameBufferLen,
                                           PDWORD RequiredBufferLen, PDWORD SourceFileSize,
                                           PDWORD TargetFileSize, PUINT CompressionType) {
  if (platform::TakeFault("SetupGetFileCompressionInfoExA")) return FALSE;
  if (!SourceFileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  platform::paths::Resolved found;
  if (DWORD e = Locate(SourceFileName, &found)) {
    SetLastError(e);
    return FALSE;
  }
  platform::setup::CompressedInfo info;
  if (!platform::setup::Inspect(found.host, &info)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  const DWORD needed = static_cast<DWORD>(found.full.size() + 1);
  if (RequiredBufferLen) *RequiredBufferLen = needed;
  if (SourceFileSize) *SourceFileSize = static_cast<DWORD>(info.source_size);
  if (TargetFileSize) *TargetFileSize = static_cast<DWORD>(info.target_size);
  if (CompressionType) *CompressionType = info.type;
  if (ActualSourceFileNameBuffer) {
    if (ActualSourceFileNameBufferLen < needed) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return FALSE;
    }
    std::memcpy(ActualSourceFileNameBuffer, found.full.c_str(), needed);
  }
  return TRUE;
}

DWORD WINAPI SetupGetFileCompressionInfoA(LPCSTR SourceFileName, LPSTR* ActualSourceFileName,
                                          PDWORD SourceFileSize, PDWORD TargetFileSize,
                                          PUINT CompressionType) {
  if (platform::TakeFault("SetupGetFileCompressionInfoA")) return GetLastError();
  if (!ActualSourceFileName || !SourceFileSize || !TargetFileSize || !CompressionType)
    return ERROR_INVALID_PARAMETER;
  *ActualSourceFileName = nullptr;
  DWORD needed = 0;
  if (!SetupGetFileCompressionInfoExA(SourceFileName, nullptr, 0, &needed, SourceFileSize,
                                      TargetFileSize, CompressionType))
    return GetLastError();
  auto* name = static_cast<LPSTR>(LocalAlloc(LMEM_FIXED, needed));
  if (!name) return ERROR_NOT_ENOUGH_MEMORY;
  if (!SetupGetFileCompressionInfoExA(SourceFileName, name, needed, &needed, SourceFileSize,
                                      TargetFileSize, CompressionType)) {
    LocalFree(name);
    return GetLastError();
  }
  *ActualSourceFileName = name;
  return NO_ERROR;
}

DWORD WINAPI SetupDecompressOrCopyFileA(LPCSTR SourceFileName, LPCSTR TargetFileName,
                                        PUINT CompressionType) {
  DWORD fault = 0;
  if (platform::TakeFault("SetupDecompressOrCopyFileA", &fault)) return fault;
  if (!SourceFileName || !TargetFileName) return ERROR_INVALID_PARAMETER;
  platform::paths::Resolved source;
  if (DWORD e = Locate(SourceFileName, &source)) return e;
  platform::setup::CompressedInfo info;
  if (!platform::setup::Inspect(source.host, &info)) return ERROR_ACCESS_DENIED;
  if (CompressionType) info.type = *CompressionType;
  platform::paths::Resolved target;
  if (DWORD e = platform::paths::Resolve(TargetFileName, &target)) return e;
  if (!target.parent_exists) return ERROR_PATH_NOT_FOUND;
  if (target.is_directory) return ERROR_ACCESS_DENIED;
  // Expand beside the target first, so that a damaged source leaves the target as it was.
  // Each expansion has a file of its own: two processes expanding onto one target never write
  // into one another's.
  platform::RemoveAbandonedWriterFiles(target.host, "expanding");
  const std::filesystem::path temp = platform::WriterFile(target.host, "expanding");
  if (DWORD e = platform::setup::Expand(source.host, info, temp)) return e;
  std::error_code ec;
  std::filesystem::rename(temp, target.host, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return ERROR_ACCESS_DENIED;
  }
  return NO_ERROR;
}

}  // extern "C"
