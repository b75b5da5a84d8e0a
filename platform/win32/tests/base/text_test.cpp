/*
 * Covers text between the machine's code page, UTF-8 and UTF-16, comparison and change of case,
 * the environment, and the Win32 string calls. Results of the ANSI calls depend on the code page,
 * 1252 on the default machine, so tests of them construct a TestMachine first. The platform's own
 * helpers checked without a machine work on UTF-8 or on ASCII letters alone. For calls that fill a
 * buffer, the checks tell apart lengths with and without the closing NUL.
 */
#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/testing/test_machine.h"
#include "platform/text.h"
#include "windows.h"

using platform::testing::TestMachine;

TEST(CodePages, Windows1252RoundTripsEveryByte) {
  TestMachine machine;
  std::string all;
  // Starts at 1 to leave out NUL. The bytes Windows-1252 assigns no character, such as 0x81, are
  // included and must survive as well.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(platform::Utf8ToAnsi(platform::AnsiToUtf8(all)), all);
  EXPECT_EQ(platform::AnsiToUtf8("\x80"), "\xE2\x82\xAC");  // the euro sign
}

TEST(CodePages, MultiByteToWideCharSizesAndErrors) {
  TestMachine machine;
  WCHAR wide[8];
  // A null buffer of size 0 only asks for the size. Length -1 counts the NUL, 3 + 1 = 4; an
  // explicit length of 3 does not.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, nullptr, 0), 4);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, nullptr, 0), 3);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xE9t\xE9", -1, wide, 8), 4);
  EXPECT_EQ(wide[0], 0xE9);
  EXPECT_EQ(wide[3], 0);
  // Seven wide characters are needed and three are offered, so the call returns 0.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abcdef", -1, wide, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // 0xFF never occurs in UTF-8, and the flag turns it into a failure instead of a replacement
  // character.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "\xFF", 1, wide, 8), 0);

  char narrow[8];
  BOOL used_default = FALSE;
  // An ASCII letter, the euro sign, which is 0x80 in Windows-1252, and a Chinese character the
  // code page lacks. Only the last becomes '?' and sets used_default.
  const WCHAR text[] = {0x41, 0x20AC, 0x4E2D, 0};
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, 8, nullptr, &used_default), 4);
  EXPECT_STREQ(narrow, "A\x80?");
  EXPECT_TRUE(used_default);
}

TEST(CodePages, NamesCompareWithoutCase) {
  EXPECT_TRUE(platform::EqualNoCase("Common.NLS", "common.nls"));
  // The same accented word in UTF-8, small and capital: folding must go beyond ASCII and work on
  // characters, not bytes.
  EXPECT_TRUE(platform::EqualNoCase("\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"));
  EXPECT_FALSE(platform::EqualNoCase("a", "b"));
  EXPECT_FALSE(platform::EqualNoCase("ab", "a"));
}

// Keywords and names of the machine's own files: ASCII letters only, whatever the code page.
TEST(CodePages, AsciiCaseAndBlanksLeaveOtherBytesAlone) {
  // The accented byte stays as it is, and the z behind it shows that the change goes on past it.
  EXPECT_EQ(platform::UpperAscii("Drive.c \xE9z"), "DRIVE.C \xE9Z");
  EXPECT_EQ(platform::LowerAscii("SysColors \xC9Z"), "syscolors \xC9z");
  struct Case {
    const char* text;
    const char* blanks;
    const char* trimmed;
  };
  // The caller chooses what counts as blank: with only space and tab in the set, the final CR
  // stays. Blanks inside the text are kept.
  for (const Case& c :
       {Case{"  key = v \t\r\n", " \t\r\n", "key = v"}, Case{" \t\r\n", " \t\r\n", ""},
        Case{"\tname\r", " \t", "name\r"}, Case{"", " ", ""}})
    EXPECT_EQ(platform::TrimBlanks(c.text, c.blanks), c.trimmed) << c.text;
}

