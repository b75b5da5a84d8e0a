// Small text helpers shared by the engine's parser, conditions and commands.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/foundation/std_string.h"

namespace script_text {

// Cuts at the delimiter with the plain tokenizer: trimmed fields, empty inner fields kept, a
// final empty field dropped.
std::vector<CStdString> Split(const CStdString& text, char delimiter);
// The extension's resolution of the text; what the resolver left in its output either way.
CStdString Resolved(const CStdString& text);
// A decimal value: optional sign and leading digits, 0 without digits, clamped to 32 bits.
std::int32_t ToInt(const CStdString& text);
bool Is(const CStdString& word, const char* name);
// Lower-cased copy, for case-blind sets and comparisons.
CStdString Lower(const CStdString& text);

}  // namespace script_text
