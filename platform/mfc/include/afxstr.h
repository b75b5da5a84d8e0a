// CString, the class library's ANSI string. Positions are zero-based, searches answer -1, and
// substrings are clamped to the string as the class library clamps them. Pass a CString to a
// printf-style function as (LPCSTR)s: Format checks its arguments against the format.
#pragma once

#include <windows.h>

#include <cstdarg>
#include <string>

class CString {
 public:
  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString(LPCSTR text) : m_s(text ? text : "") {}
  CString(LPCSTR text, int length) : m_s(text ? std::string(text, length > 0 ? length : 0) : "") {}
  CString(char ch, int repeat = 1) : m_s(repeat > 0 ? repeat : 0, ch) {}
  CString(const std::string& text) : m_s(text) {}
  CString(const unsigned char* text) : CString(reinterpret_cast<LPCSTR>(text)) {}

  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(LPCSTR text) {
    m_s = text ? text : "";
    return *this;
  }
  CString& operator=(char ch) {
    m_s.assign(1, ch);
    return *this;
  }

  int GetLength() const { return static_cast<int>(m_s.size()); }
  BOOL IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }
  char GetAt(int i) const { return i >= 0 && i < GetLength() ? m_s[i] : '\0'; }
  void SetAt(int i, char ch) {
    if (i >= 0 && i < GetLength()) m_s[i] = ch;
  }
  char operator[](int i) const { return GetAt(i); }
  operator LPCSTR() const { return m_s.c_str(); }
  LPCSTR GetString() const { return m_s.c_str(); }
  const std::string& str() const { return m_s; }

  CString& operator+=(const CString& s) {
    m_s += s.m_s;
    return *this;
  }
  CString& operator+=(LPCSTR s) {
    if (s) m_s += s;
    return *this;
  }
  CString& operator+=(char ch) {
    m_s += ch;
    return *this;
  }
  void Append(LPCSTR s) { *this += s; }
  void AppendChar(char ch) { m_s += ch; }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
  friend CString operator+(const CString& a, LPCSTR b) { return CString(a.m_s + (b ? b : "")); }
  friend CString operator+(LPCSTR a, const CString& b) { return CString((a ? a : "") + b.m_s); }
  friend CString operator+(const CString& a, char b) { return CString(a.m_s + b); }
  friend CString operator+(char a, const CString& b) { return CString(a + b.m_s); }

  int Compare(LPCSTR s) const;
  int CompareNoCase(LPCSTR s) const;
  int Collate(LPCSTR s) const { return Compare(s); }
  int CollateNoCase(LPCSTR s) const { return CompareNoCase(s); }
  friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
  friend bool operator==(const CString& a, LPCSTR b) { return a.Compare(b) == 0; }
  friend bool operator==(LPCSTR a, const CString& b) { return b.Compare(a) == 0; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, LPCSTR b) { return !(a == b); }
  friend bool operator!=(LPCSTR a, const CString& b) { return !(b == a); }
  friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }
  friend bool operator>(const CString& a, const CString& b) { return a.m_s > b.m_s; }
  friend bool operator<=(const CString& a, const CString& b) { return a.m_s <= b.m_s; }
  friend bool operator>=(const CString& a, const CString& b) { return a.m_s >= b.m_s; }

  CString Mid(int first) const { return Mid(first, GetLength()); }
  CString Mid(int first, int count) const;
  CString Left(int count) const { return Mid(0, count); }
  CString Right(int count) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& TrimLeft();
  CString& TrimLeft(char target);
  CString& TrimLeft(LPCSTR targets);
  CString& TrimRight();
  CString& TrimRight(char target);
  CString& TrimRight(LPCSTR targets);
  CString& Trim() { return TrimRight().TrimLeft(); }
  CString& Trim(char target) { return TrimRight(target).TrimLeft(target); }
  CString& Trim(LPCSTR targets) { return TrimRight(targets).TrimLeft(targets); }

  int Replace(char old_ch, char new_ch);
  int Replace(LPCSTR old_text, LPCSTR new_text);
  int Remove(char ch);
  int Insert(int index, char ch);
  int Insert(int index, LPCSTR text);
  int Delete(int index, int count = 1);

  int Find(char ch, int start = 0) const;
  int Find(LPCSTR text, int start = 0) const;
  int ReverseFind(char ch) const;
  int FindOneOf(LPCSTR set) const;
  // The next token after `start` separated by any of `delimiters`; start becomes -1 at the end.
  CString Tokenize(LPCSTR delimiters, int& start) const;

  // The string resource `nID` from the module that has it (AfxFindResourceHandle); FALSE and
  // the string unchanged when none has it.
  BOOL LoadString(UINT nID);
  BOOL LoadString(HINSTANCE hInstance, UINT nID);

  void Format(LPCSTR format, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(LPCSTR format, va_list args);
  void AppendFormat(LPCSTR format, ...) __attribute__((format(printf, 2, 3)));

  // Writable room for at least `min_length` characters and the NUL.
  LPSTR GetBuffer(int min_length = 0);
  LPSTR GetBufferSetLength(int length);
  // Ends a GetBuffer: the length is `new_length`, or up to the first NUL for -1.
  void ReleaseBuffer(int new_length = -1);
  void ReleaseBufferSetLength(int new_length) { ReleaseBuffer(new_length); }
  LPSTR LockBuffer() { return GetBuffer(0); }
  void UnlockBuffer() {}
  void FreeExtra() { m_s.shrink_to_fit(); }
  void Preallocate(int length) { m_s.reserve(length > 0 ? length : 0); }

 private:
  std::string m_s;
};

typedef CString CStringA;
