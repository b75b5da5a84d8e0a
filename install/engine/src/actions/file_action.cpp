// The "File" action: its modes, the counting pass that gives its weight, and the copy, merge,
// delete and folder operations behind them.
#include "engine/actions/file_action.h"

#include <ostream>
#include <vector>

#include <windows.h>

#include "engine/actions/mode_words.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/system_path.h"
#include "engine/foundation/uncompress.h"
#include "engine/logs/uninstall_log.h"

namespace {

constexpr const char* kModeWords[] = {
    "COPY",      "COPYRECURSIVE", "DELETE", "DELETEDIR",   "DELETEWITHWILDCARD",
    "CREATEDIR", "MULTICOPY",     "MERGE",  "COPYORMERGE", "DELAYEDCOPY",
};

// The text with every occurrence of `part` taken out.
CStdString Without(CStdString text, const CStdString& part) {
  if (!part.empty()) text.Replace(part.c_str(), "");
  return text;
}

// A sub-folder's name relative to the folder searched: its path without the searched folder
// and without separators.
CStdString RelativeName(const CStdString& entry, const CStdString& searched) {
  return Without(Without(entry, searched), PathSeparator);
}

// The whole path as a folder, so that its root is found even when it names no sub-folder.
PathObject AsFolder(const CStdString& path) {
  PathObject folder;
  folder.SetDirectory(PathObject(path).GetFullPath().c_str());
  return folder;
}

// A drive letter or a \\server\share in front of the path. A path without one would be taken
// from the current folder, or from the root of the current drive.
bool HasRoot(const CStdString& path) {
  CStdString root, rest;
  SplitPathRoot(AsFolder(path), root, rest);
  return !root.empty();
}

bool ClearReadOnly(const PathObject& file) {
  const CStdString path = file.GetFullPath();
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  return SetFileAttributesA(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY) != FALSE;
}

// The folder "LZ" below the temporary folder, where compressed files are expanded aside.
PathObject ExpansionFolder() {
  PathObject folder;
  folder.SetDirectory(GetSystemPath(SystemPath::kTempDir).GetDirectory().c_str());
  folder.AppendDirectory("LZ");
  return folder;
}

}  // namespace

FileAction::FileAction(ActionParams& params) {
  FitActionParams(params, 6);
  mType = ModeFromWord(params[0], kModeWords);
  mSource = params[1];
  mDestination = params[2];
  if (mType == kCreateDir) mDirectory = params[1];
  mKeepCompressed = params[3].EqualsNoCase("TRUE");
  if (params[4].EqualsNoCase("NotLogIt")) mLogging = false;
  if (!params[5].empty() && params[5].EqualsNoCase("FALSE")) mCheckVersion = false;
  mSourceName = PathObject(params[1]).GetFileName();
  params.clear();

  switch (mType) {
    case kCopy:
    case kCopyRecursive:
    case kDelete:
    case kDeleteDir:
    case kDeleteWithWildcard:
    case kMultiCopy:
      run(true);
      break;
    default:
      break;
  }
}

bool FileAction::Perform() {
  return run(false);
}

bool FileAction::run(bool counting) {
  switch (mType) {
    case kCopy:
      return copyFiles(mSource, mDestination, counting);
    case kCopyRecursive:
      return copyRecursively(mSource, mDestination, counting);
    case kDelete:
      return deleteFile(counting);
    case kDeleteDir:
      return deleteDirectory(counting);
    case kDeleteWithWildcard:
      return deleteFilesWithWildCard(counting);
    case kCreateDir:
      return createPath(mDirectory);
    case kMultiCopy:
      return multiCopy(mSource, mDestination, counting);
    case kMerge:
      return mergeFiles(mSource, mDestination);
    case kCopyOrMerge:
      return copyOrMergeFiles(mSource, mDestination);
    case kDelayedCopy:
      return delayedCopy(mSource, mDestination);
    default:
      return false;
  }
}

