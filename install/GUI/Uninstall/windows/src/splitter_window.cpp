#include "windows/splitter_window.h"

#include "app/control_directory.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/nls_file.h"
#include "script/script_control.h"

namespace {

// Windows as the script sees them: the host's window of the control's directory name.
wxWindow* ToolkitWindow(ScriptWindow* window) {
  return window ? ControlDirectory::Get().WindowFromId(window->GetId()) : nullptr;
}

ScriptWindow* HostWindow(wxWindow* window) {
  ScriptHost* host = ScriptControl::GetHost();
  if (!window || !host) return nullptr;
  return host->WindowFromName(ControlDirectory::Get().NameFromId(window->GetId()));
}

class SplitterView : public ScriptSplitter {
 public:
  explicit SplitterView(SplitterWindow* splitter) : splitter(splitter) {}

  ScriptWindow* GetWindow1() override { return HostWindow(splitter->GetFirstWindow(false)); }
  ScriptWindow* GetWindow2() override { return HostWindow(splitter->GetSecondWindow()); }
  bool IsSplit() override { return splitter->IsSplit(); }
  bool IsSplitVertical() override { return splitter->GetSplitMode() == wxSPLIT_VERTICAL; }
  int GetSashPosition() override { return splitter->GetSashPosition(); }
  void SetSashPosition(int position) override { splitter->SetSashPosition(position); }
  void Initialize(ScriptWindow* window) override {
    if (wxWindow* pane = ToolkitWindow(window)) splitter->Initialize(pane);
  }
  // The panes come as the script names them: the first is the logical first pane.
  // An unsplit mirrored splitter holds its one window as the toolkit's first window.
  void SplitVertically(ScriptWindow* first, ScriptWindow* second, int sash) override {
    wxWindow* one = first ? ToolkitWindow(first) : splitter->GetFirstWindow(true);
    wxWindow* two = ToolkitWindow(second);
    if (one && two && one != two && !splitter->IsSplit()) splitter->SplitVertically(one, two, sash);
  }
  void SplitHorizontally(ScriptWindow* first, ScriptWindow* second, int sash) override {
    wxWindow* one = ToolkitWindow(first);
    wxWindow* two = ToolkitWindow(second);
    if (one && two && one != two && !splitter->IsSplit())
      splitter->SplitHorizontally(one, two, sash);
  }
  void ReplaceWindow(ScriptWindow* old_window, ScriptWindow* new_window) override {
    wxWindow* old_pane = ToolkitWindow(old_window);
    wxWindow* new_pane = ToolkitWindow(new_window);
    if (!new_pane) return;
    if (!old_pane) {
      // An empty logical first pane of a split splitter.
      if (!splitter->IsSplit()) splitter->Initialize(new_pane);
      return;
    }
    splitter->ReplaceWindow(old_pane, new_pane);
  }

 private:
  SplitterWindow* splitter;
};

}  // namespace

SplitterWindow::SplitterWindow(wxWindow* parent, wxWindowID id, const wxPoint& position,
                               const wxSize& size, long style, const wxString& name)
    : wxSplitterWindow(parent, id, position, size, style, name),
      view(std::make_unique<SplitterView>(this)) {}

SplitterWindow::~SplitterWindow() {
  ControlDirectory& directory = ControlDirectory::Get();
  directory.Erase(GetId());
  wxWindow* panes[] = {GetFirstWindow(false), GetSecondWindow()};
  for (wxWindow* pane : panes) {
    if (!pane) continue;
    directory.Erase(pane->GetId());
    pane->Destroy();
  }
}

bool SplitterWindow::AcceptsFocus() const {
  if (!IsShown() || !IsEnabled()) return false;
  for (const wxWindow* child : GetChildren())
    if (child->AcceptsFocus()) return true;
  return false;
}

bool SplitterWindow::IsRightToLeftVertical() const {
  return GetSplitMode() == wxSPLIT_VERTICAL && IsRTLLanguage(NlsFile::GetLanguage());
}

bool SplitterWindow::SplitVertically(wxWindow* window1, wxWindow* window2, int sashPosition) {
  if (IsRightToLeftVertical())
    return wxSplitterWindow::SplitVertically(window2, window1, sashPosition);
  return wxSplitterWindow::SplitVertically(window1, window2, sashPosition);
}

wxWindow* SplitterWindow::GetFirstWindow(bool fallBack) const {
  if (!IsRightToLeftVertical()) return GetWindow1();
  wxWindow* two = GetWindow2();
  if (fallBack && !two) return GetWindow1();
  return two;
}

wxWindow* SplitterWindow::GetSecondWindow() const {
  return IsRightToLeftVertical() ? GetWindow1() : GetWindow2();
}
