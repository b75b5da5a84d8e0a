// The descriptors that the GUI description builds for its controls: what a control needs
// beyond its kind, geometry and style (texts, captions, colours, images, the file it plays,
// columns). The list descriptors are in box_data.h and list_sources.h.
#pragma once

#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/image.h>

#include "describe/gui_properties.h"
#include "engine/foundation/std_string.h"

class LangBitmapList;

// One column of a grid or list: its title and width (-1 when not given).
struct ColumnSpec {
  CStdString title;
  int width = -1;
};

// One row-state picture of a list: the state word and the picture file.
struct ItemImageInfo {
  CStdString name;
  CStdString image;
};

class ControlData {
 public:
  ControlData() = default;
  virtual ~ControlData() = default;
  ControlData(const ControlData&) = delete;
  ControlData& operator=(const ControlData&) = delete;

  virtual CStdString GetWaitText() const { return waitText; }
  virtual void SetText(const CStdString& value) { text = value; }
  // The MAXSIZE value of the kinds that use it.
  virtual void SetFlags(int value) { flags = value; }
  virtual CStdString GetText() const { return text; }
  virtual int GetFlags() const { return flags; }

 protected:
  CStdString waitText;
  CStdString text;
  int flags = 0;
};

class WindowData : public ControlData {
 public:
  WindowData();

  wxColour backgroundColour;
  wxColour textColour;
  CStdString windowId;
  // The IMAGE picture, already scaled for the screen; the window makes its bitmap.
  std::unique_ptr<wxImage> backgroundBitmap;
};

class AviData : public WindowData {
 public:
  void SetFileName(const CStdString& value) { fileName = value; }

  CStdString fileName;
};

class SplitterData : public WindowData {
 public:
  int sashPosition = 0;
  int splitMode = -1;
};

class TextData : public ControlData {
 public:
  bool forceHtml = false;
};

class TreeControlData : public ControlData {
 public:
  void SetRootName(const CStdString& value) { rootName = value; }

  CStdString rootName;
};

class ButtonData : public ControlData {
 public:
  // Caption states: 0 normal, 1 selected, 2 clicked, 3 selected and clicked, 4 disabled.
  enum State { kNormal, kSelected, kClicked, kSelectedClicked, kDisabled };

  void SetCaption(int state, const CStdString& value);
  // An empty caption of a state is the normal one.
  CStdString GetCaption(int state) const;
  void SetImages(const CStdString& up, const CStdString& down, const CStdString& disabled,
                 const CStdString& focus);
  void SetColours(const wxColour& face, const wxColour& focus, const wxColour& shadow,
                  const wxColour& outline);

  bool simple = true;
  bool mouseOverFocus = false;
  bool isDefault = false;
  bool focusDotOnly = false;
  CStdString clickedCaption;
  CStdString selectedCaption;
  CStdString selectedClickedCaption;
  CStdString disabledCaption;
  CStdString upImage;
  CStdString downImage;
  CStdString focusImage;
  CStdString disabledImage;
  GuiPoint textPosition;
  GuiRect focusRect;
  wxColour faceColour;
  wxColour focusColour;
  wxColour shadowColour;
  wxColour outlineColour;
};

class BrowseButtonData : public ButtonData {
 public:
  BrowseButtonData();

  void SetEditBoxId(const CStdString& value) { editBoxId = value; }
  CStdString GetEditBoxId() const { return editBoxId; }
  // An empty filter is every file.
  void SetWildcard(const CStdString& value) {
    wildcard = value.empty() ? CStdString("*.*") : value;
  }
  CStdString GetWildcard() const { return wildcard; }

  CStdString editBoxId;
  CStdString wildcard;
};

class ImageListData : public ControlData {
 public:
  ImageListData();
  ~ImageListData() override;

  std::unique_ptr<LangBitmapList> bitmaps;
  int listSize = 10;
};

class GridData : public ControlData {
 public:
  // Computes the rows from the subclass's source; nothing here.
  virtual void Fill() {}
  virtual wxArrayString GetValues() const { return values; }
  virtual void AddColumn(const ColumnSpec& column) { columns.push_back(column); }
  virtual const std::vector<ColumnSpec>* GetColumns() const { return &columns; }

 protected:
  wxArrayString values;
  std::vector<ColumnSpec> columns;
};
