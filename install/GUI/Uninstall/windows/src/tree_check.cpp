// The tree's check states: how a change spreads to children and parents, the dependency locks
// and the greyed look.
#include "windows/tree.h"

namespace {

// The state picture indexes that exist; 0 shows the empty box as 1 does.
bool IsStatePicture(int state) {
  return state >= 0 && state <= kTreeStateUnavailable;
}

}  // namespace

bool Tree::Has(const wxTreeItemId& item, unsigned bits) {
  const TreeData* data = GetItemData(item);
  return data && (data->attributes & bits) == bits;
}

int Tree::StateOf(const wxTreeItemId& item) {
  if (!item.IsOk() || !Has(item, kAttrCheckBox)) return kTreeStateNone;
  if (HidesRoot() && item == wxTreeCtrl::GetRootItem()) return kTreeStateNone;
  return wxTreeCtrl::GetItemState(item);
}

bool Tree::Checked(const wxTreeItemId& item) {
  const int state = StateOf(item);
  return state == kTreeStateChecked || state == kTreeStatePartlyChecked;
}

bool Tree::Disabled(const wxTreeItemId& item) {
  const TreeData* data = GetItemData(item);
  return data && !data->enabled;
}

void Tree::SetState(const wxTreeItemId& item, int state) {
  if (!Has(item, kAttrCheckBox) || !IsStatePicture(state)) return;
  const int old = wxTreeCtrl::GetItemState(item);
  // The toolkit measures the item again at every state it is given.
  if (state != old) wxTreeCtrl::SetItemState(item, state);
  if (state == kTreeStateUnavailable) SetItemTextColour(item, wxColour("GREY"));
  const auto changes = [](int state) {
    return state == kTreeStateUnchecked || state == kTreeStatePartlyChecked;
  };
  const bool enters = state == kTreeStateChecked && changes(old);
  const bool leaves = old == kTreeStateChecked && changes(state);
  if (!enters && !leaves) return;
  // Copied: a lock can reach this item again through its own dependencies.
  const std::vector<CStdString> dependencies = GetItemData(item)->dependencies;
  for (const CStdString& name : dependencies) {
    wxTreeItemId start = wxTreeCtrl::GetRootItem();
    wxTreeItemId found;
    ChildByName(start, name, found);
    if (found.IsOk()) Lock(found, enters);
  }
}

void Tree::Lock(const wxTreeItemId& item, bool lock) {
  TreeData* data = GetItemData(item);
  if (!data) return;
  if (lock) {
    ++data->dependencyLock;
    Check(item, true, true, false);
    SetItemEnabled(item, false);
  } else if (data->dependencyLock > 0) {
    // A release without a lock leaves the count at 0, so a later lock is released again.
    if (--data->dependencyLock == 0) SetItemEnabled(item, true);
  }
  if (Has(item, kAttrIndependent)) return;
  std::vector<wxTreeItemId> children;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
       child = GetNextChild(item, cookie))
    children.push_back(child);
  for (const wxTreeItemId& child : children) Lock(child, lock);
}

void Tree::Check(const wxTreeItemId& item, bool check, bool propagate, bool force) {
  if (!Has(item, kAttrCheckBox)) return;
  const bool disabled = Disabled(item);
  if ((disabled && !force) || StateOf(item) == kTreeStateUnavailable) return;
  SetState(item, check ? kTreeStateChecked : kTreeStateUnchecked);
  if (disabled) SetItemEnabled(item, true);
  if (!propagate) return;
  if (ItemHasChildren(item) && !Has(item, kAttrChildIndependent)) CheckChildren(item, check);
  UpdateParents(item);
}

void Tree::CheckChildren(const wxTreeItemId& item, bool check) {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
       child = GetNextChild(item, cookie)) {
    if (!Disabled(child)) Check(child, check, false, false);
    if (!Has(child, kAttrChildIndependent) && ItemHasChildren(child)) CheckChildren(child, check);
  }
}

