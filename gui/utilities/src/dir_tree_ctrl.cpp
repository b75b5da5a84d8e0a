// CDirTreeCtrl: drives or one root folder, each folder listed when it is expanded (a dummy
// child with an empty text stands for children not listed yet), selection by path, and the
// copy of dropped files into a folder.
#include "utilities/dir_tree_ctrl.h"

#include <cstring>

#include "shellapi.h"

IMPLEMENT_DYNAMIC(CDirTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CDirTreeCtrl, CTreeCtrl)
ON_WM_CREATE()
ON_WM_DROPFILES()
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemexpanded)
END_MESSAGE_MAP()

namespace {

CString WithBackslash(CString path) {
  if (path.IsEmpty() || path.Right(1) != "\\") path += "\\";
  return path;
}

CString WithoutBackslash(CString path) {
  if (!path.IsEmpty() && path.Right(1) == "\\") path = path.Left(path.GetLength() - 1);
  return path;
}

bool IsDots(const char* name) {
  return !std::strcmp(name, ".") || !std::strcmp(name, "..");
}

}  // namespace

CDirTreeCtrl::~CDirTreeCtrl() {
  // The system's image list is the shell's; the tree only borrows it.
  m_imgList.Detach();
}

int CDirTreeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CTreeCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  ::DragAcceptFiles(m_hWnd, TRUE);
  return 0;
}

void CDirTreeCtrl::PreSubclassWindow() {
  CTreeCtrl::PreSubclassWindow();
  ::DragAcceptFiles(m_hWnd, TRUE);
}

BOOL CDirTreeCtrl::GetSysImgList() {
  SHFILEINFOA info{};
  auto list = reinterpret_cast<HIMAGELIST>(
      ::SHGetFileInfoA("C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
  if (!list) {
    m_strError = "Cannot retrieve the Handle of SystemImageList!";
    return FALSE;
  }
  m_imgList.Detach();
  m_imgList.Attach(list);
  SetImageList(&m_imgList, TVSIL_NORMAL);
  return TRUE;
}

BOOL CDirTreeCtrl::DisplayTree(LPCSTR strRoot, BOOL bFiles) {
  ModifyStyle(TVS_EDITLABELS, 0);
  DeleteAllItems();
  if (!GetSysImgList()) return FALSE;
  m_bFiles = bFiles;
  if (strRoot && *strRoot) {
    m_strRoot = WithBackslash(strRoot);
    HTREEITEM root = AddItem(TVI_ROOT, m_strRoot);
    if (!root) return FALSE;
    DisplayPath(root, m_strRoot);
    return TRUE;
  }
  return DisplayDrives();
}

BOOL CDirTreeCtrl::DisplayDrives() {
  m_strRoot.Empty();
  char drives[128] = {};
  const DWORD length = ::GetLogicalDriveStringsA(sizeof drives, drives);
  if (length == 0 || length > sizeof drives) {
    m_strError = "Error Getting Logical DriveStrings!";
    return FALSE;
  }
  for (const char* drive = drives; *drive; drive += std::strlen(drive) + 1) {
    HTREEITEM item = AddItem(TVI_ROOT, drive);
    if (item && FindSubDir(drive)) InsertItem("", item);
  }
  return TRUE;
}

HTREEITEM CDirTreeCtrl::AddItem(HTREEITEM hParent, LPCSTR strPath) {
  const CString path = WithBackslash(strPath);
  SHFILEINFOA closed{}, open{};
  if (!::SHGetFileInfoA(path, 0, &closed, sizeof closed, SHGFI_ICON | SHGFI_SMALLICON) ||
      !::SHGetFileInfoA(path, 0, &open, sizeof open,
                        SHGFI_ICON | SHGFI_SMALLICON | SHGFI_OPENICON)) {
    if (closed.hIcon) ::DestroyIcon(closed.hIcon);
    m_strError = "Error Gettting SystemFileInfo!";
    return nullptr;
  }
  ::DestroyIcon(closed.hIcon);
  ::DestroyIcon(open.hIcon);
  const CString shown = WithoutBackslash(path);
  const CString text = hParent == TVI_ROOT ? shown : CString(GetSubPath(shown));
  return InsertItem(text, closed.iIcon, open.iIcon, hParent, TVI_LAST);
}

BOOL CDirTreeCtrl::FindSubDir(LPCSTR strPath) {
  const CString pattern = WithBackslash(strPath) + "*.*";
  WIN32_FIND_DATAA found{};
  HANDLE find = ::FindFirstFileA(pattern, &found);
  if (find == INVALID_HANDLE_VALUE) return FALSE;
  BOOL children = FALSE;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (!IsDots(found.cFileName)) children = TRUE;
    } else if (m_bFiles && !(found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN)) {
      children = TRUE;
    }
  } while (!children && ::FindNextFileA(find, &found));
  ::FindClose(find);
  return children;
}

