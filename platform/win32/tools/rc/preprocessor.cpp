// The resource compiler's preprocessor: #include, object- and function-like #define, #undef,
// #if/#ifdef/#ifndef/#elif/#else/#endif, comments and line continuations. Scripts are turned
// into tokens; headers give only their directives (their C declarations are skipped).
#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "rc_script.h"

namespace qvxrc {
namespace {

namespace fs = std::filesystem;

// ---- Reading a file as UTF-8 ---------------------------------------------------------------

void AppendUtf8(std::string* out, char32_t c) {
  // Takes the shortest form that holds the value: 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (c >> 18)));
    out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool ValidUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes must follow; -1 stands for a byte that
    // cannot start a character. One bad sequence fails the whole text, and DecodeText then reads
    // the file byte by byte.
    int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (more < 0 || i + static_cast<size_t>(more) >= s.size()) return false;
    for (int k = 1; k <= more; ++k)
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += more + 1;
  }
  return true;
}

// Scripts are UTF-8, UTF-16 with a byte-order mark (as editors on Windows save them), or
// Windows-1252 taken as Latin-1.
std::string DecodeText(const std::string& raw) {
  if (raw.size() >= 2 && static_cast<unsigned char>(raw[0]) == 0xFF &&
      static_cast<unsigned char>(raw[1]) == 0xFE) {
    std::string out;
    // Units are read low byte first, starting after the two-byte mark. A single byte left at the
    // end is ignored.
    for (size_t i = 2; i + 1 < raw.size(); i += 2) {
      char32_t c =
          static_cast<unsigned char>(raw[i]) | (static_cast<unsigned char>(raw[i + 1]) << 8);
      if (c >= 0xD800 && c < 0xDC00 && i + 3 < raw.size()) {
        char32_t low =
            static_cast<unsigned char>(raw[i + 2]) | (static_cast<unsigned char>(raw[i + 3]) << 8);
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
      AppendUtf8(&out, c);
    }
    return out;
  }
  // The UTF-8 mark must go, or its bytes would reach Tokenize as unexpected characters on the
  // first line.
  if (raw.size() >= 3 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) return raw.substr(3);
  if (ValidUtf8(raw)) return raw;
  std::string out;
  // Each byte becomes the code point of the same number, so this step cannot fail: byte E9 turns
  // into C3 A9.
  for (unsigned char c : raw) AppendUtf8(&out, c);
  return out;
}

// The number is that of the first physical line, so errors in a continued line point at its start.
struct Line {
  std::string text;
  int number;
};

// Splits a file into logical lines: continuations joined, comments replaced by a space.
std::vector<Line> LogicalLines(const std::string& text) {
  std::vector<Line> lines;
  std::string current;
  int line = 1, start = 1;
  bool block_comment = false;
  char quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Dropping carriage returns here lets the rest of the loop treat both kinds of line ending
    // alike.
    if (c == '\r') continue;
    if (c == '\n') {
      ++line;
      lines.push_back({current, start});
      current.clear();
      start = line;
      // An unclosed quote ends with its line. Without this, an apostrophe in a header's text would
      // hide comments and directives in the lines below it.
      quote = 0;
      continue;
    }
    if (block_comment) {
      if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
        block_comment = false;
        ++i;
        current.push_back(' ');
      }
      continue;
    }
    // Tested before the quote state, so a string literal may also be continued on the next line.
    // The line count goes up while start stays, which keeps the joined line under its first
    // number.
    if (c == '\\' && i + 1 < text.size() &&
        (text[i + 1] == '\n' ||
         (text[i + 1] == '\r' && i + 2 < text.size() && text[i + 2] == '\n'))) {
      i += text[i + 1] == '\r' ? 2 : 1;
      ++line;
      continue;
    }
    if (quote) {
      current.push_back(c);
      // The character after a backslash is copied along with it, so an escaped quote does not
      // close the literal. A doubled quote closes and reopens it, which leaves the state right as
      // well.
      if (c == '\\' && i + 1 < text.size() && text[i + 1] != '\n') {
        current.push_back(text[++i]);
      } else if (c == quote) {
        quote = 0;
      }
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      current.push_back(c);
      continue;
    }
    // Stops just before the newline, so the branch above still sees it and ends the line.
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      block_comment = true;
      ++i;
      continue;
    }
    current.push_back(c);
  }
  // A last line without a newline still counts.
  if (!current.empty()) lines.push_back({current, start});
  return lines;
}

