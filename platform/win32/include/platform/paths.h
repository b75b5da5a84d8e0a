// Windows paths onto the machine's folders: drive letters, backslashes (forward slashes too),
// names matched without case in every component and created as written, "." and "..",
// trailing dots and blanks dropped as Windows drops them, and \\computer\share paths for the
// shares the machine defines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "windef.h"

namespace platform::paths {

// Turns a Windows path (ANSI) into a full one, "C:\dir\name", against the process's current
// directory. Returns 0 or the Windows error (ERROR_INVALID_NAME for <>:"|?* in a component,
// ERROR_PATH_NOT_FOUND for an unknown drive, ERROR_BAD_NETPATH for an undefined share).
// `allow_wildcards` lets * and ? through (for FindFirstFile patterns).
[[nodiscard]] DWORD FullPath(std::string_view path, std::string* full,
                             bool allow_wildcards = false);

struct Resolved {
  std::string full;            // the full Windows path, existing components spelled as on disk
  std::filesystem::path host;  // where it is (or would be created) on the host
  bool exists = false;
  bool is_directory = false;
  bool parent_exists = false;  // the folder that holds it exists
  // The lstat of an existing item found under the path as written (no link): its mode and
  // identity, so that callers need not ask again. 0 when the item was found otherwise.
  unsigned mode = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
};

// Resolves a Windows path. Returns 0 or the error of FullPath. A missing item is not an error:
// `exists` says. Missing components are kept as written.
[[nodiscard]] DWORD Resolve(std::string_view path, Resolved* out, bool allow_wildcards = false);

// Tells the path lookups that this process has just made `host` (a file or folder), so that
// the folder's listing they keep takes the new name without listing the folder again.
void NoteCreated(const std::filesystem::path& host);

// The time and identity of the folder that holds `host`, read just before this process removes
// `host`, when the path lookups keep a listing of that folder that was whole then; NoteRemoved
// takes the name out of that listing instead of having the folder listed again.
struct FolderBefore {
  bool kept = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
};
FolderBefore BeforeRemoving(const std::filesystem::path& host);
void NoteRemoved(const std::filesystem::path& host, const FolderBefore& before);

// The Windows path of a host path inside the machine's drives or shares.
std::optional<std::string> FromHost(const std::filesystem::path& host);

// The host folder of a drive letter, or empty when the machine has no such drive.
std::filesystem::path DriveFolder(char letter);

// The process's current directory (full Windows path, no trailing backslash except "C:\").
std::string CurrentDirectory();
// Sets it after checking that the folder exists. Returns 0 or the error.
[[nodiscard]] DWORD SetCurrent(std::string_view path);

// Component helpers on Windows paths.
bool IsSeparator(char c);
bool HasIllegalCharacters(std::string_view component, bool allow_wildcards);
// Windows drops trailing dots and blanks from each component ("a. " is "a").
std::string TrimComponent(std::string_view component);

}  // namespace platform::paths

extern "C" {
DWORD WINAPI GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer);
BOOL WINAPI SetCurrentDirectoryA(LPCSTR lpPathName);
}
