// The uninstaller's text type.
#include "engine/foundation/std_string.h"

#include <cstdio>
#include <cstring>

#include "engine/foundation/text_compare.h"

namespace {

// The formatting tries allow 2048 x k(k+1)/2 characters for k = 1 .. 6.
constexpr int kFormatTries = 6;
constexpr int kFormatLimit = 2048 * kFormatTries * (kFormatTries + 1) / 2;  // 43008

int Clamp(int value, int low, int high) {
  return value < low ? low : (value > high ? high : value);
}

}  // namespace

CStdStr<char>::CStdStr(const char* text) : std::string(text ? text : "") {}

CStdStr<char>::CStdStr(const WCHAR* wide) {
  if (char* ansi = WideToAnsi(wide)) {
    assign(ansi);
    delete[] ansi;
  }
}

CStdStr<char>& CStdStr<char>::operator=(const CStdStr& other) {
  if (this != &other) std::string::operator=(other);
  return *this;
}

CStdStr<char>& CStdStr<char>::operator=(const std::string& other) {
  if (this != &other) std::string::operator=(other);
  return *this;
}

CStdStr<char>& CStdStr<char>::operator=(const char* text) {
  if (!text) {
    clear();
    return *this;
  }
  const char* own = data();
  if (text >= own && text <= own + size()) {
    erase(0, static_cast<size_type>(text - own));
    return *this;
  }
  assign(text);
  return *this;
}

CStdStr<char>& CStdStr<char>::operator=(char c) {
  assign(1, c);
  return *this;
}

CStdStr<char>& CStdStr<char>::operator+=(const char* text) {
  if (!text) return *this;
  const char* own = data();
  if (text >= own && text <= own + size()) {
    // Our own tail: copy it before the storage can move.
    std::string tail(text);
    append(tail);
    return *this;
  }
  append(text);
  return *this;
}

CStdStr<char>& CStdStr<char>::operator+=(const std::string& text) {
  append(text);
  return *this;
}

CStdStr<char>& CStdStr<char>::operator+=(char c) {
  push_back(c);
  return *this;
}

CStdStr<char> CStdStr<char>::Left(int count) const {
  return CStdStr(substr(0, static_cast<size_type>(Clamp(count, 0, GetLength()))));
}

CStdStr<char> CStdStr<char>::Right(int count) const {
  int n = Clamp(count, 0, GetLength());
  return CStdStr(substr(static_cast<size_type>(GetLength() - n)));
}

CStdStr<char> CStdStr<char>::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count < 0) count = 0;
  if (first > GetLength()) return CStdStr();
  if (count > GetLength() - first) count = GetLength() - first;
  return CStdStr(substr(static_cast<size_type>(first), static_cast<size_type>(count)));
}

CStdStr<char> CStdStr<char>::Mid(int first) const {
  return Mid(first, GetLength() - first);
}

int CStdStr<char>::Find(const char* text, int start) const {
  if (start < 0) start = 0;
  size_type pos = find(text ? text : "", static_cast<size_type>(start));
  return pos == npos ? -1 : static_cast<int>(pos);
}

int CStdStr<char>::Find(char c, int start) const {
  if (start < 0) start = 0;
  size_type pos = find(c, static_cast<size_type>(start));
  return pos == npos ? -1 : static_cast<int>(pos);
}

int CStdStr<char>::ReverseFind(const char* text, int start) const {
  size_type from = start < 0 ? npos : static_cast<size_type>(start);
  size_type pos = rfind(text ? text : "", from);
  return pos == npos ? -1 : static_cast<int>(pos);
}

int CStdStr<char>::ReverseFind(char c) const {
  size_type pos = rfind(c);
  return pos == npos ? -1 : static_cast<int>(pos);
}

int CStdStr<char>::Replace(const char* old_text, const char* new_text) {
  if (!old_text || !*old_text) return 0;
  const std::string old_part(old_text);
  const std::string new_part(new_text ? new_text : "");
  int count = 0;
  size_type pos = find(old_part);
  while (pos != npos) {
    replace(pos, old_part.size(), new_part);
    ++count;
    pos = find(old_part, pos + new_part.size());
  }
  return count;
}

int CStdStr<char>::Replace(char old_char, char new_char) {
  int count = 0;
  for (char& c : *this) {
    if (c == old_char) {
      c = new_char;
      ++count;
    }
  }
  return count;
}

CStdStr<char>& CStdStr<char>::TrimLeft() {
  size_type n = 0;
  while (n < size() && IsTextSpace((*this)[n])) ++n;
  erase(0, n);
  return *this;
}

CStdStr<char>& CStdStr<char>::TrimRight() {
  size_type n = size();
  while (n > 0 && IsTextSpace((*this)[n - 1])) --n;
  erase(n);
  return *this;
}

CStdStr<char>& CStdStr<char>::MakeUpper() {
  for (char& c : *this) c = UpperChar(c);
  return *this;
}

// The program passes the default locale, which is the classic one: ASCII letters only.
CStdStr<char>& CStdStr<char>::MakeUpper(const std::locale&) {
  return MakeUpper();
}

CStdStr<char>& CStdStr<char>::MakeLower() {
  for (char& c : *this) c = LowerChar(c);
  return *this;
}

bool CStdStr<char>::EqualsNoCase(const char* text) const {
  const char* other = text ? text : "";
  return CollateTextNoCase(c_str(), GetLength(), other, static_cast<int>(std::strlen(other))) == 0;
}

void CStdStr<char>::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CStdStr<char>::FormatV(const char* format, va_list args) {
  if (!format) {
    clear();
    return;
  }
  // A try succeeds when the output fits its limit, as Windows' _vsnprintf reports it; glibc
  // answers the needed length instead of failing, so the fit is tested here.
  static thread_local char buffer[kFormatLimit + 1];
  int written = -1;
  for (int k = 1; k <= kFormatTries; ++k) {
    const int limit = 2048 * k * (k + 1) / 2;
    va_list copy;
    va_copy(copy, args);
    written = std::vsnprintf(buffer, static_cast<size_t>(limit) + 1, format, copy);
    va_end(copy);
    if (written >= 0 && written <= limit) {
      assign(buffer, static_cast<size_type>(written));
      return;
    }
    if (written < 0) break;  // an encoding error does not go away with a larger buffer
  }
  if (written < 0) {
    clear();
    return;
  }
  assign(buffer, static_cast<size_type>(kFormatLimit));
}

CStdString operator+(const CStdString& a, const CStdString& b) {
  CStdString result(a);
  result.append(b);
  return result;
}

CStdString operator+(const CStdString& a, const char* b) {
  CStdString result(a);
  result += b;
  return result;
}

CStdString operator+(const char* a, const CStdString& b) {
  CStdString result;
  const size_t a_length = a ? std::strlen(a) : 0;
  result.reserve(a_length + b.size());
  if (a) result.append(a, a_length);
  result.append(b);
  return result;
}

CStdString operator+(const CStdString& a, char b) {
  CStdString result(a);
  result.push_back(b);
  return result;
}
