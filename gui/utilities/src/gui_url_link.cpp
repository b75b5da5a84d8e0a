// The web link: following a sub-address value, the addresses of its three forms (the plain
// base and value, the product's page with its parameters, the seller's store with the ink
// levels), the visit's usage items and the error texts offered to the dialogs.
#include "utilities/gui_url_link.h"

#include <array>

#include "utilities/activity_tracker.h"
#include "utilities/exports.h"
#include "utilities/shared_constants.h"
#include "gui_url_launch.h"

IMPLEMENT_DYNAMIC(CGUIUrlLink, CGUILink)

BEGIN_MESSAGE_MAP(CGUIUrlLink, CGUILink)
END_MESSAGE_MAP()

namespace {

struct SubAddress {
  const char* setting;
  const char* override_setting;
  WORD item;  // 0: the visit is not recorded
};

// In the order GetURL tries them.
constexpr std::array<SubAddress, 14> kSubAddresses = {{
    {"IDO_SPECIALOFFER_SUBURL", "IDO_SPECIALOFFER_URL_OVERRIDE", 0x6005},
    {"IDO_SUPPORT_SUBURL", "IDO_SUPPORT_URL_OVERRIDE", 0x6002},
    {"IDO_SOFTWARE_SUBURL", "IDO_SOFTWARE_URL_OVERRIDE", 0x6004},
    {"IDO_REGISTRATION_SUBURL", "IDO_REGISTRATION_URL_OVERRIDE", 0x6003},
    {"IDO_SUPPLIES_SUBURL", "IDO_SUPPLIES_URL_OVERRIDE", 0x6001},
    {"IDO_MORECONTACT_SUBURL", "IDO_MORECONTACT_URL_OVERRIDE", 0x6006},
    {"IDO_HOMEPAGE_SUBURL", "IDO_HOMEPAGE_URL_OVERRIDE", 0x6000},
    {"IDO_REWARD_SUBURL", "IDO_REWARD_URL_OVERRIDE", 0x6017},
    {"IDO_SKIN_SUBURL", "IDO_SKIN_URL_OVERRIDE", 0x6018},
    {"IDO_RESELLER_SUBURL", "IDO_RESELLER_URL_OVERRIDE", 0x6019},
    {"IDO_CONTACTTECH_SUBURL", "IDO_CONTACTTECH_URL_OVERRIDE", 0x6007},
    {"IDO_PRIVACY_SUBURL", "IDO_PRIVACY_URL_OVERRIDE", 0},
    {"IDO_QUORVEXSMB_SUBURL", "IDO_QUORVEXSMB_URL_OVERRIDE", 0x6008},
    {"IDO_WEBTUTORIAL_SUBURL", "IDO_WEBTUTORIAL_URL_OVERRIDE", 0x6009},
}};

// The code of a colour and of a black or photo cartridge in the store's address.
const char* ColourCode(DWORD id) {
  switch (id) {
    case 0x50:
    case 0x5F:
      return "50";
    case 0x51:
      return "51";
    case 0x52:
      return "52";
    case 0x80:
    case 0x81:
    case 0x82:
    case 0x8F:
      return "90";
    default:
      return "00";
  }
}
const char* SecondCode(DWORD id) {
  switch (id) {
    case 0x30:
    case 0x3F:
      return "30";
    case 0x31:
      return "31";
    case 0x32:
      return "32";
    case 0x70:
    case 0x7F:
      return "70";
    case 0x71:
      return "71";
    case 0x72:
      return "72";
    default:
      return "00";
  }
}

CString Decimal(long value) {
  CString text;
  text.Format("%ld", value);
  return text;
}

}  // namespace

CGUIUrlLink::CGUIUrlLink() {
  m_crHover = 0xFF0000;
  m_crLinkText = 0xFF0000;
  SetTextUnderline();
  SetTextOffset(0, 0);
}

CGUIUrlLink::~CGUIUrlLink() = default;

CString CGUIUrlLink::Setting(const char* key) {
  return m_Product.GetSetting(key, m_strSetting);
}

