// The setup back-end's install windows while companion applications install: CInstallApp, the
// modeless page that names one application and plays the working clip; and
// CInstallProgressDlg, the modeless dialog of a whole run with the running program's creeping
// bar, its pass number and the overall bar of the programs finished.
#pragma once

#include "afxcmn.h"
#include "assistant/maintenance/qwa_dialog.h"
#include "assistant/maintenance/qwa_page.h"
#include "utilities/bitmap_progress_ctrl.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

// The program text of companion application `n` (1 to 5; any other number is 1): the preload
// value of its progress key when it names something, else the window's string for it.
CString InstallProgressText(int n, bool bProgressDialog);

class CInstallApp : public CQWAPage {
  DECLARE_DYNCREATE(CInstallApp)
 public:
  CInstallApp();
  ~CInstallApp() override;

  transbkstatic m_stcTitle;
  transbkstatic m_stcProgram;
  CAnimateCtrl m_animWorking;
  CTransStaticBmp m_Banner;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()
};

class CInstallProgressDlg : public CQWADialog {
 public:
  explicit CInstallProgressDlg(int nTotal);
  ~CInstallProgressDlg() override;

  BOOL PreTranslateMessage(MSG* pMsg) override;
  void StartProgram(int nProgram);
  // Completes the running program's bar (on the next tick), advances the overall bar and stops
  // the timer; without a running program the overall bar advances at once.
  void FinishProgram();

  CBitmapProgressCtrl m_barOverall;
  CBitmapProgressCtrl m_barProgram;
  transbkstatic m_stcTitle;
  transbkstatic m_stcProgram;
  CAnimateCtrl m_animWorking;
  CTransStaticBmp m_Banner;

  int m_nTotal;
  int m_nNextStep = 1;
  int m_nPos = 0;
  int m_nRange = 100;
  int m_nPass = 1;
  UINT_PTR m_nTimer = 0;
  bool m_bRepeat = true;
  bool m_bProgramDone = false;
  bool m_bFirstErase = true;
  CString m_strProgramText;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // A loop that does not translate through the dialog still cannot close it with its keys.
  void OnOK() override {}
  void OnCancel() override {}
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void RestartProgramBar();
  void InvalidateBar(CBitmapProgressCtrl& bar);
  // A control's place in the dialog, erased and drawn again by the background pass.
  void InvalidateControl(CWnd& control);
};