// ---- Tokens ---------------------------------------------------------------------------------

bool IdentStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IdentChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Decodes the string literal that starts at text[*i] (the opening quote).
std::string ReadString(const std::string& text, size_t* i, const Location& where) {
  // The result is UTF-8 with its escapes resolved. On success *i ends just past the closing quote,
  // where Tokenize goes on.
  std::string out;
  size_t p = *i + 1;
  for (;;) {
    if (p >= text.size()) throw CompileError(where, "unterminated string");
    char c = text[p];
    if (c == '"') {
      if (p + 1 < text.size() && text[p + 1] == '"') {  // "" is a quote inside the string
        out.push_back('"');
        p += 2;
        continue;
      }
      ++p;
      break;
    }
    if (c == '\\' && p + 1 < text.size()) {
      char e = text[++p];
      ++p;
      switch (e) {
        case 'n':
          out.push_back('\n');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 'a':
          out.push_back('\a');
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'v':
          out.push_back('\v');
          break;
        case '\\':
          out.push_back('\\');
          break;
        case '"':
          out.push_back('"');
          break;
        case '\'':
          out.push_back('\'');
          break;
        case 'x':
        case 'X': {
          std::uint32_t v = 0;
          int n = 0;
          // At most four hex digits are taken: "\x00412" is the character 0x41 followed by a plain
          // 2.
          while (p < text.size() && n < 4 && std::isxdigit(static_cast<unsigned char>(text[p]))) {
            v = v * 16 + std::stoul(std::string(1, text[p]), nullptr, 16);
            ++p;
            ++n;
          }
          AppendUtf8(&out, v);
          break;
        }
        default:
          // Up to three octal digits, the first already in e: \101 is 1 * 64 + 0 * 8 + 1 = 65, the
          // letter A. \0 puts a real null into the text.
          if (e >= '0' && e <= '7') {
            std::uint32_t v = e - '0';
            int n = 1;
            while (p < text.size() && n < 3 && text[p] >= '0' && text[p] <= '7') {
              v = v * 8 + (text[p] - '0');
              ++p;
              ++n;
            }
            AppendUtf8(&out, v);
          } else {
            // An unknown escape keeps its backslash, so "\d" stays as the two characters written.
            out.push_back('\\');
            out.push_back(e);
          }
      }
      continue;
    }
    out.push_back(c);
    ++p;
  }
  *i = p;
  return out;
}

