// The user's locale and language: the "Locale" value of the user's international settings
// mapped through the table of the locales the product knows, the decimal text of a hexadecimal
// language identifier, and whether the language is written in a double-byte character set.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "utilities/exports.h"

namespace {

struct LocaleRow {
  const char* key;  // the locale identifier as eight upper-case hexadecimal digits
  const char* language;
  int number;
};

constexpr LocaleRow kLocales[] = {
    {"00000409", "ENGLISH", 0},
    {"00000809", "ENGLISH", 0},
    {"00000C09", "ENGLISH", 0},
    {"00001009", "ENGLISH", 0},
    {"00001409", "ENGLISH", 0},
    {"00001809", "ENGLISH", 0},
    {"00001C09", "ENGLISH", 0},
    {"00002009", "ENGLISH", 0},
    {"00002409", "ENGLISH", 0},
    {"00002809", "ENGLISH", 0},
    {"00002C09", "ENGLISH", 0},
    {"0000040C", "FRENCH", 1},
    {"0000080C", "FRENCH", 1},
    {"00000C0C", "FRENCH", 1},
    {"0000100C", "FRENCH", 1},
    {"0000140C", "FRENCH", 1},
    {"00000407", "GERMAN", 2},
    {"00000807", "GERMAN", 2},
    {"00000C07", "GERMAN", 2},
    {"00001007", "GERMAN", 2},
    {"00001407", "GERMAN", 2},
    {"00000410", "ITALIAN", 3},
    {"00000810", "ITALIAN", 3},
    {"0000040A", "SPANISH", 4},
    {"0000080A", "SPANISH", 4},
    {"0000100A", "SPANISH", 4},
    {"0000140A", "SPANISH", 4},
    {"0000180A", "SPANISH", 4},
    {"00001C0A", "SPANISH", 4},
    {"0000200A", "SPANISH", 4},
    {"0000240A", "SPANISH", 4},
    {"0000280A", "SPANISH", 4},
    {"00002C0A", "SPANISH", 4},
    {"0000300A", "SPANISH", 4},
    {"0000340A", "SPANISH", 4},
    {"0000380A", "SPANISH", 4},
    {"00003C0A", "SPANISH", 4},
    {"0000400A", "SPANISH", 4},
    {"0000440A", "SPANISH", 4},
    {"0000480A", "SPANISH", 4},
    {"00004C0A", "SPANISH", 4},
    {"0000500A", "SPANISH", 4},
    {"00000406", "DANISH", 5},
    {"00000414", "NORWEGAN", 6},
    {"00000413", "DUTCH", 7},
    {"00000813", "DUTCH", 7},
    {"0000041D", "SWEDISH", 8},
    {"0000081D", "SWEDISH", 8},
    {"0000040B", "FINNISH", 9},
    {"00000816", "PORTBRZL", 10},
    {"00000411", "JAPANESE", 12},
    {"00000804", "CHI_SIMP", 13},
    {"00001004", "CHI_SIMP", 13},
    {"00004809", "CHI_SIMP", 13},
    {"00000404", "CHI_TRAD", 14},
    {"00000C04", "CHI_TRAD", 14},
    {"00001404", "CHI_TRAD", 14},
    {"00000405", "CZECH", 15},
    {"00000408", "GREEK", 16},
    {"0000040E", "HUNGARAN", 17},
    {"0000040F", "ICELANDIC", 18},
    {"00000412", "KOREAN", 19},
    {"00000812", "KOREAN", 19},
    {"00000415", "POLISH", 20},
    {"00000416", "PORTBRZL", 21},
    {"00000419", "RUSSIAN", 22},
    {"0000041B", "SLOVAK", 23},
    {"0000041F", "TURKISH", 24},
    {"0000042A", "VIETNAMESE", 25},
    {"00000422", "UKRAINIAN", 26},
    {"0000041E", "THAI", 27},
    {"00000C0A", "SPANISH", 28},
    {"00000424", "SLOVENIAN", 29},
    {"0000081A", "SERBIAN_LATIN", 30},
    {"00000C1A", "SERBIAN_CYRILLIC", 31},
    {"00000418", "ROMANIAN", 32},
    {"00000427", "LITHUANIAN", 33},
    {"00000426", "LATVIAN", 34},
    {"00000421", "INDONESIAN", 35},
    {"00000438", "FAEROESE", 36},
    {"00000425", "ESTONIAN", 37},
    {"0000041A", "CROATIAN", 38},
    {"00000403", "CATALAN", 39},
    {"00000402", "BULGARIAN", 40},
    {"00000423", "BELARUSIAN", 41},
    {"0000042D", "BASQUE", 42},
    {"0000041C", "ALBANIAN", 43},
    {"00000436", "AFRIKAANS", 44},
    {"00000814", "NORWEGAN", 45},
    {"0000040D", "HEBREW", 46},
    {"00000401", "ARABIC", 47},
    {"00000801", "ARABIC", 47},
    {"00000C01", "ARABIC", 47},
    {"00001001", "ARABIC", 47},
    {"00001401", "ARABIC", 47},
    {"00001801", "ARABIC", 47},
    {"00001C01", "ARABIC", 47},
    {"00002001", "ARABIC", 47},
    {"00002401", "ARABIC", 47},
    {"00002801", "ARABIC", 47},
    {"00002C01", "ARABIC", 47},
    {"00003001", "ARABIC", 47},
    {"00003401", "ARABIC", 47},
    {"00003801", "ARABIC", 47},
    {"00003C01", "ARABIC", 47},
    {"00004001", "ARABIC", 47},
    {"0000042F", "MACEDONIA", 48},
    {"0000043E", "MALAYSIA", 49},
};
static_assert(std::size(kLocales) == 108);

constexpr LocaleRow kDefaultLocale = {"00000409", "ENGLISH", 0};

// The user's "Locale" value, or "" when the key or the value cannot be read (a value that is
// no text, or longer than the 255 bytes offered, reads as nothing too).
std::string ReadUserLocale() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\International", 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return {};
  char buffer[256] = {};
  DWORD size = 255;
  DWORD type = 0;
  const LONG result =
      RegQueryValueExA(key, "Locale", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
  buffer[std::min<DWORD>(size, 255)] = '\0';
  return buffer;
}

// Eight characters: a short text gets zeros in front; an empty or too long one gets eight zeros
// in front, which no row matches.
std::string Normalized(std::string text) {
  if (text.size() == 8) return text;
  if (!text.empty() && text.size() < 8) return std::string(8 - text.size(), '0') + text;
  return "00000000" + text;
}

bool SameKey(std::string_view text, const char* key) {
  return text.size() == std::strlen(key) && lstrcmpiA(std::string(text).c_str(), key) == 0;
}

void Copy(char* target, const char* text) {
  if (target) std::strcpy(target, text);
}

}  // namespace

