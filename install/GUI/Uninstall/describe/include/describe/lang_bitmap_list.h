// A row of small pictures, one per name, loaded from the ".bmp" files of one folder: the
// pictures of a bitmap list box, looked up by name.
#pragma once

#include <vector>

#include <wx/image.h>

class wxDC;

#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

class LangBitmapList {
 public:
  LangBitmapList() = default;

  // Loads "<folder>\<name>.bmp" for each name in order; false at the first that does not
  // load, the earlier pictures kept and the later slots empty.
  bool LoadBitmaps(const PathObject& folder, const std::vector<CStdString>& names);
  // The index of the name among the loaded ones, without case; -1 when absent.
  int FindBitmap(const CStdString& name) const;
  // Draws picture `index` at (x, y): pixels without green as ink on the background, in the
  // system's list colours (highlight colours for the selected row of a focused list, the 3D
  // light colour for that of an unfocused one). True.
  bool DrawBitmap(int index, wxDC& dc, int x, int y, bool selected, bool focused) const;

  int GetCount() const { return count; }
  const wxImage& GetImage(int index) const { return images[static_cast<size_t>(index)]; }
  const std::vector<CStdString>& GetNames() const { return names; }
  int GetMaxWidth() const { return maxWidth; }
  int GetMaxHeight() const { return maxHeight; }

 private:
  std::vector<CStdString> names;
  std::vector<wxImage> images;
  int count = 0;
  int maxWidth = -1;
  int maxHeight = -1;
};

// Decodes a picture file of the machine from memory (the toolkit never sees a host path); an
// invalid image when it cannot be read or decoded. `type` 0 lets the toolkit tell the format.
wxImage LoadImageFile(const CStdString& path, int type = 0);