TEST(Environment, StartsFromTheMachineAndExpands) {
  TestMachine machine;
  char buffer[MAX_PATH];
  EXPECT_GT(GetEnvironmentVariableA("programfiles(X86)", buffer, sizeof buffer), 0u);
  EXPECT_STREQ(buffer, "C:\\Program Files (x86)");
  // The value has 10 characters and 3 bytes are offered, so the answer is the size needed with the
  // NUL, 11.
  EXPECT_EQ(GetEnvironmentVariableA("SystemRoot", buffer, 3), strlen("C:\\WINDOWS") + 1);
  EXPECT_EQ(GetEnvironmentVariableA("NoSuchVariable", buffer, sizeof buffer), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));

  EXPECT_TRUE(SetEnvironmentVariableA("Qvx", "1"));
  // %QVX% finds Qvx without regard to case, and an unknown name stays as written, percent signs
  // included. The count includes the NUL.
  DWORD needed = ExpandEnvironmentStringsA("%windir%\\%QVX%\\%nope%", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "C:\\WINDOWS\\1\\%nope%");
  EXPECT_EQ(needed, strlen(buffer) + 1);
  // A null value deletes the variable.
  EXPECT_TRUE(SetEnvironmentVariableA("QVX", nullptr));
  EXPECT_EQ(GetEnvironmentVariableA("Qvx", buffer, sizeof buffer), 0u);
}

TEST(Environment, BlocksPassToChildren) {
  // Entries end in a NUL, and the literal's own NUL supplies the second one that ends the block.
  // An entry may begin with '=', so the separator is looked for after the first character: "=C:"
  // is the name.
  const char block[] = "A=1\0=C:=C:\\x\0B=two=2\0";
  auto parsed = platform::environment::ParseBlock(block);
  ASSERT_EQ(parsed.size(), 3u);
  EXPECT_EQ(parsed[1].first, "=C:");
  EXPECT_EQ(parsed[2].second, "two=2");
  auto child = platform::environment::ToChildVariables(parsed);
  // The "=C:" entry is not handed on; the other names get a prefix, and a fixed entry comes first.
  EXPECT_EQ(child,
            (std::vector<std::string>{"WINENV__COMPLETE=1", "WINENV_A=1", "WINENV_B=two=2"}));
}

TEST(StringCalls, CopiesCompareAndChangeCaseAsWindowsDoes) {
  TestMachine machine;
  char buffer[8];
  lstrcpynA(buffer, "abcdefghij", 4);
  EXPECT_STREQ(buffer, "abc");  // at most n - 1 characters and the NUL
  EXPECT_EQ(lstrlenA(nullptr), 0);
  EXPECT_EQ(lstrcmpiA("Common.NLS", "common.nls"), 0);
  // By byte value 'a' (0x61) comes after 'B' (0x42), so this holds only if case is ignored.
  EXPECT_LT(lstrcmpiA("a", "B"), 0);
  EXPECT_GT(lstrcmpA("b", "a"), 0);

  // An array and not a pointer to a literal, because the case is changed in place.
  char text[] = "Caf\xE9 x";
  CharUpperA(text);
  EXPECT_STREQ(text, "CAF\xC9 X");
  CharLowerA(text);
  EXPECT_STREQ(text, "caf\xE9 x");
  // A value with nothing above its low word is taken as a single character, not as a pointer, and
  // the changed character comes back the same way.
  EXPECT_EQ(
      reinterpret_cast<ULONG_PTR>(CharUpperA(reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>('q')))),
      static_cast<ULONG_PTR>('Q'));

  char out[2048];
  // Longer than the limit, while the buffer is larger than the limit, so the cut comes from
  // wsprintf and not from the buffer. The result 1023 leaves out the NUL.
  std::string long_text(3000, 'y');
  EXPECT_EQ(wsprintfA(out, "%s", long_text.c_str()), 1023);  // wsprintf's 1024-character limit
  EXPECT_EQ(wsprintfA(out, "%d-%s", 7, "x"), 3);
  EXPECT_STREQ(out, "7-x");
}
