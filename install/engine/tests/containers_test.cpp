// Sorted lists, string maps and the tokenizer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/foundation/string_list.h"
#include "engine/foundation/string_map.h"
#include "engine/foundation/string_tokenizer.h"

namespace {

std::vector<CStdString> Items(const CStdStringList& list) {
  return {list.begin(), list.end()};
}

TEST(SortedListTest, DuplicatesAndCase) {
  CStdStringList refusing(1);
  EXPECT_TRUE(refusing.Add("ABC"));
  EXPECT_FALSE(refusing.Add("abc"));
  EXPECT_EQ(Items(refusing), (std::vector<CStdString>{"ABC"}));

  CStdStringList keeping(0);
  keeping.Add("ABC");
  EXPECT_TRUE(keeping.Add("abc"));
  EXPECT_EQ(Items(keeping), (std::vector<CStdString>{"abc", "ABC"}));  // in front of its equal

  CStdStringList with_case(0x11);
  EXPECT_TRUE(with_case.Add("abc"));
  EXPECT_TRUE(with_case.Add("ABC"));
  EXPECT_FALSE(with_case.Add("abc"));
  EXPECT_EQ(with_case.size(), 2u);
}

TEST(SortedListTest, KeepsOrderAndContains) {
  CStdStringList list(1);
  EXPECT_FALSE(list.Contains("x"));
  for (const char* s : {"delta", "Alpha", "charlie", "BRAVO"}) list.Add(s);
  EXPECT_EQ(Items(list), (std::vector<CStdString>{"Alpha", "BRAVO", "charlie", "delta"}));
  EXPECT_TRUE(list.Contains("CHARLIE"));
  EXPECT_FALSE(list.Contains("bravissimo"));

  SortedList<CStdString> exact(1);
  exact.Add("b");
  exact.Add("B");
  exact.Add("a");
  EXPECT_EQ(std::vector<CStdString>(exact.begin(), exact.end()),
            (std::vector<CStdString>{"B", "a", "b"}));
}

TEST(StringMapTest, KeysAreCaseBlindAndIterateDescending) {
  StringMap map;
  map["a"] = "1";
  map["B"] = "2";
  map["c"] = "3";
  std::vector<CStdString> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<CStdString>{"c", "B", "a"}));

  StringMap first;
  first.insert({"KEY", "first"});
  auto [it, inserted] = first.insert({"Key", "second"});
  EXPECT_FALSE(inserted);
  EXPECT_EQ(it->first, "KEY");
  EXPECT_EQ(it->second, "first");
  ASSERT_NE(first.find("key"), first.end());
  EXPECT_EQ(first.size(), 1u);
  first.erase("kEy");
  EXPECT_TRUE(first.empty());
}

TEST(StringListMapTest, MissingKeyGetsAListRefusingDuplicates) {
  StringListMap map;
  EXPECT_TRUE(map["printers"].Add("P1"));
  EXPECT_FALSE(map["printers"].Add("p1"));
  EXPECT_EQ(map["printers"].size(), 1u);
}

struct TokenCase {
  const char* text;
  char delimiter;
  int flags;
  std::vector<CStdString> tokens;
};

TEST(StringTokenizerTest, Tokens) {
  const TokenCase cases[] = {
      {"a,,b", ',', 0, {"a", "", "b"}},
      {"a,", ',', 0, {"a"}},
      {" a , b ", ',', 0, {" a", "b "}},
      {" a , b ", ',', 2, {"a", "b "}},
      {"\"a,b\",c", ',', 3, {"a,b", "c"}},
      {"\"a,b\",c", ',', 0, {"\"a", "b\"", "c"}},
      {"'x y' z", ' ', 1, {"x y", "z"}},
      {"\"C:\\Program Files\\a.exe\"", ' ', 1, {"C:\\Program Files\\a.exe"}},
      {"\"open,b", ',', 1, {"\"open", "b"}},  // an unmatched quote stays text
      {"\"", ',', 1, {"\""}},
      {"a\\,b,c", ',', 6, {"a,b", "c"}},
      {"a\\,,b", ',', 6, {"a,", "b"}},
      {"a\\,b,c", ',', 0, {"a\\", "b", "c"}},
      {"\\a\\b", '.', 4, {"\\a\\b"}},  // backslashes not before a delimiter stay
      {",x", ',', 0, {"", "x"}},
      {"", ',', 0, {}},
  };
  for (const auto& c : cases) {
    StringTokenizer tokenizer(c.text, c.delimiter, c.flags);
    std::vector<CStdString> tokens;
    tokenizer.GetAllTokens(tokens);
    EXPECT_EQ(tokens, c.tokens) << "text '" << c.text << "' flags " << c.flags;
    EXPECT_FALSE(tokenizer.HasMoreTokens());
  }
}

TEST(StringTokenizerTest, NullTextAndExhaustion) {
  StringTokenizer tokenizer(nullptr, ',', 0);
  CStdString token("stale");
  EXPECT_FALSE(tokenizer.HasMoreTokens());
  EXPECT_FALSE(tokenizer.NextToken(token));
  EXPECT_EQ(token, "");
}

}  // namespace
