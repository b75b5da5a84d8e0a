#include "engine/components/cif_file.h"

#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/string_tokenizer.h"

namespace {

// The conditions that name Windows versions; every other word is an other condition.
const char* const kOsNames[] = {"95",       "98",     "ME",      "NT",    "2K",    "XP",
                                "XPSP2",    "2K3SP1", "X64",     "9X",    "NT_XP", "NT_VISTA",
                                "2K_VISTA", "VISTA",  "VISTA64", "XPX64", "2K3X64"};

bool IsOsName(const CStdString& condition) {
  for (const char* name : kOsNames)
    if (condition.EqualsNoCase(name)) return true;
  return false;
}

// "TRUE" and the tags of the running Windows.
std::vector<CStdString> CurrentTags() {
  std::vector<CStdString> tags{"TRUE"};
  OSInfo().GetPlatformList(tags);
  return tags;
}

// Splits "[conditions]rest" into its conditions and the rest; false when the text has no
// closed prefix (it then stands whole).
bool SplitPrefix(const CStdString& text, std::vector<CStdString>& conditions, CStdString& rest) {
  conditions.clear();
  rest = text;
  if (text.empty() || text[0] != '[') return true;
  const int close = text.Find(']');
  if (close < 0) return false;
  StringTokenizer(text.Mid(1, close - 1).c_str(), ',', StringTokenizer::kTrimLeading)
      .GetAllTokens(conditions);
  rest = text.Mid(close + 1);
  return true;
}

}  // namespace

bool OsConditionMatches(std::vector<CStdString> conditions, std::vector<CStdString> tags) {
  bool osGiven = false, osHit = false, otherGiven = false, otherHit = false;
  for (const CStdString& condition : conditions) {
    bool inTags = false;
    for (const CStdString& tag : tags) inTags = inTags || condition == tag;
    if (IsOsName(condition)) {
      osGiven = true;
      osHit = osHit || inTags;
    } else {
      otherGiven = true;
      otherHit = otherHit || inTags;
    }
  }
  return (!osGiven || osHit) && (!otherGiven || otherHit);
}

CStdString CifSection::resolveDefines(const CStdString& value) const {
  if (!mDefines) return value;
  CStdString resolved = value;
  // The unchanged value is searched; each "$" pairs with the next one.
  for (int open = value.Find('$'); open >= 0; open = value.Find('$', open)) {
    const int close = value.Find('$', open + 1);
    if (close < 0) break;
    const CStdString reference = value.Mid(open, close - open + 1);
    CStdString answer;
    if (mDefines->GetDefine(mComponent, reference, answer))
      resolved.Replace(reference.c_str(), answer.c_str());
    open = close + 1;
  }
  return resolved;
}

bool CifSection::GetValue(const CStdString& key, CStdString& value) const {
  CStdString raw;
  if (!IniSection::GetValue(key, raw)) return false;
  value = resolveDefines(raw);
  return true;
}

bool CifSection::GetCurrentValue(CStdString& key, CStdString& value) {
  CStdString raw;
  if (!IniSection::GetCurrentValue(key, raw)) return false;
  value = resolveDefines(raw);
  return true;
}

bool CifSection::GetPlatformValue(const CStdString& name, CStdString& value) const {
  const std::vector<CStdString> tags = CurrentTags();
  for (const CStdString& key : GetKeyOrder()) {
    std::vector<CStdString> conditions;
    CStdString rest;
    if (!SplitPrefix(key, conditions, rest)) {
      // An unclosed prefix is part of the key's name.
      conditions.clear();
      rest = key;
    }
    if (!rest.EqualsNoCase(name.c_str())) continue;
    if (!OsConditionMatches(conditions, tags)) return false;
    return GetValue(key, value);
  }
  return false;
}

CifFile::CifFile(bool keyless) : IniFile(keyless), mLanguage(NlsFile::GetLanguage()) {}

CifFile::~CifFile() {
  mExtReqCache.clear();
  mDefines.reset();
}

