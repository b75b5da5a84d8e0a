#include "engine/actions/cab_file_action.h"

#include <ostream>
#include <vector>

#include <windows.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/launcher.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/system_path.h"
#include "engine/logs/uninstall_log.h"

namespace {

// How the expander is started: SW_SHOWNA, and DETACHED_PROCESS | NORMAL_PRIORITY_CLASS |
// CREATE_NEW_PROCESS_GROUP.
constexpr std::uint16_t kExpanderShow = 8;
constexpr DWORD kExpanderFlags = 552;

// A path or name on the command line; quoted when a blank would split it.
CStdString Quoted(const CStdString& text) {
  return text.Find(' ') >= 0 ? "\"" + text + "\"" : text;
}

PathObject InFolder(const PathObject& folder, const CStdString& name) {
  PathObject path;
  path.SetDirectory(folder.GetDirectory().c_str());
  path.SetFileName(name.c_str());
  return path;
}

}  // namespace

CabFileAction::CabFileAction(ActionParams& params) {
  FitActionParams(params, 6);
  mType = params[0].EqualsNoCase("Expand") ? kExpand : kInvalid;
  if (OSInfo().IsVista())
    mType = kDriverStore;
  else if (params[1].EqualsNoCase("DriverCab"))
    mType = kSystemExpand;
  else
    mCabFile.SetPath(params[1].c_str());
  mFileName = params[2];
  mTarget.SetPath(params[3].c_str());
  mKeepExisting = params[4].EqualsNoCase("KeepExisting");
  if (params[5].EqualsNoCase("NotLogIt")) mLogging = false;
  params.clear();
}

bool CabFileAction::Perform() {
  switch (mType) {
    case kExpand:
      return doExpand();
    case kSystemExpand:
      return doSystemExpand();
    case kDriverStore:
      return copyFromDriverStore();
    default:
      return false;
  }
}

bool CabFileAction::IsEqual(Action& other) {
  auto* cab = dynamic_cast<CabFileAction*>(&other);
  return cab && cab->mCabFile == mCabFile && cab->mTarget == mTarget &&
         cab->mFileName.EqualsNoCase(mFileName.c_str()) && cab->mType == mType &&
         cab->mKeepExisting == mKeepExisting;
}

bool CabFileAction::doExpand() {
  const PathObject expander = InFolder(GetSystemPath(SystemPath::kSystemDir), "expand.exe");
  if (!FileOp::Exists(expander)) {
    GetDebugLog() << "CabFileAction::doExpand: Expand program missing from system. Cannot "
                     "continue. "
                  << expander.GetFullPath() << std::endl;
    return false;
  }
  if (!FileOp::Exists(mCabFile)) {
    GetDebugLog() << "CabFileAction::doExpand: Cab file does not exist; " << mCabFile.GetFullPath()
                  << std::endl;
    return false;
  }
  const PathObject extracted = InFolder(mTarget, mFileName);
  const bool existed = FileOp::Exists(extracted);
  if (existed && mKeepExisting) return false;
  if (!FileOp::IsDirectory(mTarget, true)) return false;

  const CStdString command = Quoted(expander.GetFullPath()) + " \"" + mCabFile.GetFullPath() +
                             "\" -F:" + Quoted(mFileName) + " \"" + mTarget.GetDirectory() + "\"";
  DWORD exit_code = static_cast<DWORD>(-1);
  // A program that could not be started has not expanded anything.
  if (LaunchProgramAndWait(command.c_str(), false, exit_code, true, nullptr, kExpanderShow,
                           kExpanderFlags, false) != 0)
    exit_code = static_cast<DWORD>(-1);

  if (mTarget.HasFileName()) {
    if (FileOp::Exists(extracted) &&
        FileOp::Copy(extracted, mTarget,
                     FileOp::kCopyIfVersionDiffers | FileOp::kCopyIfTimeDiffers))
      LogItem(UninstallLog::kFile, "", mTarget.GetFullPath());
    if (!existed && !extracted.GetFileName().EqualsNoCase(mTarget.GetFileName().c_str()))
      FileOp::Remove(extracted, 0);
  } else if (!existed) {
    LogItem(UninstallLog::kFile, "", extracted.GetFullPath());
  }
  return exit_code == 0;
}