void CGUIUrlLink::Follow(CString strSubUrl, const char* pszSerialNumber, int nUseShell,
                         BOOL bRecord) {
  if (bRecord) {
    m_szSerialNumber[0] = 0;
    if (pszSerialNumber) lstrcpynA(m_szSerialNumber, pszSerialNumber, sizeof m_szSerialNumber);
  }
  GetURL(strSubUrl);
  m_Spy.OutputData(CString("CGUIUrlLink::FollowLink()"));
  m_Spy.OutputData(strSubUrl);
  // A value that names no page must not open whatever address an earlier click built.
  if (!m_bFound) {
    m_Spy.OutputData(CString("CGUIUrlLink::FollowLink() no address for"));
    m_Spy.OutputData(strSubUrl);
    return;
  }
  if (nUseShell)
    GotoURL(m_strURL, SW_SHOW);
  else
    GotoURLManually(m_strURL, SW_SHOW);
  if (bRecord) WebContactHistory(strSubUrl);
}

void CGUIUrlLink::FollowLink(CString strSubUrl, const char* pszSerialNumber, int nUseShell) {
  Follow(strSubUrl, pszSerialNumber, nUseShell, TRUE);
}

void CGUIUrlLink::FollowLink(CString strSubUrl, INKINFO* pInkInfo, const char* pszSerialNumber,
                             int nUseShell) {
  m_pInkInfo = pInkInfo;
  m_InkDisplay.SetInkInfo(pInkInfo, nullptr);
  Follow(strSubUrl, pszSerialNumber, nUseShell, TRUE);
}

void CGUIUrlLink::FollowLink(CString strSubUrl, int nUseShell) {
  Follow(strSubUrl, nullptr, nUseShell, FALSE);
}

void CGUIUrlLink::FollowLink(CString strSubUrl, INKINFO* pInkInfo, int nUseShell) {
  m_pInkInfo = pInkInfo;
  m_InkDisplay.SetInkInfo(pInkInfo, nullptr);
  Follow(strSubUrl, nullptr, nUseShell, FALSE);
}

void CGUIUrlLink::GetURL(CString strSubUrl) {
  m_bFound = FALSE;
  for (const SubAddress& s : kSubAddresses)
    if (CompareAndTranlateURL(s.setting, s.override_setting, strSubUrl)) {
      m_bFound = TRUE;
      return;
    }
}

int CGUIUrlLink::CompareAndTranlateURL(const char* pszSubUrlKey, const char* pszOverrideKey,
                                       CString strSubUrl) {
  if (!m_Product.CompareSetting(pszSubUrlKey, strSubUrl)) return 0;
  TranslateURL(strSubUrl, pszOverrideKey);
  return 1;
}

void CGUIUrlLink::TranslateURL(CString strSubUrl, const char* pszOverrideKey) {
  if (m_Product.CompareSetting(pszOverrideKey, CString("0")))
    ConstructURL(strSubUrl);
  else
    m_strURL = Setting(pszOverrideKey);
}

void CGUIUrlLink::ConstructURL(CString strSubUrl) {
  if (m_Product.CompareSetting("IDO_OEM_URL_OVERRIDE", CString("0")))
    ConstructOEMURL(strSubUrl);
  else if (!m_Product.CompareSetting("IDO_QUORVEXURL", g_strSellerStoreURL))
    ConstructStandardURL(strSubUrl);
  else if (CheckInstitutionalSetting() == 0)
    ConstructAlternateURL(strSubUrl);
}

void CGUIUrlLink::ConstructOEMURL(CString strSubUrl) {
  m_strURL = Setting("IDO_QUORVEXURL") + strSubUrl;
  m_Spy.OutputData(CString("CGUIUrlLink::ConstructOEMURL"));
  m_Spy.OutputData(m_strURL);
}

void CGUIUrlLink::ConstructStandardURL(CString strSubUrl) {
  char locale[16] = {};
  char language[32] = {};
  const int number = Get32CountryLanguage(locale, language);
  const char* os_code = "IDO_URL_OS9x_CODE";
  switch (CRegistry::GetOSVer()) {
    case CRegistry::OS_NT4:
      os_code = "IDO_URL_OSNT4_CODE";
      break;
    case CRegistry::OS_WIN2000:
      os_code = "IDO_URL_OSWIN2000_CODE";
      break;
    case CRegistry::OS_WINXP:
    case CRegistry::OS_VISTA:
      os_code = "IDO_URL_OSWINXP_CODE";
      break;
    default:
      break;
  }
  CString url = Setting("IDO_QUORVEXURL");
  url += Setting("IDO_FUNC_URLPARAM");
  url += strSubUrl;
  url += Setting("IDO_LANG_URLPARAM");
  url += Decimal(number);
  url += Setting("IDO_PRTR_URLPARAM");
  url += Setting("IDO_URL_PRINTER_CODE");
  url += Setting("IDO_CTRY_URLPARAM");
  url += locale;
  url += Setting("IDO_OS_URLPARAM");
  url += Setting(os_code);
  url += Setting("IDO_SRC_URLPARAM");
  url += Setting("IDO_URL_QWA_SOURCEVAR");
  m_strURL = url;
  m_Spy.OutputData(CString("CGUIUrlLink::ConstructStandardURL"));
  m_Spy.OutputData(m_strURL);
}

