// Reading .reg files: the text in either encoding, the header, key lines, value lines with
// their string, dword and hex forms, continuation lines and deletions.
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/registry.h"
#include "platform/regfile.h"
#include "platform/text.h"

namespace platform::regfile {
namespace {

// Reads the bytes of a .reg file into a File and, for Import and ImportFile, applies it to the
// registry. Parse decodes the bytes to UTF-8 and runs a Parser over them, which checks the header,
// joins continued lines and hands each logical line to KeyLine or ValueLine. The header's format
// decides later how string data in hex is read, and a value belongs to the key read last, so the
// order of lines matters. The first error ends the parse, with its line and message in Problem.
constexpr std::string_view kHeader4 = "REGEDIT4";
constexpr std::string_view kHeader5 = "Windows Registry Editor Version 5.00";

// The file's text as UTF-8, from UTF-16LE (with its mark), UTF-8 (with its mark) or ANSI.
std::string DecodeText(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    // An odd last byte is dropped: 5 bytes give (5 - 2) / 2 = 1 unit.
    std::u16string units((bytes.size() - 2) / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
      units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                       (static_cast<unsigned char>(bytes[3 + 2 * i]) << 8));
    return Utf16ToUtf8(units);
  }
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
    return std::string(bytes.substr(3));
  // UTF-8 without its mark ends up here and is read as ANSI.
  return AnsiToUtf8(bytes);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The CR is dropped only at the end, where splitting at LF leaves it. The result points into the
  // argument's text, which must outlive it.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsStringType(DWORD type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// Reads a quoted string at `s` (which starts with '"'), undoing \\ and \". Leaves `s` after
// the closing quote.
bool ReadQuoted(std::string_view& s, std::string* out) {
  out->clear();
  size_t i = 1;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"') {
      s.remove_prefix(i + 1);
      return true;
    }
    // A backslash before any other character stands for itself, so \n stays a backslash and an n.
    // The bounds check covers a backslash that ends the text.
    if (c == '\\' && i + 1 < s.size()) {
      const char next = s[i + 1];
      if (next == '\\' || next == '"') {
        *out += next;
        i += 2;
        continue;
      }
    }
    *out += c;
    ++i;
  }
  // Without a closing quote `s` is unchanged, but `out` holds what was read so far.
  return false;
}

// Reads bytes parted by commas, with blanks allowed around them. Empty input is valid and gives no
// bytes, which is how the export writes empty data.
bool ParseHexBytes(std::string_view s, std::string* out) {
  out->clear();
  s = Trim(s);
  while (!s.empty()) {
    if (s.size() < 2 && HexDigit(s[0]) < 0) return false;
    const int hi = HexDigit(s[0]);
    const int lo = s.size() > 1 ? HexDigit(s[1]) : -1;
    if (hi < 0) return false;
    // So "a,0b" gives 0A 0B.
    if (lo < 0) {
      // A single digit stands for itself, as regedit reads it.
      *out += static_cast<char>(hi);
      s.remove_prefix(1);
    } else {
      *out += static_cast<char>(hi * 16 + lo);
      s.remove_prefix(2);
    }
    s = Trim(s);
    if (s.empty()) break;
    // Rejects a third digit: "012" is read as 01, and then a 2 stands where a comma must be.
    if (s[0] != ',') return false;
    // A comma at the very end is accepted, since the loop ends once nothing follows it.
    s.remove_prefix(1);
    s = Trim(s);
  }
  return true;
}

// String data of a hex value in a version 5 file is UTF-16LE; it is kept as ANSI.
bool Utf16BytesToAnsi(const std::string& bytes, std::string* ansi) {
  // Half a unit cannot be converted; ValueLine's caller sees this as an error on the value's line.
  if (bytes.size() % 2) return false;
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  *ansi = Utf8ToAnsi(Utf16ToUtf8(units));
  return true;
}

