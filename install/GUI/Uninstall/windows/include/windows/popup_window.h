// A modal dialog around a window: a window that already exists under the name is borrowed and
// given back when the popup goes; otherwise the control of that name in the "ROOT" window
// template is created inside the popup and owned by it. A popup without content never shows.
// GUI thread only.
#pragma once

#include <wx/dialog.h>

#include "engine/foundation/std_string.h"

class BaseApp;

class PopupWindow : public wxDialog {
 public:
  PopupWindow(wxWindow* parent, const CStdString& name, BaseApp* application);
  ~PopupWindow() override;

  // The toolkit's modal loop and its result; 0, showing nothing, without content.
  int ShowModal() override;
  // The toolkit's dialog initialisation as the popup is shown, then the content moves into the
  // popup at (0, 0).
  void InitDialog() override;

  wxWindow* GetContent() const { return content; }
  bool IsRegistered() const { return registered; }

 private:
  wxWindow* savedParent = nullptr;
  CStdString name;
  wxWindow* content = nullptr;
  bool ownsContent = false;
  bool registered = false;
  wxPoint savedPosition{0, 0};
};