bool FileAction::IsEqual(Action& other) {
  auto* file = dynamic_cast<FileAction*>(&other);
  return file && file->mSource.EqualsNoCase(mSource.c_str()) &&
         file->mDestination.EqualsNoCase(mDestination.c_str()) && file->mType == mType;
}

bool FileAction::copyFiles(const CStdString& source, const CStdString& destination, bool counting) {
  if (PathObject(source).GetFileName().Find('*') >= 0)
    return copySomeOrAllFilesFile(source, destination, counting);
  return simpleCopy(source, destination, counting);
}

bool FileAction::simpleCopy(const CStdString& source, const CStdString& target, bool counting) {
  if (counting) {
    ++mWeight;
    return true;
  }
  const PathObject from(source);
  PathObject to(target);
  if (!to.HasFileName()) to.SetFileName(from.GetFileName().c_str());
  if (!createPath(to.GetFullPath())) return false;

  if (FileOp::IsCompressedName(from) && !mKeepCompressed) {
    PathObject written = to;
    CStdString output;
    bool expanded = Uncompress::UncompressFile(from, written, output, mCheckVersion);
    if (!expanded) {
      // The source may sit where the LZ library cannot open it (a long path, a medium that
      // refuses): expand from a copy in the temporary folder instead.
      PathObject copy = ExpansionFolder();
      FileOp::IsDirectory(copy, true);
      copy.SetFileName(from.GetFileName().c_str());
      FileOp::Copy(from, copy, 0);
      GetDebugLog() << "\tAttempting uncompress on temporary file " << copy.GetFullPath()
                    << std::endl;
      written = to;
      output.clear();
      expanded = Uncompress::UncompressFile(copy, written, output, mCheckVersion);
      if (!expanded)
        GetDebugLog() << "FileAction::simpleCopy: could not copy file " << from.GetFullPath() << "."
                      << std::endl;
      FileOp::Remove(copy, 0);
    }
    // An existing newer target that the expansion kept leaves no output path.
    if (expanded && !output.empty()) LogItem(UninstallLog::kFile, CStdString(), output);
    return expanded;
  }

  if (mCheckVersion && FileOp::Exists(to)) {
    const int version = FileOp::CompareVersion(from, to);
    if (version < 0) return true;
    if (version == 0 && FileOp::IsNewerTime(from, to) < 0) return true;
  }
  if (!FileOp::Copy(from, to, FileOp::kSharingMeansInUse | FileOp::kRecheckWhenInUse)) {
    GetDebugLog() << "FileAction::simpleCopy: could not copy file " << from.GetFullPath() << "."
                  << std::endl;
    return false;
  }
  ClearReadOnly(to);
  LogItem(UninstallLog::kFile, CStdString(), to.GetFullPath());
  return true;
}

bool FileAction::copySomeOrAllFilesFile(const CStdString& pattern, const CStdString& destination,
                                        bool counting) {
  DirectoryIterator it{PathObject(pattern)};
  if (!it.valid) {
    GetDebugLog() << "FileAction::copySomeOrAllFilesFile: Source path is invalid: " << pattern
                  << std::endl;
    return false;
  }
  for (; it.valid; it.Next()) {
    if (it.IsDirectory()) continue;
    simpleCopy(it.GetPath().GetFullPath(), destination + it.GetFileName(), counting);
  }
  return true;
}

bool FileAction::copyRecursively(const CStdString& source, const CStdString& destination,
                                 bool counting) {
  if (PathObject(source).GetFileName().Find("*.") >= 0)
    return recursivelyCopySomeFiles(source, destination, counting);
  return recursivelyCopyAllFiles(source, destination, counting);
}

