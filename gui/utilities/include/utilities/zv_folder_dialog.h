// CZVFolderDialog: the shell's Browse for Folder as a dialog object, with a folder to
// preselect; DoModal gives -1 when cancelled, IDOK with a folder path, IDCANCEL for an item
// that has no file-system path (the printers folder).
#pragma once

#include "afxwin.h"
#include "shlobj.h"

class CZVFolderDialog : public CDialog {
  DECLARE_DYNAMIC(CZVFolderDialog)
 public:
  CZVFolderDialog(LPCSTR lpszTitle, LPCSTR lpszSelectedFolder = nullptr, CWnd* pParentWnd = nullptr,
                  UINT uFlags = BIF_RETURNONLYFSDIRS);
  ~CZVFolderDialog() override = default;

  INT_PTR DoModal() override;
  BOOL SetSelectedFolder(LPCSTR lpszPath);
  LPCSTR GetFolderPath() const { return m_szFolderPath; }
  LPCSTR GetSelectedFolder() const { return m_szSelectedFolder; }
  LPCSTR GetFolderDisplayName() const { return m_szDisplayName; }
  int GetFolderImageIndex() const { return m_bi.iImage; }
  BROWSEINFOA& GetBI() { return m_bi; }
  const BROWSEINFOA& GetBI() const { return m_bi; }

 protected:
  void EnableOK(BOOL bEnable = TRUE);
  void SetSelection(LPCITEMIDLIST pItemIDList);
  void SetSelection(LPCSTR lpszFolderPath);
  void SetStatusText(LPCSTR lpszText);
  virtual void OnInitialized();
  virtual void OnSelChanged(LPCITEMIDLIST pItemIDList) {}
  virtual BOOL OnValidateFailed(LPCSTR lpszFolderPath) { return TRUE; }

  HWND m_hWndBrowse = nullptr;
  BROWSEINFOA m_bi{};
  char m_szFolderPath[MAX_PATH] = {};
  char m_szSelectedFolder[MAX_PATH] = {};
  char m_szDisplayName[MAX_PATH] = {};

 private:
  static int CALLBACK BrowseCallbackProc(HWND hWnd, UINT uMsg, LPARAM lParam, LPARAM lpData);
};
