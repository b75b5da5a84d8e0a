// The conditions of the GUI script: parsing and dispatch, the text and number comparisons, and
// the conditions about the GUI itself (controls, trees, variables, windows, the user's answer).
#include <algorithm>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/text_resolver.h"
#include "script/script_block.h"
#include "script/script_control.h"
#include "script/script_names.h"
#include "script_text.h"

using script_text::Is;
using script_text::Resolved;
using script_text::Split;
namespace names = script_names;

namespace {

bool CountIn(size_t count, std::initializer_list<size_t> accepted) {
  return std::find(accepted.begin(), accepted.end(), count) != accepted.end();
}

ScriptHost* Host() {
  return ScriptControl::GetHost();
}

ScriptWindow* Window(const CStdString& name) {
  ScriptHost* host = Host();
  return host ? host->WindowFromName(name) : nullptr;
}

ScriptTree* TreeNamed(const CStdString& name) {
  ScriptWindow* window = Window(name);
  return window ? window->AsTree() : nullptr;
}

// The value the control directory holds for the control of that name.
CStdString ControlValue(const CStdString& name) {
  ScriptHost* host = Host();
  return host ? host->GetValue(host->IdFromName(name)) : CStdString();
}

int ItemCount(const CStdString& name) {
  ScriptHost* host = Host();
  return host ? host->GetControlItemCount(name) : 0;
}

bool CheckValue(const std::vector<CStdString>& args) {
  const CStdString& subject = args[0];
  const CStdString value = subject.Left(1) == "#" ? Resolved(subject) : ControlValue(subject);
  if (Is(args[1], "in") || Is(args[1], "notin")) {
    ScriptWindow* window = Window(args[2]);
    ScriptListControl* list = window ? window->AsListControl() : nullptr;
    if (!list) return false;
    const bool found = list->FindRow(value) >= 0;
    return Is(args[1], "in") ? found : !found;
  }
  return ScriptBlock::compareText(value, Resolved(args[2]), args[1]);
}

bool IsWindowActive(const std::vector<CStdString>& args) {
  ScriptWindow* window = Window(args[0]);
  const int point = args[1].Find('.');
  if (point < 0) {
    ScriptWindow* parent = Window(args[1]);
    return window && parent && window->IsShown() && parent->IsShown() &&
           window->GetParent() == parent;
  }
  const CStdString pane = args[1].Mid(point + 1);
  const bool first = Is(pane, "left") || Is(pane, "top");
  const bool second = Is(pane, "right") || Is(pane, "bottom");
  if (!first && !second) return false;
  ScriptWindow* splitter_window = Window(args[1].Left(point));
  ScriptSplitter* splitter = splitter_window ? splitter_window->AsSplitter() : nullptr;
  if (!window || !splitter) return false;
  ScriptWindow* shown = first ? splitter->GetWindow1() : splitter->GetWindow2();
  return shown == window && window->IsShown() && splitter_window->IsShown();
}

bool PathComponentMatches(const CStdString& path_part, const CStdString& value_part) {
  if (path_part.empty()) return value_part.empty();
  if (path_part.back() == '#') {
    const CStdString stem = path_part.Left(path_part.GetLength() - 1);
    return value_part.Left(stem.GetLength()).EqualsNoCase(stem.c_str());
  }
  return value_part.EqualsNoCase(path_part.c_str());
}

bool IsTreeItemSelected(const std::vector<CStdString>& args) {
  if (!TreeNamed(args[0])) return false;
  const CStdString current = ControlValue(args[0]);
  const CStdString& path = args[1];
  if (current.EqualsNoCase(path.c_str())) return true;
  std::vector<CStdString> value_parts = Split(current, '.');
  const std::vector<CStdString> path_parts = Split(path, '.');
  if (args.size() == 3 && Is(args[2], "all")) value_parts.resize(path_parts.size());
  if (value_parts.size() != path_parts.size()) return false;
  for (size_t i = 0; i < path_parts.size(); ++i)
    if (!PathComponentMatches(path_parts[i], value_parts[i])) return false;
  return true;
}

bool IsTreeItemChecked(const std::vector<CStdString>& args, bool full) {
  ScriptTree* tree = TreeNamed(args[0]);
  if (!tree) return false;
  CStdString key = args.size() == 2 ? args[1] : ControlValue(args[0]);
  const TreeItem item = tree->FindItem(key, false);
  if (!IsValidTreeItem(item)) return false;
  return full ? tree->IsItemFullChecked(item) : tree->IsItemChecked(item);
}

bool TreeNotChecked(const std::vector<CStdString>& args) {
  ScriptTree* tree = TreeNamed(args[0]);
  if (!tree) return false;
  for (TreeItem child : tree->GetChildren(tree->GetRootItem()))
    if (tree->IsItemChecked(child)) return false;
  return true;
}

bool PromptMessage(const std::vector<CStdString>& args) {
  long style = kDialogYesNo;
  if (args.size() == 3) {
    if (Is(args[2], "YesNo"))
      style = kDialogYesNo | kDialogNoDefault | kDialogIconQuestion;
    else if (Is(args[2], "OkCancel"))
      style = kDialogOk | kDialogCancel | kDialogCentre;
  }
  const int answer =
      ScriptControl::ShowMessageBox(nullptr, ResolveText(args[0]), ResolveText(args[1]), style);
  return answer == kAnswerYes || answer == kAnswerOk;
}

}  // namespace

