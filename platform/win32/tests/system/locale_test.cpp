/*
 * Checks the locale functions of the Win32 API with gtest: defaults, locale fields, date and time
 * formatting, thread locale and error codes. Single tests build their own TestMachine, some with
 * locale settings in ini text, while the table suites share one default machine through
 * OnDefaultMachine. Failures are turned into text such as "<error 87>", so a table can list
 * expected errors beside expected values. In the tables 87 is ERROR_INVALID_PARAMETER, for an
 * unknown locale, and 1004 is ERROR_INVALID_FLAGS, for an unknown field or a bad flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/testing/faults.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace {

using platform::testing::TestMachine;

// Gives either the field's text or the error number in angle brackets, read before any other API
// call can change it. Fields longer than 127 characters would come back as an error.
std::string Info(LCID lcid, LCTYPE type) {
  char buffer[128];
  int n = GetLocaleInfoA(lcid, type, buffer, sizeof buffer);
  if (n == 0) return "<error " + std::to_string(GetLastError()) + ">";
  // The count returned includes the terminator: "en" gives 3.
  EXPECT_EQ(static_cast<size_t>(n), std::string(buffer).size() + 1);
  return buffer;
}

TEST(Locale, DefaultsFromMachineIni) {
  {
    TestMachine machine;
    EXPECT_EQ(GetUserDefaultLangID(), 0x0409);
    EXPECT_EQ(GetSystemDefaultLangID(), 0x0409);
    EXPECT_EQ(GetUserDefaultUILanguage(), 0x0409);
    EXPECT_EQ(GetThreadLocale(), 0x0409u);
  }
  {
    // Three different languages, so a function that reads the wrong setting returns a visibly
    // wrong number.
    TestMachine machine("[Locale]\nUserLocale=0x0407\nSystemLocale=0x040C\nUILanguage=0x0411\n");
    EXPECT_EQ(GetUserDefaultLangID(), 0x0407);
    EXPECT_EQ(GetUserDefaultLCID(), 0x0407u);
    EXPECT_EQ(GetSystemDefaultLangID(), 0x040C);
    EXPECT_EQ(GetSystemDefaultLCID(), 0x040Cu);
    EXPECT_EQ(GetUserDefaultUILanguage(), 0x0411);
    // The ini has a single UI language, and both the user and the system call report it.
    EXPECT_EQ(GetSystemDefaultUILanguage(), 0x0411);
    // The two default constants are resolved to the configured locales: 0x0407 is German and
    // 0x040C French.
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SISO639LANGNAME), "de");
    EXPECT_EQ(Info(LOCALE_SYSTEM_DEFAULT, LOCALE_SISO639LANGNAME), "fr");
    // A LANGID serves as an LCID here because the sort order in the upper bits is then zero.
    EXPECT_EQ(Info(GetUserDefaultLangID(), LOCALE_SISO3166CTRYNAME), "DE");
  }
}

struct InfoCase {
  LCID lcid;
  LCTYPE type;
  const char* expected;  // bytes in the locale's ANSI code page
};

// The table suites read one default machine; making a machine per case costs more than the
// cases.
template <typename Case>
class OnDefaultMachine : public ::testing::TestWithParam<Case> {
 protected:
  // gtest calls this once before the first case of a suite, and the matching teardown after the
  // last, so the cases must not change the machine.
  static void SetUpTestSuite() { machine_ = std::make_unique<TestMachine>(); }
  static void TearDownTestSuite() { machine_.reset(); }

 private:
  // There is one pointer per Case type, not per suite. The date and time suites both use
  // FormatCase and so share it; this works because suites run one after the other and the teardown
  // resets it.
  static inline std::unique_ptr<TestMachine> machine_;
};

class LocaleInfo : public OnDefaultMachine<InfoCase> {};

TEST_P(LocaleInfo, Field) {
  const InfoCase& c = GetParam();
  EXPECT_EQ(Info(c.lcid, c.type), c.expected);
}

// The French name is split into two literals because a hex escape takes every hex digit that
// follows, and the "a" of "ais" would be read as part of it. Among the later rows, 0x0007 is a
// bare language without a country, and 0x00010407 is German with a sort order of 1 in the upper
// word.
INSTANTIATE_TEST_SUITE_P(
    Table, LocaleInfo,
    ::testing::Values(
        InfoCase{0x0409, LOCALE_SISO639LANGNAME, "en"},
        InfoCase{0x0409, LOCALE_SISO3166CTRYNAME, "US"},
        InfoCase{0x0809, LOCALE_SISO3166CTRYNAME, "GB"},
        InfoCase{0x0409, LOCALE_SENGLANGUAGE, "English"},
        InfoCase{0x0409, LOCALE_SENGCOUNTRY, "United States"},
        InfoCase{0x0409, LOCALE_SLANGUAGE, "English (United States)"},
        InfoCase{0x0409, LOCALE_SABBREVLANGNAME, "ENU"}, InfoCase{0x0409, LOCALE_ILANGUAGE, "0409"},
        InfoCase{0x0409, LOCALE_IDEFAULTANSICODEPAGE, "1252"},
        InfoCase{0x0409, LOCALE_IDEFAULTCODEPAGE, "437"}, InfoCase{0x0409, LOCALE_IDATE, "0"},
        InfoCase{0x0409, LOCALE_SDATE, "/"}, InfoCase{0x0409, LOCALE_SSHORTDATE, "M/d/yyyy"},
        InfoCase{0x0409, LOCALE_SDECIMAL, "."}, InfoCase{0x0409, LOCALE_STHOUSAND, ","},
        InfoCase{0x0809, LOCALE_SSHORTDATE, "dd/MM/yyyy"}, InfoCase{0x0809, LOCALE_IDATE, "1"},
        InfoCase{0x0407, LOCALE_SENGLANGUAGE, "German"},
        InfoCase{0x0407, LOCALE_SENGCOUNTRY, "Germany"},
        InfoCase{0x0407, LOCALE_SNATIVELANGNAME, "Deutsch"}, InfoCase{0x0407, LOCALE_SDATE, "."},
        InfoCase{0x0407, LOCALE_SSHORTDATE, "dd.MM.yyyy"}, InfoCase{0x0407, LOCALE_SDECIMAL, ","},
        InfoCase{0x0407, LOCALE_STHOUSAND, "."}, InfoCase{0x0407, LOCALE_IDEFAULTCODEPAGE, "850"},
        InfoCase{0x040C, LOCALE_SNATIVELANGNAME,
                 "fran\xE7"
                 "ais"},
        InfoCase{0x040C, LOCALE_STHOUSAND, "\xA0"}, InfoCase{0x0410, LOCALE_SABBREVLANGNAME, "ITA"},
        InfoCase{0x0C0A, LOCALE_SISO3166CTRYNAME, "ES"},
        InfoCase{0x0413, LOCALE_SSHORTDATE, "d-M-yyyy"},
        InfoCase{0x0416, LOCALE_SISO3166CTRYNAME, "BR"},
        InfoCase{0x0816, LOCALE_SABBREVLANGNAME, "PTG"}, InfoCase{0x041D, LOCALE_IDATE, "2"},
        InfoCase{0x0406, LOCALE_SISO639LANGNAME, "da"},
        InfoCase{0x0414, LOCALE_SISO639LANGNAME, "no"},
        InfoCase{0x040B, LOCALE_SISO639LANGNAME, "fi"},
        InfoCase{0x0415, LOCALE_IDEFAULTANSICODEPAGE, "1250"},
        InfoCase{0x0405, LOCALE_SENGCOUNTRY, "Czech Republic"},
        InfoCase{0x040E, LOCALE_SSHORTDATE, "yyyy.MM.dd."},
        // Russian in Windows-1251.
        InfoCase{0x0419, LOCALE_SNATIVELANGNAME, "\xF0\xF3\xF1\xF1\xEA\xE8\xE9"},
        InfoCase{0x0419, LOCALE_IDEFAULTCODEPAGE, "866"},
        InfoCase{0x0408, LOCALE_IDEFAULTANSICODEPAGE, "1253"},
        InfoCase{0x041F, LOCALE_SISO3166CTRYNAME, "TR"},
        InfoCase{0x0411, LOCALE_IDEFAULTANSICODEPAGE, "932"},
        // Japanese in Shift JIS.
        InfoCase{0x0411, LOCALE_SNATIVELANGNAME, "\x93\xFA\x96\x7B\x8C\xEA"},
        InfoCase{0x0412, LOCALE_SISO639LANGNAME, "ko"},
        InfoCase{0x0804, LOCALE_SLANGUAGE, "Chinese (PRC)"},
        InfoCase{0x0804, LOCALE_SABBREVLANGNAME, "CHS"},
        InfoCase{0x0404, LOCALE_SISO3166CTRYNAME, "TW"},
        InfoCase{0x0404, LOCALE_IDEFAULTANSICODEPAGE, "950"},
        // A language without its country, and a sort order, still find the locale.
        InfoCase{0x0007, LOCALE_SISO3166CTRYNAME, "DE"},
        InfoCase{0x0004, LOCALE_SISO3166CTRYNAME, "CN"},
        InfoCase{0x00010407, LOCALE_SISO639LANGNAME, "de"},
        InfoCase{LOCALE_USER_DEFAULT, LOCALE_SENGLANGUAGE, "English"},
        // Locale names came with Vista.
        InfoCase{0x0409, LOCALE_SNAME, "<error 1004>"},
        InfoCase{0x0999, LOCALE_SISO639LANGNAME, "<error 87>"},
        InfoCase{0x0409, 0x7777, "<error 1004>"}));

// GetUserLocaleName's two calls, for the user's LANGID.
TEST(Locale, UserLocaleNameAsTheUtilitiesBuildIt) {
  // Portuguese as used in Portugal. Brazil is 0x0416 with the same language code, so the country
  // part is what tells them apart.
  TestMachine machine("[Locale]\nUserLocale=0x0816\n");
  char country[20], language[20];
  // ASSERT and not EXPECT, since after a failure the uninitialized arrays would be read as
  // strings.
  ASSERT_GT(GetLocaleInfoA(GetUserDefaultLangID(), LOCALE_SISO3166CTRYNAME, country, 20), 0);
  ASSERT_GT(GetLocaleInfoA(GetUserDefaultLangID(), LOCALE_SISO639LANGNAME, language, 20), 0);
  EXPECT_EQ(std::string(language) + "_" + country, "pt_PT");
}

TEST(Locale, SizesAndBuffers) {
  TestMachine machine;
  // A null buffer with size 0 asks for the length: 13 characters of "United States" plus the
  // terminator make 14.
  EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_SENGCOUNTRY, nullptr, 0), 14);
  char small[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_SENGCOUNTRY, small, sizeof small), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // Exactly the size reported above, with no byte to spare, must be enough.
  char exact[14];
  EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_SENGCOUNTRY, exact, sizeof exact), 14);
  EXPECT_STREQ(exact, "United States");
  // A negative size is an invalid parameter, not a buffer that is too small.
  EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_SENGCOUNTRY, exact, -1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // Null is accepted only together with size 0; with a size of 10 it is refused.
  EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_SENGCOUNTRY, nullptr, 10), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

  DWORD number = 0;
  // With this flag the buffer receives a binary DWORD in place of digits, so the result is its 4
  // bytes and no terminator is counted.
  EXPECT_EQ(GetLocaleInfoA(0x0419, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                           reinterpret_cast<LPSTR>(&number), sizeof number),
            4);
  EXPECT_EQ(number, 1251u);
  // A text field has no number to return, so the flag itself is rejected.
  EXPECT_EQ(GetLocaleInfoA(0x0419, LOCALE_SENGLANGUAGE | LOCALE_RETURN_NUMBER,
                           reinterpret_cast<LPSTR>(&number), sizeof number),
            0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
}

TEST(Locale, WideAndMachineCodePage) {
  TestMachine machine;
  WCHAR wide[32];
  // The size and the result count wide characters, not bytes: seven Cyrillic letters and the
  // terminator make 8.
  ASSERT_EQ(GetLocaleInfoW(0x0419, LOCALE_SNATIVELANGNAME, wide, 32), 8);
  EXPECT_EQ(std::u16string(wide), u"\u0440\u0443\u0441\u0441\u043A\u0438\u0439");
  ASSERT_GT(GetLocaleInfoW(0x040C, LOCALE_SCOUNTRY, wide, 32), 0);
  EXPECT_EQ(std::u16string(wide), u"France");
  // LOCALE_USE_CP_ACP: the machine's code page (1252), which has no Cyrillic.
  EXPECT_EQ(Info(0x0419, LOCALE_SNATIVELANGNAME | LOCALE_USE_CP_ACP), "???????");
}

TEST(Locale, ThreadLocale) {
  TestMachine machine;
  ASSERT_TRUE(SetThreadLocale(0x0407));
  EXPECT_EQ(GetThreadLocale(), 0x0407u);
  // An unknown locale is refused with an error.
  EXPECT_FALSE(SetThreadLocale(0x0999));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // The constant is resolved when it is set: the thread then reports the user's real locale,
  // 0x0409, and not the constant.
  ASSERT_TRUE(SetThreadLocale(LOCALE_USER_DEFAULT));
  EXPECT_EQ(GetThreadLocale(), 0x0409u);
  EXPECT_TRUE(IsValidLocale(0x0411, LCID_INSTALLED));
  EXPECT_FALSE(IsValidLocale(0x0999, LCID_SUPPORTED));
}

// One row for either formatter. The expected text may also be an error in angle brackets.
struct FormatCase {
  LCID lcid;
  DWORD flags;
  const char* picture;  // null: the locale's
  const char* expected;
};

class DateFormat : public OnDefaultMachine<FormatCase> {};

TEST_P(DateFormat, Formats) {
  const FormatCase& c = GetParam();
  // 5 March 2007, in the order year, month, weekday, day, then the time. The weekday is given as
  // 0, Sunday, but the table expects Monday, so the formatter has to work it out from the date.
  SYSTEMTIME date{2007, 3, 0, 5, 13, 7, 9, 0};
  char buffer[64];
  int n = GetDateFormatA(c.lcid, c.flags, &date, c.picture, buffer, sizeof buffer);
  EXPECT_EQ(n == 0 ? "<error " + std::to_string(GetLastError()) + ">" : std::string(buffer),
            c.expected);
}

// Flags 0 with no picture give the short date. Text in single quotes is copied as it is, and a
// doubled quote inside it yields one: 'It''s' d becomes "It's 5". A picture together with
// DATE_SHORTDATE is a conflict and gives error 1004.
INSTANTIATE_TEST_SUITE_P(
    Table, DateFormat,
    ::testing::Values(FormatCase{0x0409, DATE_SHORTDATE, nullptr, "3/5/2007"},
                      FormatCase{0x0409, 0, nullptr, "3/5/2007"},
                      FormatCase{0x0809, 0, nullptr, "05/03/2007"},
                      FormatCase{0x0407, 0, nullptr, "05.03.2007"},
                      FormatCase{0x041D, 0, nullptr, "2007-03-05"},
                      FormatCase{0x0409, 0, "dddd, MMMM dd, yyyy", "Monday, March 05, 2007"},
                      FormatCase{0x0409, 0, "ddd d MMM yy", "Mon 5 Mar 07"},
                      FormatCase{0x0409, 0, "'Date:' yyyy'-'MM", "Date: 2007-03"},
                      FormatCase{0x0409, 0, "'It''s' d", "It's 5"},
                      FormatCase{0x0409, DATE_SHORTDATE, "d", "<error 1004>"},
                      FormatCase{0x0999, 0, nullptr, "<error 87>"}));

class TimeFormat : public OnDefaultMachine<FormatCase> {};

TEST_P(TimeFormat, Formats) {
  const FormatCase& c = GetParam();
  // The hour is 13, so a 12-hour and a 24-hour format give different text.
  SYSTEMTIME time{2007, 3, 1, 5, 13, 7, 9, 0};
  char buffer[64];
  int n = GetTimeFormatA(c.lcid, c.flags, &time, c.picture, buffer, sizeof buffer);
  EXPECT_EQ(n == 0 ? "<error " + std::to_string(GetLastError()) + ">" : std::string(buffer),
            c.expected);
}

// Forcing 24 hours does not drop the marker, hence "13:07:09 PM"; that takes TIME_NOTIMEMARKER,
// which also removes the space beside it. In the picture, hh pads the hour to 01 and a single t
// keeps only the first letter of the marker.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeFormat,
    ::testing::Values(FormatCase{0x0409, 0, nullptr, "1:07:09 PM"},
                      FormatCase{0x0407, 0, nullptr, "13:07:09"},
                      FormatCase{0x0410, 0, nullptr, "13.07.09"},
                      FormatCase{0x0409, TIME_NOSECONDS, nullptr, "1:07 PM"},
                      FormatCase{0x0409, TIME_NOMINUTESORSECONDS, nullptr, "1 PM"},
                      FormatCase{0x0409, TIME_NOTIMEMARKER, nullptr, "1:07:09"},
                      FormatCase{0x0409, TIME_FORCE24HOURFORMAT, nullptr, "13:07:09 PM"},
                      FormatCase{0x0412, TIME_NOTIMEMARKER, nullptr, "1:07:09"},
                      FormatCase{0x0409, 0, "hh'h'mm t", "01h07 P"},
                      FormatCase{0x0409, 0x100, nullptr, "<error 1004>"}));

TEST(Locale, BadTimesAndDates) {
  TestMachine machine;
  char buffer[64];
  // Each field is within its own range, but the day does not exist in that month, so the date must
  // be checked as a whole.
  SYSTEMTIME february30{2007, 2, 0, 30, 0, 0, 0, 0};
  EXPECT_EQ(GetDateFormatA(0x0409, 0, &february30, nullptr, buffer, sizeof buffer), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // Hours run from 0 to 23; 24 is not taken as midnight.
  SYSTEMTIME hour24{2007, 2, 0, 1, 24, 0, 0, 0};
  EXPECT_EQ(GetTimeFormatA(0x0409, 0, &hour24, nullptr, buffer, sizeof buffer), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  SYSTEMTIME ok{2007, 2, 0, 1, 9, 0, 0, 0};
  // The length query for "9:00:00 AM", 10 characters and the terminator.
  EXPECT_EQ(GetTimeFormatA(0x0409, 0, &ok, nullptr, nullptr, 0), 11);
  // Five bytes are fewer than the 11 just reported.
  EXPECT_EQ(GetTimeFormatA(0x0409, 0, &ok, nullptr, buffer, 5), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // Today, from the machine's clock.
  EXPECT_GT(GetDateFormatA(0x0409, 0, nullptr, nullptr, buffer, sizeof buffer), 0);
}

TEST(Locale, FaultSwitch) {
  TestMachine machine;
  // The fault applies to the first call only: the same query fails once with 87 and then works.
  platform::FaultScope fault("GetLocaleInfoA", 1, ERROR_INVALID_PARAMETER);
  EXPECT_EQ(Info(0x0409, LOCALE_SISO639LANGNAME), "<error 87>");
  EXPECT_EQ(Info(0x0409, LOCALE_SISO639LANGNAME), "en");
}

}  // namespace

namespace {

// The country of each locale a support-number list can offer, as English Windows names it.
TEST(Locale, EveryOfferedLocaleHasItsCountry) {
  TestMachine machine;
  // Several locales may share a country: 0x040A, 0x0C0A, 0x042D and 0x0403 all belong to Spain.
  struct {
    LCID lcid;
    const char* country;
    const char* iso3166;
  } const cases[] = {
      {0x0401, "Saudi Arabia", "SA"},  {0x040D, "Israel", "IL"},
      {0x2C0A, "Argentina", "AR"},     {0x040A, "Spain", "ES"},
      {0x0C0A, "Spain", "ES"},         {0x042D, "Spain", "ES"},
      {0x0403, "Spain", "ES"},         {0x0436, "South Africa", "ZA"},
      {0x1C09, "South Africa", "ZA"},  {0x042A, "Vietnam", "VN"},
      {0x3801, "U.A.E.", "AE"},        {0x0C1A, "Serbia and Montenegro", "SP"},
      {0x0409, "United States", "US"},
  };
  for (const auto& c : cases) {
    // The local and the English country name must agree here, because the simulated Windows is an
    // English one. The LCID is printed in hex to match the table.
    EXPECT_EQ(Info(c.lcid, LOCALE_SCOUNTRY), c.country) << std::hex << c.lcid;
    EXPECT_EQ(Info(c.lcid, LOCALE_SENGCOUNTRY), c.country) << std::hex << c.lcid;
    EXPECT_EQ(Info(c.lcid, LOCALE_SISO3166CTRYNAME), c.iso3166) << std::hex << c.lcid;
  }
  WCHAR wide[264] = {};
  ASSERT_GT(GetLocaleInfoW(0x040D, LOCALE_SCOUNTRY, wide, 264), 0);
  // Narrowing character by character works because the name is plain ASCII.
  EXPECT_EQ(std::string(wide, wide + 6), "Israel");
  EXPECT_EQ(wide[6], 0);
  // A locale that does not exist fails in the wide form with the same error as in the ANSI form.
  EXPECT_EQ(GetLocaleInfoW(0x0BAD, LOCALE_SCOUNTRY, wide, 264), 0);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER});
}

}  // namespace
