// A component's removal: made from its component information file, read as the component
// factory reads it (its keyless action lines kept), or its logged items alone.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include <windows.h>

#include "engine/components/cif_file.h"
#include "engine/components/install_component.h"
#include "engine/factory/install_factory.h"
#include "engine/components/killer.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/string_list.h"
#include "engine/foundation/string_map.h"
#include "engine/logs/uninstall_log.h"
#include "engine_script.h"

namespace {

// A shared component that another product still uses keeps its items; only this product's
// claim on it goes.
bool KeptForOtherProduct(const CStdString& name, UninstallLog& log) {
  return log.IsShared(name) && log.IsUsedByOtherProduct(name);
}

uint32_t UninstallWeight(InstallComponent& component, UninstallLog& log) {
  auto* generic = dynamic_cast<GenericComponent*>(&component);
  if (!generic) return component.GetUninstallWeight();
  if (KeptForOtherProduct(generic->mName, log)) return 0;
  // Of the component's lists, only the uninstall list runs on removal.
  uint32_t weight =
      generic->mUninstallList.GetWeight() + Killer(&log, generic->mName, nullptr).GetItemCount();
  for (InstallComponent* sub : generic->mSubComponents) weight += UninstallWeight(*sub, log);
  return weight;
}

// The files whose deletion waits for the next restart.
std::vector<CStdString> DeletedAtRestart() {
  std::vector<CStdString> files;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\Session Manager", 0,
                    KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return files;
  DWORD type = 0, size = 0;
  std::string list;
  if (RegQueryValueExA(key, "PendingFileRenameOperations", nullptr, &type, nullptr, &size) ==
      ERROR_SUCCESS) {
    list.assign(size, '\0');
    if (RegQueryValueExA(key, "PendingFileRenameOperations", nullptr, &type,
                         reinterpret_cast<BYTE*>(list.data()), &size) != ERROR_SUCCESS)
      list.clear();
    list.resize(std::min<size_t>(size, list.size()));
  }
  RegCloseKey(key);
  // Pairs of a source and its target; an empty target deletes the source.
  std::vector<std::string> entries;
  for (size_t at = 0; at < list.size();) {
    const size_t end = list.find('\0', at);
    entries.push_back(list.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  for (size_t i = 0; i + 1 < entries.size(); i += 2) {
    if (!entries[i + 1].empty()) continue;
    std::string source = entries[i];
    if (source.rfind("\\??\\", 0) == 0) source.erase(0, 4);
    files.push_back(source.c_str());
  }
  return files;
}

// The component's logged files, taken before it goes.
std::vector<CStdString> LoggedFiles(UninstallLog& log, const CStdString& name) {
  CStdStringList items(CStdStringList::kNoDuplicates);
  log.GetItems(UninstallLog::kFile, name, items);
  return std::vector<CStdString>(items.begin(), items.end());
}

uint32_t FailedActions(InstallComponent& component) {
  uint32_t failed = component.mUninstallList.GetFailedCount();
  if (auto* generic = dynamic_cast<GenericComponent*>(&component))
    for (InstallComponent* sub : generic->mSubComponents) failed += FailedActions(*sub);
  return failed;
}

uint32_t ActionCount(InstallComponent& component) {
  uint32_t count = component.mUninstallList.GetCount();
  if (auto* generic = dynamic_cast<GenericComponent*>(&component))
    for (InstallComponent* sub : generic->mSubComponents) count += ActionCount(*sub);
  return count;
}

// The names a folder holds, listed once for all of its files.
class FolderNames {
 public:
  // False when the file is surely gone: its folder is, or the folder's listing has no such
  // name. A name the listing cannot answer for (one Windows would trim, or a wildcard), or a
  // folder that cannot be listed, leaves it to the file itself.
  bool MayHold(const CStdString& file) {
    const int slash = file.ReverseFind('\\');
    if (slash <= 2) return Exists(file);
    const CStdString name = file.Mid(slash + 1);
    if (name.empty() || name.find_first_of("*?/") != CStdString::npos || name.back() == '.' ||
        name.back() == ' ')
      return Exists(file);
    auto [folder, added] = folders_.try_emplace(file.Left(slash));
    if (added) folder->second = List(folder->first);
    const Listing& listing = folder->second;
    if (listing.gone) return false;
    if (listing.listed && listing.names.count(name) == 0) return false;
    return Exists(file);
  }

 private:
  struct Listing {
    bool gone = false;
    bool listed = false;
    std::set<CStdString, CollateNoCaseLess> names;
  };

  static bool Exists(const CStdString& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  static Listing List(const CStdString& folder) {
    Listing listing;
    const DWORD attributes = GetFileAttributesA(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      listing.gone = true;
      return listing;
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return listing;
    WIN32_FIND_DATAA found{};
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return listing;
    do {
      listing.names.insert(found.cFileName);
    } while (FindNextFileA(find, &found));
    listing.listed = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose(find);
    return listing;
  }

  std::map<CStdString, Listing, CollateNoCaseLess> folders_;
};

}  // namespace

uint32_t UninstallActionCount(const Removal& removal) {
  return removal.component ? ActionCount(*removal.component) : 0;
}

// Those of the component's files that should be gone and are neither gone nor deleted at the
// next restart: each is tried once more and named with the error of that try.
bool NoFileRemains(const CStdString& name, const std::vector<CStdString>& files,
                   UninstallLog& log) {
  bool none = true;
  // A removal checks a package's files by the folder: one listing answers for all of its files,
  // most of them gone.
  FolderNames folders;
  std::vector<CStdString> pending;
  bool pendingRead = false;
  for (const CStdString& file : files) {
    // Another component's file too: it stays on purpose. One this component still holds is
    // one that could not be removed. Nothing here changes the log: one walk of its
    // components, if one is needed at all, serves every file.
    const int others = log.GetItemRefCount(UninstallLog::kFile, file) -
                       (log.HasItem(UninstallLog::kFile, name, file) ? 1 : 0);
    if (file.empty() || others != 0) continue;
    if (!folders.MayHold(file)) continue;
    if (!pendingRead) pending = DeletedAtRestart();
    pendingRead = true;
    bool scheduled = false;
    for (const CStdString& entry : pending)
      scheduled = scheduled || entry.EqualsNoCase(file.c_str());
    if (scheduled || DeleteFileA(file.c_str())) continue;
    GetDebugLog() << "UninstallEngine: " << name << ": " << file << " remains (" << GetLastError()
                  << ")" << std::endl;
    none = false;
  }
  return none;
}

Removal PlanComponent(const CStdString& key) {
  Removal removal;
  removal.name = ComponentName(key);
  const CStdString cif = CifFor(removal.name);
  if (cif.empty()) return removal;
  const CStdString path = ConfigFile(cif).GetFullPath();
  removal.file = std::make_unique<CifFile>(true);
  if (!removal.file->Read(path)) {
    GetDebugLog() << "UninstallEngine: the component information file " << path << " of "
                  << removal.name << " cannot be read." << std::endl;
    removal.unusable = true;
    return removal;
  }
  // The factory logs why it makes no component.
  CustomFactory factory;
  removal.component.reset(factory.doMake(removal.name, removal.file.get()));
  removal.unusable = removal.component == nullptr;
  return removal;
}

uint32_t ComponentWeight(const Removal& removal, UninstallLog& log) {
  if (removal.unusable) return 0;
  if (removal.component) return UninstallWeight(*removal.component, log);
  if (KeptForOtherProduct(removal.name, log)) return 0;
  return Killer(&log, removal.name, nullptr).GetItemCount();
}

bool RemoveComponent(Removal& removal, UninstallLog& log, GuiTransfer* transfer) {
  const CStdString& name = removal.name;
  GetDebugLog() << "UninstallEngine: uninstalling " << name << std::endl;
  if (removal.unusable) {
    GetDebugLog() << "UninstallEngine: " << name << " was not uninstalled." << std::endl;
    return false;
  }
  if (!removal.component) {
    if (KeptForOtherProduct(name, log)) {
      GetDebugLog() << "UninstallEngine: " << name << " stays for another product." << std::endl;
      log.RemoveComponent(name, true);
      return true;
    }
    const std::vector<CStdString> files = LoggedFiles(log, name);
    Killer killer(&log, name, transfer);
    killer.removeLoggedFiles();
    // What could not be removed keeps the component in the log for a later run.
    const bool kept = killer.GetKeptCount() != 0;
    if (!kept) log.RemoveComponent(name, false);
    const bool none = NoFileRemains(name, files, log);
    if (kept) GetDebugLog() << "UninstallEngine: " << name << " was not uninstalled." << std::endl;
    return none && !kept;
  }
  // The component keeps the uninstall log itself: a shared one it leaves to the other products.
  const std::vector<CStdString> files = LoggedFiles(log, name);
  removal.component->SetGuiTransfer(transfer);
  // A component kept for another product keeps its files on purpose: none should be gone.
  // Asked before the removal, which gives this product's claim up.
  const bool keptForOthers = log.IsShared(name) && log.IsUsedByOtherProduct(name);
  bool done = removal.component->Uninstall();
  if (!keptForOthers && !NoFileRemains(name, files, log)) done = false;
  if (const uint32_t failed = FailedActions(*removal.component)) {
    GetDebugLog() << "UninstallEngine: " << name << ": " << failed
                  << (failed == 1 ? " uninstall action" : " uninstall actions") << " failed."
                  << std::endl;
    done = false;
  }
  if (!done) GetDebugLog() << "UninstallEngine: " << name << " was not uninstalled." << std::endl;
  return done;
}
