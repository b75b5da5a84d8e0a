// The uninstaller's own component, in the order that keeps a run cut short finishable: what
// names the uninstaller (its Add/Remove Programs entry, its shortcuts) goes first and the log
// is saved without it; then every file but those a second run starts from (the program, its
// engine, the product file), also the unlogged ones in its folders; then the product leaves
// the log, which is saved again, and only then go those files and the emptied folders. At no
// moment does the Add/Remove Programs entry name an uninstaller that is already gone.
#include <ostream>
#include <vector>

#include <windows.h>

#include "engine/components/killer.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/string_list.h"
#include "engine/foundation/system_path.h"
#include "engine/logs/uninstall_log.h"
#include "engine_script.h"

namespace {

// The files a second run starts from: the program's folder (the uninstaller and its engine)
// and the product file that names the product.
bool ServesTheProgram(const CStdString& file) {
  const CStdString folder = GetSystemPath(SystemPath::kProgramDir).GetFullPath();
  PathObject path(file);
  PathObject parent;
  parent.SetDirectory(path.GetDirectory().c_str());
  return parent.GetFullPath().EqualsNoCase(folder.c_str()) ||
         file.EqualsNoCase(ConfigFile(kProductIniName).GetFullPath().c_str());
}

std::vector<CStdString> Items(UninstallLog& log, int type, const CStdString& name) {
  CStdStringList items(CStdStringList::kNoDuplicates);
  log.GetItems(type, name, items);
  return std::vector<CStdString>(items.begin(), items.end());
}

// A logged folder that names a drive and is not the drive itself.
bool IsSafeFolder(const CStdString& item) {
  PathObject folder;
  folder.SetDirectory(item.c_str());
  CStdString root, rest;
  SplitPathRoot(folder, root, rest);
  return !root.empty() && rest.find_first_not_of('\\') != CStdString::npos;
}

// Empties a folder tree of everything but the files a second run starts from; the emptied
// sub-folders go too.
void RemoveAllButTheProgram(const CStdString& folder) {
  WIN32_FIND_DATAA found{};
  HANDLE find = FindFirstFileA((folder + "\\*.*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return;
  std::vector<CStdString> files, folders;
  do {
    const CStdString name = found.cFileName;
    if (name == "." || name == "..") continue;
    const CStdString path = folder + "\\" + name;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      folders.push_back(path);
    else if (!ServesTheProgram(path))
      files.push_back(path);
  } while (FindNextFileA(find, &found));
  FindClose(find);
  for (const CStdString& file : files) FileOp::Remove(PathObject(file), 0);
  for (const CStdString& sub : folders) {
    RemoveAllButTheProgram(sub);
    RemoveDirectoryA(sub.c_str());
  }
}

}  // namespace

bool RemoveUninstaller(Removal& removal, UninstallLog& log, GuiTransfer* transfer) {
  const CStdString& name = removal.name;
  // One with an information file of its own, or kept for another product, goes as any other.
  if (removal.unusable || removal.component ||
      (log.IsShared(name) && log.IsUsedByOtherProduct(name)))
    return RemoveComponent(removal, log, transfer);
  GetDebugLog() << "UninstallEngine: uninstalling " << name << std::endl;

  Killer killer(&log, name, transfer);
  killer.removeRegistry();
  killer.removeShortcuts();
  // An entry that stays, or a log that cannot say it went, keeps the whole uninstaller.
  if (killer.GetKeptCount() != 0) {
    log.Save();
    GetDebugLog() << "UninstallEngine: " << name << " was not uninstalled." << std::endl;
    return false;
  }
  if (!log.Save()) {
    GetDebugLog() << "UninstallEngine: the uninstall log cannot be saved; " << name << " stays."
                  << std::endl;
    return false;
  }

  // The program's files and the folders are set aside for the end; the rest goes now.
  UninstallLog last(UninstallLog::kNotLoaded);
  last.mProductId = log.mProductId;
  std::vector<CStdString> others;
  for (const CStdString& file : Items(log, UninstallLog::kFile, name)) {
    if (!ServesTheProgram(file)) {
      others.push_back(file);
      continue;
    }
    log.RemoveItem(UninstallLog::kFile, name, file);
    if (log.GetItemRefCount(UninstallLog::kFile, file) == 0)
      last.AddItem(UninstallLog::kFile, name, file);
  }
  for (const CStdString& folder : Items(log, UninstallLog::kFolder, name)) {
    log.RemoveItem(UninstallLog::kFolder, name, folder);
    if (log.GetItemRefCount(UninstallLog::kFolder, folder) == 0)
      last.AddItem(UninstallLog::kFolder, name, folder);
  }
  last.SetSetting(name, "BaseDir", log.GetSetting(name, "BaseDir"));
  killer.removeFiles();
  // A file left for the restart is done; one that stays keeps the uninstaller.
  if (!NoFileRemains(name, others, log) || killer.GetKeptCount() != 0) {
    // The uninstaller stays, still logged, so that a later run can finish.
    for (int type : {UninstallLog::kFile, UninstallLog::kFolder}) {
      CStdStringList items(CStdStringList::kNoDuplicates);
      last.GetItems(type, name, items);
      for (const CStdString& item : items) log.AddItem(type, name, item);
    }
    log.Save();
    GetDebugLog() << "UninstallEngine: " << name << " was not uninstalled." << std::endl;
    return false;
  }

  // What else the folders hold goes while the log still names the uninstaller; what is left
  // for the end is the program, its engine, the product file and their folders.
  CStdStringList folders(CStdStringList::kNoDuplicates);
  last.GetItems(UninstallLog::kFolder, name, folders);
  for (CStdString folder : folders) {
    if (!IsSafeFolder(folder)) continue;
    while (!folder.empty() && folder.back() == '\\') folder.pop_back();
    RemoveAllButTheProgram(folder);
  }

  log.RemoveComponent(name, false);
  RemoveProductSections(log);
  if (!log.Save()) {
    GetDebugLog() << "UninstallEngine: the uninstall log cannot be saved; the uninstaller stays."
                  << std::endl;
    return false;
  }
  Killer(&last, name, transfer).removeFiles();
  return true;
}
