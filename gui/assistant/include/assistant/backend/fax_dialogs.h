// The setup back-end's small modal dialogs around the fax program: CFaxErrorDlg tells that the
// fax component or program did not install and offers help; CFaxConfirmation asks for the CD
// before the fax program installs and tests that the right disc is in the CD's drive;
// CDConfirmation asks for the CD with one OK.
#pragma once

#include "assistant/maintenance/qwa_dialog.h"
#include "utilities/gui_button.h"
#include "utilities/trans_bk_static.h"

// The result of the last CD test of CFaxConfirmation: 1 when it found the disc.
extern int g_nFaxCDFound;

class CFaxErrorDlg : public CDialog {
 public:
  CFaxErrorDlg();
  ~CFaxErrorDlg() override;

  // 2: the system's fax component; any other value: the fax program.
  void SetFaxErrorType(int nType) { m_FaxErrorType = nType; }

  int m_FaxErrorType = 1;
  transbkstatic m_Message;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnOKButton();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()
};

// A dialog on the frame with one text and the OK picture button.
class CBackendCDDialog : public CQWADialog {
 public:
  CBackendCDDialog(UINT nIDTemplate, UINT nTextId);
  ~CBackendCDDialog() override;

  transbkstatic m_Text;
  CGUIButton m_OKButton;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg virtual void OnOKButton();
  DECLARE_MESSAGE_MAP()

 private:
  UINT m_nTextId;
};

class CFaxConfirmation : public CBackendCDDialog {
  DECLARE_DYNCREATE(CFaxConfirmation)
 public:
  CFaxConfirmation();
  ~CFaxConfirmation() override;

  // Runs the dialog and answers the result of the last CD test, whatever ended it.
  int RunCDCheck();
  // How the last run ended: 1 by OK, else closed without it.
  INT_PTR m_nEndedBy = 0;
  // The CD test: the CD root's drive is a CD-ROM drive with a disc holding the fax marker.
  static int TestCD();

 protected:
  void OnOKButton() override;
};

class CDConfirmation : public CBackendCDDialog {
  DECLARE_DYNCREATE(CDConfirmation)
 public:
  CDConfirmation();
  ~CDConfirmation() override;
};
