// Comparison of texts without case, the way every name of the uninstaller is compared, and
// the converters between ANSI and UTF-16 text. Case mapping is the classic locale's: ASCII only.
#pragma once

#include <locale>

#include <windows.h>

#include "engine/foundation/std_string.h"

// Byte-wise, lower-cased, bytes taken as signed: 0 when equal. Stops where `a` ends.
int CompareTextNoCase(const char* a, const char* b);
// Lower-cases the first `count` bytes in place (ASCII letters only).
void LowerText(char* text, int count, const std::locale& locale = std::locale::classic());
// Collates lower-cased copies as unsigned bytes; the sign is that of b compared with a:
// negative when b sorts before a, positive when a sorts before b.
int CollateTextNoCase(const char* a, int a_length, const char* b, int b_length);

inline bool IsTextSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline char LowerChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}
inline char UpperChar(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// New zero-terminated buffers that the caller deletes with delete[]; null on failure.
char* WideToAnsi(const WCHAR* wide);
WCHAR* AnsiToWide(const char* ansi);
WCHAR* StringToWide(const CStdString& text);
char* StringToCharArray(const CStdString& text);
