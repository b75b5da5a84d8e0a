// CTreeCtrl: the tree view's items in the class library's forms.
#include <cstring>
#include <vector>

#include "afxcmn.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
  TVITEMA item{};
  item.hItem = hItem;
  item.mask = TVIF_CHILDREN;
  // cChildren is the control's own note that an item has children, not a count. A program that
  // fills branches on demand can set it before any child exists. A failed query reads as no
  // children.
  return GetItem(&item) && item.cChildren != 0;
}

BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCSTR lpszItem, int nImage,
                        int nSelectedImage, UINT nState, UINT nStateMask, LPARAM lParam) {
  TVITEMA item{};
  item.hItem = hItem;
  // The mask decides which of the fields below the control takes over; the others are ignored,
  // whatever they hold.
  item.mask = nMask;
  // The structure serves reading and writing alike, so its text pointer is not const; for a set
  // the control only reads through it.
  item.pszText = const_cast<LPSTR>(lpszItem);
  item.iImage = nImage;
  item.iSelectedImage = nSelectedImage;
  item.state = nState;
  item.stateMask = nStateMask;
  item.lParam = lParam;
  return SetItem(&item);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
  // The control cuts the text to the buffer: grow it until the text ends short of the brim.
  std::vector<char> buffer(256);
  for (;;) {
    // The item is rebuilt on each round, because growing the vector can move its storage and the
    // old pszText would dangle.
    TVITEMA item{};
    item.hItem = hItem;
    item.mask = TVIF_TEXT;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(buffer.size());
    if (!GetItem(&item)) return CString();
    size_t length = strnlen(buffer.data(), buffer.size());
    // A text that fills the buffer may have been cut, so 254 characters are accepted from 256
    // bytes but 255 cause another round with 512. Doubling stops at 1 << 20 bytes, and whatever
    // fits there is returned.
    if (length + 1 < buffer.size() || buffer.size() >= (1u << 20))
      return CString(buffer.data(), static_cast<int>(length));
    buffer.assign(buffer.size() * 2, 0);
  }
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
  TVITEMA item{};
  item.hItem = hItem;
  item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  // On failure both output arguments keep their former values.
  if (!GetItem(&item)) return FALSE;
  nImage = item.iImage;
  nSelectedImage = item.iSelectedImage;
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
  TVITEMA item{};
  item.hItem = hItem;
  item.mask = TVIF_PARAM;
  // 0 stands for a failed query as well as for an item whose data is 0, so the caller cannot tell
  // the two apart.
  return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const {
  // The rectangle carries the request as well as the answer: its first bytes are overwritten with
  // the handle before the message goes out, so its former contents are lost even when the call
  // fails.
  if (!lpRect) return FALSE;
  // The item travels in the rectangle, as the control's message has it.
  std::memcpy(lpRect, &hItem, sizeof hItem);
  return (BOOL)SendMessage(TVM_GETITEMRECT, bTextOnly, (LPARAM)lpRect);
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCSTR lpszItem, int nImage, int nSelectedImage,
                                UINT nState, UINT nStateMask, LPARAM lParam, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
  TVINSERTSTRUCTA insert{};
  insert.hParent = hParent;
  insert.hInsertAfter = hInsertAfter;
  insert.item.mask = nMask;
  insert.item.pszText = const_cast<LPSTR>(lpszItem);
  insert.item.iImage = nImage;
  insert.item.iSelectedImage = nSelectedImage;
  insert.item.state = nState;
  insert.item.stateMask = nStateMask;
  insert.item.lParam = lParam;
  return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  TVHITTESTINFO info{};
  info.pt = pt;
  HTREEITEM item = HitTest(&info);
  // The flags tell which part of the control or item was hit, and are worth having even when the
  // returned item is null.
  if (pFlags) *pFlags = info.flags;
  return item;
}