void Tree::UpdateParents(const wxTreeItemId& item) {
  const wxTreeItemId root = wxTreeCtrl::GetRootItem();
  for (wxTreeItemId child = item; child.IsOk() && child != root;) {
    const wxTreeItemId parent = wxTreeCtrl::GetItemParent(child);
    if (!parent.IsOk() || parent == root) return;
    if (!Disabled(parent)) {
      if (Has(parent, kAttrIndependent)) {
        if (Checked(child) && StateOf(parent) == kTreeStateUnchecked)
          Check(parent, true, false, false);
      } else {
        int counted = 0, checked = 0, partly = 0;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId sibling = GetFirstChild(parent, cookie); sibling.IsOk();
             sibling = GetNextChild(parent, cookie)) {
          const int state = StateOf(sibling);
          if (state == kTreeStateUnchecked || state == kTreeStateChecked ||
              state == kTreeStatePartlyChecked)
            ++counted;
          if (state == kTreeStateChecked) ++checked;
          if (state == kTreeStatePartlyChecked) ++partly;
        }
        if (counted == checked) {
          if (Has(parent, kAttrManualFullCheck))
            SetState(parent, kTreeStatePartlyChecked);
          else
            Check(parent, true, false, false);
        } else if (checked != 0 || partly != 0) {
          SetState(parent, kTreeStatePartlyChecked);
        } else {
          Check(parent, false, false, false);
        }
      }
    }
    child = parent;
  }
}

void Tree::SetItemEnabled(const wxTreeItemId& item, bool enable) {
  if (!Has(item, kAttrCheckBox)) return;
  SetItemTextColour(item, wxColour(enable ? "BLACK" : "GREY"));
  GetItemData(item)->enabled = enable;
}

void Tree::ToggleCheck(const wxTreeItemId& item) {
  const int state = StateOf(item);
  if (state == kTreeStateNone || state == kTreeStateUnavailable) return;
  const bool spreads = ItemHasChildren(item) && !Has(item, kAttrChildIndependent);
  switch (state) {
    case kTreeStateUnchecked:
    case kTreeStatePartlyChecked:
      Check(item, true, false, false);
      wxTreeCtrl::SelectItem(item);
      if (state == kTreeStatePartlyChecked ? ItemHasChildren(item) : spreads)
        CheckChildren(item, true);
      UpdateParents(item);
      break;
    case kTreeStateChecked: {
      // A checked child that is greyed holds its parent checked.
      bool held = false;
      wxTreeItemIdValue cookie;
      for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
           child = GetNextChild(item, cookie))
        held = held || (StateOf(child) == kTreeStateChecked && Disabled(child));
      if (!held) {
        Check(item, false, false, false);
        wxTreeCtrl::SelectItem(item);
        if (spreads) CheckChildren(item, false);
        UpdateParents(item);
      }
      break;
    }
    default:
      return;
  }
  if (wxWindow* parent = GetParent()) {
    wxCommandEvent event(EVT_TREE_CHECKED, GetId());
    event.SetEventObject(this);
    parent->GetEventHandler()->AddPendingEvent(event);
  }
}

int Tree::GetItemState(TreeItem item) {
  return StateOf(ItemOf(item));
}
bool Tree::IsItemChecked(TreeItem item) {
  return Checked(ItemOf(item));
}
bool Tree::IsItemFullChecked(TreeItem item) {
  return StateOf(ItemOf(item)) == kTreeStateChecked;
}
bool Tree::IsItemDisabled(TreeItem item) {
  return Disabled(ItemOf(item));
}
bool Tree::HasItemAttributes(TreeItem item, unsigned bits) {
  return Has(ItemOf(item), bits);
}
void Tree::SetItemState(TreeItem item, int state) {
  SetState(ItemOf(item), state);
}
void Tree::CheckItem(TreeItem item, bool check, bool propagate, bool force) {
  Check(ItemOf(item), check, propagate, force);
}
void Tree::EnableItem(TreeItem item, bool enable) {
  SetItemEnabled(ItemOf(item), enable);
}
void Tree::ToggleItem(TreeItem item) {
  ToggleCheck(ItemOf(item));
}
