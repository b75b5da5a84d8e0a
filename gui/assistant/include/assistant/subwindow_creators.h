// The one table through which the assistant window makes the sheets and dialogs of its wizards
// and setup back-end, and asks their rules, without their headers: the wizard and back-end
// libraries fill their entries when they start. An empty entry is a window that cannot be
// created (the topic then does nothing), or a rule that finds nothing to do.
#pragma once

#include "afxwin.h"
#include "utilities/status_records.h"

struct QWASubWindowCreators {
  // Sheets, made without a parent; the window holds them as class-library windows.
  CWnd* (*CartWizard)() = nullptr;
  CWnd* (*InkWizard)() = nullptr;
  CWnd* (*CartVerifySheet)(int mode) = nullptr;
  CWnd* (*AlignWizard)() = nullptr;
  CWnd* (*CleanWizard)() = nullptr;
  CWnd* (*PlovaWizard)() = nullptr;
  CWnd* (*InstallWizard)() = nullptr;
  // Dialogs, made without a parent.
  CDialog* (*SuppliesContactDlg)() = nullptr;
  CDialog* (*CalibrationDlg)() = nullptr;
  CDialog* (*InkReorderDlg)() = nullptr;
  CDialog* (*CleanRollersDlg)() = nullptr;
  CDialog* (*PlovaReminderDlg)() = nullptr;
  CDialog* (*PlovaParticipateDlg)() = nullptr;
  CDialog* (*RegReminderDlg)() = nullptr;
  CWnd* (*RegistrationDlg)() = nullptr;
  // The cartridge problem of an ink record (0: none); the cartridge paths of a change, which
  // set the window's prompts from its ink copy.
  int (*CartState)(const INKINFO& ink) = nullptr;
  void (*CartChangePathDetermination)() = nullptr;
  // The alignment wizard run modal (the ink pages and cartridge paths): its result, 0 when none.
  int (*RunAlignWizard)() = nullptr;
};

// The table, empty until the libraries that make the windows fill it.
QWASubWindowCreators& SubWindowCreators();
