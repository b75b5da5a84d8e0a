// Shell links (".LNK" files) in the Start menu, on the desktop and in the send-to folder:
// creating one through the shell's link object, deleting links and their emptied folders.
#pragma once

#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

class Shortcut {
 public:
  Shortcut() = default;

  // The link file goes into the folder's directory part, named `name` + ".LNK".
  void SetLinkName(const PathObject& folder, const CStdString& name);
  // Writes the link file; the calling thread must have initialised COM.
  bool CreateLink();

  PathObject link_folder;
  PathObject target;
  PathObject link_file;
  CStdString arguments;
  CStdString comment;
  PathObject icon;
  int icon_index = 0;
};

// Deletes a link file or a link folder (a directory part with no file name) through the shell.
// The desktop and Programs folders themselves are refused.
bool RemoveLink(const PathObject& path);
// Deletes the path's folder and its parents for as long as they are empty.
void RemoveEmptyLinkFolders(PathObject path);
