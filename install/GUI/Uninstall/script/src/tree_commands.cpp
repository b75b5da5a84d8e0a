// The script commands on the check-box trees: adding, labelling, deleting, enabling, expanding,
// checking, selecting, hiding and moving items, toggling related items, and the window that a
// tree item links to.
#include "engine/foundation/debug_log.h"
#include "engine/foundation/text_resolver.h"
#include "script/script_control.h"
#include "script/script_names.h"
#include "script_text.h"

using script_text::Is;
using script_text::Resolved;
using script_text::Split;
namespace names = script_names;

namespace {

// Looks the window up by name on the script host and asks it for its tree side. The result is null
// when there is no host, no window of that name, or the window is not a tree. The window is handed
// back through the second parameter even when it has no tree, so callers must test the returned
// tree and not the window.
ScriptTree* TreeNamed(const CStdString& name, ScriptWindow** window = nullptr) {
  ScriptHost* host = ScriptControl::GetHost();
  ScriptWindow* found = host ? host->WindowFromName(name) : nullptr;
  if (window) *window = found;
  return found ? found->AsTree() : nullptr;
}

TreeItem Find(ScriptTree* tree, CStdString key) {
  return tree->FindItem(key, false);
}

void AddTreeItem(ScriptTree* tree, const std::vector<CStdString>& p) {
  const size_t n = p.size();
  // Options are read by position and each is guarded by the parameter count, so a short list falls
  // back to the defaults: not independent, with image, not expanded. An image is on unless the
  // eighth parameter says "noImage".
  const bool independent = n >= 6 && Is(p[5], "independent");
  const bool child_independent = n >= 7 && Is(p[6], "childIndep");
  const bool image = !(n >= 8 && Is(p[7], "noImage"));
  const bool expand = n >= 9 && Is(p[8], "expand");
  CStdString text;
  // A text that cannot be resolved stops the command before the tree is touched, so no item
  // without a label is added.
  if (!ScriptControl::ResolveScriptString(p[2], text)) {
    GetDebugLog() << "ScriptControl::RunScript:AddTreeItem: Unable to resolve script string : "
                  << p[2] << std::endl;
    return;
  }
  const TreeItem item =
      tree->AddItem(p[1], ResolveText(text), p[3], image, independent, child_independent);
  // The parent is expanded, not the new item, so that the new item comes into view.
  if (expand && IsValidTreeItem(item)) tree->Expand(tree->GetItemParent(item));
}

// Follows the link stored with the selected item. A link "Page;Split.left" becomes
// changeWindow(running, "Page", "Split.left", false). Without a selection, a record or a semicolon
// nothing happens. The false means that the displaced window is not pushed on the stack that
// GoBack uses.
void ChangeTreeWindow(ScriptTree* tree, ScriptWindow* running) {
  const TreeItem selected = tree->GetSelection();
  const TreeRecord* data = IsValidTreeItem(selected) ? tree->GetItemData(selected) : nullptr;
  if (!data) return;
  const CStdString link = data->GetWindowLink();
  const int semicolon = link.Find(';');
  if (semicolon < 0) return;
  ScriptControl::changeWindow(running, link.Left(semicolon), link.Mid(semicolon + 1), false);
}

// Clears the tree's stored value and selects the item, so that the selection handler stores
// the item's key again.
void Reselect(ScriptTree* tree, ScriptWindow* window, TreeItem item) {
  // The window must not be null here. Both callers pass the one that TreeNamed filled in, which is
  // set whenever a tree was found.
  if (ScriptHost* host = ScriptControl::GetHost()) host->SetValue(window->GetId(), "");
  tree->SelectItem(item);
}

// Selects the item of a given key or, without a key, the first item the user can see. It then
// posts the selection change for the running window, which the save command does not do, although
// both go through Reselect.
void SelectTreeItem(ScriptTree* tree, ScriptWindow* window, const std::vector<CStdString>& p,
                    ScriptWindow* running) {
  const CStdString key = p.size() == 2 ? Resolved(p[1]) : CStdString();
  TreeItem item;
  // A key that is given but not found does not fall back to the first item; the validity test
  // below ends the command. Only a missing or empty key takes the other branches.
  if (!key.empty()) {
    item = Find(tree, key);
  } else if (tree->HidesRoot()) {
    const std::vector<TreeItem> children = tree->GetChildren(tree->GetRootItem());
    item = children.empty() ? kNullTreeItem : children.front();
    if (IsValidTreeItem(item)) tree->EnsureVisible(item);
  } else {
    item = tree->GetRootItem();
  }
  if (!IsValidTreeItem(item)) return;
  Reselect(tree, window, item);
  tree->PostSelectionChanged(running);
}

void SetTreeItemText(ScriptTree* tree, const std::vector<CStdString>& p) {
  const CStdString key = Resolved(p[1]);
  const TreeItem item = Find(tree, key);
  if (!IsValidTreeItem(item)) return;
  // With two parameters the label comes from the key itself: key "Tools.Viewer" gives the source
  // "@Tools.Viewer". With three parameters the third is the source. Both pass through Resolved and
  // then ResolveText.
  const CStdString source = p.size() == 2 ? "@" + key : p[2];
  tree->SetItemText(item, ResolveText(Resolved(source)));
}

// Anything but "true" as the third parameter disables the item. The caller has already checked
// that there are three or four parameters, so p[2] can be read.
void EnableTreeItem(ScriptTree* tree, TreeItem item, const std::vector<CStdString>& p) {
  tree->EnableItem(item, Is(p[2], "true"));
  if (p.size() != 4) return;
  // The optional fourth word changes the state after the enabling. "available" only lifts the
  // unavailable state and leaves the item unchecked; an item that is already checked or partly
  // checked keeps its state.
  if (Is(p[3], "check"))
    tree->CheckItem(item, true, true, false);
  else if (Is(p[3], "unavailable"))
    tree->SetItemState(item, kTreeStateUnavailable);
  else if (Is(p[3], "available") && tree->GetItemState(item) == kTreeStateUnavailable)
    tree->SetItemState(item, kTreeStateUnchecked);
}

// Gives related items the opposite of this item's check state. For an item named "X" and the list
// "A|B#", the targets are "A.X" and then "B0.X", "B1.X" and so on.
void ToggleTreeItems(ScriptTree* tree, const std::vector<CStdString>& p) {
  const CStdString key = Resolved(p[1]);
  const TreeItem item = Find(tree, key);
  const TreeRecord* data = IsValidTreeItem(item) ? tree->GetItemData(item) : nullptr;
  if (!data) return;
  // The state is read once, before any target changes, so all targets get the same new state even
  // if checking one of them affects this item.
  const bool checked = tree->IsItemChecked(item);
  const CStdString name = data->name;
  auto set = [&](const CStdString& target_key) {
    const TreeItem target = Find(tree, target_key);
    // The false for a missing target is what ends the numbered loop below; a plain piece ignores
    // it.
    if (!IsValidTreeItem(target)) return false;
    tree->CheckItem(target, !checked, false, false);
    return true;
  };
  for (const CStdString& piece : Split(p[2], '|')) {
    const CStdString pattern = piece + "." + name;
    if (piece.Find('#') < 0) {
      set(pattern);
      continue;
    }
    // Counts up from 0 until a key is missing, so numbers must follow one another: with "B0.X" and
    // "B2.X" but no "B1.X", the loop never reaches "B2.X".
    for (int number = 0;; ++number) {
      CStdString numbered = pattern;
      numbered.Replace("#", std::to_string(number).c_str());
      // The item that started the toggle is skipped without ending the count, so it keeps its own
      // state while higher numbers are still reached.
      if (numbered.EqualsNoCase(key.c_str())) continue;
      if (!set(numbered)) break;
    }
  }
}

// Gives an item a new parent, either on paper ("virtual") or in the tree itself ("physical"). Both
// keys are used as written, without resolving. Any other word in the fourth parameter changes
// nothing.
void ReparentTreeItem(ScriptTree* tree, const std::vector<CStdString>& p) {
  const size_t n = p.size();
  const TreeItem item = Find(tree, p[1]);
  if (!IsValidTreeItem(item)) return;
  const TreeItem parent = Find(tree, p[2]);
  if (!IsValidTreeItem(parent)) {
    // When the parent does not exist the item stays where it is. It is hidden only if "hideOnFail"
    // stands as the sixth of exactly six parameters.
    if (n == 6 && Is(p[5], "hideOnFail")) tree->HideItem(item, true);
    return;
  }
  TreeRecord* data = tree->GetItemData(item);
  const TreeRecord* parent_data = tree->GetItemData(parent);
  if (!data || !parent_data) return;
  // Naming the tree itself as the parent means the top level, where the key is the bare name.
  // Otherwise the name "Viewer" under "Tools" gives "Tools.Viewer".
  const CStdString new_key =
      p[2].EqualsNoCase(tree->GetTreeName().c_str()) ? data->name : p[2] + "." + data->name;
  if (Is(p[3], "virtual")) {
    // The item keeps its place in the tree; only its record changes. The tree writer uses this key
    // for the entry when the record has no scriptName, and again as the section of the item's
    // children.
    data->key = new_key;
    // The section that the tree writer fills with the new parent's children.
    data->SetOrigin(parent_data->scriptName.empty() ? parent_data->key : parent_data->scriptName);
  } else if (Is(p[3], "physical")) {
    tree->ReparentItem(item, parent, n >= 5 && Is(p[4], "keepPath"));
  }
}

}  // namespace

