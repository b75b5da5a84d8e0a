// Small helpers that the file functions share: resolving paths that must exist and handing
// strings back in callers' buffers the way the A functions do.
#pragma once

#include <cstring>
#include <string_view>

#include "platform/internal/last_error.h"
#include "platform/paths.h"
#include "winbase.h"

namespace platform::files {

// Resolves a Windows path that must name something: 0, or the error of the path, or
// ERROR_FILE_NOT_FOUND / ERROR_PATH_NOT_FOUND when it or its folder is missing.
[[nodiscard]] inline DWORD ResolveExisting(const char* path, paths::Resolved* r) {
  if (!path) return ERROR_INVALID_PARAMETER;
  if (!*path) return ERROR_PATH_NOT_FOUND;
  if (DWORD error = paths::Resolve(path, r)) return error;
  if (!r->exists) return r->parent_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
  return 0;
}

// Copies `text` and its NUL into `buffer` when it fits: returns its length; otherwise returns
// the size needed, NUL included, and leaves the buffer alone.
inline DWORD CopyOut(std::string_view text, char* buffer, DWORD size) {
  if (!buffer || size < text.size() + 1) return static_cast<DWORD>(text.size() + 1);
  std::memmove(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return static_cast<DWORD>(text.size());
}

using platform::Fail;

}  // namespace platform::files
