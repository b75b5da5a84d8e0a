// The fields of a record line, as every record reader of the machine splits them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/records/record_file.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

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

}  // namespace
