// The shell's link object: CLSID_ShellLink with IShellLinkA to describe a shortcut and
// IPersistFile to save it as a ".lnk" file in the Shell Link format (and load one back).
#pragma once

#include "fileapi.h"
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
#define IID_IShellLink IID_IShellLinkA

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
