// The shell helpers of the class-library DLLs: shortcuts and folders on the desktop and in the
// Start menu, operations on item-id lists, and the contents of the network neighbourhood, the
// printers folder and the recycle bin with their names and icons.
#pragma once

#include "afx.h"
#include "afxtempl.h"
#include "shobjidl.h"
#include "utilities/registry.h"
#include "windows.h"

// Creates shell links (.lnk) and folders in the desktop, Programs or Start-menu folder, for all
// users where the platform has them.
class ShortcutCreation {
 public:
  // The folder kinds of CreateShortcut.
  enum FolderKind { kDesktop = 1, kPrograms = 2, kStartMenu = 3 };

  ShortcutCreation();
  ShortcutCreation(const ShortcutCreation& other);
  ShortcutCreation& operator=(const ShortcutCreation& other);
  virtual ~ShortcutCreation();

  // The link `name` (".lnk" added when missing) to `target`, or with `make_folder` the folder
  // `name`, in the folder of `folder_kind`. The link's result (HRESULT); for a folder 0 when it
  // was made and -1 otherwise; 0 when COM cannot start; E_INVALIDARG for an unknown kind.
  long CreateShortcut(CString target, CString arguments, CString name, CString icon_file,
                      int icon_index, bool use_icon, bool make_folder, int folder_kind);
  // The same in `subfolder` of that folder.
  long CreateShortcut(CString target, CString arguments, CString name, CString icon_file,
                      int icon_index, bool use_icon, bool make_folder, int folder_kind,
                      CString subfolder);

 private:
  long Create(const CString& target, const CString& arguments, const CString& name,
              const CString& icon_file, int icon_index, bool use_icon, bool make_folder,
              int folder_kind, const CString* subfolder);
  // Fills m_szFolder with the kind's folder: per user, all users, or the Windows fallback.
  void FindFolder(int folder_kind);
  // Reads one value of the Shell Folders key into m_szFolder; sets the failure flag on failure.
  bool QueryFolder(HKEY root, const char* value);
  long WriteLink(const CString& target, const CString& arguments, const CString& icon_file,
                 int icon_index, bool use_icon);

  HRESULT m_hResult;
  CString m_strPath;
  CString m_strTargetDir;
  char m_szFolder[MAX_PATH];
  HRESULT m_hrCoInit;
  DWORD m_dwBufferSize;
  int m_bFailed;
  char m_szWindowsDir[MAX_PATH];
  CRegistry m_Registry;
  CString m_strFullPath;
  CString m_strShellFoldersKey;
  CString m_strAllUsersDesktop;
  CString m_strAllUsersPrograms;
  CString m_strAllUsersStartMenu;
  WCHAR m_wszFile[MAX_PATH];
  IShellLinkA* m_pShellLink;
  IPersistFile* m_pPersistFile;
};

// Operations on item-id lists; lists it makes come from the shell allocator.
class CShellPidl {
 public:
  // The list after its first item; null for null or at the list's end.
  LPITEMIDLIST Next(LPCITEMIDLIST pidl);
  // Bytes of the whole list with its 2-byte end; 0 for null.
  UINT GetSize(LPCITEMIDLIST pidl);
  // A zero-filled block of `size` bytes, or null.
  LPITEMIDLIST CreatePidl(UINT size);
  // The first list's items followed by the second list (null counts as empty), or null.
  LPITEMIDLIST ConcatPidls(LPCITEMIDLIST first, LPCITEMIDLIST second);
  // The first item alone as a list, made with `allocator`; null when it cannot be made.
  LPITEMIDLIST CopyITEMID(LPMALLOC allocator, LPITEMIDLIST pidl);
  // The item's display name of the given SHGDN flags into `name` (260 characters); 1 or 0.
  BOOL GetName(LPSHELLFOLDER folder, LPITEMIDLIST pidl, DWORD flags, LPSTR name);
  // The item's absolute list, parsed by the desktop from its parsing name; null on failure.
  LPITEMIDLIST GetFullyQualPidl(LPSHELLFOLDER folder, LPITEMIDLIST pidl);
  // Shows the item's context menu reduced to its properties command at `point` (screen) and
  // carries out what the user picks: 1, or 0 on failure.
  BOOL DoTheMenuThing(HWND owner, LPSHELLFOLDER folder, LPITEMIDLIST pidl, LPPOINT point);
  // The system image list's index for the list (`flags` with SHGFI_PIDL and the icon flags).
  int GetItemIcon(LPITEMIDLIST pidl, UINT flags);
};

// One entry of a CZVShell32Ext listing: the in-folder name (from the shell allocator) and the
// item's 16- and 32-pixel icons (null when the item gave none).
typedef struct tagMYFOLDERITEM {
  LPSTR lpszName;
  HICON hSmallIcon;
  HICON hLargeIcon;
} MYFOLDERITEM;

// A tree node for the desktop: its list in the first two fields, the rest zero.
typedef struct tagTREEITEMINFO {
  LPITEMIDLIST lpi;
  LPITEMIDLIST lpifq;
  LPSHELLFOLDER lpsfParent;
  ULONG_PTR lParam;
} TREEITEMINFO;
static_assert(sizeof(TREEITEMINFO) == 32 && offsetof(TREEITEMINFO, lpsfParent) == 16);

typedef CList<tagMYFOLDERITEM, tagMYFOLDERITEM&> CMyFolderItemList;

// Lists the network neighbourhood, the printers folder and the recycle bin into one list that
// only grows, kept until the object is destroyed.
class CZVShell32Ext {
 public:
  CZVShell32Ext();
  virtual ~CZVShell32Ext();

  // 0 when initialised, E_FAIL otherwise.
  long IsInitialized();
  // The desktop as a new node (the caller deletes it and frees its list); null on failure.
  tagTREEITEMINFO* GetDesktopInfo();
  // The shared list after adding the folder's items, or null when the listing failed.
  CMyFolderItemList* GetCompsOnNetwork();
  CMyFolderItemList* GetPrintersOnNetwork();
  CMyFolderItemList* GetRecycleBinItems();

 protected:
  // 0 when already initialised, 1 after initialising, or the failing result.
  HRESULT InitializeEnvironment();
  HRESULT GetDesktop();
  void CloseDesktop();
  HRESULT GetNode(int csidl, LPSHELLFOLDER* folder);
  HRESULT GetIconsForFolderNode(LPSHELLFOLDER folder, LPITEMIDLIST pidl, HICON* small_icon,
                                HICON* large_icon);
  HRESULT StrRetToBuf(LPITEMIDLIST pidl, STRRET* name, LPSTR* text);
  HRESULT GetNetworkComps();
  HRESULT GetNetworkPrinters();
  HRESULT GetRecycleBin();

 private:
  HRESULT Enumerate(int csidl);

  BOOL m_bInitialized;
  LPMALLOC m_pMalloc;
  LPSHELLFOLDER m_pDesktop;
  CMyFolderItemList m_Items;
  LPITEMIDLIST m_pidlDesktop;
};
