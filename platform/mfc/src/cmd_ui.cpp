// Command user interface: ON_UPDATE_COMMAND_UI handlers set a dialog's controls through CCmdUI,
// UpdateDialogControls asks them for every child control (a modal loop's WM_KICKIDLE is where
// dialogs call it), and WM_HELP's default routing.
#include "afxwin.h"

void CCmdUI::Enable(BOOL bOn) {
  m_bEnableChanged = TRUE;
  if (!m_pOther || !m_pOther->m_hWnd) return;
  HWND control = m_pOther->m_hWnd;
  if (!bOn && ::GetFocus() == control) {
    // The focus moves on before its control goes grey, as a dialog's focus must.
    if (HWND parent = ::GetParent(control)) ::SendMessageA(parent, WM_NEXTDLGCTL, 0, FALSE);
  }
  ::EnableWindow(control, bOn);
}

void CCmdUI::SetCheck(int nCheck) {
  if (!m_pOther || !m_pOther->m_hWnd) return;
  if (::SendMessageA(m_pOther->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
    ::SendMessageA(m_pOther->m_hWnd, BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
}

void CCmdUI::SetText(LPCSTR lpszText) {
  if (!m_pOther || !m_pOther->m_hWnd) return;
  CString current;
  m_pOther->GetWindowText(current);
  // An unchanged text is not set again, so the control does not flicker at every idle time.
  if (current != (lpszText ? lpszText : "")) ::SetWindowTextA(m_pOther->m_hWnd, lpszText);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  if (!pTarget) return FALSE;
  m_bEnableChanged = FALSE;
  BOOL handled = pTarget->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
  if (bDisableIfNoHndler && !m_bEnableChanged) {
    int probe = 0;
    if (!pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &probe)) Enable(FALSE);
  }
  return handled;
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  CCmdUI state;
  CWnd other;  // stands for each control for the length of its update
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    other.m_hWnd = child;
    state.m_nID = static_cast<UINT>(static_cast<WORD>(::GetDlgCtrlID(child)));
    state.m_pOther = &other;
    state.m_bContinueRouting = FALSE;
    if (CWnd* control = FromHandlePermanent(child)) {
      LRESULT ignored = 0;
      AFX_MSGCALL call{WM_REFLECT_BASE + WM_COMMAND, 0, 0, &ignored, &state};
      if (control->DispatchMsgMap(WM_REFLECT_BASE + WM_COMMAND, CN_UPDATE_COMMAND_UI, 0, call))
        continue;
    }
    if (CWnd::OnCmdMsg(state.m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr))
      continue;
    BOOL disable = bDisableIfNoHndler;
    if (disable) {
      // Only push buttons go grey by themselves: check boxes, radio buttons and group boxes
      // that act alone stay as they are, and so do controls that are no buttons.
      if (!(::SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)) {
        disable = FALSE;
      } else {
        UINT style = static_cast<UINT>(::GetWindowLongA(child, GWL_STYLE)) & 0x0F;
        if (style == BS_AUTOCHECKBOX || style == BS_AUTO3STATE || style == BS_GROUPBOX ||
            style == BS_AUTORADIOBUTTON)
          disable = FALSE;
      }
    }
    state.DoUpdate(pTarget, disable);
  }
  other.m_hWnd = nullptr;
}

BOOL CWnd::OnHelpInfo(HELPINFO*) {
  if (!(GetStyle() & WS_CHILD)) {
    CWnd* main = AfxGetMainWnd();
    if (main && main->m_hWnd && ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0 &&
        ::GetKeyState(VK_MENU) >= 0) {
      main->SendMessage(WM_COMMAND, ID_HELP);
      return TRUE;
    }
  }
  return (BOOL)Default();
}
