// The class library's common-control classes over the platform's common controls: image lists,
// list and tree views, tab control, progress bar, spin button, tool tips and animation.
#pragma once

#include <commctrl.h>

#include "afxtempl.h"
#include "afxwin.h"

// ---- Image lists
// ---------------------------------------------------------------------------------

// An image list handle with the handle map of the other handle objects: a permanent object owns
// its list and destroys it; FromHandle's temporary objects leave the list alone.
class CImageList : public CObject {
  // Unlike the control classes below, which use DECLARE_DYNAMIC, this one also declares a static
  // CreateObject, so an image list can be made from its run-time class alone.
  DECLARE_DYNCREATE(CImageList)
 public:
  CImageList() = default;
  ~CImageList() override;
  HIMAGELIST m_hImageList = nullptr;
  operator HIMAGELIST() const { return this ? m_hImageList : nullptr; }
  HIMAGELIST GetSafeHandle() const { return this ? m_hImageList : nullptr; }

  // The control classes below pass each image list handle a message returns through here, so their
  // callers receive a CImageList pointer instead of a raw handle.
  static CImageList* PASCAL FromHandle(HIMAGELIST hImageList);
  static CImageList* PASCAL FromHandlePermanent(HIMAGELIST hImageList);
  BOOL Attach(HIMAGELIST hImageList);
  HIMAGELIST Detach();
  BOOL DeleteImageList();

  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
  // A strip of cx-wide images from a bitmap resource found through the resource chain.
  BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
  BOOL Create(LPCSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask);

  int GetImageCount() const { return ::ImageList_GetImageCount(m_hImageList); }
  BOOL SetImageCount(UINT uNewCount) { return ::ImageList_SetImageCount(m_hImageList, uNewCount); }
  // The bitmap's width decides how many images are added: a strip 48 pixels wide in a list of
  // 16-pixel images adds three. Returns the index of the first new image, or -1 on failure. The
  // pixels are copied, so the caller keeps its bitmaps.
  int Add(CBitmap* pbmImage, CBitmap* pbmMask) {
    return ::ImageList_Add(m_hImageList, (HBITMAP)AfxHandleOf(pbmImage),
                           (HBITMAP)AfxHandleOf(pbmMask));
  }
  // Pixels of the colour crMask become transparent, so no separate mask bitmap is needed.
  int Add(CBitmap* pbmImage, COLORREF crMask) {
    return ::ImageList_AddMasked(m_hImageList, (HBITMAP)AfxHandleOf(pbmImage), crMask);
  }
  // Index -1 tells ImageList_ReplaceIcon to append; the result is the new image's index, or -1.
  int Add(HICON hIcon) { return ::ImageList_ReplaceIcon(m_hImageList, -1, hIcon); }
  // Later images move down by one, so indexes held elsewhere, for example in list items, then name
  // other images. An nImage of -1 removes all images.
  BOOL Remove(int nImage) { return ::ImageList_Remove(m_hImageList, nImage); }
  BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask) {
    return ::ImageList_Replace(m_hImageList, nImage, (HBITMAP)AfxHandleOf(pbmImage),
                               (HBITMAP)AfxHandleOf(pbmMask));
  }
  // Returns an index, not a BOOL as the bitmap overload does: 0 is success for the first image and
  // -1 is failure.
  int Replace(int nImage, HICON hIcon) {
    return ::ImageList_ReplaceIcon(m_hImageList, nImage, hIcon);
  }
  // Makes a new icon on each call; the caller owns it and must release it with DestroyIcon.
  HICON ExtractIcon(int nImage) { return ::ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL); }
  BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
    return ::ImageList_Draw(m_hImageList, nImage, AfxHdcOf(pDC), pt.x, pt.y, nStyle);
  }
  // Returns the colour before. CLR_NONE makes the images draw transparently through their masks.
  COLORREF SetBkColor(COLORREF cr) { return ::ImageList_SetBkColor(m_hImageList, cr); }
  COLORREF GetBkColor() const { return ::ImageList_GetBkColor(m_hImageList); }
  BOOL GetIconSize(int* cx, int* cy) const { return ::ImageList_GetIconSize(m_hImageList, cx, cy); }
};

// Lets the SetImageList methods below take a null object: the message then carries a null handle,
// which removes the control's list.
inline HIMAGELIST AfxImageListOf(const CImageList* p) {
  return p ? p->m_hImageList : nullptr;
}

// ---- List view
// -----------------------------------------------------------------------------------

