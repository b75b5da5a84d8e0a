// CInkReorderDlg: helps the user order ink: the printer's tanks, a low-ink message from the
// levels and the model's thresholds, the service tag, the supplies web link and the seller's
// telephone number for the user's country. Without a window it opens the supplies page alone.
#pragma once

#include <optional>

#include "assistant/maintenance/qwa_dialog.h"
#include "utilities/gui_url_link.h"
#include "utilities/ink_display.h"
#include "utilities/oem_tele_ini.h"
#include "utilities/registry.h"
#include "utilities/trans_static_edit.h"

// The model's low-ink thresholds in percent; one that cannot be read is absent and matches no
// level.
struct LowInkThresholds {
  std::optional<int> alert;
  std::optional<int> warning;
};

// The string of the low-ink message for the black, colour and second-set levels (0: none). A
// level outside 0 to 100 counts as full.
UINT LowInkMessageFor(int nBlack, int nColour, int nSecond, const LowInkThresholds& thresholds);

class CInkReorderDlg : public CQWADialog {
 public:
  explicit CInkReorderDlg(CWnd* pParentWnd = nullptr);
  ~CInkReorderDlg() override;

  // Opens the supplies web page without a window, then lets the assistant shut down for the
  // reorder caller; nothing of the object is touched after that.
  void OpenSuppliesLink();
  void ChooseLowInkMessage();

  CGUIInkDisplay m_InkDisplay;
  OEMTeleIni m_TeleIni;
  CString m_strTitle;
  CString m_strCountry;
  CString m_strPhoneNumber;
  transbkstatic m_Heading;
  transbkstatic m_Label1;
  transbkstatic m_Label2;
  transbkstatic m_Label3;
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  transbkstatic m_Phone;
  transbkstatic m_TanksLabel;
  transbkstatic m_LowInkMessage;
  transbkstatic m_Text3;
  CGUIUrlLink m_SuppliesLink;
  CGUIUrlLink m_CountryLink;
  TransStaticEdit m_ServiceTag;
  CGUIButton m_CloseButton;
  CGUIInkTank m_Tank4;
  CGUIInkTank m_Tank2;
  CGUIInkTank m_Tank1;
  CGUIInkTank m_Tank3;
  CTransStaticBmp m_Banner;
  CTransStaticBmp m_LinkPicture;
  CTransStaticBmp m_PhonePicture;
  CRegistry m_Registry;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnCloseReorder();
  afx_msg void OnSuppliesLink();
  afx_msg void OnCountryLink();
  DECLARE_MESSAGE_MAP()
};
