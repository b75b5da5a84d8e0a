// CListCtrl: the list view's items, texts, states and columns in the class library's forms, and
// owner-drawn items reflected to the control's DrawItem.
#include <algorithm>
#include <vector>

#include "afxcmn.h"

// Translates calls with separate arguments into list view structures and messages. The longer
// overloads fill an LVITEM or LVCOLUMN whose mask tells the control which fields to read, then
// pass it to the overload that takes the structure. Selected items are walked with a POSITION that
// GetFirstSelectedItemPosition starts and GetNextSelectedItem advances.
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCSTR lpszItem, int nImage,
                        UINT nState, UINT nStateMask, LPARAM lParam) {
  LVITEMA item{};
  item.mask = nMask;
  item.iItem = nItem;
  item.iSubItem = nSubItem;
  item.state = nState;
  item.stateMask = nStateMask;
  item.pszText = const_cast<LPSTR>(lpszItem);
  item.iImage = nImage;
  item.lParam = lParam;
  return SetItem(&item);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, UINT nState, UINT nStateMask,
                          int nImage, LPARAM lParam) {
  LVITEMA item{};
  item.mask = nMask;
  item.iItem = nItem;
  item.state = nState;
  item.stateMask = nStateMask;
  item.pszText = const_cast<LPSTR>(lpszItem);
  item.iImage = nImage;
  item.lParam = lParam;
  return InsertItem(&item);
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPSTR lpszText, int nLen) const {
  LVITEMA item{};
  // The row travels in the message's wParam, so only the column is set in the structure; the same
  // holds for SetItemText.
  item.iSubItem = nSubItem;
  item.pszText = lpszText;
  item.cchTextMax = nLen;
  return (int)SendMessage(LVM_GETITEMTEXTA, nItem, (LPARAM)&item);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
  // The control answers the length it copied: a buffer it filled to the brim may be too short.
  std::vector<char> buffer(256);
  for (;;) {
    int n = GetItemText(nItem, nSubItem, buffer.data(), static_cast<int>(buffer.size()));
    // With 256 bytes an answer of 254 is accepted, while 255 may be a cut text and doubles the
    // buffer. A text of 300 characters therefore takes a second round with 512. The growth stops
    // at 1 MB, where the text is returned as it is.
    if (n < static_cast<int>(buffer.size()) - 1 || buffer.size() >= (1u << 20))
      return CString(buffer.data(), std::max(n, 0));
    buffer.assign(buffer.size() * 2, 0);
  }
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCSTR lpszText) {
  LVITEMA item{};
  item.iSubItem = nSubItem;
  item.pszText = const_cast<LPSTR>(lpszText);
  return (BOOL)SendMessage(LVM_SETITEMTEXTA, nItem, (LPARAM)&item);
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
  LVITEMA item{};
  item.stateMask = nMask;
  item.state = nState;
  return SetItemState(nItem, &item);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = nItem;
  return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  int first = GetNextItem(-1, LVNI_SELECTED);
  // A position is the index plus one, because null has to mean the end: item 0 becomes 1.
  return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<INT_PTR>(first) + 1);
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
  int item = static_cast<int>(reinterpret_cast<INT_PTR>(pos)) - 1;
  // The following item is looked up before this one is returned, so the caller may deselect the
  // returned item without losing its place. Deleting it would shift the index already stored in
  // pos.
  int next = GetNextItem(item, LVNI_SELECTED);
  pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<INT_PTR>(next) + 1);
  return item;
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
  if (!lpRect) return FALSE;
  // The message reads the wanted part of the item from the left field and then overwrites the
  // rectangle.
  lpRect->left = static_cast<LONG>(nCode);
  return (BOOL)SendMessage(LVM_GETITEMRECT, nItem, (LPARAM)lpRect);
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  LVHITTESTINFO info{};
  info.pt = pt;
  int item = HitTest(&info);
  if (pFlags) *pFlags = info.flags;
  return item;
}

int CListCtrl::InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat, int nWidth,
                            int nSubItem) {
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_FMT;
  column.pszText = const_cast<LPSTR>(lpszColumnHeading);
  column.fmt = nFormat;
  // A width or subitem of -1 leaves its mask bit out, so the control applies its own default
  // instead of reading -1.
  if (nWidth != -1) {
    column.mask |= LVCF_WIDTH;
    column.cx = nWidth;
  }
  if (nSubItem != -1) {
    column.mask |= LVCF_SUBITEM;
    column.iSubItem = nSubItem;
  }
  return InsertColumn(nCol, &column);
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  // A reflected handler gets the message first; DrawItem runs only when none took it.
  if (ReflectChildNotify(message, wParam, lParam, pResult)) return TRUE;
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  if (pResult) *pResult = TRUE;
  return TRUE;
}
