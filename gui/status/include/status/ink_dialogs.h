// The ink dialogs: ink low, the low-ink warning and ink out. Each keeps the host's ink record
// it was given.
#pragma once

#include "status/alert_dialog.h"
#include "utilities/caption_bar.h"
#include "utilities/gui_url_link.h"
#include "utilities/ink_display.h"
#include "utilities/oem_tele_ini.h"
#include "utilities/registry.h"

// A cartridge runs low; modeless. It records the level it showed in the printer's "PSW" key.
class InkLowDlg : public AlertDialog {
  DECLARE_DYNAMIC(InkLowDlg)
 public:
  InkLowDlg();
  int Display(const char* caption, PSWHostCallback callback, INKINFO* ink, const PORTINFO* port,
              int sound, const char* printer_name, int ink_kind);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

  CString m_strPrinterName;
  int m_nInkKind = 0;
  // The host's record as it was at the display: the tanks paint from it.
  INKINFO m_InkCopy{};
  CRegistry m_Registry;
  CGUIInkDisplay m_InkDisplay;
  CGUIInkTank m_Tanks[4];
};

// The seller's low-ink warning, one at a time across the logon session (the name "Warning"
// exists while one is shown); modeless. Closing it marks the warned band and the order box.
class LowInkWarningDlg : public AlertDialog {
  DECLARE_DYNAMIC(LowInkWarningDlg)
 public:
  LowInkWarningDlg();
  ~LowInkWarningDlg() override;
  int Display(const char* caption, PSWHostCallback callback, INKINFO* ink, const PORTINFO* port,
              const char* printer_name, int ink_kind);
  // Closing the warning: the order box and the band's flags written, the name let go.
  void Cancel() override;
  // Enter acts as Space on the focused control, never as the default button.
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnAlertCommand(int control) override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnNcPaint();
  afx_msg BOOL OnNcActivate(BOOL bActive);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  void ReadThresholds();
  void PlaceAtScreenCorner();
  void ChooseCountry();
  void ReleaseWarningName();

  CGUIInkDisplay m_InkDisplay;
  OEMTeleIni m_TeleIni;
  CCaptionBar m_CaptionBar;
  CRegistry m_Registry;
  CString m_strPrinterName;
  CString m_strCountry;
  CString m_strPhone;
  int m_bCritical = 0;
  int m_nInkKind = 0;
  // The model's bands; a value the model lacks counts as 0.
  int m_nLowInkAlert = 0;
  int m_nLowInkWarning = 0;
  int m_nLowInkWarning2 = 0;
  COLORREF m_crCaption = 0;
  // The host's record as it was at the display: the band on closing is decided from it.
  INKINFO m_InkCopy{};
  CGUIUrlLink m_CountryLink;
  CButton m_AlreadyOrdered;
  HANDLE m_hWarning = nullptr;
};

// A cartridge is out of ink; modeless. `kind`: 1 colour, 2 black or photo.
class InkOutDlg : public AlertDialog {
  DECLARE_DYNAMIC(InkOutDlg)
 public:
  InkOutDlg();
  BOOL Display(const char* caption, PSWHostCallback callback, INKINFO* ink, const PORTINFO* port,
               const char* printer_name, int kind);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

  int m_nKind = 0;
  DWORD m_dwLogCartID1 = 0;
  DWORD m_dwLogCartID2 = 0;
  // The host's record as it was at the display: the tanks paint from it.
  INKINFO m_InkCopy{};
  CGUIInkDisplay m_InkDisplay;
  CGUIInkTank m_Tanks[4];
};