CString CGUIUrlLink::ReadSupplyValue(const char* name_key, const CString& fallback) {
  const CString key = Setting("IDO_VARO_SUPPLIES_REG_PATH") + Setting("IDO_PRINTER_MODEL");
  CString name = Setting(name_key);
  CString text = fallback;
  if (m_Registry.Open(HKEY_LOCAL_MACHINE, key, 0, KEY_ALL_ACCESS)) {
    char value[260] = {};
    DWORD size = sizeof value - 1;
    try {
      m_Registry.Read(reinterpret_cast<BYTE*>(value), &size, nullptr, name.GetBuffer(0));
      text = value;
    } catch (CRegistryException* e) {
      text = fallback;
      e->Delete();
    }
    m_Registry.Close();
  }
  return text;
}

CString CGUIUrlLink::SuppliesParameters() {
  // Without an ink record there are no levels to send: the store shows its own page.
  if (!m_pInkInfo) return CString();
  const INKINFO& r = *m_pInkInfo;
  CString text = "&C1=";
  text += ColourCode(r.iLogCartID1);
  text += "&L1=";
  text += Decimal(CGUIInkDisplay::CombinedLevel(r.InkPercent2, r.InkPercent3, r.InkPercent4));
  text += "&C2=";
  text += SecondCode(r.iLogCartID2);
  text += "&L2=";
  const int second =
      m_InkDisplay.IsItKCM(
          m_InkDisplay.GetCartID(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION2))
          ? CGUIInkDisplay::CombinedLevel(r.InkPercent5, r.InkPercent6, r.InkPercent7)
          : static_cast<int>(r.InkPercent1);
  text += Decimal(second);
  return text;
}

void CGUIUrlLink::ConstructAlternateURL(CString strSubUrl) {
  char locale[16] = {};
  char language[32] = {};
  Get32CountryLanguage(locale, language);
  CString tag = ReadSupplyValue("IDO_KEY_NAME_SERVICETAG", CString());
  m_Spy.OutputData(CString("service tag processing"));
  m_Spy.OutputData(tag);
  if (tag.IsEmpty()) tag = "00000";
  CString url = Setting("IDO_QUORVEXURL");
  url += Setting("IDO_CTRY_URLPARAM");
  url += locale;
  url += "&ST=";
  url += tag;
  url += Setting("IDO_PRTR_URLPARAM");
  url += Setting("IDO_URL_PRINTER_CODE");
  if (m_Product.CompareSetting("IDO_SUPPLIES_SUBURL", strSubUrl)) url += SuppliesParameters();
  m_strURL = url;
  m_Spy.OutputData(CString("CGUIUrlLink::ConstructAlternateURL"));
  m_Spy.OutputData(m_strURL);
}

int CGUIUrlLink::CheckInstitutionalSetting() {
  int result = 0;
  if (ReadSupplyValue("IDO_KEY_NAME_INFORMATION_ONLY", CString("No")) == "Yes") {
    const CString file = ReadSupplyValue("IDO_KEY_NAME_ORDER_INFORMATION_FILE", CString());
    if (!file.IsEmpty()) {
      m_strURL = file;
      result = 1;
    }
  }
  m_Spy.OutputData(CString("CGUIUrlLink::CheckInstitutionalSetting (return)"));
  m_Spy.OutputData(result);
  return result;
}

void CGUIUrlLink::WebContactHistory(CString strSubUrl) {
  ActivityTracker tracker;
  for (const SubAddress& s : kSubAddresses)
    if (s.item && m_Product.CompareSetting(s.setting, strSubUrl))
      tracker.WriteData(s.item, m_szSerialNumber);
}

