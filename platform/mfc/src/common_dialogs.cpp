// The colour and file dialogs: the system's dialogs run with the class library's hook, which
// makes the waiting object the dialog's permanent CWnd at its WM_INITDIALOG, so that the
// object's message map and data exchange see the dialog while it is open.
#include <algorithm>
#include <cstring>

#include "afxdlgs.h"
#include "wnd_internal.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace {
thread_local CCommonDialog* t_expected = nullptr;
}

void CCommonDialog::ExpectDialog(BOOL bExpect) {
  t_expected = bExpect ? this : nullptr;
}

UINT_PTR CALLBACK AfxCommDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_INITDIALOG || !t_expected || CWnd::FromHandlePermanent(hWnd)) return 0;
  CCommonDialog* dialog = t_expected;
  t_expected = nullptr;
  afx::AttachAndSubclass(dialog, hWnd);
  dialog->PreSubclassWindow();
  return static_cast<UINT_PTR>(AfxCallWndProc(dialog, hWnd, message, wParam, lParam));
}

void CCommonDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  // The system's dialog ends itself.
  Default();
}

void CCommonDialog::OnCancel() {
  Default();
}

// ---- Colour ------------------------------------------------------------------------------------

COLORREF* PASCAL CColorDialog::GetSavedCustomColors() {
  static COLORREF saved[16] = {
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
  return saved;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd) {
  m_cc.lStructSize = sizeof(m_cc);
  m_cc.lpCustColors = GetSavedCustomColors();
  m_cc.Flags = dwFlags | CC_ENABLEHOOK;
  m_cc.lpfnHook = &AfxCommDlgProc;
  if ((m_cc.rgbResult = clrInit) != 0) m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
  m_cc.hwndOwner = PreModal();
  ExpectDialog(TRUE);
  BOOL chosen = ::ChooseColorA(&m_cc);
  ExpectDialog(FALSE);
  PostModal();
  return chosen ? IDOK : IDCANCEL;
}

void CColorDialog::SetCurrentColor(COLORREF clr) {
  if (!m_hWnd) return;
  SetDlgItemInt(COLOR_RED, GetRValue(clr), FALSE);
  SetDlgItemInt(COLOR_GREEN, GetGValue(clr), FALSE);
  SetDlgItemInt(COLOR_BLUE, GetBValue(clr), FALSE);
}

// ---- Files -------------------------------------------------------------------------------------

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName,
                         DWORD dwFlags, LPCSTR lpszFilter, CWnd* pParentWnd, DWORD dwSize)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog) {
  m_ofn.lStructSize = dwSize ? dwSize : sizeof(m_ofn);
  m_ofn.lpstrFile = m_szFileName;
  m_ofn.nMaxFile = sizeof m_szFileName;
  m_ofn.lpstrDefExt = lpszDefExt;
  m_ofn.lpstrFileTitle = m_szFileTitle;
  m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
  m_ofn.Flags = dwFlags | OFN_ENABLEHOOK | OFN_EXPLORER;
  m_ofn.lpfnHook = &AfxCommDlgProc;
  m_ofn.hInstance = AfxGetResourceHandle();
  if (lpszFileName) lstrcpynA(m_szFileName, lpszFileName, sizeof m_szFileName);
  if (lpszFilter) {
    // "a|b|c|d||": each '|' ends a string, the list ends with an empty one.
    m_strFilter = lpszFilter;
    size_t end = m_strFilter.find("||");
    if (end != std::string::npos) m_strFilter.resize(end + 1);
    if (!m_strFilter.empty() && m_strFilter.back() != '|') m_strFilter += '|';
    std::replace(m_strFilter.begin(), m_strFilter.end(), '|', '\0');
    m_strFilter += '\0';
    m_ofn.lpstrFilter = m_strFilter.c_str();
  }
}

INT_PTR CFileDialog::DoModal() {
  HWND owner = PreModal();
  if (!m_ofn.hwndOwner || !::IsWindow(m_ofn.hwndOwner)) m_ofn.hwndOwner = owner;
  ExpectDialog(TRUE);
  BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
  ExpectDialog(FALSE);
  PostModal();
  return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const {
  return m_ofn.lpstrFile ? CString(m_ofn.lpstrFile) : CString();
}

CString CFileDialog::GetFileName() const {
  CString path = GetPathName();
  int slash = path.ReverseFind('\\');
  return slash < 0 ? path : path.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}

POSITION CFileDialog::GetStartPosition() const {
  return m_ofn.lpstrFile && *m_ofn.lpstrFile ? reinterpret_cast<POSITION>(m_ofn.lpstrFile)
                                             : nullptr;
}

CString CFileDialog::GetNextPathName(POSITION& pos) const {
  const char* at = reinterpret_cast<const char*>(pos);
  const char* buffer = m_ofn.lpstrFile;
  if (!at || !buffer) {
    pos = nullptr;
    return CString();
  }
  size_t first = std::strlen(buffer);
  bool multiple = (m_ofn.Flags & OFN_ALLOWMULTISELECT) && buffer[first + 1] != 0;
  if (!multiple) {
    pos = nullptr;
    return CString(buffer);
  }
  // The folder, then each name after its NUL; a position is the next name.
  if (at == buffer) at = buffer + first + 1;
  CString folder(buffer);
  size_t length = std::strlen(at);
  CString path = folder.Right(1) == "\\" ? folder + at : folder + "\\" + at;
  const char* next = at + length + 1;
  pos = *next ? reinterpret_cast<POSITION>(const_cast<char*>(next)) : nullptr;
  return path;
}