// The tokens of one call share the given place, because callers pass one logical line at a time.
// Errors are thrown at once, and DefineDirective is the caller that catches them.
std::vector<Token> Tokenize(const std::string& text, const Location& where) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    Token t;
    t.where = where;
    // This must come before the identifier branch, which would otherwise take the L as a name of
    // its own. The index moves on to the quote, where ReadString expects it.
    if ((c == 'L' || c == 'l') && i + 1 < text.size() && text[i + 1] == '"') {
      ++i;
      t.kind = TokenKind::kString;
      t.wide = true;
      t.text = ReadString(text, &i, where);
    } else if (c == '"') {
      t.kind = TokenKind::kString;
      t.text = ReadString(text, &i, where);
    } else if (c == '\'') {
      // A character constant (headers only): its value.
      size_t end = text.find('\'', i + 1);
      if (end == std::string::npos) throw CompileError(where, "unterminated character constant");
      t.kind = TokenKind::kNumber;
      t.value = end > i + 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
      t.text = text.substr(i, end - i + 1);
      i = end + 1;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      size_t start = i;
      std::uint64_t v = 0;
      if (c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        i += 2;
        if (i >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i])))
          throw CompileError(where, "bad number '" + text.substr(start, i - start) + "'");
        while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]))) {
          char d = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
          v = v * 16 + static_cast<std::uint64_t>(d <= '9' ? d - '0' : d - 'a' + 10);
          ++i;
        }
      } else {
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
          v = v * 10 + static_cast<std::uint64_t>(text[i++] - '0');
      }
      // strchr also finds the terminating null of its list, so a null character in the text has to
      // be excluded separately.
      while (i < text.size() && std::strchr("lLuU", text[i]) && text[i] != 0) {
        if (text[i] == 'l' || text[i] == 'L') t.is_long = true;
        ++i;
      }
      // A number that runs into letters is refused. In a header's "#define X 1.5f" the tokens 1
      // and . are read, and then 5f fails here, which marks the macro as broken.
      if (i < text.size() && IdentChar(text[i]))
        throw CompileError(where, "bad number '" + text.substr(start, i + 1 - start) + "'");
      t.kind = TokenKind::kNumber;
      // The value is gathered in 64 bits and only its low 32 are kept, while the text holds the
      // spelling with its suffix.
      t.value = static_cast<std::uint32_t>(v);
      t.text = text.substr(start, i - start);
    } else if (IdentStart(c)) {
      size_t start = i;
      while (i < text.size() && IdentChar(text[i])) ++i;
      t.kind = TokenKind::kIdentifier;
      t.text = text.substr(start, i - start);
    } else {
      static const char* const kTwo[] = {"<<", ">>", "&&", "||", "==", "!=", "<=", ">=", "##"};
      t.kind = TokenKind::kPunct;
      // Two-character operators are tried first, or << would come out as two separate < tokens. At
      // the last character the comparison has only one character to look at and cannot match.
      for (const char* two : kTwo) {
        if (text.compare(i, 2, two) == 0) {
          t.text = two;
          break;
        }
      }
      if (t.text.empty()) {
        // The null test is needed because strchr would accept a null character as the end of the
        // list.
        if (!std::strchr(",|&+-*/%()~!{}<>=^?:#.;[]", c) || c == 0)
          throw CompileError(where, std::string("unexpected character '") + c + "'");
        t.text = std::string(1, c);
      }
      i += t.text.size();
    }
    out.push_back(std::move(t));
  }
  return out;
}

// ---- Macros ---------------------------------------------------------------------------------

struct Macro {
  // Kept apart from params because a macro defined as F() takes no parameters and still has to be
  // called with parentheses.
  bool function = false;
  std::vector<std::string> params;
  std::vector<Token> body;
  // Why the body is no script text (a header's C++ that the tokenizer does not read): an error
  // only where a script uses the macro.
  std::string broken;
};

// Expands macros in one list of tokens. Expand calls itself for the arguments and again for the
// replaced text, and active carries the names under expansion so that a macro does not expand
// inside itself.
class Expander {
 public:
  // The table is held by reference, so it must outlive the expander and must not change while
  // Expand runs.
  explicit Expander(const std::map<std::string, Macro>& macros) : macros_(macros) {}

