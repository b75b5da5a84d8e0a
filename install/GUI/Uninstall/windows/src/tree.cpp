#include "windows/tree.h"

#include "windows/language_fonts.h"

#include "describe/control_data.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/toolkit/wx_string.h"
#include "windows/tree_state_images.h"

namespace {

const char kDefaultRootName[] = "Root";

bool SameNoCase(const CStdString& a, const CStdString& b) {
  return a.EqualsNoCase(b.c_str());
}

// The last part of a dotted key; the whole key when it has no point.
CStdString NameOfKey(const CStdString& key) {
  const int point = key.ReverseFind('.');
  return point < 0 ? key : key.Mid(point + 1);
}

}  // namespace

TreeData::TreeData(const CStdString& key, const CStdString& name, const CStdString& labelFormat,
                   const CStdString& windowLink, int level) {
  this->key = key;
  this->name = name;
  this->labelFormat = labelFormat;
  this->windowLink = windowLink;
  this->level = level;
}

const wxEventTypeTag<wxCommandEvent> Tree::EVT_TREE_CHECKED(Tree::kCheckedEvent);

Tree::Tree(wxWindow* parent, wxWindowID id, const TreeControlData* data, const wxPoint& position,
           const wxSize& size, long style)
    : wxTreeCtrl(parent, id, position, size, style, wxDefaultValidator, "treeCtrl") {
  AssignStateImageList(MakeTreeStateImages(imageSize));
  rootName = data && !data->rootName.empty() ? data->rootName : CStdString(kDefaultRootName);
  const wxTreeItemId root =
      AddRoot(ToWxString(rootName), -1, -1, new TreeData(rootName, rootName, "", "", 0));
  SetItemTextColour(root, *wxBLACK);

  Bind(wxEVT_LEFT_DOWN, &Tree::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &Tree::OnLeftUp, this);
  Bind(wxEVT_LEFT_DCLICK, &Tree::OnLeftDoubleClick, this);
  Bind(wxEVT_LEAVE_WINDOW, &Tree::OnLeave, this);
  Bind(wxEVT_RIGHT_DOWN, &Tree::OnRightDown, this);
  Bind(wxEVT_RIGHT_DCLICK, &Tree::OnRightDown, this);
  Bind(wxEVT_KEY_DOWN, &Tree::OnKeyDown, this);
  Bind(wxEVT_KEY_UP, &Tree::OnKeyUp, this);
  Bind(wxEVT_TREE_DELETE_ITEM, &Tree::OnDeleteItem, this);
}

// The items go while this class still stands, so that nothing the toolkit sends about their
// deletion reaches a half-destroyed tree.
Tree::~Tree() {
  Unbind(wxEVT_LEFT_DOWN, &Tree::OnLeftDown, this);
  Unbind(wxEVT_LEFT_UP, &Tree::OnLeftUp, this);
  Unbind(wxEVT_LEFT_DCLICK, &Tree::OnLeftDoubleClick, this);
  Unbind(wxEVT_LEAVE_WINDOW, &Tree::OnLeave, this);
  Unbind(wxEVT_RIGHT_DOWN, &Tree::OnRightDown, this);
  Unbind(wxEVT_RIGHT_DCLICK, &Tree::OnRightDown, this);
  Unbind(wxEVT_KEY_DOWN, &Tree::OnKeyDown, this);
  Unbind(wxEVT_KEY_UP, &Tree::OnKeyUp, this);
  Unbind(wxEVT_TREE_DELETE_ITEM, &Tree::OnDeleteItem, this);
  DeleteAllItems();
}

TreeData* Tree::GetItemData(const wxTreeItemId& item) const {
  if (!item.IsOk()) return nullptr;
  return dynamic_cast<TreeData*>(wxTreeCtrl::GetItemData(item));
}

TreeItem Tree::ToTreeItem(const wxTreeItemId& item) {
  return item.IsOk() ? reinterpret_cast<TreeItem>(item.GetID()) : kNullTreeItem;
}

// A handle from outside is compared with the live items, never followed: a stale or made-up
// number finds nothing.
wxTreeItemId Tree::ItemOf(TreeItem item) const {
  if (!IsValidTreeItem(item) || !liveItems.contains(item)) return wxTreeItemId();
  return wxTreeItemId(reinterpret_cast<void*>(item));
}

wxTreeItemId Tree::AddRoot(const wxString& text, int image, int selectedImage,
                           wxTreeItemData* data) {
  const wxTreeItemId root = wxTreeCtrl::AddRoot(text, image, selectedImage, data);
  if (root.IsOk()) liveItems.insert(ToTreeItem(root));
  return root;
}

