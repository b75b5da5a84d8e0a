// Building the binary VS_VERSIONINFO block: a tree of nodes, each a length, a value length, a
// type, a UTF-16 key and a value, aligned on 32 bits from the start of the block.
#include <cstring>
#include <string>

#include "platform/text.h"
#include "platform/version_record.h"
#include "winver.h"

namespace platform::version {
namespace {

struct Node {
  std::u16string key;
  std::vector<BYTE> value;
  WORD value_length = 0;  // bytes for binary values, characters for text
  WORD type = 1;          // 0 binary, 1 text
  std::vector<Node> children;
};

void Pad(std::vector<BYTE>& out) {
  while (out.size() % 4) out.push_back(0);
}

void Put16(std::vector<BYTE>& out, size_t at, WORD v) {
  out[at] = static_cast<BYTE>(v & 0xFF);
  out[at + 1] = static_cast<BYTE>(v >> 8);
}

// Appends a node; `out` is the whole block so that alignment counts from its start.
void Emit(std::vector<BYTE>& out, const Node& node) {
  Pad(out);
  const size_t start = out.size();
  out.resize(start + 6);
  Put16(out, start + 2, node.value_length);
  Put16(out, start + 4, node.type);
  for (char16_t c : node.key) {
    out.push_back(static_cast<BYTE>(c & 0xFF));
    out.push_back(static_cast<BYTE>(c >> 8));
  }
  out.push_back(0);
  out.push_back(0);
  if (!node.value.empty()) {
    Pad(out);
    out.insert(out.end(), node.value.begin(), node.value.end());
  }
  for (const Node& child : node.children) Emit(out, child);
  Put16(out, start, static_cast<WORD>(out.size() - start));
}

Node Text(const std::string& key, const std::string& ansi) {
  Node n;
  n.key = Utf8ToUtf16(AnsiToUtf8(key));
  std::u16string text = Utf8ToUtf16(AnsiToUtf8(ansi));
  for (char16_t c : text) {
    n.value.push_back(static_cast<BYTE>(c & 0xFF));
    n.value.push_back(static_cast<BYTE>(c >> 8));
  }
  n.value.push_back(0);
  n.value.push_back(0);
  n.value_length = static_cast<WORD>(text.size() + 1);
  return n;
}

std::string Dotted(const std::array<WORD, 4>& v) {
  return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
         std::to_string(v[3]);
}

}  // namespace

std::vector<BYTE> BuildBlock(const VersionRecord& record) {
  VS_FIXEDFILEINFO fixed{};
  fixed.dwSignature = VS_FFI_SIGNATURE;
  fixed.dwStrucVersion = VS_FFI_STRUCVERSION;
  fixed.dwFileVersionMS = (DWORD{record.file_version[0]} << 16) | record.file_version[1];
  fixed.dwFileVersionLS = (DWORD{record.file_version[2]} << 16) | record.file_version[3];
  fixed.dwProductVersionMS = (DWORD{record.product_version[0]} << 16) | record.product_version[1];
  fixed.dwProductVersionLS = (DWORD{record.product_version[2]} << 16) | record.product_version[3];
  fixed.dwFileFlagsMask = 0x3F;
  fixed.dwFileOS = VOS_NT_WINDOWS32;
  fixed.dwFileType = record.file_type;

  Node root;
  root.key = u"VS_VERSION_INFO";
  root.type = 0;
  root.value.resize(sizeof fixed);
  std::memcpy(root.value.data(), &fixed, sizeof fixed);
  root.value_length = sizeof fixed;

  char table_name[9];
  std::snprintf(table_name, sizeof table_name, "%04x%04x", record.language, record.code_page);
  Node table;
  table.key = Utf8ToUtf16(table_name);
  bool has_file_version = false, has_product_version = false;
  for (const auto& [key, value] : record.strings) {
    table.children.push_back(Text(key, value));
    has_file_version |= EqualNoCase(key, "FileVersion");
    has_product_version |= EqualNoCase(key, "ProductVersion");
  }
  if (!has_file_version) table.children.push_back(Text("FileVersion", Dotted(record.file_version)));
  if (!has_product_version)
    table.children.push_back(Text("ProductVersion", Dotted(record.product_version)));
  Node strings;
  strings.key = u"StringFileInfo";
  strings.children.push_back(table);

  Node translation;
  translation.key = u"Translation";
  translation.type = 0;
  translation.value = {
      static_cast<BYTE>(record.language & 0xFF), static_cast<BYTE>(record.language >> 8),
      static_cast<BYTE>(record.code_page & 0xFF), static_cast<BYTE>(record.code_page >> 8)};
  translation.value_length = 4;
  Node vars;
  vars.key = u"VarFileInfo";
  vars.children.push_back(translation);

  root.children.push_back(strings);
  root.children.push_back(vars);
  std::vector<BYTE> out;
  Emit(out, root);
  return out;
}

}  // namespace platform::version
