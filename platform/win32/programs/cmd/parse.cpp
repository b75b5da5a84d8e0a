// The command line's structure after expansion: commands joined by & && || and |, blocks in
// parentheses, IF with its ELSE, the escapes (^) and the redirections (> >> < 2> 2>&1).
#include <algorithm>
#include <cctype>

#include "interpreter.h"

namespace cmd {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

class Parser {
 public:
  explicit Parser(const std::string& text) : s_(text) {}

  NodePtr Sequence(bool in_block) {
    NodePtr node = AndOr(in_block);
    for (;;) {
      if (AtEnd()) break;
      char c = s_[i_];
      if (c == '&' || c == '\n') {
        ++i_;
        SkipBlanksAndLines();
        if (AtEnd() || (in_block && s_[i_] == ')')) break;
        node = Join(Node::kSequence, std::move(node), AndOr(in_block));
        continue;
      }
      break;  // ')' of the block
    }
    return node;
  }

  bool AtEnd() const { return i_ >= s_.size(); }
  // A block whose closing parenthesis did not come: it goes on on the next line.
  bool unclosed() const { return unclosed_; }

 private:
  NodePtr Join(Node::Kind kind, NodePtr left, NodePtr right) {
    if (!left) return right;
    if (!right) return left;
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
  }

  NodePtr AndOr(bool in_block) {
    NodePtr node = Pipe(in_block);
    for (;;) {
      if (s_.compare(i_, 2, "&&") == 0) {
        i_ += 2;
        node = Join(Node::kAnd, std::move(node), Pipe(in_block));
      } else if (s_.compare(i_, 2, "||") == 0) {
        i_ += 2;
        node = Join(Node::kOr, std::move(node), Pipe(in_block));
      } else {
        return node;
      }
    }
  }

  NodePtr Pipe(bool in_block) {
    NodePtr node = Command(in_block);
    while (!AtEnd() && s_[i_] == '|' && s_.compare(i_, 2, "||") != 0) {
      ++i_;
      node = Join(Node::kPipe, std::move(node), Command(in_block));
    }
    return node;
  }

  void SkipBlanks() {
    while (!AtEnd() && IsBlank(s_[i_])) ++i_;
  }
  void SkipBlanksAndLines() {
    while (!AtEnd() && (IsBlank(s_[i_]) || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }

  // The next word, lower case, without taking it.
  std::string PeekWord() const {
    size_t j = i_;
    std::string word;
    while (j < s_.size() && !IsBlank(s_[j]) && s_[j] != '(' && s_[j] != '\n' && s_[j] != '&' &&
           s_[j] != '|')
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(s_[j++])));
    return word;
  }

  // A word of an IF condition: quoted as a whole (quotes kept) or up to a blank; a compare's
  // left side also ends at "==".
  std::string Token(bool stop_at_equals) {
    SkipBlanks();
    std::string out;
    if (!AtEnd() && s_[i_] == '"') {
      out += s_[i_++];
      while (!AtEnd() && s_[i_] != '"' && s_[i_] != '\n') out += s_[i_++];
      if (!AtEnd() && s_[i_] == '"') out += s_[i_++];
      return out;
    }
    while (!AtEnd() && !IsBlank(s_[i_]) && s_[i_] != '\n') {
      if (stop_at_equals && s_.compare(i_, 2, "==") == 0) break;
      if (s_[i_] == '^' && i_ + 1 < s_.size()) ++i_;
      out += s_[i_++];
    }
    return out;
  }

  NodePtr Command(bool in_block) {
    while (!AtEnd() && (IsBlank(s_[i_]) || s_[i_] == '@')) ++i_;
    if (AtEnd()) return nullptr;
    if (s_[i_] == '(') {
      ++i_;
      SkipBlanksAndLines();
      auto node = std::make_unique<Node>();
      node->kind = Node::kBlock;
      node->left = Sequence(true);
      if (!AtEnd() && s_[i_] == ')')
        ++i_;
      else
        unclosed_ = true;
      Redirections(node.get(), in_block);
      return node;
    }
    std::string word = PeekWord();
    if (word == "if") return If(in_block);
    return Simple(in_block, word == "rem" || word.rfind("rem/", 0) == 0);
  }

