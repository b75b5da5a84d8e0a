// The shortcut action, over Shortcut, RemoveLink and RemoveEmptyLinkFolders.
#include "engine/actions/shortcut_action.h"

#include <objbase.h>

#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/shortcut.h"
#include "engine/foundation/system_path.h"

namespace {

constexpr size_t kParamCount = 8;

// The folder keywords of a location and the system folder each stands for.
struct FolderWord {
  const char* word;
  int code;
};
constexpr FolderWord kFolderWords[] = {
    {"STARTMENU", SystemPath::kProgramsMenu},
    {"DESKTOP", SystemPath::kDesktop},
    {"SENDTO", SystemPath::kSendTo},
};

// The text before the first backslash, leading blanks skipped.
// A link made in a folder without a drive ("\Links") is logged with the current drive, as its
// removal takes only paths that name their root.
CStdString RootedPath(const CStdString& path) {
  if (path.size() < 2 || path[0] != '\\' || path[1] == '\\') return path;
  char full[MAX_PATH];
  const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
  return length > 0 && length < MAX_PATH ? CStdString(full) : path;
}

CStdString FirstComponent(const CStdString& location) {
  CStdString first = location;
  first.TrimLeft();
  const int slash = first.Find('\\');
  return slash >= 0 ? first.Left(slash) : first;
}

}  // namespace

ShortcutAction::ShortcutAction(ActionParams& params) {
  FitActionParams(params, kParamCount);
  mWeight = 1;
  if (params[0].EqualsNoCase("ADD"))
    mType = kAdd;
  else if (params[0].EqualsNoCase("DELETE"))
    mType = kDelete;

  const CStdString& location = params[1];
  const CStdString first = FirstComponent(location);
  const FolderWord* keyword = nullptr;
  for (const FolderWord& word : kFolderWords) {
    if (first.EqualsNoCase(word.word)) keyword = &word;
  }

  CStdString folder;
  if (keyword) {
    // The keyword goes wherever it stands as written, so "StartMenu\StartMenu Tools" leaves
    // "\ Tools".
    CStdString rest = location;
    if (!first.IsEmpty()) rest.Replace(first.c_str(), "");
    const CStdString& user = params[2];
    const bool sendTo = keyword->code == SystemPath::kSendTo;
    bool known = true, allUsers = false, force = false;
    if (user.EqualsNoCase("AllUsers"))
      allUsers = true;
    else if (user.EqualsNoCase("CurrentUser"))
      allUsers = false;
    else if (sendTo && user.EqualsNoCase("ForceAllUsers"))
      allUsers = force = true;
    else
      known = false;
    if (known) {
      const CStdString base = SystemPath(keyword->code, allUsers).GetDirectory();
      folder = base + rest;
      if (force && !OSInfo().Is9X()) {
        mAllProfiles = true;
        createForceAllUserShortcut(base, rest);
      }
    } else {
      folder = rest;
    }
    mTarget = params[3];
    mLinkName = params[4];
    mIconPath = params[5];
    mArguments = params[6];
    mComment = params[7];
  } else {
    folder = location;
    mTarget = params[2];
    mLinkName = params[3];
    mIconPath = params[4];
    mArguments = params[5];
    mComment = params[6];
  }

  if (mType == kDelete)
    mLinkPath.SetPath(folder.c_str());
  else
    mLinkPath.SetDirectory(folder.c_str());
  mTargetName = PathObject(mTarget).GetFileName();
  params.clear();
}

bool ShortcutAction::createForceAllUserShortcut(const CStdString& reference,
                                                const CStdString& rest) {
  // "C:\Documents and Settings\Owner\SendTo": the tail "\SendTo" in every profile of
  // "C:\Documents and Settings".
  const int last = reference.ReverseFind('\\');
  const CStdString tail = last >= 0 ? reference.Mid(last) : CStdString();
  CStdString root = reference.Left(last);
  root = root.Left(root.ReverseFind('\\'));

  const CStdString pattern = root + "\\*.*";
  DirectoryIterator profiles{PathObject(pattern)};
  if (!profiles.valid) {
    GetDebugLog() << "ShortcutAction::createForceAllUserShortcut: Source path is invalid: "
                  << pattern << std::endl;
    return false;
  }
  for (; profiles.valid; profiles.Next()) {
    if (!profiles.IsDirectory() || profiles.IsDots()) continue;
    const CStdString candidate = profiles.GetPath().GetFullPath() + tail;
    if (FileOp::Exists(PathObject(candidate))) mProfileFolders.push_back(candidate + rest);
  }
  return true;
}

bool ShortcutAction::Perform() {
  if (mType == kAdd) return addShortcut();
  if (mType == kDelete) return removeShortcut();
  return false;
}

bool ShortcutAction::IsEqual(Action& other) {
  const auto* shortcut = dynamic_cast<const ShortcutAction*>(&other);
  return shortcut && shortcut->mType == mType && shortcut->mTarget.EqualsNoCase(mTarget.c_str()) &&
         shortcut->mLinkName.EqualsNoCase(mLinkName.c_str()) &&
         shortcut->mIconPath.EqualsNoCase(mIconPath.c_str()) &&
         shortcut->mArguments.EqualsNoCase(mArguments.c_str()) &&
         shortcut->mTargetName.EqualsNoCase(mTargetName.c_str());
}

bool ShortcutAction::addShortcut() {
  std::vector<PathObject> folders;
  if (mAllProfiles) {
    for (const CStdString& profile : mProfileFolders) {
      PathObject folder;
      folder.SetDirectory(profile.c_str());
      folders.push_back(folder);
    }
  } else {
    folders.push_back(mLinkPath);
  }

  CoInitialize(nullptr);
  for (const PathObject& folder : folders) {
    Shortcut link;
    link.SetLinkName(folder, mLinkName);
    link.target = PathObject(mTarget);
    link.icon = PathObject(mIconPath);
    link.icon_index = 0;
    link.arguments = mArguments;
    link.comment = mComment;
    if (!link.CreateLink()) {
      // The links of the profiles before stay.
      GetDebugLog() << "ShortcutAction::addShortcut: Could not create shortcut for the file "
                    << mTargetName << "." << std::endl;
      CoUninitialize();
      return false;
    }
    LogItem(5, "", RootedPath(link.link_file.GetFullPath()));
  }
  CoUninitialize();
  return true;
}

bool ShortcutAction::removeShortcut() {
  std::vector<PathObject> links;
  if (mAllProfiles) {
    for (const CStdString& profile : mProfileFolders) {
      PathObject link;
      link.SetPath(profile.c_str());
      links.push_back(link);
    }
  } else {
    links.push_back(mLinkPath);
  }

  bool result = true;
  for (PathObject& link : links) {
    link.SetFileName((link.GetFileName() + ".lnk").c_str());
    result = RemoveLink(link);
    RemoveEmptyLinkFolders(link);
  }
  return result;
}
