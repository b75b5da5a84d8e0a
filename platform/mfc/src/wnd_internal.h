// What the window files of the class library share: the thread's handle maps, the object a
// creation is attaching, and the message being dispatched.
#pragma once

#include "afxwin.h"
#include "handle_map.h"

namespace afx {

struct WindowThreadState {
  HandleMap<HWND, CWnd> windows;
  CWnd* creating = nullptr;  // the object CreateEx or a dialog is making, until its first message
  MSG current{};             // the message being dispatched (CWnd::Default)
};
WindowThreadState& WindowState();

// Makes `wnd` the permanent object of `hwnd` and routes the window through AfxWndProc.
void AttachAndSubclass(CWnd* wnd, HWND hwnd);

// m_nFlags bits.
constexpr int kContinueModal = 0x0001;
constexpr int kModalLoop = 0x0002;

}  // namespace afx
