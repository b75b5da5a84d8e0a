// The toolkit application with what any window program of this design needs: the window
// templates built from the GUI description and the control descriptors they refer to,
// whether closing asks first, and the confirm-before-exit question.
#pragma once

#include <vector>

#include <wx/app.h>

#include "describe/control_template.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

class ControlData;
class wxEvtHandler;

inline constexpr const char kRootWindowName[] = "ROOT";
inline constexpr const char kMainControlName[] = "MAIN";

class BaseApp : public wxApp {
 public:
  BaseApp() = default;
  // Deletes the descriptors, the templates and every focus handler the windows made.
  ~BaseApp() override;
  BaseApp(const BaseApp&) = delete;
  BaseApp& operator=(const BaseApp&) = delete;

  // Remembers the prompt and asks the top window to close; false without a top window.
  virtual bool ExitApp(bool prompt);
  // Asks "%CancelRusure%" when prompting is on; false when the answer is No.
  virtual bool QueryExit();

  bool GetPromptOnExit() const { return promptOnExit; }

  // Reads the GUI description (root element "GUI") into the window templates; every
  // descriptor it made is kept, also when the build fails.
  bool BuildTemplates(const PathObject& path);
  // The window of that name in any case; null when none.
  const WindowTemplate* FindWindowTemplate(const CStdString& name) const;
  // The first control of that name in that window, names without case; null when either is
  // missing.
  const ControlTemplate* FindControlTemplate(const CStdString& window,
                                             const CStdString& control) const;
  // Takes the descriptors over; the list is left empty.
  void AdoptDescriptors(std::vector<ControlData*>& made);

  const WindowTemplateMap& GetWindowTemplates() const { return windowTemplates; }
  const std::vector<ControlData*>& GetDescriptors() const { return descriptors; }

  // The process's focus handlers: each enters itself when it is made and leaves when it is
  // deleted; the application deletes those still there when it ends.
  static void AddFocusHandler(wxEvtHandler* handler);
  static void RemoveFocusHandler(wxEvtHandler* handler);
  static const std::vector<wxEvtHandler*>& GetFocusHandlers();

 protected:
  WindowTemplateMap windowTemplates;
  bool promptOnExit = true;
  std::vector<ControlData*> descriptors;  // owned
};
