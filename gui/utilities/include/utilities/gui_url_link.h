// CGUIUrlLink: the link that opens one of the product's web pages (or the seller's store, or a
// local order-information file), built from the product settings with language, country,
// system and printer parameters, in the session of the user at the console; each visit is
// recorded as a usage item.
#pragma once

#include "afxwin.h"
#include "utilities/gui_link.h"
#include "utilities/ink_display.h"
#include "utilities/product.h"
#include "utilities/registry.h"
#include "utilities/spy.h"
#include "utilities/status_records.h"

class CGUIUrlLink : public CGUILink {
  DECLARE_DYNAMIC(CGUIUrlLink)
 public:
  CGUIUrlLink();
  ~CGUIUrlLink() override;

  void FollowLink(CString strSubUrl, const char* pszSerialNumber, int nUseShell);
  void FollowLink(CString strSubUrl, INKINFO* pInkInfo, const char* pszSerialNumber, int nUseShell);
  void FollowLink(CString strSubUrl, int nUseShell);
  void FollowLink(CString strSubUrl, INKINFO* pInkInfo, int nUseShell);
  void FollowLink(UINT nId) {}

  void GetURL(CString strSubUrl);
  int CompareAndTranlateURL(const char* pszSubUrlKey, const char* pszOverrideKey,
                            CString strSubUrl);
  void TranslateURL(CString strSubUrl, const char* pszOverrideKey);
  void ConstructURL(CString strSubUrl);
  void ConstructStandardURL(CString strSubUrl);
  void ConstructAlternateURL(CString strSubUrl);
  void ConstructOEMURL(CString strSubUrl);
  int CheckInstitutionalSetting();
  void WebContactHistory(CString strSubUrl);
  HINSTANCE GotoURL(const char* pszUrl, int nShowCmd);
  HINSTANCE GotoURLManually(const char* pszUrl, int nShowCmd);
  void ReportError(int nError);
  LONG GetRegKey(HKEY hKey, const char* pszSubKey, char* pszValue);

  // The address the last GetURL built.
  CString GetAddress() const { return m_strURL; }

 protected:
  DECLARE_MESSAGE_MAP()

  char m_szSerialNumber[32] = {};
  CRegistry m_Registry;
  CString m_strURL;
  QvxProduct m_Product;
  CSpy m_Spy;
  CString m_strSetting;
  INKINFO* m_pInkInfo = nullptr;
  CGUIInkDisplay m_InkDisplay;

 private:
  // Whether the last GetURL found a sub-address setting equal to its value.
  BOOL m_bFound = FALSE;
  CString Setting(const char* key);
  CString ReadSupplyValue(const char* name_key, const CString& fallback);
  CString SuppliesParameters();
  void Follow(CString strSubUrl, const char* pszSerialNumber, int nUseShell, BOOL bRecord);
};
