// The fields of a record line, as every record reader of the machine splits them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/records/record_file.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Copies the fields into plain string pairs that can be compared and printed. A refused line stays
// nullopt, which differs from an empty list: "" splits into no fields, while "just text" is
// refused.
std::optional<Pairs> Split(const std::string& line) {
  auto fields = platform::records::SplitFields(line);
  if (!fields) return std::nullopt;
  Pairs pairs;
  for (const auto& [key, value] : *fields) pairs.emplace_back(key, value);
  return pairs;
}

TEST(RecordFields, SplitAtTabsIntoKeysAndValuesAsWritten) {
  struct Case {
    const char* line;
    std::optional<Pairs> fields;
  };
  // The key ends at the first '=', so "c=x=y" has the value "x=y". A field without '=' or with an
  // empty key refuses the whole line, even after good fields.
  const Case cases[] = {
      {"", Pairs{}},
      {"api=WinHelpA", Pairs{{"api", "WinHelpA"}}},
      {"a=1\tb=\tc=x=y", Pairs{{"a", "1"}, {"b", ""}, {"c", "x=y"}}},
      {"a=%09\tb=%25", Pairs{{"a", "%09"}, {"b", "%25"}}},  // still escaped
      {"a=1\t\tb=2\t", Pairs{{"a", "1"}, {"b", "2"}}},      // empty fields passed over
      {"\ta=1", Pairs{{"a", "1"}}},
      {"a=1\tjust text", std::nullopt},
      {"=value", std::nullopt},
      {"a=1\t=2", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.line), c.fields) << c.line;
}

TEST(RecordFields, NumbersAreWholeAndWithinTheirLimit) {
  // Padded to 8 digits unless another width is given.
  EXPECT_EQ(platform::records::Hex(0x2A), "0x0000002A");
  EXPECT_EQ(platform::records::Hex(0xFFFFFFFFFFFFFFFFull, 16), "0xFFFFFFFFFFFFFFFF");
  struct Case {
    const char* text;
    bool ok;
    std::uint64_t value;
  };
  // The limit itself, 4294967295, passes and one more fails. The twenty nines do not fit in 64
  // bits either, so the overflow must be noticed and not wrapped into range.
  for (const Case& c :
       {Case{"42", true, 42}, Case{"0x0000002A", true, 42}, Case{"4294967295", true, 0xFFFFFFFF},
        Case{"4294967296", false, 0}, Case{"", false, 0}, Case{"-1", false, 0},
        Case{"+1", false, 0}, Case{"12z", false, 0}, Case{"99999999999999999999", false, 0}}) {
    std::uint64_t value = 0;
    EXPECT_EQ(platform::records::ParseNumber(c.text, 0xFFFFFFFF, &value), c.ok) << c.text;
    // The output is checked only after success; nothing is promised about it after a refusal.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  std::int64_t ms = 0;
  EXPECT_TRUE(platform::records::ParseSigned("-1700000000123", &ms));
  EXPECT_EQ(ms, -1700000000123);
  // Stricter than ParseNumber in one way: hexadecimal is refused here. A trailing blank also
  // fails, so the whole text must be the number.
  for (const char* bad : {"", "1.5", "0x10", "12 "})
    EXPECT_FALSE(platform::records::ParseSigned(bad, &ms)) << bad;
}

}  // namespace
