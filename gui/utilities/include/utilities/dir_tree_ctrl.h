// CDirTreeCtrl: a tree of the drives (or of one root folder) with the system's small icons,
// each folder listed only when it is expanded; files can be shown too, and files dropped on a
// folder are copied into it, asking before one is overwritten.
#pragma once

#include "afxcmn.h"
#include "afxcoll.h"
#include "afxwin.h"

class CDirTreeCtrl : public CTreeCtrl {
  DECLARE_DYNAMIC(CDirTreeCtrl)
 public:
  CDirTreeCtrl() = default;
  ~CDirTreeCtrl() override;

  // The drives when `strRoot` is null or empty.
  BOOL DisplayTree(LPCSTR strRoot, BOOL bFiles = FALSE);
  BOOL SetSelPath(LPCSTR strPath);
  CString GetFullPath(HTREEITEM hItem);
  // The last component; the text lives in one string that every call shares.
  LPCSTR GetSubPath(LPCSTR strPath);
  // In the parent's client coordinates.
  void TryToExpand(CPoint point);
  // A tree bound to a template's control, or made over the tree's own class, meets no
  // WM_CREATE of ours: it accepts dropped files from here.
  void PreSubclassWindow() override;

  CString m_strError;

 protected:
  HTREEITEM AddItem(HTREEITEM hParent, LPCSTR strPath);
  BOOL DisplayDrives();
  void DisplayPath(HTREEITEM hParent, LPCSTR strPath);
  void ExpandItem(HTREEITEM hItem, UINT nCode);
  BOOL FindSubDir(LPCSTR strPath);
  BOOL IsValidPath(LPCSTR strPath);
  HTREEITEM SearchSiblingItem(HTREEITEM hItem, LPCSTR strText);
  void SortStringArray(CStringArray& strArray);
  BOOL CompareAndSwap(CStringArray& strArray, int nPos);
  BOOL GetSysImgList();
  // Lists the item's folder again below it.
  void Relist(HTREEITEM hItem);
  HTREEITEM ItemAt(CPoint client);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDropFiles(HDROP hDropInfo);
  afx_msg void OnItemexpanded(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

  BOOL m_bFiles = FALSE;
  CImageList m_imgList;
  CString m_strRoot;
};
