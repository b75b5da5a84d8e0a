// Small text helpers shared by the engine's parser, conditions and commands.
#include "script_text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/text_compare.h"
#include "script/script_control.h"

namespace script_text {

std::vector<CStdString> Split(const CStdString& text, char delimiter) {
  std::vector<CStdString> fields;
  StringTokenizer(text.c_str(), delimiter).GetAllTokens(fields);
  return fields;
}

CStdString Resolved(const CStdString& text) {
  CStdString out;
  ScriptControl::ResolveScriptString(text, out);
  return out;
}

std::int32_t ToInt(const CStdString& text) {
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

bool Is(const CStdString& word, const char* name) {
  return word.EqualsNoCase(name);
}

CStdString Lower(const CStdString& text) {
  CStdString lower(text);
  lower.MakeLower();
  return lower;
}

}  // namespace script_text
