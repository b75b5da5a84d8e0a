// The window templates the GUI description becomes: each window's ordered list of control
// records (kind, scaled geometry, styles, name, descriptor, input mask), and the map of the
// windows by upper-cased name.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "describe/control_geometry.h"
#include "engine/foundation/std_string.h"

class BaseApp;
class ControlData;
class wxWindow;

// The control kinds, named after the description's elements (13 is not produced).
enum ControlKind : int {
  kNoControl = 0,
  kAviWindow = 1,
  kButton = 2,
  kCheckBox = 3,
  kComboBox = 4,
  kComputerBrowse = 5,
  kDirBrowse = 6,
  kEditBox = 7,
  kFileBrowse = 8,
  kGauge = 9,
  kGrid = 10,
  kImageListBox = 11,
  kListBox = 12,
  kMenu = 14,
  kPrinterBrowse = 15,
  kRadioButton = 16,
  kSplitter = 17,
  kStaticBox = 18,
  kWindow = 19,
  kStaticText = 20,
  kTree = 21,
};

struct ControlTemplate : ControlGeometry {
  int kind = kNoControl;
  std::int32_t style = -1;  // -1: the kind's own default
  std::int32_t extendedStyle = 0;
  CStdString name;
  ControlData* data = nullptr;  // not owned: the application keeps every descriptor
  CStdString mask;

  // Registers the name and makes the control of the kind in the parent; null for no kind or
  // name, and for a kind that makes nothing (the name keeps its id). The window library
  // defines it; the application goes to child windows only.
  wxWindow* CreateControl(wxWindow* parent, BaseApp* application) const;
};

class WindowTemplate : public std::vector<ControlTemplate> {
 public:
  // The first control of that name, without case; null when none.
  const ControlTemplate* FindControl(const CStdString& name) const;
  size_t ControlCount() const { return size(); }
  // One place per control, in order, each the control made from its template (null where
  // none was made). The window library defines it.
  void CreateControls(std::vector<wxWindow*>& controls, wxWindow* parent,
                      BaseApp* application) const;
};

// Windows by upper-cased name; the map owns the templates.
class WindowTemplateMap : public std::map<CStdString, std::unique_ptr<WindowTemplate>> {
 public:
  // Stores the list under the upper-cased name, replacing an earlier list of that name.
  void Store(CStdString name, std::unique_ptr<WindowTemplate> controls);
  // The window of that name in any case; null when none.
  const WindowTemplate* Find(CStdString name) const;
};
