// Language identifiers, the language table and the choice of a supported language.
#include "engine/foundation/language_id.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/foundation/language_tables.h"
#include "engine_test_util.h"

namespace {

// Checks the lookups that turn a Windows language identifier or a locale code into a number, a
// name, a table column or a supported language. The tests run lists of cases through free
// functions that work on fixed tables. List builds the supported languages as a sorted list
// without duplicates, so the order of its arguments does not matter. The last test needs a
// TestMachine, since it reads the user's locale from the system.
CStdStringList List(std::initializer_list<const char*> names) {
  CStdStringList list(SortedList<CStdString>::kNoDuplicates);
  for (const char* name : names) list.Add(name);
  return list;
}

TEST(LanguageIdTest, LanguageNumbers) {
  struct {
    // The low ten bits of an identifier are the language and the rest the region. Regions often
    // share a number, as 0x0407 and 0x1407 both give 2, but 0x0416 gives 21 and 0x0816 gives 10.
    // 2064 is 0x0810 in decimal. An unknown identifier such as 0x1234 gives 0, the same as
    // English.
    std::uint16_t lang_id;
    unsigned int number;
  } cases[] = {
      {0x0409, 0},  {0x0809, 0},  {0x0401, 0},  {0x2C0A, 28}, {0x040A, 28}, {0x500A, 28},
      {0x540A, 0},  {0x0C04, 14}, {0x0404, 14}, {0x0804, 13}, {0x1004, 13}, {0x040C, 1},
      {0x140C, 1},  {0x0407, 2},  {0x1407, 2},  {0x0410, 3},  {2064, 3},    {0x0816, 10},
      {0x0416, 21}, {0x0814, 45}, {0x0414, 6},  {0x040D, 46}, {0x081A, 30}, {0x0C1A, 31},
      {0x041A, 38}, {0x0436, 44}, {0x1234, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LangIDToLanguageIndex(c.lang_id), c.number) << std::hex << c.lang_id;
  // Numbers 4 and 11 are never given.
  for (const LangIdNumber& entry : LanguageNumbers()) {
    EXPECT_NE(entry.number, 4u);
    EXPECT_NE(entry.number, 11u);
  }
}

TEST(LanguageIdTest, LocaleNames) {
  struct {
    // An unknown identifier, or an English one with an unlisted region such as 0x3009, falls back
    // to en_US.
    std::uint16_t lang_id;
    const char* locale;
  } cases[] = {
      {0x0809, "en_UK"}, {0x2409, "en_JM"}, {0x2009, "en_JM"}, {0x0421, "in"},    {0x0409, "en_US"},
      {0x1234, "en_US"}, {0x3009, "en_US"}, {0x0C0A, "es_ES"}, {0x040A, "es_ES"}, {0x2C0A, "es_AR"},
      {0x500A, "es_PR"}, {0x0C04, "zh_HK"}, {0x0804, "zh_CN"}, {2064, "it_CH"},   {0x0812, "ko_KR"},
      {0x0814, "no_NO"}, {0x0C1A, "sr_YU"}, {0x081D, "sv_FI"}, {0x0403, "ca_AD"}, {0x0401, "ar_SA"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LangIDToLocaleName(c.lang_id), c.locale) << std::hex << c.lang_id;
}

TEST(LanguageIdTest, TableLookups) {
  struct {
    // The whole code is looked for first, ignoring case, then its first two letters: pt_BR has its
    // own row and gives 0x416, pt_AO falls to the pt row and gives 0x16. Text comes back as the
    // table holds it, even the blank after 0x35 for zu. A column outside the table gives an empty
    // string.
    const char* code;
    int column;
    const char* expected;
  } cases[] = {
      {"ZH_tw", kLanguageCodePage, "950"},
      {"zh_CN", kLanguageCodePage, "936"},  // the simplified row, by its first two letters
      {"zh_CN", kLanguageWinCode, "0x0804"},
      {"pt_BR", kLanguageWinCode, "0x416"},  // found whole
      {"pt_AO", kLanguageWinCode, "0x16"},
      {"sr", kLanguageWinCode, "0x1a"},  // the first Serbian row
      {"sr", kLanguageCodePage, "-1"},
      {"de_AT", kLanguageName, "German"},
      {"de", kLanguageMacCode, "2"},
      {"af", kLanguageMacCode, "141"},
      {"el", kLanguageMacCode, "14"},
      {"zu", kLanguageWinCode, "0x35 "},
      {"ts", kLanguageCodePage, "431"},
      {"he", kLanguageWinCode, "0x0d"},
      {"iw", kLanguageName, "Hebrew"},
      {"x", kLanguageName, ""},
      {"ISO Code", kLanguageName, "Icelandic"},  // the header row is never matched, "is" is
      {"de", 5, ""},
      {"de", -1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetLanguageInfo(c.code, c.column), c.expected) << c.code << " " << c.column;
}

TEST(LanguageIdTest, TableShape) {
  const auto table = LanguageTable();
  ASSERT_EQ(table.size(), 115u);
  EXPECT_STREQ(table[0].columns[kLanguageIsoCode], "ISO Code");
  // A multiset, because several codes have more than one row and the checks count them.
  std::multiset<std::string> codes;
  // Row 0 holds the headings, so the 115 rows carry 114 language entries.
  for (size_t row = 1; row < table.size(); ++row) {
    codes.insert(table[row].columns[kLanguageIsoCode]);
    for (const char* column : table[row].columns) EXPECT_NE(column, nullptr);
  }
  for (const char* twice : {"az", "el", "ga", "gd", "mn", "ms"}) EXPECT_EQ(codes.count(twice), 2u);
  EXPECT_EQ(codes.count("sr"), 3u);
  EXPECT_STREQ(table[1].columns[kLanguageIsoCode], "af");
  EXPECT_STREQ(table[114].columns[kLanguageIsoCode], "zu");
}

TEST(LanguageIdTest, EquivalenceGroups) {
  // Members are tried in ascending order: with both nn and no supported, nb gives nn.
  struct {
    // A request that is not supported is tried as the other codes of its group, then cut to two
    // letters. For zh_HK with just zh_CN supported, zh_TW and zh both miss, so nothing is found:
    // simplified Chinese does not replace traditional.
    CStdStringList supported;
    const char* requested;
    const char* found;
  } cases[] = {
      {List({"no", "nn"}), "nb", "nn"},    {List({"no"}), "nn_NO", "no"},
      {List({"zh_TW"}), "zh_HK", "zh_TW"}, {List({"zh_HK"}), "ZH_tw", "zh_HK"},
      {List({"iw"}), "he_IL", "iw"},       {List({"zh"}), "zh_HK", "zh"},  // then cut to zh
      {List({"zh_CN"}), "zh_HK", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindSupportedLanguage(c.supported, c.requested), c.found) << c.requested;
  size_t members = 0;
  // Unused places in a group are null and must not count. The real members are nb, nn and no,
  // zh_HK and zh_TW, he and iw, which makes 7.
  for (const LanguageGroup& group : EquivalenceGroups())
    for (const char* member : group.members) members += member != nullptr;
  EXPECT_EQ(EquivalenceGroups().size(), 3u);
  EXPECT_EQ(members, 7u);
}

TEST(LanguageIdTest, ScriptDirections) {
  struct {
    // The first two letters decide, ignoring case. Codes shorter than that match nothing.
    const char* code;
    bool rtl, cjk;
  } cases[] = {
      {"iw_IL", true, false}, {"AR", true, false}, {"he", true, false},
      {"zh_TW", false, true}, {"JA", false, true}, {"ko_KR", false, true},
      {"z", false, false},    {"", false, false},  {"en", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsRTLLanguage(c.code), c.rtl) << c.code;
    EXPECT_EQ(IsCJKLanguage(c.code), c.cjk) << c.code;
    EXPECT_EQ(IsRTLOrCJKLanguage(c.code), c.rtl || c.cjk) << c.code;
  }
}

TEST(LanguageIdTest, SupportedLanguages) {
  struct {
    CStdStringList supported;
    const char* requested;
    const char* found;
    // When nothing matches, the default is en if it is supported, otherwise the first of the list,
    // and en again when the list is empty. it and fr are sorted, so fr comes first; pt_PT does not
    // match pt_BR, which is returned merely as the first.
    const char* or_default;
  } cases[] = {
      {List({"de", "en", "zh_TW"}), "zh_HK", "zh_TW", "zh_TW"},
      {List({"de", "en", "zh_TW"}), "de_AT", "de", "de"},
      {List({"de", "en", "zh_TW"}), "fr_FR", "", "en"},
      {List({"de", "en", "zh_TW"}), "DE", "DE", "DE"},  // the request as given
      {List({"no"}), "nb_NO", "no", "no"},
      {List({"he"}), "iw_IL", "he", "he"},
      {List({"it", "fr"}), "de", "", "fr"},  // the first in the list's order
      {List({}), "de", "", "en"},
      {List({"pt_BR"}), "pt_PT", "", "pt_BR"},
      {List({"pt"}), "pt_PT", "pt", "pt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindSupportedLanguage(c.supported, c.requested), c.found) << c.requested;
    EXPECT_EQ(FindSupportedLanguageOrDefault(c.supported, c.requested), c.or_default)
        << c.requested;
  }
}

TEST(LanguageIdTest, TheUsersLanguage) {
  struct {
    const char* machine_ini;
    std::uint16_t lang_id;
    const char* from_table;
    unsigned int number;
  } cases[] = {
      {"", 0x0409, "en_US", 0},
      {"[Locale]\nUserLocale=0x0C07\n", 0x0C07, "de_AT", 2},
      {"[Locale]\nUserLocale=0x0411\n", 0x0411, "ja_JP", 12},
  };
  // The expected match differs because the list holds en_US whole but de and ja bare: de_AT is cut
  // to de and ja_JP to ja.
  for (const auto& c : cases) {
    platform::testing::TestMachine machine(c.machine_ini);
    EXPECT_EQ(GetUserLangID(), c.lang_id);
    EXPECT_EQ(GetUserLocaleNameFromTable(), c.from_table);
    EXPECT_EQ(GetUserLanguageIndex(), c.number);
    // The system's names: language lower case, country upper case.
    EXPECT_EQ(GetUserLocaleName(), c.from_table);
    // An empty request asks for the user's locale.
    EXPECT_EQ(
        FindSupportedLanguage(List({"de", "ja", "en_US"}), ""),
        CStdString(c.from_table).Left(2) == "en" ? "en_US" : CStdString(c.from_table).Left(2));
  }
}

}  // namespace