// Fills the caller's File and Problem, which must outlive it. After a failure the File still holds
// the keys read before the bad line.
class Parser {
 public:
  Parser(File* file, Problem* problem) : file_(file), problem_(problem) {}

  bool Run(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    size_t i = 0;
    while (i < lines.size() && Trim(lines[i]).empty()) ++i;
    if (i == lines.size()) return Fail(1, "the file is empty");
    const std::string_view header = Trim(lines[i]);
    if (header == kHeader4) {
      file_->format = Format::kRegedit4;
    } else if (header == kHeader5) {
      file_->format = Format::kVersion5;
    } else {
      return Fail(static_cast<int>(i + 1), "not a registry file: the first line must be \"" +
                                               std::string(kHeader5) + "\" or \"REGEDIT4\"");
    }
    // Starts after the header, which may itself follow blank lines.
    for (++i; i < lines.size(); ++i) {
      // Taken before continuation lines are joined, so errors name the line on which the value
      // starts.
      const int number = static_cast<int>(i + 1);
      std::string logical(Trim(lines[i]));
      // A line ending in a backslash goes on in the next one.
      while (!logical.empty() && logical.back() == '\\' && i + 1 < lines.size() &&
             (logical[0] == '"' || logical[0] == '@')) {
        // "hex:01,\" followed by "  02" becomes "hex:01,02". Only value lines are joined, so a
        // comment ending in a backslash does not swallow the next line. A backslash on the file's
        // last line stays and is then rejected as hex data.
        logical.pop_back();
        logical += Trim(lines[++i]);
      }
      if (!Line(number, logical)) return false;
    }
    return true;
  }

 private:
  // Returns false so that callers can report and leave in one statement.
  bool Fail(int line, std::string message) {
    problem_->line = line;
    problem_->message = std::move(message);
    return false;
  }

  bool Line(int number, std::string_view line) {
    if (line.empty() || line[0] == ';') return true;
    if (line[0] == '[') return KeyLine(number, line);
    if (line[0] == '"' || line[0] == '@') return ValueLine(number, line);
    return Fail(number, "unexpected text: " + std::string(line));
  }

  bool KeyLine(int number, std::string_view line) {
    // Line() has seen the '[', so with the ']' there are at least two characters and the substr
    // below cannot underflow; a lone "[" fails here.
    if (line.back() != ']') return Fail(number, "a key line must end with ']'");
    std::string_view path = line.substr(1, line.size() - 2);
    Key key;
    key.line = number;
    if (!path.empty() && path[0] == '-') {
      key.remove = true;
      path.remove_prefix(1);
    }
    // The split only checks the root name; the key keeps its full path, which is split again when
    // it is applied.
    HKEY root = nullptr;
    std::string subkey;
    if (path.empty()) return Fail(number, "the key has no name");
    if (!registry::SplitKeyPath(path, &root, &subkey))
      return Fail(number, "unknown root key in \"" + std::string(path) + "\"");
    key.path = std::string(path);
    // A key named twice gets two entries, applied in file order.
    file_->keys.push_back(std::move(key));
    return true;
  }

  bool ValueLine(int number, std::string_view line) {
    if (file_->keys.empty()) return Fail(number, "a value comes before any key");
    Value value;
    value.line = number;
    // '@' is the key's default value, whose name stays empty.
    if (line[0] == '@') {
      line.remove_prefix(1);
    } else if (!ReadQuoted(line, &value.name)) {
      return Fail(number, "the value name has no closing quote");
    }
    line = Trim(line);
    if (line.empty() || line[0] != '=') return Fail(number, "'=' expected after the value name");
    line = Trim(line.substr(1));
    if (!ValueData(number, line, &value)) return false;
    // Added only once the data has been read in full. Values under a deleted key are kept as well,
    // but applying the file skips them.
    file_->keys.back().values.push_back(std::move(value));
    return true;
  }

