// SHFileOperationA over the machine's files: delete, copy, move and rename, with folders taken
// whole and wildcards in the last component. No window is shown and nothing goes to a recycle
// bin: the machine has none, so FOF_ALLOWUNDO deletes as well. Each call is recorded.
#include <string>
#include <vector>

#include "fileapi.h"
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/paths.h"
#include "platform/records/shell_record.h"
#include "shellapi.h"

namespace {

// The legacy shell result for a source that is not there: XP's shell answers 0x402 ("an
// unknown error"), later versions the Windows error.
int MissingSourceResult() {
  return platform::Machine().IsVistaOrLater() ? static_cast<int>(ERROR_FILE_NOT_FOUND) : 0x402;
}

std::vector<std::string> ParseList(LPCSTR list) {
  std::vector<std::string> items;
  if (!list) return items;
  for (const char* p = list; *p; p += std::string(p).size() + 1) items.emplace_back(p);
  return items;
}

bool HasWildcards(const std::string& path) {
  size_t name = path.find_last_of("\\/");
  return path.find_first_of("*?", name == std::string::npos ? 0 : name + 1) != std::string::npos;
}

std::string Folder(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder + name;
  return folder + "\\" + name;
}

std::string Name(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The entries of a folder (or of a wildcard pattern) without "." and "..".
std::vector<WIN32_FIND_DATAA> List(const std::string& pattern) {
  std::vector<WIN32_FIND_DATAA> entries;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return entries;
  do {
    std::string name = data.cFileName;
    if (name != "." && name != "..") entries.push_back(data);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return entries;
}

// The sources of one list entry: itself, or what its wildcard matches.
bool Expand(const std::string& item, WORD flags, std::vector<std::string>* out) {
  if (!HasWildcards(item)) {
    if (GetFileAttributesA(item.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    out->push_back(item);
    return true;
  }
  for (const WIN32_FIND_DATAA& e : List(item)) {
    if ((flags & FOF_FILESONLY) && (e.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    out->push_back(Join(Folder(item), e.cFileName));
  }
  return true;
}

// Deletes a file or a folder with everything in it; read-only items go too, as with
// FOF_NOCONFIRMATION. Returns 0 or the Windows error of the first item that stayed.
DWORD DeleteItem(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError();
  if (attributes & FILE_ATTRIBUTE_READONLY)
    SetFileAttributesA(path.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    for (const WIN32_FIND_DATAA& e : List(Join(path, "*")))
      if (DWORD error = DeleteItem(Join(path, e.cFileName))) return error;
    return RemoveDirectoryA(path.c_str()) ? 0 : GetLastError();
  }
  return DeleteFileA(path.c_str()) ? 0 : GetLastError();
}

DWORD CopyItem(const std::string& from, const std::string& to) {
  DWORD attributes = GetFileAttributesA(from.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError();
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
    return CopyFileA(from.c_str(), to.c_str(), FALSE) ? 0 : GetLastError();
  if (!CreateDirectoryA(to.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
    return GetLastError();
  for (const WIN32_FIND_DATAA& e : List(Join(from, "*")))
    if (DWORD error = CopyItem(Join(from, e.cFileName), Join(to, e.cFileName))) return error;
  return 0;
}

DWORD MoveItem(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_COPY_ALLOWED | MOVEFILE_REPLACE_EXISTING))
    return 0;
  // A folder across drives: copy, then delete the original.
  if (DWORD error = CopyItem(from, to)) return error;
  return DeleteItem(from);
}

int Run(const SHFILEOPSTRUCTA& op, const std::vector<std::string>& from,
        const std::vector<std::string>& to) {
  if (from.empty()) return static_cast<int>(ERROR_INVALID_PARAMETER);
  std::vector<std::string> sources;
  for (const std::string& item : from)
    if (!Expand(item, op.fFlags, &sources)) return MissingSourceResult();
  if (op.wFunc == FO_DELETE) {
    for (const std::string& s : sources)
      if (DWORD error = DeleteItem(s)) return static_cast<int>(error);
    return 0;
  }
  if (to.empty()) return static_cast<int>(ERROR_INVALID_PARAMETER);
  const bool multiple = (op.fFlags & FOF_MULTIDESTFILES) && to.size() == sources.size();
  for (size_t i = 0; i < sources.size(); ++i) {
    std::string target = multiple ? to[i] : to[0];
    DWORD attributes = GetFileAttributesA(target.c_str());
    const bool into_folder = op.wFunc != FO_RENAME && attributes != INVALID_FILE_ATTRIBUTES &&
                             (attributes & FILE_ATTRIBUTE_DIRECTORY);
    if (into_folder) {
      target = Join(target, Name(sources[i]));
    } else if (!multiple && sources.size() > 1 && op.wFunc != FO_RENAME) {
      // Several sources to a folder that does not exist yet: the shell makes it.
      if (!CreateDirectoryA(target.c_str(), nullptr)) return static_cast<int>(GetLastError());
      target = Join(target, Name(sources[i]));
    }
    DWORD error = op.wFunc == FO_COPY ? CopyItem(sources[i], target) : MoveItem(sources[i], target);
    if (error) return static_cast<int>(error);
  }
  return 0;
}

}  // namespace

extern "C" int WINAPI SHFileOperationA(LPSHFILEOPSTRUCTA lpFileOp) {
  if (platform::TakeFault("SHFileOperationA")) return static_cast<int>(GetLastError());
  if (!lpFileOp) return static_cast<int>(ERROR_INVALID_PARAMETER);
  lpFileOp->fAnyOperationsAborted = FALSE;
  const std::vector<std::string> from = ParseList(lpFileOp->pFrom);
  const std::vector<std::string> to =
      lpFileOp->wFunc == FO_DELETE ? std::vector<std::string>{} : ParseList(lpFileOp->pTo);
  int result = 0;
  if (lpFileOp->wFunc < FO_MOVE || lpFileOp->wFunc > FO_RENAME)
    result = static_cast<int>(ERROR_INVALID_PARAMETER);
  else
    result = Run(*lpFileOp, from, to);
  platform::shell_record::Append(
      platform::shell_record::FileOperation{lpFileOp->wFunc, lpFileOp->fFlags, from, to, result});
  return result;
}
