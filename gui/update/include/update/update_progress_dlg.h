// CUpdateProgressDlg: the modeless window in which the host shows its work stage by stage
// (1 connecting, 2 transferring with bar, file and time left, 3 installing, 4 verifying, 5
// done); Cancel closes it and tells the host, after a confirmation in stages 2 to 4.
#pragma once

#include "afxcmn.h"
#include "update/cancel_download_dlg.h"
#include "update/upd_dialog.h"

class CUpdateProgressDlg : public CUpdDialog {
 public:
  CUpdateProgressDlg();
  ~CUpdateProgressDlg() override;

  // One report; a stage outside 1 to 5 changes nothing. A null file name is the empty text.
  void UpdateProgress(int32_t nPercent, const char* pszFileName, int32_t nStage,
                      int32_t nSecondsLeft);
  // The time-left line's text for a number of seconds.
  static CString TimeLeftText(int32_t nSecondsLeft);

  CCancelDownloadDlg m_CancelDlg;

  CUpdButton m_Cancel;
  CTransStaticBmp m_Background;
  CTransStaticBmp m_Banner;
  CTransStaticBmp m_Picture;
  CTransStaticBmp m_DonePicture;
  transbkstatic m_Title;
  transbkstatic m_Heading;
  transbkstatic m_Status;
  transbkstatic m_File;
  transbkstatic m_Time;
  CProgressCtrl m_Bar;
  CAnimateCtrl m_Animation;

  int m_bItemsShown = 0;
  int m_bClipPlaying = 0;
  int m_bDoneShown = 0;
  // Kept across windows: only reports change it.
  int m_bConfirmCancel = 0;
  CRect m_rcStatusArea;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void DrawControls(CDC* pDC) override;
  void OnMnemonic(int nSlot) override;
  // Escape and the close box are Cancel; Enter has no button to press here.
  void OnCancel() override { OnCancelDownload(); }
  void OnOK() override {}

  // The animation and the other plain controls draw on white.
  HBRUSH ControlBrush(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;

  afx_msg void OnCancelDownload();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowItems(bool bShow);
  void StopAnimation();
  void PlayClip(UINT nClipId);
  void RemoveDonePicture();
  static CString Text(UINT nId);

  CBrush m_WhiteBrush;
};