IniSection* CifFile::CreateSection(const CStdString& name) {
  if (CifSection* existing = GetCifSection(name)) return existing;
  auto* section = new CifSection(name);
  section->SetDefines(mDefines.get());
  AddSection(section);
  return section;
}

bool CifFile::InitDefines(IniFile* scriptFile) {
  StringMap raw;
  if (const IniSection* defines = GetSection("Defines")) raw = defines->GetValues();
  for (IniSection* section : sections_)
    if (auto* cif = dynamic_cast<CifSection*>(section)) cif->SetDefines(nullptr);
  // Text references and language-dependent defines take the file's language.
  NlsFile::SwitchLanguage(mLanguage);
  mDefines = std::make_unique<CifDefine>(raw, scriptFile);
  NlsFile::SwitchLanguage(CStdString());
  for (IniSection* section : sections_)
    if (auto* cif = dynamic_cast<CifSection*>(section)) cif->SetDefines(mDefines.get());
  mDefinesReady = true;
  return true;
}

void CifFile::ResetDefines() {
  for (IniSection* section : sections_)
    if (auto* cif = dynamic_cast<CifSection*>(section)) cif->SetDefines(nullptr);
  mDefines.reset();
  mDefinesReady = false;
}

void CifFile::SetLanguage(const CStdString& language) {
  if (!language.empty()) mLanguage = language;
}

void CifFile::SetComponent(const CStdString& component) {
  for (IniSection* section : sections_)
    if (auto* cif = dynamic_cast<CifSection*>(section)) cif->SetComponent(component);
}

CStdString CifFile::GetInstallDir(const CStdString& component) {
  CStdString value;
  if (mDefines && mDefines->GetDefine(component, "$INSTALL_DIR$", value)) return value;
  return CStdString();
}

CifSection* CifFile::GetCifSection(const CStdString& name) const {
  return dynamic_cast<CifSection*>(GetSection(name));
}

bool CifFile::GetActions(const CStdString& component, const CStdString& section,
                         CStdStringList& list, bool isSuffix) {
  CifSection* found = nullptr;
  if (isSuffix) {
    // This is a 64-bit program: the "_64" form of a section replaces it whole.
    found = GetCifSection(component + section + "_64");
    if (!found) found = GetCifSection(component + section);
    if (!found) return true;
  } else {
    found = GetCifSection(section);
    if (!found) {
      GetDebugLog() << "CifFile::GetActions: Invalid section " << section << " in Component "
                    << component << std::endl;
      return true;
    }
  }
  std::vector<CStdString> tags = CurrentTags();
  if (const CifExtReq* requirement = GetExtReq(component, "_ExtReq")) requirement->GetLabels(tags);
  for (int n = 1;; ++n) {
    CStdString line;
    if (!found->GetValue(makeKeylessName(n), line)) break;
    std::vector<CStdString> conditions;
    CStdString action;
    if (!SplitPrefix(line, conditions, action)) {
      list.clear();
      GetDebugLog() << "CifFile::GetActions: Incorrect Action format for action #" << n
                    << " ; Component=" << component << ", Section=" << section
                    << ", CIF=" << GetFileName() << std::endl;
      return false;
    }
    if (OsConditionMatches(conditions, tags)) list.push_back(action);
  }
  return true;
}

CifExtReq* CifFile::GetExtReq(const CStdString& component, const CStdString& suffix) {
  const CStdString name = component + suffix;
  auto cached = mExtReqCache.find(name);
  if (cached != mExtReqCache.end()) return cached->second.get();
  CifSection* section = GetCifSection(name);
  if (!section || section->GetKeyOrder().empty()) return nullptr;
  std::vector<CStdString> statements;
  for (const CStdString& key : section->GetKeyOrder()) {
    CStdString value;
    section->GetValue(key, value);
    statements.push_back(value);
  }
  auto& stored = mExtReqCache[name];
  stored = std::make_unique<CifExtReq>(statements);
  return stored.get();
}
