// INF files as SetupAPI reads them: sections of lines with an optional key and comma-separated
// fields, quotes, comments, line continuation and %string% substitution from [Strings].
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "windef.h"

namespace platform::setup {

struct InfLine {
  std::optional<std::string> key;
  std::vector<std::string> fields;
  UINT number = 0;  // 1-based line in the file
};

struct InfModel {
  std::string manufacturer;
  std::string description;
  std::string install_section;
  std::string matched_id;
};

class InfText {
 public:
  // Reads and parses the file. Returns 0 or the Windows error; `error_line` gets the line of
  // a syntax error.
  [[nodiscard]] DWORD Load(const std::string& windows_path, UINT* error_line = nullptr);
  [[nodiscard]] DWORD Parse(const std::string& text, UINT* error_line = nullptr);

  bool HasSection(const std::string& name) const;
  const std::vector<InfLine>* Section(const std::string& name) const;
  // The first field of `key` in `section`, with strings substituted; nullopt when missing.
  std::optional<std::string> Value(const std::string& section, const std::string& key) const;
  // The first field of a key as written, without %name% substituted.
  std::optional<std::string> RawValue(const std::string& section, const std::string& key) const;
  // The model entry for a hardware or compatible ID, following [Manufacturer] to the models
  // sections of this platform.
  std::optional<InfModel> FindModel(const std::string& id) const;

  const std::string& full_path() const { return full_path_; }

 private:
  std::string full_path_;
  std::map<std::string, std::vector<InfLine>> sections_;  // upper-cased name → lines
};

}  // namespace platform::setup
