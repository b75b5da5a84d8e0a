// "SysTreeView32": items under a root, expanded and collapsed (TVE_COLLAPSE|TVE_COLLAPSERESET
// drops the children), the caret selection (TVN_SELCHANGING, TVN_SELCHANGED), hit testing,
// image lists, and TVN_ITEMEXPANDING/TVN_ITEMEXPANDED around each expansion.
#include <algorithm>
#include <list>
#include <set>

#include "control_support.h"
#include "controls_internal.h"

namespace platform::controls {
namespace {

// Holds a tree of items whose handles are the addresses of their Node objects, and answers the
// window's messages from it. Nodes are owned by storage, ordered by their parent's children and
// listed in live while they exist; Get checks a handle against live before it is followed. Row
// positions are not stored: Visible lists the items under expanded branches afresh, and drawing,
// hit testing and keyboard moves count rows in that list. Select, Expand and Delete notify the
// parent midway, and its handler may change the tree, so Select and Expand look in live again
// before they go on.
struct Node {
  Node* parent = nullptr;
  std::vector<Node*> children;
  std::string text;
  int image = 0, selected_image = 0;
  UINT state = 0;
  LPARAM param = 0;
  int children_flag = 0;  // TVIF_CHILDREN
};

struct TreeState {
  // A list keeps each Node at its address while others come and go; a vector would move them and
  // break the handles and parent pointers.
  std::list<Node> storage;
  // The addresses of existing items, without the root, so its size is also the item count.
  std::set<const Node*> live;
  // The hidden top of the tree. Its null parent marks the end of upward walks, and as it is not in
  // live, Get does not return it.
  Node root;
  Node* caret = nullptr;
  Node* first_visible = nullptr;
  HFONT font = nullptr;
  // Indexed directly by the TVSIL_ value of the message, hence the range checks there.
  HIMAGELIST images[3] = {};
  int indent = 19;
  // Zero means that the height follows the font.
  int item_height = 0;
};

HTREEITEM H(Node* n) {
  return reinterpret_cast<HTREEITEM>(n);
}

// The address is looked up without being followed, so a null handle or one of a deleted item gives
// nullptr.
Node* Get(TreeState& s, HTREEITEM h) {
  auto* n = reinterpret_cast<Node*>(h);
  return s.live.count(n) ? n : nullptr;
}

// The root counts as open, as it has no state of its own to toggle.
bool Expanded(const Node* n) {
  return n->parent == nullptr || (n->state & TVIS_EXPANDED);
}

// The items as shown, top to bottom.
void Visible(Node* n, std::vector<Node*>* out) {
  for (Node* c : n->children) {
    out->push_back(c);
    if (c->state & TVIS_EXPANDED) Visible(c, out);
  }
}

int Depth(const Node* n) {
  // Starting at -1 makes a top-level item depth 0 and its child depth 1, since the hidden root
  // adds a step.
  int d = -1;
  for (; n && n->parent; n = n->parent) ++d;
  return d;
}

int ItemHeight(HWND hwnd, TreeState& s) {
  return s.item_height ? s.item_height : LineHeight(hwnd, s.font) + 3;
}

// Children go first, so their TVN_DELETEITEM comes before that of their parent and no node is left
// pointing at a freed one. Each call takes its node out of its parent's list, which ends the loop.
// Given the root, it empties the tree and keeps the root.
void Delete(HWND hwnd, TreeState& s, Node* n) {
  while (!n->children.empty()) Delete(hwnd, s, n->children.back());
  if (n == &s.root) return;
  NMTREEVIEWA nm{};
  nm.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
  nm.itemOld.hItem = H(n);
  nm.itemOld.lParam = n->param;
  // Sent while the node still exists, so the owner can look it up and release what lParam refers
  // to.
  NotifyParent(hwnd, TVN_DELETEITEMA, &nm.hdr);
  // These pointers are cleared before the node is freed, as they would otherwise dangle.
  if (s.caret == n) s.caret = nullptr;
  if (s.first_visible == n) s.first_visible = nullptr;
  auto& siblings = n->parent->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), n), siblings.end());
  s.live.erase(n);
  // Compares addresses and destroys the node itself; n must not be used after this.
  s.storage.remove_if([n](const Node& node) { return &node == n; });
}

