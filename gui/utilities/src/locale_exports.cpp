// Placeholder until the locale exports land.
#include "utilities/exports.h"

extern "C" int Get32CountryLanguage(char* locale, char* language) {
  locale[0] = language[0] = '\0';
  return 0;
}
extern "C" int GetDecimalLangID(const char*, char* decimal) {
  decimal[0] = '\0';
  return 0;
}
extern "C" int IsOSLanguageDBCS() {
  return 0;
}
