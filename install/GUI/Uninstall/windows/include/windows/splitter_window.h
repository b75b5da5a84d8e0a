// The two-pane splitter into which the script places windows. A vertical split under a
// right-to-left language mirrors its panes: the logical first pane ("left") is the toolkit's
// second window, shown on the right.
#pragma once

#include <memory>

#include <wx/splitter.h>

#include "script/script_host.h"

class SplitterWindow : public wxSplitterWindow {
 public:
  SplitterWindow(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxSP_3D,
                 const wxString& name = "splitterWindow");
  // Erases its own id and its panes' ids from the control directory; destroys the panes.
  ~SplitterWindow() override;

  bool AcceptsFocus() const override;
  bool SplitVertically(wxWindow* window1, wxWindow* window2, int sashPosition = 0) override;
  // The logical first pane; under mirroring, `fallBack` gives the toolkit's first window when
  // the second is empty (an unsplit splitter holds its one window there).
  virtual wxWindow* GetFirstWindow(bool fallBack) const;
  virtual wxWindow* GetSecondWindow() const;
  bool IsRightToLeftVertical() const;

  ScriptSplitter* GetScriptView() { return view.get(); }

 private:
  std::unique_ptr<ScriptSplitter> view;
};
