// The binary forms of resources as Windows keeps them: a little-endian byte writer, dialog
// templates (DLGTEMPLATE and DLGTEMPLATEEX), string blocks, version blocks and icon groups.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rc_script.h"

namespace qvxrc {

class ByteWriter {
 public:
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void U16(std::uint32_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void Wide(const std::u16string& s, bool terminate = true) {
    for (char16_t c : s) U16(c);
    if (terminate) U16(0);
  }
  void Bytes(const std::vector<std::uint8_t>& b) {
    bytes_.insert(bytes_.end(), b.begin(), b.end());
  }
  void Align(size_t n) {
    while (bytes_.size() % n) U8(0);
  }
  void Patch16(size_t at, std::uint32_t v) {
    bytes_[at] = static_cast<std::uint8_t>(v);
    bytes_[at + 1] = static_cast<std::uint8_t>(v >> 8);
  }
  size_t size() const { return bytes_.size(); }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// A name or ordinal field of a template (sz_Or_Ord): absent, a number or a string.
struct NameOrOrdinal {
  enum class Kind { kNone, kOrdinal, kString } kind = Kind::kNone;
  std::uint16_t ordinal = 0;
  std::string text;
};

struct DialogControl {
  std::uint32_t style = 0, ex_style = 0, help_id = 0;
  std::int32_t x = 0, y = 0, cx = 0, cy = 0;
  std::uint32_t id = 0;
  NameOrOrdinal class_name;  // predefined classes as their ordinals 0x80..0x85
  NameOrOrdinal text;
};

struct DialogForm {
  bool extended = false;
  std::uint32_t style = 0, ex_style = 0, help_id = 0;
  std::int32_t x = 0, y = 0, cx = 0, cy = 0;
  NameOrOrdinal menu, class_name;
  std::string caption;
  bool has_font = false;
  std::uint16_t point_size = 0, weight = 0;
  std::uint8_t italic = 0, charset = 1;
  std::string face;
  std::vector<DialogControl> controls;
};
std::vector<std::uint8_t> WriteDialog(const DialogForm& d);

// A VERSIONINFO node: a block (children) or a value (text or binary words).
struct VersionNode {
  std::string key;
  bool text = true;
  std::u16string text_value;  // a text value, without its terminating null
  std::vector<std::uint8_t> binary_value;
  bool has_value = false;
  std::vector<VersionNode> children;
};
struct VersionFixed {
  std::uint32_t file_ms = 0, file_ls = 0, product_ms = 0, product_ls = 0;
  std::uint32_t flags_mask = 0, flags = 0, os = 0, type = 0, subtype = 0;
};
std::vector<std::uint8_t> WriteVersion(const VersionFixed& fixed,
                                       const std::vector<VersionNode>& children);

}  // namespace qvxrc
