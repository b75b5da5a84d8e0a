// The kernel's and user's string calls over the platform's code-page text.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/text.h"
#include "winbase.h"

namespace {

bool IsCharacterValue(LPCSTR p) {
  return (reinterpret_cast<ULONG_PTR>(p) >> 16) == 0;
}

std::string Convert(std::string_view text, bool upper) {
  return upper ? platform::UpperAnsi(text) : platform::LowerAnsi(text);
}

LPSTR ChangeCase(LPSTR lpsz, bool upper) {
  if (IsCharacterValue(lpsz)) {
    char c = static_cast<char>(reinterpret_cast<ULONG_PTR>(lpsz) & 0xFF);
    std::string changed = Convert(std::string(1, c), upper);
    return reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(static_cast<unsigned char>(changed[0])));
  }
  std::string changed = Convert(lpsz, upper);
  // A single-byte code page keeps the length; anything else is cut to fit.
  std::strncpy(lpsz, changed.c_str(), std::strlen(lpsz));
  return lpsz;
}

}  // namespace

extern "C" {

int WINAPI lstrlenA(LPCSTR lpString) {
  return lpString ? static_cast<int>(std::strlen(lpString)) : 0;
}

LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  return std::strcpy(lpString1, lpString2);
}

LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength) {
  if (!lpString1 || !lpString2 || iMaxLength <= 0) return lpString1;
  size_t n = 0;
  while (n + 1 < static_cast<size_t>(iMaxLength) && lpString2[n]) {
    lpString1[n] = lpString2[n];
    ++n;
  }
  lpString1[n] = '\0';
  return lpString1;
}

LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  return std::strcat(lpString1, lpString2);
}

int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2) {
  int r = std::strcmp(lpString1 ? lpString1 : "", lpString2 ? lpString2 : "");
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2) {
  std::string a = platform::UpperAnsi(lpString1 ? lpString1 : "");
  std::string b = platform::UpperAnsi(lpString2 ? lpString2 : "");
  int r = std::strcmp(a.c_str(), b.c_str());
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

LPSTR WINAPI CharUpperA(LPSTR lpsz) {
  return lpsz ? ChangeCase(lpsz, true) : nullptr;
}
LPSTR WINAPI CharLowerA(LPSTR lpsz) {
  return lpsz ? ChangeCase(lpsz, false) : nullptr;
}

DWORD WINAPI CharUpperBuffA(LPSTR lpsz, DWORD cchLength) {
  if (!lpsz) return 0;
  std::string changed = platform::UpperAnsi(std::string_view(lpsz, cchLength));
  std::memcpy(lpsz, changed.data(), std::min<size_t>(changed.size(), cchLength));
  return cchLength;
}

DWORD WINAPI CharLowerBuffA(LPSTR lpsz, DWORD cchLength) {
  if (!lpsz) return 0;
  std::string changed = platform::LowerAnsi(std::string_view(lpsz, cchLength));
  std::memcpy(lpsz, changed.data(), std::min<size_t>(changed.size(), cchLength));
  return cchLength;
}

LPSTR WINAPI CharNextA(LPCSTR lpsz) {
  if (!lpsz) return nullptr;
  return const_cast<LPSTR>(*lpsz ? lpsz + 1 : lpsz);
}

LPSTR WINAPI CharPrevA(LPCSTR lpszStart, LPCSTR lpszCurrent) {
  if (!lpszStart || !lpszCurrent) return nullptr;
  return const_cast<LPSTR>(lpszCurrent > lpszStart ? lpszCurrent - 1 : lpszStart);
}

int WINAPI wvsprintfA(LPSTR lpOut, LPCSTR lpFmt, va_list arglist) {
  if (!lpOut || !lpFmt) return 0;
  constexpr size_t kLimit = 1024;  // wsprintf's own buffer limit
  int n = std::vsnprintf(lpOut, kLimit, lpFmt, arglist);
  if (n < 0) {
    lpOut[0] = '\0';
    return 0;
  }
  return static_cast<int>(std::min<size_t>(static_cast<size_t>(n), kLimit - 1));
}

int WINAPIV wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...) {
  va_list args;
  va_start(args, lpFmt);
  int n = wvsprintfA(lpOut, lpFmt, args);
  va_end(args);
  return n;
}

}  // extern "C"
