// The printhead dialogs (changed, missing, thermal, short), a failed print, the photo tray,
// the print-quality update, and a printer on the wrong port, a wrong printer and a wrong
// printhead.
#pragma once

#include "status/alert_dialog.h"
#include "utilities/ink_display.h"
#include "utilities/trans_static_edit.h"

// The printhead was changed; modal.
class PrintheadChangedDlg : public AlertDialog {
  DECLARE_DYNAMIC(PrintheadChangedDlg)
 public:
  PrintheadChangedDlg();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  TransStaticEdit m_Message;
};

// A printhead or cartridge is missing; modal, with the ink tanks of the cartridges that are
// physically in the printer (the host's record, which it changes to say so).
class PrintheadMissingDlg : public AlertDialog {
  DECLARE_DYNAMIC(PrintheadMissingDlg)
 public:
  PrintheadMissingDlg();
  void Init(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound,
            INKINFO* ink, int retry_continues);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnAlertCommand(int control) override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

  int m_bRetryContinues = 0;
  CGUIInkDisplay m_InkDisplay;
  CGUIInkTank m_Tanks[4];
};

// A printhead is too hot; modeless.
class PrintheadThermalDlg : public AlertDialog {
  DECLARE_DYNAMIC(PrintheadThermalDlg)
 public:
  PrintheadThermalDlg();
  BOOL Display(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound);

 protected:
  BOOL OnInitDialog() override;
  BOOL OnAlertCommand(int control) override;
};

// A printhead has a short; modeless.
class PrintheadShortDlg : public AlertDialog {
  DECLARE_DYNAMIC(PrintheadShortDlg)
 public:
  PrintheadShortDlg();

 protected:
  BOOL OnInitDialog() override;
};

// Printing failed; modeless.
class PrintingFailureDlg : public AlertDialog {
  DECLARE_DYNAMIC(PrintingFailureDlg)
 public:
  PrintingFailureDlg();
  BOOL Display(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound);

 protected:
  BOOL OnInitDialog() override;
};

// The photo tray is in the way; modal.
class PhotoTrayWarningDlg : public AlertDialog {
  DECLARE_DYNAMIC(PhotoTrayWarningDlg)
 public:
  PhotoTrayWarningDlg();
};

// A print-quality update is offered; modal.
class PrintQualityUpdateDlg : public AlertDialog {
  DECLARE_DYNAMIC(PrintQualityUpdateDlg)
 public:
  PrintQualityUpdateDlg();
  void Init(const char* caption, PSWHostCallback callback, const char* printer_name);

 protected:
  BOOL OnInitDialog() override;

  CString m_strPrinterName;
};

// The printer is attached to a port it does not work on; modal.
class WrongPortDlg : public AlertDialog {
  DECLARE_DYNAMIC(WrongPortDlg)
 public:
  WrongPortDlg();

 protected:
  BOOL OnInitDialog() override;
};

// The printer on the port is not the one the driver is for; modal.
class WrongPrinterDlg : public AlertDialog {
  DECLARE_DYNAMIC(WrongPrinterDlg)
 public:
  WrongPrinterDlg();

 protected:
  BOOL OnInitDialog() override;
};

// The printhead does not fit the printer; modal.
class WrongPrintheadDlg : public AlertDialog {
  DECLARE_DYNAMIC(WrongPrintheadDlg)
 public:
  WrongPrintheadDlg();

 protected:
  BOOL OnInitDialog() override;
  BOOL OnAlertCommand(int control) override;
};