bool ScriptBlock::compareText(CStdString value, CStdString operand, const CStdString& op) {
  if (Is(operand, "empty")) operand.clear();
  value.Trim();
  operand.Trim();
  if (Is(op, "eq")) return value.EqualsNoCase(operand.c_str());
  if (Is(op, "ne")) return !value.EqualsNoCase(operand.c_str());
  if (Is(op, "lt")) return script_text::Lower(value) < script_text::Lower(operand);
  if (Is(op, "gt")) return script_text::Lower(value) > script_text::Lower(operand);
  if (Is(op, "includes")) return value.find(operand) != std::string::npos;
  if (Is(op, "begins")) return value.compare(0, operand.size(), operand) == 0;
  if (Is(op, "ends"))
    return value.size() >= operand.size() &&
           value.compare(value.size() - operand.size(), operand.size(), operand) == 0;
  return false;
}

bool ScriptBlock::compareNumber(std::int32_t number, const CStdString& op, std::int32_t value) {
  if (Is(op, "eq")) return number == value;
  if (Is(op, "ne")) return number != value;
  if (Is(op, "lt")) return number < value;
  if (Is(op, "gt")) return number > value;
  return false;
}

void ScriptBlock::store(const CStdString& variable, const CStdString& value) {
  if (variables_) (*variables_)[variable] = value;
}

bool ScriptBlock::evalCondition(const CStdString& condition) {
  CStdString action;
  if (!parseAction(condition, action) || action.empty()) {
    GetDebugLog() << "ScriptBlock::evalCondition: parseAction failed for : " << condition
                  << std::endl;
    return false;
  }
  std::vector<CStdString> args = Split(action, ',');
  const CStdString name = args.empty() ? CStdString() : args[0];
  if (!args.empty()) args.erase(args.begin());
  if (Is(name, names::kTrue)) return true;
  bool result = false;
  if (evalGuiCondition(name, args, result)) return result;
  if (evalSystemCondition(name, args, result)) return result;
  GetDebugLog() << "ScriptBlock::evalCondition: Action name is invalid: " << name << std::endl;
  return false;
}

bool ScriptBlock::evalGuiCondition(const CStdString& name, const std::vector<CStdString>& args,
                                   bool& result) {
  const size_t n = args.size();
  result = false;
  if (Is(name, names::kCheckValue)) {
    if (n == 3) result = CheckValue(args);
  } else if (Is(name, names::kCheckVariable)) {
    if (n == 3 && variables_)
      result = compareText((*variables_)[args[0]], Resolved(args[2]), args[1]);
  } else if (Is(name, names::kCheckSize)) {
    if (n == 3)
      result = compareText(CStdString(std::to_string(ItemCount(args[0]))), args[2], args[1]);
  } else if (Is(name, names::kCheckLength)) {
    if (n == 3)
      result = compareNumber(ItemCount(args[0]), args[1], script_text::ToInt(Resolved(args[2])));
  } else if (Is(name, names::kFindSubstring)) {
    if (n == 2) {
      CStdString text = Resolved(args[0]);
      CStdString part = Resolved(args[1]);
      result = text.MakeUpper().find(part.MakeUpper()) != std::string::npos;
    }
  } else if (Is(name, names::kIsRebootSet)) {
    result = reboot_indication_ && *reboot_indication_ != 0;
  } else if (Is(name, names::kIsWindowActive)) {
    if (n == 2) result = IsWindowActive(args);
  } else if (Is(name, names::kPromptMessage)) {
    if (CountIn(n, {2, 3})) result = PromptMessage(args);
  } else if (Is(name, names::kIsTreeItemSelected)) {
    if (CountIn(n, {2, 3})) result = IsTreeItemSelected(args);
  } else if (Is(name, names::kIsTreeItemChecked)) {
    if (CountIn(n, {1, 2})) result = IsTreeItemChecked(args, false);
  } else if (Is(name, names::kIsTreeItemFullChecked)) {
    if (CountIn(n, {1, 2})) result = IsTreeItemChecked(args, true);
  } else if (Is(name, names::kDoesTreeNodeExists)) {
    if (n == 2) {
      ScriptTree* tree = TreeNamed(args[0]);
      CStdString key = args[1];
      result = tree && IsValidTreeItem(tree->FindItem(key, false));
    }
  } else if (Is(name, names::kTreeNotChecked)) {
    if (n == 1) result = TreeNotChecked(args);
  } else {
    return false;
  }
  return true;
}
