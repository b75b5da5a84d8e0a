// The check-box tree of the uninstaller: the installed components, each item with a check box
// drawn as a state picture, a dotted key the script addresses it by, attribute bits that steer
// how checking spreads between parents and children, dependencies that lock other items, and
// hidden copies of items taken out of the visible tree. The script engine sees it as its
// ScriptTree; item handles there are the toolkit's, and a handle that is not a live item of
// this tree does nothing.
#pragma once

#include <unordered_set>

#include <wx/treectrl.h>

#include "engine/foundation/std_string.h"
#include "script/script_host.h"

class TreeControlData;

// One item's record, owned by the item: the toolkit destroys it with the item. Replacing an
// item's data does not destroy the old data.
class TreeData : public wxTreeItemData, public TreeRecord {
 public:
  explicit TreeData(const TreeRecord& record) : TreeRecord(record) {}
  TreeData(const CStdString& key, const CStdString& name, const CStdString& labelFormat,
           const CStdString& windowLink, int level);
};

class Tree : public wxTreeCtrl, public ScriptTree {
 public:
  // The user's toggle of an item's check box, queued to the parent window with the tree's id.
  static constexpr int kCheckedEvent = 7010;
  static const wxEventTypeTag<wxCommandEvent> EVT_TREE_CHECKED;
  static constexpr int kImageSize = 16;

  // `data` gives the root's name ("Root" when none or empty). `style` is the toolkit's.
  Tree(wxWindow* parent, wxWindowID id, const TreeControlData* data,
       const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
       long style = wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT);
  ~Tree() override;

  // The toolkit's own item calls stay at hand beside the script's.
  using wxTreeCtrl::Collapse;
  using wxTreeCtrl::EnsureVisible;
  using wxTreeCtrl::Expand;
  using wxTreeCtrl::GetChildren;
  using wxTreeCtrl::GetItemParent;
  using wxTreeCtrl::GetItemState;
  using wxTreeCtrl::GetRootItem;
  using wxTreeCtrl::GetSelection;
  using wxTreeCtrl::SelectItem;
  using wxTreeCtrl::SetItemState;
  using wxTreeCtrl::SetItemText;

  // The toolkit's own item calls, which also keep the handles of the live items.
  wxTreeItemId AddRoot(const wxString& text, int image = -1, int selectedImage = -1,
                       wxTreeItemData* data = nullptr) override;
  void Delete(const wxTreeItemId& item) override;
  void DeleteChildren(const wxTreeItemId& item) override;
  void DeleteAllItems() override;

  // The item's data when it is a TreeData.
  TreeData* GetItemData(const wxTreeItemId& item) const override;
  static TreeItem ToTreeItem(const wxTreeItemId& item);
  // The live item of this tree behind a handle; not ok for -1, 0 or a handle of no live item.
  wxTreeItemId ItemOf(TreeItem item) const;
  // The same, and not ok for the root when it is hidden.
  wxTreeItemId ShownItemOf(TreeItem item) const;

  // Items and keys.
  int GetItemLevel(TreeItem item);
  CStdString GetItemPath(TreeItem item);
  CStdString GetTreeName() override { return rootName; }
  TreeItem FindItem(CStdString& key, bool forAdd) override;
  TreeRecord* FindChildByName(TreeItem& start, const CStdString& name, TreeItem& found) override;
  TreeItem AddItem(const CStdString& key, const CStdString& text, const CStdString& windowLink,
                   bool checkBox, bool independent, bool childIndependent) override;
  // The label is `value`, put in place of "%s" when the item was made with a text holding it.
  virtual void SetItemLabel(TreeItem item, const CStdString& value);
  void AddItemDependency(TreeItem item, const CStdString& name) override;
  void HideItem(TreeItem item, bool selected) override;
  void ReparentItem(TreeItem item, TreeItem newParent, bool keepPath) override;
  TreeRecord* GetItemData(TreeItem item) override;
  // The plain text of the item.
  void SetItemText(TreeItem item, const CStdString& text) override;

  // Check states.
  int GetItemState(TreeItem item) override;
  bool IsItemChecked(TreeItem item) override;
  bool IsItemFullChecked(TreeItem item) override;
  bool IsItemDisabled(TreeItem item);
  bool HasItemAttributes(TreeItem item, unsigned bits);
  // States are 1 to 4; any other number changes nothing.
  void SetItemState(TreeItem item, int state) override;
  void CheckItem(TreeItem item, bool check, bool propagate, bool force) override;
  void EnableItem(TreeItem item, bool enable) override;
  // The user's toggle (a click on the check box, the space key), ending with TreeChecked.
  void ToggleItem(TreeItem item);

  // The toolkit's item operations as the script calls them.
  TreeItem GetRootItem() override;
  TreeItem GetSelection() override;  // null when none, or only the hidden root
  std::vector<TreeItem> GetChildren(TreeItem item) override;
  TreeItem GetItemParent(TreeItem item) override;
  void SelectItem(TreeItem item) override;
  void Expand(TreeItem item) override;
  void Collapse(TreeItem item) override;
  // The root stays: deleting it deletes its items.
  void Delete(TreeItem item) override;
  void EnsureVisible(TreeItem item) override;
  bool HidesRoot() override { return HasFlag(wxTR_HIDE_ROOT); }
  // Queues the tree's selection-changed event to the window `target` (the tree's parent when
  // null), to be handled after the current script run.
  void PostSelectionChanged(ScriptWindow* target) override;

 protected:
  wxTreeItemId DoInsertItem(const wxTreeItemId& parent, size_t position, const wxString& text,
                            int image, int selectedImage, wxTreeItemData* data) override;
  wxTreeItemId DoInsertAfter(const wxTreeItemId& parent, const wxTreeItemId& after,
                             const wxString& text, int image, int selectedImage,
                             wxTreeItemData* data) override;

 private:
  // The handles of an item and its descendants leave the live ones.
  void Forget(const wxTreeItemId& item);
  wxTreeItemId CreateItem(const wxTreeItemId& parent, const CStdString& key, const CStdString& text,
                          const CStdString& windowLink);
  wxTreeItemId SearchDescendants(const wxTreeItemId& start, const CStdString& text, bool byPath);
  CStdString PathOf(const wxTreeItemId& item);
  TreeRecord* ChildByName(wxTreeItemId& start, const CStdString& name, wxTreeItemId& found);
  void HideBranch(const wxTreeItemId& item, bool selected);
  void MoveBranch(const wxTreeItemId& item, const wxTreeItemId& newParent, bool keepPath);

  int StateOf(const wxTreeItemId& item);
  bool Checked(const wxTreeItemId& item);
  bool Disabled(const wxTreeItemId& item);
  bool Has(const wxTreeItemId& item, unsigned bits);
  void SetState(const wxTreeItemId& item, int state);
  void Check(const wxTreeItemId& item, bool check, bool propagate, bool force);
  void CheckChildren(const wxTreeItemId& item, bool check);
  void UpdateParents(const wxTreeItemId& item);
  void SetItemEnabled(const wxTreeItemId& item, bool enable);
  void Lock(const wxTreeItemId& item, bool lock);
  void ToggleCheck(const wxTreeItemId& item);

  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnLeftDoubleClick(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void OnDeleteItem(wxTreeEvent& event);

  // Every live item's handle: a handle from outside is looked up here, never followed.
  std::unordered_set<TreeItem> liveItems;
  int imageSize = kImageSize;
  wxTreeItemId pressedItem;  // not ok when none
  CStdString rootName;
};

// The script's view of a window that is a Tree; null for any other.
ScriptTree* TreeViewOf(wxWindow* window);
