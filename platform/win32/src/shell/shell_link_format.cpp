// Writing and reading Shell Link files. Strings are written in UTF-16 (IsUnicode); both forms
// are read. An ID list in a file that another shell wrote is passed over: the target comes from
// the LinkInfo.
#include "shell_link_format.h"

#include <cstring>

#include "platform/text.h"

namespace platform::shell_link {
namespace {

enum LinkFlags : std::uint32_t {
  kHasLinkTargetIDList = 0x1,
  kHasLinkInfo = 0x2,
  kHasName = 0x4,
  kHasRelativePath = 0x8,
  kHasWorkingDir = 0x10,
  kHasArguments = 0x20,
  kHasIconLocation = 0x40,
  kIsUnicode = 0x80,
};
constexpr std::uint32_t kVolumeIDAndLocalBasePath = 0x1;
constexpr std::uint32_t kCommonNetworkRelativeLinkAndPathSuffix = 0x2;
constexpr std::uint32_t kLinkInfoHeaderSize = 0x1C;

// The link CLSID 00021401-0000-0000-C000-000000000046 as stored.
constexpr unsigned char kLinkClsid[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                          0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

void Put16(std::string* out, std::uint16_t v) {
  out->push_back(static_cast<char>(v & 0xFF));
  out->push_back(static_cast<char>(v >> 8));
}
void Put32(std::string* out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutTime(std::string* out, const FILETIME& t) {
  Put32(out, t.dwLowDateTime);
  Put32(out, t.dwHighDateTime);
}
void Set32(std::string* out, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) (*out)[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A bounds-checked little-endian reader.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool U16(size_t at, std::uint16_t* v) const {
    if (at > bytes_.size() || bytes_.size() - at < 2) return false;
    *v = static_cast<std::uint16_t>(Byte(at) | Byte(at + 1) << 8);
    return true;
  }
  bool U32(size_t at, std::uint32_t* v) const {
    if (at > bytes_.size() || bytes_.size() - at < 4) return false;
    *v = Byte(at) | Byte(at + 1) << 8 | Byte(at + 2) << 16 |
         static_cast<std::uint32_t>(Byte(at + 3)) << 24;
    return true;
  }
  // A NUL-terminated ANSI string starting at `at`, inside [at, end).
  bool CString(size_t at, size_t end, std::string* s) const {
    if (end > bytes_.size() || at >= end) return false;
    size_t nul = bytes_.find('\0', at);
    if (nul == std::string_view::npos || nul >= end) return false;
    *s = std::string(bytes_.substr(at, nul - at));
    return true;
  }
  std::string_view Slice(size_t at, size_t size) const { return bytes_.substr(at, size); }
  size_t size() const { return bytes_.size(); }

 private:
  std::uint32_t Byte(size_t at) const { return static_cast<unsigned char>(bytes_[at]); }
  std::string_view bytes_;
};

bool PutString(std::string* out, const std::string& ansi) {
  std::u16string wide = Utf8ToUtf16(AnsiToUtf8(ansi));
  if (wide.size() > 0xFFFF) return false;
  Put16(out, static_cast<std::uint16_t>(wide.size()));
  for (char16_t c : wide) Put16(out, static_cast<std::uint16_t>(c));
  return true;
}

// The share and the rest of a UNC path: "\\PC2\C$" and "dir\tool.exe".
bool SplitUnc(const std::string& path, std::string* share, std::string* suffix) {
  if (path.size() < 3 || path[0] != '\\' || path[1] != '\\') return false;
  size_t computer_end = path.find('\\', 2);
  if (computer_end == std::string::npos) return false;
  size_t share_end = path.find('\\', computer_end + 1);
  *share = path.substr(0, share_end);
  *suffix = share_end == std::string::npos ? "" : path.substr(share_end + 1);
  return true;
}

std::string LinkInfo(const LinkData& link) {
  std::string info(kLinkInfoHeaderSize, '\0');
  Set32(&info, 4, kLinkInfoHeaderSize);
  std::string share, suffix;
  if (SplitUnc(link.target, &share, &suffix)) {
    Set32(&info, 8, kCommonNetworkRelativeLinkAndPathSuffix);
    Set32(&info, 20, static_cast<std::uint32_t>(info.size()));
    std::string net;
    Put32(&net, 0);     // size, set below
    Put32(&net, 0);     // no device name, no provider type
    Put32(&net, 0x14);  // the net name follows the fixed part
    Put32(&net, 0);
    Put32(&net, 0);
    net += share;
    net.push_back('\0');
    Set32(&net, 0, static_cast<std::uint32_t>(net.size()));
    info += net;
  } else {
    Set32(&info, 8, kVolumeIDAndLocalBasePath);
    Set32(&info, 12, static_cast<std::uint32_t>(info.size()));
    std::string volume;
    Put32(&volume, 0);  // size, set below
    Put32(&volume, link.drive_type);
    Put32(&volume, link.drive_serial);
    Put32(&volume, 0x10);  // the label follows the fixed part
    volume += link.volume_label;
    volume.push_back('\0');
    Set32(&volume, 0, static_cast<std::uint32_t>(volume.size()));
    info += volume;
    Set32(&info, 16, static_cast<std::uint32_t>(info.size()));
    info += link.target;
    info.push_back('\0');
    suffix.clear();
  }
  Set32(&info, 24, static_cast<std::uint32_t>(info.size()));
  info += suffix;
  info.push_back('\0');
  Set32(&info, 0, static_cast<std::uint32_t>(info.size()));
  return info;
}

bool ReadLinkInfo(const Reader& r, size_t at, std::string* target, LinkData* link) {
  std::uint32_t size = 0, header = 0, flags = 0, volume = 0, base = 0, net = 0, suffix_at = 0;
  if (!r.U32(at, &size) || size < kLinkInfoHeaderSize || size > r.size() - at) return false;
  if (!r.U32(at + 4, &header) || !r.U32(at + 8, &flags) || !r.U32(at + 12, &volume) ||
      !r.U32(at + 16, &base) || !r.U32(at + 20, &net) || !r.U32(at + 24, &suffix_at))
    return false;
  const size_t end = at + size;
  std::string suffix;
  if (suffix_at && !r.CString(at + suffix_at, end, &suffix)) return false;
  if (flags & kVolumeIDAndLocalBasePath) {
    std::string path;
    if (!r.CString(at + base, end, &path)) return false;
    std::uint32_t volume_size = 0, label_at = 0;
    if (volume && r.U32(at + volume, &volume_size) && volume_size >= 0x10 &&
        volume_size <= end - (at + volume)) {
      r.U32(at + volume + 4, &link->drive_type);
      r.U32(at + volume + 8, &link->drive_serial);
      if (r.U32(at + volume + 12, &label_at) && label_at >= 0x10 && label_at < volume_size)
        r.CString(at + volume + label_at, at + volume + volume_size, &link->volume_label);
    }
    *target = path + suffix;
    return true;
  }
  if (flags & kCommonNetworkRelativeLinkAndPathSuffix) {
    std::uint32_t net_size = 0, name_at = 0;
    if (!r.U32(at + net, &net_size) || net_size < 0x14 || net_size > end - (at + net) ||
        !r.U32(at + net + 8, &name_at))
      return false;
    std::string share;
    if (!r.CString(at + net + name_at, at + net + net_size, &share)) return false;
    *target = suffix.empty() ? share : share + "\\" + suffix;
    return true;
  }
  return true;  // a LinkInfo that locates nothing
}

bool ReadString(const Reader& r, size_t* at, bool unicode, std::string* out) {
  std::uint16_t count = 0;
  if (!r.U16(*at, &count)) return false;
  *at += 2;
  const size_t bytes = unicode ? count * 2u : count;
  if (bytes > r.size() - *at) return false;
  std::string_view raw = r.Slice(*at, bytes);
  *at += bytes;
  if (!unicode) {
    *out = std::string(raw);
    return true;
  }
  std::u16string wide;
  for (size_t i = 0; i + 1 < raw.size(); i += 2)
    wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(raw[i]) |
                                         static_cast<unsigned char>(raw[i + 1]) << 8));
  *out = Utf8ToAnsi(Utf16ToUtf8(wide));
  return true;
}

}  // namespace

bool Write(const LinkData& link, std::string* bytes) {
  std::uint32_t flags = kIsUnicode;
  if (!link.target.empty()) flags |= kHasLinkInfo;
  if (!link.description.empty()) flags |= kHasName;
  if (!link.relative_path.empty()) flags |= kHasRelativePath;
  if (!link.working_dir.empty()) flags |= kHasWorkingDir;
  if (!link.arguments.empty()) flags |= kHasArguments;
  if (!link.icon_path.empty()) flags |= kHasIconLocation;

  std::string out;
  Put32(&out, kHeaderSize);
  out.append(reinterpret_cast<const char*>(kLinkClsid), sizeof kLinkClsid);
  Put32(&out, flags);
  Put32(&out, link.file_attributes);
  PutTime(&out, link.creation);
  PutTime(&out, link.access);
  PutTime(&out, link.write);
  Put32(&out, link.file_size);
  Put32(&out, static_cast<std::uint32_t>(link.icon_index));
  Put32(&out, link.show);
  Put16(&out, link.hotkey);
  Put16(&out, 0);
  Put32(&out, 0);
  Put32(&out, 0);
  if (flags & kHasLinkInfo) out += LinkInfo(link);
  for (auto [flag, text] :
       {std::pair{kHasName, &link.description}, std::pair{kHasRelativePath, &link.relative_path},
        std::pair{kHasWorkingDir, &link.working_dir}, std::pair{kHasArguments, &link.arguments},
        std::pair{kHasIconLocation, &link.icon_path}}) {
    if ((flags & flag) && !PutString(&out, *text)) return false;
  }
  Put32(&out, 0);  // no extra data blocks
  *bytes = std::move(out);
  return true;
}

bool Read(std::string_view bytes, LinkData* link) {
  Reader r(bytes);
  std::uint32_t header = 0, flags = 0;
  if (!r.U32(0, &header) || header != kHeaderSize || bytes.size() < kHeaderSize) return false;
  if (std::memcmp(bytes.data() + 4, kLinkClsid, sizeof kLinkClsid) != 0) return false;
  LinkData out;
  std::uint32_t icon = 0;
  r.U32(20, &flags);
  r.U32(24, &out.file_attributes);
  r.U32(28, &out.creation.dwLowDateTime);
  r.U32(32, &out.creation.dwHighDateTime);
  r.U32(36, &out.access.dwLowDateTime);
  r.U32(40, &out.access.dwHighDateTime);
  r.U32(44, &out.write.dwLowDateTime);
  r.U32(48, &out.write.dwHighDateTime);
  r.U32(52, &out.file_size);
  r.U32(56, &icon);
  out.icon_index = static_cast<int>(icon);
  r.U32(60, &out.show);
  r.U16(64, &out.hotkey);
  size_t at = kHeaderSize;
  if (flags & kHasLinkTargetIDList) {
    std::uint16_t size = 0;
    if (!r.U16(at, &size) || size > bytes.size() - at - 2) return false;
    at += 2 + size;
  }
  if (flags & kHasLinkInfo) {
    std::uint32_t size = 0;
    if (!r.U32(at, &size) || !ReadLinkInfo(r, at, &out.target, &out)) return false;
    at += size;
  }
  const bool unicode = flags & kIsUnicode;
  for (auto [flag, text] :
       {std::pair{kHasName, &out.description}, std::pair{kHasRelativePath, &out.relative_path},
        std::pair{kHasWorkingDir, &out.working_dir}, std::pair{kHasArguments, &out.arguments},
        std::pair{kHasIconLocation, &out.icon_path}}) {
    if ((flags & flag) && !ReadString(r, &at, unicode, text)) return false;
  }
  *link = std::move(out);
  return true;
}

}  // namespace platform::shell_link
