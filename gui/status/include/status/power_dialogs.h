// The dialogs of a printer switched off and of a locked printer.
#pragma once

#include "status/alert_dialog.h"

// The printer was switched off; modal.
class PowerOffDlg : public AlertDialog {
  DECLARE_DYNAMIC(PowerOffDlg)
 public:
  PowerOffDlg();

 protected:
  BOOL OnInitDialog() override;
};

// The printer is locked; modeless, confirmed with result 3.
class PrinterLockDlg : public AlertDialog {
  DECLARE_DYNAMIC(PrinterLockDlg)
 public:
  PrinterLockDlg();
  BOOL Display(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound);
};
