// Writing .reg files as regedit writes them: the header, one block per key with its values in
// their order, strings quoted when they can be, everything else in hex wrapped at 80 columns,
// CR LF line ends; version 5.00 files in UTF-16LE with a byte-order mark.
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/registry.h"
#include "platform/regfile.h"
#include "platform/text.h"

namespace platform::regfile {
namespace {

// Turns a registry key and the tree below it into the bytes of a .reg file. ExportFile relies on
// Export, which resolves a path and opens the key, and Export on ExportHandle, which writes the
// header and lets ExportKey recurse while FormatValue renders the values. The text grows as UTF-8
// in one string and is converted to the file's encoding only at the end, so an error on the way
// leaves the caller's bytes untouched.
constexpr size_t kWrapColumn = 80;

std::string Quote(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A REG_SZ that reads back as the same bytes from a quoted string: one closing NUL, no other
// NUL and no line breaks.
bool QuotableString(const std::string& data) {
  // Data without its closing NUL, or with no bytes at all, goes out in hex, since the parser adds
  // one NUL to whatever it reads in quotes.
  if (data.empty() || data.back() != '\0') return false;
  for (size_t i = 0; i + 1 < data.size(); ++i) {
    if (data[i] == '\0' || data[i] == '\r' || data[i] == '\n') return false;
  }
  return true;
}

// Registry data is held as ANSI, while version 5 files carry string data in hex as UTF-16LE: "A"
// becomes 41 00. The parser's Utf16BytesToAnsi is the way back.
std::string Utf16Bytes(const std::string& ansi) {
  const std::u16string units = Utf8ToUtf16(AnsiToUtf8(ansi));
  std::string out;
  for (char16_t u : units) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  }
  return out;
}

bool IsStringType(DWORD type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// One value line (and its continuation lines), in UTF-8.
std::string FormatValue(const std::string& ansi_name, DWORD type, const std::string& data,
                        Format format) {
  std::string line = ansi_name.empty() ? "@" : Quote(AnsiToUtf8(ansi_name));
  line += "=";
  if (type == REG_SZ && QuotableString(data))
    return line + Quote(AnsiToUtf8(std::string_view(data).substr(0, data.size() - 1)));
  // A REG_DWORD of another size falls through to hex(4): and so keeps its exact bytes.
  if (type == REG_DWORD && data.size() == 4) {
    DWORD v = 0;
    // The data is little-endian, so the loop starts at the last byte: 78 56 34 12 gives
    // dword:12345678.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(data[i]);
    char text[16];
    std::snprintf(text, sizeof text, "dword:%08x", static_cast<unsigned>(v));
    return line + text;
  }
  char tag[24];
  if (type == REG_BINARY)
    std::snprintf(tag, sizeof tag, "hex:");
  else
    std::snprintf(tag, sizeof tag, "hex(%x):", static_cast<unsigned>(type));
  line += tag;
  const std::string bytes =
      IsStringType(type) && format == Format::kVersion5 ? Utf16Bytes(data) : data;
  // Counts the name and tag too, in UTF-8 bytes; a name that is already too long still gets one
  // data byte before the first wrap.
  size_t column = line.size();
  for (size_t i = 0; i < bytes.size(); ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(bytes[i]));
    line += hex;
    column += 2;
    if (i + 1 < bytes.size()) {
      line += ",";
      ++column;
      // Breaks when another byte and comma might leave no room for the backslash. A continuation
      // line starts at column 2 and takes 25 bytes: 2 + 25 * 3 = 77, and 77 + 3 reaches 79.
      if (column + 3 >= kWrapColumn - 1) {
        line += "\\\r\n  ";
        column = 2;
      }
    }
  }
  return line;
}

// Appends to the text, the key's own block before those of its subkeys. `path` is UTF-8 and is
// only printed; `key` is what gets read.
DWORD ExportKey(HKEY key, const std::string& path, Format format, std::string* text) {
  *text += "[" + path + "]\r\n";
  std::vector<char> name(16384 + 1);
  for (DWORD i = 0;; ++i) {
    // The call takes the buffer's capacity here and replaces it with the name's length, so it is
    // set anew for each value.
    DWORD name_size = static_cast<DWORD>(name.size());
    LONG e = RegEnumValueA(key, i, name.data(), &name_size, nullptr, nullptr, nullptr, nullptr);
    if (e == ERROR_NO_MORE_ITEMS) break;
    if (e) return e;
    DWORD type = 0;
    std::string data;
    if (LONG r = registry::GetValueBytes(key, name.data(), &type, &data)) return r;
    *text += FormatValue(std::string(name.data(), name_size), type, data, format) + "\r\n";
  }
  *text += "\r\n";
  std::vector<std::string> subkeys;
  if (LONG e = platform::registry::SubkeyNames(key, &subkeys)) return e;
  for (const std::string& sub : subkeys) {
    HKEY child = nullptr;
    if (LONG e = RegOpenKeyExA(key, sub.c_str(), 0, KEY_READ, &child)) return e;
    // The result is checked only after the child is closed, so a failure deep in the tree leaks no
    // handle on the way up.
    const DWORD e = ExportKey(child, path + "\\" + AnsiToUtf8(sub), format, text);
    RegCloseKey(child);
    if (e) return e;
  }
  return ERROR_SUCCESS;
}

}  // namespace

DWORD ExportHandle(HKEY key, std::string_view path, Format format, std::string* bytes) {
  std::string text = format == Format::kVersion5 ? "Windows Registry Editor Version 5.00\r\n\r\n"
                                                 : "REGEDIT4\r\n\r\n";
  if (DWORD e = ExportKey(key, std::string(path), format, &text)) return e;
  if (format == Format::kRegedit4) {
    *bytes = Utf8ToAnsi(text);
    return ERROR_SUCCESS;
  }
  *bytes = "\xFF\xFE";
  // Low byte first, to match the mark FF FE.
  for (char16_t u : Utf8ToUtf16(text)) {
    *bytes += static_cast<char>(u & 0xFF);
    *bytes += static_cast<char>(u >> 8);
  }
  return ERROR_SUCCESS;
}

// The subkey is passed to the registry as ANSI and converted to UTF-8 only for the printed path.
// RootName spells the root out, so HKLM\Software is written as HKEY_LOCAL_MACHINE\Software.
DWORD Export(std::string_view key_path, Format format, std::string* bytes) {
  HKEY root = nullptr;
  std::string subkey;
  if (!registry::SplitKeyPath(key_path, &root, &subkey)) return ERROR_INVALID_PARAMETER;
  HKEY key = nullptr;
  if (LONG e = RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &key)) return e;
  const std::string path =
      std::string(registry::RootName(root)) + (subkey.empty() ? "" : "\\" + AnsiToUtf8(subkey));
  const DWORD e = ExportHandle(key, path, format, bytes);
  RegCloseKey(key);
  return e;
}

DWORD ExportFile(std::string_view key_path, const std::filesystem::path& host_file, Format format) {
  std::string bytes;
  // The export is finished before the file is opened, as opening truncates it: a failed export
  // leaves an existing file as it was.
  if (DWORD e = Export(key_path, format, &bytes)) return e;
  // Binary, because the text has its CR LF already and UTF-16 bytes must not be translated.
  std::ofstream out(host_file, std::ios::binary | std::ios::trunc);
  if (!out) return ERROR_CANNOT_MAKE;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

}  // namespace platform::regfile
