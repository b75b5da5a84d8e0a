// Helpers of the window tests: the description's test machine with a language loaded, a
// frame of a known client size to put controls in, and templates written in a line.
#pragma once

#include <string>

#include <wx/frame.h>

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

// A frame whose client area is width x height, destroyed with the test.
class Frame {
 public:
  explicit Frame(int width = 400, int height = 300)
      : frame_(new wxFrame(nullptr, wxID_ANY, "test")) {
    frame_->SetClientSize(width, height);
  }
  ~Frame() { frame_->Destroy(); }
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