  std::vector<Token> Expand(const std::vector<Token>& in, std::set<std::string>& active,
                            int depth = 0) {
    if (depth > 64)
      throw CompileError(in.empty() ? Location{} : in[0].where, "macros nest too deep");
    std::vector<Token> out;
    for (size_t i = 0; i < in.size(); ++i) {
      const Token& t = in[i];
      auto found = t.kind == TokenKind::kIdentifier ? macros_.find(t.text) : macros_.end();
      // A name already being expanded is passed through as it is. This is what ends the recursion
      // for "#define A A" or for two macros that name each other.
      if (found == macros_.end() || active.count(t.text)) {
        out.push_back(t);
        continue;
      }
      const Macro& m = found->second;
      if (!m.broken.empty())
        throw CompileError(t.where, "macro " + t.text + " cannot be used in a script: " + m.broken);
      std::vector<Token> replaced;
      if (!m.function) {
        replaced = m.body;
      } else {
        // Both the text and the kind are compared, since a string literal "(" has the same text as
        // the parenthesis.
        if (i + 1 >= in.size() || in[i + 1].text != "(" || in[i + 1].kind != TokenKind::kPunct) {
          out.push_back(t);  // the name alone is not a call
          continue;
        }
        // Arguments are split at commas outside nested parentheses: F((1,2),3) has two. The list
        // starts with one empty argument, which is dropped below when the macro takes none.
        std::vector<std::vector<Token>> args(1);
        size_t j = i + 2;
        int level = 0;
        for (; j < in.size(); ++j) {
          const Token& a = in[j];
          if (a.kind == TokenKind::kPunct && a.text == "(") ++level;
          if (a.kind == TokenKind::kPunct && a.text == ")") {
            if (level == 0) break;
            --level;
          }
          if (a.kind == TokenKind::kPunct && a.text == "," && level == 0) {
            args.emplace_back();
            continue;
          }
          args.back().push_back(a);
        }
        if (j >= in.size()) throw CompileError(t.where, "unterminated call of macro " + t.text);
        if (args.size() == 1 && args[0].empty() && m.params.empty()) args.clear();
        if (args.size() != m.params.size())
          throw CompileError(t.where, "macro " + t.text + " takes " +
                                          std::to_string(m.params.size()) + " arguments");
        // Arguments are expanded before the macro's own name becomes active, so a call nested in
        // an argument still works. With "#define F(x) x+1", F(F(1)) first turns its argument into
        // 1+1 and then yields 1+1+1.
        for (auto& a : args) a = Expand(a, active, depth + 1);
        for (const Token& b : m.body) {
          auto p = b.kind == TokenKind::kIdentifier
                       ? std::find(m.params.begin(), m.params.end(), b.text)
                       : m.params.end();
          if (p == m.params.end()) {
            replaced.push_back(b);
          } else {
            const auto& a = args[static_cast<size_t>(p - m.params.begin())];
            replaced.insert(replaced.end(), a.begin(), a.end());
          }
        }
        // Leaves i on the closing parenthesis, and the loop's ++i steps over it.
        i = j;
      }
      // Replaced tokens take the place of the use, so later errors point at the script line and
      // not at the definition.
      for (Token& r : replaced) r.where = t.where;
      // The name is active only while its own replacement is scanned again, and is removed
      // afterwards so that a second use on the same line expands too. The test above guarantees
      // that it was not in the set before, so the erase cannot remove an outer entry.
      active.insert(t.text);
      std::vector<Token> again = Expand(replaced, active, depth + 1);
      active.erase(t.text);
      out.insert(out.end(), again.begin(), again.end());
    }
    return out;
  }

 private:
  const std::map<std::string, Macro>& macros_;
};

// ---- #if expressions ------------------------------------------------------------------------

class ConditionEvaluator {
 public:
  ConditionEvaluator(const std::vector<Token>& tokens, const Location& where)
      : t_(tokens), where_(where) {}
  std::int64_t Run() {
    std::int64_t v = Ternary();
    // Tokens left over mean a malformed expression: "1 2" stops after the 1 and fails here.
    if (pos_ != t_.size()) Fail();
    return v;
  }

 private:
  [[noreturn]] void Fail() { throw CompileError(where_, "bad #if expression"); }
  bool Is(const char* p) {
    return pos_ < t_.size() && t_[pos_].kind == TokenKind::kPunct && t_[pos_].text == p;
  }
  // A higher number binds tighter. Zero stands for a token that is no binary operator, such as ),
  // ? or :, and makes Binary stop there.
  static int Precedence(const std::string& op) {
    static const std::map<std::string, int> kPrec = {
        {"||", 1}, {"&&", 2}, {"|", 3}, {"^", 4},  {"&", 5},  {"==", 6},
        {"!=", 6}, {"<", 7},  {">", 7}, {"<=", 7}, {">=", 7}, {"<<", 8},
        {">>", 8}, {"+", 9},  {"-", 9}, {"*", 10}, {"/", 10}, {"%", 10}};
    auto f = kPrec.find(op);
    return f == kPrec.end() ? 0 : f->second;
  }
  std::int64_t Ternary() {
    std::int64_t c = Binary(1);
    if (!Is("?")) return c;
    ++pos_;
    std::int64_t a = Ternary();
    if (!Is(":")) Fail();
    ++pos_;
    std::int64_t b = Ternary();
    return c ? a : b;
  }
  std::int64_t Binary(int min) {
    std::int64_t left = Unary();
    while (pos_ < t_.size() && t_[pos_].kind == TokenKind::kPunct) {
      std::string op = t_[pos_].text;
      int p = Precedence(op);
      if (p == 0 || p < min) break;
      ++pos_;
      // Asking for a higher precedence on the right makes operators of equal rank group to the
      // left: 10 - 4 - 3 reads 4 alone, gives 6, and the loop then gives 3.
      std::int64_t right = Binary(p + 1);
      if (op == "||")
        left = left || right;
      else if (op == "&&")
        left = left && right;
      else if (op == "|")
        left |= right;
      else if (op == "^")
        left ^= right;
      else if (op == "&")
        left &= right;
      else if (op == "==")
        left = left == right;
      else if (op == "!=")
        left = left != right;
      else if (op == "<")
        left = left < right;
      else if (op == ">")
        left = left > right;
      else if (op == "<=")
        left = left <= right;
      else if (op == ">=")
        left = left >= right;
      else if (op == "<<")
        left <<= (right & 63);
      else if (op == ">>")
        left >>= (right & 63);
      else if (op == "+")
        left += right;
      else if (op == "-")
        left -= right;
      else if (op == "*")
        left *= right;
      else if (right == 0)
        throw CompileError(where_, "division by zero in #if");
      else if (op == "/")
        left /= right;
      else
        left %= right;
    }
    return left;
  }
  std::int64_t Unary() {
    if (pos_ >= t_.size()) Fail();
    const Token& t = t_[pos_++];
    // Tokenize has cut the literal to 32 unsigned bits, so 0xFFFFFFFF is a large positive number
    // here. -1 is truly negative, and "-1 < 0" holds.
    if (t.kind == TokenKind::kNumber) return t.value;
    if (t.kind == TokenKind::kIdentifier) return 0;  // an undefined name
    if (t.kind != TokenKind::kPunct) Fail();
    if (t.text == "(") {
      std::int64_t v = Ternary();
      if (!Is(")")) Fail();
      ++pos_;
      return v;
    }
    if (t.text == "!") return !Unary();
    if (t.text == "~") return ~Unary();
    if (t.text == "-") return -Unary();
    if (t.text == "+") return Unary();
    Fail();
  }
  const std::vector<Token>& t_;
  Location where_;
  size_t pos_ = 0;
};

