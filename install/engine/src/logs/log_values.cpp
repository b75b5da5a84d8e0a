// Numbers and word lists of the uninstall logs.
#include "engine/logs/log_values.h"

#include <climits>
#include <cstdlib>

#include "engine/foundation/string_tokenizer.h"

int ReadLeadingInteger(const CStdString& text) {
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::vector<CStdString> SplitWords(const CStdString& list) {
  std::vector<CStdString> words;
  StringTokenizer(list.c_str(), ',', StringTokenizer::kTrimLeading).GetAllTokens(words);
  return words;
}

bool ContainsNoCase(const std::vector<CStdString>& words, const CStdString& word) {
  for (const CStdString& each : words)
    if (each.EqualsNoCase(word.c_str())) return true;
  return false;
}
