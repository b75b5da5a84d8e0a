// The uninstall log's component settings: plain values, word lists, the products that share a
// component, and the driver lists.
#include "engine/logs/uninstall_log.h"

#include "engine/logs/log_values.h"

CStdString UninstallLog::GetSetting(const CStdString& component, const CStdString& key) {
  CStdString value;
  if (IniSection* section = getOrCreateSection(kSetting, orCurrent(component), false))
    section->GetValue(key, value);
  return value;
}

void UninstallLog::SetSetting(const CStdString& component, const CStdString& key,
                              const CStdString& value) {
  if (IniSection* section = getOrCreateSection(kSetting, orCurrent(component), true))
    section->AddValue(key, value);
}

void UninstallLog::AddToListSetting(const CStdString& component, const CStdString& key,
                                    const CStdString& word) {
  CStdString value = GetSetting(component, key);
  if (value.empty()) {
    value = word;
  } else {
    if (ContainsNoCase(SplitWords(value), word)) return;
    if (value.back() != ',') value += ",";
    value += word;
  }
  SetSetting(component, key, value);
}

void UninstallLog::RemoveFromListSetting(const CStdString& component, const CStdString& key,
                                         const CStdString& word) {
  const CStdString old = GetSetting(component, key);
  CStdString value;
  for (const CStdString& each : SplitWords(old)) {
    if (each.EqualsNoCase(word.c_str())) continue;
    if (!value.empty()) value += ",";
    value += each;
  }
  if (!value.EqualsNoCase(old.c_str())) SetSetting(component, key, value);
}

bool UninstallLog::IsInListSetting(const CStdString& component, const CStdString& key,
                                   const CStdString& word) {
  return ContainsNoCase(SplitWords(GetSetting(component, key)), word);
}

void UninstallLog::GetRequiredBy(const CStdString& component, std::vector<CStdString>& list) {
  for (const CStdString& word : SplitWords(GetSetting(component, "RequiredBy")))
    if (!word.empty()) list.push_back(word);
}

bool UninstallLog::IsUsedByOtherProduct(const CStdString& component) {
  const CStdString owners = GetSetting(component, "InstalledBy");
  return !owners.empty() && !owners.EqualsNoCase(mProductId.c_str());
}

bool IsModelInDriverList(const CStdString& model, UninstallLog& log, int which) {
  if (which == 1 || which == -1) {
    if (ReadLeadingInteger(log.GetSetting("DriverListNew", model)) > 0) return true;
  }
  if (which != 0 && which != -1) return false;
  return ReadLeadingInteger(log.GetSetting("DriverList", model)) > 0;
}