bool CabFileAction::doSystemExpand() {
  const PathObject index = InFolder(GetSystemPath(SystemPath::kInfDir), "drvindex.inf");
  if (!FileOp::Exists(index)) {
    GetDebugLog() << "CabFileAction::doSystemExpand: File does not exist: " << index.GetFullPath()
                  << std::endl;
    return false;
  }
  CStdString sections;
  if (!QuickReadIniString(index.GetFullPath(), "Version", "CabFiles", sections) ||
      sections.IsEmpty()) {
    GetDebugLog() << "CabFileAction::doSystemExpand: drvindex.inf does not contain needed "
                     "Version section. Failing to copy system driver: "
                  << mFileName << std::endl;
    return false;
  }
  std::vector<CStdString> names;
  StringTokenizer(sections.c_str(), ',').GetAllTokens(names);
  CStdString cabinet;
  for (const CStdString& section : names) {
    CStdString unused;
    if (QuickReadIniString(index.GetFullPath(), section, mFileName, unused) &&
        QuickReadIniString(index.GetFullPath(), "Cabs", section, cabinet))
      break;
    cabinet.clear();
  }
  if (cabinet.IsEmpty()) {
    GetDebugLog() << "CabFileAction::doSystemExpand: System cabs do not contain driver file: "
                  << mFileName << std::endl;
    return false;
  }
  if (OSInfo().IsX64()) {
    mCabFile = InFolder(GetSystemPath(SystemPath::kDriverCacheAmd64), cabinet);
    if (!FileOp::Exists(mCabFile))
      mCabFile = InFolder(GetSystemPath(SystemPath::kDriverCacheX64), cabinet);
  } else {
    mCabFile = InFolder(GetSystemPath(SystemPath::kDriverCacheI386), cabinet);
  }
  return doExpand();
}

bool CabFileAction::copyFromDriverStore() {
  PathObject pattern;
  pattern.SetDirectory(GetSystemPath(SystemPath::kSystemDir).GetDirectory().c_str());
  pattern.AppendDirectory("DriverStore\\FileRepository");
  pattern.SetFileName("ntprint.inf*");
  PathObject source;
  DirectoryIterator found(pattern);
  if (!found.valid) {
    GetDebugLog() << "Couldn't locate any ntprint.inf** directory in the "
                     "\\DriverStore\\FileRepository."
                  << std::endl;
  } else if (found.IsDots()) {
    GetDebugLog() << "Couldn't find any System_dir\\DriverStore\\FileRepository\\ntprint.inf** "
                     "directory."
                  << std::endl;
  } else if (!found.IsDirectory()) {
    GetDebugLog() << "Couldn't locate an ntprint.inf** directory in the DriverStore." << std::endl;
  } else {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    const char* processor = system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64 ? "IA64"
                            : system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64
                                ? "Amd64"
                                : "I386";
    PathObject folder;
    folder.SetDirectory(found.GetPath().GetFullPath().c_str());
    folder.AppendDirectory(processor);
    const PathObject candidate = InFolder(folder, mFileName);
    if (FileOp::Exists(candidate))
      source = candidate;
    else
      GetDebugLog() << "Can't locate system driver Include : " << mFileName << std::endl;
  }
  // Without a source there is nothing to copy; the copy would only compare a missing file.
  if (!source.HasFileName()) return false;
  return FileOp::Copy(source, InFolder(mTarget, mFileName),
                      FileOp::kCopyIfVersionDiffers | FileOp::kCopyIfTimeDiffers);
}