wxTreeItemId Tree::DoInsertItem(const wxTreeItemId& parent, size_t position, const wxString& text,
                                int image, int selectedImage, wxTreeItemData* data) {
  const wxTreeItemId item =
      wxTreeCtrl::DoInsertItem(parent, position, text, image, selectedImage, data);
  if (item.IsOk()) liveItems.insert(ToTreeItem(item));
  return item;
}

wxTreeItemId Tree::DoInsertAfter(const wxTreeItemId& parent, const wxTreeItemId& after,
                                 const wxString& text, int image, int selectedImage,
                                 wxTreeItemData* data) {
  const wxTreeItemId item =
      wxTreeCtrl::DoInsertAfter(parent, after, text, image, selectedImage, data);
  if (item.IsOk()) liveItems.insert(ToTreeItem(item));
  return item;
}

void Tree::Forget(const wxTreeItemId& item) {
  if (!item.IsOk()) return;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
       child = GetNextChild(item, cookie))
    Forget(child);
  liveItems.erase(ToTreeItem(item));
}

// The toolkit tells of every item it deletes, also by a call that passes this class by.
void Tree::OnDeleteItem(wxTreeEvent& event) {
  liveItems.erase(ToTreeItem(event.GetItem()));
  event.Skip();
}

void Tree::Delete(const wxTreeItemId& item) {
  Forget(item);
  wxTreeCtrl::Delete(item);
}

void Tree::DeleteChildren(const wxTreeItemId& item) {
  if (item.IsOk()) {
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
         child = GetNextChild(item, cookie))
      Forget(child);
  }
  wxTreeCtrl::DeleteChildren(item);
}

void Tree::DeleteAllItems() {
  liveItems.clear();
  wxTreeCtrl::DeleteAllItems();
}

TreeRecord* Tree::GetItemData(TreeItem item) {
  return GetItemData(ItemOf(item));
}

int Tree::GetItemLevel(TreeItem item) {
  const TreeData* data = GetItemData(ItemOf(item));
  return data ? data->level : -1;
}

CStdString Tree::PathOf(const wxTreeItemId& item) {
  const TreeData* data = GetItemData(item);
  if (!data || item == wxTreeCtrl::GetRootItem()) return CStdString();
  CStdString path = PathOf(wxTreeCtrl::GetItemParent(item));
  if (!path.empty()) path += ".";
  return path + data->name;
}

CStdString Tree::GetItemPath(TreeItem item) {
  return PathOf(ItemOf(item));
}

// Pre-order below `start` (a child, its descendants, then the next child), by path or by key.
wxTreeItemId Tree::SearchDescendants(const wxTreeItemId& start, const CStdString& text,
                                     bool byPath) {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(start, cookie); child.IsOk();
       child = GetNextChild(start, cookie)) {
    if (byPath) {
      if (SameNoCase(PathOf(child), text)) return child;
    } else if (const TreeData* data = GetItemData(child); data && SameNoCase(data->key, text)) {
      return child;
    }
    const wxTreeItemId below = SearchDescendants(child, text, byPath);
    if (below.IsOk()) return below;
  }
  return wxTreeItemId();
}

TreeItem Tree::FindItem(CStdString& key, bool forAdd) {
  const wxTreeItemId root = wxTreeCtrl::GetRootItem();
  if (!root.IsOk()) return kInvalidTreeItem;
  if (key.empty()) return ToTreeItem(root);
  std::vector<CStdString> parts;
  StringTokenizer(key.c_str(), '.').GetAllTokens(parts);
  if (parts.empty()) return kInvalidTreeItem;

  const size_t last = parts.size() - 1;
  wxTreeItemId current = root;
  CStdString rebuilt;
  size_t matched = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    rebuilt = i == 0 ? parts[0] : rebuilt + "." + parts[i];
    if (rebuilt.Find('#') >= 0) {
      const int children = static_cast<int>(GetChildrenCount(current, false));
      CStdString number;
      number.Format("%d", forAdd && i == last ? children : children - 1);
      rebuilt.Replace("#", number.c_str());
    }
    const wxTreeItemId match = SearchDescendants(current, rebuilt, true);
    if (!match.IsOk()) break;
    current = match;
    matched = i + 1;
  }
  key = rebuilt;
  if (!forAdd && matched == parts.size()) return ToTreeItem(current);
  if (forAdd && matched == last) return ToTreeItem(current);
  // The key as rebuilt up to where the walk stopped: items moved with their old keys kept are
  // found by it.
  const wxTreeItemId byKey = SearchDescendants(root, rebuilt, false);
  return byKey.IsOk() ? ToTreeItem(byKey) : kInvalidTreeItem;
}

