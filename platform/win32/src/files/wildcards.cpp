// FindFirstFile's name matching. The pattern is first rewritten as Windows rewrites it for the
// file system: every ? becomes a DOS question mark (which also matches nothing at a dot or at
// the end of the name), a * before a dot becomes a DOS star (which never eats the name's last
// dot), and a dot before ?, * or the end becomes a DOS dot (which also matches the end of the
// name). That is why "*.*" and "*." find names without a dot.
#include "platform/wildcards.h"

#include <string>
#include <vector>

#include "platform/text.h"

namespace platform::files {
namespace {

enum Token : char32_t {
  kDosStar = 0x110000,  // beyond every code point
  kDosQuestion,
  kDosDot,
};

std::u32string ToCodePoints(std::string_view utf8) {
  std::u32string out = Utf8ToUtf32(utf8);
  for (char32_t& c : out) c = FoldCase(c);
  return out;
}

std::u32string Translate(const std::u32string& pattern) {
  std::u32string out = pattern;
  for (size_t i = 0; i < out.size(); ++i) {
    char32_t next = i + 1 < pattern.size() ? pattern[i + 1] : 0;
    if (pattern[i] == U'?') {
      out[i] = kDosQuestion;
    } else if (pattern[i] == U'*' && next == U'.') {
      out[i] = kDosStar;
    } else if (pattern[i] == U'.' && (next == U'?' || next == U'*' || next == 0)) {
      out[i] = kDosDot;
    }
  }
  return out;
}

class Matcher {
 public:
  Matcher(std::u32string pattern, std::u32string name)
      : p_(std::move(pattern)), n_(std::move(name)), last_dot_(n_.rfind(U'.')) {}

  bool Match(size_t p, size_t n) const {
    while (p < p_.size()) {
      char32_t c = p_[p];
      if (c == U'*') {
        for (size_t k = n; k <= n_.size(); ++k)
          if (Match(p + 1, k)) return true;
        return false;
      }
      if (c == kDosStar) {
        // Any run of characters that stops before the name's last dot.
        size_t limit = last_dot_ == std::u32string::npos || n > last_dot_ ? n_.size() : last_dot_;
        for (size_t k = n; k <= limit; ++k)
          if (Match(p + 1, k)) return true;
        return false;
      }
      if (c == kDosQuestion) {
        if (n == n_.size() || n_[n] == U'.') {
          while (p < p_.size() && p_[p] == kDosQuestion) ++p;
          continue;
        }
        ++p, ++n;
        continue;
      }
      if (c == kDosDot) {
        if (n == n_.size()) {
          ++p;
          continue;
        }
        if (n_[n] != U'.') return false;
        ++p, ++n;
        continue;
      }
      if (n == n_.size() || n_[n] != c) return false;
      ++p, ++n;
    }
    return n == n_.size();
  }

 private:
  std::u32string p_;
  std::u32string n_;
  size_t last_dot_;
};

}  // namespace

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  Matcher matcher(Translate(ToCodePoints(pattern)), ToCodePoints(name));
  return matcher.Match(0, 0);
}

}  // namespace platform::files