bool FileAction::recursivelyCopyAllFiles(const CStdString& source, const CStdString& destination,
                                         bool counting) {
  const PathObject pattern(source);
  DirectoryIterator it(pattern);
  if (!it.valid) {
    GetDebugLog() << "FileAction::recursivelyCopyAllFiles: Source path is invalid: " << source
                  << std::endl;
    return false;
  }
  const CStdString searched = pattern.GetDirectory();
  for (; it.valid; it.Next()) {
    if (it.IsDots()) continue;
    const CStdString entry = it.GetPath().GetFullPath();
    if (!it.IsDirectory()) {
      simpleCopy(entry, destination + it.GetFileName(), counting);
      continue;
    }
    recursivelyCopyAllFiles(entry + "/*", destination + RelativeName(entry, searched) + "/",
                            counting);
  }
  return true;
}

bool FileAction::recursivelyCopySomeFiles(const CStdString& source, const CStdString& destination,
                                          bool counting) {
  const PathObject pattern(source);
  const CStdString folder = pattern.GetDirectory();
  const CStdString wanted = pattern.GetFileName();
  std::vector<CStdString> folders;
  bool has_files = false;
  {
    DirectoryIterator it{PathObject(folder + "\\*")};
    if (!it.valid) {
      GetDebugLog() << "FileAction::recursivelyCopySomeFiles: Source path is invalid: " << source
                    << std::endl;
      return false;
    }
    for (; it.valid; it.Next()) {
      if (it.IsDots()) continue;
      if (it.IsDirectory())
        folders.push_back(it.GetPath().GetFullPath());
      else
        has_files = true;
    }
  }
  if (has_files) copySomeOrAllFilesFile(folder + "/" + wanted, destination, counting);
  for (const CStdString& sub : folders)
    recursivelyCopySomeFiles(sub + "\\" + wanted, destination + RelativeName(sub, folder) + "/",
                             counting);
  return true;
}

bool FileAction::multiCopy(const CStdString& source, const CStdString& destination, bool counting) {
  // Every matching folder gets the copies; "." and ".." are no targets. (The first entry is
  // not skipped blindly: for a pattern without "\*" it is a real folder.)
  for (DirectoryIterator it{PathObject(destination)}; it.valid; it.Next()) {
    if (!it.IsDirectory() || it.IsDots()) continue;
    if (!copySomeOrAllFilesFile(source, it.GetPath().GetFullPath() + "\\", counting)) return false;
  }
  return true;
}

bool FileAction::deleteFile(bool counting) {
  if (counting) {
    mWeight = 1;
    return true;
  }
  if (!FileOp::Remove(PathObject(mSource), 0)) {
    GetDebugLog() << "FileAction::deleteFile: failed to delete file " << mSourceName << "."
                  << std::endl;
    return false;
  }
  return true;
}

bool FileAction::deleteDirectory(bool counting) {
  const PathObject path(mSource);
  if (!path.GetFullPath().empty() && path == path.GetParent()) {
    GetDebugLog() << "FileAction::deleteDirectory: Attempt to delete root directory failed. "
                     "Aborting! "
                  << path.GetFullPath() << "." << std::endl;
    return false;
  }
  const bool rooted = HasRoot(mSource);
  if (rooted && counting) {
    mWeight = 1;
    return true;
  }
  if (!rooted || !WipeOutDirectory(AsFolder(mSource))) {
    GetDebugLog() << "FileAction::deleteDirectory: failed to delete directory " << mSourceName
                  << "." << std::endl;
    return false;
  }
  return true;
}

bool FileAction::deleteFilesWithWildCard(bool counting) {
  const PathObject pattern(mSource);
  if (pattern.GetFileName().Find('*') < 0) {
    GetDebugLog() << "FileAction::deleteFilesWithWildCard: Can't find a wildcard(*) in path: "
                  << mSource << std::endl;
    return false;
  }
  auto invalid = [this] {
    GetDebugLog() << "FileAction::deleteFilesWithWildCard: Source path is invalid: " << mSource
                  << std::endl;
    return false;
  };
  if (!HasRoot(mSource)) return invalid();
  DirectoryIterator it(pattern);
  if (!it.valid) return invalid();
  for (; it.valid; it.Next()) {
    if (it.IsDirectory()) continue;
    deleteFilesMatchingWildCard(it.GetPath().GetFullPath(), counting);
  }
  return true;
}

