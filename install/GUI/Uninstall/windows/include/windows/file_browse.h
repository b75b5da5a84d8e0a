// The browse button of a file: its click opens the file dialog with the descriptor's filter.
#pragma once

#include "windows/path_browse.h"

class FileBrowse : public PathBrowse {
 public:
  FileBrowse(wxWindow* parent, wxWindowID id, ControlData* descriptor, const CStdString& title,
             const wxPoint& position, const wxSize& size, long dialogStyle)
      : PathBrowse(BrowseQuestion::Kind::kFile, parent, id, descriptor, title, position, size,
                   dialogStyle) {}
};
