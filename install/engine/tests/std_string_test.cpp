// The text type: clamped substrings, search, replacement, trimming, case and formatting.
#include "engine/foundation/std_string.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/text_compare.h"

namespace {

// Most checks here are tables of inputs and expected results, walked by a loop that prints the
// failing row. They cover the text type first and then two free functions that compare text
// without regard to case, whose results have opposite signs. Null pointers, lengths past the end
// and bytes above 0x7F recur throughout, because the text type accepts them all without failing.
// In a SubstringCase the call is already made when the table is built, so its wording is kept
// beside the result for the failure message.
struct SubstringCase {
  const char* what;
  CStdString result;
  const char* expected;
};

TEST(StdStringTest, SubstringsAreClamped) {
  const CStdString abc("abc");
  // A negative start becomes 0 and leaves the count alone, so Mid(-1,2) is "ab" and not "a". A
  // count of -1 gives an empty text; the rest of the text comes from the form without a count.
  const SubstringCase cases[] = {
      {"Left(-3)", abc.Left(-3), ""},      {"Left(100)", abc.Left(100), "abc"},
      {"Right(2)", abc.Right(2), "bc"},    {"Right(9)", abc.Right(9), "abc"},
      {"Mid(3,1)", abc.Mid(3, 1), ""},     {"Mid(5,2)", abc.Mid(5, 2), ""},
      {"Mid(-1,2)", abc.Mid(-1, 2), "ab"}, {"Mid(1,-1)", abc.Mid(1, -1), ""},
      {"Mid(1)", abc.Mid(1), "bc"},        {"Mid(1,100)", abc.Mid(1, 100), "bc"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST(StdStringTest, FindAnswersMinusOne) {
  EXPECT_EQ(CStdString("abc").Find(""), 0);
  EXPECT_EQ(CStdString("abc").Find("x"), -1);
  EXPECT_EQ(CStdString("abcb").Find("b"), 1);
  EXPECT_EQ(CStdString("abcb").ReverseFind("b"), 3);
  // The second argument is the last position where a match may start: b stands at 1, so a search
  // from 0 misses it.
  EXPECT_EQ(CStdString("abc").ReverseFind("b", 0), -1);
  // Null counts as the empty text, which is found at the very end, 3. The cast selects the
  // overload for text.
  EXPECT_EQ(CStdString("abc").ReverseFind(static_cast<const char*>(nullptr)), 3);
}

// count is the number of replacements that Replace returns, and after is the text it leaves.
struct ReplaceCase {
  const char* text;
  const char* old_text;
  const char* new_text;
  int count;
  const char* after;
};

TEST(StdStringTest, ReplaceCountsAndNeverRescans) {
  // In "aaaa" the pairs at 0 and 2 are replaced, giving "aa"; scanning that again would shrink it
  // to "a". Turning "a" into "aa" would never end if new text were searched. Empty or null old
  // text replaces nothing, and null new text deletes.
  const ReplaceCase cases[] = {
      {"aaaa", "aa", "a", 2, "aa"},    {"aa", "a", "aa", 2, "aaaa"},
      {"abc", "", "x", 0, "abc"},      {"abc", nullptr, "x", 0, "abc"},
      {"abcb", "b", nullptr, 2, "ac"}, {"a.b.c", ".", "\\", 2, "a\\b\\c"},
  };
  for (const auto& c : cases) {
    CStdString s(c.text);
    EXPECT_EQ(s.Replace(c.old_text, c.new_text), c.count) << c.text;
    EXPECT_EQ(s, c.after) << c.text;
  }
  CStdString s("a/b/c");
  EXPECT_EQ(s.Replace('/', '\\'), 2);
  EXPECT_EQ(s, "a\\b\\c");
}

TEST(StdStringTest, AssignmentFromOwnTextKeepsTheTail) {
  CStdString s("abcdef");
  // The source lies inside the buffer being assigned to, so its characters must survive until they
  // have been moved.
  s = s.c_str() + 2;
  EXPECT_EQ(s, "cdef");
  s = s.c_str() + s.size();
  EXPECT_EQ(s, "");
  CStdString t("xy");
  // Appending may need a larger buffer, and the text being appended lives in the old one.
  t += t.c_str();
  EXPECT_EQ(t, "xyxy");
  t = static_cast<const char*>(nullptr);
  EXPECT_EQ(t, "");
  // Even after null is assigned, c_str() gives a pointer that can be read.
  EXPECT_NE(t.c_str(), nullptr);
}

TEST(StdStringTest, TrimAndCaseTouchOnlyTheClassicCharacters) {
  CStdString s(" \t\r\nab\xA0 \v\f");
  s.TrimLeft();
  s.TrimRight();
  // Trimming from the right stops at 0xA0, the no-break space of the Windows Latin code page,
  // which does not count as a blank here.
  EXPECT_EQ(s, "ab\xA0");
  CStdString high("a\xE9z\xC0");
  high.MakeUpper();
  // 0xE9 is a letter in that code page but stays as it is: case changes affect a to z alone,
  // whatever the locale.
  EXPECT_EQ(high, "A\xE9Z\xC0");
  high.MakeLower();
  EXPECT_EQ(high, "a\xE9z\xC0");
  EXPECT_TRUE(CStdString("strings").EqualsNoCase("STRINGS"));
  EXPECT_FALSE(CStdString("strings").EqualsNoCase("STRING"));
}

TEST(StdStringTest, FormatTriesGrowAndCutAt43008) {
  CStdString s;
  s.Format("%s-%d-%u-%x-%c-%02d", "a", -5, 7u, 255, 'z', 3);
  EXPECT_EQ(s, "a--5-7-ff-z-03");
  // Up to 43008 characters come back whole; 43009 and 50000 are both cut to 43008.
  for (int length : {2048, 2049, 6144, 43008, 43009, 50000}) {
    std::string big(static_cast<size_t>(length), 'x');
    s.Format("%s", big.c_str());
    EXPECT_EQ(s.GetLength(), length > 43008 ? 43008 : length) << length;
  }
}

TEST(StdStringTest, OperatorsAndNullPointers) {
  EXPECT_EQ(CStdString("a") + CStdString("b"), "ab");
  EXPECT_EQ(CStdString("a") + "b", "ab");
  EXPECT_EQ("a" + CStdString("b"), "ab");
  EXPECT_EQ(CStdString(static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(MakeCStdStr(nullptr), "");
  CStdString s("a");
  s += static_cast<const char*>(nullptr);
  EXPECT_EQ(s, "a");
}

TEST(TextCompareTest, CompareTextNoCase) {
  EXPECT_LT(CompareTextNoCase("ABC", "abd"), 0);
  EXPECT_EQ(CompareTextNoCase("a", "A"), 0);
  // Bytes compare as signed here: 0xE9 is -23 and so comes before 'a', 97. CollateTextNoCase
  // orders the same pair the other way round.
  EXPECT_LT(CompareTextNoCase("\xE9", "a"), 0);
  EXPECT_LT(CompareTextNoCase("ab", "abc"), 0);
  EXPECT_GT(CompareTextNoCase("abc", "ab"), 0);
}

TEST(TextCompareTest, CollateTextNoCaseAnswersWithTheSignOfBAgainstA) {
  // The sign is the reverse of strcmp: a positive result means that the first text sorts before
  // the second.
  EXPECT_GT(CollateTextNoCase("a", 1, "b", 1), 0);
  EXPECT_LT(CollateTextNoCase("B", 1, "a", 1), 0);
  EXPECT_EQ(CollateTextNoCase("Key", 3, "KEY", 3), 0);
  EXPECT_GT(CollateTextNoCase("ab", 2, "abc", 3), 0);  // a proper prefix sorts first
  EXPECT_GT(CollateTextNoCase("a", 1, "\xE9", 1), 0);  // unsigned: 0xE9 sorts after a
  EXPECT_EQ(CollateTextNoCase(nullptr, 0, "", 0), 0);
  EXPECT_EQ(CollateTextNoCase("ab", 50, "AB", 2), 0);  // a length past the end stops at NUL
}

// Paths of one folder share a long beginning, which is passed over in steps of several bytes:
// the answer is the same wherever in the text the difference falls.
TEST(TextCompareTest, CollateTextNoCaseFindsTheDifferenceAnywhereInALongText) {
  const std::string base = "C:\\Program Files\\Quorvex\\QX-400 Series\\Folder0042\\";
  struct Case {
    std::string a, b;
    int sign;
  } cases[] = {
      {base + "file0001.dat", base + "file0002.dat", 1},
      {base + "file0002.dat", base + "file0001.dat", -1},
      {base + "FILE0001.DAT", base + "file0001.dat", 0},
      {"c:\\program files\\quorvex\\qx-400 series\\folder0042\\", base, 0},
      {base, base + "x", 1},
      {base + "x", base, -1},
      {base + "\xE9", base + "a", -1},
      {base + "_", base + "A", 1},  // compared lowered: '_' before 'a', though after 'A'
      {std::string(64, 'a') + "b", std::string(64, 'A') + "B", 0},
      {std::string(63, 'a') + "b", std::string(63, 'A') + "C", 1},
  };
  for (const Case& c : cases) {
    const int got = CollateTextNoCase(c.a.c_str(), static_cast<int>(c.a.size()), c.b.c_str(),
                                      static_cast<int>(c.b.size()));
    // The size of the result carries no meaning, so it is reduced to -1, 0 or 1 before the
    // comparison.
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " / " << c.b;
  }
  // A length past the end stops at the text's zero, wherever it is.
  const std::string padded = base + std::string("ab\0zz", 5);
  // The first text holds a zero after "ab" and its length counts the two z behind it. They are not
  // compared, so it equals the shorter text.
  EXPECT_EQ(CollateTextNoCase(padded.c_str(), static_cast<int>(padded.size()),
                              (base + "AB").c_str(), static_cast<int>(base.size()) + 2),
            0);
}

}  // namespace