HINSTANCE CGUIUrlLink::GotoURL(const char* pszUrl, int nShowCmd) {
  m_Spy.OutputData(CString("CGUIUrlLink::GotoURL()"));
  m_Spy.OutputData(CString(pszUrl));
  m_Spy.OutputData(nShowCmd);
  const int os = CRegistry::GetOSVer();
  if (os >= CRegistry::OS_WIN32S && os <= CRegistry::OS_WINME) {
    HINSTANCE result = ::ShellExecuteA(nullptr, "open", pszUrl, nullptr, nullptr, nShowCmd);
    if (reinterpret_cast<INT_PTR>(result) > 32) return result;
    m_Spy.OutputData(CString("ShellExecute() Failed...return code"));
    m_Spy.OutputData(static_cast<int>(reinterpret_cast<INT_PTR>(result)));
  }
  return GotoURLManually(pszUrl, nShowCmd);
}

HINSTANCE CGUIUrlLink::GotoURLManually(const char* pszUrl, int nShowCmd) {
  m_Spy.OutputData(CString("CGUIUrlLink::GotoURLManually()"));
  m_Spy.OutputData(CString(pszUrl));
  m_Spy.OutputData(nShowCmd);
  char program_id[260] = {};
  char command[260] = {};
  if (GetRegKey(HKEY_CLASSES_ROOT, ".htm", program_id) != ERROR_SUCCESS) return nullptr;
  const CString command_key = CString(program_id) + "\\shell\\open\\command";
  if (GetRegKey(HKEY_CLASSES_ROOT, command_key, command) != ERROR_SUCCESS) return nullptr;

  CString line = BrowserCommandLine(command, pszUrl);
  m_Spy.OutputData(CString("CGUIUrlLink::GotoURLManually()...CreateProcess()"));
  m_Spy.OutputData(line);
  const int started = StartBrowser(line.GetBuffer(line.GetLength() + 1));
  const DWORD error = ::GetLastError();
  line.ReleaseBuffer();
  m_Spy.OutputData(CString("CGUIUrlLink::GotoURLManually()...CreateProcess return code"));
  m_Spy.OutputData(started);
  if (!started) {
    m_Spy.OutputData(CString("CreateProcess()...GetLastError()"));
    m_Spy.OutputData(error);
  }
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(started));
}

void CGUIUrlLink::ReportError(int nError) {
  const char* message = nullptr;
  switch (nError) {
    case 0:
      message = "The operating system is out\nof memory or resources.";
      break;
    case 2:
      message = "The specified file was not found.";
      break;
    case 3:
      message = "The specified path was not found.";
      break;
    case 5:
      message = "The operating system denied\naccess to the specified file.";
      break;
    case 8:
      message = "There was not enough memory to complete the operation.";
      break;
    case 11:
      message = "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
      break;
    case 26:
      message = "A sharing violation occurred. ";
      break;
    case 27:
      message = "The filename association is\nincomplete or invalid.";
      break;
    case 28:
      message = "The DDE transaction could not\nbe completed because the request timed out.";
      break;
    case 29:
      message = "The DDE transaction failed.";
      break;
    case 30:
      message =
          "The DDE transaction could not\nbe completed because other DDE transactions\nwere "
          "being processed.";
      break;
    case 31:
      message = "There is no application associated\nwith the given filename extension.";
      break;
    case 32:
      message = "The specified dynamic-link library was not found.";
      break;
    default:
      break;
  }
  CString text;
  if (message) {
    text = message;
  } else {
    text.Format("Unknown Error (%d) occurred.", nError);
  }
  text = "Can't open link:\n\n" + text;
  DWORD debug = 0;
  if (m_Product.GetSetting("IDO_DEBUGMSG", debug) == 1) AfxMessageBox(text, MB_ICONEXCLAMATION);
  m_Spy.OutputData(CString("CGUIUrlLink::ReportError()"));
  m_Spy.OutputData(text);
}

LONG CGUIUrlLink::GetRegKey(HKEY hKey, const char* pszSubKey, char* pszValue) {
  HKEY key = nullptr;
  const LONG result = ::RegOpenKeyExA(hKey, pszSubKey, 0, KEY_QUERY_VALUE, &key);
  if (result != ERROR_SUCCESS) return result;
  char value[MAX_PATH] = {};
  LONG size = MAX_PATH;
  ::RegQueryValueA(key, nullptr, value, &size);
  lstrcpyA(pszValue, value);
  ::RegCloseKey(key);
  return ERROR_SUCCESS;
}
