// The older uninstall logs: section names mapped onto the current layout, the old groups,
// start-menu entries and scheduler settings regrouped, and the copy into the current log.
#include "engine/logs/old_uninstall_log.h"

#include <ostream>
#include <utility>
#include <vector>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/registry.h"
#include "engine/foundation/system_path.h"
#include "engine/logs/log_values.h"
#include "engine/logs/old_log_tables.h"

namespace {

bool BeginsWithNoCase(const CStdString& text, const char* prefix) {
  const CStdString head(prefix);
  return text.Left(head.GetLength()).EqualsNoCase(head.c_str());
}

// The keys of a section and their values, taken before the section changes.
std::vector<std::pair<CStdString, CStdString>> Entries(const IniSection& section) {
  std::vector<std::pair<CStdString, CStdString>> entries;
  for (const CStdString& key : section.GetKeyOrder()) {
    CStdString value;
    section.GetValue(key, value);
    entries.emplace_back(key, value);
  }
  return entries;
}

}  // namespace

OldUnstLog::OldUnstLog(const PathObject& path) : mPath(path) {}

OldUnstLog::OldUnstLog() : mPath(GetSystemPath(SystemPath::kSystemDir, true)) {
  mPath.SetFileName(kOldRegistryLogFileName);
}

void OldUnstLog::ReadFromFile() {
  Read(mPath.GetFullPath());
  regroup();
}

void OldUnstLog::ReadFromRegistryAndFile() {
  ReadFromRegistry();
  Read(mPath.GetFullPath());
  regroup();
}

void OldUnstLog::ConvertInto(IniFile& target) {
  for (const IniSection* section : GetSections()) convert(*section, target);
}

void OldUnstLog::Remove() {
  Registry().DeleteKey("HKLM", kOldRegistryLogKey);
  FileOp::Remove(mPath, 0);
}

void OldUnstLog::renameSection(CStdString& name) const {
  for (const OldNameChange& row : kOldSectionRenames) {
    if (name.EqualsNoCase(row.oldName)) {
      name = row.newName;
      break;
    }
  }
  for (const char* prefix : kOldOemPrefixes) {
    if (BeginsWithNoCase(name, prefix)) {
      appendOemId(name);
      break;
    }
  }
}

void OldUnstLog::appendOemId(CStdString& name) const {
  if (name.Find(',') < 0 && !mOemId.empty()) name += "," + mOemId;
}

void OldUnstLog::regroup() {
  for (const OldGroupMove& row : kOldGroupMoves) {
    CStdString sectionName(row.section), key(row.key), newSection(row.newSection),
        newKey(row.newKey);
    for (CStdString* text : {&sectionName, &key, &newSection, &newKey})
      text->Replace("%s", mOemId.c_str());
    IniSection* section = GetSection(sectionName);
    CStdString value;
    if (!section || !section->GetValue(key, value)) continue;
    if (newSection.empty()) {
      section->RemoveValue(key);
      RemoveSection(key, false);
      continue;
    }
    SetValue(newSection, newKey, value);
    section->RemoveValue(key);
    for (const OldGroupOwner& owner : kOldGroupOwners)
      if (newSection.EqualsNoCase(owner.group))
        SetValue(owner.ownerSection, owner.group, owner.value);
  }

  std::vector<CStdString> path{"Install"};
  markShared("Install", path);
  regroupStartMenu();
  regroupScheduler();

  for (const char* name : kOldFolderCleanups) {
    IniSection* section = GetSection(name);
    if (!section) continue;
    for (const auto& [key, value] : Entries(*section))
      if (ReadLeadingInteger(value) == 2) section->RemoveValue(key);
  }
}

void OldUnstLog::regroupStartMenu() {
  IniSection* startMenu = GetSection("StartMenu");
  if (!startMenu) return;
  for (const OldStartMenuEntry& row : kOldStartMenuEntries) {
    CStdString value;
    if (!startMenu->GetValue(row.oldKey, value)) continue;
    startMenu->RemoveValue(row.oldKey);
    if (!value.empty()) SetValue(row.newSection, value, row.itemValue);
  }
  CStdString baseGroup;
  if (startMenu->GetValue("quorvex", baseGroup)) {
    SetValue("Uninstaller_Special," + mOemId, "BaseGroup", baseGroup);
    startMenu->RemoveValue("quorvex");
  }
  for (const auto& [key, value] : Entries(*startMenu))
    if (!value.empty()) SetValue("Uninstaller_Start," + mOemId, key, value);
  RemoveSection("StartMenu", false);
}

void OldUnstLog::regroupScheduler() {
  IniSection* scheduler = GetSection("Scheduler_DIR");
  if (!scheduler) return;
  for (const OldNameChange& row : kOldSchedulerKeys) {
    CStdString value;
    if (!scheduler->GetValue(row.oldName, value)) continue;
    scheduler->RemoveValue(row.oldName);
    if (!value.empty()) SetValue("Scheduler_Special", row.newName, value);
  }
  RemoveSection("Scheduler_DIR", false);
}

void OldUnstLog::markShared(const CStdString& sectionName, std::vector<CStdString>& path) {
  const IniSection* section = GetSection(sectionName);
  if (!section) return;
  // Marking may add keys to any section, this one included: walk a copy.
  for (const auto& [key, value] : Entries(*section)) {
    if (key.Find(',') >= 0 || value != "1") continue;
    IniSection* special = CreateSection(key + "_Special");
    special->AddValue("Shared", "1");
    special->AddValue("InstalledBy", mOemId);
    if (ContainsNoCase(path, key)) {
      GetDebugLog() << "OldUnstLog::markShared: cycle cut at " << key << std::endl;
      continue;
    }
    path.push_back(key);
    markShared(key, path);
    path.pop_back();
  }
}

void OldUnstLog::convert(const IniSection& section, IniFile& target) const {
  CStdString name = section.GetName();
  renameSection(name);
  if (!name.EqualsNoCase("DriverList_Special")) {
    if (IniSection* into = target.CreateSection(name)) into->Merge(section, false);
    return;
  }
  // The old driver list names the host CD that installed each model.
  for (const auto& [model, hostCd] : Entries(section)) {
    const CStdString cd = hostCd.EqualsNoCase("Generic") ? CStdString("OEM") : hostCd;
    const CStdString listName = "DriverList_Special," + cd + "_HostCD";
    IniSection* list = target.CreateSection(listName);
    if (!list) {
      GetDebugLog() << "OldUnstLog::convert: could not create or find section: " << listName
                    << std::endl;
      continue;
    }
    list->AddValue(model, "1");
  }
}
