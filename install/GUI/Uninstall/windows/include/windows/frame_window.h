// The program's main window: a centred frame whose content is the control of the main
// template, inside a scrolled child window. Closing asks the application first. GUI thread
// only.
#pragma once

#include <wx/frame.h>

#include "engine/foundation/std_string.h"

class BaseApp;
struct ControlTemplate;

class FrameWindow : public wxFrame {
 public:
  // The menu command that closes the frame without asking the application.
  static constexpr int kCloseCommand = 1;

  FrameWindow(BaseApp* application, const ControlTemplate& mainTemplate, const CStdString& title,
              const wxPoint& position, const wxSize& size, long style);
  // Deletes the content before the frame goes.
  ~FrameWindow() override;

  wxWindow* GetContent() const { return content; }

 private:
  void OnCloseCommand(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);

  BaseApp* application;  // not owned
  wxWindow* content = nullptr;
};
