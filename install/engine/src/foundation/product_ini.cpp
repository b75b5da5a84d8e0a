// The product settings file and its accessors.
#include "engine/foundation/product_ini.h"

#include "engine/foundation/nls_file.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/text_resolver.h"
#include "platform/machine.h"

namespace {

IniSection* Section(const char* name) {
  return ProductIni::File().FindSection(name);
}

// Language references between percent signs looked up one by one, the text between them kept.
CStdString ExpandArpValue(CStdString value) {
  value.Trim();
  const int first = value.Find('%');
  if (first < 0) return value;
  CStdString result = value.Left(first);
  int position = first;
  while (position >= 0) {
    const int close = value.Find('%', position + 1);
    if (close < 0) {
      result += NlsFile::GetString(value.Mid(position + 1));
      break;
    }
    result += NlsFile::GetString(value.Mid(position + 1, close - position - 1));
    const int next = value.Find('%', close + 1);
    result += next < 0 ? value.Mid(close + 1) : value.Mid(close + 1, next - close - 1);
    position = next;
  }
  return result;
}

}  // namespace

IniFile& ProductIni::File() {
  static IniFile file(false);
  // A process moved to a fresh machine (a test's) has read no product settings of it.
  static const platform::MachineResetHook reset([] { file.DeleteAllSections(); });
  return file;
}

bool ProductIni::Read(const CStdString& path) {
  return File().Read(path);
}

void ProductIni::Clear() {
  File().DeleteAllSections();
}

bool ProductIni::GetValue(const CStdString& section, const CStdString& key, CStdString& value) {
  IniSection* found = File().FindSection(section);
  return found && found->GetValue(key, value);
}

bool ProductIni::GetProductKey(CStdString& value) {
  return GetValue(kGeneralSection, kProductKeyKey, value);
}

bool ProductIni::GetOEMDisplay(CStdString& value) {
  return GetValue(kGeneralSection, kOemDisplayKey, value);
}

bool ProductIni::GetLogName(CStdString& value) {
  return GetValue(kGeneralSection, kLogNameKey, value);
}

bool ProductIni::GetDriverDir(CStdString& value, const OSInfo& os) {
  const char* key = kDriverDirNTKey;
  if (os.Is9X()) {
    key = kDriverDir9XKey;
  } else if (os.IsX64()) {
    key = kDriverDirX64Key;
  } else if (os.Is2KOrLater()) {
    if (os.GetType() == OSInfo::kWinXP && GetValue(kGeneralSection, kDriverDirXPKey, value))
      return true;
    key = kDriverDir2KKey;
  }
  return GetValue(kGeneralSection, key, value);
}

bool ProductIni::GetCurrentDriverDir(CStdString& value) {
  return GetDriverDir(value, OSInfo());
}

bool ProductIni::GetPlatforms(std::vector<CStdString>& platforms) {
  CStdString list;
  if (!GetValue(kGeneralSection, kPlatformKey, list)) return false;
  std::vector<CStdString> entries;
  StringTokenizer(list.c_str(), ',').GetAllTokens(entries);
  platforms.insert(platforms.end(), entries.begin(), entries.end());
  return true;
}

bool ProductIni::IsPlatformSupported() {
  std::vector<CStdString> entries;
  if (!GetPlatforms(entries)) return true;
  std::vector<CStdString> tags;
  OSInfo().GetPlatformList(tags);
  for (CStdString entry : entries) {
    entry.MakeUpper();
    for (const CStdString& tag : tags)
      if (entry == tag) return true;
  }
  return false;
}

void ProductIni::GetVariables(std::vector<CStdString>& variables) {
  IniSection* section = Section(kVariablesSection);
  if (!section) return;
  for (const CStdString& key : section->GetKeyOrder()) {
    CStdString value;
    section->GetValue(key, value);
    variables.push_back(key + "=" + value);
  }
}

bool ProductIni::GetArpInformation(StringMap& values) {
  IniSection* section = Section(kArpInformationSection);
  if (!section || section->GetKeyOrder().empty()) return false;
  for (const CStdString& key : section->GetKeyOrder()) {
    CStdString value;
    section->GetValue(key, value);
    values[key] = ExpandArpValue(value);
  }
  return true;
}

bool ProductIni::GetSystemRequirements(StringMap& values) {
  IniSection* section = Section(kSystemRequirementSection);
  if (!section) return true;
  for (const CStdString& key : section->GetKeyOrder()) {
    CStdString value;
    section->GetValue(key, value);
    values[key] = ResolveText(value);
  }
  return true;
}
