// The models of a stored list checked against the INF files that the inventory found.
#include <vector>

#include "engine/drivers/driver_model.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/drivers/inf_file_list.h"

namespace {

// The text that marks an OS's own folder in an INF path.
CStdString OsFolderName(const CStdString& os) {
  if (os == kOsCodeNT) return "WIN_NT.40";
  if (os == kOsCode95) return "WIN_9X";
  if (os == kOsCode2K) return "WIN_2000";
  return os;
}

CStdString UpperPath(const PathObject& path) {
  return path.GetFullPath().MakeUpper();
}

std::vector<CStdString> StoredManufacturers(const IniFile& target) {
  std::vector<CStdString> names;
  const IniSection* list = target.GetSection(kDriversManufacturerSection);
  if (!list) {
    names.emplace_back(kDriversDefaultManufacturer);
    return names;
  }
  for (const CStdString& key : list->GetKeyOrder()) {
    CStdString value;
    if (list->GetValue(key, value) && !value.empty()) names.push_back(value);
  }
  return names;
}

}  // namespace

void DriversIni::ReconcileStoredModels(IniFile& target, const InfFileList& infs) {
  for (const CStdString& manufacturer : StoredManufacturers(target)) {
    const IniSection* models = target.GetSection(manufacturer);
    if (!models) continue;
    // A copy: a model listed under its own name would change the list it is walked from.
    const std::vector<CStdString> keys = models->GetKeyOrder();
    for (const CStdString& key : keys) {
      CStdString name;
      if (!models->GetValue(key, name)) continue;
      if (IniSection* model = target.GetSection(name)) ReconcileStoredModel(*model, infs);
    }
  }
}

void DriversIni::ReconcileStoredModel(IniSection& model, const InfFileList& infs) {
  bool pcl_found = false, ps_found = false;
  // The walk stores paths under new keys, so it goes over the keys as they were.
  const std::vector<CStdString> keys = model.GetKeyOrder();
  for (const CStdString& key : keys) {
    CStdString value;
    if (!model.GetValue(key, value)) continue;
    const CStdString upper = CStdString(key).MakeUpper();
    const int at = upper.Find("INF.");
    if (at <= 0 || value.empty()) continue;
    const CStdString os = upper.Mid(at + 4);
    PathObject found;
    if (!infs.FindInf(value, os, found)) {
      model.AddValue(key, CStdString());
    } else if (upper.Find("PS") == 0) {
      ps_found = true;
      SetInfPath(model, found, "PS", os);
    } else if (upper.Find("PCL") == 0) {
      pcl_found = true;
      SetInfPath(model, found, "PCL", os);
    }
  }
  if (pcl_found && ps_found) return;
  for (const CStdString& key : keys) {
    const bool pcl_name =
        key.EqualsNoCase("PCL6Name") || key.EqualsNoCase("PCL5Name") || key.EqualsNoCase("PCLName");
    if ((!pcl_found && pcl_name) || (!ps_found && key.EqualsNoCase("PSName")))
      model.AddValue(key, CStdString());
  }
}

void DriversIni::SetInfPath(IniSection& model, const PathObject& inf, const CStdString& stream,
                            const CStdString& os) {
  const CStdString key = stream + "InfPath." + os;
  CStdString stored;
  model.GetValue(key, stored);
  if (IsInLanguageFolder(stored, GetInfLanguageCode())) return;
  model.AddValue(key, inf.GetFullPath());
}

bool InfFileList::FindInf(const CStdString& file_name, const CStdString& os,
                          PathObject& inf) const {
  std::vector<const PathObject*> candidates;
  for (const PathObject& path : *this)
    if (path.GetFileName().EqualsNoCase(file_name.c_str())) candidates.push_back(&path);
  if (candidates.empty()) return false;

  const CStdString language = GetInfLanguageCode();
  const CStdString os_folder = OsFolderName(os);
  auto in_os_folder = [&os_folder](const PathObject* path) {
    return UpperPath(*path).Find(os_folder.c_str()) >= 0;
  };
  auto in_language = [&language](const PathObject* path) {
    return IsInLanguageFolder(path->GetFullPath(), language);
  };
  const PathObject* chosen = candidates.front();
  for (const PathObject* candidate : candidates) {
    if (in_language(chosen) && in_os_folder(chosen)) break;
    if (!in_language(chosen) && in_language(candidate))
      chosen = candidate;
    else if (!in_os_folder(chosen) && in_os_folder(candidate))
      chosen = candidate;
  }
  inf = *chosen;
  return true;
}
