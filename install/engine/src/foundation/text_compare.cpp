// Comparison of texts without case and the ANSI / UTF-16 converters.
#include "engine/foundation/text_compare.h"

#include <cstdint>
#include <cstring>
#include <string>

int CompareTextNoCase(const char* a, const char* b) {
  if (!a) a = "";
  if (!b) b = "";
  for (;; ++a, ++b) {
    const signed char ca = static_cast<signed char>(LowerChar(*a));
    const signed char cb = static_cast<signed char>(LowerChar(*b));
    if (ca != cb || *a == '\0') return static_cast<int>(ca) - static_cast<int>(cb);
  }
}

void LowerText(char* text, int count, const std::locale&) {
  if (!text) return;
  for (int i = 0; i < count; ++i) text[i] = LowerChar(text[i]);
}

int CollateTextNoCase(const char* a, int a_length, const char* b, int b_length) {
  // A length beyond the text's end is cut at its terminating zero, so nothing past it is read.
  // Every map of names compares through here, mostly paths that share a long beginning: no
  // copies, and the bytes that are the same in both are passed over eight at a time.
  const size_t na = a && a_length > 0 ? strnlen(a, static_cast<size_t>(a_length)) : 0;
  const size_t nb = b && b_length > 0 ? strnlen(b, static_cast<size_t>(b_length)) : 0;
  const size_t common = na < nb ? na : nb;
  for (size_t i = 0; i < common;) {
    if (i + 8 <= common) {
      std::uint64_t wa, wb;
      std::memcpy(&wa, a + i, 8);
      std::memcpy(&wb, b + i, 8);
      if (wa == wb) {
        i += 8;
        continue;
      }
    }
    const auto ca = static_cast<unsigned char>(LowerChar(a[i]));
    const auto cb = static_cast<unsigned char>(LowerChar(b[i]));
    // Unsigned bytes; the sign is b's.
    if (ca != cb) return cb < ca ? -1 : 1;
    ++i;
  }
  // A proper prefix sorts first.
  if (na == nb) return 0;
  return nb < na ? -1 : 1;
}

char* WideToAnsi(const WCHAR* wide) {
  if (!wide) return nullptr;
  int size = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return nullptr;
  char* buffer = new char[static_cast<size_t>(size)];
  if (WideCharToMultiByte(CP_ACP, 0, wide, -1, buffer, size, nullptr, nullptr) <= 0) {
    delete[] buffer;
    return nullptr;
  }
  buffer[size - 1] = '\0';
  return buffer;
}

WCHAR* AnsiToWide(const char* ansi) {
  if (!ansi) return nullptr;
  int size = MultiByteToWideChar(CP_ACP, 0, ansi, -1, nullptr, 0);
  if (size <= 0) return nullptr;
  WCHAR* buffer = new WCHAR[static_cast<size_t>(size)];
  if (MultiByteToWideChar(CP_ACP, 0, ansi, -1, buffer, size) <= 0) {
    delete[] buffer;
    return nullptr;
  }
  buffer[size - 1] = 0;
  return buffer;
}

WCHAR* StringToWide(const CStdString& text) {
  return AnsiToWide(text.c_str());
}

char* StringToCharArray(const CStdString& text) {
  char* buffer = new char[text.size() + 1];
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return buffer;
}
