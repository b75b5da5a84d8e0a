// The built-in commands of the GUI script: windows, message boxes, lists, combo boxes and grids,
// the window stack, sections, help, test pages, the shell and folders. The tree commands and
// the program starts have files of their own.
#include <algorithm>

#include <windows.h>
#include <shellapi.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/launcher.h"
#include "engine/foundation/printer_op.h"
#include "engine/foundation/restart_handling.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/text_resolver.h"
#include "script/script_control.h"
#include "script/script_names.h"
#include "script_text.h"

using script_text::Is;
using script_text::Resolved;
using script_text::Split;
using script_text::ToInt;
namespace names = script_names;

namespace {

// Runs started by RunSection that are in progress.
int section_depth = 0;

void Invalid(const char* command) {
  GetDebugLog() << "ScriptControl::RunScript:" << command << ": Invalid parameters." << std::endl;
}

ScriptWindow* Window(const CStdString& name) {
  ScriptHost* host = ScriptControl::GetHost();
  return host ? host->WindowFromName(name) : nullptr;
}

ScriptBoxData* BoxDataOf(ScriptWindow* window) {
  if (!window) return nullptr;
  if (ScriptComboBox* combo = window->AsComboBox()) return combo->GetBoxData();
  if (ScriptListBox* list = window->AsListBox()) return list->GetBoxData();
  return nullptr;
}

void ShowMessage(std::vector<CStdString>& p) {
  long style = kDialogOk;
  if (Is(p[2], "Cancel"))
    style = kDialogCancel;
  else if (Is(p[2], "Error"))
    style = kDialogIconExclamation;
  ScriptControl::ShowMessageBox(nullptr, Resolved(p[0]), ResolveText(p[1]), style);
}

void SetValue(std::vector<CStdString>& p) {
  p.resize(2);
  CStdString value;
  if (!ScriptControl::ResolveScriptString(p[1], value)) {
    GetDebugLog() << "ScriptControl::RunScript:SetValue: Unable to resolve script string : " << p[1]
                  << std::endl;
    return;
  }
  if (ScriptHost* host = ScriptControl::GetHost()) host->SetControlValue(p[0], value);
}

void SetBoxParameters(std::vector<CStdString>& p) {
  ScriptWindow* window = Window(p[0]);
  ScriptBoxData* data = BoxDataOf(window);
  if (!data) return;
  const bool refresh = Is(p[2], "refresh");
  const bool soft = Is(p[2], "softRefresh");
  std::vector<CStdString> pieces = Split(Resolved(p[1]), '|');
  for (CStdString& piece : pieces) ScriptControl::ResolveScriptString(CStdString(piece), piece);
  data->SetParameters(pieces);
  if (!refresh && !soft) return;
  if (ScriptComboBox* combo = window->AsComboBox())
    combo->RefreshFromData();
  else if (ScriptListBox* list = window->AsListBox())
    list->RefreshFromData(soft, true);
}

void RefreshGrid(std::vector<CStdString>& p) {
  ScriptWindow* window = Window(p[0]);
  ScriptGrid* grid = window ? window->AsGrid() : nullptr;
  if (!grid) return;
  p.resize(2);
  if (!p[1].empty() && !Is(p[1], "LangMismatch")) return;
  if (grid->RefillLanguageData()) grid->Redraw();
}

// A range of rows or columns: "*" for all of them, else one decimal index.
void Range(const CStdString& text, int count, int& first, int& last) {
  if (text == "*") {
    first = 0;
    last = count - 1;
  } else {
    first = last = ToInt(text);
  }
}

// Replaces field `column` of a row's "|"-separated cells; a row with fewer fields stays.
void ReplaceField(CStdString& entry, int column, const CStdString& value) {
  size_t start = 0;
  for (int i = 0; i < column; ++i) {
    const size_t bar = entry.find('|', start);
    if (bar == std::string::npos) return;
    start = bar + 1;
  }
  const size_t end = entry.find('|', start);
  entry.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
}

void UpdateListValue(std::vector<CStdString>& p) {
  const CStdString rows_text = Resolved(p[1]);
  const CStdString columns_text = Resolved(p[2]);
  const CStdString values_text = Resolved(p[3]);
  ScriptWindow* window = Window(p[0]);
  ScriptListBox* list = window ? window->AsListBox() : nullptr;
  ScriptBoxData* data = list ? list->GetBoxData() : nullptr;
  if (!data) return;
  std::vector<CStdString> entries;
  data->GetValue(entries);
  // Rows are indexes into the box data; the list may show fewer.
  const int row_count = std::min<int>(list->GetItemCount(), static_cast<int>(entries.size()));
  int first_row, last_row, first_column, last_column;
  Range(rows_text, row_count, first_row, last_row);
  Range(columns_text, list->GetColumnCount(), first_column, last_column);
  const std::vector<CStdString> values = Split(values_text, '|');
  const int selected = list->GetFirstSelected();
  const int field_count = entries.empty() ? 0 : static_cast<int>(Split(entries[0], '|').size());
  if (values.empty() || first_column < 0 || last_column >= field_count || first_row < 0 ||
      last_row >= row_count || first_row > last_row || first_column > last_column)
    return;
  size_t index = 0;
  for (int row = first_row; row <= last_row; ++row)
    for (int column = first_column; column <= last_column; ++column, ++index)
      if (index < values.size()) ReplaceField(entries[row], column, values[index]);
  data->SetValue(entries);
  list->RefreshFromData(true, false);
  list->SelectRow(selected);
}

void AddValue(std::vector<CStdString>& p) {
  const bool soft = p.size() == 3 && Is(p[2], "softRefresh");
  const bool trim = p.size() == 4 && Is(p[3], "trimSpace");
  CStdString joined;
  bool first = true;
  for (const CStdString& piece : Split(p[1], '|')) {
    CStdString value = Resolved(piece);
    if (trim) value.Replace(" ", "");
    joined += (first ? "" : "|") + value;
    first = false;
  }
  if (ScriptHost* host = ScriptControl::GetHost())
    host->AddValueToControl(p[0], ResolveText(joined), soft);
}

void ShowOrEnable(std::vector<CStdString>& p, const char* command, bool show) {
  if (p.size() != 2) {
    Invalid(command);
    return;
  }
  ScriptWindow* target = Window(p[0]);
  if (!target) {
    GetDebugLog() << "ScriptControl::RunScript:" << command << ": Window is invalid : " << p[0]
                  << std::endl;
    return;
  }
  const bool on = Is(p[1], "true");
  if (show)
    target->Show(on);
  else
    target->Enable(on);
}

void GoBack(ScriptWindow* window) {
  ScriptApplication* app = ScriptControl::GetApplication();
  if (!app || app->GetWindowStack().empty()) return;
  std::vector<CStdString>& stack = app->GetWindowStack();
  const CStdString entry = stack.back();
  stack.pop_back();
  const std::vector<CStdString> fields = Split(entry, ',');
  if (fields.size() != 2) return;
  if (fields[0].empty() || fields[1].empty()) {
    GetDebugLog() << "ScriptControl::RunScript:GoBack: Problem with stored windows." << std::endl;
    return;
  }
  ScriptControl::changeWindow(window, fields[0], fields[1], false);
}

void ResizeWindow(std::vector<CStdString>& p) {
  ScriptWindow* target = Window(p[0]);
  if (!target) return;
  const int width = ToInt(p[1]);
  const int height = ToInt(p[2]);
  if (target->IsChildWindow())
    target->SetVirtualSize(width, height);
  else
    target->SetSize(width, height);
}

void PrintTestPage(std::vector<CStdString>& p) {
  if (p.empty() || p.size() > 2) return;
  const CStdString printer = Resolved(p[0]);
  if (p.size() == 1) {
    PrinterOp::PrintSystemTestPage(printer);
    return;
  }
  ScriptHost* host = ScriptControl::GetHost();
  if (!host) return;
  if (host->PrintTestPage(printer, printer, Resolved(p[1])) == PrintOutcome::kPrinterError)
    GetDebugLog() << "ScriptControl::RunScript:PrintImageTestPage: Printer not setup properly"
                  << std::endl;
}

// Only a full path below its drive or share root may be wiped: never a root, a relative
// folder, or one that climbs out of its root.
bool IsWipeableFolder(const CStdString& text, PathObject& folder) {
  folder = PathObject();
  folder.SetDirectory(text.c_str());
  CStdString root, rest;
  SplitPathRoot(folder, root, rest);
  if (root.empty() || rest.size() < 2 || rest[0] != '\\') return false;
  for (const CStdString& part : Split(rest.Mid(1), '\\'))
    if (part.empty() || part == "." || part == ".." ||
        part.find_first_of("*?") != std::string::npos)
      return false;
  return true;
}

void DeleteDir(std::vector<CStdString>& p) {
  CStdString text;
  PathObject folder;
  if (!ScriptControl::ResolveScriptString(p[0], text) || !IsWipeableFolder(text, folder)) {
    GetDebugLog() << "ScriptControl::RunScript:DeleteDir: Invalid folder : " << text << std::endl;
    return;
  }
  WipeOutDirectory(folder);
}

}  // namespace

