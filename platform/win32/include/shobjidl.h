// The shell's link object: CLSID_ShellLink with IShellLinkA to describe a shortcut and
// IPersistFile to save it as a ".lnk" file in the Shell Link format (and load one back).
#pragma once

#include "fileapi.h"
#include "winuser.h"
#include "objbase.h"
#include "shlobj.h"

// IShellLinkA::GetPath flags.
#define SLGP_SHORTPATH 0x1
#define SLGP_UNCPRIORITY 0x2
#define SLGP_RAWPATH 0x4
// IShellLinkA::Resolve flags.
#define SLR_NO_UI 0x1
#define SLR_UPDATE 0x4

// IPersistFile::Load modes.
#define STGM_READ 0x00000000L
#define STGM_WRITE 0x00000001L
#define STGM_READWRITE 0x00000002L
#define STGM_SHARE_DENY_NONE 0x00000040L
#define STGM_SHARE_EXCLUSIVE 0x00000010L

#define INFOTIPSIZE 1024

extern "C" const CLSID CLSID_ShellLink;
extern "C" const IID IID_IShellLinkA;
extern "C" const IID IID_IPersist;
extern "C" const IID IID_IPersistFile;

struct IShellLinkA : public IUnknown {
  virtual HRESULT GetPath(LPSTR pszFile, int cch, WIN32_FIND_DATAA* pfd, DWORD fFlags) = 0;
  virtual HRESULT GetIDList(LPITEMIDLIST* ppidl) = 0;
  virtual HRESULT SetIDList(LPCITEMIDLIST pidl) = 0;
  virtual HRESULT GetDescription(LPSTR pszName, int cch) = 0;
  virtual HRESULT SetDescription(LPCSTR pszName) = 0;
  virtual HRESULT GetWorkingDirectory(LPSTR pszDir, int cch) = 0;
  virtual HRESULT SetWorkingDirectory(LPCSTR pszDir) = 0;
  virtual HRESULT GetArguments(LPSTR pszArgs, int cch) = 0;
  virtual HRESULT SetArguments(LPCSTR pszArgs) = 0;
  virtual HRESULT GetHotkey(WORD* pwHotkey) = 0;
  virtual HRESULT SetHotkey(WORD wHotkey) = 0;
  virtual HRESULT GetShowCmd(int* piShowCmd) = 0;
  virtual HRESULT SetShowCmd(int iShowCmd) = 0;
  virtual HRESULT GetIconLocation(LPSTR pszIconPath, int cch, int* piIcon) = 0;
  virtual HRESULT SetIconLocation(LPCSTR pszIconPath, int iIcon) = 0;
  virtual HRESULT SetRelativePath(LPCSTR pszPathRel, DWORD dwReserved) = 0;
  virtual HRESULT Resolve(HWND hwnd, DWORD fFlags) = 0;
  virtual HRESULT SetPath(LPCSTR pszFile) = 0;
};
typedef IShellLinkA* LPSHELLLINKA;
typedef IShellLinkA IShellLink;
#ifndef QVX_NO_ANSI_ALIASES
#define IID_IShellLink IID_IShellLinkA
#endif

struct IPersist : public IUnknown {
  virtual HRESULT GetClassID(CLSID* pClassID) = 0;
};

struct IPersistFile : public IPersist {
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT Load(LPCOLESTR pszFileName, DWORD dwMode) = 0;
  virtual HRESULT Save(LPCOLESTR pszFileName, BOOL fRemember) = 0;
  virtual HRESULT SaveCompleted(LPCOLESTR pszFileName) = 0;
  virtual HRESULT GetCurFile(LPOLESTR* ppszFileName) = 0;
};
typedef IPersistFile* LPPERSISTFILE;

// ---- The shell namespace --------------------------------------------------------------------
// The desktop folder (SHGetDesktopFolder) is the root; the folders below it are bound from it
// with BindToObject. Item-id lists given to a folder are relative to it; the desktop also takes
// absolute lists of any depth.

struct IBindCtx;
typedef IBindCtx* LPBC;

typedef DWORD SHCONTF;
#define SHCONTF_FOLDERS 0x0020
#define SHCONTF_NONFOLDERS 0x0040
#define SHCONTF_INCLUDEHIDDEN 0x0080

typedef DWORD SHGDNF;
#define SHGDN_NORMAL 0x0000
#define SHGDN_INFOLDER 0x0001
#define SHGDN_FOREDITING 0x1000
#define SHGDN_FORADDRESSBAR 0x4000
#define SHGDN_FORPARSING 0x8000

typedef ULONG SFGAOF;
#define SFGAO_CANDELETE 0x00000020L
#define SFGAO_HASPROPSHEET 0x00000040L
#define SFGAO_FILESYSANCESTOR 0x10000000L
#define SFGAO_FOLDER 0x20000000L
#define SFGAO_FILESYSTEM 0x40000000L
#define SFGAO_HASSUBFOLDER 0x80000000L

// A display name as a folder answers it: wide text from the shell allocator (the caller frees
// it), an offset of single-byte text inside the item, or the text itself.
#define STRRET_WSTR 0x0000
#define STRRET_OFFSET 0x0001
#define STRRET_CSTR 0x0002
typedef struct _STRRET {
  UINT uType;
  union {
    LPWSTR pOleStr;
    UINT uOffset;
    char cStr[MAX_PATH];
  };
} STRRET, *LPSTRRET;
static_assert(sizeof(STRRET) == 272 && offsetof(STRRET, cStr) == 8);