class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)
 public:
  // Fixes the window class and passes no window text; the view mode, such as LVS_REPORT, comes in
  // through dwStyle. The other controls' Create methods follow the same pattern.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_LISTVIEWA, nullptr, dwStyle, rect, pParentWnd, nID);
  }

  COLORREF GetBkColor() const { return (COLORREF)SendMessage(LVM_GETBKCOLOR); }
  BOOL SetBkColor(COLORREF cr) { return (BOOL)SendMessage(LVM_SETBKCOLOR, 0, cr); }
  COLORREF GetTextColor() const { return (COLORREF)SendMessage(LVM_GETTEXTCOLOR); }
  BOOL SetTextColor(COLORREF cr) { return (BOOL)SendMessage(LVM_SETTEXTCOLOR, 0, cr); }
  COLORREF GetTextBkColor() const { return (COLORREF)SendMessage(LVM_GETTEXTBKCOLOR); }
  BOOL SetTextBkColor(COLORREF cr) { return (BOOL)SendMessage(LVM_SETTEXTBKCOLOR, 0, cr); }
  // nImageList is an LVSIL_ value that chooses between the large, small and state image lists.
  CImageList* GetImageList(int nImageList) const {
    return CImageList::FromHandle((HIMAGELIST)SendMessage(LVM_GETIMAGELIST, nImageList));
  }
  // The list that had the place before.
  CImageList* SetImageList(CImageList* pImageList, int nImageListType) {
    // The control holds the handle, not the CImageList, so the list must outlive its use there. A
    // list view without LVS_SHAREIMAGELISTS destroys its image lists along with itself; set that
    // style when a permanent CImageList keeps ownership.
    return CImageList::FromHandle((HIMAGELIST)SendMessage(LVM_SETIMAGELIST, nImageListType,
                                                          (LPARAM)AfxImageListOf(pImageList)));
  }
  DWORD GetExtendedStyle() const { return (DWORD)SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE); }
  DWORD SetExtendedStyle(DWORD dwNewStyle) {
    // The zero wParam is the mask and means that all extended styles are replaced. Passing only
    // LVS_EX_GRIDLINES therefore clears LVS_EX_FULLROWSELECT; to add a style, combine it with
    // GetExtendedStyle() first.
    return (DWORD)SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwNewStyle);
  }

  // Items.
  int GetItemCount() const { return (int)SendMessage(LVM_GETITEMCOUNT); }
  // For an LVS_OWNERDATA list this sets the number of items shown; for other lists it only
  // reserves memory ahead of many insertions and adds no items.
  void SetItemCount(int nItems) { SendMessage(LVM_SETITEMCOUNT, nItems); }
  // The caller fills in mask, iItem and iSubItem first, and for text also pszText and cchTextMax.
  BOOL GetItem(LVITEMA* pItem) const { return (BOOL)SendMessage(LVM_GETITEMA, 0, (LPARAM)pItem); }
  BOOL SetItem(const LVITEMA* pItem) { return (BOOL)SendMessage(LVM_SETITEMA, 0, (LPARAM)pItem); }
  BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCSTR lpszItem, int nImage, UINT nState,
               UINT nStateMask, LPARAM lParam);
  // Use the returned index, not the requested one, for later calls: a sorted list may place the
  // item elsewhere. -1 means failure.
  int InsertItem(const LVITEMA* pItem) {
    return (int)SendMessage(LVM_INSERTITEMA, 0, (LPARAM)pItem);
  }
  int InsertItem(int nItem, LPCSTR lpszItem) {
    return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0);
  }
  int InsertItem(int nItem, LPCSTR lpszItem, int nImage) {
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
  }
  // Here the state and its mask come before the image, while SetItem takes the image first. The
  // arguments are plain integers, so the compiler accepts them in the wrong order.
  int InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                 LPARAM lParam);
  // Items after this one move down by one. When deleting several by index, go from the highest to
  // the lowest.
  BOOL DeleteItem(int nItem) { return (BOOL)SendMessage(LVM_DELETEITEM, nItem); }
  BOOL DeleteAllItems() { return (BOOL)SendMessage(LVM_DELETEALLITEMS); }
  CString GetItemText(int nItem, int nSubItem) const;
  int GetItemText(int nItem, int nSubItem, LPSTR lpszText, int nLen) const;
  BOOL SetItemText(int nItem, int nSubItem, LPCSTR lpszText);
  UINT GetItemState(int nItem, UINT nMask) const {
    return (UINT)SendMessage(LVM_GETITEMSTATE, nItem, nMask);
  }
  // Only the state and stateMask members of pItem matter here. An nItem of -1 applies the change
  // to all items.
  BOOL SetItemState(int nItem, LVITEMA* pItem) {
    return (BOOL)SendMessage(LVM_SETITEMSTATE, nItem, (LPARAM)pItem);
  }
  BOOL SetItemState(int nItem, UINT nState, UINT nMask);
  DWORD_PTR GetItemData(int nItem) const;
  BOOL SetItemData(int nItem, DWORD_PTR dwData) {
    // LVIF_PARAM limits the change to the item's data, so the null text and the zeros are ignored
    // and do not clear anything.
    return SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, (LPARAM)dwData);
  }
  // The search starts after nItem and leaves nItem itself out. Begin with -1 and feed each result
  // back in, for example with LVNI_SELECTED, until -1 comes back.
  int GetNextItem(int nItem, int nFlags) const {
    return (int)SendMessage(LVM_GETNEXTITEM, nItem, MAKELPARAM(nFlags, 0));
  }
  UINT GetSelectedCount() const { return (UINT)SendMessage(LVM_GETSELECTEDCOUNT); }
  // The selected items in order: a position is the item's index plus one, null past the last.
  POSITION GetFirstSelectedItemPosition() const;
  // Adding one keeps item 0 apart from the null that ends the walk. With items 2 and 5 selected
  // the positions are 3 and 6; the call made with 3 returns 2 and moves pos to 6.
  int GetNextSelectedItem(POSITION& pos) const;
  int GetSelectionMark() const { return (int)SendMessage(LVM_GETSELECTIONMARK); }
  int SetSelectionMark(int iIndex) { return (int)SendMessage(LVM_SETSELECTIONMARK, 0, iIndex); }
  // The search begins after nStart, so the default of -1 includes item 0. Returns -1 when nothing
  // matches.
  int FindItem(LVFINDINFOA* pFindInfo, int nStart = -1) const {
    return (int)SendMessage(LVM_FINDITEMA, nStart, (LPARAM)pFindInfo);
  }
  BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
  // The caller sets pt in client coordinates; the control fills in flags and iItem. Returns -1
  // when the point is on no item.
  int HitTest(LVHITTESTINFO* pHitTestInfo) const {
    return (int)SendMessage(LVM_HITTEST, 0, (LPARAM)pHitTestInfo);
  }
  int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
  // Also fills in iSubItem, so it tells which column of a report view was hit.
  int SubItemHitTest(LVHITTESTINFO* pInfo) {
    return (int)SendMessage(LVM_SUBITEMHITTEST, 0, (LPARAM)pInfo);
  }
  BOOL EnsureVisible(int nItem, BOOL bPartialOK) {
    return (BOOL)SendMessage(LVM_ENSUREVISIBLE, nItem, MAKELPARAM(bPartialOK, 0));
  }
  // Only marks the items, both ends included, for repainting; call UpdateWindow when they must be
  // painted at once.
  BOOL RedrawItems(int nFirst, int nLast) {
    return (BOOL)SendMessage(LVM_REDRAWITEMS, nFirst, nLast);
  }
  BOOL Update(int nItem) { return (BOOL)SendMessage(LVM_UPDATE, nItem); }
  int GetTopIndex() const { return (int)SendMessage(LVM_GETTOPINDEX); }
  int GetCountPerPage() const { return (int)SendMessage(LVM_GETCOUNTPERPAGE); }

  // Columns.
  BOOL GetColumn(int nCol, LVCOLUMNA* pColumn) const {
    return (BOOL)SendMessage(LVM_GETCOLUMNA, nCol, (LPARAM)pColumn);
  }
  BOOL SetColumn(int nCol, const LVCOLUMNA* pColumn) {
    return (BOOL)SendMessage(LVM_SETCOLUMNA, nCol, (LPARAM)pColumn);
  }
  int InsertColumn(int nCol, const LVCOLUMNA* pColumn) {
    return (int)SendMessage(LVM_INSERTCOLUMNA, nCol, (LPARAM)pColumn);
  }
  // A width of -1 leaves the column's width to the control; a sub-item of -1 is the column's.
  int InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                   int nSubItem = -1);
  BOOL DeleteColumn(int nCol) { return (BOOL)SendMessage(LVM_DELETECOLUMN, nCol); }
  int GetColumnWidth(int nCol) const { return (int)SendMessage(LVM_GETCOLUMNWIDTH, nCol); }
  BOOL SetColumnWidth(int nCol, int cx) {
    // MAKELPARAM keeps the low 16 bits, so the special width LVSCW_AUTOSIZE (-1) travels as
    // 0xFFFF.
    return (BOOL)SendMessage(LVM_SETCOLUMNWIDTH, nCol, MAKELPARAM(cx, 0));
  }

  // An owner-drawn list (LVS_OWNERDRAWFIXED) paints each item here, reflected from its parent's
  // WM_DRAWITEM.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {}
  // DrawItem does nothing by default, so a class for an owner-drawn list must override it to have
  // its items painted.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// ---- Tree view
