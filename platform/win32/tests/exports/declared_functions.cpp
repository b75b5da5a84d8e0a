// A reader of declarations just large enough for the platform's Win32 headers: comments and
// preprocessor lines go, the rest becomes tokens, and each statement at namespace scope that
// has the shape "<type> name(<parameters>) [attributes];" is a declared function.
#include "declared_functions.h"

#include <cctype>

namespace export_lists {
namespace {

// The text without comments and preprocessor lines (continued lines included); string and
// character literals are kept whole.
std::string CodeOnly(std::string_view text) {
  std::string out;
  bool line_start = true;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (line_start && (c == ' ' || c == '\t')) {
      out += c;
      ++i;
      continue;
    }
    if (line_start && c == '#') {
      while (i < text.size() && text[i] != '\n') {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++i;
      }
      continue;
    }
    line_start = false;
    if (text.substr(i, 2) == "//") {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (text.substr(i, 2) == "/*") {
      const size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 2;
      out += ' ';
      continue;
    }
    if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < text.size() && text[j] != c) j += text[j] == '\\' ? 2 : 1;
      out.append(text.substr(i, j + 1 - i));
      i = j + 1;
      continue;
    }
    if (c == '\n') line_start = true;
    out += c;
    ++i;
  }
  return out;
}

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Words, numbers, literals, "::" and single punctuation characters.
std::vector<std::string> Tokens(const std::string& code) {
  std::vector<std::string> tokens;
  for (size_t i = 0; i < code.size();) {
    const char c = code[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (IsWordChar(c)) {
      size_t j = i;
      while (j < code.size() && IsWordChar(code[j])) ++j;
      tokens.push_back(code.substr(i, j - i));
      i = j;
    } else if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < code.size() && code[j] != c) j += code[j] == '\\' ? 2 : 1;
      tokens.push_back(code.substr(i, j + 1 - i));
      i = j + 1;
    } else if (code.compare(i, 2, "::") == 0) {
      tokens.emplace_back("::");
      i += 2;
    } else {
      tokens.emplace_back(1, c);
      ++i;
    }
  }
  return tokens;
}

bool IsWord(const std::string& token) {
  return !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
}

// Drops [[...]] and __attribute__((...)), which say nothing about what is declared.
std::vector<std::string> WithoutAttributes(const std::vector<std::string>& in) {
  std::vector<std::string> out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == "[" && i + 1 < in.size() && in[i + 1] == "[") {
      int depth = 0;
      for (; i < in.size(); ++i) {
        if (in[i] == "[") ++depth;
        if (in[i] == "]" && --depth == 0) break;
      }
    } else if (in[i] == "__attribute__") {
      int depth = 0;
      for (++i; i < in.size(); ++i) {
        if (in[i] == "(") ++depth;
        if (in[i] == ")" && --depth == 0) break;
      }
    } else {
      out.push_back(in[i]);
    }
  }
  return out;
}

// The function a statement at namespace scope declares, or "" for any other statement.
std::string FunctionOf(std::vector<std::string> statement) {
  if (statement.size() >= 2 && statement[0] == "extern" && statement[1] == "\"C\"")
    statement.erase(statement.begin(), statement.begin() + 2);
  statement = WithoutAttributes(statement);
  size_t open = 0;
  while (open < statement.size() && statement[open] != "(") ++open;
  for (size_t i = 0; i < open; ++i) {
    const std::string& t = statement[i];
    if (t == "typedef" || t == "using" || t == "template" || t == "operator" || t == "friend" ||
        t == "=" || t == "{")
      return "";
  }
  // A return type, the name, the parameters and their closing parenthesis at least.
  if (open < 2 || open + 1 >= statement.size() || !IsWord(statement[open - 1])) return "";
  if (statement[open - 2] == "::" || statement[open + 1] == "*" || statement[open + 1] == "&")
    return "";  // a member defined out of its class, or a pointer to a function
  int depth = 0;
  size_t close = open;
  for (; close < statement.size(); ++close) {
    if (statement[close] == "(") ++depth;
    if (statement[close] == ")" && --depth == 0) break;
  }
  if (close >= statement.size()) return "";
  for (size_t i = close + 1; i < statement.size(); ++i)
    if (statement[i] != "noexcept") return "";
  return statement[open - 1];
}

}  // namespace

std::vector<std::string> DeclaredFunctions(std::string_view header) {
  const std::vector<std::string> tokens = Tokens(CodeOnly(header));
  std::vector<std::string> names;
  std::vector<std::string> statement;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    if (t == ";") {
      if (std::string name = FunctionOf(statement); !name.empty()) names.push_back(name);
      statement.clear();
    } else if (t == "}") {
      statement.clear();  // the end of an extern "C" block or a namespace
    } else if (t == "{") {
      const bool linkage = statement.size() == 2 && statement[0] == "extern";
      const bool name_space =
          !statement.empty() &&
          (statement[0] == "namespace" ||
           (statement[0] == "inline" && statement.size() > 1 && statement[1] == "namespace"));
      if (linkage || name_space) {
        statement.clear();  // what follows is at namespace scope still
        continue;
      }
      // A body: of a class, an enumeration, an initialiser or an inline function. What it
      // holds is no declaration at namespace scope.
      const bool function_body =
          !statement.empty() && (statement.back() == ")" || statement.back() == "noexcept" ||
                                 statement.back() == "const" || statement.back() == "override");
      int depth = 0;
      for (; i < tokens.size(); ++i) {
        if (tokens[i] == "{") ++depth;
        if (tokens[i] == "}" && --depth == 0) break;
      }
      if (function_body)
        statement.clear();
      else
        statement.emplace_back("{");
    } else {
      statement.push_back(t);
    }
  }
  return names;
}

}  // namespace export_lists