// Checks one item or, with recurse, the whole branch from the top down. The root is never checked
// itself and only serves as a starting point, so a call on the root without recurse changes
// nothing.
void ScriptControl::checkTreeItems(ScriptTree* tree, TreeItem item, bool check, bool recurse,
                                   bool include_disabled) {
  if (item != tree->GetRootItem()) tree->CheckItem(item, check, true, include_disabled);
  if (!recurse) return;
  for (TreeItem child : tree->GetChildren(item))
    checkTreeItems(tree, child, check, true, include_disabled);
}

// Returns true as soon as the name is a tree command, even if the count is wrong, the tree is
// missing or the item is not found; those cases end silently here. False means only that the name
// is not in this chain.
bool ScriptControl::runTreeCommand(const CStdString& name, std::vector<CStdString>& p,
                                   ScriptWindow* window) {
  const size_t n = p.size();
  ScriptWindow* tree_window = nullptr;
  // The count is tested before p[0] is read, so an empty parameter list gives a null tree and no
  // access past the end.
  auto tree_for = [&](bool count_ok) -> ScriptTree* {
    return count_ok ? TreeNamed(p[0], &tree_window) : nullptr;
  };
  // The item of the key as written, for the commands that take one.
  auto item_of = [&](ScriptTree* tree) { return tree ? Find(tree, p[1]) : kInvalidTreeItem; };

  if (Is(name, names::kAddTreeItem)) {
    if (ScriptTree* tree = tree_for(n >= 4 && n <= 10)) AddTreeItem(tree, p);
  } else if (Is(name, names::kChangeTreeWindow)) {
    if (ScriptTree* tree = tree_for(n == 1)) ChangeTreeWindow(tree, window);
  } else if (Is(name, names::kSaveTree)) {
    if (ScriptTree* tree = tree_for(n == 1)) {
      const TreeItem selected = tree->GetSelection();
      if (IsValidTreeItem(selected)) Reselect(tree, tree_window, selected);
    }
  } else if (Is(name, names::kSetTreeItemText)) {
    if (ScriptTree* tree = tree_for(n == 2 || n == 3)) SetTreeItemText(tree, p);
  } else if (Is(name, names::kDeleteTreeItem)) {
    ScriptTree* tree = tree_for(n == 2);
    const TreeItem item = item_of(tree);
    if (IsValidTreeItem(item)) tree->Delete(item);
  } else if (Is(name, names::kEnableTreeItem)) {
    ScriptTree* tree = tree_for(n == 3 || n == 4);
    const TreeItem item = item_of(tree);
    if (IsValidTreeItem(item)) EnableTreeItem(tree, item, p);
  } else if (Is(name, names::kExpandTreeItem)) {
    ScriptTree* tree = tree_for(n == 3);
    const TreeItem item = item_of(tree);
    if (IsValidTreeItem(item)) {
      if (Is(p[2], "true"))
        tree->Expand(item);
      else
        tree->Collapse(item);
    }
  } else if (Is(name, names::kCheckTreeItem)) {
    ScriptTree* tree = tree_for(n == 3);
    const TreeItem item = item_of(tree);
    if (IsValidTreeItem(item)) checkTreeItems(tree, item, Is(p[2], "true"), false, false);
  } else if (Is(name, names::kCheckEntireTree)) {
    // Here p[1] is the check state and not a key, since the walk starts at the root.
    // "ignoreDisabled" is passed on as include_disabled.
    if (ScriptTree* tree = tree_for(n == 3))
      checkTreeItems(tree, tree->GetRootItem(), Is(p[1], "true"), true, Is(p[2], "ignoreDisabled"));
  } else if (Is(name, names::kSelectTreeItem)) {
    if (ScriptTree* tree = tree_for(n == 1 || n == 2)) SelectTreeItem(tree, tree_window, p, window);
  } else if (Is(name, names::kToggleTreeItems)) {
    if (ScriptTree* tree = tree_for(n == 3)) ToggleTreeItems(tree, p);
  } else if (Is(name, names::kReparentTreeItem)) {
    if (ScriptTree* tree = tree_for(n >= 4)) ReparentTreeItem(tree, p);
  } else if (Is(name, names::kHideTreeItem)) {
    ScriptTree* tree = tree_for(n == 2 || n == 3);
    const TreeItem item = item_of(tree);
    // Two parameters hide the item. The count is tested first because p[2] exists only in the
    // longer form, where anything but "true" shows the item again.
    if (IsValidTreeItem(item)) tree->HideItem(item, n == 2 || Is(p[2], "true"));
  } else if (Is(name, names::kSetTreeItemDep)) {
    ScriptTree* tree = tree_for(n == 3);
    const TreeItem item = item_of(tree);
    if (IsValidTreeItem(item)) tree->AddItemDependency(item, p[2]);
  } else if (Is(name, names::kSetTreeItemAttrib)) {
    ScriptTree* tree = tree_for(n == 3);
    const TreeItem item = item_of(tree);
    TreeRecord* data = IsValidTreeItem(item) ? tree->GetItemData(item) : nullptr;
    // The writer tests this attribute on hidden records to choose between "2" and "0".
    if (data && Is(p[2], "manualfullcheck")) data->SetAttributes(kAttrManualFullCheck, false);
  } else {
    return false;
  }
  return true;
}