// -----------------------------------------------------------------------------------

class CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_TREEVIEWA, nullptr, dwStyle, rect, pParentWnd, nID);
  }

  UINT GetCount() const { return (UINT)SendMessage(TVM_GETCOUNT); }
  UINT GetIndent() const { return (UINT)SendMessage(TVM_GETINDENT); }
  void SetIndent(UINT nIndent) { SendMessage(TVM_SETINDENT, nIndent); }
  UINT GetVisibleCount() const { return (UINT)SendMessage(TVM_GETVISIBLECOUNT); }
  CImageList* GetImageList(int nImageList) const {
    return CImageList::FromHandle((HIMAGELIST)SendMessage(TVM_GETIMAGELIST, nImageList));
  }
  // Unlike a list view, a tree view does not destroy its image lists, so the caller still has to
  // release the list after the control has finished with it.
  CImageList* SetImageList(CImageList* pImageList, int nImageListType) {
    return CImageList::FromHandle((HIMAGELIST)SendMessage(TVM_SETIMAGELIST, nImageListType,
                                                          (LPARAM)AfxImageListOf(pImageList)));
  }
  SHORT GetItemHeight() const { return (SHORT)SendMessage(TVM_GETITEMHEIGHT); }
  // Returns the height before. -1 restores the default height, and an odd height is rounded down
  // unless the control has TVS_NONEVENHEIGHT.
  SHORT SetItemHeight(SHORT cyHeight) { return (SHORT)SendMessage(TVM_SETITEMHEIGHT, cyHeight); }
  COLORREF SetBkColor(COLORREF clr) { return (COLORREF)SendMessage(TVM_SETBKCOLOR, 0, clr); }
  COLORREF SetTextColor(COLORREF clr) { return (COLORREF)SendMessage(TVM_SETTEXTCOLOR, 0, clr); }

  // Walking the tree.
  HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const {
    // The code goes in wParam and the item in lParam, the reverse of LVM_GETNEXTITEM in the list
    // view. Null means there is no such item.
    return (HTREEITEM)SendMessage(TVM_GETNEXTITEM, nCode, (LPARAM)hItem);
  }
  // Gives the first child only; follow it with GetNextSiblingItem until null to visit the rest.
  HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
  HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
  // The first visible, selected, drop target and root items belong to the whole control, so these
  // calls need no starting item and pass null.
  HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
  HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, TVGN_NEXTVISIBLE);
  }
  HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE);
  }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
  HTREEITEM GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  BOOL ItemHasChildren(HTREEITEM hItem) const;

  // Items.
  BOOL GetItem(TVITEMA* pItem) const { return (BOOL)SendMessage(TVM_GETITEMA, 0, (LPARAM)pItem); }
  BOOL SetItem(TVITEMA* pItem) { return (BOOL)SendMessage(TVM_SETITEMA, 0, (LPARAM)pItem); }
  BOOL SetItem(HTREEITEM hItem, UINT nMask, LPCSTR lpszItem, int nImage, int nSelectedImage,
               UINT nState, UINT nStateMask, LPARAM lParam);
  CString GetItemText(HTREEITEM hItem) const;
  BOOL SetItemText(HTREEITEM hItem, LPCSTR lpszItem) {
    return SetItem(hItem, TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0);
  }
  BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
  BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    // Both mask bits are set, so both images change; to keep one of them, read it with
    // GetItemImage and pass it back.
    return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, nullptr, nImage, nSelectedImage, 0, 0,
                   0);
  }
  UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    return (UINT)SendMessage(TVM_GETITEMSTATE, (WPARAM)hItem, nStateMask);
  }
  // Only the bits in nStateMask change: TVIS_BOLD in both arguments makes the item bold, while a
  // state of 0 with the same mask removes it.
  BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
    return SetItem(hItem, TVIF_STATE, nullptr, 0, 0, nState, nStateMask, 0);
  }
  DWORD_PTR GetItemData(HTREEITEM hItem) const;
  BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
    return SetItem(hItem, TVIF_PARAM, nullptr, 0, 0, 0, 0, (LPARAM)dwData);
  }
  // The label's rectangle with bTextOnly, else the whole row's.
  BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;

  HTREEITEM InsertItem(LPTVINSERTSTRUCTA lpInsertStruct) {
    return (HTREEITEM)SendMessage(TVM_INSERTITEMA, 0, (LPARAM)lpInsertStruct);
  }
  HTREEITEM InsertItem(UINT nMask, LPCSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                       UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
  HTREEITEM InsertItem(LPCSTR lpszItem, HTREEITEM hParent = TVI_ROOT,
                       HTREEITEM hInsertAfter = TVI_LAST) {
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
  }
  // Literal zeros after the text select this overload, because 0 is an int before it is a null
  // pointer. Pass TVI_ROOT or an HTREEITEM when a parent is meant.
  HTREEITEM InsertItem(LPCSTR lpszItem, int nImage, int nSelectedImage,
                       HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST) {
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage,
                      0, 0, 0, hParent, hInsertAfter);
  }
  // Takes the item's whole subtree with it, so handles kept to any of its descendants become
  // invalid too.
  BOOL DeleteItem(HTREEITEM hItem) { return (BOOL)SendMessage(TVM_DELETEITEM, 0, (LPARAM)hItem); }
  // Works because every item descends from TVI_ROOT.
  BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
  BOOL Expand(HTREEITEM hItem, UINT nCode) {
    // The control sends TVN_ITEMEXPANDING only while the item lacks TVIS_EXPANDEDONCE, so code
    // that fills in children on that notice does not hear of later calls.
    return (BOOL)SendMessage(TVM_EXPAND, nCode, (LPARAM)hItem);
  }
  // nCode decides the effect: move the selection, mark a drop target or scroll. A null item with
  // TVGN_CARET or TVGN_DROPHILITE clears that mark.
  BOOL Select(HTREEITEM hItem, UINT nCode) {
    return (BOOL)SendMessage(TVM_SELECTITEM, nCode, (LPARAM)hItem);
  }
  BOOL SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
  BOOL SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
  BOOL SelectSetFirstVisible(HTREEITEM hItem) { return Select(hItem, TVGN_FIRSTVISIBLE); }
  // The tree needs TVS_EDITLABELS and the focus before this call. The control destroys the edit
  // window when editing ends, so do not keep the pointer.
  CEdit* EditLabel(HTREEITEM hItem) {
    return (CEdit*)CWnd::FromHandle((HWND)SendMessage(TVM_EDITLABELA, 0, (LPARAM)hItem));
  }
  CEdit* GetEditControl() const {
    return (CEdit*)CWnd::FromHandle((HWND)SendMessage(TVM_GETEDITCONTROL));
  }
  HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
  // pt goes in as client coordinates; flags and hItem come back in the same structure. Null means
  // no item was hit.
  HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const {
    return (HTREEITEM)SendMessage(TVM_HITTEST, 0, (LPARAM)pHitTestInfo);
  }
  // Sorts the direct children by label; deeper levels keep their order.
  BOOL SortChildren(HTREEITEM hItem) {
    return (BOOL)SendMessage(TVM_SORTCHILDREN, 0, (LPARAM)hItem);
  }
  // Expands collapsed parents as well as scrolling, so it can change which branches are open.
  BOOL EnsureVisible(HTREEITEM hItem) {
    return (BOOL)SendMessage(TVM_ENSUREVISIBLE, 0, (LPARAM)hItem);
  }
};

