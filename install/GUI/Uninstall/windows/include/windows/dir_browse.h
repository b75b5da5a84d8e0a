// The browse button of a folder: its click opens the folder dialog.
#pragma once

#include "windows/path_browse.h"

class DirBrowse : public PathBrowse {
 public:
  DirBrowse(wxWindow* parent, wxWindowID id, ControlData* descriptor, const CStdString& title,
            const wxPoint& position, const wxSize& size, long dialogStyle)
      : PathBrowse(BrowseQuestion::Kind::kFolder, parent, id, descriptor, title, position, size,
                   dialogStyle) {}
};
