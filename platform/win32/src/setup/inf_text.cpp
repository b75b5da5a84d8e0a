// The INF reader: the text (ANSI, or Unicode with its byte-order mark) is cut into logical
// lines, each into its key and fields; [Strings] substitution happens when values are asked.
#include "inf_text.h"

#include <fstream>
#include <sstream>

#include "platform/machine.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "setupapi.h"

namespace platform::setup {
namespace {

// The file's text in the machine's ANSI code page.
std::string Decode(const std::string& bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    std::u16string wide;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      wide += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                    (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return Utf8ToAnsi(Utf16ToUtf8(wide));
  }
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return Utf8ToAnsi(bytes.substr(3));
  return bytes;
}

}  // namespace

DWORD InfText::Load(const std::string& windows_path, UINT* error_line) {
  platform::paths::Resolved r;
  if (DWORD e = platform::paths::Resolve(windows_path, &r)) return e;
  if (!r.exists || r.is_directory)
    return r.parent_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
  std::ifstream in(r.host, std::ios::binary);
  if (!in) return ERROR_ACCESS_DENIED;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  full_path_ = r.full;
  return Parse(Decode(bytes.str()), error_line);
}

DWORD InfText::Parse(const std::string& text, UINT* error_line) {
  sections_.clear();
  std::vector<InfLine>* current = nullptr;
  std::istringstream in(text);
  std::string raw;
  UINT number = 0;
  auto fail = [&](DWORD e) {
    if (error_line) *error_line = number;
    return e;
  };
  while (std::getline(in, raw)) {
    ++number;
    const UINT first = number;
    // One logical line: comments and quotes are honoured, a trailing '\' continues it.
    std::vector<std::string> fields;
    std::optional<std::string> key;
    std::string field;
    bool quoted_field = false;
    while (true) {
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      bool in_quotes = false, continued = false;
      for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (in_quotes) {
          if (c == '"') {
            if (i + 1 < raw.size() && raw[i + 1] == '"') {
              field += '"';
              ++i;
            } else {
              in_quotes = false;
            }
          } else {
            field += c;
          }
          continue;
        }
        if (c == ';') break;
        if (c == '"') {
          // Blanks before the opening quote are not part of the field.
          if (!quoted_field && TrimBlanks(field).empty()) field.clear();
          in_quotes = quoted_field = true;
        } else if (quoted_field && (c == ' ' || c == '\t')) {
          // Nor are blanks after the closing quote.
        } else if (c == '\\' && TrimBlanks(std::string_view(raw).substr(i + 1)).empty() &&
                   !std::getline(in, raw).fail()) {
          ++number;
          continued = true;
          break;
        } else if (c == '=' && !key && fields.empty()) {
          key = quoted_field ? field : std::string(TrimBlanks(field));
          field.clear();
          quoted_field = false;
        } else if (c == ',') {
          fields.push_back(quoted_field ? field : std::string(TrimBlanks(field)));
          field.clear();
          quoted_field = false;
        } else {
          field += c;
        }
      }
      if (!continued) break;
    }
    std::string last = quoted_field ? field : std::string(TrimBlanks(field));
    if (!last.empty() || !fields.empty() || key || quoted_field) fields.push_back(last);
    if (fields.empty() && !key) continue;
    // A section header stands alone on its line.
    if (!key && fields.size() == 1 && !quoted_field && !fields[0].empty() && fields[0][0] == '[') {
      const std::string& h = fields[0];
      size_t close = h.find(']');
      if (close == std::string::npos) return fail(ERROR_BAD_SECTION_NAME_LINE);
      std::string name(TrimBlanks(std::string_view(h).substr(1, close - 1)));
      if (name.size() > 255) return fail(ERROR_SECTION_NAME_TOO_LONG);
      current = &sections_[UpperAnsi(name)];
      continue;
    }
    if (!current) return fail(ERROR_EXPECTED_SECTION_NAME);
    current->push_back(InfLine{key, fields, first});
  }
  return 0;
}

bool InfText::HasSection(const std::string& name) const {
  return sections_.count(UpperAnsi(name)) != 0;
}

const std::vector<InfLine>* InfText::Section(const std::string& name) const {
  auto it = sections_.find(UpperAnsi(name));
  return it == sections_.end() ? nullptr : &it->second;
}

std::optional<std::string> InfText::RawValue(const std::string& section,
                                             const std::string& key) const {
  const std::vector<InfLine>* lines = Section(section);
  if (!lines) return std::nullopt;
  for (const InfLine& l : *lines) {
    if (!l.key || !EqualNoCaseAnsi(*l.key, key)) continue;
    return l.fields.empty() ? "" : l.fields[0];
  }
  return std::nullopt;
}

std::optional<std::string> InfText::Value(const std::string& section,
                                          const std::string& key) const {
  std::optional<std::string> raw = RawValue(section, key);
  if (!raw) return std::nullopt;
  // %name% comes from [Strings], substituted once as Windows does: a string that names another
  // (or itself) is not expanded again. %% is a percent sign.
  std::string out;
  for (size_t i = 0; i < raw->size(); ++i) {
    if ((*raw)[i] != '%') {
      out += (*raw)[i];
      continue;
    }
    size_t end = raw->find('%', i + 1);
    if (end == std::string::npos) {
      out += raw->substr(i);
      break;
    }
    const std::string name = raw->substr(i + 1, end - i - 1);
    if (name.empty()) {
      out += '%';
    } else if (std::optional<std::string> s = RawValue("Strings", name)) {
      out += *s;
    } else {
      out += raw->substr(i, end - i + 1);
    }
    i = end;
  }
  return out;
}

std::optional<InfModel> InfText::FindModel(const std::string& id) const {
  const std::vector<InfLine>* manufacturers = Section("Manufacturer");
  if (!manufacturers) return std::nullopt;
  const char* platform_tag = Machine().is64 ? "NTamd64" : "NTx86";
  auto text = [&](const std::string& raw) {
    // A lone %name% token is substituted through a temporary section lookup.
    if (raw.size() > 2 && raw.front() == '%' && raw.back() == '%')
      if (std::optional<std::string> s = RawValue("Strings", raw.substr(1, raw.size() - 2)))
        return *s;
    return raw;
  };
  for (const InfLine& m : *manufacturers) {
    if (m.fields.empty() || m.fields[0].empty()) continue;
    std::string models = m.fields[0];
    for (size_t i = 1; i < m.fields.size(); ++i) {
      const std::string& decoration = m.fields[i];
      if (decoration.size() >= std::string(platform_tag).size() &&
          EqualNoCaseAnsi(decoration.substr(0, std::string(platform_tag).size()), platform_tag) &&
          HasSection(models + "." + decoration)) {
        models += "." + decoration;
        break;
      }
    }
    const std::vector<InfLine>* entries = Section(models);
    if (!entries) continue;
    for (const InfLine& e : *entries) {
      for (size_t i = 1; i < e.fields.size(); ++i) {
        if (!EqualNoCaseAnsi(e.fields[i], id)) continue;
        return InfModel{text(m.key.value_or(m.fields[0])), text(e.key.value_or("")), e.fields[0],
                        e.fields[i]};
      }
    }
  }
  return std::nullopt;
}

}  // namespace platform::setup
