// Cuts a text into tokens.
#include "engine/foundation/string_tokenizer.h"

StringTokenizer::StringTokenizer(const char* text, char delimiter, int flags)
    : remainder_(text), delimiter_(delimiter), flags_(flags) {}

int StringTokenizer::findDelimiter(int start) {
  int pos = remainder_.Find(delimiter_, start);
  while (pos > 0 && (flags_ & kEscapedDelim) && remainder_[pos - 1] == '\\') {
    // The backslash goes; the delimiter now stands where it stood and belongs to the token.
    remainder_.erase(static_cast<size_t>(pos - 1), 1);
    pos = remainder_.Find(delimiter_, pos);
  }
  return pos;
}

bool StringTokenizer::NextToken(CStdString& token) {
  token.clear();
  if (flags_ & kTrimLeading) remainder_.TrimLeft();
  if (remainder_.empty()) return false;

  const char first = remainder_[0];
  const bool quoted = (flags_ & kQuoted) && (first == '"' || first == '\'');
  int pos;
  if (quoted) {
    const int close = remainder_.Find(first, 1);
    pos = findDelimiter(close >= 0 ? close : 0);
  } else {
    pos = findDelimiter(0);
  }

  if (pos < 0) {
    token = remainder_;
    remainder_.clear();
  } else {
    token = remainder_.Left(pos);
    token.TrimRight();
    remainder_ = remainder_.Mid(pos + 1);
  }
  if (quoted && token.size() >= 2 && token.front() == first && token.back() == first)
    token = token.Mid(1, token.GetLength() - 2);
  remainder_.TrimLeft();
  return true;
}

void StringTokenizer::GetAllTokens(std::vector<CStdString>& tokens) {
  tokens.clear();
  CStdString token;
  while (NextToken(token)) tokens.push_back(token);
}
