// Code page conversions and name folding. Windows-1252 and Latin-1 are done by table, as they
// are the common case and glibc's CP1252 refuses the five bytes Windows passes through; other
// code pages go through iconv.
#include "platform/text.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <string>

#include "platform/machine.h"

namespace platform {
namespace {

// Windows-1252 bytes 0x80..0x9F; the undefined ones map to the C1 control of the same value,
// as MultiByteToWideChar does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one code point at `i`; bad sequences give U+FFFD and advance one byte.
char32_t DecodeUtf8(std::string_view s, size_t& i, bool* ok) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  auto bad = [&] {
    ++i;
    if (ok) *ok = false;
    return char32_t{0xFFFD};
  };
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return bad();
  char32_t c = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return bad();
    c = (c << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return c;
}

std::string IconvName(UINT code_page) {
  switch (code_page) {
    case 65001:
      return "UTF-8";
    case 20127:
      return "ASCII";
    case 28591:
      return "ISO-8859-1";
    case 936:
      return "GBK";
    case 950:
      return "BIG5";
    case 949:
      return "CP949";
    case 932:
      return "CP932";
    default:
      return "CP" + std::to_string(code_page);
  }
}

// Converts with iconv; unconvertible input becomes '?' (one input unit skipped).
std::string Iconv(const std::string& to, const std::string& from, std::string_view in, bool* ok,
                  size_t unit) {
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    if (ok) *ok = false;
    return std::string(in);
  }
  std::string out;
  std::string buffer(4096, '\0');
  char* inp = const_cast<char*>(in.data());
  size_t inleft = in.size();
  while (inleft > 0) {
    char* outp = buffer.data();
    size_t outleft = buffer.size();
    size_t r = iconv(cd, &inp, &inleft, &outp, &outleft);
    out.append(buffer.data(), buffer.size() - outleft);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      if (ok) *ok = false;
      out += '?';
      size_t skip = std::min(unit, inleft);
      inp += skip;
      inleft -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

UINT AnsiCodePage() {
  return Machine().code_page;
}

std::string CodePageToUtf8(UINT code_page, std::string_view bytes, bool* ok) {
  if (ok) *ok = true;
  if (code_page == 65001) {
    std::string out;
    for (size_t i = 0; i < bytes.size();) AppendUtf8(out, DecodeUtf8(bytes, i, ok));
    return out;
  }
  if (code_page == 1252 || code_page == 28591) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
      auto b = static_cast<unsigned char>(ch);
      char32_t c = (code_page == 1252 && b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : b;
      AppendUtf8(out, c);
    }
    return out;
  }
  return Iconv("UTF-8", IconvName(code_page), bytes, ok, 1);
}

std::string Utf8ToCodePage(UINT code_page, std::string_view utf8, bool* ok) {
  if (ok) *ok = true;
  if (code_page == 65001) return std::string(utf8);
  if (code_page == 1252 || code_page == 28591) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
      char32_t c = DecodeUtf8(utf8, i, ok);
      if (c < 0x80 || (c >= 0xA0 && c < 0x100) || (code_page == 28591 && c < 0x100)) {
        out += static_cast<char>(c);
        continue;
      }
      char mapped = '?';
      if (code_page == 1252) {
        for (size_t k = 0; k < kCp1252High.size(); ++k)
          if (kCp1252High[k] == c) mapped = static_cast<char>(0x80 + k);
      }
      if (mapped == '?' && ok) *ok = false;
      out += mapped;
    }
    return out;
  }
  return Iconv(IconvName(code_page), "UTF-8", utf8, ok, 1);
}

std::string AnsiToUtf8(std::string_view ansi) {
  return CodePageToUtf8(AnsiCodePage(), ansi);
}
std::string Utf8ToAnsi(std::string_view utf8) {
  return Utf8ToCodePage(AnsiCodePage(), utf8);
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = DecodeUtf8(utf8, i, nullptr);
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::u32string Utf8ToUtf32(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) out += DecodeUtf8(utf8, i, nullptr);
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

char32_t FoldCase(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    bool odd_lower = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    bool even_lower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (odd_lower && (c & 1)) return c - 1;
    if (even_lower && !(c & 1)) return c - 1;
    return c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

char32_t LowerCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F) {
    // The pairs FoldCase joins: the upper letter sits just below its lower one.
    char32_t lower = c + 1;
    return FoldCase(lower) == c && lower != c ? lower : c;
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

std::string FoldName(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) AppendUtf8(out, FoldCase(DecodeUtf8(utf8, i, nullptr)));
  return out;
}

namespace {

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

bool EqualNoCase(std::string_view a, std::string_view b) {
  // Most names are ASCII: compare byte by byte first and fold only when needed.
  if (a.size() == b.size()) {
    bool plain = true;
    for (size_t i = 0; i < a.size(); ++i) {
      auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
      if (x >= 0x80 || y >= 0x80) {
        plain = false;
        break;
      }
      if (FoldCase(x) != FoldCase(y)) return false;
    }
    if (plain) return true;
  } else if (IsAscii(a) && IsAscii(b)) {
    // ASCII folds byte for byte: names of different lengths never match.
    return false;
  }
  return FoldName(a) == FoldName(b);
}

bool EqualNoCaseAnsi(std::string_view a, std::string_view b) {
  return EqualNoCase(AnsiToUtf8(a), AnsiToUtf8(b));
}

std::string UpperAnsi(std::string_view ansi) {
  return Utf8ToAnsi(FoldName(AnsiToUtf8(ansi)));
}

std::string LowerAnsi(std::string_view ansi) {
  std::string out;
  for (char32_t c : Utf8ToUtf32(AnsiToUtf8(ansi))) AppendUtf8(out, LowerCase(c));
  return Utf8ToAnsi(out);
}

}  // namespace platform
