// The window side for the engine's tests.
#include "fake_host.h"

#include <algorithm>

#include "engine/foundation/string_tokenizer.h"

namespace script_test {

namespace {

// Implements the parts of the fakes that need more than a stored value. The tree keeps its nodes
// in a map by id, linked both to parent and children: keys are resolved part by part, states
// spread to children and ancestors, and hiding or moving an item copies its record and removes the
// old node. The host finds windows by name or id and holds their values by id, which the tree's
// selection and the extension's references share.
CStdString Lower(CStdString text) {
  text.MakeLower();
  return text;
}

CStdString LastPart(const CStdString& key) {
  const int point = key.ReverseFind('.');
  return point < 0 ? key : key.Mid(point + 1);
}

}  // namespace

int FakeListBox::FindRow(const CStdString& text) {
  for (size_t i = 0; i < data.rows.size(); ++i)
    if (data.rows[i].EqualsNoCase(text.c_str())) return static_cast<int>(i);
  return -1;
}

void FakeWindow::Show(bool show) {
  shown = show;
  host_.calls.push_back((show ? "Show " : "Hide ") + name);
}

// The tree.

FakeTree::FakeTree(FakeHost& host, int id, const CStdString& root_name)
    : host_(host), id_(id), root_name_(root_name) {
  Node& root = nodes_[kRoot];
  root.record.key = root_name;
  root.record.name = root_name;
  root.text = root_name;
  // Ids count up from 2 and are not reused, so an id kept after its item was removed finds nothing
  // rather than another item.
  next_ = kRoot + 1;
}

// Built from the names of the ancestors, not from the stored key, so it tells where the item is
// now. The root adds nothing: Model 1 below Printers gives Printers.Model 1.
CStdString FakeTree::Path(TreeItem item) {
  if (item == kRoot || !nodes_.count(item)) return "";
  const CStdString parent = Path(nodes_[item].parent);
  return parent.empty() ? nodes_[item].record.name : parent + "." + nodes_[item].record.name;
}

TreeItem FakeTree::SearchByPath(TreeItem start, const CStdString& path) {
  for (TreeItem child : nodes_[start].children) {
    if (Path(child).EqualsNoCase(path.c_str())) return child;
    const TreeItem below = SearchByPath(child, path);
    if (below != kInvalidTreeItem) return below;
  }
  return kInvalidTreeItem;
}

TreeItem FakeTree::SearchByKey(TreeItem start, const CStdString& key) {
  for (TreeItem child : nodes_[start].children) {
    if (nodes_[child].record.key.EqualsNoCase(key.c_str())) return child;
    const TreeItem below = SearchByKey(child, key);
    if (below != kInvalidTreeItem) return below;
  }
  return kInvalidTreeItem;
}

// Walks the key part by part and writes the result back into key, with # replaced by a child
// number. With two children under Printers, Printers.# becomes Printers.2 for an add (the next
// number) and Printers.1 for a lookup (the last one). If a part is missing, key ends at that part.
TreeItem FakeTree::FindItem(CStdString& key, bool for_add) {
  if (key.empty()) return kRoot;
  std::vector<CStdString> parts;
  StringTokenizer(key.c_str(), '.').GetAllTokens(parts);
  if (parts.empty()) return kInvalidTreeItem;
  TreeItem current = kRoot;
  CStdString rebuilt;
  size_t matched = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    rebuilt += (i ? "." : "") + parts[i];
    if (rebuilt.Find('#') >= 0) {
      const int count = static_cast<int>(nodes_[current].children.size());
      const int number = (for_add && i + 1 == parts.size()) ? count : count - 1;
      rebuilt.Replace("#", std::to_string(number).c_str());
    }
    const TreeItem match = SearchByPath(current, rebuilt);
    if (match == kInvalidTreeItem) break;
    current = match;
    ++matched;
  }
  key = rebuilt;
  // A lookup needs every part and returns the item; an add needs all but the last and returns the
  // parent for the new item.
  if (!for_add && matched == parts.size()) return current;
  if (for_add && matched + 1 == parts.size()) return current;
  // Reaches items whose stored key differs from their path, as after ReparentItem with keep_path.
  return SearchByKey(kRoot, rebuilt);
}