TreeRecord* Tree::ChildByName(wxTreeItemId& start, const CStdString& name, wxTreeItemId& found) {
  found = start;
  TreeData* data = GetItemData(start);
  if (!data) {
    found = wxTreeItemId();
    return nullptr;
  }
  if (SameNoCase(data->name, name)) return data;
  for (TreeRecord& copy : data->hiddenCopies) {
    if (SameNoCase(copy.name, name)) {
      found = wxTreeItemId();
      return &copy;
    }
  }
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(start, cookie); child.IsOk();
       child = GetNextChild(start, cookie)) {
    wxTreeItemId from = child;
    if (TreeRecord* result = ChildByName(from, name, found)) {
      start = from;
      return result;
    }
  }
  found = wxTreeItemId();
  return nullptr;
}

TreeRecord* Tree::FindChildByName(TreeItem& start, const CStdString& name, TreeItem& found) {
  wxTreeItemId from = ItemOf(start);
  wxTreeItemId match;
  TreeRecord* result = ChildByName(from, name, match);
  if (from.IsOk()) start = ToTreeItem(from);
  found = match.IsOk() ? ToTreeItem(match) : kInvalidTreeItem;
  return result;
}

wxTreeItemId Tree::CreateItem(const wxTreeItemId& parent, const CStdString& key,
                              const CStdString& text, const CStdString& windowLink) {
  if (!parent.IsOk()) return wxTreeItemId();
  CStdString labelFormat;
  CStdString label = text;
  if (text.Find("%s") >= 0) {
    labelFormat = text;
    label.Replace("%s", "");
  }
  const TreeData* parentData = GetItemData(parent);
  const int level = (parentData ? parentData->level : -1) + 1;
  const wxTreeItemId item =
      AppendItem(parent, LanguageText(label), -1, -1,
                 new TreeData(key, NameOfKey(key), labelFormat, windowLink, level));
  SetItemTextColour(item, *wxBLACK);
  return item;
}

TreeItem Tree::AddItem(const CStdString& key, const CStdString& text, const CStdString& windowLink,
                       bool checkBox, bool independent, bool childIndependent) {
  if (key.empty()) return kInvalidTreeItem;
  wxTreeItemId item;
  if (key.Find('.') < 0) {
    item = CreateItem(wxTreeCtrl::GetRootItem(), key, text, windowLink);
  } else {
    CStdString rewritten = key;
    const wxTreeItemId parent = ItemOf(FindItem(rewritten, true));
    if (!parent.IsOk()) return kInvalidTreeItem;
    item = CreateItem(parent, rewritten, text, windowLink);
  }
  TreeData* data = GetItemData(item);
  if (!data) return kInvalidTreeItem;
  data->SetAttributes((checkBox ? kAttrCheckBox : 0u) | (independent ? kAttrIndependent : 0u) |
                          (childIndependent ? kAttrChildIndependent : 0u),
                      false);
  SetState(item, kTreeStateUnchecked);
  return ToTreeItem(item);
}

void Tree::SetItemLabel(TreeItem item, const CStdString& value) {
  const wxTreeItemId id = ItemOf(item);
  TreeData* data = GetItemData(id);
  if (!data) return;
  CStdString label = value;
  if (!data->labelFormat.empty()) {
    label = data->labelFormat;
    label.Replace("%s", value.c_str());
    data->labelValue = value;
  }
  wxTreeCtrl::SetItemText(id, LanguageText(label));
}

void Tree::SetItemText(TreeItem item, const CStdString& text) {
  const wxTreeItemId id = ItemOf(item);
  if (id.IsOk()) wxTreeCtrl::SetItemText(id, LanguageText(text));
}

void Tree::AddItemDependency(TreeItem item, const CStdString& name) {
  if (TreeData* data = GetItemData(ItemOf(item))) data->dependencies.push_back(name);
}

void Tree::HideBranch(const wxTreeItemId& item, bool selected) {
  TreeData* data = GetItemData(item);
  TreeData* parentData = data ? GetItemData(wxTreeCtrl::GetItemParent(item)) : nullptr;
  if (!parentData) return;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
       child = GetFirstChild(item, cookie)) {
    const size_t before = GetChildrenCount(item, false);
    HideBranch(child, selected);
    // A child that cannot be hidden would come round again.
    if (GetChildrenCount(item, false) == before) break;
  }
  TreeRecord copy = *data;
  copy.attributes |= kAttrHidden | (selected ? kAttrManualFullCheck : 0u);
  parentData->hiddenCopies.push_back(std::move(copy));
  Delete(item);
}

void Tree::HideItem(TreeItem item, bool selected) {
  const wxTreeItemId id = ItemOf(item);
  if (!id.IsOk() || id == wxTreeCtrl::GetRootItem()) return;
  pressedItem = wxTreeItemId();
  HideBranch(id, selected);
}

