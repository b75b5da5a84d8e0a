// Helpers of the window tests: the description's test machine with a language loaded, a
// frame of a known client size to put controls in, and templates written in a line.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include <wx/frame.h>

#include "app/base_app.h"
#include "app/control_directory.h"
#include "describe/control_template.h"
#include "describe_test_util.h"
#include "windows/shared_fonts.h"

namespace windows_test {

// A machine whose language is `code`; the control directory and the shared fonts start
// afresh, so that the first control makes them for this language.
class WindowsMachine : public describe_test::DescribeMachine {
 public:
  explicit WindowsMachine(const std::string& code = "en", const std::string& nls = "[Global]\n",
                          const std::string& machine_ini = "")
      : DescribeMachine(machine_ini) {
    LoadLanguage(code, nls);
    ControlDirectory::Get().ResetForTest();
    ResetSharedFontsForTest();
  }
  ~WindowsMachine() {
    ControlDirectory::Get().ResetForTest();
    ResetSharedFontsForTest();
  }
};

// Frees the focus handlers that templates pushed on the window and its children, as the
// application frees them at its end (each leaves its control's chain).
inline void FreeFocusHandlers(wxWindow* window) {
  for (wxWindow* child : window->GetChildren()) FreeFocusHandlers(child);
  const std::vector<wxEvtHandler*>& pushed = BaseApp::GetFocusHandlers();
  wxEvtHandler* top = window->GetEventHandler();
  if (top != window && std::find(pushed.begin(), pushed.end(), top) != pushed.end()) delete top;
}

// A frame whose client area is width x height, destroyed with the test.
class Frame {
 public:
  explicit Frame(int width = 400, int height = 300)
      : frame_(new wxFrame(nullptr, wxID_ANY, "test")) {
    frame_->SetClientSize(width, height);
  }
  ~Frame() {
    FreeFocusHandlers(frame_);
    frame_->Destroy();
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  wxFrame* get() const { return frame_; }
  operator wxWindow*() const { return frame_; }

 private:
  wxFrame* frame_;
};

inline ControlTemplate Template(int kind, const char* name, int x, int y, int width, int height,
                                ControlData* data = nullptr) {
  ControlTemplate control;
  control.kind = kind;
  control.name = name;
  control.x = x;
  control.y = y;
  control.width = width;
  control.height = height;
  control.data = data;
  return control;
}

}  // namespace windows_test

#include <memory>

#include <wx/app.h>

#include "app/base_app.h"

namespace windows_test {

// An application object holding the templates of a description written into the
// configuration folder; the toolkit's application stays the global one.
class Templates {
 public:
  Templates(const describe_test::DescribeMachine& m, const std::string& description) {
    m.Write(m.Config("uninstall.xml"), description);
    wxAppConsole* toolkit = wxApp::GetInstance();
    app_ = std::make_unique<BaseApp>();
    wxApp::SetInstance(toolkit);
    built =
        app_->BuildTemplates(PathObject(std::string(describe_test::kConfig) + "\\uninstall.xml"));
  }
  ~Templates() {
    wxAppConsole* toolkit = wxApp::GetInstance();
    app_.reset();
    wxApp::SetInstance(toolkit);
  }
  Templates(const Templates&) = delete;
  Templates& operator=(const Templates&) = delete;

  BaseApp* operator->() const { return app_.get(); }
  BaseApp* get() const { return app_.get(); }
  // The control of that window; it must be there.
  const ControlTemplate& Control(const char* window, const char* control) const {
    const ControlTemplate* found = app_->FindControlTemplate(window, control);
    if (!found) throw std::runtime_error(std::string("no template ") + window + "." + control);
    return *found;
  }

  bool built = false;

 private:
  std::unique_ptr<BaseApp> app_;
};

}  // namespace windows_test
