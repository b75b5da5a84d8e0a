// CZVFolderDialog: runs the shell's folder browser with the folder to preselect and keeps the
// chosen folder's path and display name.
#include "utilities/zv_folder_dialog.h"

#include <cstring>

#include "objbase.h"

IMPLEMENT_DYNAMIC(CZVFolderDialog, CDialog)

namespace {

void CopyPath(char* out, LPCSTR path) {
  out[0] = 0;
  if (path) lstrcpynA(out, path, MAX_PATH);
}

}  // namespace

CZVFolderDialog::CZVFolderDialog(LPCSTR lpszTitle, LPCSTR lpszSelectedFolder, CWnd* pParentWnd,
                                 UINT uFlags)
    : CDialog(static_cast<UINT>(0), pParentWnd) {
  m_lpszTemplateName = nullptr;
  CopyPath(m_szSelectedFolder, lpszSelectedFolder);
  m_bi.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
  m_bi.pidlRoot = nullptr;
  m_bi.pszDisplayName = m_szDisplayName;
  m_bi.lpszTitle = lpszTitle;
  m_bi.ulFlags = uFlags;
  m_bi.lpfn = BrowseCallbackProc;
  m_bi.lParam = reinterpret_cast<LPARAM>(this);
}

BOOL CZVFolderDialog::SetSelectedFolder(LPCSTR lpszPath) {
  CopyPath(m_szSelectedFolder, lpszPath);
  return TRUE;
}

INT_PTR CZVFolderDialog::DoModal() {
  m_bi.hwndOwner = PreModal();
  LPITEMIDLIST chosen = ::SHBrowseForFolderA(&m_bi);
  PostModal();
  if (!chosen) return -1;
  INT_PTR result = IDCANCEL;
  if (::SHGetPathFromIDListA(chosen, m_szFolderPath))
    result = IDOK;
  else
    m_szFolderPath[0] = 0;
  ::CoTaskMemFree(chosen);
  return result;
}

void CZVFolderDialog::EnableOK(BOOL bEnable) {
  if (m_hWndBrowse) ::SendMessageA(m_hWndBrowse, BFFM_ENABLEOK, 0, bEnable);
}

void CZVFolderDialog::SetSelection(LPCITEMIDLIST pItemIDList) {
  if (m_hWndBrowse)
    ::SendMessageA(m_hWndBrowse, BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(pItemIDList));
}

void CZVFolderDialog::SetSelection(LPCSTR lpszFolderPath) {
  if (m_hWndBrowse)
    ::SendMessageA(m_hWndBrowse, BFFM_SETSELECTIONA, TRUE,
                   reinterpret_cast<LPARAM>(lpszFolderPath));
}

void CZVFolderDialog::SetStatusText(LPCSTR lpszText) {
  if (m_hWndBrowse)
    ::SendMessageA(m_hWndBrowse, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CZVFolderDialog::OnInitialized() {
  if (m_szSelectedFolder[0]) SetSelection(static_cast<LPCSTR>(m_szSelectedFolder));
}

int CALLBACK CZVFolderDialog::BrowseCallbackProc(HWND hWnd, UINT uMsg, LPARAM lParam,
                                                 LPARAM lpData) {
  auto* dialog = reinterpret_cast<CZVFolderDialog*>(lpData);
  if (!dialog) return 0;
  dialog->m_hWndBrowse = hWnd;
  if (uMsg == BFFM_INITIALIZED)
    dialog->OnInitialized();
  else if (uMsg == BFFM_SELCHANGED)
    dialog->OnSelChanged(reinterpret_cast<LPCITEMIDLIST>(lParam));
  dialog->m_hWndBrowse = nullptr;
  return 0;
}