// ---- Tab control
// ---------------------------------------------------------------------------------

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_TABCONTROLA, nullptr, dwStyle, rect, pParentWnd, nID);
  }
  CImageList* GetImageList() const {
    return CImageList::FromHandle((HIMAGELIST)SendMessage(TCM_GETIMAGELIST));
  }
  // A tab control has one image list, hence no type argument, and does not destroy it.
  CImageList* SetImageList(CImageList* pImageList) {
    return CImageList::FromHandle(
        (HIMAGELIST)SendMessage(TCM_SETIMAGELIST, 0, (LPARAM)AfxImageListOf(pImageList)));
  }
  int GetItemCount() const { return (int)SendMessage(TCM_GETITEMCOUNT); }
  BOOL GetItem(int nItem, TCITEMA* pTabCtrlItem) const {
    return (BOOL)SendMessage(TCM_GETITEMA, nItem, (LPARAM)pTabCtrlItem);
  }
  BOOL SetItem(int nItem, TCITEMA* pTabCtrlItem) {
    return (BOOL)SendMessage(TCM_SETITEMA, nItem, (LPARAM)pTabCtrlItem);
  }
  // Must be called while the control has no tabs. It sets the bytes of application data per tab;
  // with a size other than that of an LPARAM, callers need their own structure in place of
  // TCITEMA.
  BOOL SetItemExtra(int nBytes) { return (BOOL)SendMessage(TCM_SETITEMEXTRA, nBytes); }
  LONG InsertItem(int nItem, TCITEMA* pTabCtrlItem) {
    return (LONG)SendMessage(TCM_INSERTITEMA, nItem, (LPARAM)pTabCtrlItem);
  }
  LONG InsertItem(int nItem, LPCSTR lpszItem) {
    return InsertItem(TCIF_TEXT, nItem, lpszItem, 0, 0);
  }
  LONG InsertItem(int nItem, LPCSTR lpszItem, int nImage) {
    return InsertItem(TCIF_TEXT | TCIF_IMAGE, nItem, lpszItem, nImage, 0);
  }
  LONG InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, int nImage, LPARAM lParam);
  BOOL DeleteItem(int nItem) { return (BOOL)SendMessage(TCM_DELETEITEM, nItem); }
  BOOL DeleteAllItems() { return (BOOL)SendMessage(TCM_DELETEALLITEMS); }
  BOOL GetItemRect(int nItem, LPRECT lpRect) const {
    return (BOOL)SendMessage(TCM_GETITEMRECT, nItem, (LPARAM)lpRect);
  }
  int GetCurSel() const { return (int)SendMessage(TCM_GETCURSEL); }
  // Returns the tab selected before, or -1. No TCN_SELCHANGING or TCN_SELCHANGE is sent, so the
  // caller has to switch the page itself.
  int SetCurSel(int nItem) { return (int)SendMessage(TCM_SETCURSEL, nItem); }
  int GetCurFocus() const { return (int)SendMessage(TCM_GETCURFOCUS); }
  // Without TCS_BUTTONS this also selects the tab and sends the selection notices; with it only
  // the focus moves.
  void SetCurFocus(int nItem) { SendMessage(TCM_SETCURFOCUS, nItem); }
  CSize SetItemSize(CSize size) {
    // The size before comes back packed, width low and height high: 96 by 20 is 0x00140060, which
    // unpacks to CSize(96, 20).
    DWORD old = (DWORD)SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy));
    return CSize(LOWORD(old), HIWORD(old));
  }
  int GetRowCount() const { return (int)SendMessage(TCM_GETROWCOUNT); }
  int HitTest(TCHITTESTINFO* pHitTestInfo) const {
    return (int)SendMessage(TCM_HITTEST, 0, (LPARAM)pHitTestInfo);
  }
  // bLarger: the window rectangle that holds this display area; else the display area of it.
  void AdjustRect(BOOL bLarger, LPRECT lpRect) {
    SendMessage(TCM_ADJUSTRECT, bLarger, (LPARAM)lpRect);
  }
  // An owner-drawn tab control (TCS_OWNERDRAWFIXED) paints each tab here.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {}
  // As with the list view, the default DrawItem paints nothing, so an owner-drawn tab control
  // needs an override.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// ---- Progress bar, spin button
