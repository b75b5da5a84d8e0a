// Text as Windows sees it: ANSI strings in the machine's code page, UTF-16 wide strings, and
// the case-blind comparison of file, key and value names. Host file names are UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "windef.h"

namespace platform {

// The machine's ANSI code page (1252 unless machine.ini names another).
UINT AnsiCodePage();

// Conversions between a code page and UTF-8 or UTF-16. Characters the target cannot hold
// become '?'. `ok` (when given) is cleared when the input had such characters or bad bytes.
std::string CodePageToUtf8(UINT code_page, std::string_view bytes, bool* ok = nullptr);
std::string Utf8ToCodePage(UINT code_page, std::string_view utf8, bool* ok = nullptr);
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u32string Utf8ToUtf32(std::string_view utf8);

// Upper-cases one Unicode code point as Windows' name comparison does (simple mapping).
char32_t FoldCase(char32_t c);
// Lower-cases one code point: the inverse of FoldCase over the letters it maps.
char32_t LowerCase(char32_t c);
// Case-blind equality and ordering of UTF-8 names.
std::string FoldName(std::string_view utf8);
bool EqualNoCase(std::string_view a, std::string_view b);
// Case-blind equality of ANSI strings in the machine's code page.
bool EqualNoCaseAnsi(std::string_view a, std::string_view b);
std::string UpperAnsi(std::string_view ansi);
std::string LowerAnsi(std::string_view ansi);

// Case and blanks of ASCII text: keywords, section and key names of the machine's own files and
// scripts (machine.ini, INF files, resource scripts), which need no code page, also before the
// machine is read. Inline, so that the build's own tools use them without the platform.
inline std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}
inline std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}
// `text` without the `blanks` it starts and ends with.
inline std::string_view TrimBlanks(std::string_view text, std::string_view blanks = " \t\r\n") {
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace platform