  bool ValueData(int number, std::string_view data, Value* value) {
    if (data == "-") {
      value->remove = true;
      return true;
    }
    if (!data.empty() && data[0] == '"') {
      std::string text;
      if (!ReadQuoted(data, &text)) return Fail(number, "the string has no closing quote");
      if (!Trim(data).empty()) return Fail(number, "unexpected text after the string");
      value->type = REG_SZ;
      // The closing NUL is part of the stored data, though the quoted form does not show it.
      value->data = Utf8ToAnsi(text) + std::string(1, '\0');
      return true;
    }
    // Prefixes match in either case, so "DWORD:" and "Hex:" work too.
    auto starts = [&](std::string_view prefix) {
      if (data.size() < prefix.size()) return false;
      return EqualNoCaseAnsi(data.substr(0, prefix.size()), prefix);
    };
    if (starts("dword:")) {
      std::string_view digits = Trim(data.substr(6));
      // At most 8 digits, so the 32-bit value below cannot overflow.
      if (digits.empty() || digits.size() > 8)
        return Fail(number, "a dword needs 1 to 8 hex digits");
      DWORD v = 0;
      for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return Fail(number, "a dword needs 1 to 8 hex digits");
        v = v * 16 + static_cast<DWORD>(d);
      }
      value->type = REG_DWORD;
      value->data.assign(4, '\0');
      // Stored little-endian whatever the host: dword:1f becomes 1F 00 00 00.
      for (int i = 0; i < 4; ++i) value->data[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
      return true;
    }
    if (starts("hex:") || starts("hex(")) {
      DWORD type = REG_BINARY;
      // Index of the ':' in "hex:"; the form with a type moves it.
      size_t colon = 3;
      if (data[3] == '(') {
        const size_t close = data.find(')');
        // The type's digits start at index 4, so a ')' at 4 means there are none and one past 12
        // means more than 8. In "hex(7):" it is at 6 and the colon at 7.
        if (close == std::string_view::npos || close == 4 || close > 12 ||
            close + 1 >= data.size() || data[close + 1] != ':')
          return Fail(number, "malformed hex(type): prefix");
        type = 0;
        for (size_t i = 4; i < close; ++i) {
          const int d = HexDigit(data[i]);
          if (d < 0) return Fail(number, "malformed hex(type): prefix");
          type = type * 16 + static_cast<DWORD>(d);
        }
        colon = close + 1;
      }
      std::string bytes;
      if (!ParseHexBytes(data.substr(colon + 1), &bytes)) return Fail(number, "malformed hex data");
      value->type = type;
      // Only string types are converted. Other types, and strings in a REGEDIT4 file, keep the
      // bytes as written.
      if (IsStringType(type) && file_->format == Format::kVersion5) {
        if (!Utf16BytesToAnsi(bytes, &value->data))
          return Fail(number, "string data in hex must be whole UTF-16 characters");
      } else {
        value->data = std::move(bytes);
      }
      return true;
    }
    return Fail(number, "unrecognized value data: " + std::string(data));
  }

  File* file_;
  Problem* problem_;
};

}  // namespace

bool Parse(std::string_view bytes, File* file, Problem* problem) {
  *file = File{};
  *problem = Problem{};
  Parser parser(file, problem);
  return parser.Run(DecodeText(bytes));
}

DWORD Import(std::string_view bytes, Problem* problem) {
  File file;
  // The whole file is parsed before anything is applied, so a syntax error on the last line leaves
  // the registry unchanged.
  if (!Parse(bytes, &file, problem)) return ERROR_INVALID_DATA;
  return Apply(file, problem);
}

DWORD ImportFile(const std::filesystem::path& host_file, Problem* problem) {
  *problem = Problem{};
  // Binary, so that DecodeText sees the exact bytes, including those of UTF-16.
  std::ifstream in(host_file, std::ios::binary);
  if (!in) {
    problem->message = "cannot open " + host_file.string();
    return ERROR_FILE_NOT_FOUND;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return Import(bytes.str(), problem);
}

}  // namespace platform::regfile
