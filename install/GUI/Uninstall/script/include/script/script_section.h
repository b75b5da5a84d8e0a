// The GUI script file in memory: its sections in file order, each a name and its statement
// lines. Inside a parsed block the same record is one branch: its condition and statements.
#pragma once

#include <memory>
#include <vector>

#include "engine/foundation/std_string.h"

struct ScriptSection {
  CStdString name;
  std::vector<CStdString> lines;
};

class ScriptSectionFile {
 public:
  ScriptSectionFile() = default;
  ~ScriptSectionFile() = default;
  ScriptSectionFile(const ScriptSectionFile&) = delete;
  ScriptSectionFile& operator=(const ScriptSectionFile&) = delete;

  // Appends the file's sections (ANSI, or UTF-16LE after FF FE); false only when the file
  // cannot be opened.
  bool Load(const CStdString& path);
  // The first section of that name, without case; null when none.
  const ScriptSection* Find(const CStdString& name) const;
  void Clear() { sections_.clear(); }
  size_t GetCount() const { return sections_.size(); }
  const std::vector<std::unique_ptr<ScriptSection>>& GetSections() const { return sections_; }

 private:
  std::vector<std::unique_ptr<ScriptSection>> sections_;
};
