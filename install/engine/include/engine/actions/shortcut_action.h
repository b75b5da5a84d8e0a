// The action of a "Shortcut" line: adds or removes a shell link in the start menu's Programs
// folder, on the desktop, in the SendTo folder (of every profile on request) or in a folder
// named outright. Added links are recorded; a removal takes the emptied folders with it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/action.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

class ShortcutAction : public Action {
 public:
  enum Mode : int32_t {
    kNone = -1,
    kAdd = 0,
    kDelete = 1,
  };

  // p1 "ADD" / "DELETE"; p2 the location: "STARTMENU", "DESKTOP" or "SENDTO" with a folder
  // below it, then p3 "AllUsers" / "CurrentUser" / "ForceAllUsers", p4 target, p5 link name,
  // p6 icon file, p7 arguments, p8 comment; or a folder, then p3 target, p4 link name, p5 icon
  // file, p6 arguments, p7 comment. A removal's location ends in the link's name.
  explicit ShortcutAction(ActionParams& params);

  bool Perform() override;
  // The same mode, target, name, icon and arguments; folder and comment are not compared.
  bool IsEqual(Action& other) override;

  // Fills mProfileFolders with `rest` below the folder named like `reference`'s last part in
  // every profile beside the one `reference` lies in; false when the profiles cannot be read.
  bool createForceAllUserShortcut(const CStdString& reference, const CStdString& rest);
  bool addShortcut();
  bool removeShortcut();

  CStdString mTarget;
  CStdString mLinkName;
  CStdString mIconPath;
  CStdString mArguments;
  CStdString mTargetName;
  CStdString mComment;
  int32_t mType = kNone;
  bool mAllProfiles = false;
  // A creation's link folder (directory only); a removal's folder and link name.
  PathObject mLinkPath;
  // With mAllProfiles: a folder (creation) or folder and name (removal) per profile.
  std::vector<CStdString> mProfileFolders;
};
