// The uninstaller's text type: a byte string in the ANSI code page with clamped substrings,
// searches that answer -1, counted replacement, trimming, case mapping and printf formatting.
#pragma once

#include <cstdarg>
#include <locale>
#include <string>

#include <windows.h>

template <typename CT>
class CStdStr;

// Only the byte form is used by the uninstaller.
template <>
class CStdStr<char> : public std::string {
 public:
  CStdStr() = default;
  CStdStr(const char* text);  // NOLINT: implicit like the string it replaces
  CStdStr(const char* text, size_type count) : std::string(text ? text : "", text ? count : 0) {}
  CStdStr(const std::string& text) : std::string(text) {}        // NOLINT
  CStdStr(std::string&& text) : std::string(std::move(text)) {}  // NOLINT
  CStdStr(const CStdStr& other) = default;
  CStdStr(CStdStr&& other) = default;
  CStdStr(size_type count, char c) : std::string(count, c) {}
  // Converted from UTF-16 through the ANSI code page; null or unconvertible text is empty.
  CStdStr(const WCHAR* wide);  // NOLINT

  CStdStr& operator=(const CStdStr& other);
  CStdStr& operator=(CStdStr&& other) = default;
  CStdStr& operator=(const std::string& other);
  // A pointer into the string's own text makes the string the tail that starts there.
  CStdStr& operator=(const char* text);
  CStdStr& operator=(char c);

  CStdStr& operator+=(const char* text);
  CStdStr& operator+=(const std::string& text);
  CStdStr& operator+=(char c);

  int GetLength() const { return static_cast<int>(size()); }
  bool IsEmpty() const { return empty(); }
  void Empty() { clear(); }

  // Substrings; positions and counts are clamped, never an error.
  CStdStr Left(int count) const;
  CStdStr Right(int count) const;
  CStdStr Mid(int first, int count) const;
  CStdStr Mid(int first) const;

  // Positions from 0; -1 when absent.
  int Find(const char* text, int start = 0) const;
  int Find(char c, int start = 0) const;
  // The last position not after `start` where the text begins (start -1: the end).
  int ReverseFind(const char* text, int start = -1) const;
  int ReverseFind(char c) const;

  // Replaces left to right without overlap; answers the number of replacements.
  int Replace(const char* old_text, const char* new_text);
  int Replace(char old_char, char new_char);

  CStdStr& TrimLeft();
  CStdStr& TrimRight();
  CStdStr& Trim() { return TrimRight().TrimLeft(); }
  CStdStr& MakeUpper();
  CStdStr& MakeUpper(const std::locale& locale);
  CStdStr& MakeLower();

  bool EqualsNoCase(const char* text) const;

  // printf-style; the result is cut at 43008 characters.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* format, va_list args);
};

using CStdString = CStdStr<char>;

CStdString operator+(const CStdString& a, const CStdString& b);
CStdString operator+(const CStdString& a, const char* b);
CStdString operator+(const char* a, const CStdString& b);
CStdString operator+(const CStdString& a, char b);

inline CStdString MakeCStdStr(const char* text) {
  return CStdString(text);
}
