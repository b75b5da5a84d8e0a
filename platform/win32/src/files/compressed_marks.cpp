// Compressed marks, kept with the file's other records so that they cross processes.
#include "platform/testing/compressed_marks.h"

#include "platform/internal/file_info.h"
#include "platform/paths.h"
#include "winerror.h"

namespace platform::files {

DWORD MarkCompressed(std::string_view windows_path, bool compressed) {
  paths::Resolved r;
  if (DWORD error = paths::Resolve(windows_path, &r)) return error;
  if (!r.exists) return r.parent_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
  return WriteCompressedMark(r.host, compressed);
}

}  // namespace platform::files
