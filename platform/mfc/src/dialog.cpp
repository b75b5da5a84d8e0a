// CDialog: templates found through the resource chain, the modal run in the class library's
// own loop (so that PreTranslateMessage sees every message), modeless dialogs, and the
// dialog procedure that hands WM_INITDIALOG to OnInitDialog.
#include "afxdlgs.h"
#include "afxwin.h"
#include "platform/internal/class_library_support.h"
#include "wnd_internal.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

using afx::WindowState;

namespace {

LRESULT HandleInitDialog(CDialog* dialog) {
  return dialog->OnInitDialog();
}

constexpr int kInModalRun = afx::kModalLoop | afx::kContinueModal;

// The sheet whose modal run a page belongs to, or none.
CPropertySheet* ModalSheetOf(CDialog* page) {
  if (!page->m_hWnd || !(::GetWindowLongA(page->m_hWnd, GWL_STYLE) & WS_CHILD)) return nullptr;
  auto* sheet =
      DYNAMIC_DOWNCAST(CPropertySheet, CWnd::FromHandlePermanent(::GetParent(page->m_hWnd)));
  return sheet && (sheet->m_nFlags & kInModalRun) ? sheet : nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
AFX_MSG_ENTRY(WM_INITDIALOG, 0, 0, 0, AFX_RESULT(HandleInitDialog(afx_this)); return TRUE;)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (CWnd::FromHandlePermanent(hWnd)) return FALSE;
  auto& state = WindowState();
  CWnd* wnd = state.creating;
  if (!wnd) return FALSE;
  state.creating = nullptr;
  afx::AttachAndSubclass(wnd, hWnd);
  wnd->PreSubclassWindow();
  // The message that brought the dialog in went past AfxWndProc: it goes through it now.
  if (message == WM_INITDIALOG) return AfxCallWndProc(wnd, hWnd, message, wParam, lParam);
  return FALSE;
}

BOOL CDialog::FindTemplate(LPCSTR name, HINSTANCE* module, const void** data, size_t* size) const {
  if (!name) return FALSE;
  HINSTANCE instance = AfxFindResourceHandle(name, RT_DIALOG);
  HRSRC resource = ::FindResourceA(instance, name, RT_DIALOG);
  if (!resource) return FALSE;
  HGLOBAL loaded = ::LoadResource(instance, resource);
  const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
  if (!bytes) return FALSE;
  *module = instance;
  *data = bytes;
  *size = ::SizeofResource(instance, resource);
  return TRUE;
}

BOOL CDialog::CreateFromData(HINSTANCE module, const void* data, size_t size, HWND parent) {
  auto& state = WindowState();
  CWnd* outer = state.creating;
  state.creating = this;
  HWND hwnd =
      platform::class_library::CreateDialogFromTemplate(module, data, size, parent, &AfxDlgProc, 0);
  if (state.creating == this) {
    state.creating = outer;
    if (hwnd && !m_hWnd) afx::AttachAndSubclass(this, hwnd);
  } else {
    state.creating = outer;
  }
  return hwnd != nullptr && m_hWnd == hwnd;
}

HWND CDialog::PreModal() {
  HWND parent = m_pParentWnd ? AfxHwndOf(m_pParentWnd) : nullptr;
  if (!parent) {
    CWnd* main = AfxGetMainWnd();
    parent = main && main->m_hWnd ? main->m_hWnd : ::GetActiveWindow();
  }
  if (parent) parent = ::GetAncestor(parent, GA_ROOT);
  m_hWndTop = parent;
  return parent;
}

void CDialog::PostModal() {
  m_hWndTop = nullptr;
}

INT_PTR CDialog::DoModal() {
  HINSTANCE module = nullptr;
  const void* data = nullptr;
  size_t size = 0;
  if (!FindTemplate(m_lpszTemplateName, &module, &data, &size)) return -1;
  HWND parent = PreModal();
  bool enable_parent = false;
  if (parent && ::IsWindowEnabled(parent)) {
    ::EnableWindow(parent, FALSE);
    enable_parent = true;
  }
  m_nModalResult = -1;
  m_nFlags |= afx::kContinueModal;
  if (CreateFromData(module, data, size, parent)) {
    if (m_nFlags & afx::kContinueModal) RunModalLoop();
    if (m_hWnd)
      ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  }
  m_nFlags &= ~(afx::kContinueModal | afx::kModalLoop);
  if (enable_parent) ::EnableWindow(parent, TRUE);
  if (parent && m_hWnd && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(parent);
  DestroyWindow();
  PostModal();
  return m_nModalResult;
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd) {
  m_lpszTemplateName = lpszTemplateName;
  if (pParentWnd) m_pParentWnd = pParentWnd;
  HINSTANCE module = nullptr;
  const void* data = nullptr;
  size_t size = 0;
  if (!FindTemplate(lpszTemplateName, &module, &data, &size)) return FALSE;
  return CreateFromData(module, data, size, AfxHwndOf(m_pParentWnd));
}

BOOL CDialog::CreateIndirect(const void* lpDialogTemplate, CWnd* pParentWnd, size_t size,
                             HINSTANCE hInst) {
  if (pParentWnd) m_pParentWnd = pParentWnd;
  return CreateFromData(hInst ? hInst : AfxGetResourceHandle(), lpDialogTemplate, size,
                        AfxHwndOf(m_pParentWnd));
}

void CDialog::EndDialog(int nResult) {
  if (m_nFlags & kInModalRun) {
    EndModalLoop(nResult);
  } else if (CPropertySheet* sheet = ModalSheetOf(this)) {
    // A page of a modal sheet ends the sheet's run with its code, as the system's sheet does.
    sheet->EndDialog(nResult);
    return;
  }
  ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog() {
  if (!UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  if (!m_hWnd || !pMsg->hwnd) return FALSE;
  bool input = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
               (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
  if (!input) return FALSE;
  if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return FALSE;
  return ::IsDialogMessageA(m_hWnd, pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
