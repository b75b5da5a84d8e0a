// The lookups between LANGIDs, locale names and language numbers, and the choice of a
// supported language.
#include "engine/foundation/language_id.h"

#include <vector>

#include <windows.h>
#include <winnls.h>

#include "engine/foundation/language_tables.h"
#include "engine/foundation/text_compare.h"

namespace {

// The groups as sorted lists that refuse duplicates, so that members are tried in order.
const std::vector<CStdStringList>& EquivalenceLists() {
  static const std::vector<CStdStringList> lists = [] {
    std::vector<CStdStringList> made;
    for (const LanguageGroup& group : EquivalenceGroups()) {
      made.emplace_back(SortedList<CStdString>::kNoDuplicates);
      for (const char* member : group.members)
        if (member) made.back().Add(member);
    }
    return made;
  }();
  return lists;
}

const LanguageRow* FindRow(const CStdString& code) {
  const auto table = LanguageTable();
  for (size_t row = 1; row < table.size(); ++row)
    if (CStdString(table[row].columns[kLanguageIsoCode]).EqualsNoCase(code.c_str()))
      return &table[row];
  return nullptr;
}

bool StartsWithAnyNoCase(const CStdString& code, std::initializer_list<const char*> prefixes) {
  if (code.GetLength() < 2) return false;
  const CStdString start = code.Left(2);
  for (const char* prefix : prefixes)
    if (start.EqualsNoCase(prefix)) return true;
  return false;
}

}  // namespace

std::uint16_t GetUserLangID() {
  return static_cast<std::uint16_t>(GetUserDefaultLangID());
}

unsigned int LangIDToLanguageIndex(std::uint16_t lang_id) {
  for (const LangIdNumber& entry : LanguageNumbers())
    if (entry.lang_id == lang_id) return entry.number;
  return 0;
}

unsigned int GetUserLanguageIndex() {
  return LangIDToLanguageIndex(GetUserLangID());
}

CStdString LangIDToLocaleName(std::uint16_t lang_id) {
  for (const LangIdLocale& entry : LocaleNames())
    if (entry.lang_id == lang_id) return entry.locale;
  return "en_US";
}

CStdString GetUserLocaleNameFromTable() {
  return LangIDToLocaleName(GetUserLangID());
}

CStdString GetUserLocaleName() {
  const LCID locale = GetUserLangID();
  char country[20] = {};
  if (GetLocaleInfoA(locale, LOCALE_SISO3166CTRYNAME, country, sizeof(country)) == 0)
    return GetUserLocaleNameFromTable();
  char language[20] = {};
  GetLocaleInfoA(locale, LOCALE_SISO639LANGNAME, language, sizeof(language));
  CStdString upper_country(country), lower_language(language);
  upper_country.MakeUpper();
  lower_language.MakeLower();
  CStdString name;
  name.Format("%s_%s", lower_language.c_str(), upper_country.c_str());
  return name;
}

CStdString GetLanguageInfo(const CStdString& code, int column) {
  if (column < 0 || column > kLanguageCodePage) return CStdString();
  const LanguageRow* row = FindRow(code);
  if (!row && code.GetLength() > 2) row = FindRow(code.Left(2));
  return row ? CStdString(row->columns[column]) : CStdString();
}

bool IsCJKLanguage(const CStdString& code) {
  return StartsWithAnyNoCase(code, {"ja", "ko", "zh"});
}

bool IsRTLLanguage(const CStdString& code) {
  return StartsWithAnyNoCase(code, {"he", "iw", "ar"});
}

bool IsRTLOrCJKLanguage(const CStdString& code) {
  return IsRTLLanguage(code) || IsCJKLanguage(code);
}

CStdString FindSupportedLanguage(const CStdStringList& supported, const CStdString& requested) {
  CStdString name = requested.IsEmpty() ? GetUserLocaleName() : requested;
  for (;;) {
    if (supported.Contains(name)) return name;
    for (const CStdStringList& members : EquivalenceLists()) {
      if (!members.Contains(name)) continue;
      for (const CStdString& member : members)
        if (supported.Contains(member)) return member;
      break;  // only the first group that holds the name is tried
    }
    if (name.Find('_') != 2) return CStdString();
    name = name.Left(2);
  }
}

CStdString FindSupportedLanguageOrDefault(const CStdStringList& supported,
                                          const CStdString& requested) {
  CStdString found = FindSupportedLanguage(supported, requested);
  if (!found.IsEmpty()) return found;
  if (!supported.Contains("en") && !supported.empty()) return supported.front();
  return "en";
}