  NodePtr If(bool in_block) {
    auto node = std::make_unique<Node>();
    node->kind = Node::kIf;
    i_ += 2;
    SkipBlanks();
    for (;;) {
      std::string word = PeekWord();
      if (word == "/i") {
        node->if_ignore_case = true;
      } else if (word == "not") {
        node->if_not = !node->if_not;
      } else {
        break;
      }
      i_ += word.size();
      SkipBlanks();
    }
    std::string word = PeekWord();
    if (word == "exist" || word == "defined" || word == "errorlevel") {
      i_ += word.size();
      node->if_kind = word;
      node->if_left = Token(false);
    } else {
      node->if_kind = "compare";
      node->if_left = Token(true);
      SkipBlanks();
      if (s_.compare(i_, 2, "==") == 0) {
        i_ += 2;
        node->if_op = "==";
      } else {
        node->if_op = PeekWord();
        i_ += node->if_op.size();
      }
      node->if_right = Token(false);
    }
    SkipBlanks();
    node->left = Body(in_block);
    // ELSE belongs to the IF only after a parenthesised body.
    if (node->left && node->left->kind == Node::kBlock) {
      size_t here = i_;
      SkipBlanks();
      if (PeekWord() == "else") {
        i_ += 4;
        SkipBlanks();
        node->right = Body(in_block);
      } else {
        i_ = here;
      }
    }
    return node;
  }

  // The command an IF runs: a block, or the rest of the line.
  NodePtr Body(bool in_block) {
    if (!AtEnd() && s_[i_] == '(') return Command(in_block);
    return Sequence(in_block);
  }

  void Redirections(Node* node, bool in_block) {
    for (;;) {
      size_t here = i_;
      SkipBlanks();
      if (!ReadRedirection(node, in_block)) {
        i_ = here;
        return;
      }
    }
  }

  // A redirection at the current position ("2>" counts only where the digit starts a word).
  bool ReadRedirection(Node* node, bool in_block) {
    if (AtEnd()) return false;
    Redirection r;
    size_t j = i_;
    if (std::isdigit(static_cast<unsigned char>(s_[j])) && j + 1 < s_.size() &&
        (s_[j + 1] == '>' || s_[j + 1] == '<')) {
      r.fd = s_[j] - '0';
      ++j;
    } else if (s_[j] == '<') {
      r.fd = 0;
    } else if (s_[j] != '>') {
      return false;
    }
    if (r.fd > 2) r.fd = 1;
    ++j;
    if (j < s_.size() && s_[j] == '>') {
      r.append = true;
      ++j;
    }
    i_ = j;
    if (!AtEnd() && s_[i_] == '&' && i_ + 1 < s_.size() &&
        std::isdigit(static_cast<unsigned char>(s_[i_ + 1]))) {
      r.to_fd = s_[i_ + 1] - '0';
      i_ += 2;
    } else {
      SkipBlanks();
      if (!AtEnd() && s_[i_] == '"') {
        ++i_;
        while (!AtEnd() && s_[i_] != '"') r.target += s_[i_++];
        if (!AtEnd()) ++i_;
      } else {
        while (!AtEnd() && !IsBlank(s_[i_]) && s_[i_] != '&' && s_[i_] != '|' && s_[i_] != '<' &&
               s_[i_] != '>' && s_[i_] != '\n' && !(in_block && s_[i_] == ')'))
          r.target += s_[i_++];
      }
    }
    node->redirections.push_back(r);
    return true;
  }

  NodePtr Simple(bool in_block, bool comment) {
    auto node = std::make_unique<Node>();
    node->kind = Node::kSimple;
    if (comment) {
      // REM takes the rest of its line as it is: no joins, no redirections.
      while (!AtEnd() && s_[i_] != '\n') node->text += s_[i_++];
      return node;
    }
    bool quoted = false;
    int depth = 0;  // parentheses opened inside this command close inside it
    while (!AtEnd()) {
      char c = s_[i_];
      if (c == '\n') break;
      if (c == '"') quoted = !quoted;
      if (!quoted) {
        if (c == '^') {
          // A caret at the very end escapes nothing and is dropped.
          if (i_ + 1 < s_.size()) node->text += s_[i_ + 1];
          i_ = std::min(i_ + 2, s_.size());
          continue;
        }
        if (c == '&' || c == '|') break;
        if (c == '(') ++depth;
        if (c == ')') {
          if (depth == 0 && in_block) break;
          if (depth > 0) --depth;
        }
        bool digit_redirect = std::isdigit(static_cast<unsigned char>(c)) && i_ + 1 < s_.size() &&
                              s_[i_ + 1] == '>' &&
                              (node->text.empty() || IsBlank(node->text.back()));
        if (c == '>' || c == '<' || digit_redirect) {
          ReadRedirection(node.get(), in_block);
          continue;
        }
      }
      node->text += c;
      ++i_;
    }
    return node;
  }

  const std::string& s_;
  size_t i_ = 0;
  bool unclosed_ = false;
};

}  // namespace

NodePtr Interpreter::Parse(const std::string& text, bool* unclosed) {
  Parser parser(text);
  NodePtr node = parser.Sequence(false);
  if (unclosed) *unclosed = parser.unclosed();
  return node;
}

}  // namespace cmd