void CDirTreeCtrl::DisplayPath(HTREEITEM hParent, LPCSTR strPath) {
  CWaitCursor wait;
  SetRedraw(FALSE);
  CStringArray folders, files;
  const CString folder = WithBackslash(strPath);
  WIN32_FIND_DATAA found{};
  HANDLE find = ::FindFirstFileA(folder + "*.*", &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        if (!IsDots(found.cFileName)) folders.Add(folder + found.cFileName);
      } else if (m_bFiles) {
        files.Add(folder + found.cFileName);
      }
    } while (::FindNextFileA(find, &found));
    ::FindClose(find);
  }
  SortStringArray(folders);
  for (int i = 0; i < folders.GetSize(); ++i) {
    HTREEITEM item = AddItem(hParent, folders[i]);
    if (item && FindSubDir(folders[i])) InsertItem("", item);
  }
  if (m_bFiles) {
    SortStringArray(files);
    for (int i = 0; i < files.GetSize(); ++i) AddItem(hParent, files[i]);
  }
  SetRedraw(TRUE);
}

void CDirTreeCtrl::SortStringArray(CStringArray& strArray) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 0; i + 1 < strArray.GetSize(); ++i)
      if (CompareAndSwap(strArray, i)) swapped = true;
  }
}

BOOL CDirTreeCtrl::CompareAndSwap(CStringArray& strArray, int nPos) {
  const CString first = strArray[nPos];
  const CString second = strArray[nPos + 1];
  if (::lstrcmpiA(first, second) <= 0) return FALSE;
  strArray.SetAt(nPos, second);
  strArray.SetAt(nPos + 1, first);
  return TRUE;
}

CString CDirTreeCtrl::GetFullPath(HTREEITEM hItem) {
  CString path;
  for (HTREEITEM item = hItem; item; item = GetParentItem(item)) {
    const CString text = GetItemText(item);
    path = path.IsEmpty() ? text : text + "\\" + path;
  }
  return path;
}

LPCSTR CDirTreeCtrl::GetSubPath(LPCSTR strPath) {
  static CString s_strSubPath;
  CString path = WithoutBackslash(strPath ? strPath : "");
  const int slash = path.ReverseFind('\\');
  s_strSubPath = slash < 0 ? path : path.Mid(slash + 1);
  return s_strSubPath;
}

void CDirTreeCtrl::Relist(HTREEITEM hItem) {
  for (HTREEITEM child = GetChildItem(hItem); child; child = GetChildItem(hItem)) DeleteItem(child);
  DisplayPath(hItem, GetFullPath(hItem));
}

void CDirTreeCtrl::OnItemexpanded(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* tree = reinterpret_cast<NMTREEVIEWA*>(pNMHDR);
  HTREEITEM item = tree->itemNew.hItem;
  if (tree->itemNew.state & TVIS_EXPANDED) {
    Relist(item);
  } else {
    for (HTREEITEM child = GetChildItem(item); child; child = GetChildItem(item)) DeleteItem(child);
    InsertItem("", item);
  }
  *pResult = 0;
}

void CDirTreeCtrl::ExpandItem(HTREEITEM hItem, UINT nCode) {
  if (nCode == TVE_EXPAND) Relist(hItem);
}