extern "C" int Get32CountryLanguage(char* locale, char* language) {
  const std::string text = Normalized(ReadUserLocale());
  const LocaleRow* found = &kDefaultLocale;
  for (const LocaleRow& row : kLocales)
    if (SameKey(text, row.key)) {
      found = &row;
      break;
    }
  Copy(locale, found->key);
  Copy(language, found->language);
  return found->number;
}

extern "C" int GetDecimalLangID(const char* hex, char* decimal) {
  if (!decimal) return 0;
  // As "%x" reads: leading blanks, an optional sign and "0x", up to the first character that is
  // no hexadecimal digit; the 32 bits of the value are written as a signed number.
  char* end = nullptr;
  const unsigned long long value = hex ? std::strtoull(hex, &end, 16) : 0;
  const bool read = hex && end != hex;
  std::snprintf(decimal, 12, "%d", static_cast<int>(static_cast<std::uint32_t>(read ? value : 0)));
  // Spanish of the modern sort (0x0C0A) is looked up as the traditional sort (0x040A).
  if (std::strcmp(decimal, "3082") == 0) std::strcpy(decimal, "1034");
  return read ? 1 : 0;
}

extern "C" int IsOSLanguageDBCS() {
  char locale[9];
  char language[17];
  switch (Get32CountryLanguage(locale, language)) {
    case 12:  // JAPANESE
    case 13:  // CHI_SIMP
    case 14:  // CHI_TRAD
    case 19:  // KOREAN
      return 1;
  }
  return 0;
}
