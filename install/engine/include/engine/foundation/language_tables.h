// The fixed tables behind the language identifiers: the language table, the program's
// language numbers, the locale names by LANGID and the groups of equivalent languages.
#pragma once

#include <cstdint>
#include <span>

struct LanguageRow {
  const char* columns[5];  // name, ISO code, Windows code, Mac code, code page
};

struct LangIdNumber {
  std::uint16_t lang_id;
  unsigned int number;
};

struct LangIdLocale {
  std::uint16_t lang_id;
  const char* locale;
};

// Languages that stand in for each other; null ends a shorter group.
struct LanguageGroup {
  const char* members[3];
};

// Row 0 is the header and is never matched.
std::span<const LanguageRow> LanguageTable();
std::span<const LangIdNumber> LanguageNumbers();
std::span<const LangIdLocale> LocaleNames();
std::span<const LanguageGroup> EquivalenceGroups();