void Tree::MoveBranch(const wxTreeItemId& item, const wxTreeItemId& newParent, bool keepPath) {
  TreeData* data = GetItemData(item);
  if (!data || !GetItemData(newParent)) return;
  // Under the root the item is keyed by its name alone, as every top-level item is.
  const CStdString newKey =
      newParent == wxTreeCtrl::GetRootItem() ? data->name : PathOf(newParent) + "." + data->name;
  const wxTreeItemId moved =
      ItemOf(AddItem(newKey, LanguageBytes(wxTreeCtrl::GetItemText(item)), data->windowLink,
                     Has(item, kAttrCheckBox), false, false));
  TreeData* created = GetItemData(moved);
  if (!created) return;
  auto* movedData = new TreeData(*data);
  movedData->labelFormat = created->labelFormat;
  movedData->labelValue = created->labelValue;
  movedData->key = created->key;
  movedData->level = created->level;
  if (keepPath) {
    movedData->key = data->key;
    if (const TreeData* oldParent = GetItemData(wxTreeCtrl::GetItemParent(item)))
      movedData->SetOrigin(oldParent->name);
  }
  wxTreeCtrl::SetItemData(moved, movedData);
  delete created;

  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
       child = GetFirstChild(item, cookie)) {
    const size_t before = GetChildrenCount(item, false);
    MoveBranch(child, moved, keepPath);
    if (GetChildrenCount(item, false) == before) break;
  }
  Delete(item);
}

void Tree::ReparentItem(TreeItem item, TreeItem newParent, bool keepPath) {
  const wxTreeItemId id = ItemOf(item);
  const wxTreeItemId parent = ItemOf(newParent);
  if (!id.IsOk() || !parent.IsOk() || id == wxTreeCtrl::GetRootItem()) return;
  // A move under itself or its own descendants has no place to go.
  for (wxTreeItemId up = parent; up.IsOk(); up = wxTreeCtrl::GetItemParent(up))
    if (up == id) return;
  pressedItem = wxTreeItemId();
  MoveBranch(id, parent, keepPath);
}

TreeItem Tree::GetRootItem() {
  return ToTreeItem(wxTreeCtrl::GetRootItem());
}

// The toolkit keeps its hidden root selected until an item is: that is no selection.
TreeItem Tree::GetSelection() {
  const wxTreeItemId selected = wxTreeCtrl::GetSelection();
  if (HidesRoot() && selected == wxTreeCtrl::GetRootItem()) return kNullTreeItem;
  return ToTreeItem(selected);
}

std::vector<TreeItem> Tree::GetChildren(TreeItem item) {
  std::vector<TreeItem> children;
  const wxTreeItemId id = ItemOf(item);
  if (!id.IsOk()) return children;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(id, cookie); child.IsOk();
       child = GetNextChild(id, cookie))
    children.push_back(ToTreeItem(child));
  return children;
}

TreeItem Tree::GetItemParent(TreeItem item) {
  const wxTreeItemId id = ItemOf(item);
  return id.IsOk() ? ToTreeItem(wxTreeCtrl::GetItemParent(id)) : kNullTreeItem;
}

// The hidden root can be neither shown nor selected: calls on it do nothing.
wxTreeItemId Tree::ShownItemOf(TreeItem item) const {
  const wxTreeItemId id = ItemOf(item);
  if (HasFlag(wxTR_HIDE_ROOT) && id == wxTreeCtrl::GetRootItem()) return wxTreeItemId();
  return id;
}

void Tree::SelectItem(TreeItem item) {
  if (const wxTreeItemId id = ShownItemOf(item); id.IsOk()) wxTreeCtrl::SelectItem(id);
}

void Tree::Expand(TreeItem item) {
  if (const wxTreeItemId id = ShownItemOf(item); id.IsOk()) wxTreeCtrl::Expand(id);
}

void Tree::Collapse(TreeItem item) {
  if (const wxTreeItemId id = ShownItemOf(item); id.IsOk()) wxTreeCtrl::Collapse(id);
}

void Tree::EnsureVisible(TreeItem item) {
  if (const wxTreeItemId id = ShownItemOf(item); id.IsOk()) wxTreeCtrl::EnsureVisible(id);
}

void Tree::Delete(TreeItem item) {
  const wxTreeItemId id = ItemOf(item);
  if (!id.IsOk()) return;
  pressedItem = wxTreeItemId();
  // The root goes with its items only: every item is added below it.
  if (id == wxTreeCtrl::GetRootItem())
    DeleteChildren(id);
  else
    Delete(id);
}

ScriptTree* TreeViewOf(wxWindow* window) {
  return dynamic_cast<Tree*>(window);
}
