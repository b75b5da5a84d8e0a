// The dialogs of a printer that does not answer, of a general error and of a fax waiting in
// the printer's queue, and the help on bidirectional communication.
#pragma once

#include "status/alert_dialog.h"
#include "utilities/gui_font.h"
#include "utilities/registry.h"

// Whether the printer's bidirectional communication is used ("Bidi" of the printer's "QWA"
// key); modal, run by the no-communication dialog.
class BidiHelpDlg : public AlertDialog {
  DECLARE_DYNAMIC(BidiHelpDlg)
 public:
  BidiHelpDlg();
  void Init(const char* caption, const char* printer_name);
  // 1: bidirectional communication on.
  DWORD GetBidi() const { return m_dwBidi; }

 protected:
  BOOL OnInitDialog() override;
  BOOL OnAlertCommand(int control) override;
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

  CString m_strPrinterName;
  CRegistry m_Registry;
  CGUIFont m_Font;
  DWORD m_dwBidi = 0;
};

// The printer does not answer on its port; modal. Its advice depends on the kind of port.
class NoCommunicationDlg : public AlertDialog {
  DECLARE_DYNAMIC(NoCommunicationDlg)
 public:
  NoCommunicationDlg();
  // `port_error_shown`: 0 until the first such dialog of the process was shown on that path;
  // only then the help on bidirectional communication is offered.
  void Init(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound,
            const char* printer_name, int port_error_shown);

 protected:
  BOOL OnInitDialog() override;
  BOOL OnAlertCommand(int control) override;

  CString m_strPrinterName;
  int m_bPortErrorShown = 0;
  BidiHelpDlg m_BidiHelpDlg;
};

// An error the status window cannot name (bidirectional communication off); modal.
class GeneralErrorDlg : public AlertDialog {
  DECLARE_DYNAMIC(GeneralErrorDlg)
 public:
  GeneralErrorDlg();
};

// A fax waits in the printer's queue; modeless.
class FaxQueueDlg : public AlertDialog {
  DECLARE_DYNAMIC(FaxQueueDlg)
 public:
  FaxQueueDlg();
  BOOL Display(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound);

 protected:
  BOOL OnInitDialog() override;
};
