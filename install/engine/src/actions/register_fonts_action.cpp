// The "RegisterFont" action: the copy, the font table, the registry's font list, and the
// reading of a name from a TrueType file's naming table. Font files come from outside, so
// every offset and length is checked against the file before anything is read.
#include "engine/actions/register_fonts_action.h"

#include <cstring>
#include <ostream>
#include <vector>

#include <windows.h>

#include "engine/actions/file_action.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/text_compare.h"

namespace {

constexpr const char k9xFontsKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Fonts";
constexpr const char kNtFontsKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

constexpr std::uint16_t kFamilyNameId = 1;
constexpr std::uint16_t kStyleNameId = 2;
constexpr DWORD kOffsetTableSize = 12;
constexpr DWORD kTableRecordSize = 16;
constexpr DWORD kNamingHeaderSize = 6;
constexpr DWORD kNameRecordSize = 12;

// Reads a font file at given offsets, refusing every read that would go past its end.
class FontFile {
 public:
  explicit FontFile(const CStdString& path) {
    handle_ = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) return;
    DWORD high = 0;
    const DWORD low = GetFileSize(handle_, &high);
    size_ = (static_cast<std::uint64_t>(high) << 32) | low;
  }
  ~FontFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

  bool Read(std::uint64_t offset, DWORD count, void* bytes) {
    if (!IsOpen() || offset > size_ || count > size_ - offset) return false;
    LONG high = static_cast<LONG>(offset >> 32);
    if (SetFilePointer(handle_, static_cast<LONG>(offset & 0xFFFFFFFFu), &high, FILE_BEGIN) ==
            INVALID_SET_FILE_POINTER &&
        GetLastError() != NO_ERROR)
      return false;
    DWORD read = 0;
    return ReadFile(handle_, bytes, count, &read, nullptr) && read == count;
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  std::uint64_t size_ = 0;
};

std::uint16_t Big16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}
std::uint32_t Big32(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// The font file's naming table: where it starts and where its strings are.
struct NamingTable {
  std::uint64_t offset = 0;
  std::uint16_t count = 0;
  std::uint16_t storage = 0;
};

bool FindNamingTable(FontFile& file, NamingTable& table) {
  unsigned char header[kOffsetTableSize];
  if (!file.Read(0, sizeof(header), header)) return false;
  if (Big16(header) != 1 || Big16(header + 2) != 0) return false;  // TrueType outlines, 1.0
  const std::uint16_t tables = Big16(header + 4);
  for (std::uint16_t i = 0; i < tables; ++i) {
    unsigned char record[kTableRecordSize];
    if (!file.Read(kOffsetTableSize + std::uint64_t{i} * kTableRecordSize, sizeof(record), record))
      return false;
    if (CompareTextNoCase(CStdString(reinterpret_cast<const char*>(record), 4).c_str(), "name") !=
        0)
      continue;
    table.offset = Big32(record + 8);
    unsigned char naming[kNamingHeaderSize];
    if (!file.Read(table.offset, sizeof(naming), naming)) return false;
    table.count = Big16(naming + 2);
    table.storage = Big16(naming + 4);
    return true;
  }
  return false;
}

}  // namespace

RegisterFontsAction::RegisterFontsAction(ActionParams& params) {
  mWeight = 1;
  FitActionParams(params, 2);
  mFontSource = params[0];
  mFontDestination = params[1];
  params.clear();
}

bool RegisterFontsAction::IsEqual(Action& other) {
  auto* fonts = dynamic_cast<RegisterFontsAction*>(&other);
  return fonts && fonts->mFontSource.EqualsNoCase(mFontSource.c_str()) &&
         fonts->mFontName.EqualsNoCase(mFontName.c_str());
}

bool RegisterFontsAction::GetFontInfoFromFile(const CStdString& fontFile, std::uint16_t nameId,
                                              CStdString& text) {
  text.clear();
  if (fontFile.empty()) {
    GetDebugLog() << "RegisterFontsAction::GetFontInfoFromFile: fontFile is NULL.  Can't continue. "
                  << std::endl;
    return false;
  }
  FontFile file(fontFile);
  NamingTable table;
  if (!file.IsOpen() || !FindNamingTable(file, table) || table.count == 0) return false;
  bool found = false;
  for (std::uint16_t i = 0; i < table.count; ++i) {
    unsigned char record[kNameRecordSize];
    if (!file.Read(table.offset + kNamingHeaderSize + std::uint64_t{i} * kNameRecordSize,
                   sizeof(record), record))
      break;
    if (Big16(record + 6) != nameId) continue;
    found = true;
    const std::uint16_t length = Big16(record + 8);
    if (length == 0) continue;
    std::vector<char> bytes(length);
    // A string outside the file gives no name; the next record may.
    if (!file.Read(table.offset + table.storage + Big16(record + 10), length, bytes.data()))
      continue;
    text = CStdString(bytes.data(), strnlen(bytes.data(), length));
    if (!text.empty()) return true;
  }
  return found;
}

void RegisterFontsAction::GetFontName(const CStdString& fontFile, CStdString& name) {
  CStdString family, style;
  GetFontInfoFromFile(fontFile, kFamilyNameId, family);
  GetFontInfoFromFile(fontFile, kStyleNameId, style);
  name = family;
  if (!style.EqualsNoCase("Regular")) name += " " + style;
}

bool RegisterFontsAction::RegisterFont(const CStdString& fontFile, const CStdString& fileName,
                                       const CStdString& displayName) {
  if (AddFontResourceA(fontFile.c_str()) == 0) {
    GetDebugLog() << "RegisterFontsAction::RegisterFont: failed to add font resource." << std::endl;
    return false;
  }
  ActionParams entry = {"add",       "HKLM", OSInfo().Is9X() ? k9xFontsKey : kNtFontsKey,
                        displayName, "STR",  fileName};
  parseParameters(entry);
  if (!addKey()) {
    GetDebugLog() << "RegisterFontsAction::Perform: failed to make the registry "
                  << " entry for the font " << displayName << "." << std::endl;
    return false;
  }
  return true;
}

bool RegisterFontsAction::Perform() {
  ActionParams copy_fields = {"COPY", mFontSource, mFontDestination};
  FileAction copy(copy_fields);
  if (mFontSource.Find('*') < 0) {
    const DirectoryIterator found{PathObject(mFontSource)};
    GetFontName(mFontSource, mFontName);
    copy.Perform();
    const CStdString file_name =
        found.valid ? found.GetFileName() : PathObject(mFontSource).GetFileName();
    return RegisterFont(mFontSource, file_name, mFontName);
  }
  DirectoryIterator it{PathObject(mFontSource)};
  if (!it.valid) {
    GetDebugLog() << "RegisterFontsAction::Perform: Source path is invalid: " << mFontSource
                  << std::endl;
    return false;
  }
  copy.Perform();
  for (; it.valid; it.Next()) {
    if (it.IsDirectory()) continue;
    const CStdString path = it.GetPath().GetFullPath();
    GetFontName(path, mFontName);
    RegisterFont(path, it.GetFileName(), mFontName);
  }
  return true;
}