bool ScriptControl::runBuiltIn(const CStdString& name, std::vector<CStdString>& p,
                               ScriptWindow* window, bool& stop) {
  const size_t n = p.size();
  ScriptHost* host = GetHost();
  ScriptApplication* app = GetApplication();
  if (Is(name, names::kBreak)) {
    stop = true;
  } else if (Is(name, names::kExitApp)) {
    if (n == 1 || n == 2) {
      rebootRequired = n == 2 && Is(p[1], "reboot");
      if (app) app->ExitApp(Is(p[0], "prompt"));
    }
  } else if (Is(name, names::kShowMessage)) {
    if (n == 3)
      ShowMessage(p);
    else
      Invalid(names::kShowMessage);
  } else if (Is(name, names::kSetValue)) {
    if (n >= 1)
      SetValue(p);
    else
      Invalid(names::kSetValue);
  } else if (Is(name, names::kSetMaxSize)) {
    CStdString length;
    if (n == 2 && ResolveScriptString(p[1], length) && host) host->SetEditMaxLength(p[0], length);
  } else if (Is(name, names::kSetBoxParameters)) {
    if (n == 3) SetBoxParameters(p);
  } else if (Is(name, names::kRefreshGrid)) {
    if (n >= 1) RefreshGrid(p);
  } else if (Is(name, names::kClearControl)) {
    if (n != 1)
      Invalid(names::kClearControl);
    else if (host)
      host->ClearNamedControl(p[0]);
  } else if (Is(name, names::kRemoveData)) {
    CStdString row;
    if (n != 2)
      Invalid(names::kRemoveData);
    else if (ResolveScriptString(p[1], row) && host)
      host->RemoveListItem(p[0], row, true);
  } else if (Is(name, names::kUpdateListValue)) {
    if (n == 4)
      UpdateListValue(p);
    else
      Invalid(names::kUpdateListValue);
  } else if (Is(name, names::kAddValue)) {
    if (n >= 2 && n <= 4)
      AddValue(p);
    else
      Invalid(names::kAddValue);
  } else if (Is(name, names::kEnableWindow)) {
    ShowOrEnable(p, names::kEnableWindow, false);
  } else if (Is(name, names::kHideMainFrame) || Is(name, names::kShowMainFrame)) {
    if (ScriptWindow* top = app ? app->GetTopWindow() : nullptr)
      top->Show(Is(name, names::kShowMainFrame));
  } else if (Is(name, names::kShowWindow)) {
    ShowOrEnable(p, names::kShowWindow, true);
  } else if (Is(name, names::kPopupWindow)) {
    if (n == 1 && app)
      app->RunPopupWindow(window, p[0]);
    else
      Invalid(names::kPopupWindow);
  } else if (Is(name, names::kChangeWindow)) {
    if (n == 2 || n == 3)
      changeWindow(window, p[0], p[1], n == 3 && Is(p[2], "capture"));
    else
      Invalid(names::kChangeWindow);
  } else if (Is(name, names::kShowMenu)) {
    if (n >= 1) {
      ScriptWindow* target = Window(p[0]);
      if (ScriptDropdownMenu* menu = target ? target->AsDropdownMenu() : nullptr)
        menu->ShowMenu();
      else
        GetDebugLog() << "ScriptControl::RunScript:ShowMenu: Window is invalid : " << p[0]
                      << std::endl;
    }
  } else if (Is(name, names::kGoBack)) {
    GoBack(window);
  } else if (Is(name, names::kSetFocus)) {
    if (n != 1) {
      Invalid(names::kSetFocus);
    } else if (ScriptWindow* target = Window(p[0])) {
      target->SetFocus();
    } else {
      GetDebugLog() << "ScriptControl::RunScript:SetFocus: Control is invalid : " << p[0]
                    << std::endl;
    }
  } else if (Is(name, names::kRunSection)) {
    if (n == 1) {
      if (section_depth >= kMaxSectionDepth) {
        GetDebugLog() << "ScriptControl::RunScript:RunSection: Sections nested too deeply: " << p[0]
                      << std::endl;
        stop = true;
      } else {
        parseSection(p[0]);
        ++section_depth;
        const bool finished = RunScript(window);
        --section_depth;
        stop = !finished;
      }
    }
  } else if (Is(name, names::kMoveWindow)) {
    ScriptWindow* target = n == 3 ? Window(p[0]) : nullptr;
    if (target) target->Move(ToInt(p[1]), ToInt(p[2]));
  } else if (Is(name, names::kResizeWindow)) {
    if (n == 3) ResizeWindow(p);
  } else if (Is(name, names::kPrintTestPage)) {
    PrintTestPage(p);
  } else if (Is(name, names::kOpenHelpFile)) {
    if (n == 3)
      ShowHelp(nullptr, Resolved(p[0]), static_cast<UINT>(ToInt(p[1])),
               static_cast<ULONG_PTR>(ToInt(p[2])));
  } else if (Is(name, names::kRunProgram) || Is(name, names::kRunProgramAsUser)) {
    if (n >= 1) runProgram(Is(name, names::kRunProgramAsUser), p);
  } else if (Is(name, names::kRunShell)) {
    const CStdString target = n == 1 ? Resolved(p[0]) : CStdString();
    if (!target.empty())
      ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  } else if (Is(name, names::kDeleteDir)) {
    if (n == 1) DeleteDir(p);
  } else {
    return runTreeCommand(name, p, window);
  }
  return true;
}
