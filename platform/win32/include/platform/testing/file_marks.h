// Files in use as Windows knows them, for tests: a file can be marked as a running program,
// as held open without sharing by another process, or as byte-range locked. The mark lives on
// the file itself, so every process of the machine sees it and it follows the file when it is
// renamed.
#pragma once

#include <filesystem>
#include <string_view>

#include "windef.h"

namespace platform::files {

enum class InUse {
  kNone,
  // A running program's image: opening it for writing or deleting it fails (CopyFile onto it
  // with ERROR_SHARING_VIOLATION, DeleteFile with ERROR_ACCESS_DENIED); it can be renamed.
  kRunningProgram,
  // Held open without sharing: every open that asks for data access, CopyFile, DeleteFile and
  // MoveFile fail with ERROR_SHARING_VIOLATION.
  kOpenNoShare,
  // Byte-range locked: reading or writing it (so CopyFile from or onto it) fails with
  // ERROR_LOCK_VIOLATION; deleting and renaming it work.
  kLocked,
};

// Marks an existing file (Windows path). Returns 0 or the Windows error.
DWORD MarkInUse(std::string_view windows_path, InUse kind);
DWORD ClearInUse(std::string_view windows_path);
// The mark on a host file.
InUse InUseOf(const std::filesystem::path& host);
// The mark on the file behind an open descriptor (which follows the file through renames).
InUse InUseOfDescriptor(int fd);

}  // namespace platform::files
