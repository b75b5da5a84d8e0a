// AddFontResource and RemoveFontResource: the font table of the process, with the number of
// faces each added file holds. The table is what a program sees; text is still drawn with the
// DejaVu faces, so that pictures of windows stay the same on every machine.
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/internal/not_modelled.h"
#include "platform/machine.h"
#include "platform/testing/font_table.h"
#include "platform/text.h"
#include "windows.h"

namespace platform::gdi {
namespace {

struct AddedFont {
  std::string path;  // full Windows path
  int references = 0;
};

// A leaf lock: nothing is called while it is held.
struct FontTable {
  std::mutex mutex;
  std::vector<AddedFont> fonts;
};

FontTable& Table() {
  static FontTable table;
  static std::once_flag hook;
  std::call_once(hook, [] {
    OnMachineReset([] {
      std::lock_guard lock(table.mutex);
      table.fonts.clear();
    });
  });
  return table;
}

std::uint32_t BigEndian32(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// The faces of a TrueType or OpenType file (a collection gives its count); 0 for a file that
// cannot be read or is neither.
int CountFaces(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  unsigned char header[12] = {};
  DWORD read = 0;
  const BOOL ok = ReadFile(file, header, sizeof(header), &read, nullptr);
  CloseHandle(file);
  if (!ok || read < 4) return 0;
  const std::uint32_t tag = BigEndian32(header);
  if (tag == 0x00010000u || tag == BigEndian32(reinterpret_cast<const unsigned char*>("true")) ||
      tag == BigEndian32(reinterpret_cast<const unsigned char*>("OTTO")))
    return 1;
  if (tag == BigEndian32(reinterpret_cast<const unsigned char*>("ttcf")) && read == 12) {
    const std::uint32_t count = BigEndian32(header + 8);
    return count > 0x7FFFFFFFu ? 0 : static_cast<int>(count);
  }
  return 0;
}

bool FullName(LPCSTR name, std::string* full) {
  if (!name || !*name) return false;
  char buffer[MAX_PATH] = {};
  const DWORD length = GetFullPathNameA(name, MAX_PATH, buffer, nullptr);
  if (length == 0 || length >= MAX_PATH) return false;
  full->assign(buffer, length);
  return true;
}

bool SamePath(const std::string& a, const std::string& b) {
  return platform::EqualNoCaseAnsi(a, b);
}

}  // namespace

namespace testing {

std::vector<std::string> AddedFonts() {
  FontTable& table = Table();
  std::lock_guard lock(table.mutex);
  std::vector<std::string> paths;
  for (const AddedFont& font : table.fonts) paths.push_back(font.path);
  return paths;
}

}  // namespace testing
}  // namespace platform::gdi

using platform::gdi::AddedFont;

extern "C" {

// Differs from Windows: the process's table, not the session's; text keeps the DejaVu faces.
int WINAPI AddFontResourceA(LPCSTR lpszFilename) {
  std::string path;
  if (!platform::gdi::FullName(lpszFilename, &path)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const int faces = platform::gdi::CountFaces(path);
  if (faces == 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  {
    platform::gdi::FontTable& table = platform::gdi::Table();
    std::lock_guard lock(table.mutex);
    auto it = std::find_if(table.fonts.begin(), table.fonts.end(), [&](const AddedFont& f) {
      return platform::gdi::SamePath(f.path, path);
    });
    if (it == table.fonts.end())
      table.fonts.push_back(AddedFont{path, 1});
    else
      ++it->references;
  }
  platform::NotModelled("AddFontResourceA", "drawing with the added faces",
                        "listed; text keeps the DejaVu faces");
  return faces;
}

BOOL WINAPI RemoveFontResourceA(LPCSTR lpFileName) {
  std::string path;
  if (!platform::gdi::FullName(lpFileName, &path)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  platform::gdi::FontTable& table = platform::gdi::Table();
  std::lock_guard lock(table.mutex);
  auto it = std::find_if(table.fonts.begin(), table.fonts.end(),
                         [&](const AddedFont& f) { return platform::gdi::SamePath(f.path, path); });
  if (it == table.fonts.end()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  if (--it->references == 0) table.fonts.erase(it);
  return TRUE;
}

}  // extern "C"
