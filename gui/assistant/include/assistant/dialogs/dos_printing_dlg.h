// CDOSPrintingDlg: the printer's DOS printing settings (on or off, the font, the symbol set and
// the carriage definition), kept as decimal texts in its "PrinterDriverData" subkey; opened
// modally from the advanced page.
#pragma once

#include "afxwin.h"
#include "utilities/qvx_combo_box.h"
#include "utilities/registry.h"

// One row of the font list: its string, PCL typeface number and pitch (1/100 cpi).
struct DOSFontEntry {
  UINT nStringId;
  int nTypeFace;
  int nPitch;
};
// One row of the symbol-set list: its string and PCL symbol-set value.
struct DOSSymbolSetEntry {
  UINT nStringId;
  int nCharSet;
};

inline constexpr int kDOSFontCount = 5;
inline constexpr int kDOSSymbolSetCount = 52;
extern const DOSFontEntry g_DOSFontTable[kDOSFontCount];
extern const DOSSymbolSetEntry g_DOSSymbolSetTable[kDOSSymbolSetCount];

// The symbol set that suits a user's locale (eight hexadecimal digits).
int DOSDefaultCharSet(const char* locale);

class CDOSPrintingDlg : public CDialog {
 public:
  explicit CDOSPrintingDlg(CWnd* pParent = nullptr);
  ~CDOSPrintingDlg() override;

  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  // Fills the members from the registry, writing the defaults of those that are missing.
  void LoadSettings();

  CString m_strCharSet;
  CString m_strTypeFace;
  CString m_strPitch;
  CString m_strCarriageDef;
  int m_bDOSEnabled = 1;
  char m_szLocale[16] = {};
  CRegistry m_Registry;

  CStatic m_FontLabel;
  CButton m_Group;
  CQvxComboBox m_FontList;
  CQvxComboBox m_SymbolSetList;
  CStatic m_SymbolSetLabel;
  CButton m_OKButton;
  CButton m_HelpButton;
  CButton m_DefaultsButton;
  CButton m_CancelButton;
  CButton m_CarriageCheck;
  CButton m_EnableCheck;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnCancelButton();
  afx_msg void OnDefaults();
  afx_msg void OnOK();
  afx_msg void OnHelpButton();
  afx_msg void OnEnableDOS();
  DECLARE_MESSAGE_MAP()

 private:
  CString DefaultCharSet() const;
  void SelectFont(int nTypeFace, int nPitch);
  void SelectSymbolSet(int nCharSet);
};