// ---- The preprocessor -----------------------------------------------------------------------

class Preprocessor {
 public:
  Preprocessor(const std::vector<fs::path>& include_dirs) : include_dirs_(include_dirs) {}

  // Always makes an object-like macro, and an earlier one of the same name is replaced. An empty
  // value gives an empty body, which still counts as defined.
  void Define(const std::string& name, const std::string& value) {
    Macro m;
    m.body = Tokenize(value, Location{"<command line>", 0});
    macros_[name] = std::move(m);
  }

  void File(const fs::path& path, const Location& from) {
    // The limit turns a file that includes itself without end into an error. The count goes down
    // only on normal return; after an exception this object is not used again.
    if (++depth_ > 32) throw CompileError(from, "#include nests too deep");
    // A folder opens as a stream that reads nothing: it is no script and no include.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
      throw CompileError(from, "'" + path.string() + "' is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CompileError(from, "cannot open '" + path.string() + "'");
    std::stringstream raw;
    raw << in.rdbuf();
    result_.files.insert(path.string());
    // The extension is compared in lower case, so "RESOURCE.H" also counts as a header.
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    const bool directives_only = ext == ".h" || ext == ".hpp" || ext == ".hh" || ext == ".c" ||
                                 ext == ".cpp" || ext == ".hxx" || ext == ".inl";
    // One open #if. outer_active tells whether the enclosing group is read, active whether the
    // current branch is, and taken whether some branch has been read already, which rules out
    // those that follow.
    struct Conditional {
      bool outer_active;
      bool active;
      bool taken;
      bool seen_else;
      Location where;
    };
    // Local to this call, so an #if must be closed in the file that opened it.
    std::vector<Conditional> stack;
    auto active = [&] { return stack.empty() || stack.back().active; };
    for (const Line& line : LogicalLines(DecodeText(raw.str()))) {
      Location where{path.string(), line.number};
      size_t first = line.text.find_first_not_of(" \t\f\v");
      if (first == std::string::npos) continue;
      if (line.text[first] != '#') {
        if (!active() || directives_only) continue;
        std::vector<Token> tokens = Tokenize(line.text, where);
        // Expansion sees one logical line at a time, so the arguments of a macro call must close
        // on that line or be continued with a backslash.
        std::set<std::string> expanding;
        for (Token& t : Expander(macros_).Expand(tokens, expanding))
          result_.tokens.push_back(std::move(t));
        continue;
      }
      std::string rest = line.text.substr(first + 1);
      size_t name_start = rest.find_first_not_of(" \t");
      if (name_start == std::string::npos) continue;  // a lone #
      size_t name_end = name_start;
      while (name_end < rest.size() && IdentChar(rest[name_end])) ++name_end;
      std::string directive = rest.substr(name_start, name_end - name_start);
      std::string args = rest.substr(name_end);
      if (directive == "if" || directive == "ifdef" || directive == "ifndef") {
        bool outer = active();
        bool value = false;
        // Conditions inside a skipped group are not evaluated, so their content cannot cause
        // errors. Comparing with "ifdef" turns the answer round for #ifndef: a name that is not
        // defined gives false == false, which is true.
        if (outer)
          value = directive == "if" ? Condition(args, where)
                                    : Defined(args, where) == (directive == "ifdef");
        // Pushed for skipped groups too, so that their #endif finds its partner.
        stack.push_back({outer, outer && value, value, false, where});
        continue;
      }
      if (directive == "elif" || directive == "else") {
        if (stack.empty() || stack.back().seen_else)
          throw CompileError(where, "#" + directive + " without #if");
        Conditional& c = stack.back();
        // Condition runs only if this branch could still be chosen. For #if 0, #elif 1, #else: the
        // #elif becomes active and sets taken, and the #else is then skipped although its own
        // value is true.
        bool value = directive == "else" || (c.outer_active && !c.taken && Condition(args, where));
        c.active = c.outer_active && !c.taken && value;
        c.taken = c.taken || c.active;
        if (directive == "else") c.seen_else = true;
        continue;
      }
      if (directive == "endif") {
        if (stack.empty()) throw CompileError(where, "#endif without #if");
        stack.pop_back();
        continue;
      }
      // From here on a directive counts only in an active group, so an #error or an unknown
      // directive in a skipped one does nothing.
      if (!active()) continue;
      if (directive == "include") {
        Include(args, path, where, directives_only);
      } else if (directive == "define") {
        DefineDirective(args, where);
      } else if (directive == "undef") {
        std::vector<Token> t = Tokenize(args, where);
        if (t.size() != 1 || t[0].kind != TokenKind::kIdentifier)
          throw CompileError(where, "#undef needs a name");
        macros_.erase(t[0].text);
      } else if (directive == "error") {
        throw CompileError(where, "#error" + args);
      } else if (directive == "pragma" || directive == "line" || directive == "warning" ||
                 directive.empty()) {
        // Code pages, include guards and line markers change nothing here.
      } else {
        throw CompileError(where, "unknown directive #" + directive);
      }
    }
    if (!stack.empty()) throw CompileError(stack.back().where, "#if without #endif");
    --depth_;
  }

  Preprocessed& result() { return result_; }

 private:
  bool Defined(const std::string& args, const Location& where) {
    std::vector<Token> t = Tokenize(args, where);
    if (t.empty() || t[0].kind != TokenKind::kIdentifier)
      throw CompileError(where, "#ifdef needs a name");
    return macros_.count(t[0].text) != 0;
  }

  bool Condition(const std::string& args, const Location& where) {
    std::vector<Token> raw = Tokenize(args, where), t;
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i].kind == TokenKind::kIdentifier && raw[i].text == "defined") {
        // "defined X" and "defined(X)" are both accepted. The name must be looked up before
        // expansion, which would replace it by its body and lose the question.
        bool paren = i + 1 < raw.size() && raw[i + 1].text == "(";
        size_t n = i + (paren ? 2 : 1);
        if (n >= raw.size() || raw[n].kind != TokenKind::kIdentifier)
          throw CompileError(where, "bad defined()");
        Token v;
        v.kind = TokenKind::kNumber;
        v.value = macros_.count(raw[n].text) ? 1 : 0;
        v.where = where;
        t.push_back(v);
        i = n + (paren ? 1 : 0);
        continue;
      }
      t.push_back(raw[i]);
    }
    std::set<std::string> expanding;
    t = Expander(macros_).Expand(t, expanding);
    return ConditionEvaluator(t, where).Run() != 0;
  }

  // A header's <system> include that is not in the include folders (the C++ library's) is
  // skipped: only its macros could matter, and scripts do not use those.
  void Include(const std::string& args, const fs::path& from, const Location& where,
               bool from_header) {
    std::string a = args;
    size_t s = a.find_first_not_of(" \t");
    if (s == std::string::npos) throw CompileError(where, "#include needs a file");
    // The name is taken from the raw text and not through Tokenize, so a backslash in a path is
    // not read as an escape.
    char open = a[s];
    char close = open == '<' ? '>' : '"';
    size_t e = a.find(close, s + 1);
    if ((open != '<' && open != '"') || e == std::string::npos)
      throw CompileError(where, "#include needs \"file\" or <file>");
    std::string name = a.substr(s + 1, e - s - 1);
    std::replace(name.begin(), name.end(), '\\', '/');
    std::vector<fs::path> dirs;
    // A quoted name is looked for beside the including file first; a name in <> is looked for only
    // in the include folders.
    if (open == '"') dirs.push_back(from.parent_path());
    dirs.insert(dirs.end(), include_dirs_.begin(), include_dirs_.end());
    for (const fs::path& d : dirs) {
      fs::path candidate = d / name;
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) {
        // The first match is read to its end before the next line of the including file, so its
        // macros are known from there on.
        File(candidate, where);
        return;
      }
    }
    if (from_header && open == '<') return;
    throw CompileError(where, "cannot find include file '" + name + "'");
  }

  void DefineDirective(const std::string& args, const Location& where) {
    size_t s = args.find_first_not_of(" \t");
    if (s == std::string::npos || !IdentStart(args[s]))
      throw CompileError(where, "#define needs a name");
    size_t e = s;
    while (e < args.size() && IdentChar(args[e])) ++e;
    std::string name = args.substr(s, e - s);
    Macro m;
    std::string body = args.substr(e);
    // The parenthesis must touch the name: "#define A(x) x" takes a parameter, while "#define A
    // (1)" is an object-like macro whose body starts with the parenthesis.
    if (e < args.size() && args[e] == '(') {
      m.function = true;
      size_t close = args.find(')', e);
      if (close == std::string::npos) throw CompileError(where, "bad macro parameters");
      for (const Token& p : Tokenize(args.substr(e + 1, close - e - 1), where)) {
        if (p.kind == TokenKind::kIdentifier)
          m.params.push_back(p.text);
        else if (p.text != ",")
          throw CompileError(where, "bad macro parameters");
      }
      body = args.substr(close + 1);
    }
    try {
      m.body = Tokenize(body, where);
    } catch (const CompileError& e) {
      // The body stays empty and the message is kept. The name still counts as defined for #ifdef,
      // and Expand throws the message only where the macro is used.
      m.broken = e.what();
    }
    macros_[name] = std::move(m);
  }

  // Macros, tokens and the list of files read are shared by all nested File calls, while the stack
  // of conditionals is not.
  std::vector<fs::path> include_dirs_;
  std::map<std::string, Macro> macros_;
  Preprocessed result_;
  int depth_ = 0;
};

}  // namespace

