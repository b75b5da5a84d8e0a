#include "describe/lang_bitmap_list.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <windows.h>

#include "describe/gui_properties.h"

wxImage LoadImageFile(const CStdString& path, int type) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return wxImage();
  std::vector<char> bytes;
  char block[4096];
  DWORD count = 0;
  while (ReadFile(file, block, sizeof block, &count, nullptr) && count > 0)
    bytes.insert(bytes.end(), block, block + count);
  CloseHandle(file);
  if (bytes.empty()) return wxImage();
  // A picture that does not decode is an empty image, not a message box of the toolkit's.
  wxLogNull quiet;
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  wxImage image;
  if (!image.LoadFile(stream, type == 0 ? wxBITMAP_TYPE_ANY : static_cast<wxBitmapType>(type)))
    return wxImage();
  return image;
}

bool LangBitmapList::LoadBitmaps(const PathObject& folder, const std::vector<CStdString>& names_) {
  count = static_cast<int>(names_.size());
  images.assign(names_.size(), wxImage());
  names.clear();
  maxWidth = -1;
  maxHeight = -1;
  for (size_t i = 0; i < names_.size(); ++i) {
    PathObject file = folder;
    file.SetFileName((names_[i] + ".bmp").c_str());
    wxImage image = LoadImageFile(file.GetFullPath(), wxBITMAP_TYPE_BMP);
    if (!image.IsOk()) return false;
    images[i] = image;
    if (image.GetWidth() > maxWidth) maxWidth = image.GetWidth();
    if (image.GetHeight() > maxHeight) maxHeight = image.GetHeight();
    names.push_back(names_[i]);
  }
  return true;
}

int LangBitmapList::FindBitmap(const CStdString& name) const {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].EqualsNoCase(name.c_str())) return static_cast<int>(i);
  return -1;
}

bool LangBitmapList::DrawBitmap(int index, wxDC& dc, int x, int y, bool selected,
                                bool focused) const {
  if (index < 0 || index >= count || static_cast<size_t>(index) >= images.size()) return true;
  wxColour ink = SystemColour(COLOR_WINDOWTEXT);
  wxColour background = SystemColour(COLOR_WINDOW);
  if (selected && focused) {
    ink = SystemColour(COLOR_HIGHLIGHTTEXT);
    background = SystemColour(COLOR_HIGHLIGHT);
  } else if (selected) {
    background = SystemColour(COLOR_3DLIGHT);
  }
  const wxImage& image = images[static_cast<size_t>(index)];
  // Whole pixels: the toolkit's smoothing would blend the picture's edges into its surround.
  wxGraphicsContext* context = dc.GetGraphicsContext();
  const wxAntialiasMode smoothing = context ? context->GetAntialiasMode() : wxANTIALIAS_NONE;
  if (context) context->SetAntialiasMode(wxANTIALIAS_NONE);
  if (image.IsOk()) {
    dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(background, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(x, y, image.GetWidth(), image.GetHeight());
    dc.SetPen(wxPen(ink, 1, wxPENSTYLE_SOLID));
    for (int row = 0; row < image.GetHeight(); ++row)
      for (int column = 0; column < image.GetWidth(); ++column)
        if (image.GetGreen(column, row) == 0) dc.DrawPoint(x + column, y + row);
  }
  if (context) context->SetAntialiasMode(smoothing);
  dc.SetBrush(wxNullBrush);
  dc.SetPen(wxNullPen);
  return true;
}
