// The tree writers of the uninstall script: the user's choices in a check-box tree become
// sections and keys of the script, hidden items included when they count as chosen.
#include <algorithm>

#include "engine/foundation/ini_section.h"
#include "script/script_control.h"
#include "script_text.h"

namespace {

// Sections listed here get the items' value texts instead of state digits; exact comparison.
bool Listed(const std::vector<CStdString>& values, const CStdString& section) {
  return std::find(values.begin(), values.end(), section) != values.end();
}

// The name used in the script wins over the tree key when it is set. The result refers into the
// record, so it must not outlive it.
const CStdString& IniKey(const TreeRecord& record) {
  return record.scriptName.empty() ? record.key : record.scriptName;
}

}  // namespace

// Writes the children of an item as entries of one section and then calls itself for each child,
// with that child's script key as the next section. The item itself is written by its parent's
// call, so the starting item gets no entry of its own.
void ScriptControl::writeTreeToScript(IniFile& script, ScriptTree* tree, TreeItem item,
                                      CStdString section, std::vector<CStdString> values) {
  if (!tree || !IsValidTreeItem(item)) return;
  const bool is_root = item == tree->GetRootItem();
  if (const TreeRecord* data = tree->GetItemData(item)) {
    // Hidden copies are considered for the root in any state, but for other items only when fully
    // checked; partly checked is not enough. This stands before the test for children, so that a
    // leaf can still bring its hidden copies.
    if (is_root || tree->GetItemState(item) == kTreeStateChecked)
      for (const TreeRecord& hidden : data->hiddenCopies)
        writeHiddenTreeItem(script, tree, hidden, *data, values);
  }
  const std::vector<TreeItem> children = tree->GetChildren(item);
  // Leaves return before CreateSection, so they leave no empty section behind.
  if (children.empty()) return;
  IniSection* target_section = script.CreateSection(section);
  for (TreeItem child : children) {
    const TreeRecord* data = tree->GetItemData(child);
    if (!data) continue;
    const CStdString key = IniKey(*data);
    const int state = tree->GetItemState(child);
    CStdString value = state == kTreeStatePartlyChecked ? "1"
                       : state == kTreeStateChecked     ? "2"
                                                        : "0";
    if (Listed(values, section)) value = data->labelValue;
    // A record with an origin, such as one moved by the "virtual" reparenting, goes to that
    // section instead of its tree parent's.
    IniSection* target = data->origin.empty() ? target_section : script.CreateSection(data->origin);
    // An item without a check state gets no entry, but its children are still visited. For a
    // checked child "A.B" without scriptName or origin, the section gets A.B=2 and its children go
    // to [A.B].
    if (state != kTreeStateNone) target->AddValue(key, value);
    writeTreeToScript(script, tree, child, key, values);
  }
}

// Writes a hidden record that has no tree item of its own beside its parent's entries, if it
// counts as chosen. Its nested copies follow with this record as their parent; an unchosen record
// cuts off the whole branch below it.
void ScriptControl::writeHiddenTreeItem(IniFile& script, ScriptTree* tree, const TreeRecord& record,
                                        const TreeRecord& parent, std::vector<CStdString> values) {
  if (!isTreeItemChosen(tree, record.key)) return;
  IniSection* section = script.CreateSection(IniKey(parent));
  CStdString value = (record.attributes & kAttrManualFullCheck) ? "2" : "0";
  if (Listed(values, parent.key)) value = record.labelValue;
  if (!record.origin.empty()) section = script.CreateSection(record.origin);
  section->AddValue(IniKey(record), value);
  for (const TreeRecord& hidden : record.hiddenCopies)
    writeHiddenTreeItem(script, tree, hidden, record, values);
}

bool ScriptControl::isTreeItemChosen(ScriptTree* tree, const CStdString& key) {
  std::set<CStdString> evaluating;
  return isTreeItemChosen(tree, key, evaluating);
}

bool ScriptControl::isTreeItemChosen(ScriptTree* tree, const CStdString& key,
                                     std::set<CStdString>& evaluating) {
  // Dependencies that lead back to a key already being decided count as chosen, so that a
  // cycle of dependencies ends.
  const CStdString lower = script_text::Lower(key);
  // Keys are compared in lower case, so "A.B" and "a.b" are one key and cannot keep a cycle going.
  if (!evaluating.insert(lower).second) return true;
  const TreeItem root = tree->GetRootItem();
  TreeItem anchor = root;
  TreeItem found = kInvalidTreeItem;
  const TreeRecord* record = tree->FindChildByName(anchor, key, found);
  // A key without a record counts as chosen, so a dependency on an unknown item does not block
  // anything.
  bool result = true;
  if (record) {
    // A hidden record is judged by the state of its anchor item, a visible one by its own state.
    // An anchor that is still the root passes in any state.
    const int state =
        (record->attributes & kAttrHidden) ? tree->GetItemState(anchor) : tree->GetItemState(found);
    result = state == kTreeStateChecked || anchor == root;
    const std::vector<CStdString> dependencies = record->dependencies;
    for (const CStdString& dependency : dependencies) {
      // Every dependency must be chosen as well; the first that is not settles the answer.
      if (!isTreeItemChosen(tree, dependency, evaluating)) {
        result = false;
        break;
      }
    }
  }
  // The set holds only the chain now being decided. A key met again through another branch is
  // therefore decided anew and not taken for a cycle.
  evaluating.erase(lower);
  return result;
}
