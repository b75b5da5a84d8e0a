// Cuts a text into tokens at a delimiter, with optional quoting, trimming and
// backslash-escaped delimiters.
#pragma once

#include <vector>

#include "engine/foundation/std_string.h"

class StringTokenizer {
 public:
  static constexpr int kQuoted = 1;        // "a,b" and 'a,b' are one token
  static constexpr int kTrimLeading = 2;   // white space before each token is dropped
  static constexpr int kEscapedDelim = 4;  // \, is a delimiter character inside a token

  StringTokenizer(const char* text, char delimiter, int flags = 0);

  bool HasMoreTokens() const { return !remainder_.empty(); }
  // False only when nothing is left (the token is then empty).
  bool NextToken(CStdString& token);
  void GetAllTokens(std::vector<CStdString>& tokens);

 private:
  int findDelimiter(int start);

  CStdString remainder_;
  char delimiter_;
  int flags_;
};
