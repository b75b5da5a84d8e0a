// Shell links through the shell's link object, and their removal through the shell.
#include "engine/foundation/shortcut.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <vector>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/system_path.h"

void Shortcut::SetLinkName(const PathObject& folder, const CStdString& name) {
  link_folder = folder;
  link_file = PathObject();
  link_file.SetDirectory(folder.GetDirectory().c_str());
  link_file.SetFileName((name + ".LNK").c_str());
}

namespace {

std::vector<WCHAR> ToWide(const CStdString& text) {
  const int count = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::vector<WCHAR> wide(count > 0 ? count : 1, 0);
  if (count > 0) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), count);
  return wide;
}

}  // namespace

bool Shortcut::CreateLink() {
  PathObject folder;
  folder.SetDirectory(link_file.GetDirectory().c_str());
  if (!FileOp::IsDirectory(folder, true)) return false;

  IShellLinkA* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link))) ||
      link == nullptr)
    return false;
  IPersistFile* file = nullptr;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) ||
      file == nullptr) {
    link->Release();
    return false;
  }

  DebugLog& log = GetDebugLog();
  bool ok = true;
  const CStdString path = target.GetFullPath();
  if (FAILED(link->SetPath(path.c_str()))) {
    log << "Shortcut::CreateLink: failed to set shortcut path: " << path << std::endl;
    ok = false;
  }
  if (!arguments.IsEmpty() && FAILED(link->SetArguments(arguments.c_str()))) {
    log << "Shortcut::CreateLink: failed to set shortcut arguments: " << arguments << std::endl;
    ok = false;
  }
  const CStdString directory = target.GetDirectory();
  CStdString working = directory;
  if (working.GetLength() == 2) working += "\\";
  if (FAILED(link->SetWorkingDirectory(working.c_str()))) {
    log << "Shortcut::CreateLink: failed to set working directory: " << directory << std::endl;
    ok = false;
  }
  if (!comment.IsEmpty() && FAILED(link->SetDescription(comment.c_str()))) {
    log << "Shortcut::CreateLink: failed to set comment: " << comment << std::endl;
    ok = false;
  }
  if (icon.HasFileName()) {
    const CStdString icon_path = icon.GetFullPath();
    if (FAILED(link->SetIconLocation(icon_path.c_str(), icon_index))) {
      log << "Shortcut::CraeteLink: failed to set icon path: " << icon_path << std::endl;
      log << "\twith icon number: " << icon_index << std::endl;
      ok = false;
    }
  }
  if (ok) {
    const std::vector<WCHAR> wide = ToWide(link_file.GetFullPath());
    if (FAILED(file->Save(wide.data(), TRUE))) ok = false;
    const CStdString changed = link_folder.GetFullPath();
    SHChangeNotify(SHCNE_UPDATEDIR, SHCNF_PATHA, changed.c_str(), nullptr);
  }
  file->Release();
  link->Release();
  return ok;
}

bool RemoveLink(const PathObject& path) {
  const int codes[] = {SystemPath::kDesktop, SystemPath::kProgramsMenu};
  for (int code : codes) {
    for (bool all_users : {false, true}) {
      if (path == SystemPath(code, all_users)) return false;
    }
  }
  const CStdString full = path.GetFullPath();
  SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_ARCHIVE);

  std::vector<char> from(full.begin(), full.end());
  from.push_back('\0');
  from.push_back('\0');
  SHFILEOPSTRUCTA operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.data();
  operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
  const int result = SHFileOperationA(&operation);
  if (result != 0) {
    GetDebugLog() << "RemoveLink: SHFileOperation returned error code " << result << " for file "
                  << full << std::endl;
  }
  return result == 0;
}

void RemoveEmptyLinkFolders(PathObject path) {
  for (;;) {
    // The climb never reaches a drive or share root: the shell would delete it whole.
    CStdString root, rest;
    SplitPathRoot(path, root, rest);
    if (!path.HasDirectory() || rest.IsEmpty() || rest == PathSeparator) return;
    PathObject pattern = path;
    pattern.SetFileName("*.*");
    {
      DirectoryIterator it(pattern);
      for (; it.valid; it.Next()) {
        if (!it.IsDots()) return;
      }
    }
    if (!RemoveLink(PathObject((path.GetDirectory() + "\\").c_str()))) return;
    path = path.GetParent();
  }
}
