// The paper dialogs: paper out (also of the second feeder), the wrong paper width, the
// printer-button instructions, the paper jams, the rear door open and the LCNA alert.
#pragma once

#include "status/alert_dialog.h"

// The printer is out of paper; modeless. Confirming either comes back after a pause (shown by
// an alert) or asks the host whether the condition is gone (shown for an error).
class PaperOutDlg : public AlertDialog {
  DECLARE_DYNAMIC(PaperOutDlg)
 public:
  PaperOutDlg();
  // `tray_mode`: 1 the automatic feeder of a printer with several paper sources, 3 its second
  // feeder, 0 otherwise; `from_alert`: 1 when shown for an alert, 0 for an error.
  BOOL Display(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound,
               int tray_mode, int from_alert);

  // One for the whole process: set by every Display, it governs the buttons of both objects.
  static int m_bFromAlert;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnAlertCommand(int control) override;
  void OnReAlertShown() override;

  int m_nTrayMode = 0;
};

// The printer's second feeder is out of paper; modeless.
class PaperOut2ndFeederDlg : public AlertDialog {
  DECLARE_DYNAMIC(PaperOut2ndFeederDlg)
 public:
  PaperOut2ndFeederDlg();
  BOOL Display(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound,
               int from_alert);

  static int m_bFromAlert;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnAlertCommand(int control) override;
};

// The paper is not as wide as the job's; modeless.
class PaperWidthDlg : public AlertDialog {
  DECLARE_DYNAMIC(PaperWidthDlg)
 public:
  PaperWidthDlg();

 protected:
  BOOL OnInitDialog() override;
};

// Which printer button to press; modal, run by the paper-out dialogs after their Cancel.
class PressButtonHelpDlg : public AlertDialog {
  DECLARE_DYNAMIC(PressButtonHelpDlg)
 public:
  PressButtonHelpDlg();
  void Init(const char* caption, int sound);

 protected:
  BOOL OnInitDialog() override;
};

// The paper jammed; modeless. Its title, instructions, step text, picture and second help
// follow the product's paper handling.
class PaperJamDlg : public AlertDialog {
  DECLARE_DYNAMIC(PaperJamDlg)
 public:
  PaperJamDlg();

 protected:
  explicit PaperJamDlg(const AlertLayout& layout);
  BOOL OnInitDialog() override;
  // The instructions as the product's settings choose them, without their ending.
  virtual CString Instructions() const;
  // Puts the composed instructions into their text control.
  void SetInstructions(const CString& text);
};

// The paper jammed at the second sensor; modeless, the smaller variant without a step text.
class PaperJam2Dlg : public PaperJamDlg {
  DECLARE_DYNAMIC(PaperJam2Dlg)
 public:
  PaperJam2Dlg();

 protected:
  BOOL OnInitDialog() override;
  CString Instructions() const override;
};

// The paper jammed at the third sensor; modeless.
class PaperJam3Dlg : public AlertDialog {
  DECLARE_DYNAMIC(PaperJam3Dlg)
 public:
  PaperJam3Dlg();

 protected:
  BOOL OnInitDialog() override;
  BOOL OnAlertCommand(int control) override;
};

// The rear door is open; modeless, comes back after a pause until the host says it is shut.
class RearDoorOpenDlg : public AlertDialog {
  DECLARE_DYNAMIC(RearDoorOpenDlg)
 public:
  RearDoorOpenDlg();
  BOOL Display(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound);

 protected:
  BOOL OnAlertCommand(int control) override;
};

// The LCNA alert, at the lower right of the work area; modeless.
class LcnaDlg : public AlertDialog {
  DECLARE_DYNAMIC(LcnaDlg)
 public:
  LcnaDlg();
  BOOL Display(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound);

 protected:
  BOOL OnInitDialog() override;
  // Every control is on white.
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()
};
