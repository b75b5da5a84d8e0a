// Writing dialog templates, version blocks and the resource image in Windows' layouts.
#include "forms.h"

#include <cstring>

#include "platform/internal/resource_image.h"

namespace qvxrc {
namespace {

// The DS_SETFONT bit of a dialog's style. A reader of the template expects the font fields only
// when it is set.
constexpr std::uint32_t kDsSetFont = 0x40;

// Writes a field that may be empty, a number or a string, told apart by its first word: 0 for
// none, 0xFFFF before a number, otherwise the text itself. Ordinal 0x80 becomes the words 0xFFFF
// 0x0080.
void WriteNameOrOrdinal(ByteWriter& w, const NameOrOrdinal& n) {
  switch (n.kind) {
    case NameOrOrdinal::Kind::kNone:
      w.U16(0);
      break;
    case NameOrOrdinal::Kind::kOrdinal:
      w.U16(0xFFFF);
      w.U16(n.ordinal);
      break;
    case NameOrOrdinal::Kind::kString:
      w.Wide(ToUtf16(n.text));
      break;
  }
}

// Writes a node and, by recursion, all nodes below it. The padding comes before start is taken, so
// it counts towards the parent's length and not the node's own.
void WriteVersionNode(ByteWriter& w, const VersionNode& node) {
  w.Align(4);
  size_t start = w.size();
  w.U16(0);  // wLength, patched below
  // The value's length is in characters for text, with the terminator, but in bytes for binary
  // data: the text "1.0" gives 4, and so do four bytes.
  if (!node.has_value)
    w.U16(0);
  else if (node.text)
    w.U16(static_cast<std::uint32_t>(node.text_value.size() + 1));
  else
    w.U16(static_cast<std::uint32_t>(node.binary_value.size()));
  w.U16(node.text ? 1 : 0);
  w.Wide(ToUtf16(node.key));
  w.Align(4);
  if (node.has_value) {
    if (node.text)
      w.Wide(node.text_value);
    else
      w.Bytes(node.binary_value);
  }
  // The children must be written before the patch, since a node's length spans them too.
  for (const VersionNode& child : node.children) WriteVersionNode(w, child);
  w.Patch16(start, static_cast<std::uint32_t>(w.size() - start));
}

}  // namespace

// Writes the DLGTEMPLATEEX layout when extended is set and DLGTEMPLATE otherwise. The two differ
// in field order and widths, so each branch has to keep its own sequence.
std::vector<std::uint8_t> WriteDialog(const DialogForm& d) {
  ByteWriter w;
  if (d.extended) {
    // The version 1 and the mark 0xFFFF tell a reader that this is the extended form. In it the
    // extended style comes before the style, the reverse of the plain form.
    w.U16(1);
    w.U16(0xFFFF);
    w.U32(d.help_id);
    w.U32(d.ex_style);
    w.U32(d.style);
  } else {
    w.U32(d.style);
    w.U32(d.ex_style);
  }
  w.U16(static_cast<std::uint32_t>(d.controls.size()));
  // The casts keep the low 16 bits, so a position of -10 is stored as 0xFFF6.
  w.U16(static_cast<std::uint16_t>(d.x));
  w.U16(static_cast<std::uint16_t>(d.y));
  w.U16(static_cast<std::uint16_t>(d.cx));
  w.U16(static_cast<std::uint16_t>(d.cy));
  WriteNameOrOrdinal(w, d.menu);
  WriteNameOrOrdinal(w, d.class_name);
  w.Wide(ToUtf16(d.caption));
  if (d.style & kDsSetFont) {
    w.U16(d.point_size);
    if (d.extended) {
      w.U16(d.weight);
      w.U8(d.italic);
      w.U8(d.charset);
    }
    w.Wide(ToUtf16(d.face));
  }
  for (const DialogControl& c : d.controls) {
    // Every control starts on a 4-byte boundary. Padding before each one, not after, leaves none
    // behind the last.
    w.Align(4);
    if (d.extended) {
      w.U32(c.help_id);
      w.U32(c.ex_style);
      w.U32(c.style);
    } else {
      w.U32(c.style);
      w.U32(c.ex_style);
    }
    w.U16(static_cast<std::uint16_t>(c.x));
    w.U16(static_cast<std::uint16_t>(c.y));
    w.U16(static_cast<std::uint16_t>(c.cx));
    w.U16(static_cast<std::uint16_t>(c.cy));
    // The plain form has only 16 bits for the id, so 0xFFFFFFFF, the usual id of static text, is
    // stored as 0xFFFF.
    if (d.extended)
      w.U32(c.id);
    else
      w.U16(c.id & 0xFFFF);
    WriteNameOrOrdinal(w, c.class_name);
    WriteNameOrOrdinal(w, c.text);
    w.U16(0);  // no creation data
  }
  return std::move(w.bytes());
}

// Writes the root node by hand in the layout of WriteVersionNode, with the fixed file information
// as its binary value and the given nodes as its children.
std::vector<std::uint8_t> WriteVersion(const VersionFixed& f,
                                       const std::vector<VersionNode>& children) {
  ByteWriter w;
  w.U16(0);
  w.U16(52);  // sizeof(VS_FIXEDFILEINFO)
  w.U16(0);
  w.Wide(u"VS_VERSION_INFO");
  w.Align(4);
  // From the signature to the two zeros of the file date there are thirteen 32-bit values, the 52
  // bytes announced above. The two must change together.
  w.U32(0xFEEF04BD);
  w.U32(0x00010000);
  w.U32(f.file_ms);
  w.U32(f.file_ls);
  w.U32(f.product_ms);
  w.U32(f.product_ls);
  w.U32(f.flags_mask);
  w.U32(f.flags);
  w.U32(f.os);
  w.U32(f.type);
  w.U32(f.subtype);
  w.U32(0);
  w.U32(0);
  for (const VersionNode& child : children) WriteVersionNode(w, child);
  w.Patch16(0, static_cast<std::uint32_t>(w.size()));
  return std::move(w.bytes());
}

// Lays out one block: header, entries, names, data. Offsets count from the start of the image.
std::vector<std::uint8_t> BuildImage(const std::vector<CompiledResource>& resources) {
  using platform::resources::ResourceImageEntry;
  using platform::resources::ResourceImageHeader;
  ByteWriter names, data;
  std::vector<ResourceImageEntry> entries(resources.size());
  const std::uint32_t fixed = static_cast<std::uint32_t>(
      sizeof(ResourceImageHeader) + entries.size() * sizeof(ResourceImageEntry));
  // Names first, then data; offsets are fixed up once the names' size is known.
  std::vector<std::uint32_t> type_at(resources.size()), name_at(resources.size());
  // Returns the name's place among the names plus one. If "MENU" comes first it returns 1 and
  // takes 8 bytes with its zero and padding, so the next name returns 9.
  auto put_name = [&](const ResourceKey& key) -> std::uint32_t {
    if (key.is_number) return 0;
    std::uint32_t at = static_cast<std::uint32_t>(names.size());
    for (char c : key.text) names.U8(static_cast<std::uint8_t>(c));
    names.U8(0);
    names.Align(4);
    return at + 1;  // +1 so that 0 still means "a number"
  };
  for (size_t i = 0; i < resources.size(); ++i) {
    type_at[i] = put_name(resources[i].type);
    name_at[i] = put_name(resources[i].name);
  }
  // Must come before data_base is worked out, which counts this padding as part of the names.
  names.Align(8);
  const std::uint32_t data_base = fixed + static_cast<std::uint32_t>(names.size());
  for (size_t i = 0; i < resources.size(); ++i) {
    const CompiledResource& r = resources[i];
    ResourceImageEntry& e = entries[i];
    e = {};
    e.type_id = r.type.is_number ? r.type.number : 0;
    e.type_name_offset = type_at[i] ? fixed + type_at[i] - 1 : 0;
    e.name_id = r.name.is_number ? r.name.number : 0;
    e.name_name_offset = name_at[i] ? fixed + name_at[i] - 1 : 0;
    e.language = r.language;
    // Aligning before the offset is taken keeps the padding out of both data_offset and data_size.
    data.Align(8);
    e.data_offset = data_base + static_cast<std::uint32_t>(data.size());
    e.data_size = static_cast<std::uint32_t>(r.data.size());
    data.Bytes(r.data);
  }
  data.Align(8);
  ResourceImageHeader h{};
  std::memcpy(h.magic, platform::resources::kImageMagic, sizeof(h.magic));
  h.size = data_base + static_cast<std::uint32_t>(data.size());
  h.count = static_cast<std::uint32_t>(entries.size());
  h.entries_offset = sizeof(ResourceImageHeader);
  std::vector<std::uint8_t> image(h.size);
  std::memcpy(image.data(), &h, sizeof(h));
  if (!entries.empty())
    std::memcpy(image.data() + sizeof(h), entries.data(), entries.size() * sizeof(entries[0]));
  // The size tests here and above keep memcpy from being handed the null pointer that an empty
  // vector may give.
  if (names.size()) std::memcpy(image.data() + fixed, names.bytes().data(), names.size());
  if (data.size()) std::memcpy(image.data() + data_base, data.bytes().data(), data.size());
  return image;
}

}  // namespace qvxrc
