// CMediaSensorCalibrationDlg: sends the media-sensor calibration file, waits until the printer
// has finished with it and tells the user the calibration is done. A plain dialog: the
// template draws itself.
#pragma once

#include "afxwin.h"

class CMediaSensorCalibrationDlg : public CDialog {
 public:
  explicit CMediaSensorCalibrationDlg(CWnd* pParentWnd = nullptr);
  ~CMediaSensorCalibrationDlg() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { CDialog::DoDataExchange(pDX); }
  BOOL OnInitDialog() override { return CDialog::OnInitDialog(); }
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Nonzero when the printer may take the file; otherwise the user was told it is busy.
  int IsPrinterReadyToCalibrate();
  afx_msg void OnCalibrate();
  afx_msg void OnCloseDialog();
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()
};
