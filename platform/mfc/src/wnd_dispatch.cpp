// The class library's window procedure and dispatch: messages through the maps, commands and
// notifications reflected to their controls first, Default, and exceptions that leave a
// handler caught, reported and deleted.
#include "afxwin.h"
#include "wnd_internal.h"

using afx::WindowState;

// The base entries for WM_CTLCOLOR, WM_DRAWITEM and WM_MEASUREITEM lead to the On... methods
// below, which offer the message back to the control it concerns before the default handling.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
ON_WM_SYSCOLORCHANGE()
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
  if (!wnd) {
    auto& state = WindowState();
    if (!state.creating) return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    // The first message of a window the class library is creating: the object takes it.
    wnd = state.creating;
    // Cleared before Attach and PreSubclassWindow, so another window without an object that gets a
    // message meanwhile is not taken for this one.
    state.creating = nullptr;
    wnd->Attach(hWnd);
    wnd->PreSubclassWindow();
  }
  return AfxCallWndProc(wnd, hWnd, nMsg, wParam, lParam);
}

const MSG* AFXAPI AfxGetCurrentMessage() {
  return &WindowState().current;
}

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  auto& state = WindowState();
  // A handler can send messages that come back through here, so the outer message is kept by value
  // and put back at the end. Without that, Default called after a nested send would pass on the
  // wrong message.
  MSG saved = state.current;
  state.current = MSG{hWnd, nMsg, wParam, lParam, 0, {}};
  LRESULT result = 0;
  try {
    result = pWnd->WindowProc(nMsg, wParam, lParam);
  } catch (CException* e) {
    // Nested calls have put their own message back by now, so this is the message whose handler
    // threw. The thread gets a copy, which stays the same if its reporting dispatches further
    // messages.
    MSG msg = state.current;
    CWinThread* thread = AfxGetThread();
    if (thread) {
      result = thread->ProcessWndProcException(e, &msg);
    } else {
      CWinThread fallback;
      // The object lives on the stack, so it must not delete itself.
      fallback.m_bAutoDelete = FALSE;
      result = fallback.ProcessWndProcException(e, &msg);
    }
    // The exception ends here, after the report has used it. What ProcessWndProcException returned
    // becomes the answer to the message.
    e->Delete();
  }
  // Only thread state is touched after WindowProc. pWnd is not used again, because a handler may
  // have deleted the object.
  WindowState().current = saved;
  return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A subclassed window has its earlier procedure in m_pfnSuper, which supplies the control's own
  // behaviour; without one the system default answers.
  if (m_pfnSuper) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  // The parameters come from the message as it arrived, so changes a handler made to its own
  // arguments have no effect here.
  const MSG& msg = WindowState().current;
  return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT result = 0;
  BOOL handled = FALSE;
  if (message == WM_COMMAND) {
    handled = OnCommand(wParam, lParam);
    if (handled) result = 1;
  } else if (message == WM_NOTIFY) {
    // A null lParam leaves the notification unhandled, because OnNotify reads the header without a
    // check.
    if (lParam) handled = OnNotify(wParam, lParam, &result);
  } else if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    // The class library's single WM_CTLCOLOR handler, told which kind of control asks.
    AFX_MSGCALL call{message - WM_CTLCOLORMSGBOX, wParam, lParam, &result, nullptr};
    // The seven messages are consecutive, so the subtraction gives kinds 0 to 6: WM_CTLCOLOREDIT
    // (0x0133) less WM_CTLCOLORMSGBOX (0x0132) is 1.
    handled = DispatchMsgMap(WM_CTLCOLOR, 0, 0, call);
  } else {
    AFX_MSGCALL call{message, wParam, lParam, &result, nullptr};
    handled = DispatchMsgMap(message, 0, 0, call);
  }
  if (handled && pResult) *pResult = result;
  return handled;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  int code = HIWORD(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  // Menu and accelerator commands carry no control handle and go straight to OnCmdMsg.
  if (control) {
    if (ReflectLastMsg(control, WM_COMMAND, wParam, lParam)) return TRUE;
  }
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header->hwndFrom &&
      ReflectLastMsg(header->hwndFrom, WM_NOTIFY, header->idFrom, lParam, pResult))
    return TRUE;
  AFX_NOTIFY notify{pResult, header};
  // The high word marks a notification, where OnCommand passes a bare 16-bit code. NM_CLICK, which
  // is -2, becomes 0x004EFFFE.
  return OnCmdMsg(static_cast<UINT>(header->idFrom), MAKELONG(header->code & 0xFFFF, WM_NOTIFY),
                  &notify, nullptr);
}

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam,
                                 LRESULT* pResult) {
  // Reflection needs a permanent object; for a control without one the caller carries on with its
  // own handling.
  CWnd* child = FromHandlePermanent(hWndChild);
  if (!child) return FALSE;
  LRESULT ignored = 0;
  return child->OnChildNotify(message, wParam, lParam, pResult ? pResult : &ignored);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT result = 0;
  BOOL handled = FALSE;
  switch (message) {
    case WM_COMMAND: {
      AFX_MSGCALL call{WM_REFLECT_BASE + WM_COMMAND, wParam, lParam, &result, nullptr};
      // The base added to the message keeps reflected messages apart from those sent to the
      // control itself. The notification code selects the entry, and the id is 0 because the
      // control is the receiver.
      handled = DispatchMsgMap(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0, call);
      break;
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      AFX_MSGCALL call{WM_REFLECT_BASE + WM_NOTIFY, wParam, lParam, &result, nullptr};
      // The full 32-bit code is matched here, unlike the 16 bits that OnNotify packs.
      handled =
          DispatchMsgMap(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(header->code), 0, call);
      break;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
      // The kind takes the place of the control handle in lParam, since the control already knows
      // its own window.
      AFX_MSGCALL call{WM_REFLECT_BASE + WM_CTLCOLOR, wParam,
                       static_cast<LPARAM>(message - WM_CTLCOLORMSGBOX), &result, nullptr};
      handled = DispatchMsgMap(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, call);
      break;
    }
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY: {
      AFX_MSGCALL call{WM_REFLECT_BASE + message, wParam, lParam, &result, nullptr};
      handled = DispatchMsgMap(WM_REFLECT_BASE + message, 0, 0, call);
      break;
    }
    default:
      break;
  }
  if (handled && pResult) *pResult = result;
  return handled;
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  // The original message is needed, not WM_CTLCOLOR: ReflectChildNotify switches on the seven
  // separate messages and works out the kind from them.
  const MSG msg = WindowState().current;
  LRESULT result = 0;
  if (pWnd && ReflectLastMsg(pWnd->m_hWnd, msg.message, msg.wParam, msg.lParam, &result))
    return reinterpret_cast<HBRUSH>(result);
  return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  const MSG msg = WindowState().current;
  if (lpDrawItemStruct &&
      ReflectLastMsg(lpDrawItemStruct->hwndItem, msg.message, msg.wParam, msg.lParam))
    return;
  Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  const MSG msg = WindowState().current;
  // MEASUREITEMSTRUCT holds no window handle, so the control is looked up by its id.
  HWND control = lpMeasureItemStruct
                     ? ::GetDlgItem(m_hWnd, static_cast<int>(lpMeasureItemStruct->CtlID))
                     : nullptr;
  (void)nIDCtl;
  if (control && ReflectLastMsg(control, msg.message, msg.wParam, msg.lParam)) return;
  Default();
}

