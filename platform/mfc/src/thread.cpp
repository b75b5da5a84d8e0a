// The thread and application objects: the message pump with PreTranslateMessage routing, idle
// time, and what an exception that leaves a handler gets.
#include "afxwin.h"
#include "wnd_internal.h"

namespace afx {
AFX_MODULE_STATE* ModuleStateForObjectAt(AFX_MODULE_STATE* state, const void* where);
}

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {
thread_local CWinThread* t_thread = nullptr;
}

CWinThread::CWinThread() {
  m_nThreadID = ::GetCurrentThreadId();
}

CWinThread::~CWinThread() {
  // Only the object registered for this thread clears the slot, so destroying another one leaves
  // the registration in place.
  if (t_thread == this) t_thread = nullptr;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
  CWnd* main = GetMainWnd();
  // The walk is given the main window's handle and has the first look; TRUE means the message was
  // used up, and PumpMessage then neither translates nor dispatches it.
  if (AfxWalkPreTranslateTree(AfxHwndOf(main), pMsg)) return TRUE;
  // A main window outside the message's tree still gets its look.
  if (main && main->m_hWnd && pMsg->hwnd) {
    HWND top = ::GetAncestor(pMsg->hwnd, GA_ROOT);
    if (top != main->m_hWnd) return main->PreTranslateMessage(pMsg);
  }
  return FALSE;
}

BOOL CWinThread::PumpMessage() {
  // GetMessage returns zero for WM_QUIT, and that FALSE is what ends Run. The message is kept in
  // m_msgCur because Run looks at it again after the dispatch.
  if (!::GetMessageA(&m_msgCur, nullptr, 0, 0)) return FALSE;
  if (!PreTranslateMessage(&m_msgCur)) {
    ::TranslateMessage(&m_msgCur);
    ::DispatchMessageA(&m_msgCur);
  }
  return TRUE;
}

BOOL CWinThread::OnIdle(LONG) {
  // The temporary wrappers die here, so a pointer from CWnd::FromHandle must not be kept past the
  // handler that asked for it.
  AfxDeleteTempMaps();
  return FALSE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
  // These messages do not restart the idle count; otherwise a steady timer would begin the idle
  // work from zero at every tick.
  return pMsg->message != WM_PAINT && pMsg->message != WM_TIMER && pMsg->message != WM_NULL;
}

int CWinThread::Run() {
  LONG idle = 0;
  for (;;) {
    MSG peek;
    // The peek leaves the message in the queue for PumpMessage to fetch. While the queue is empty
    // OnIdle runs with a rising count; once it returns FALSE, PumpMessage blocks until something
    // arrives.
    while (!::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idle++)) {
    }
    if (!PumpMessage()) return ExitInstance();
    if (IsIdleMessage(&m_msgCur)) idle = 0;
  }
}

LRESULT CWinThread::ProcessWndProcException(CException* e, const MSG* pMsg) {
  if (pMsg->message == WM_CREATE) return -1;  // the creation fails
  // Without the validation the area would stay invalid and Windows would send WM_PAINT again and
  // again, raising the same exception each time. This case and WM_CREATE return before anything is
  // reported.
  if (pMsg->message == WM_PAINT) {
    ::ValidateRect(pMsg->hwnd, nullptr);
    return 0;
  }
  LRESULT result = 0;
  // TRUE goes back to the sender of the command, although its handler was cut short.
  if (pMsg->message == WM_COMMAND) result = TRUE;
  // A user exception has told the user already.
  if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
    e->ReportError(e->IsKindOf(RUNTIME_CLASS(CMemoryException)) ? MB_ICONEXCLAMATION : MB_ICONSTOP);
  return result;
}

CWinApp::CWinApp(LPCSTR lpszAppName, AFX_MODULE_STATE* moduleState, const void* where) {
  m_pModuleState = afx::ModuleStateForObjectAt(moduleState, where);
  // The application registers itself with its module state here, which is where AfxGetApp finds
  // it.
  m_pModuleState->m_pCurrentWinApp = this;
  m_pszAppName = lpszAppName;
  if (lpszAppName) m_pModuleState->m_lpszCurrentAppName = lpszAppName;
  m_hInstance = m_pModuleState->m_hCurrentInstanceHandle;
}

CWinApp::~CWinApp() {
  // A later application object may have taken the place, and its registration must survive this
  // one.
  if (m_pModuleState && m_pModuleState->m_pCurrentWinApp == this)
    m_pModuleState->m_pCurrentWinApp = nullptr;
}

LRESULT CWinApp::ProcessWndProcException(CException* e, const MSG* pMsg) {
  return CWinThread::ProcessWndProcException(e, pMsg);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
  CWnd* main = AfxGetMainWnd();
  ::WinHelpA(AfxHwndOf(main), m_pszHelpFilePath, nCmd, dwData);
}

HICON CWinApp::LoadIcon(LPCSTR lpszResourceName) const {
  // LoadIcon finds an icon by its group resource, so the module is searched for under
  // RT_GROUP_ICON. RT_ICON names the single images inside a group.
  return ::LoadIconA(AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON), lpszResourceName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
  LPCSTR name = MAKEINTRESOURCEA(nIDResource);
  return ::LoadCursorA(AfxFindResourceHandle(name, RT_GROUP_CURSOR), name);
}

CWinApp* AFXAPI AfxGetApp() {
  return AfxGetModuleState()->m_pCurrentWinApp;
}

CWinThread* AFXAPI AfxGetThread() {
  // A thread with no registered object falls back to the module's application, so the result is
  // null only when there is neither. AfxGetMainWnd and the pump functions below build on this.
  return t_thread ? t_thread : AfxGetApp();
}

CWnd* AFXAPI AfxGetMainWnd() {
  CWinThread* thread = AfxGetThread();
  return thread ? thread->GetMainWnd() : nullptr;
}

BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg) {
  if (CWinThread* thread = AfxGetThread()) return thread->PreTranslateMessage(pMsg);
  // With no thread object there is no main window either, so the walk gets a null handle as its
  // end.
  return AfxWalkPreTranslateTree(nullptr, pMsg);
}

BOOL AFXAPI AfxPumpMessage() {
  if (CWinThread* thread = AfxGetThread()) return thread->PumpMessage();
  // Without a thread object there is no m_msgCur to use, so the message lives on the stack; the
  // steps are those of CWinThread::PumpMessage.
  MSG msg;
  if (!::GetMessageA(&msg, nullptr, 0, 0)) return FALSE;
  if (!AfxPreTranslateMessage(&msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  return TRUE;
}
