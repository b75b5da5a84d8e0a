// The program's window icon: the icon group "\"IDI_ICON1\"" of the program's resources, made
// into an icon file in memory that the toolkit decodes.
#include <cstdint>
#include <cstring>
#include <vector>

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <windows.h>

#include "app/uninstall_app.h"

namespace {

constexpr WORD kIconType = 3;
constexpr WORD kGroupIconType = 14;
constexpr size_t kGroupHeader = 6;
// A group entry ends in a 2-byte image id where a file entry has a 4-byte offset; the 12 bytes
// before that have the same layout, hence 14 against 16.
constexpr size_t kGroupEntry = 14;
constexpr size_t kFileEntry = 16;

// A resource's bytes; empty when the module lacks it.
std::vector<std::uint8_t> Resource(HMODULE module, LPCSTR name, WORD type) {
  HRSRC found = FindResourceA(module, name, MAKEINTRESOURCEA(type));
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* bytes = loaded ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
  if (!bytes) return {};
  return std::vector<std::uint8_t>(bytes, bytes + SizeofResource(module, found));
}

WORD Word(const std::uint8_t* at) {
  return static_cast<WORD>(at[0] | (at[1] << 8));
}

// Writes the low bytes of value, lowest first, as the icon format stores them: 1038 over 4 bytes
// becomes 0E 04 00 00. The space must already exist in out.
void PutWord(std::vector<std::uint8_t>& out, size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

wxIcon ProgramIcon() {
  HMODULE module = GetModuleHandleA(nullptr);
  const std::vector<std::uint8_t> group = Resource(module, "\"IDI_ICON1\"", kGroupIconType);
  if (group.size() < kGroupHeader) return wxIcon();
  const size_t count = Word(&group[4]);
  // The count comes from the resource itself, so the size is checked before an entry is read: two
  // entries need 6 + 2 * 14 = 34 bytes.
  if (group.size() < kGroupHeader + count * kGroupEntry) return wxIcon();
  std::vector<std::vector<std::uint8_t>> images;
  for (size_t i = 0; i < count; ++i) {
    const WORD id = Word(&group[kGroupHeader + i * kGroupEntry + 12]);
    images.push_back(Resource(module, MAKEINTRESOURCEA(id), kIconType));
  }
  // The file's directory is the group's, each entry with the image's offset for its id.
  std::vector<std::uint8_t> file(kGroupHeader + count * kFileEntry);
  std::memcpy(file.data(), group.data(), kGroupHeader);
  for (size_t i = 0; i < count; ++i) {
    const std::uint8_t* entry = &group[kGroupHeader + i * kGroupEntry];
    const size_t at = kGroupHeader + i * kFileEntry;
    std::memcpy(&file[at], entry, 8);
    PutWord(file, at + 8, static_cast<std::uint32_t>(images[i].size()), 4);
    // The image is about to be appended, so the current size is its offset. With two images the
    // first starts at 6 + 2 * 16 = 38, and if it has 1000 bytes the second starts at 1038. The
    // entry is addressed by index because the insert can move the storage.
    PutWord(file, at + 12, static_cast<std::uint32_t>(file.size()), 4);
    file.insert(file.end(), images[i].begin(), images[i].end());
  }
  wxMemoryInputStream stream(file.data(), file.size());
  wxImage image;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO) || !image.LoadFile(stream, wxBITMAP_TYPE_ICO))
    return wxIcon();
  wxIcon icon;
  icon.CopyFromBitmap(wxBitmap(image));
  return icon;
}