// -------------------------------------------------------------------

class CProgressCtrl : public CWnd {
  DECLARE_DYNAMIC(CProgressCtrl)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(PROGRESS_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
  }
  // Both bounds share one LPARAM as 16-bit values; use SetRange32 for a bound above 32767.
  void SetRange(short nLower, short nUpper) {
    SendMessage(PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper));
  }
  void SetRange32(int nLower, int nUpper) { SendMessage(PBM_SETRANGE32, nLower, nUpper); }
  void GetRange(int& nLower, int& nUpper) const {
    PBRANGE range{};
    // FALSE only selects which bound the message returns, and that result is not used; both bounds
    // arrive through the structure.
    SendMessage(PBM_GETRANGE, FALSE, (LPARAM)&range);
    nLower = range.iLow;
    nUpper = range.iHigh;
  }
  // Each setter answers the position before.
  int GetPos() const { return (int)SendMessage(PBM_GETPOS); }
  // A position outside the range is moved to the nearest bound.
  int SetPos(int nPos) { return (int)SendMessage(PBM_SETPOS, nPos); }
  int OffsetPos(int nPos) { return (int)SendMessage(PBM_DELTAPOS, nPos); }
  // Returns the step before, not the position. StepIt uses this step, which is 10 until it is set.
  int SetStep(int nStep) { return (int)SendMessage(PBM_SETSTEP, nStep); }
  // Going past the upper bound starts the bar over from the beginning rather than stopping at the
  // end.
  int StepIt() { return (int)SendMessage(PBM_STEPIT); }
  COLORREF SetBarColor(COLORREF clrBar) {
    return (COLORREF)SendMessage(PBM_SETBARCOLOR, 0, clrBar);
  }
  COLORREF SetBkColor(COLORREF clrNew) { return (COLORREF)SendMessage(PBM_SETBKCOLOR, 0, clrNew); }
};

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(UPDOWN_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
  }
  // nAccel is the number of elements in pAccel, which must be sorted by rising nSec.
  BOOL SetAccel(int nAccel, UDACCEL* pAccel) {
    return (BOOL)SendMessage(UDM_SETACCEL, nAccel, (LPARAM)pAccel);
  }
  UINT GetAccel(int nAccel, UDACCEL* pAccel) const {
    return (UINT)SendMessage(UDM_GETACCEL, nAccel, (LPARAM)pAccel);
  }
  // The base is 10 or 16; the result is the base before, or 0 when the new one is not accepted.
  int SetBase(int nBase) { return (int)SendMessage(UDM_SETBASE, nBase); }
  UINT GetBase() const { return (UINT)SendMessage(UDM_GETBASE); }
  CWnd* SetBuddy(CWnd* pWndBuddy) {
    return CWnd::FromHandle((HWND)SendMessage(UDM_SETBUDDY, (WPARAM)AfxHwndOf(pWndBuddy)));
  }
  CWnd* GetBuddy() const { return CWnd::FromHandle((HWND)SendMessage(UDM_GETBUDDY)); }
  // The position in the low word; the high word is not 0 when the buddy's text is no number.
  int GetPos() const { return (int)SendMessage(UDM_GETPOS); }
  // The cast to short restores the sign: a previous position of -5 returns as 0xFFFB in the low
  // word and becomes -5 again.
  int SetPos(int nPos) { return (short)LOWORD(SendMessage(UDM_SETPOS, 0, MAKELPARAM(nPos, 0))); }
  int GetPos32(LPBOOL lpbError = nullptr) const {
    return (int)SendMessage(UDM_GETPOS32, 0, (LPARAM)lpbError);
  }
  int SetPos32(int nPos) { return (int)SendMessage(UDM_SETPOS32, 0, nPos); }
  // UDM_SETRANGE: the upper bound in the low word, the lower bound in the high word.
  void SetRange(short nLower, short nUpper) {
    // The order is the reverse of PBM_SETRANGE: SetRange(0, 100) puts 100 in the low word and 0 in
    // the high word. A lower bound greater than the upper one is allowed and makes the up arrow
    // decrease the value.
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower));
  }
  void SetRange32(int nLower, int nUpper) { SendMessage(UDM_SETRANGE32, nLower, nUpper); }
  DWORD GetRange() const { return (DWORD)SendMessage(UDM_GETRANGE); }
  void GetRange(int& lower, int& upper) const {
    DWORD range = GetRange();
    // Without the casts to short negative bounds would come out as large positive numbers: the
    // range -10 to 10 arrives as 0xFFF6000A and gives lower -10 and upper 10.
    lower = (short)HIWORD(range);
    upper = (short)LOWORD(range);
  }
  void GetRange32(int& lower, int& upper) const {
    SendMessage(UDM_GETRANGE32, (WPARAM)&lower, (LPARAM)&upper);
  }
};

