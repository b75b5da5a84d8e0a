// An INI file in memory.
#include "engine/foundation/ini_file.h"

#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/text_compare.h"
#include "engine/foundation/text_file.h"

IniFile::IniFile(bool keyless) : keyless_(keyless) {}

IniFile::IniFile(const CStdString& path, bool keyless) : file_name_(path), keyless_(keyless) {
  Read(path);
}

IniFile::~IniFile() {
  DeleteAllSections();
}

IniSection* IniFile::CreateSection(const CStdString& name) {
  if (IniSection* existing = GetSection(name)) return existing;
  IniSection* section = new IniSection(name);
  AddSection(section);
  return section;
}

IniSection* IniFile::GetSection(const CStdString& name) const {
  for (IniSection* section : sections_)
    if (CompareTextNoCase(section->GetName().c_str(), name.c_str()) == 0) return section;
  return nullptr;
}

bool IniFile::AddSection(IniSection* section) {
  if (!section) {
    GetDebugLog() << "IniFile::AddSection: attempted to add a NULL section!" << std::endl;
    return false;
  }
  sections_.push_back(section);
  return true;
}

IniSection* IniFile::RemoveSection(const CStdString& name, bool keep) {
  for (auto it = sections_.begin(); it != sections_.end(); ++it) {
    if (CompareTextNoCase((*it)->GetName().c_str(), name.c_str()) != 0) continue;
    IniSection* section = *it;
    sections_.erase(it);
    if (keep) return section;
    delete section;
    return nullptr;
  }
  return nullptr;
}

void IniFile::DeleteAllSections() {
  for (IniSection* section : sections_) delete section;
  sections_.clear();
}

CStdString IniFile::GetValue(const CStdString& section, const CStdString& key) const {
  CStdString value;
  if (IniSection* found = GetSection(section)) found->GetValue(key, value);
  return value;
}

void IniFile::SetValue(const CStdString& section, const CStdString& key, const CStdString& value) {
  if (section.empty()) {
    GetDebugLog() << "IniFile::SetValue: section name cannot be empty" << std::endl;
    return;
  }
  if (key.empty()) {
    GetDebugLog() << "IniFile::SetValue: value name cannot be empty" << std::endl;
    return;
  }
  IniSection* found = GetSection(section);
  if (!found) {
    found = new IniSection(section);
    AddSection(found);
  }
  found->AddValue(key, value);
}

bool IniFile::parseLine(const CStdString& line, CStdString& name, CStdString& value) {
  const int equals = line.Find('=');
  if (equals == 0) return false;
  if (equals < 0) {
    name = line;
    value.clear();
    return true;
  }
  name = line.Left(equals);
  name.TrimRight();
  value = line.Mid(equals + 1);
  value.Trim();
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.Mid(1, value.GetLength() - 2);
  return true;
}

CStdString IniFile::makeKeylessName(int counter) {
  CStdString name;
  name.Format("KEY#%03d", counter);
  return name;
}

bool IniFile::Read(const CStdString& path) {
  TextFile file;
  if (!file.Open(path, TextFile::kRead, TextFile::kUndecided)) return false;
  IniSection* current = nullptr;
  CStdString line;
  int number = 0;
  while (file.ReadString(line)) {
    ++number;
    line.Trim();
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      CStdString name = line.Mid(1, line.GetLength() - 2);
      name.Trim();
      if (name.empty()) {
        GetDebugLog() << "IniFile::Read " << path << " [line " << number << "]: Empty section"
                      << std::endl;
        continue;
      }
      current = CreateSection(name);
      keyless_counter_ = 0;
      continue;
    }
    if (!current) {
      GetDebugLog() << "IniFile::Read " << path << " [line " << number
                    << "]: Data found that does not belong to any section" << std::endl;
      continue;
    }
    CStdString name, value;
    if (!parseLine(line, name, value)) {
      GetDebugLog() << "IniFile::Read " << path << " [line " << number
                    << "]: Could not parse name=value line" << std::endl;
      continue;
    }
    if (keyless_ && value.empty()) {
      value = name;
      name = makeKeylessName(++keyless_counter_);
    }
    current->AddValue(name, value);
  }
  encoding_ = file.GetEncoding() == TextFile::kUndecided ? TextFile::kAnsi : file.GetEncoding();
  file.Close();
  return true;
}

bool IniFile::Write(const CStdString& path) {
  const CStdString target = path.empty() ? file_name_ : path;
  if (target.empty()) {
    GetDebugLog() << "IniFile::Write: empty file name!" << std::endl;
    return false;
  }
  // The sections go to a new file beside the target, which then replaces it: a write that
  // fails half-way (a full disk) leaves the old file whole.
  const CStdString fresh = target + ".new";
  TextFile file;
  bool written = file.Open(fresh, TextFile::kWrite, encoding_);
  if (written) {
    for (const IniSection* section : sections_) written = section->Write(file, keyless_) && written;
    file.Close();
    written =
        written && MoveFileExA(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    if (!written) DeleteFileA(fresh.c_str());
  }
  if (!written) {
    GetDebugLog() << "IniFile::Write: Failed to open " << target << " for writing." << std::endl;
    return false;
  }
  return true;
}