TreeItem FakeTree::Create(TreeItem parent, const CStdString& key, const CStdString& text,
                          const CStdString& link) {
  const TreeItem item = next_++;
  Node& node = nodes_[item];
  node.parent = parent;
  node.record.key = key;
  node.record.name = LastPart(key);
  node.record.windowLink = link;
  node.record.level = nodes_[parent].record.level + 1;
  node.text = text;
  // A text with %s is kept as the label format, and the item's own text loses the mark.
  if (text.Find("%s") >= 0) {
    node.record.labelFormat = text;
    node.text.Replace("%s", "");
  }
  node.state = -1;
  nodes_[parent].children.push_back(item);
  return item;
}

TreeItem FakeTree::AddItem(const CStdString& key, const CStdString& text,
                           const CStdString& window_link, bool check_box, bool independent,
                           bool child_independent) {
  TreeItem parent = kRoot;
  CStdString rewritten = key;
  // A key without a point goes straight below the root as written, so a # in it is not replaced. A
  // key with points needs a parent that FindItem can resolve; otherwise nothing is created.
  if (key.Find('.') >= 0) {
    parent = FindItem(rewritten, true);
    if (parent == kInvalidTreeItem) return kInvalidTreeItem;
  }
  const TreeItem item = Create(parent, rewritten, text, window_link);
  TreeRecord& record = nodes_[item].record;
  if (check_box) record.attributes |= kAttrCheckBox;
  if (independent) record.attributes |= kAttrIndependent;
  if (child_independent) record.attributes |= kAttrChildIndependent;
  // Comes after the attributes because SetItemState ignores an item without the check-box
  // attribute, which then keeps -1.
  SetItemState(item, 1);
  return item;
}

TreeItem FakeTree::Add(const CStdString& key, int state, unsigned extra_attributes) {
  const TreeItem item = AddItem(key, key, "", true, false, false);
  if (item == kInvalidTreeItem) return item;
  nodes_[item].record.attributes |= extra_attributes;
  // Written directly, with no spreading to parents or children, so a test can set up a checked
  // item over an unchecked child.
  nodes_[item].state = state;
  return item;
}

TreeItem FakeTree::Item(const CStdString& key) {
  CStdString copy = key;
  return FindItem(copy, false);
}

CStdString FakeTree::Key(TreeItem item) {
  return nodes_.count(item) ? nodes_[item].record.key : CStdString("<none>");
}

CStdString FakeTree::Text(TreeItem item) {
  return nodes_.count(item) ? nodes_[item].text : CStdString("<none>");
}

// Recomputes ancestors from the bottom up: all children 2 gives 2, some 2 or 3 gives 3, otherwise
// 1. A child without a check box reports -1 and so keeps its parent from reaching 2. The walk ends
// at the first ancestor that has no check box, is independent or is in state 4.
void FakeTree::UpdateParents(TreeItem item) {
  for (TreeItem parent = nodes_[item].parent; parent != kNullTreeItem && parent != kRoot;
       parent = nodes_[parent].parent) {
    Node& node = nodes_[parent];
    if (!(node.record.attributes & kAttrCheckBox) || (node.record.attributes & kAttrIndependent) ||
        node.state == 4)
      break;
    int checked = 0, any = 0;
    for (TreeItem child : node.children) {
      const int state = GetItemState(child);
      if (state == 2) ++checked;
      if (state == 2 || state == 3) ++any;
    }
    node.state = checked == static_cast<int>(node.children.size()) ? 2 : any ? 3 : 1;
  }
}

// Sets the item, then its direct children, then the ancestors; grandchildren keep their state.
// Disabled items are skipped unless include_disabled is set, in which case they become enabled
// too.
void FakeTree::CheckItem(TreeItem item, bool check, bool propagate, bool include_disabled) {
  if (!nodes_.count(item) || item == kRoot) return;
  Node& node = nodes_[item];
  if (!(node.record.attributes & kAttrCheckBox) || node.state == 4) return;
  if (!node.record.enabled && !include_disabled) return;
  node.state = check ? 2 : 1;
  node.record.enabled = true;
  if (!propagate) return;
  if (!(node.record.attributes & kAttrChildIndependent)) {
    const std::vector<TreeItem> children = node.children;
    for (TreeItem child : children) {
      Node& c = nodes_[child];
      if ((c.record.attributes & kAttrCheckBox) && c.state != 4 &&
          (c.record.enabled || include_disabled)) {
        c.state = check ? 2 : 1;
        c.record.enabled = true;
      }
    }
  }
  UpdateParents(item);
}

void FakeTree::SetItemState(TreeItem item, int state) {
  if (!nodes_.count(item)) return;
  if (nodes_[item].record.attributes & kAttrCheckBox) nodes_[item].state = state;
}

