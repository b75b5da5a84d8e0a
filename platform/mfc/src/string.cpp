// CString's operations.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "afx.h"

namespace {

bool InSet(char ch, LPCSTR set) {
  // strchr counts the terminator as part of the set, so without the test on ch a zero character
  // inside the text would belong to every set. A null set holds nothing, so trimming by one leaves
  // the text alone.
  return set && ch && std::strchr(set, ch) != nullptr;
}

// The text in the machine's code page, upper- or lower-cased as CharUpperBuff and
// CharLowerBuff do it.
std::string Upper(std::string text) {
  // The conversion is in place and counted, so a zero character inside the text does not stop it.
  // Taking the text by value lets MakeUpper move its string in and back, while CompareNoCase works
  // on copies.
  if (!text.empty()) ::CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}
std::string Lower(std::string text) {
  if (!text.empty()) ::CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

}  // namespace

int CString::Compare(LPCSTR s) const {
  // Null compares as the empty string. strcmp stops at the first zero character, so anything
  // behind one does not take part.
  return std::strcmp(m_s.c_str(), s ? s : "");
}

int CString::CompareNoCase(LPCSTR s) const {
  // Case-blind in the machine's code page, as the class library's _mbsicmp is.
  std::string a = Upper(m_s), b = Upper(s ? s : "");
  return std::strcmp(a.c_str(), b.c_str());
}

CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count < 0) count = 0;
  if (first >= GetLength()) return CString();
  // Taking the smaller of count and what remains avoids computing first + count, which could
  // overflow for a huge count. On "hello", Mid(2, 10) takes min(10, 3) characters and gives "llo".
  return CString(m_s.substr(first, std::min(count, GetLength() - first)));
}

CString CString::Right(int count) const {
  if (count <= 0) return CString();
  if (count >= GetLength()) return *this;
  return CString(m_s.substr(m_s.size() - count));
}

CString& CString::MakeUpper() {
  m_s = Upper(std::move(m_s));
  return *this;
}

CString& CString::MakeLower() {
  m_s = Lower(std::move(m_s));
  return *this;
}

CString& CString::TrimLeft() {
  // The count is gathered first and erased once, so the rest of the text shifts a single time. The
  // cast to unsigned char matters because isspace is undefined for negative values, which
  // characters above 127 have where char is signed.
  size_t n = 0;
  while (n < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[n]))) ++n;
  m_s.erase(0, n);
  return *this;
}

CString& CString::TrimLeft(char target) {
  size_t n = 0;
  while (n < m_s.size() && m_s[n] == target) ++n;
  m_s.erase(0, n);
  return *this;
}

CString& CString::TrimLeft(LPCSTR targets) {
  size_t n = 0;
  while (n < m_s.size() && InSet(m_s[n], targets)) ++n;
  m_s.erase(0, n);
  return *this;
}

CString& CString::TrimRight() {
  while (!m_s.empty() && std::isspace(static_cast<unsigned char>(m_s.back()))) m_s.pop_back();
  return *this;
}

CString& CString::TrimRight(char target) {
  while (!m_s.empty() && m_s.back() == target) m_s.pop_back();
  return *this;
}

CString& CString::TrimRight(LPCSTR targets) {
  while (!m_s.empty() && InSet(m_s.back(), targets)) m_s.pop_back();
  return *this;
}

int CString::Replace(char old_ch, char new_ch) {
  int count = 0;
  // Replacing a character with itself changes nothing but still reports how often it occurs.
  if (old_ch == new_ch) return static_cast<int>(std::count(m_s.begin(), m_s.end(), old_ch));
  for (char& c : m_s)
    if (c == old_ch) c = new_ch, ++count;
  return count;
}

