// File operations on paths: tests, folders, temporary names, versions, times and the copy.
#include "engine/foundation/file_op.h"

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <vector>

#include <windows.h>
#include <winver.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/system_path.h"

bool FileOp::Exists(const PathObject& path) {
  return path.HasFileName() &&
         GetFileAttributesA(path.GetFullPath().c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FileOp::IsDirectory(const PathObject& path, bool create) {
  if (!path.HasDirectory()) return false;
  if (create && !MakePath(path)) return false;
  const DWORD attributes = GetFileAttributesA(path.GetDirectory().c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileOp::MakePath(const PathObject& path) {
  char remembered[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, remembered);
  CStdString rest = path.GetDirectory();
  CStdString prefix;
  bool result = true;
  if (rest.Left(2) == "\\\\") {
    // "\\server\share": the server is no folder to make.
    const int server_end = rest.Find('\\', 2);
    if (server_end < 0) {
      result = false;
    } else {
      prefix = rest.Left(server_end + 1);
      rest = rest.Mid(server_end + 1);
    }
  } else if (rest.Left(1) == "\\") {
    // "\Links": rooted on the current drive, as Windows reads it.
    prefix = "\\";
    rest = rest.Mid(1);
  } else if (rest.size() >= 2 && rest[1] == ':') {
    const int root = (rest.size() >= 3 && rest[2] == '\\') ? 3 : 2;
    prefix = rest.Left(root);
    rest = rest.Mid(root);
  }
  while (!rest.empty()) {
    if (rest.Find(',') >= 0) {
      GetDebugLog() << "FileOp::MakePath: Invalid MakePath request with either comma(,) or a "
                       "prefixed period(.) in path"
                    << std::endl;
      result = false;
      break;
    }
    const int separator = rest.Find('\\');
    const int take = separator < 0 ? rest.GetLength() : separator + 1;
    prefix += rest.Left(take);
    rest = rest.Mid(take);
    if (SetCurrentDirectoryA(prefix.c_str())) continue;
    const DWORD error = GetLastError();
    if (error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND) {
      if (!CreateDirectoryA(prefix.c_str(), nullptr)) {
        GetDebugLog() << "FileOp::MakePath: tried to create directory " << prefix
                      << " but failed.  (Error code: " << GetLastError() << ")" << std::endl;
        result = false;
        break;
      }
      SetCurrentDirectoryA(prefix.c_str());
    } else {
      GetDebugLog() << "FileOp::MakePath: could not switch to directory " << prefix
                    << " (Error code: " << error << ")" << std::endl;
      result = false;
      break;
    }
  }
  SetCurrentDirectoryA(remembered);
  return result;
}

bool FileOp::IsCompressedName(const PathObject& path) {
  const CStdString name = path.GetFileName();
  return name.size() >= 2 && name.back() == '_';
}

PathObject get_temp_name(const PathObject& folder) {
  char name[MAX_PATH] = {};
  const CStdString directory = folder.GetDirectory();
  if (GetTempFileNameA(directory.c_str(), "tmp", 0, name) == 0) {
    GetDebugLog() << "get_temp_name: GetTempFileName in directory " << directory
                  << " failed with code " << GetLastError() << std::endl;
    return PathObject();
  }
  return PathObject(name);
}

PathObject FileOp::GetTempFile() {
  return get_temp_name(GetSystemPath(SystemPath::kTempDir));
}

CStdString FileOp::GetFileVersion(const PathObject& path) {
  CStdString version;
  if (!path.HasFileName()) return version;
  const CStdString file = path.GetFullPath();
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
  if (size == 0) return version;
  std::vector<BYTE> block(size, 0);
  if (!GetFileVersionInfoA(file.c_str(), 0, size, block.data())) return version;
  DWORD* translation = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation",
                      reinterpret_cast<LPVOID*>(&translation), &length) ||
      !translation || length < sizeof(DWORD))
    return version;
  const WORD language = LOWORD(*translation), code_page = HIWORD(*translation);
  CStdString query;
  query.Format("\\StringFileInfo\\%04x%04x\\FileVersion", language, code_page);
  char* text = nullptr;
  if (!VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<LPVOID*>(&text), &length) ||
      !text)
    return version;
  version = CStdString(text, strnlen(text, length));
  version.Replace(',', '.');
  return version;
}

int FileOp::CompareVersion(const PathObject& a, const PathObject& b) {
  StringTokenizer parts_a(GetFileVersion(a).c_str(), '.', 0);
  StringTokenizer parts_b(GetFileVersion(b).c_str(), '.', 0);
  CStdString part_a, part_b;
  while (parts_a.NextToken(part_a)) {
    if (!parts_b.NextToken(part_b)) return 1;
    const int number_a = std::atoi(part_a.c_str()), number_b = std::atoi(part_b.c_str());
    if (number_a > number_b) return 1;
    if (number_a < number_b) return -1;
  }
  return parts_b.HasMoreTokens() ? -1 : 0;
}

namespace {

bool LastWriteTime(const PathObject& path, FILETIME* time) {
  HANDLE file = CreateFileA(path.GetFullPath().c_str(), 0, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    GetDebugLog() << "FileOp::IsNewerTime: could not get file time for " << path.GetFullPath()
                  << std::endl;
    return false;
  }
  const BOOL ok = GetFileTime(file, nullptr, nullptr, time);
  CloseHandle(file);
  return ok != FALSE;
}

}  // namespace

int FileOp::IsNewerTime(const PathObject& a, const PathObject& b) {
  FILETIME time_a{}, time_b{};
  if (!LastWriteTime(a, &time_a) || !LastWriteTime(b, &time_b)) return 0;
  return CompareFileTime(&time_a, &time_b);
}

bool FileOp::NeedsCopy(const PathObject& source, const PathObject& target, int flags) {
  if (!(flags & (kCopyIfVersionDiffers | kCopyIfTimeDiffers))) return true;
  if (!Exists(target)) return true;
  if ((flags & kCopyIfVersionDiffers) && CompareVersion(source, target) != 0) return true;
  if ((flags & kCopyIfTimeDiffers) && IsNewerTime(source, target) != 0) return true;
  return false;
}

bool FileOp::Copy(const PathObject& source, const PathObject& target, int flags) {
  if (!NeedsCopy(source, target, flags)) return true;
  const CStdString from = source.GetFullPath(), to = target.GetFullPath();
  if (CopyFileA(from.c_str(), to.c_str(), FALSE)) return true;
  DWORD error = GetLastError();
  const bool in_use = error == ERROR_LOCK_VIOLATION ||
                      (error == ERROR_SHARING_VIOLATION && (flags & kSharingMeansInUse));
  if (!in_use) {
    GetDebugLog() << "FileOp::Copy: CopyFile failed with code " << error << std::endl;
    return false;
  }
  if ((flags & kRecheckWhenInUse) &&
      !NeedsCopy(source, target, kCopyIfVersionDiffers | kCopyIfTimeDiffers))
    return true;
  GetDebugLog() << "FileOp::Copy: destination file " << to << " is in use.  Trying to rename it..."
                << std::endl;
  PathObject folder;
  folder.SetDirectory(target.GetDirectory().c_str());
  const PathObject temp = get_temp_name(folder);
  const CStdString moved = temp.GetFullPath();
  DeleteFileA(moved.c_str());
  if (MoveFileA(to.c_str(), moved.c_str())) {
    if (CopyFileA(from.c_str(), to.c_str(), FALSE)) {
      removeFile(temp, 0);
      return true;
    }
    GetDebugLog() << "FileOp::Copy: second CopyFile try failed with code " << GetLastError()
                  << std::endl;
  }
  GetDebugLog() << "FileOp::Copy: that sucker just won't budge.  Replacing " << to << " with "
                << moved << " after reboot." << std::endl;
  if (!CopyFileA(from.c_str(), moved.c_str(), FALSE)) {
    GetDebugLog() << "FileOp::Copy: third CopyFile try failed with code " << GetLastError()
                  << std::endl;
    return false;
  }
  // A replacement the system refuses to schedule would never happen: report it.
  if (!replaceOnReboot(moved.c_str(), to.c_str())) return false;
  GetDebugLog() << "! Reboot Required: To replace locked file. Inside FileOp::Copy." << std::endl;
  rebootRequired = true;
  return true;
}

bool FileOp::Remove(const PathObject& path, int flags) {
  if (path.HasFileName()) return removeFile(path, flags);
  if (path.HasDirectory()) return deleteDir(path);
  GetDebugLog() << "FileOp::Remove: nothin' from nothin' leaves nothin'!" << std::endl;
  return false;
}

namespace {

bool IsFolderParameter(const PathObject& folder, const char* function) {
  if (folder.HasDirectory() && !folder.HasFileName()) return true;
  GetDebugLog() << function
                << ": the parameter must be a directory!  Passed: " << folder.GetFullPath()
                << std::endl;
  return false;
}

PathObject SubFolder(const DirectoryIterator& it) {
  PathObject sub;
  sub.SetDirectory(it.GetPath().GetFullPath().c_str());
  return sub;
}

PathObject Pattern(const PathObject& folder) {
  PathObject pattern;
  pattern.SetDirectory(folder.GetDirectory().c_str());
  pattern.SetFileName("*.*");
  return pattern;
}

}  // namespace

bool RemoveEmptyDir(const PathObject& folder, bool recurse) {
  if (!IsFolderParameter(folder, "RemoveEmptyDir")) return false;
  if (!recurse) {
    // The folder's parents are asked as each component goes, and a package's parent holds
    // hundreds of folders: Windows answers whether one is empty without listing it.
    if (RemoveDirectoryA(folder.GetDirectory().c_str())) return true;
    if (GetLastError() == ERROR_DIR_NOT_EMPTY) return false;
  }
  bool empty = true;
  {
    for (DirectoryIterator it(Pattern(folder)); it.valid; it.Next()) {
      if (it.IsDots()) continue;
      if (it.IsDirectory() && recurse) {
        if (!RemoveEmptyDir(SubFolder(it), true)) empty = false;
      } else {
        empty = false;
      }
    }
  }
  if (empty) FileOp::Remove(folder, 0);
  return empty;
}

bool WipeOutDirectory(const PathObject& folder) {
  if (!IsFolderParameter(folder, "WipeOutDirectory")) return false;
  {
    for (DirectoryIterator it(Pattern(folder)); it.valid; it.Next()) {
      if (it.IsDots()) continue;
      if (it.IsDirectory())
        WipeOutDirectory(SubFolder(it));
      else
        FileOp::Remove(it.GetPath(), 0);
    }
  }
  FileOp::Remove(folder, 0);
  return true;
}
