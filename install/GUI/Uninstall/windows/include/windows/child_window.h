// The window of every window template: it creates the template's controls, runs the window's
// ".Init" and ".EnableControls" sections, and turns each control event into the script section
// named by window, control and event word, followed by ".EnableControls" while it is shown.
// GUI thread only.
#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include "engine/foundation/std_string.h"

class BaseApp;
class ControlData;
class WindowData;

// The value an edit box in IP-address mode stores: its four dotted groups as plain numbers,
// missing groups and groups without leading digits as 0.
CStdString IpAddressValue(const CStdString& text);

class ChildWindow : public wxScrolledWindow {
 public:
  // `descriptor` is used when it is a WindowData (not owned); otherwise the process's default
  // one. A default size takes the background picture's size.
  ChildWindow(wxWindow* parent, ControlData* descriptor, BaseApp* application,
              const wxPoint& position, const wxSize& size, long style);
  // Erases and deletes the controls it created, then erases its own id.
  ~ChildWindow() override;

  // Showing runs the window's ".EnableControls" section first.
  bool Show(bool show = true) override;
  // True when a child takes the focus and this window is shown and enabled.
  bool AcceptsFocus() const override;

  // Runs "<window>.<control>.<event>", then ".EnableControls" while the window is shown.
  void RunEvent(int id, const CStdString& event);

  const CStdString& GetWindowName() const { return name; }
  // The controls in template order; a place may be empty.
  std::vector<wxWindow*>& GetControls() { return controls; }

 private:
  void OnButtonClick(wxCommandEvent& event);
  void OnListboxChange(wxCommandEvent& event);
  void OnComboboxChange(wxCommandEvent& event);
  void OnEditChange(wxCommandEvent& event);
  void OnTreeSelectionChanged(wxCommandEvent& event);
  void OnFocus(wxFocusEvent& event);
  void OnTreeChecked(wxCommandEvent& event);
  void OnMenuClick(wxCommandEvent& event);
  void OnDataFinished(wxCommandEvent& event);
  void OnLinkClicked(wxCommandEvent& event);
  void OnImageListChange(wxCommandEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnRadioSelect(wxCommandEvent& event);
  void OnCheckboxCheck(wxCommandEvent& event);

  CStdString name;
  const wxImage* backgroundImage = nullptr;  // the descriptor's, not owned
  wxBitmap background;
  std::vector<wxWindow*> controls;
};
