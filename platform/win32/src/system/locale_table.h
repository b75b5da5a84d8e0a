// The locales the platform knows, with what Windows XP answers for each. Texts are UTF-8;
// the A functions hand them out in the locale's ANSI code page.
#pragma once

#include <optional>

#include "windef.h"

namespace platform::locales {

struct LocaleData {
  LANGID id;
  const char* iso639;            // LOCALE_SISO639LANGNAME
  const char* iso3166;           // LOCALE_SISO3166CTRYNAME
  const char* abbreviation;      // LOCALE_SABBREVLANGNAME
  const char* english_language;  // LOCALE_SENGLANGUAGE
  const char* english_country;   // LOCALE_SENGCOUNTRY, and LOCALE_SCOUNTRY on English Windows
  const char* display_name;      // LOCALE_SLANGUAGE on English Windows
  const char* native_language;   // LOCALE_SNATIVELANGNAME
  const char* native_country;    // LOCALE_SNATIVECTRYNAME
  UINT ansi_code_page;
  UINT oem_code_page;
  int country_code;  // LOCALE_ICOUNTRY
  int date_order;    // LOCALE_IDATE: 0 month-day-year, 1 day-month-year, 2 year-month-day
  const char* date_separator;
  const char* short_date;
  const char* time_format;
  const char* am;
  const char* pm;
  const char* decimal;
  const char* thousand;
  const char* list;
};

// The locale of an LCID, after the defaults (LOCALE_USER_DEFAULT, LOCALE_SYSTEM_DEFAULT,
// LOCALE_NEUTRAL, a language without sub-language) are resolved; null when unknown.
const LocaleData* Find(LCID lcid);
// The LCID the defaults stand for; other LCIDs come back as given (sort order dropped).
LCID Resolve(LCID lcid);

}  // namespace platform::locales
