// The tree's own mouse and keyboard handling: the toolkit's default handling never sees the
// left button or a key going down, so that a click toggles a check box only where it is drawn.
#include "windows/tree.h"

#include <algorithm>

#include "app/control_directory.h"

namespace {

// The items the user sees in order: the children of every expanded item, the root itself
// when it is shown.
void ShownItems(const wxTreeCtrl& tree, const wxTreeItemId& item, bool withItem,
                std::vector<wxTreeItemId>& items) {
  // When the root is hidden (withItem false), its expanded state isn't asked: its children are
  // listed in any case. A collapsed item is listed, but nothing below it.
  if (withItem) items.push_back(item);
  if (withItem && !tree.IsExpanded(item)) return;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
       child = tree.GetNextChild(item, cookie))
    ShownItems(tree, child, true, items);
}

}  // namespace

// Only remembers where the press fell; the action waits for OnLeftUp. A press beside the items
// stores an invalid id.
void Tree::OnLeftDown(wxMouseEvent& event) {
  pressedItem = HitTest(event.GetPosition());
}

void Tree::OnLeftDoubleClick(wxMouseEvent&) {}

void Tree::OnLeave(wxMouseEvent& event) {
  pressedItem = wxTreeItemId();
  event.Skip();
}

// A click counts when the release hits the item that was pressed. Leaving the window in between
// clears pressedItem and so cancels it.
void Tree::OnLeftUp(wxMouseEvent& event) {
  int flags = 0;
  const wxTreeItemId item = HitTest(event.GetPosition(), flags);
  // The IsOk test must stay: a press and a release that both miss the items give two invalid ids,
  // which compare equal.
  if (!item.IsOk() || item != pressedItem) {
    pressedItem = wxTreeItemId();
    return;
  }
  SetFocus();
  // The check box and the expander are where the toolkit draws them.
  if ((flags & wxTREE_HITTEST_ONITEMSTATEICON) && Has(item, kAttrCheckBox) && !Disabled(item)) {
    ToggleCheck(item);
  } else if ((flags & wxTREE_HITTEST_ONITEMBUTTON) && HasFlag(wxTR_HAS_BUTTONS)) {
    // An expander click on an item without children ends here and does not fall through to
    // selecting it.
    if (ItemHasChildren(item)) {
      if (IsExpanded(item))
        wxTreeCtrl::Collapse(item);
      else
        wxTreeCtrl::Expand(item);
    }
  } else {
    // Also reached by a click on the check box of a disabled item, which selects it without
    // toggling.
    wxTreeCtrl::SelectItem(item);
  }
  // Kept for a double click: its second press does not pass through OnLeftDown, so the second
  // release still matches and acts again.
  pressedItem = item;
}

void Tree::OnRightDown(wxMouseEvent& event) {
  if (HitTest(event.GetPosition()).IsOk()) return;
  CStdString key = ControlDirectory::Get().GetValue(GetId());
  // Off the items, a right click goes back to the item of the stored value; if none is found the
  // selection stays.
  if (const wxTreeItemId stored = ShownItemOf(FindItem(key, false)); stored.IsOk())
    wxTreeCtrl::SelectItem(stored);
  event.Skip();
}

void Tree::OnKeyDown(wxKeyEvent&) {}

void Tree::OnKeyUp(wxKeyEvent& event) {
  const wxTreeItemId selected = wxTreeCtrl::GetSelection();
  if (!selected.IsOk()) return;
  const wxTreeItemId root = wxTreeCtrl::GetRootItem();
  switch (event.GetKeyCode()) {
    case WXK_SPACE:
      ToggleCheck(selected);
      break;
    case WXK_UP:
    case WXK_DOWN: {
      std::vector<wxTreeItemId> shown;
      // Built anew for each key, as expanding and collapsing change it. With A expanded over A1
      // and followed by B, Down goes from A to A1, then to B, and on B does nothing.
      ShownItems(*this, root, !HidesRoot(), shown);
      const auto at = std::find(shown.begin(), shown.end(), selected);
      if (at == shown.end()) break;
      if (event.GetKeyCode() == WXK_UP && at != shown.begin())
        wxTreeCtrl::SelectItem(*(at - 1));
      else if (event.GetKeyCode() == WXK_DOWN && at + 1 != shown.end())
        wxTreeCtrl::SelectItem(*(at + 1));
      break;
    }
    case WXK_RIGHT:
      if (!ItemHasChildren(selected)) break;
      // The first press opens the branch, the next one enters it.
      if (IsExpanded(selected)) {
        wxTreeItemIdValue cookie;
        wxTreeCtrl::SelectItem(GetFirstChild(selected, cookie));
      } else {
        wxTreeCtrl::Expand(selected);
      }
      break;
    case WXK_LEFT:
      // Items directly under the root collapse but never pass the selection up, even when the root
      // is shown.
      if (wxTreeCtrl::GetItemParent(selected) == root) {
        if (IsExpanded(selected)) wxTreeCtrl::Collapse(selected);
      } else if (ItemHasChildren(selected) && IsExpanded(selected)) {
        wxTreeCtrl::Collapse(selected);
      } else if (const wxTreeItemId parent = wxTreeCtrl::GetItemParent(selected); parent.IsOk()) {
        wxTreeCtrl::SelectItem(parent);
      }
      break;
    default:
      break;
  }
}

// The event is queued, so its handler runs after the caller has returned. It goes to the target's
// window, or to the tree's parent when there is no target or no window for its id.
void Tree::PostSelectionChanged(ScriptWindow* target) {
  wxWindow* window = target ? ControlDirectory::Get().WindowFromId(target->GetId()) : nullptr;
  if (!window) window = GetParent();
  if (!window) return;
  wxTreeEvent event(wxEVT_TREE_SEL_CHANGED, this, wxTreeCtrl::GetSelection());
  window->GetEventHandler()->AddPendingEvent(event);
}