BOOL CDirTreeCtrl::IsValidPath(LPCSTR strPath) {
  CString path = WithoutBackslash(strPath ? strPath : "");
  path.MakeUpper();
  for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root)) {
    CString text = GetItemText(root);
    text.MakeUpper();
    if (path.Left(text.GetLength()) != text) continue;
    // An existing folder holds the null device.
    WIN32_FIND_DATAA found{};
    HANDLE find = ::FindFirstFileA(path + "\\nul", &found);
    if (find == INVALID_HANDLE_VALUE) return FALSE;
    ::FindClose(find);
    return TRUE;
  }
  return FALSE;
}

HTREEITEM CDirTreeCtrl::SearchSiblingItem(HTREEITEM hItem, LPCSTR strText) {
  for (HTREEITEM item = hItem; item; item = GetNextSiblingItem(item)) {
    CString text = GetItemText(item);
    text.MakeUpper();
    if (text == strText) return item;
  }
  return nullptr;
}

BOOL CDirTreeCtrl::SetSelPath(LPCSTR strPath) {
  if (!IsValidPath(strPath)) return FALSE;
  CString path = WithBackslash(strPath);
  path.MakeUpper();
  SetRedraw(FALSE);
  HTREEITEM current = nullptr;
  // The root item's text may hold backslashes of its own (a root folder): it is the path's
  // beginning up to a backslash.
  for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root)) {
    CString text = GetItemText(root);
    text.MakeUpper();
    if (path.Left(text.GetLength() + 1) == text + "\\") {
      current = root;
      path = path.Mid(text.GetLength() + 1);
      break;
    }
  }
  auto open = [this](HTREEITEM item) {
    if (GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) {
      Expand(item, TVE_COLLAPSE | TVE_COLLAPSERESET);
      InsertItem("", item);
    }
    Expand(item, TVE_EXPAND);
  };
  if (current) {
    open(current);
    while (!path.IsEmpty()) {
      const int slash = path.Find('\\');
      const CString component = slash < 0 ? path : path.Left(slash);
      path = slash < 0 ? CString() : path.Mid(slash + 1);
      HTREEITEM next = SearchSiblingItem(GetChildItem(current), component);
      if (!next) break;
      current = next;
      open(current);
    }
    Select(current, TVGN_CARET);
  }
  SetRedraw(TRUE);
  return current != nullptr;
}

HTREEITEM CDirTreeCtrl::ItemAt(CPoint client) {
  UINT flags = 0;
  HTREEITEM item = HitTest(client, &flags);
  return item && (flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)) ? item
                                                                                       : nullptr;
}

void CDirTreeCtrl::TryToExpand(CPoint point) {
  if (CWnd* parent = GetParent()) parent->ClientToScreen(&point);
  ScreenToClient(&point);
  HTREEITEM item = ItemAt(point);
  if (!item) return;
  HTREEITEM first = GetChildItem(item);
  if (!first || !GetItemText(first).IsEmpty()) return;
  Expand(item, TVE_COLLAPSE | TVE_COLLAPSERESET);
  InsertItem("", item);
  Expand(item, TVE_EXPAND);
}

void CDirTreeCtrl::OnDropFiles(HDROP hDropInfo) {
  POINT point{};
  ::DragQueryPoint(hDropInfo, &point);
  HTREEITEM item = ItemAt(point);
  if (item) {
    const CString target = GetFullPath(item);
    const UINT count = ::DragQueryFileA(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
      char source[MAX_PATH] = {};
      ::DragQueryFileA(hDropInfo, i, source, sizeof source);
      WIN32_FIND_DATAA found{};
      HANDLE find = ::FindFirstFileA(source, &found);
      if (find == INVALID_HANDLE_VALUE) continue;
      ::FindClose(find);
      const CString destination = target + "\\" + found.cFileName;
      if (destination.GetLength() >= MAX_PATH) {
        m_strError = "Destination path too long!";
        continue;
      }
      if (::GetFileAttributesA(destination) != INVALID_FILE_ATTRIBUTES) {
        CString question;
        question.Format(
            "File: %s already exists. \r\nDo you want to overwrite it with the new file?",
            found.cFileName);
        if (MessageBox(question, nullptr, MB_YESNO | MB_ICONQUESTION) == IDNO) continue;
      }
      ::CopyFileA(source, destination, FALSE);
    }
  }
  ::DragFinish(hDropInfo);
}
