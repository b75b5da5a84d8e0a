// Lifetimes of the DLL's dialog objects under re-entry: a dialog's message handler may run a
// modal loop or call the host, in which the host may tear every dialog down. A dialog marks its
// handlers with a HandlerScope (around its WindowProc); the controller retires objects through
// RetireDialog, which destroys the window at once and deletes the object only once no handler
// of the DLL is running on the thread.
#pragma once

#include "afxwin.h"

class HandlerScope {
 public:
  HandlerScope();
  ~HandlerScope();
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

  // How many handlers of the DLL's windows are running on this thread.
  static int Running();
};

// Destroys the dialog's window now; deletes the object now when no handler runs, else when the
// last running handler returns. A null pointer is fine.
void RetireDialog(CWnd* dialog);
// Deletes what was retired, when no handler runs (the exports call it on their way out).
void DeleteRetiredDialogs();
