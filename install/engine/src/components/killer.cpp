#include "engine/components/killer.h"

#include <ostream>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include <windows.h>

#include "engine/actions/gui_transfer.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/registry.h"
#include "engine/foundation/shortcut.h"
#include "engine/foundation/string_list.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/text_compare.h"
#include "engine/logs/uninstall_log.h"

namespace {

constexpr const char kRefusing[] = "Killer::removeLoggedFiles: refusing to remove ";

bool OnlyBackslashes(const CStdString& text) {
  return text.find_first_not_of('\\') == CStdString::npos;
}

// The log drives deletions with administrator rights: an item that names no drive or share
// ("sub", "\sub") would be taken relative to the current folder, and a folder item that is a
// whole drive or share would wipe it. Neither is ever removed.
bool IsRootless(const PathObject& path) {
  CStdString root, rest;
  SplitPathRoot(path, root, rest);
  return root.empty();
}

bool IsUnsafeFolder(const PathObject& folder) {
  CStdString root, rest;
  SplitPathRoot(folder, root, rest);
  return root.empty() || OnlyBackslashes(rest);
}

// Where the walk through emptied parent keys starts: the key, or when it is already gone (a run
// cut short after deleting it, before the log was saved) its nearest parent that is there, so
// that the run that finishes leaves no empty parent behind either.
CStdString FirstKeyThere(Registry& registry, const CStdString& root, CStdString key) {
  while (!key.empty() && !registry.KeyExists(root.c_str(), key.c_str())) {
    const int last = key.ReverseFind('\\');
    key = last > 0 ? key.Left(last) : CStdString();
  }
  return key;
}

// Pairs of names (a registry root and key) compared without case.
struct NoCasePairLess {
  bool operator()(const std::pair<CStdString, CStdString>& a,
                  const std::pair<CStdString, CStdString>& b) const {
    const int first = CompareTextNoCase(a.first.c_str(), b.first.c_str());
    if (first != 0) return first < 0;
    return CompareTextNoCase(a.second.c_str(), b.second.c_str()) < 0;
  }
};

PathObject FolderPath(const CStdString& item) {
  PathObject folder;
  folder.SetDirectory(item.c_str());
  return folder;
}

// The holders of the component's items of one type while they are taken out of the log one
// by one. The log walks its component tree only for an item another section still holds, and
// keeps that walk while the tree stays as it is.
class Holders {
 public:
  Holders(UninstallLog* log, int type, const CStdString& component)
      : log_(log), type_(type), component_(component) {}

  void RemoveItem(const CStdString& item) { log_->RemoveItem(type_, component_, item); }
  int Count(const CStdString& item) { return log_->GetItemRefCount(type_, item); }

 private:
  UninstallLog* log_;
  int type_;
  CStdString component_;
};

}  // namespace

Killer::Killer(UninstallLog* log, const CStdString& component, GuiTransfer* transfer)
    : mComponent(component), mLog(log), mTransfer(transfer) {}

void Killer::step() {
  if (mTransfer) mTransfer->Advance(1);
}

void Killer::keep(int type, const CStdString& item, uint32_t error) {
  // What the run could not remove stays logged, so that the component stays and a later run
  // tries it again. The registry's own line before this one names its error.
  mLog->AddItem(type, mComponent, item);
  ++mKept;
  const CStdString code =
      error != ERROR_SUCCESS ? CStdString(" (error " + std::to_string(error) + ")") : CStdString();
  GetDebugLog() << "Killer::removeLoggedFiles: could not remove " << item << code
                << "; it stays in the log" << std::endl;
}

void Killer::removeLoggedFiles() {
  removeFiles();
  removeRegistry();
  removeShortcuts();
}

void Killer::removeFiles() {
  CStdStringList files(CStdStringList::kNoDuplicates);
  mLog->GetItems(UninstallLog::kFile, mComponent, files);
  Holders holders(mLog, UninstallLog::kFile, mComponent);
  for (const CStdString& item : files) {
    if (item.empty()) continue;
    holders.RemoveItem(item);
    const PathObject path(item);
    if (IsRootless(path))
      GetDebugLog() << kRefusing << item << std::endl;
    else if (holders.Count(item) == 0) {
      // Neither deleted nor left for the restart: a file already gone is done.
      if (!FileOp::Remove(path, 0)) {
        const DWORD error = GetLastError();
        if (GetFileAttributesA(item.c_str()) != INVALID_FILE_ATTRIBUTES)
          keep(UninstallLog::kFile, item, error);
      }
    } else
      GetDebugLog() << "Killer::removeLoggedFiles: not yet removing shared file " << item
                    << std::endl;
    step();
  }

  CStdStringList folders(CStdStringList::kNoDuplicates);
  mLog->GetItems(UninstallLog::kFolder, mComponent, folders);
  Holders folderHolders(mLog, UninstallLog::kFolder, mComponent);
  for (const CStdString& item : folders) {
    if (item.empty()) continue;
    folderHolders.RemoveItem(item);
    const PathObject folder = FolderPath(item);
    if (IsUnsafeFolder(folder))
      GetDebugLog() << kRefusing << item << std::endl;
    else if (folderHolders.Count(item) != 0)
      GetDebugLog() << "Killer::removeLoggedFiles: not yet removing shared dir " << item
                    << std::endl;
    else
      WipeOutDirectory(folder);
    step();
  }

  const CStdString baseDir = mLog->GetSetting(mComponent, "BaseDir");
  if (baseDir.empty()) return;
  PathObject folder = FolderPath(baseDir);
  if (!RemoveEmptyDir(folder, true)) return;
  // The emptied parents go too, up to the first that stays; a drive root is never tried.
  for (;;) {
    folder = folder.GetParent();
    if (folder.GetFullPath().Find('\\') < 0) break;
    if (!RemoveEmptyDir(folder, false)) break;
  }
}

