// Putting a window in the place of another, or into a pane of a splitter, and remembering the
// displaced window for GoBack.
#include "script/script_control.h"
#include "script_text.h"

using script_text::Is;

namespace {

// The window's place: a window built on demand from the template "ROOT" when none is
// registered under the name.
ScriptWindow* WindowOrNew(ScriptHost* host, const CStdString& name, ScriptWindow* running) {
  // Without a host or a match the application is asked instead, so the result is null only when
  // that gives nothing either.
  ScriptWindow* window = host ? host->WindowFromName(name) : nullptr;
  ScriptApplication* app = ScriptControl::GetApplication();
  if (!window && app) window = app->CreateFromTemplate("ROOT", name, running);
  return window;
}

}  // namespace

// A target without a dot names a window to replace; "Split.left" names a splitter and one of its
// panes.
void ScriptControl::changeWindow(ScriptWindow* running, const CStdString& window_name,
                                 const CStdString& target, bool capture) {
  ScriptHost* host = GetHost();
  ScriptWindow* window = WindowOrNew(host, window_name, running);
  const int point = target.Find('.');
  if (point < 0) {
    ScriptWindow* replaced = host ? host->WindowFromName(target) : nullptr;
    // Both windows are checked before the old one is hidden, so a wrong name does not leave an
    // empty place. This form returns before the stack is touched, so capture has no effect on it.
    if (!window || !replaced) return;
    replaced->Show(false);
    int width = 0, height = 0;
    replaced->GetSize(width, height);
    window->SetClientSize(width, height);
    window->Reparent(replaced->GetParent());
    window->Show(true);
    return;
  }
  ScriptWindow* splitter_window = host ? host->WindowFromName(target.Left(point)) : nullptr;
  ScriptSplitter* splitter = splitter_window ? splitter_window->AsSplitter() : nullptr;
  if (!splitter || !window) return;
  const CStdString side = target.Mid(point + 1);
  ScriptWindow* occupant = nullptr;
  if (Is(side, "left") || Is(side, "top")) {
    window->Reparent(splitter_window);
    occupant = splitter->GetWindow1();
    // An empty, unsplit splitter takes the window as its only pane. The sash position is read
    // before Initialize and set again after it, so that a later split finds it unchanged.
    if (!splitter->IsSplit() && !occupant) {
      const int sash = splitter->GetSashPosition();
      splitter->Initialize(window);
      splitter->SetSashPosition(sash);
    } else if (occupant != window) {
      if (occupant) occupant->Show(false);
      splitter->ReplaceWindow(occupant, window);
      if (ScriptWindow* shown = splitter->GetWindow1()) shown->Show(true);
    }
  } else if (Is(side, "right") || Is(side, "bottom")) {
    window->Reparent(splitter_window);
    occupant = splitter->GetWindow2();
    // The second pane does not exist yet, so the splitter is split with the window already in the
    // first pane, keeping its present direction and sash position.
    if (!splitter->IsSplit()) {
      ScriptWindow* present = splitter->GetWindow1();
      const int sash = splitter->GetSashPosition();
      if (splitter->IsSplitVertical())
        splitter->SplitVertically(present, window, sash);
      else
        splitter->SplitHorizontally(present, window, sash);
    } else if (occupant != window) {
      if (occupant) occupant->Show(false);
      splitter->ReplaceWindow(occupant, window);
      if (ScriptWindow* shown = splitter->GetWindow2()) shown->Show(true);
    }
  } else {
    return;
  }
  ScriptApplication* app = GetApplication();
  // The entry has the form "First,Split.left": the displaced window, then the target to put it
  // back into. A pane that was empty has no occupant and adds no entry.
  if (capture && occupant && app && host)
    app->GetWindowStack().push_back(host->NameFromId(occupant->GetId()) + "," + target);
}
