// The cartridge questions: a cartridge printing from its reserve tank, and a new cartridge put in
// where a print may be completed with the other one. Both are modal and keep the user's answers
// as flags in the printer's "PSW" key, where the controller's ink checks read them.
#pragma once

#include "status/alert_dialog.h"
#include "utilities/gui_url_link.h"
#include "utilities/ink_display.h"
#include "utilities/oem_tele_ini.h"
#include "utilities/registry.h"

// A cartridge prints from its reserve tank; modal. `ink_case`: 5 black, 6 colour, 7 photo out;
// two empty inks at once make it 8 (black and colour) or 9 (photo and colour).
class ReserveTankDlg : public AlertDialog {
  DECLARE_DYNAMIC(ReserveTankDlg)
 public:
  ReserveTankDlg();
  void Init(const char* caption, PSWHostCallback callback, INKINFO* ink, const PORTINFO* port,
            const char* printer_name, int ink_case);
  // The acknowledgement and the complete-a-print choice, as flags of the case shown.
  void SaveReserveTankFlags();
  // The levels at which the question came up, for the controller's ink-low stages.
  void RecordInkLevels();
  // Enter acts as Space on the focused control, never as the default button.
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnAlertCommand(int control) override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

  void OnSelectCountry();

  int m_Ink = 0;
  CString m_strPrinterName;
  CString m_strCompleteToPrintName;
  DWORD m_dwCompleteToPrint = 0;
  int m_bCompleteAPrint = 0;
  CString m_strCountry;
  CString m_strPhoneNumber;
  CRegistry m_Registry;
  CGUIInkDisplay m_InkDisplay;
  OEMTeleIni m_TeleIni;
  CGUIUrlLink m_CountryLink;
  CButton m_CompletePrint;
  CButton m_Acknowledge;
};

// A new cartridge was put in; modal. `cart_kind`: 1 black, any other colour. Its close button
// stores the complete-to-print choice; Escape and the close box store nothing.
class NewCartridgeDlg : public AlertDialog {
  DECLARE_DYNAMIC(NewCartridgeDlg)
 public:
  NewCartridgeDlg();
  void Init(const char* printer_name, const PORTINFO* port, int cart_kind);
  // Enter acts as Space on the focused control, never as the default button.
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnAlertCommand(int control) override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

  void OnCloseButton();

  int m_nCartKind = 0;
  CString m_strPrinterName;
  CString m_strCompleteToPrintName;
  CString m_strUseColorForBlackName;
  CButton m_CompletePrint;
  CRegistry m_Registry;
};
