// The dialogs of a printer that does not answer, of a general error and of a fax waiting in
// the printer's queue, and the help on bidirectional communication.
#pragma once

#include "status/alert_dialog.h"

// The printer does not answer on its port; modal.
class NoCommunicationDlg : public AlertDialog {
  DECLARE_DYNAMIC(NoCommunicationDlg)
 public:
  NoCommunicationDlg();
  // `port_error_shown`: 0 until the first such dialog of the process was shown on that path.
  void Init(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound,
            const char* printer_name, int port_error_shown);

 protected:
  CString m_strPrinterName;
  int m_bPortErrorShown = 0;
};

// Whether the printer's bidirectional communication is used; modal, run by the dialog above.
class BidiHelpDlg : public AlertDialog {
  DECLARE_DYNAMIC(BidiHelpDlg)
 public:
  BidiHelpDlg();
  void Init(const char* caption, const char* printer_name);

 protected:
  CString m_strPrinterName;
};

// An error the status window cannot name (bidirectional communication off); modal.
class GeneralErrorDlg : public AlertDialog {
  DECLARE_DYNAMIC(GeneralErrorDlg)
 public:
  GeneralErrorDlg();
  void Init(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound);
};

// A fax waits in the printer's queue; modeless.
class FaxQueueDlg : public AlertDialog {
  DECLARE_DYNAMIC(FaxQueueDlg)
 public:
  FaxQueueDlg();
  BOOL Display(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound);
};
