/*
 * Gives a toolkit window one lasting view for the script engine and passes the view's calls on to
 * the window. Of looks the window up in a shared map and makes the view on the first request;
 * WindowOf goes the other way. The map owns the views, so callers hold plain pointers that are
 * valid only as long as the window exists.
 */
#include "windowed/toolkit_script_window.h"

#include <map>
#include <memory>

#include <wx/window.h>

#include "windows/child_window.h"
#include "windows/script_views.h"
#include "windows/tree.h"

namespace {

// The views by window; a view goes with its window.
std::map<wxWindow*, std::unique_ptr<ToolkitScriptWindow>>& Views() {
  // The map is made on the first call, so it exists whenever the first view is asked for.
  static std::map<wxWindow*, std::unique_ptr<ToolkitScriptWindow>> views;
  return views;
}

}  // namespace

ScriptWindow* ToolkitScriptWindow::Of(wxWindow* window) {
  if (!window) return nullptr;
  auto& views = Views();
  auto found = views.find(window);
  if (found != views.end()) return found->second.get();
  auto& view = views[window];
  view = std::make_unique<ToolkitScriptWindow>(window);
  window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
    // Destroy events travel up to parent windows, so this handler also hears of its children: when
    // a button on a panel goes, the panel's view must stay. Removing the entry also matters
    // because a later window may get the same address and would otherwise find the old view.
    if (event.GetWindow() == window) Views().erase(window);
    // Skip lets the other handlers of the event run as well.
    event.Skip();
  });
  return view.get();
}

wxWindow* ToolkitScriptWindow::WindowOf(ScriptWindow* view) {
  // The cast gives null for a null view and for a view of another class, so callers need just one
  // check.
  auto* own = dynamic_cast<ToolkitScriptWindow*>(view);
  return own ? own->window_ : nullptr;
}

int ToolkitScriptWindow::GetId() {
  return window_->GetId();
}

bool ToolkitScriptWindow::IsShown() {
  return window_->IsShown();
}

ScriptWindow* ToolkitScriptWindow::GetParent() {
  // Asking for the parent may create its view; a window without a parent gives null.
  return Of(window_->GetParent());
}

void ToolkitScriptWindow::Show(bool show) {
  window_->Show(show);
}

void ToolkitScriptWindow::Enable(bool enable) {
  window_->Enable(enable);
}

void ToolkitScriptWindow::SetFocus() {
  window_->SetFocus();
}

void ToolkitScriptWindow::Move(int x, int y) {
  window_->Move(x, y);
}

void ToolkitScriptWindow::SetSize(int width, int height) {
  window_->SetSize(width, height);
}

void ToolkitScriptWindow::GetSize(int& width, int& height) {
  window_->GetSize(&width, &height);
}

void ToolkitScriptWindow::SetClientSize(int width, int height) {
  window_->SetClientSize(width, height);
}

void ToolkitScriptWindow::Reparent(ScriptWindow* parent) {
  // Without a usable new parent the window stays where it is.
  if (wxWindow* to = WindowOf(parent)) window_->Reparent(to);
}

bool ToolkitScriptWindow::IsChildWindow() {
  return dynamic_cast<ChildWindow*>(window_) != nullptr;
}

void ToolkitScriptWindow::SetVirtualSize(int width, int height) {
  // The toolkit keeps the size within the window's smallest and largest virtual size.
  window_->SetVirtualSize(width, height);
}

// This and the following methods keep nothing here; the helper is asked anew on each call.
ScriptTree* ToolkitScriptWindow::AsTree() {
  return TreeViewOf(window_);
}

ScriptSplitter* ToolkitScriptWindow::AsSplitter() {
  return SplitterViewOf(window_);
}

ScriptListBox* ToolkitScriptWindow::AsListBox() {
  return ListBoxViewOf(window_);
}

ScriptComboBox* ToolkitScriptWindow::AsComboBox() {
  return ComboBoxViewOf(window_);
}

ScriptGrid* ToolkitScriptWindow::AsGrid() {
  return GridViewOf(window_);
}

ScriptDropdownMenu* ToolkitScriptWindow::AsDropdownMenu() {
  return DropdownMenuViewOf(window_);
}