int CString::Replace(LPCSTR old_text, LPCSTR new_text) {
  // An empty search text would match at every position without moving pos forward, so it is turned
  // away here.
  if (!old_text || !*old_text) return 0;
  // Both texts are copied before m_s changes, so either may point into this string.
  const std::string from = old_text, to = new_text ? new_text : "";
  int count = 0;
  std::string out;
  size_t pos = 0;
  // The search runs over the old text and resumes behind each match, so inserted text is not
  // searched again and replacing "a" with "aa" ends. With "aaa", "aa" to "b" matches at 0, goes on
  // at 2 and gives "ba" with a count of 1.
  for (size_t hit; (hit = m_s.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
    out.append(m_s, pos, hit - pos);
    out += to;
    ++count;
  }
  out.append(m_s, pos, std::string::npos);
  m_s = out;
  return count;
}

int CString::Remove(char ch) {
  // std::remove only moves the kept characters forward; the distance from the new end to the old
  // one is the number removed, and the erase then cuts that tail off.
  auto end = std::remove(m_s.begin(), m_s.end(), ch);
  int count = static_cast<int>(m_s.end() - end);
  m_s.erase(end, m_s.end());
  return count;
}

int CString::Insert(int index, char ch) {
  // An index out of range is pulled to the nearest end, so a negative one inserts in front and a
  // large one appends.
  index = std::clamp(index, 0, GetLength());
  m_s.insert(m_s.begin() + index, ch);
  return GetLength();
}

int CString::Insert(int index, LPCSTR text) {
  index = std::clamp(index, 0, GetLength());
  if (text) m_s.insert(static_cast<size_t>(index), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (count > 0 && index < GetLength()) m_s.erase(index, std::min(count, GetLength() - index));
  return GetLength();
}

int CString::Find(char ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  size_t hit = m_s.find(ch, start);
  return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::Find(LPCSTR text, int start) const {
  // Unlike the search for a character, start may equal the length here: an empty text is found
  // there, while a longer one gives -1.
  if (!text || start < 0 || start > GetLength()) return -1;
  size_t hit = m_s.find(text, start);
  return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::ReverseFind(char ch) const {
  size_t hit = m_s.rfind(ch);
  return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::FindOneOf(LPCSTR set) const {
  if (!set) return -1;
  size_t hit = m_s.find_first_of(set);
  return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

// start carries the state between calls, and -1 marks the end. With "a,b" and ",", the calls give
// "a" with start 2, then "b" with start 3, then an empty string with start -1. Leading delimiters
// are skipped, so runs of them yield no empty tokens.
CString CString::Tokenize(LPCSTR delimiters, int& start) const {
  if (start < 0) return CString();
  size_t from = static_cast<size_t>(start);
  const char* set = delimiters ? delimiters : "";
  while (from < m_s.size() && InSet(m_s[from], set)) ++from;
  if (from >= m_s.size()) {
    start = -1;
    return CString();
  }
  size_t to = from;
  while (to < m_s.size() && !InSet(m_s[to], set)) ++to;
  // One delimiter is stepped over if there is one; at the end of the text start stays at the
  // length, and the next call reports the end.
  start = static_cast<int>(to + (to < m_s.size() ? 1 : 0));
  return CString(m_s.substr(from, to - from));
}

void CString::FormatV(LPCSTR format, va_list args) {
  if (!format) {
    m_s.clear();
    return;
  }
  va_list copy;
  // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
  // writing pass.
  va_copy(copy, args);
  int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (needed < 0) {
    m_s.clear();
    return;
  }
  // vsnprintf writes a terminator as well, hence the extra byte, which the resize below drops. m_s
  // is replaced only after the text is complete, so an argument may point into this string's own
  // text.
  std::string out(static_cast<size_t>(needed) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(static_cast<size_t>(needed));
  m_s = std::move(out);
}

void CString::Format(LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(LPCSTR format, ...) {
  // The new part is formatted apart from m_s, so the present text stays intact while the arguments
  // are read.
  CString more;
  va_list args;
  va_start(args, format);
  more.FormatV(format, args);
  va_end(args);
  m_s += more.m_s;
}

LPSTR CString::GetBuffer(int min_length) {
  // The string really grows to min_length, padded with zeros, so GetLength reports the larger size
  // until ReleaseBuffer cuts it back. A smaller request does not shorten the text.
  if (min_length > GetLength()) m_s.resize(static_cast<size_t>(min_length), '\0');
  return m_s.data();
}

LPSTR CString::GetBufferSetLength(int length) {
  m_s.resize(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  return m_s.data();
}

void CString::ReleaseBuffer(int new_length) {
  // A negative length means the caller wrote a terminated text, whose end is looked for. The next
  // line can only shorten the string, since a length beyond the buffer is held to its size.
  if (new_length < 0) new_length = static_cast<int>(std::strlen(m_s.c_str()));
  m_s.resize(std::min(static_cast<size_t>(new_length), m_s.size()));
}