void Killer::removeRegistry() {
  Registry registry;
  CStdString root, key, value;

  CStdStringList values(CStdStringList::kNoDuplicates);
  mLog->GetItems(UninstallLog::kRegistryValue, mComponent, values);
  Holders valueHolders(mLog, UninstallLog::kRegistryValue, mComponent);
  // The keys whose values went, each once in the order first met: a key is emptied by its
  // last value, so the walk through emptied parents waits until all of them went.
  std::vector<std::pair<CStdString, CStdString>> touched;
  std::set<std::pair<CStdString, CStdString>, NoCasePairLess> seen;
  for (const CStdString& item : values) {
    valueHolders.RemoveItem(item);
    if (valueHolders.Count(item) != 0) {
      GetDebugLog() << "Killer::removeLoggedFiles: not yet removing shared registry " << item
                    << std::endl;
    } else {
      splitItem(item, root, key, value);
      if (!value.empty() && !registry.DeleteValue(root.c_str(), key.c_str(), value.c_str()) &&
          registry.ValueExists(root.c_str(), key.c_str(), value.c_str()))
        keep(UninstallLog::kRegistryValue, item, ERROR_SUCCESS);
      if (seen.emplace(root, key).second) touched.emplace_back(root, key);
    }
    step();
  }
  for (const auto& [valueRoot, valueKey] : touched) {
    const CStdString there = FirstKeyThere(registry, valueRoot, valueKey);
    if (!there.empty()) registry.DeleteEmptyKey(valueRoot.c_str(), there.c_str(), true);
  }

  CStdStringList keys(CStdStringList::kNoDuplicates);
  mLog->GetItems(UninstallLog::kRegistryKey, mComponent, keys);
  Holders keyHolders(mLog, UninstallLog::kRegistryKey, mComponent);
  for (const CStdString& item : keys) {
    keyHolders.RemoveItem(item);
    if (keyHolders.Count(item) != 0) {
      GetDebugLog() << "Killer::removeLoggedFiles: not yet removing shared reg key " << item
                    << std::endl;
    } else {
      splitItem(item, root, key, value);
      // A key emptied by its values above went then with the parents it emptied: once it is
      // gone, the walk that followed its last value stands for this one.
      if (seen.count({root, key}) != 0 && !registry.KeyExists(root.c_str(), key.c_str())) {
        step();
        continue;
      }
      // A key path of backslashes alone names the root itself: its whole tree would go.
      if (!OnlyBackslashes(key)) {
        registry.DeleteKey(root.c_str(), key.c_str());
        if (registry.KeyExists(root.c_str(), key.c_str()))
          keep(UninstallLog::kRegistryKey, item, ERROR_SUCCESS);
        // The tree is gone, so the walk through emptied parents starts at its parent; from
        // the key itself it would stop at once, leaving the product's empty keys behind.
        const int last = key.ReverseFind('\\');
        const CStdString there = FirstKeyThere(registry, root, last > 0 ? key.Left(last) : key);
        if (!there.empty()) registry.DeleteEmptyKey(root.c_str(), there.c_str(), true);
      }
    }
    step();
  }
}

void Killer::removeShortcuts() {
  for (int type : {UninstallLog::kShortcut, UninstallLog::kStartMenuFolder}) {
    CStdStringList links(CStdStringList::kNoDuplicates);
    mLog->GetItems(type, mComponent, links);
    for (const CStdString& item : links) {
      PathObject path;
      path.SetPath(item.c_str());
      RemoveLink(path);
      path.SetFileName("");
      RemoveEmptyLinkFolders(path);
      step();
    }
  }
}

uint32_t Killer::GetItemCount() {
  CStdStringList items(CStdStringList::kNoDuplicates);
  for (int type = UninstallLog::kFile; type <= UninstallLog::kStartMenuFolder; ++type)
    mLog->GetItems(type, mComponent, items);
  return static_cast<uint32_t>(items.size());
}

void Killer::splitItem(const CStdString& item, CStdString& root, CStdString& key,
                       CStdString& value) {
  StringTokenizer tokens(item.c_str(), ',',
                         StringTokenizer::kQuoted | StringTokenizer::kTrimLeading);
  tokens.NextToken(root);
  tokens.NextToken(key);
  tokens.NextToken(value);
}