int FakeTree::GetItemState(TreeItem item) {
  if (!nodes_.count(item) || item == kRoot) return -1;
  const Node& node = nodes_[item];
  return (node.record.attributes & kAttrCheckBox) ? node.state : -1;
}

void FakeTree::EnableItem(TreeItem item, bool enable) {
  if (nodes_.count(item)) nodes_[item].record.enabled = enable;
}

bool FakeTree::IsItemChecked(TreeItem item) {
  const int state = GetItemState(item);
  return state == 2 || state == 3;
}

// Replaces the item by a copy of its record in the parent's hiddenCopies. Children go first, so
// their copies are already in the item's record when it is copied: hiding Printers leaves one copy
// in the root that itself holds the copy of Model 1. The loop ends because each call removes the
// front child.
void FakeTree::HideItem(TreeItem item, bool mark) {
  if (!nodes_.count(item) || item == kRoot) return;
  while (!nodes_[item].children.empty()) HideItem(nodes_[item].children.front(), mark);
  TreeRecord copy = nodes_[item].record;
  copy.attributes |= kAttrHidden;
  if (mark) copy.attributes |= kAttrManualFullCheck;
  nodes_[nodes_[item].parent].record.hiddenCopies.push_back(copy);
  Remove(item);
}

// Makes a new node, moves the children below it and removes the old one, so the item's id changes
// and a check box restarts at state 1. Moving Printers.Model 1 to Drivers gives the key
// Drivers.Model 1; with keep_path the key stays and origin gets Printers. The new parent must lie
// outside the moved subtree.
void FakeTree::ReparentItem(TreeItem item, TreeItem new_parent, bool keep_path) {
  if (!nodes_.count(item) || !nodes_.count(new_parent)) return;
  const CStdString parent_path = Path(new_parent);
  const CStdString name = nodes_[item].record.name;
  const CStdString new_key = parent_path.empty() ? name : parent_path + "." + name;
  const TreeItem moved = Create(new_parent, new_key, nodes_[item].text, "");
  TreeRecord record = nodes_[item].record;
  record.key = keep_path ? nodes_[item].record.key : new_key;
  record.level = nodes_[moved].record.level;
  if (keep_path) record.origin = nodes_[nodes_[item].parent].record.name;
  nodes_[moved].record = record;
  nodes_[moved].state = (record.attributes & kAttrCheckBox) ? 1 : -1;
  while (!nodes_[item].children.empty())
    ReparentItem(nodes_[item].children.front(), moved, keep_path);
  Remove(item);
}

void FakeTree::AddItemDependency(TreeItem item, const CStdString& key) {
  if (nodes_.count(item)) nodes_[item].record.dependencies.push_back(key);
}

// The pointer leads into the tree's own node: writes through it change the item, and it is valid
// until the item is removed.
TreeRecord* FakeTree::GetItemData(TreeItem item) {
  return nodes_.count(item) ? &nodes_[item].record : nullptr;
}

void FakeTree::SetItemText(TreeItem item, const CStdString& text) {
  if (nodes_.count(item)) nodes_[item].text = text;
}

// Tests start, then its hidden copies, then each child's subtree. On a match start becomes the
// live node concerned; found is that same node, or kInvalidTreeItem when the record is a hidden
// copy held by it. Without a match start is unchanged.
TreeRecord* FakeTree::FindChildByName(TreeItem& start, const CStdString& key, TreeItem& found) {
  found = start;
  if (!nodes_.count(start)) {
    found = kInvalidTreeItem;
    return nullptr;
  }
  Node& node = nodes_[start];
  if (node.record.key.EqualsNoCase(key.c_str())) return &node.record;
  for (TreeRecord& copy : node.record.hiddenCopies) {
    if (copy.key.EqualsNoCase(key.c_str())) {
      found = kInvalidTreeItem;
      return &copy;
    }
  }
  for (TreeItem child : node.children) {
    TreeItem search = child;
    TreeItem child_found = kInvalidTreeItem;
    if (TreeRecord* record = FindChildByName(search, key, child_found)) {
      start = search;
      found = child_found;
      return record;
    }
  }
  found = kInvalidTreeItem;
  return nullptr;
}

std::vector<TreeItem> FakeTree::GetChildren(TreeItem item) {
  return nodes_.count(item) ? nodes_[item].children : std::vector<TreeItem>();
}

