// CSelectCountryDlg: the dialog in which the user picks the country whose support number the
// status window and the assistant show, from the countries that have one.
#pragma once

#include "afxwin.h"
#include "utilities/oem_tele_ini.h"
#include "utilities/palette256.h"
#include "utilities/trans_bk_static.h"

class CSelectCountryDlg : public CDialog {
  DECLARE_DYNAMIC(CSelectCountryDlg)
 public:
  static constexpr UINT kTemplate = 10070;

  CSelectCountryDlg();
  ~CSelectCountryDlg() override;

  // Without a parent window, shown at once.
  void InitializeModeless();
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnOKButton();
  afx_msg void OnCancelButton();
  DECLARE_MESSAGE_MAP()

  OEMTeleIni m_TeleIni;
  int m_bModal = 1;
  CString m_strText;
  transbkstatic m_Current;
  transbkstatic m_Choose;
  CButton m_OK;
  CButton m_Cancel;
  CComboBox m_Countries;
  CString m_strDisplay[OEMTeleIni::kMaxEntries];
  CString m_strLocale[OEMTeleIni::kMaxEntries];
  int m_nEntries = 0;
  CPalette256 m_Palette;

 private:
  void Close(int result);
};
