// The toolkit application with what any window program of this design needs: whether closing
// asks first, and the confirm-before-exit question.
#pragma once

#include <wx/app.h>

class BaseApp : public wxApp {
 public:
  BaseApp() = default;
  ~BaseApp() override = default;

  // Remembers the prompt and asks the top window to close; false without a top window.
  virtual bool ExitApp(bool prompt);
  // Asks "%CancelRusure%" when prompting is on; false when the answer is No.
  virtual bool QueryExit();

  bool GetPromptOnExit() const { return promptOnExit; }

 protected:
  bool promptOnExit = true;
};