TreeItem FakeTree::GetItemParent(TreeItem item) {
  return nodes_.count(item) ? nodes_[item].parent : kNullTreeItem;
}

// A value that is already there stays, so one set by a test outlives later selections.
void FakeTree::SelectItem(TreeItem item) {
  selection_ = item;
  // The window's selection handler stores the selected key as the tree's value.
  if (host_.values[id_].empty()) host_.values[id_] = Key(item);
}

void FakeTree::Delete(TreeItem item) {
  if (item != kRoot) Remove(item);
}

// Removes the subtree from the leaves up. The item leaves its parent's list before its node is
// erased, since the parent is read from that node.
void FakeTree::Remove(TreeItem item) {
  while (!nodes_[item].children.empty()) Remove(nodes_[item].children.front());
  auto& siblings = nodes_[nodes_[item].parent].children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), item), siblings.end());
  if (selection_ == item) selection_ = kNullTreeItem;
  nodes_.erase(item);
}

// The host.

FakeWindow& FakeHost::Add(const CStdString& name) {
  // Windows are held by pointer, so references returned earlier stay valid when the vector grows.
  windows_.push_back(
      std::make_unique<FakeWindow>(*this, name, 100 + static_cast<int>(windows_.size())));
  return *windows_.back();
}

FakeTree& FakeHost::AddTree(const CStdString& name, const CStdString& root_name) {
  FakeWindow& window = Add(name);
  window.tree = std::make_unique<FakeTree>(*this, window.id, root_name);
  return *window.tree;
}

FakeListBox& FakeHost::AddList(const CStdString& name, std::vector<CStdString> rows, int columns) {
  FakeWindow& window = Add(name);
  window.list = std::make_unique<FakeListBox>();
  window.list->data.rows = std::move(rows);
  window.list->columns = columns;
  return *window.list;
}

ScriptWindow* FakeHost::WindowFromName(const CStdString& name) {
  for (const auto& window : windows_)
    if (window->name.EqualsNoCase(name.c_str())) return window.get();
  return nullptr;
}

int FakeHost::IdFromName(const CStdString& name) {
  ScriptWindow* window = WindowFromName(name);
  return window ? window->GetId() : -1;
}

CStdString FakeHost::NameFromId(int id) {
  for (const auto& window : windows_)
    if (window->id == id) return window->name;
  return "";
}

int FakeHost::GetControlItemCount(const CStdString& name) {
  // A count set by the test comes first and needs no window; then the rows of a list box, else 0.
  const auto count = item_counts.find(Lower(name));
  if (count != item_counts.end()) return count->second;
  ScriptWindow* window = WindowFromName(name);
  if (window && window->AsListBox()) return window->AsListBox()->GetItemCount();
  return 0;
}

void FakeHost::SetControlValue(const CStdString& name, const CStdString& value) {
  calls.push_back("SetControlValue " + name + "=" + value);
  const int id = IdFromName(name);
  if (id >= 0) values[id] = value;
}

// The application.

ScriptWindow* FakeApplication::CreateFromTemplate(const CStdString& window_template,
                                                  const CStdString& control, ScriptWindow* parent) {
  if (!window_template.EqualsNoCase("ROOT")) return nullptr;
  // Only names listed in templates can be made; each successful call registers another window,
  // hidden until it is shown.
  for (const CStdString& name : templates) {
    if (!name.EqualsNoCase(control.c_str())) continue;
    FakeWindow& window = host_.Add(name);
    window.parent = parent;
    window.shown = false;
    host_.calls.push_back("Create " + name);
    return &window;
  }
  return nullptr;
}

// The extension.

int FakeExtension::RunCommand(const CStdString& name, std::vector<CStdString>& parameters) {
  std::string line = name;
  for (const CStdString& parameter : parameters) line += "|" + parameter;
  // Recorded in the form Name|a|b whether or not an answer is set.
  offered.push_back(line);
  const auto answer = answers.find(Lower(name));
  return answer == answers.end() ? kNotHandled : answer->second;
}

bool FakeExtension::ResolveString(const CStdString& text, CStdString& resolved) {
  // Set first, so an unknown control returns false with the text as written.
  resolved = text;
  if (text.Left(1) == "#") {
    const int id = host_.IdFromName(text.Mid(1));
    if (id < 0) return false;
    resolved = host_.GetValue(id);
  } else if (text.Left(1) == "!") {
    resolved = app_.variables[text.Mid(1)];
  }
  return true;
}

}  // namespace script_test