extern "C" const IID IID_IEnumIDList;
extern "C" const IID IID_IShellFolder;
extern "C" const IID IID_IContextMenu;
extern "C" const IID IID_IExtractIconA;

struct IEnumIDList : public IUnknown {
  virtual HRESULT Next(ULONG celt, LPITEMIDLIST* rgelt, ULONG* pceltFetched) = 0;
  virtual HRESULT Skip(ULONG celt) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumIDList** ppenum) = 0;
};
typedef IEnumIDList* LPENUMIDLIST;

struct IShellFolder : public IUnknown {
  virtual HRESULT ParseDisplayName(HWND hwnd, LPBC pbc, LPOLESTR pszDisplayName, ULONG* pchEaten,
                                   LPITEMIDLIST* ppidl, ULONG* pdwAttributes) = 0;
  virtual HRESULT EnumObjects(HWND hwnd, SHCONTF grfFlags, IEnumIDList** ppenumIDList) = 0;
  virtual HRESULT BindToObject(LPCITEMIDLIST pidl, LPBC pbc, REFIID riid, void** ppv) = 0;
  virtual HRESULT BindToStorage(LPCITEMIDLIST pidl, LPBC pbc, REFIID riid, void** ppv) = 0;
  virtual HRESULT CompareIDs(LPARAM lParam, LPCITEMIDLIST pidl1, LPCITEMIDLIST pidl2) = 0;
  virtual HRESULT CreateViewObject(HWND hwndOwner, REFIID riid, void** ppv) = 0;
  virtual HRESULT GetAttributesOf(UINT cidl, LPCITEMIDLIST* apidl, SFGAOF* rgfInOut) = 0;
  virtual HRESULT GetUIObjectOf(HWND hwndOwner, UINT cidl, LPCITEMIDLIST* apidl, REFIID riid,
                                UINT* rgfReserved, void** ppv) = 0;
  virtual HRESULT GetDisplayNameOf(LPCITEMIDLIST pidl, SHGDNF uFlags, STRRET* pName) = 0;
  virtual HRESULT SetNameOf(HWND hwnd, LPCITEMIDLIST pidl, LPCOLESTR pszName, SHGDNF uFlags,
                            LPITEMIDLIST* ppidlOut) = 0;
};
typedef IShellFolder* LPSHELLFOLDER;

// IContextMenu::QueryContextMenu flags; its result is MAKE_HRESULT(0, 0, highest offset + 1).
#define CMF_NORMAL 0x00000000
#define CMF_DEFAULTONLY 0x00000001
#define CMF_VERBSONLY 0x00000002
#define CMF_EXPLORE 0x00000004
#define CMF_NODEFAULT 0x00000020
#define CMIC_MASK_FLAG_NO_UI 0x00000400
#define GCS_VERBA 0x00000000
#define GCS_HELPTEXTA 0x00000001
#define GCS_VALIDATEA 0x00000002

typedef struct _CMINVOKECOMMANDINFO {
  DWORD cbSize;
  DWORD fMask;
  HWND hwnd;
  LPCSTR lpVerb;  // a verb, or MAKEINTRESOURCE of the command's offset
  LPCSTR lpParameters;
  LPCSTR lpDirectory;
  int nShow;
  DWORD dwHotKey;
  HANDLE hIcon;
} CMINVOKECOMMANDINFO, *LPCMINVOKECOMMANDINFO;
static_assert(sizeof(CMINVOKECOMMANDINFO) == 56 && offsetof(CMINVOKECOMMANDINFO, nShow) == 40);

struct IContextMenu : public IUnknown {
  virtual HRESULT QueryContextMenu(HMENU hmenu, UINT indexMenu, UINT idCmdFirst, UINT idCmdLast,
                                   UINT uFlags) = 0;
  virtual HRESULT InvokeCommand(CMINVOKECOMMANDINFO* pici) = 0;
  virtual HRESULT GetCommandString(UINT_PTR idCmd, UINT uType, UINT* pReserved, LPSTR pszName,
                                   UINT cchMax) = 0;
};
typedef IContextMenu* LPCONTEXTMENU;

// IExtractIconA flags.
#define GIL_OPENICON 0x0001
#define GIL_FORSHELL 0x0002
#define GIL_SIMULATEDOC 0x0001
#define GIL_PERINSTANCE 0x0002
#define GIL_PERCLASS 0x0004
#define GIL_NOTFILENAME 0x0008
#define GIL_DONTCACHE 0x0010

struct IExtractIconA : public IUnknown {
  virtual HRESULT GetIconLocation(UINT uFlags, LPSTR pszIconFile, UINT cchMax, int* piIndex,
                                  UINT* pwFlags) = 0;
  // nIconSize: the large size in the low word, the small one in the high word.
  virtual HRESULT Extract(LPCSTR pszFile, UINT nIconIndex, HICON* phiconLarge, HICON* phiconSmall,
                          UINT nIconSize) = 0;
};
typedef IExtractIconA* LPEXTRACTICONA;
typedef IExtractIconA IExtractIcon;
#ifndef QVX_NO_ANSI_ALIASES
#define IID_IExtractIcon IID_IExtractIconA
#endif

extern "C" {
HRESULT WINAPI SHGetMalloc(IMalloc** ppMalloc);
HRESULT WINAPI SHGetDesktopFolder(IShellFolder** ppshf);
}