Preprocessed Preprocess(const fs::path& script, const std::vector<fs::path>& include_dirs,
                        const std::map<std::string, std::string>& defines) {
  Preprocessor p(include_dirs);
  p.Define("RC_INVOKED", "1");
  // The caller's definitions come after RC_INVOKED and may replace it. Both must be in place
  // before File starts, since the first lines of the script may test them.
  for (const auto& [name, value] : defines) p.Define(name, value);
  p.File(script, Location{script.string(), 0});
  return std::move(p.result());
}

// Unlike ValidUtf8 this does not reject bad input: a byte that starts no complete sequence becomes
// the unit of the same number, and reading goes on with the next byte.
std::u16string ToUtf16(const std::string& s) {
  std::u16string out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    bool ok = more >= 0 && i + static_cast<size_t>(more) < s.size();
    if (ok && more > 0) {
      // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
      // bytes to follow.
      cp = c & (0x3F >> more);
      for (int k = 1; k <= more; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d >> 6) != 2) ok = false;
        cp = (cp << 6) | (d & 0x3F);
      }
    }
    if (!ok) {
      cp = c;
      // Resetting the count makes the step below advance by one byte, so the bytes after a bad
      // lead byte are examined on their own.
      more = 0;
    }
    i += static_cast<size_t>(more) + 1;
    if (cp >= 0x10000) {
      // Values beyond 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper
      // part 0x3D gives D83D and whose low ten bits 0x200 give DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

}  // namespace qvxrc