// ---- Tool tips
// -----------------------------------------------------------------------------------

class CToolInfo : public TOOLINFOA {
 public:
  // Holds up to 255 characters and a terminator. The base's lpszText is only a pointer, so if it
  // points here, a copied object still refers to the buffer of the original.
  char szText[256];
};

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)
 public:
  // A pop-up tip window owned by pParentWnd.
  virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);

  // Deactivating keeps the registered tools; they just show no tips until the control is activated
  // again.
  void Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, bActivate); }
  // A tool with nIDTool 0 is the window pWnd itself (TTF_IDISHWND, its parent hears of it);
  // other tools are rectangles of pWnd. The text id is loaded from the current resource module.
  BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
  // With the default text the control asks for it by a TTN_NEEDTEXT notification when a tip is
  // about to show, so the text can change from one time to the next.
  BOOL AddTool(CWnd* pWnd, LPCSTR lpszText = LPSTR_TEXTCALLBACKA, LPCRECT lpRectTool = nullptr,
               UINT_PTR nIDTool = 0);
  // The window and the id together name a tool, so both must match those given to AddTool.
  void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
  void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
  BOOL GetToolInfo(CToolInfo& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
  void SetToolInfo(LPTOOLINFOA lpToolInfo) { SendMessage(TTM_SETTOOLINFOA, 0, (LPARAM)lpToolInfo); }
  // A rectangular tool does not follow its window's layout; call this when the area it covers
  // moves or changes size.
  void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
  int GetToolCount() const { return (int)SendMessage(TTM_GETTOOLCOUNT); }
  void UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
  void UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool = 0);
  BOOL HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFOA lpToolInfo) const;
  // Gives the tip the mouse messages of the tools' windows.
  void RelayEvent(LPMSG lpMsg) { SendMessage(TTM_RELAYEVENT, 0, (LPARAM)lpMsg); }
  // TTDT_AUTOMATIC derives all three times from nDelay: 500 gives an initial delay of 500 ms, a
  // display time of 5000 ms and a reshow delay of 100 ms.
  void SetDelayTime(UINT nDelay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, (LPARAM)nDelay); }
  void SetDelayTime(DWORD dwDuration, int iTime) {
    // dwDuration is the TTDT_ code naming which delay to set, and iTime is the milliseconds. Only
    // the low 16 bits of iTime are sent.
    SendMessage(TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0));
  }
  int GetDelayTime(DWORD dwDuration) const {
    return (int)SendMessage(TTM_GETDELAYTIME, dwDuration);
  }
  // The tip colours travel in wParam, whereas the list, tree and progress colours above use
  // lParam.
  void SetTipBkColor(COLORREF clr) { SendMessage(TTM_SETTIPBKCOLOR, clr); }
  COLORREF GetTipBkColor() const { return (COLORREF)SendMessage(TTM_GETTIPBKCOLOR); }
  void SetTipTextColor(COLORREF clr) { SendMessage(TTM_SETTIPTEXTCOLOR, clr); }
  COLORREF GetTipTextColor() const { return (COLORREF)SendMessage(TTM_GETTIPTEXTCOLOR); }
  // Setting a width makes longer text wrap onto further lines; -1 allows any width. Returns the
  // width before.
  int SetMaxTipWidth(int iWidth) { return (int)SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth); }
  int GetMaxTipWidth() const { return (int)SendMessage(TTM_GETMAXTIPWIDTH); }
  void Pop() { SendMessage(TTM_POP); }
  void Update() { SendMessage(TTM_UPDATE); }

 protected:
  void FillInToolInfo(TOOLINFOA& ti, CWnd* pWnd, UINT_PTR nIDTool) const;
};

