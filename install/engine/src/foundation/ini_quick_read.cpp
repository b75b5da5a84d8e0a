// Reads one INI value straight from a file, line by line.
#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/text_compare.h"
#include "engine/foundation/text_file.h"

bool QuickReadIniString(const CStdString& path, const CStdString& section, const CStdString& key,
                        CStdString& value) {
  if (path.empty() || section.empty() || key.empty()) return false;
  value.clear();
  CStdString current;
  TextFile file;
  if (!file.Open(path, TextFile::kRead, TextFile::kUndecided)) {
    GetDebugLog() << "QuickReadIniString: could not open file " << path << " for writing."
                  << std::endl;
    return false;
  }
  CStdString line;
  while (file.ReadString(line)) {
    line.Trim();
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      current = line.Mid(1, line.GetLength() - 2);
      continue;
    }
    if (CompareTextNoCase(current.c_str(), section.c_str()) != 0) continue;
    CStdString name, found;
    if (!IniFile::parseLine(line, name, found)) continue;
    if (CompareTextNoCase(name.c_str(), key.c_str()) == 0) {
      value = found;
      file.Close();
      return true;
    }
  }
  return false;
}
