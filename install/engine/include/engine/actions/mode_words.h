// The mode word of an action line: its position in the action's table of words, compared
// without case; -1 for a word outside the table (the action then has no mode).
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/foundation/std_string.h"

template <std::size_t N>
std::int32_t ModeFromWord(const CStdString& word, const char* const (&words)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (word.EqualsNoCase(words[i])) return static_cast<std::int32_t>(i);
  return -1;
}
