// A reader of Shell Link (".lnk") files for the tests: the target, texts and icon that the
// shell's link object wrote.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace engine_test {

// The parts of a Shell Link file that the link object was given.
struct ParsedLink {
  bool valid = false;
  std::string target, description, working_dir, arguments, icon;
  int icon_index = 0;
};

inline std::uint32_t LinkU32(const std::string& s, size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}
inline std::uint16_t LinkU16(const std::string& s, size_t at) {
  std::uint16_t v = 0;
  std::memcpy(&v, s.data() + at, 2);
  return v;
}

inline ParsedLink ParseLink(const std::string& s) {
  static const unsigned char kClsid[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                           0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
  ParsedLink link;
  if (s.size() < 0x4C || LinkU32(s, 0) != 0x4C || std::memcmp(s.data() + 4, kClsid, 16) != 0)
    return link;
  const std::uint32_t flags = LinkU32(s, 0x14);
  link.icon_index = static_cast<int>(LinkU32(s, 0x38));
  size_t at = 0x4C;
  if (flags & 0x1) at += 2 + LinkU16(s, at);
  if (flags & 0x2) {
    const std::uint32_t size = LinkU32(s, at);
    const std::uint32_t info_flags = LinkU32(s, at + 8);
    if (info_flags & 0x1) link.target = std::string(s.c_str() + at + LinkU32(s, at + 16));
    at += size;
  }
  const bool unicode = (flags & 0x80) != 0;
  std::string* fields[] = {&link.description, nullptr, &link.working_dir, &link.arguments,
                           &link.icon};
  const std::uint32_t bits[] = {0x4, 0x8, 0x10, 0x20, 0x40};
  for (int i = 0; i < 5; ++i) {
    if (!(flags & bits[i])) continue;
    if (at + 2 > s.size()) return link;
    const std::uint16_t count = LinkU16(s, at);
    at += 2;
    std::string text;
    for (std::uint16_t c = 0; c < count; ++c) {
      text += unicode ? static_cast<char>(LinkU16(s, at + 2 * c)) : s[at + c];
    }
    at += unicode ? 2u * count : count;
    if (fields[i]) *fields[i] = text;
  }
  link.valid = true;
  return link;
}

}  // namespace engine_test
