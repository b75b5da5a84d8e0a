// Compressed files and folders as Windows reports them, for tests: NTFS compression is no
// attribute a program sets (SetFileAttributes keeps only the settable ones), so a test marks
// the file itself; the finder and GetFileAttributes then report FILE_ATTRIBUTE_COMPRESSED.
// The mark lives on the file, so every process of the machine sees it.
#pragma once

#include <string_view>

#include "windef.h"

namespace platform::files {

// Marks or unmarks an existing file or folder (Windows path). Returns 0 or the Windows error.
DWORD MarkCompressed(std::string_view windows_path, bool compressed);

}  // namespace platform::files
