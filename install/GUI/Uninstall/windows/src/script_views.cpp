#include "windows/script_views.h"

#include "windows/combo_box.h"
#include "windows/dropdown_menu.h"
#include "windows/grid_control.h"
#include "windows/list_box.h"
#include "windows/splitter_window.h"

ScriptListBox* ListBoxViewOf(wxWindow* window) {
  auto* list = dynamic_cast<ListBox*>(window);
  return list ? list->GetScriptView() : nullptr;
}

ScriptComboBox* ComboBoxViewOf(wxWindow* window) {
  auto* combo = dynamic_cast<ComboBox*>(window);
  return combo ? combo->GetScriptView() : nullptr;
}

ScriptGrid* GridViewOf(wxWindow* window) {
  auto* grid = dynamic_cast<GridControl*>(window);
  return grid ? grid->GetScriptView() : nullptr;
}

ScriptSplitter* SplitterViewOf(wxWindow* window) {
  auto* splitter = dynamic_cast<SplitterWindow*>(window);
  return splitter ? splitter->GetScriptView() : nullptr;
}

ScriptDropdownMenu* DropdownMenuViewOf(wxWindow* window) {
  auto* menu = dynamic_cast<DropdownMenu*>(window);
  return menu ? menu->GetScriptView() : nullptr;
}
