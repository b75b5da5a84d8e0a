// The user's and system's languages from machine.ini, and GetLocaleInfo over the locale table.
#include <cstdio>
#include <cstring>
#include <string>

#include "locale_table.h"
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "winnls.h"

namespace platform::locales {
namespace {

thread_local LCID t_thread_locale = 0;  // 0: the user's locale

std::string Hex4(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04x", value & 0xFFFF);
  return text;
}

// The separator of a time picture: the first character that is not part of a field.
std::string TimeSeparator(const char* format) {
  for (const char* p = format; *p; ++p)
    if (!std::strchr("hHmst '", *p)) return std::string(1, *p);
  return ":";
}

struct Field {
  std::string text;  // UTF-8
  bool numeric = false;
  DWORD number = 0;
};

// The value of a field, or false for a field the table does not have.
bool Lookup(const LocaleData& d, LCTYPE type, Field* f) {
  auto number = [&](DWORD n, bool hex = false) {
    f->numeric = true;
    f->number = n;
    f->text = hex ? Hex4(n) : std::to_string(n);
  };
  switch (type) {
    case LOCALE_ILANGUAGE:
    case LOCALE_IDEFAULTLANGUAGE:
      number(d.id, true);
      return true;
    case LOCALE_SLANGUAGE:
      f->text = d.display_name;
      return true;
    case LOCALE_SENGLANGUAGE:
      f->text = d.english_language;
      return true;
    case LOCALE_SABBREVLANGNAME:
      f->text = d.abbreviation;
      return true;
    case LOCALE_SNATIVELANGNAME:
      f->text = d.native_language;
      return true;
    case LOCALE_ICOUNTRY:
    case LOCALE_IDEFAULTCOUNTRY:
      number(static_cast<DWORD>(d.country_code));
      return true;
    case LOCALE_SCOUNTRY:
    case LOCALE_SENGCOUNTRY:
      f->text = d.english_country;
      return true;
    case LOCALE_SNATIVECTRYNAME:
      f->text = d.native_country;
      return true;
    case LOCALE_IDEFAULTCODEPAGE:
      number(d.oem_code_page);
      return true;
    case LOCALE_IDEFAULTANSICODEPAGE:
      number(d.ansi_code_page);
      return true;
    case LOCALE_SLIST:
      f->text = d.list;
      return true;
    case LOCALE_IMEASURE:
      number(std::strcmp(d.iso3166, "US") == 0 ? 1 : 0);
      return true;
    case LOCALE_SDECIMAL:
      f->text = d.decimal;
      return true;
    case LOCALE_STHOUSAND:
      f->text = d.thousand;
      return true;
    case LOCALE_SDATE:
      f->text = d.date_separator;
      return true;
    case LOCALE_STIME:
      f->text = TimeSeparator(d.time_format);
      return true;
    case LOCALE_SSHORTDATE:
      f->text = d.short_date;
      return true;
    case LOCALE_IDATE:
      number(static_cast<DWORD>(d.date_order));
      return true;
    case LOCALE_ITIME:
      number(std::strchr(d.time_format, 'H') ? 1 : 0);
      return true;
    case LOCALE_S1159:
      f->text = d.am;
      return true;
    case LOCALE_S2359:
      f->text = d.pm;
      return true;
    case LOCALE_STIMEFORMAT:
      f->text = d.time_format;
      return true;
    case LOCALE_SISO639LANGNAME:
      f->text = d.iso639;
      return true;
    case LOCALE_SISO3166CTRYNAME:
      f->text = d.iso3166;
      return true;
    case LOCALE_SNAME:
      // Locale names arrived with Vista.
      if (!Machine().IsVistaOrLater()) return false;
      f->text = std::string(d.iso639) + "-" + d.iso3166;
      return true;
    default:
      return false;
  }
}

// The shared part of the A and W forms: the field as UTF-8, or 0 with the error set.
bool Get(LCID locale, LCTYPE type, int cch, bool has_buffer, const LocaleData** data, Field* f) {
  if (cch < 0 || (cch > 0 && !has_buffer)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  *data = Find(locale);
  if (!*data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const LCTYPE field =
      type & ~static_cast<LCTYPE>(LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP | LOCALE_RETURN_NUMBER);
  if (!Lookup(**data, field, f) || ((type & LOCALE_RETURN_NUMBER) && !f->numeric)) {
    SetLastError(ERROR_INVALID_FLAGS);
    return false;
  }
  return true;
}

// Copies the text with its NUL; cch 0 only asks the size.
template <typename Char>
int Deliver(const std::basic_string<Char>& text, Char* buffer, int cch) {
  const int needed = static_cast<int>(text.size()) + 1;
  if (cch == 0) return needed;
  if (cch < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, text.c_str(), needed * sizeof(Char));
  return needed;
}

int DeliverNumber(DWORD number, void* buffer, int cch, int units) {
  if (cch == 0) return units;
  if (cch < units) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, &number, sizeof number);
  return units;
}

LCID ThreadLocale() {
  return t_thread_locale ? t_thread_locale : Machine().user_locale;
}

}  // namespace

}  // namespace platform::locales

using namespace platform::locales;

extern "C" LANGID WINAPI GetUserDefaultLangID() {
  return LANGIDFROMLCID(platform::Machine().user_locale);
}
extern "C" LANGID WINAPI GetSystemDefaultLangID() {
  return LANGIDFROMLCID(platform::Machine().system_locale);
}
// machine.ini has one UI language; the installed one and the user's choice are the same.
extern "C" LANGID WINAPI GetUserDefaultUILanguage() {
  return platform::Machine().ui_language;
}
extern "C" LANGID WINAPI GetSystemDefaultUILanguage() {
  return platform::Machine().ui_language;
}
extern "C" LCID WINAPI GetUserDefaultLCID() {
  return platform::Machine().user_locale;
}
extern "C" LCID WINAPI GetSystemDefaultLCID() {
  return platform::Machine().system_locale;
}
extern "C" LCID WINAPI GetThreadLocale() {
  return ThreadLocale();
}

extern "C" BOOL WINAPI SetThreadLocale(LCID Locale) {
  if (platform::TakeFault("SetThreadLocale")) return FALSE;
  if (!Find(Locale)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  t_thread_locale = Resolve(Locale);
  return TRUE;
}

extern "C" BOOL WINAPI IsValidLocale(LCID Locale, DWORD dwFlags) {
  if (dwFlags != LCID_INSTALLED && dwFlags != LCID_SUPPORTED) return FALSE;
  // Defaults are not locales of their own.
  if (LANGIDFROMLCID(Locale) == LANG_USER_DEFAULT ||
      LANGIDFROMLCID(Locale) == LANG_SYSTEM_DEFAULT || Locale == LOCALE_NEUTRAL)
    return FALSE;
  return Find(Locale) != nullptr;
}

extern "C" LCID WINAPI ConvertDefaultLocale(LCID Locale) {
  return Resolve(Locale);
}

extern "C" int WINAPI GetLocaleInfoA(LCID Locale, LCTYPE LCType, LPSTR lpLCData, int cchData) {
  if (platform::TakeFault("GetLocaleInfoA")) return 0;
  const LocaleData* data = nullptr;
  Field field;
  if (!Get(Locale, LCType, cchData, lpLCData != nullptr, &data, &field)) return 0;
  if (LCType & LOCALE_RETURN_NUMBER)
    return DeliverNumber(field.number, lpLCData, cchData, sizeof(DWORD));
  const UINT code_page =
      (LCType & LOCALE_USE_CP_ACP) ? platform::AnsiCodePage() : data->ansi_code_page;
  return Deliver(platform::Utf8ToCodePage(code_page, field.text), lpLCData, cchData);
}

extern "C" int WINAPI GetLocaleInfoW(LCID Locale, LCTYPE LCType, LPWSTR lpLCData, int cchData) {
  if (platform::TakeFault("GetLocaleInfoW")) return 0;
  const LocaleData* data = nullptr;
  Field field;
  if (!Get(Locale, LCType, cchData, lpLCData != nullptr, &data, &field)) return 0;
  if (LCType & LOCALE_RETURN_NUMBER)
    return DeliverNumber(field.number, lpLCData, cchData, sizeof(DWORD) / sizeof(WCHAR));
  return Deliver(platform::Utf8ToUtf16(field.text), lpLCData, cchData);
}
