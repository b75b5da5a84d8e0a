// The locale table: the languages the product ships in and their neighbours.
#include "locale_table.h"

#include "platform/machine.h"
#include "winnt.h"
#include "winnls.h"

namespace platform::locales {
namespace {

// Answers locale questions from one constant table: an LCID goes in, and a pointer to the matching
// row, or null, comes out. Find first passes the LCID to Resolve, which replaces the user and
// system defaults with the current machine's locales and a bare language with its main locale,
// then scans the rows for that exact id. The table is read-only, so lookups take no lock on it,
// and the one outside input is Machine(). Row order carries no meaning, since ids are unique. The
// no-break space below is a string because as UTF-8 it takes two bytes, C2 A0, so code must not
// treat a thousand separator as one char.
constexpr const char* kNbsp = "\u00A0";

// clang-format off
const LocaleData kLocales[] = {
  // id     iso639 3166  abbr   English language, country, display name, native language, native country
  //        ANSI  OEM  ICOUNTRY IDATE sep  short date    time format    AM  PM  decimal thousand list
  {0x0409, "en", "US", "ENU", "English", "United States", "English (United States)", "English", "United States",
   1252, 437, 1, 0, "/", "M/d/yyyy", "h:mm:ss tt", "AM", "PM", ".", ",", ","},
  {0x0809, "en", "GB", "ENG", "English", "United Kingdom", "English (United Kingdom)", "English", "United Kingdom",
   1252, 850, 44, 1, "/", "dd/MM/yyyy", "HH:mm:ss", "AM", "PM", ".", ",", ","},
  {0x0C09, "en", "AU", "ENA", "English", "Australia", "English (Australia)", "English", "Australia",
   1252, 850, 61, 1, "/", "d/MM/yyyy", "h:mm:ss tt", "AM", "PM", ".", ",", ","},
  {0x1009, "en", "CA", "ENC", "English", "Canada", "English (Canada)", "English", "Canada",
   1252, 850, 2, 1, "/", "dd/MM/yyyy", "h:mm:ss tt", "AM", "PM", ".", ",", ","},
  {0x1409, "en", "NZ", "ENZ", "English", "New Zealand", "English (New Zealand)", "English", "New Zealand",
   1252, 850, 64, 1, "/", "d/MM/yyyy", "h:mm:ss tt", "a.m.", "p.m.", ".", ",", ","},
  {0x1809, "en", "IE", "ENI", "English", "Ireland", "English (Ireland)", "English", "Eire",
   1252, 850, 353, 1, "/", "dd/MM/yyyy", "HH:mm:ss", "", "", ".", ",", ","},
  {0x0407, "de", "DE", "DEU", "German", "Germany", "German (Germany)", "Deutsch", "Deutschland",
   1252, 850, 49, 1, ".", "dd.MM.yyyy", "HH:mm:ss", "", "", ",", ".", ";"},
  {0x0807, "de", "CH", "DES", "German", "Switzerland", "German (Switzerland)", "Deutsch", "Schweiz",
   1252, 850, 41, 1, ".", "dd.MM.yyyy", "HH:mm:ss", "", "", ".", "'", ";"},
  {0x0C07, "de", "AT", "DEA", "German", "Austria", "German (Austria)", "Deutsch", "\u00D6sterreich",
   1252, 850, 43, 1, ".", "dd.MM.yyyy", "HH:mm:ss", "", "", ",", ".", ";"},
  {0x040C, "fr", "FR", "FRA", "French", "France", "French (France)", "fran\u00E7ais", "France",
   1252, 850, 33, 1, "/", "dd/MM/yyyy", "HH:mm:ss", "", "", ",", kNbsp, ";"},
  {0x080C, "fr", "BE", "FRB", "French", "Belgium", "French (Belgium)", "fran\u00E7ais", "Belgique",
   1252, 850, 32, 1, "/", "d/MM/yyyy", "H:mm:ss", "", "", ",", ".", ";"},
  {0x0C0C, "fr", "CA", "FRC", "French", "Canada", "French (Canada)", "fran\u00E7ais", "Canada",
   1252, 850, 2, 2, "-", "yyyy-MM-dd", "HH:mm:ss", "", "", ",", kNbsp, ";"},
  {0x100C, "fr", "CH", "FRS", "French", "Switzerland", "French (Switzerland)", "fran\u00E7ais", "Suisse",
   1252, 850, 41, 1, ".", "dd.MM.yyyy", "HH:mm:ss", "", "", ".", "'", ";"},
  {0x0410, "it", "IT", "ITA", "Italian", "Italy", "Italian (Italy)", "italiano", "Italia",
   1252, 850, 39, 1, "/", "dd/MM/yyyy", "H.mm.ss", "", "", ",", ".", ";"},
  {0x0810, "it", "CH", "ITS", "Italian", "Switzerland", "Italian (Switzerland)", "italiano", "Svizzera",
   1252, 850, 41, 1, ".", "dd.MM.yyyy", "H.mm.ss", "", "", ".", "'", ";"},
  {0x040A, "es", "ES", "ESP", "Spanish", "Spain", "Spanish (Traditional Sort)", "espa\u00F1ol", "Espa\u00F1a",
   1252, 850, 34, 1, "/", "dd/MM/yyyy", "H:mm:ss", "", "", ",", ".", ";"},
  {0x080A, "es", "MX", "ESM", "Spanish", "Mexico", "Spanish (Mexico)", "Espa\u00F1ol", "M\u00E9xico",
   1252, 850, 52, 1, "/", "dd/MM/yyyy", "hh:mm:ss tt", "a.m.", "p.m.", ".", ",", ","},
  {0x0C0A, "es", "ES", "ESN", "Spanish", "Spain", "Spanish (International Sort)", "espa\u00F1ol", "Espa\u00F1a",
   1252, 850, 34, 1, "/", "dd/MM/yyyy", "H:mm:ss", "", "", ",", ".", ";"},
  {0x0413, "nl", "NL", "NLD", "Dutch", "Netherlands", "Dutch (Netherlands)", "Nederlands", "Nederland",
   1252, 850, 31, 1, "-", "d-M-yyyy", "H:mm:ss", "", "", ",", ".", ";"},
  {0x0813, "nl", "BE", "NLB", "Dutch", "Belgium", "Dutch (Belgium)", "Nederlands", "Belgi\u00EB",
   1252, 850, 32, 1, "/", "d/MM/yyyy", "H:mm:ss", "", "", ",", ".", ";"},
  {0x0416, "pt", "BR", "PTB", "Portuguese", "Brazil", "Portuguese (Brazil)", "Portugu\u00EAs", "Brasil",
   1252, 850, 55, 1, "/", "d/M/yyyy", "H:mm:ss", "", "", ",", ".", ";"},
  {0x0816, "pt", "PT", "PTG", "Portuguese", "Portugal", "Portuguese (Portugal)", "portugu\u00EAs", "Portugal",
   1252, 850, 351, 1, "-", "dd-MM-yyyy", "H:mm:ss", "", "", ",", ".", ";"},
  {0x041D, "sv", "SE", "SVE", "Swedish", "Sweden", "Swedish", "svenska", "Sverige",
   1252, 850, 46, 2, "-", "yyyy-MM-dd", "HH:mm:ss", "", "", ",", kNbsp, ";"},
  {0x081D, "sv", "FI", "SVF", "Swedish", "Finland", "Swedish (Finland)", "svenska", "Finland",
   1252, 850, 358, 1, ".", "d.M.yyyy", "HH:mm:ss", "", "", ",", kNbsp, ";"},
  {0x0406, "da", "DK", "DAN", "Danish", "Denmark", "Danish", "dansk", "Danmark",
   1252, 850, 45, 1, "-", "dd-MM-yyyy", "HH:mm:ss", "", "", ",", ".", ";"},
  {0x0414, "no", "NO", "NOR", "Norwegian", "Norway", "Norwegian (Bokmal)", "norsk (bokm\u00E5l)", "Norge",
   1252, 850, 47, 1, ".", "dd.MM.yyyy", "HH:mm:ss", "", "", ",", kNbsp, ";"},
  {0x0814, "no", "NO", "NON", "Norwegian", "Norway", "Norwegian (Nynorsk)", "norsk (nynorsk)", "Noreg",
   1252, 850, 47, 1, ".", "dd.MM.yyyy", "HH:mm:ss", "", "", ",", kNbsp, ";"},
  {0x040B, "fi", "FI", "FIN", "Finnish", "Finland", "Finnish", "suomi", "Suomi",
   1252, 850, 358, 1, ".", "d.M.yyyy", "H:mm:ss", "", "", ",", kNbsp, ";"},
  {0x0415, "pl", "PL", "PLK", "Polish", "Poland", "Polish", "polski", "Polska",
   1250, 852, 48, 2, "-", "yyyy-MM-dd", "HH:mm:ss", "", "", ",", kNbsp, ";"},
  {0x0405, "cs", "CZ", "CSY", "Czech", "Czech Republic", "Czech", "\u010De\u0161tina", "\u010Cesk\u00E1 republika",
   1250, 852, 420, 1, ".", "d.M.yyyy", "H:mm:ss", "dop.", "odp.", ",", kNbsp, ";"},
  {0x040E, "hu", "HU", "HUN", "Hungarian", "Hungary", "Hungarian", "magyar", "Magyarorsz\u00E1g",
   1250, 852, 36, 2, ".", "yyyy.MM.dd.", "H:mm:ss", "de.", "du.", ",", kNbsp, ";"},
  {0x0419, "ru", "RU", "RUS", "Russian", "Russia", "Russian", "\u0440\u0443\u0441\u0441\u043A\u0438\u0439",
   "\u0420\u043E\u0441\u0441\u0438\u044F", 1251, 866, 7, 1, ".", "dd.MM.yyyy", "H:mm:ss", "", "", ",", kNbsp, ";"},
  {0x0408, "el", "GR", "ELL", "Greek", "Greece", "Greek", "\u03B5\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC",
   "\u0395\u03BB\u03BB\u03AC\u03B4\u03B1", 1253, 737, 30, 1, "/", "d/M/yyyy", "h:mm:ss tt", "\u03C0\u03BC",
   "\u03BC\u03BC", ",", ".", ";"},
  {0x041F, "tr", "TR", "TRK", "Turkish", "Turkey", "Turkish", "T\u00FCrk\u00E7e", "T\u00FCrkiye",
   1254, 857, 90, 1, ".", "dd.MM.yyyy", "HH:mm:ss", "", "", ",", ".", ";"},
  {0x0411, "ja", "JP", "JPN", "Japanese", "Japan", "Japanese", "\u65E5\u672C\u8A9E", "\u65E5\u672C",
   932, 932, 81, 2, "/", "yyyy/MM/dd", "H:mm:ss", "\u5348\u524D", "\u5348\u5F8C", ".", ",", ","},
  {0x0412, "ko", "KR", "KOR", "Korean", "Korea", "Korean", "\uD55C\uAD6D\uC5B4", "\uB300\uD55C\uBBFC\uAD6D",
   949, 949, 82, 2, "-", "yyyy-MM-dd", "tt h:mm:ss", "\uC624\uC804", "\uC624\uD6C4", ".", ",", ","},
  {0x0804, "zh", "CN", "CHS", "Chinese", "People's Republic of China", "Chinese (PRC)",
   "\u4E2D\u6587(\u7B80\u4F53)", "\u4E2D\u534E\u4EBA\u6C11\u5171\u548C\u56FD", 936, 936, 86, 2, "-", "yyyy-M-d",
   "H:mm:ss", "\u4E0A\u5348", "\u4E0B\u5348", ".", ",", ","},
  {0x0404, "zh", "TW", "CHT", "Chinese", "Taiwan", "Chinese (Taiwan)", "\u4E2D\u6587(\u7E41\u9AD4)",
   "\u53F0\u7063", 950, 950, 886, 2, "/", "yyyy/M/d", "tt hh:mm:ss", "\u4E0A\u5348", "\u4E0B\u5348", ".", ",", ","},
  {0x0C04, "zh", "HK", "ZHH", "Chinese", "Hong Kong S.A.R.", "Chinese (Hong Kong S.A.R.)",
   "\u4E2D\u6587(\u9999\u6E2F\u7279\u5225\u884C\u653F\u5340)", "\u9999\u6E2F\u7279\u5225\u884C\u653F\u5340",
   950, 950, 852, 1, "/", "d/M/yyyy", "H:mm:ss", "", "", ".", ",", ","},
  {0x1004, "zh", "SG", "ZHI", "Chinese", "Singapore", "Chinese (Singapore)", "\u4E2D\u6587(\u65B0\u52A0\u5761)",
   "\u65B0\u52A0\u5761", 936, 936, 65, 1, "/", "d/M/yyyy", "tt h:mm:ss", "AM", "PM", ".", ",", ","},
  {0x007F, "iv", "IV", "IVL", "Invariant Language", "Invariant Country", "Invariant Language (Invariant Country)",
   "Invariant Language", "Invariant Country", 1252, 437, 1, 0, "/", "MM/dd/yyyy", "HH:mm:ss", "AM", "PM", ".", ",",
   ","},
};
// clang-format on

}  // namespace

// Works from the special values down to the ordinary ones: machine defaults, the invariant locale,
// a language without a region, then everything else. It makes a single pass, so a machine locale
// is returned as stored and is not itself resolved: a user_locale of 0x0007 would come back as
// 0x0007, not 0x0407.
LCID Resolve(LCID lcid) {
  // Fetched on every call and not kept between calls, so a changed machine locale shows in the
  // next lookup. Even an explicit LCID such as 0x0409 reaches Machine() here.
  const MachineInfo& m = Machine();
  // Keeps the low 16 bits, the language, and drops the sort order above them: 0x00010407 becomes
  // 0x0407. The ids in the table have no sort bits, so they can only match this shortened form.
  const LANGID lang = LANGIDFROMLCID(lcid);
  // The user default is recognised by its language part, so it still counts with a sort order
  // attached, while the other three must match the whole LCID. These values have a neutral primary
  // language, so the bare-language step below would not catch them.
  if (lcid == LOCALE_NEUTRAL || lang == LANG_USER_DEFAULT || lcid == LOCALE_CUSTOM_DEFAULT ||
      lcid == LOCALE_CUSTOM_UNSPECIFIED)
    return m.user_locale;
  // 0x0800 has sub-language 2 and no primary language. Without this test it would drop through to
  // the last return unchanged, and Find would have no row for it.
  if (lang == LANG_SYSTEM_DEFAULT) return m.system_locale;
  // 0x007F has sub-language 0 and so looks like a bare language. Returning here keeps it out of
  // the search below, where its own row could not match because that search wants sub-language 1.
  if (lang == LOCALE_INVARIANT) return LOCALE_INVARIANT;
  // A language without a sub-language stands for its main locale.
  if (SUBLANGID(lang) == SUBLANG_NEUTRAL && PRIMARYLANGID(lang) != LANG_NEUTRAL) {
    // Has to come before the loop: the Chinese row with the default sub-language is 0x0404,
    // Taiwan, so 0x0004 would otherwise resolve to the traditional script.
    if (PRIMARYLANGID(lang) == 0x04) return 0x0804;  // Chinese: the simplified script
    // Looks for the row with the same primary language and sub-language 1: 0x0007 gives 0x0407,
    // and 0x000A gives 0x040A rather than 0x0C0A. Each language has at most one such row, so the
    // first hit is the only one. A language with no row falls out of the loop and is returned
    // bare.
    for (const LocaleData& d : kLocales)
      if (PRIMARYLANGID(d.id) == PRIMARYLANGID(lang) && SUBLANGID(d.id) == SUBLANG_DEFAULT)
        return d.id;
  }
  // Not checked against the table: a result from here may be a locale that has no row, which only
  // Find reveals.
  return lang;
}

// The pointer leads into the static table, so it stays valid for the life of the program and the
// caller must not free it.
const LocaleData* Find(LCID lcid) {
  // The sort order is cut again because Resolve passes the machine's locales through untouched,
  // and those may carry one.
  const LANGID lang = LANGIDFROMLCID(Resolve(lcid));
  // Compares the full id, region included, which is what separates the two rows for Spain, 0x040A
  // and 0x0C0A.
  for (const LocaleData& d : kLocales)
    if (d.id == lang) return &d;
  // There is no fallback to another region of the same language: 0x2409 is English but has no row,
  // so it ends here. A machine default without a row does too, so callers need the null check even
  // for LOCALE_USER_DEFAULT. No last error is set.
  return nullptr;
}

}  // namespace platform::locales