bool FileAction::deleteFilesMatchingWildCard(const CStdString& path, bool counting) {
  if (counting) {
    ++mWeight;
    return true;
  }
  if (!FileOp::Remove(PathObject(path), 0)) {
    GetDebugLog() << "FileAction::deleteFilesMatchingWildCard: failed to delete file: " << path
                  << "." << std::endl;
    return false;
  }
  return true;
}

bool FileAction::createPath(const CStdString& path) {
  const PathObject target(path);
  if (!target.HasDirectory() || !FileOp::IsDirectory(target, true)) {
    GetDebugLog() << "FileAction::createPath: failed to create path " << target.GetDirectory()
                  << "." << std::endl;
    return false;
  }
  return true;
}

bool FileAction::mergeFiles(const CStdString& source, const CStdString& destination) {
  IniFile merged(true);
  merged.Read(destination);  // a destination not there yet is written fresh
  if (!merged.Read(source)) {
    GetDebugLog() << "FileAction::mergeFiles: Could not merge files.. " << source << " with "
                  << destination << std::endl;
    return false;
  }
  GetDebugLog() << "FileAction::mergeFiles: Merged file.. " << source << " with " << destination
                << std::endl;
  if (!merged.Write(destination)) {
    GetDebugLog() << "FileAction::mergeFiles: Error writing " << destination << " to disk"
                  << std::endl;
    return false;
  }
  GetDebugLog() << "FileAction::mergeFiles: Writing merged file to disk.. " << destination
                << std::endl;
  return true;
}

bool FileAction::copyOrMergeFiles(const CStdString& source, const CStdString& destination) {
  const DWORD attributes = GetFileAttributesA(PathObject(destination).GetFullPath().c_str());
  const bool is_file =
      FileOp::Exists(PathObject(destination)) && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  if (is_file) {
    if (!mergeFiles(source, destination)) {
      GetDebugLog() << "FileAction::copyOrMergeFiles: Failed to call mergeFiles() with.." << source
                    << "and " << destination << std::endl;
      return false;
    }
    return true;
  }
  if (!simpleCopy(source, destination, false)) {
    GetDebugLog() << "FileAction::copyOrMergeFiles: Failed to call simpleCopy() with.." << source
                  << "and " << destination << std::endl;
    return false;
  }
  return true;
}

bool FileAction::delayedCopy(const CStdString& source, const CStdString& destination) {
  PathObject from(source);
  PathObject to(destination);
  if (FileOp::IsCompressedName(from)) {
    // A fresh name in the expansion folder; the temporary folder keeps no empty file of it.
    const PathObject temporary = FileOp::GetTempFile();
    if (temporary.HasFileName()) DeleteFileA(temporary.GetFullPath().c_str());
    PathObject expanded = ExpansionFolder();
    FileOp::IsDirectory(expanded, true);
    expanded.SetFileName(temporary.GetFileName().c_str());
    DeleteFileA(expanded.GetFullPath().c_str());
    CStdString output;
    if (!Uncompress::UncompressFile(from, expanded, output, false)) {
      GetDebugLog() << "FileAction::delayedCopy: failed to uncompress file " << from.GetFullPath()
                    << " to temp; error:" << GetLastError() << std::endl;
      return false;
    }
    from = expanded;
    to.SetFileName(expanded.GetFileName().c_str());
  }
  if (!createPath(to.GetFullPath())) return false;
  if (!to.HasFileName()) to.SetFileName(from.GetFileName().c_str());
  const bool copied =
      FileOp::CopyOnReboot(from, to, FileOp::kCopyIfVersionDiffers | FileOp::kCopyIfTimeDiffers);
  if (copied) LogItem(UninstallLog::kFile, CStdString(), to.GetFullPath());
  return copied;
}