// ---- Animation
// -----------------------------------------------------------------------------------

class CAnimateCtrl : public CWnd {
  DECLARE_DYNAMIC(CAnimateCtrl)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(ANIMATE_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
  }
  // A clip resource ("AVI") found through the resource chain, or a file of that name.
  BOOL Open(LPCSTR lpszFileName);
  // The id travels as a pointer value, so the string overload must not be assumed to receive
  // readable text.
  BOOL Open(UINT nID) { return Open(MAKEINTRESOURCEA(nID)); }
  // nRep -1 repeats for ever; nTo -1 is the last frame.
  BOOL Play(UINT nFrom, UINT nTo, UINT nRep) {
    // Both frames are cut to 16 bits, so an nTo of -1 is sent as 0xFFFF in the high word. Playing
    // everything from frame 0 gives 0xFFFF0000.
    return (BOOL)SendMessage(ACM_PLAY, nRep, MAKELPARAM(nFrom, nTo));
  }
  BOOL Stop() { return (BOOL)SendMessage(ACM_STOP); }
  // Opening a null name is how the control is told to drop its clip; Stop only halts playback and
  // leaves the clip open.
  BOOL Close() { return (BOOL)SendMessage(ACM_OPENA, 0, 0); }
  // Plays the range from nTo to nTo once, which leaves that single frame on show.
  BOOL Seek(UINT nTo) { return (BOOL)SendMessage(ACM_PLAY, 1, MAKELPARAM(nTo, nTo)); }
  BOOL IsPlaying() const { return (BOOL)SendMessage(ACM_ISPLAYING); }
};
