// The user's locale and language from the "Locale" value, the DBCS answer, and the decimal
// language identifier.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "utilities/exports.h"
#include "utilities_machine.h"

namespace {

using utilities_testing::UtilitiesMachine;

constexpr char kInternational[] = "Control Panel\\International";

void SetLocale(const std::string& value, DWORD type = REG_SZ) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kInternational, 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key, "Locale", 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>(value.size() + 1)),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

void RemoveLocale() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kInternational, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    return;
  RegDeleteValueA(key, "Locale");
  RegCloseKey(key);
}

struct Answer {
  std::string locale;
  std::string language;
  int number;
};

Answer Ask() {
  // Filled with a pattern so that a missing terminator shows.
  char locale[9];
  char language[17];
  std::memset(locale, 'x', sizeof locale);
  std::memset(language, 'x', sizeof language);
  const int number = Get32CountryLanguage(locale, language);
  EXPECT_NE(std::memchr(locale, 0, sizeof locale), nullptr);
  EXPECT_NE(std::memchr(language, 0, sizeof language), nullptr);
  return {locale, language, number};
}

struct LocaleCase {
  std::optional<std::string> value;  // nullopt: no "Locale" value
  const char* locale;
  const char* language;
  int number;
  int dbcs;
};
// Test names show the value asked about, not the case's bytes.
void PrintTo(const LocaleCase& c, std::ostream* out) {
  if (!c.value)
    *out << "no value";
  else if (c.value->size() > 16)
    *out << c.value->size() << " characters";
  else
    *out << '"' << *c.value << '"';
}

class LocaleExportsTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleExportsTest, MapsTheUserLocaleThroughTheTable) {
  UtilitiesMachine machine;
  const LocaleCase& c = GetParam();
  if (c.value)
    SetLocale(*c.value);
  else
    RemoveLocale();
  const Answer answer = Ask();
  EXPECT_EQ(answer.locale, c.locale);
  EXPECT_EQ(answer.language, c.language);
  EXPECT_EQ(answer.number, c.number);
  EXPECT_EQ(IsOSLanguageDBCS(), c.dbcs);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleExportsTest,
    ::testing::Values(LocaleCase{"409", "00000409", "ENGLISH", 0, 0},
                      LocaleCase{"c0a", "00000C0A", "SPANISH", 28, 0},
                      LocaleCase{"0000040a", "0000040A", "SPANISH", 4, 0},
                      LocaleCase{"00004809", "00004809", "CHI_SIMP", 13, 1},
                      LocaleCase{"00000404", "00000404", "CHI_TRAD", 14, 1},
                      LocaleCase{"00000411", "00000411", "JAPANESE", 12, 1},
                      LocaleCase{"412", "00000412", "KOREAN", 19, 1},
                      LocaleCase{"00000816", "00000816", "PORTBRZL", 10, 0},
                      LocaleCase{"00000416", "00000416", "PORTBRZL", 21, 0},
                      LocaleCase{"00000814", "00000814", "NORWEGAN", 45, 0},
                      LocaleCase{"00000c1a", "00000C1A", "SERBIAN_CYRILLIC", 31, 0},
                      LocaleCase{"0000043E", "0000043E", "MALAYSIA", 49, 0},
                      LocaleCase{"00004001", "00004001", "ARABIC", 47, 0},
                      // Outside the table, empty, missing, too long, not hexadecimal.
                      LocaleCase{"00000C1B", "00000409", "ENGLISH", 0, 0},
                      LocaleCase{"", "00000409", "ENGLISH", 0, 0},
                      LocaleCase{std::nullopt, "00000409", "ENGLISH", 0, 0},
                      LocaleCase{"000000409", "00000409", "ENGLISH", 0, 0},
                      LocaleCase{"zz*?", "00000409", "ENGLISH", 0, 0},
                      LocaleCase{"Spanish!", "00000409", "ENGLISH", 0, 0},
                      LocaleCase{std::string(300, '4'), "00000409", "ENGLISH", 0, 0}));

TEST(LocaleExports, MissingKeyGivesTheDefault) {
  UtilitiesMachine machine;
  RegDeleteKeyA(HKEY_CURRENT_USER, kInternational);
  const Answer answer = Ask();
  EXPECT_EQ(answer.locale, "00000409");
  EXPECT_EQ(answer.language, "ENGLISH");
  EXPECT_EQ(answer.number, 0);
}

TEST(LocaleExports, ValueThatIsNoTextGivesTheDefault) {
  UtilitiesMachine machine;
  SetLocale("00000411", REG_BINARY);
  EXPECT_EQ(Ask().number, 0);
}

TEST(LocaleExports, EveryCallReadsTheRegistryAgain) {
  UtilitiesMachine machine;
  SetLocale("00000411");
  EXPECT_EQ(Ask().number, 12);
  SetLocale("0000040C");
  const Answer answer = Ask();
  EXPECT_EQ(answer.language, "FRENCH");
  EXPECT_EQ(answer.number, 1);
}

TEST(LocaleExports, NullBuffersAreLeftAlone) {
  UtilitiesMachine machine;
  SetLocale("00000407");
  EXPECT_EQ(Get32CountryLanguage(nullptr, nullptr), 2);
}

TEST(LocaleExports, DecimalLanguageIdentifier) {
  const struct {
    const char* hex;
    const char* decimal;
  } cases[] = {{"0C0A", "1034"}, {"0c0a", "1034"},  {"0x0C0A", "1034"}, {"00000C0A", "1034"},
               {"0409", "1033"}, {"  411", "1041"}, {"40Cz", "1036"},   {"FFFFFFFF", "-1"},
               {"zz", "0"},      {"", "0"}};
  for (const auto& c : cases) {
    char decimal[12] = "unchanged";
    GetDecimalLangID(c.hex, decimal);
    EXPECT_STREQ(decimal, c.decimal) << c.hex;
  }
  char decimal[12] = "unchanged";
  GetDecimalLangID(nullptr, decimal);
  EXPECT_STREQ(decimal, "0");
  EXPECT_EQ(GetDecimalLangID("409", nullptr), 0);
}

}  // namespace
