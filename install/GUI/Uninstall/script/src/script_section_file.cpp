// The GUI script file's section level.
#include "script/script_section.h"

#include "engine/foundation/text_compare.h"
#include "engine/foundation/text_file.h"

bool ScriptSectionFile::Load(const CStdString& path) {
  TextFile file;
  if (!file.Open(path, TextFile::kRead, TextFile::kUndecided)) return false;
  ScriptSection* current = nullptr;
  CStdString line;
  while (file.ReadString(line)) {
    line.Trim();
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      auto section = std::make_unique<ScriptSection>();
      section->name = line.Mid(1, line.GetLength() - 2);
      current = section.get();
      sections_.push_back(std::move(section));
      continue;
    }
    if (current) current->lines.push_back(line);
  }
  file.Close();
  return true;
}

const ScriptSection* ScriptSectionFile::Find(const CStdString& name) const {
  for (const auto& section : sections_)
    if (section->name.EqualsNoCase(name.c_str())) return section.get();
  return nullptr;
}
