// The Shell Link (.lnk) file format: the 76-byte header with the link CLSID, the LinkInfo that
// locates the target (a local base path on a volume, or a network share and a suffix), and the
// string data (description, relative path, working folder, arguments, icon location).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "windef.h"
#include "winbase.h"

namespace platform::shell_link {

// What a link holds; texts are ANSI (the machine's code page).
struct LinkData {
  std::string target;  // full path: "C:\dir\tool.exe" or "\\PC2\C$\dir\tool.exe"
  std::string description, relative_path, working_dir, arguments, icon_path;
  int icon_index = 0;
  DWORD show = 1;  // SW_SHOWNORMAL
  WORD hotkey = 0;
  // The target as it was when the link was written.
  DWORD file_attributes = 0;
  FILETIME creation{}, access{}, write{};
  DWORD file_size = 0;
  // The target's volume, for a local target.
  DWORD drive_type = 3;  // DRIVE_FIXED
  DWORD drive_serial = 0;
  std::string volume_label;
};

constexpr std::uint32_t kHeaderSize = 0x4C;

// The file's bytes. A string longer than 65535 characters cannot be written: false.
[[nodiscard]] bool Write(const LinkData& link, std::string* bytes);
// Reads a file's bytes; false for anything that is not a well-formed Shell Link (short, wrong
// header size or CLSID, a block that runs past the end).
[[nodiscard]] bool Read(std::string_view bytes, LinkData* link);

}  // namespace platform::shell_link