BOOL PASCAL AfxWalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
  for (HWND h = pMsg->hwnd; h; h = ::GetParent(h)) {
    if (CWnd* wnd = CWnd::FromHandlePermanent(h)) {
      if (wnd->PreTranslateMessage(pMsg)) return TRUE;
    }
    // Tested after the call, so hWndStop itself still gets its turn. The walk also ends when there
    // is no parent left.
    if (h == hWndStop) break;
  }
  return FALSE;
}

BOOL CWnd::ContinueModal() {
  return (m_nFlags & afx::kContinueModal) != 0;
}

void CWnd::EndModalLoop(int nResult) {
  m_nModalResult = nResult;
  if (m_nFlags & afx::kContinueModal) {
    // Clearing the flag ends the loop, but GetMessage may be waiting, so WM_NULL is posted to wake
    // it. A second call changes only the result.
    m_nFlags &= ~afx::kContinueModal;
    ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
  }
}

int CWnd::RunModalLoop(DWORD dwFlags) {
  m_nFlags |= afx::kModalLoop | afx::kContinueModal;
  // Kept apart from m_hWnd, because a handler can destroy the window and the loop must still be
  // able to ask IsWindow about it.
  HWND self = m_hWnd;
  if (self && !::IsWindowVisible(self)) ::ShowWindow(self, SW_SHOWNORMAL);
  bool idle = true;
  LONG idle_count = 0;
  while (ContinueModal()) {
    MSG msg;
    // Idle time: the window's WM_KICKIDLE (its controls' update handlers) until it answers
    // FALSE or a message comes.
    while (idle && !::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (idle_count == 0) AfxDeleteTempMaps();
      if (!(dwFlags & MLF_NOIDLEMSG) && idle_count == 0) {
        if (HWND owner = ::GetWindow(self, GW_OWNER))
          ::SendMessageA(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(self));
      }
      // The count goes out as 0, 1, 2 and so on, and the first FALSE answer ends idle time.
      if ((dwFlags & MLF_NOKICKIDLE) ||
          !::SendMessageA(self, WM_KICKIDLE, MSGF_DIALOGBOX, idle_count++))
        idle = false;
      if (!::IsWindow(self) || !ContinueModal()) break;
    }
    // The break above leaves only the idle loop. Without this second test GetMessage could wait
    // for a message after the dialog has ended.
    if (!::IsWindow(self) || !ContinueModal()) break;
    if (!::GetMessageA(&msg, nullptr, 0, 0)) {
      // WM_QUIT ends the dialog and goes on to the loop outside.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      m_nModalResult = -1;
      break;
    }
    if (!AfxPreTranslateMessage(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    if (!::IsWindow(self)) break;
    // Painting, timers and the wake-up message do not restart idle time; otherwise repainting
    // caused by an update handler could set off the next update without end.
    if (msg.message != WM_PAINT && msg.message != WM_TIMER && msg.message != WM_NULL) {
      idle = true;
      idle_count = 0;
    }
  }
  m_nFlags &= ~(afx::kModalLoop | afx::kContinueModal);
  return m_nModalResult;
}
