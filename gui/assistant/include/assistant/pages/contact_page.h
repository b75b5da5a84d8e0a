// CQWAContactInfoPage: page 4, the maker's or seller's contacts: the web links (supplies,
// support, registration, software, the special offer of North American users, the home page,
// technical support), the file of supplies phone numbers and, in the seller's layout, the
// support number of a chosen country and the printer's serial number.
#pragma once

#include "assistant/pages/tab_page.h"
#include "utilities/gui_link.h"
#include "utilities/gui_url_link.h"
#include "utilities/oem_tele_ini.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"
#include "utilities/trans_static_edit.h"

// The seller's support web site, which the support link opens in the seller's layout.
inline constexpr const char* kSellerSupportSite = "support.example";

class CQWAContactInfoPage : public CQWATabPage {
  DECLARE_DYNCREATE(CQWAContactInfoPage)
 public:
  CQWAContactInfoPage();
  ~CQWAContactInfoPage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

  transbkstatic m_Title;
  transbkstatic m_Heading6078;
  transbkstatic m_Heading6079;
  transbkstatic m_HomeCaption;
  CGUIUrlLink m_SuppliesLink;
  CGUIUrlLink m_SupportLink;
  CGUIUrlLink m_RegistrationLink;
  CGUIUrlLink m_SoftwareLink;
  CGUIUrlLink m_SpecialOfferLink;
  CGUIUrlLink m_HomeLink;
  CGUIWizardLink m_NumbersFileLink;
  CGUIUrlLink m_TechLink;
  transbkstatic m_PhoneHeading;
  CGUIUrlLink m_CountryLink;
  transbkstatic m_PhoneNumber;
  transbkstatic m_SerialHeading;
  TransStaticEdit m_SerialNumber;
  CTransStaticBmp m_Picture6013;
  CTransStaticBmp m_Picture6161;
  CTransStaticBmp m_Picture6109;
  CTransStaticBmp m_Picture6108;

  OEMTeleIni m_TeleIni;
  CString m_strCountryLabel;
  CString m_strPhoneNumber;
  int m_bNorthAmerica = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitPageControls() override;
  void DrawPage(CDC* pDC) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnSuppliesNumbersLink();
  afx_msg void OnCountryLink();
  DECLARE_MESSAGE_MAP()

 private:
  // Reads the support number of the stored country into the two members.
  void ReadPhoneNumber();
  void InvalidateControl(CWnd& control);
};