void FillItem(const Node* n, TVITEMA* item, UINT mask) {
  item->mask = mask | TVIF_HANDLE;
  item->hItem = reinterpret_cast<HTREEITEM>(const_cast<Node*>(n));
  item->state = n->state;
  item->lParam = n->param;
  item->iImage = n->image;
  item->iSelectedImage = n->selected_image;
  // A nonzero flag wins over the real count, so an owner can announce children it has not inserted
  // yet.
  item->cChildren = n->children_flag ? n->children_flag : (n->children.empty() ? 0 : 1);
}

bool Select(HWND hwnd, TreeState& s, Node* n, UINT action) {
  // Choosing the current caret again succeeds without notifying the parent.
  if (n == s.caret) return true;
  NMTREEVIEWA nm{};
  nm.action = action;
  if (s.caret) FillItem(s.caret, &nm.itemOld, TVIF_STATE | TVIF_PARAM);
  if (n) FillItem(n, &nm.itemNew, TVIF_STATE | TVIF_PARAM);
  // A nonzero answer refuses the change; up to here nothing has been altered.
  if (NotifyParent(hwnd, TVN_SELCHANGINGA, &nm.hdr)) return false;
  // The handler may have deleted the item about to be selected.
  if (n && !s.live.count(n)) return false;
  if (s.caret && s.live.count(s.caret)) s.caret->state &= ~TVIS_SELECTED;
  s.caret = n;
  if (n) {
    // The ancestors below are opened by setting the bit, without the TVN_ITEMEXPANDING and
    // TVN_ITEMEXPANDED that Expand sends.
    n->state |= TVIS_SELECTED;
    // The parents of the new caret open so that it shows.
    for (Node* p = n->parent; p && p->parent; p = p->parent) p->state |= TVIS_EXPANDED;
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyParent(hwnd, TVN_SELCHANGEDA, &nm.hdr);
  return true;
}

bool Expand(HWND hwnd, TreeState& s, Node* n, UINT code) {
  // The two low bits hold the action: collapse, expand or toggle. TVE_COLLAPSERESET is a separate
  // flag above them.
  UINT how = code & 3;
  bool open = (n->state & TVIS_EXPANDED) != 0;
  bool want = how == TVE_EXPAND ? true : how == TVE_COLLAPSE ? false : !open;
  if (how == 0) return false;
  // With TVE_COLLAPSERESET the work goes on even when the item is already closed, so that its
  // children can still be dropped.
  if (want == open && !(code & TVE_COLLAPSERESET)) return false;
  NMTREEVIEWA nm{};
  nm.action = want ? TVE_EXPAND : TVE_COLLAPSE;
  FillItem(n, &nm.itemNew, TVIF_STATE | TVIF_PARAM);
  // The parent is asked just when the state would really change, and a nonzero answer keeps it as
  // it is.
  if (want != open && NotifyParent(hwnd, TVN_ITEMEXPANDINGA, &nm.hdr)) return false;
  if (!s.live.count(n)) return false;
  if (want)
    n->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  else
    n->state &= ~TVIS_EXPANDED;
  // A caret inside a collapsed branch moves up to the branch.
  if (!want && s.caret)
    for (Node* p = s.caret->parent; p; p = p->parent)
      if (p == n) {
        // The walk has to stop here: Select has moved the caret and run the parent's handlers,
        // after which p may no longer exist.
        Select(hwnd, s, n, TVC_UNKNOWN);
        break;
      }
  // The notifications sent by Select may have deleted the item.
  if (!s.live.count(n)) return false;
  if (!want && (code & TVE_COLLAPSERESET)) {
    // The children go, and the item is as if never expanded.
    while (!n->children.empty()) Delete(hwnd, s, n->children.back());
    n->state &= ~TVIS_EXPANDEDONCE;
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  if (want != open) {
    // Filled again because the state, and after a reset the children, differ from what
    // TVN_ITEMEXPANDING reported.
    FillItem(n, &nm.itemNew, TVIF_STATE | TVIF_PARAM);
    NotifyParent(hwnd, TVN_ITEMEXPANDEDA, &nm.hdr);
  }
  return true;
}

Node* Next(TreeState& s, Node* n, UINT code) {
  switch (code) {
    case TVGN_ROOT:
      return s.root.children.empty() ? nullptr : s.root.children.front();
    case TVGN_CARET:
      return s.caret;
    case TVGN_FIRSTVISIBLE: {
      std::vector<Node*> v;
      Visible(&s.root, &v);
      // The recorded item counts just while it has a row; if a branch above it has closed, the
      // first item is returned instead.
      if (s.first_visible && std::find(v.begin(), v.end(), s.first_visible) != v.end())
        return s.first_visible;
      return v.empty() ? nullptr : v.front();
    }
    case TVGN_LASTVISIBLE: {
      std::vector<Node*> v;
      Visible(&s.root, &v);
      return v.empty() ? nullptr : v.back();
    }
    case TVGN_DROPHILITE:
      return nullptr;
    default:
      break;
  }
  // The codes above need no starting item; those below do.
  if (!n) return nullptr;
  switch (code) {
    case TVGN_CHILD:
      return n->children.empty() ? nullptr : n->children.front();
    case TVGN_PARENT:
      // The hidden root is not handed out, so a top-level item reports no parent.
      return n->parent == &s.root ? nullptr : n->parent;
    case TVGN_NEXT:
    case TVGN_PREVIOUS: {
      auto& sib = n->parent->children;
      auto it = std::find(sib.begin(), sib.end(), n);
      // Both ends give nullptr; the walk does not wrap round.
      if (code == TVGN_NEXT) return (it + 1) < sib.end() ? *(it + 1) : nullptr;
      return it == sib.begin() ? nullptr : *(it - 1);
    }
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
      std::vector<Node*> v;
      Visible(&s.root, &v);
      auto it = std::find(v.begin(), v.end(), n);
      // An item inside a closed branch has no row, hence no visible neighbours.
      if (it == v.end()) return nullptr;
      if (code == TVGN_NEXTVISIBLE) return (it + 1) < v.end() ? *(it + 1) : nullptr;
      return it == v.begin() ? nullptr : *(it - 1);
    }
    default:
      return nullptr;
  }
}

// The row is the item's place in the list from Visible: at height 16 the third item spans 32 to
// 48. An item without a row gives an empty rectangle.
RECT ItemRect(HWND hwnd, TreeState& s, Node* n, bool text_only) {
  std::vector<Node*> v;
  Visible(&s.root, &v);
  auto it = std::find(v.begin(), v.end(), n);
  if (it == v.end()) return RECT{0, 0, 0, 0};
  int row = static_cast<int>(it - v.begin());
  RECT client = ClientRect(hwnd);
  int h = ItemHeight(hwnd, s);
  RECT r{0, row * h, client.right, (row + 1) * h};
  if (text_only) {
    // Each level takes one indent, plus one more when lines are drawn at the root. At depth 1 with
    // TVS_LINESATROOT, indent 19 and an image list, the label starts at 2 * 19 + 18 = 56.
    int depth = Depth(n) + ((StyleOf(hwnd) & TVS_LINESATROOT) ? 1 : 0);
    r.left = depth * s.indent + (s.images[TVSIL_NORMAL] ? 18 : 0);
    HDC dc = GetDC(hwnd);
    {
      FontScope font(dc, s.font);
      // The 4 extra pixels leave 2 on each side of the text, which Paint draws 2 to the right of
      // the edge.
      r.right = r.left + TextWidth(dc, n->text) + 4;
    }
    ReleaseDC(hwnd, dc);
  }
  return r;
}

Node* HitTest(HWND hwnd, TreeState& s, POINT pt, UINT* flags) {
  std::vector<Node*> v;
  Visible(&s.root, &v);
  int row = pt.y / ItemHeight(hwnd, s);
  *flags = TVHT_NOWHERE;
  // A negative y needs its own test, because division rounds towards zero: -5 / 16 is 0 and would
  // hit the first row.
  if (pt.y < 0 || row >= static_cast<int>(v.size())) return nullptr;
  Node* n = v[row];
  RECT label = ItemRect(hwnd, s, n, true);
  // With no image list, a label starting at 38 and indent 19, x from 19 to 37 is the button and
  // anything further left the indent.
  if (pt.x >= label.left && pt.x < label.right)
    *flags = TVHT_ONITEMLABEL;
  else if (pt.x < label.left)
    *flags = (pt.x >= label.left - s.indent) ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
  else
    *flags = TVHT_ONITEMRIGHT;
  return n;
}

void Paint(HWND hwnd, TreeState& s, HDC dc) {
  RECT client = ClientRect(hwnd);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  FontScope font(dc, s.font);
  SetBkMode(dc, TRANSPARENT);
  std::vector<Node*> v;
  Visible(&s.root, &v);
  // Without the focus the highlight disappears unless TVS_SHOWSELALWAYS is set.
  bool focused = GetFocus() == hwnd || (StyleOf(hwnd) & TVS_SHOWSELALWAYS);
  for (Node* n : v) {
    RECT label = ItemRect(hwnd, s, n, true);
    // Rows come top to bottom, so all the rest lie below the client area too.
    if (label.top >= client.bottom) break;
    if ((StyleOf(hwnd) & TVS_HASBUTTONS) && (!n->children.empty() || n->children_flag)) {
      int cx = label.left - s.indent / 2 - (s.images[TVSIL_NORMAL] ? 18 : 0),
          cy = (label.top + label.bottom) / 2;
      // Right and bottom edges are exclusive, so this box is 9 by 9 around its centre; the upright
      // stroke that makes a plus is added for closed items.
      RECT box{cx - 4, cy - 4, cx + 5, cy + 5};
      FrameRect(dc, &box, GetSysColorBrush(COLOR_GRAYTEXT));
      RECT minus{cx - 2, cy, cx + 3, cy + 1};
      FillRect(dc, &minus, GetSysColorBrush(COLOR_WINDOWTEXT));
      if (!(n->state & TVIS_EXPANDED)) {
        RECT plus{cx, cy - 2, cx + 1, cy + 3};
        FillRect(dc, &plus, GetSysColorBrush(COLOR_WINDOWTEXT));
      }
    }
    if (s.images[TVSIL_NORMAL])
      ImageList_Draw(s.images[TVSIL_NORMAL], n == s.caret ? n->selected_image : n->image, dc,
                     label.left - 18, label.top, ILD_NORMAL);
    bool selected = n == s.caret && focused;
    if (selected) FillRect(dc, &label, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT t = label;
    t.left += 2;
    DrawTextA(dc, n->text.c_str(), -1, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

void CopyText(const std::string& text, LPSTR out, int room) {
  if (!out || room <= 0) return;
  // room includes the terminator, so at most room - 1 characters are copied.
  size_t n = std::min<size_t>(text.size(), static_cast<size_t>(room) - 1);
  std::memcpy(out, text.data(), n);
  out[n] = 0;
}

LRESULT Handle(HWND hwnd, TreeState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wparam);
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyParent(hwnd, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // Taking the focus notifies the parent, which may change the tree, so the item is looked up
      // afterwards.
      if (GetFocus() != hwnd) SetFocus(hwnd);
      UINT flags = 0;
      Node* n = HitTest(hwnd, s, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}, &flags);
      // A press on the button opens or closes the item and leaves the selection alone.
      if (n && (flags & TVHT_ONITEMBUTTON)) {
        Expand(hwnd, s, n, TVE_TOGGLE);
        return 0;
      }
      if (n && (flags & TVHT_ONITEM)) Select(hwnd, s, n, TVC_BYMOUSE);
      NotifyParent(hwnd, msg == WM_LBUTTONDOWN ? NM_CLICK : NM_DBLCLK);
      // Select and the notification may have deleted the item, hence the second look in live.
      if (msg == WM_LBUTTONDBLCLK && n && s.live.count(n)) Expand(hwnd, s, n, TVE_TOGGLE);
      return 0;
    }
    case WM_KEYDOWN: {
      Node* n = s.caret;
      // Without a caret the keys act as if the first top-level item had it.
      if (!n) n = Next(s, nullptr, TVGN_ROOT);
      if (!n) return 0;
      Node* to = nullptr;
      switch (wparam) {
        case VK_DOWN:
          to = Next(s, n, TVGN_NEXTVISIBLE);
          break;
        case VK_UP:
          to = Next(s, n, TVGN_PREVIOUSVISIBLE);
          break;
        case VK_HOME:
          to = Next(s, nullptr, TVGN_ROOT);
          break;
        case VK_END:
          to = Next(s, nullptr, TVGN_LASTVISIBLE);
          break;
        case VK_RIGHT:
          // The first press opens a closed item that has children, and the next moves to its first
          // child; VK_LEFT closes first and then moves to the parent.
          if (!n->children.empty() && !(n->state & TVIS_EXPANDED))
            Expand(hwnd, s, n, TVE_EXPAND);
          else
            to = Next(s, n, TVGN_CHILD);
          break;
        case VK_LEFT:
          if (n->state & TVIS_EXPANDED)
            Expand(hwnd, s, n, TVE_COLLAPSE);
          else
            to = Next(s, n, TVGN_PARENT);
          break;
        default:
          break;
      }
      if (to) Select(hwnd, s, to, TVC_BYKEYBOARD);
      return 0;
    }
    case TVM_INSERTITEMA: {
      auto* ins = reinterpret_cast<const TVINSERTSTRUCTA*>(lparam);
      if (!ins) return 0;
      Node* parent = (!ins->hParent || ins->hParent == TVI_ROOT) ? &s.root : Get(s, ins->hParent);
      if (!parent) return 0;
      s.storage.emplace_back();
      Node* n = &s.storage.back();
      // From here on Get accepts the new address as a handle.
      s.live.insert(n);
      n->parent = parent;
      const TVITEMA& item = ins->item;
      if ((item.mask & TVIF_TEXT) && item.pszText && item.pszText != LPSTR_TEXTCALLBACKA)
        n->text = item.pszText;
      if (item.mask & TVIF_IMAGE) n->image = item.iImage;
      if (item.mask & TVIF_SELECTEDIMAGE) n->selected_image = item.iSelectedImage;
      if (item.mask & TVIF_PARAM) n->param = item.lParam;
      // TVIS_SELECTED is masked out because that bit belongs to the caret and is set by Select.
      if (item.mask & TVIF_STATE) n->state = item.state & item.stateMask & ~TVIS_SELECTED;
      if (item.mask & TVIF_CHILDREN) n->children_flag = item.cChildren;
      auto& sib = parent->children;
      if (ins->hInsertAfter == TVI_FIRST) {
        sib.insert(sib.begin(), n);
      } else if (ins->hInsertAfter == TVI_SORT) {
        // Finds the first sibling that sorts after the new text, ignoring case, which assumes the
        // siblings are in order already. "banana" goes between "apple" and "Cherry", and an equal
        // text goes after the one present.
        auto it = std::find_if(sib.begin(), sib.end(), [n](Node* o) {
          return lstrcmpiA(o->text.c_str(), n->text.c_str()) > 0;
        });
        sib.insert(it, n);
      } else {
        // hInsertAfter is compared with the siblings and not followed, so a handle that is not
        // among them leads to appending.
        auto it = std::find(sib.begin(), sib.end(), reinterpret_cast<Node*>(ins->hInsertAfter));
        if (ins->hInsertAfter == TVI_LAST || it == sib.end())
          sib.push_back(n);
        else
          sib.insert(it + 1, n);
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(H(n));
    }
    case TVM_DELETEITEM: {
      auto h = reinterpret_cast<HTREEITEM>(lparam);
      if (!h || h == TVI_ROOT) {
        Delete(hwnd, s, &s.root);
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
      }
      Node* n = Get(s, h);
      if (!n) return FALSE;
      bool was_caret = false;
      // Walks up from the caret to see whether it lies in the doomed branch; this has to happen
      // while the nodes still exist.
      for (Node* c = s.caret; c; c = c->parent) was_caret |= c == n;
      Delete(hwnd, s, n);
      if (was_caret) s.caret = nullptr;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case TVM_EXPAND: {
      Node* n = Get(s, reinterpret_cast<HTREEITEM>(lparam));
      return n ? Expand(hwnd, s, n, static_cast<UINT>(wparam)) : FALSE;
    }
    case TVM_GETNEXTITEM: {
      // A null result is fine here for codes such as TVGN_ROOT, which need no starting item.
      Node* from = Get(s, reinterpret_cast<HTREEITEM>(lparam));
      return reinterpret_cast<LRESULT>(H(Next(s, from, static_cast<UINT>(wparam))));
    }
    case TVM_SELECTITEM: {
      auto h = reinterpret_cast<HTREEITEM>(lparam);
      Node* n = Get(s, h);
      // A null handle is a request to clear the selection; a nonzero one that is unknown is
      // refused.
      if (h && !n) return FALSE;
      if (wparam == TVGN_CARET) return Select(hwnd, s, n, TVC_UNKNOWN);
      if (wparam == TVGN_FIRSTVISIBLE) {
        s.first_visible = n;
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
      }
      return wparam == TVGN_DROPHILITE;
    }
    case TVM_GETITEMA:
    case TVM_SETITEMA: {
      auto* item = reinterpret_cast<TVITEMA*>(lparam);
      Node* n = item ? Get(s, item->hItem) : nullptr;
      if (!n) return FALSE;
      if (msg == TVM_GETITEMA) {
        if (item->mask & TVIF_TEXT) CopyText(n->text, item->pszText, item->cchTextMax);
        if (item->mask & TVIF_IMAGE) item->iImage = n->image;
        if (item->mask & TVIF_SELECTEDIMAGE) item->iSelectedImage = n->selected_image;
        if (item->mask & TVIF_PARAM) item->lParam = n->param;
        // An empty stateMask returns the low 16 bits instead of nothing.
        if (item->mask & TVIF_STATE)
          item->state = n->state & (item->stateMask ? item->stateMask : 0xFFFF);
        if (item->mask & TVIF_CHILDREN)
          item->cChildren = n->children_flag ? n->children_flag : (n->children.empty() ? 0 : 1);
        return TRUE;
      }
      if ((item->mask & TVIF_TEXT) && item->pszText && item->pszText != LPSTR_TEXTCALLBACKA)
        n->text = item->pszText;
      if (item->mask & TVIF_IMAGE) n->image = item->iImage;
      if (item->mask & TVIF_SELECTEDIMAGE) n->selected_image = item->iSelectedImage;
      if (item->mask & TVIF_PARAM) n->param = item->lParam;
      if (item->mask & TVIF_STATE)
        n->state = (n->state & ~item->stateMask) | (item->state & item->stateMask);
      if (item->mask & TVIF_CHILDREN) n->children_flag = item->cChildren;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case TVM_GETITEMSTATE: {
      Node* n = Get(s, reinterpret_cast<HTREEITEM>(wparam));
      return n ? static_cast<LRESULT>(n->state & lparam) : 0;
    }
    case TVM_GETCOUNT:
      return static_cast<LRESULT>(s.live.size());
    case TVM_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lparam);
      if (!r) return FALSE;
      HTREEITEM h;
      // The caller passes the item's handle in the first bytes of the RECT that receives the
      // answer, so it must be read before the result is written.
      std::memcpy(&h, r, sizeof(h));
      Node* n = Get(s, h);
      if (!n) return FALSE;
      bool shown = true;
      // Every ancestor must be open for the item to have a row; whether the item itself is open
      // does not matter.
      for (Node* p = n->parent; p && p->parent; p = p->parent) shown &= Expanded(p);
      if (!shown) return FALSE;
      *r = ItemRect(hwnd, s, n, wparam != 0);
      return TRUE;
    }
    case TVM_HITTEST: {
      auto* info = reinterpret_cast<TVHITTESTINFO*>(lparam);
      if (!info) return 0;
      info->hItem = H(HitTest(hwnd, s, info->pt, &info->flags));
      return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_SETIMAGELIST: {
      if (wparam != TVSIL_NORMAL && wparam != TVSIL_STATE) return 0;
      HIMAGELIST old = s.images[wparam];
      s.images[wparam] = reinterpret_cast<HIMAGELIST>(lparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETIMAGELIST:
      return wparam <= TVSIL_STATE ? reinterpret_cast<LRESULT>(s.images[wparam]) : 0;
    case TVM_GETINDENT:
      return s.indent;
    case TVM_SETINDENT:
      // At least one pixel, so zero or a negative value cannot fold the levels together.
      s.indent = std::max(static_cast<int>(wparam), 1);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case TVM_GETVISIBLECOUNT: {
      RECT client = ClientRect(hwnd);
      // Counts whole rows: a height of 100 with rows of 16 gives 6.
      return client.bottom / ItemHeight(hwnd, s);
    }
    case TVM_ENSUREVISIBLE: {
      Node* n = Get(s, reinterpret_cast<HTREEITEM>(lparam));
      if (!n) return FALSE;
      // Opens the branches above the item so that Visible lists it; the item's own state is
      // unchanged.
      for (Node* p = n->parent; p && p->parent; p = p->parent) p->state |= TVIS_EXPANDED;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case TVM_SORTCHILDREN: {
      Node* n = (!lparam || reinterpret_cast<HTREEITEM>(lparam) == TVI_ROOT)
                    ? &s.root
                    : Get(s, reinterpret_cast<HTREEITEM>(lparam));
      if (!n) return FALSE;
      // Reorders the direct children alone, leaving equal texts in their present order. Pointers
      // move and nodes do not, so handles stay valid.
      std::stable_sort(n->children.begin(), n->children.end(), [](Node* a, Node* b) {
        return lstrcmpiA(a->text.c_str(), b->text.c_str()) < 0;
      });
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case TVM_SETITEMHEIGHT: {
      int old = ItemHeight(hwnd, s);
      // A low word of -1 goes back to the height derived from the font.
      s.item_height = static_cast<short>(wparam) == -1 ? 0 : static_cast<int>(wparam);
      return old;
    }
    case TVM_GETITEMHEIGHT:
      return ItemHeight(hwnd, s);
    case TVM_EDITLABELA:
    case TVM_GETEDITCONTROL:
      return 0;
    case TVM_SETBKCOLOR:
    case TVM_SETTEXTCOLOR:
      return static_cast<LRESULT>(-1);
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintMessage(hwnd, msg, wparam, [&](HDC dc) { Paint(hwnd, s, dc); });
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace

void RegisterTreeView() {
  // CS_DBLCLKS is needed for WM_LBUTTONDBLCLK to arrive, which toggles an item.
  platform::dialogs::RegisterSystemClass(WC_TREEVIEWA, StatefulProc<TreeState, Handle>, CS_DBLCLKS,
                                         kStateExtra, nullptr, nullptr);
}

}  // namespace platform::controls
