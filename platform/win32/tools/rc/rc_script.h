// The resource compiler's shared pieces: tokens of a preprocessed script, the error that stops
// the build ("file(line): message"), and the compiled resources before they are written out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace qvxrc {

struct Location {
  std::string file;
  int line = 0;
};

class CompileError : public std::runtime_error {
 public:
  CompileError(const Location& where, const std::string& message)
      : std::runtime_error(message), where_(where) {}
  const Location& where() const { return where_; }

 private:
  Location where_;
};

enum class TokenKind { kIdentifier, kNumber, kString, kPunct, kEnd };

struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::string text;         // identifier, punctuation, or a string's decoded UTF-8 contents
  std::uint32_t value = 0;  // numbers
  bool is_long = false;     // a number with an L suffix
  bool wide = false;        // a string written L"..."
  Location where;
};

// The script after preprocessing: its tokens, macros expanded, and every file it read (for the
// build's dependency file).
struct Preprocessed {
  std::vector<Token> tokens;
  std::set<std::string> files;
};

// Runs the preprocessor over `script`. Headers (.h, .c, ...) contribute their directives only,
// as Windows' resource compiler treats them. `defines` are NAME -> value (the command line's -D).
Preprocessed Preprocess(const std::filesystem::path& script,
                        const std::vector<std::filesystem::path>& include_dirs,
                        const std::map<std::string, std::string>& defines);

// A type or a name: a number, or an upper-case string.
struct ResourceKey {
  bool is_number = true;
  std::uint32_t number = 0;
  std::string text;
  bool operator<(const ResourceKey& o) const {
    if (is_number != o.is_number) return is_number;
    return is_number ? number < o.number : text < o.text;
  }
  bool operator==(const ResourceKey& o) const {
    return is_number == o.is_number && (is_number ? number == o.number : text == o.text);
  }
};

struct CompiledResource {
  ResourceKey type;
  ResourceKey name;
  std::uint16_t language = 0x0409;
  std::vector<std::uint8_t> data;
  Location where;
};

// Parses the preprocessed script into its resources; file names are found beside the script,
// then in the include folders. Files read are added to `files`.
std::vector<CompiledResource> ParseScript(const std::vector<Token>& tokens,
                                          const std::filesystem::path& script,
                                          const std::vector<std::filesystem::path>& include_dirs,
                                          std::set<std::string>* files);

// The resource image (platform/internal/resource_image.h) of the resources.
std::vector<std::uint8_t> BuildImage(const std::vector<CompiledResource>& resources);

// UTF-8 to UTF-16 (bad bytes are taken as Latin-1).
std::u16string ToUtf16(const std::string& utf8);

}  // namespace qvxrc
