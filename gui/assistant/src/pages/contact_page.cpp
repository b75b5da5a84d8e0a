// The contact information page: which links it shows and what each opens, the supplies
// numbers file, and the seller's support number by country.
#include "assistant/pages/contact_page.h"

#include <cstdlib>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "shellapi.h"
#include "utilities/exports.h"
#include "utilities/mem_dc.h"

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kTextStart = 16;

// The value 1 is compared here in its text form. Every caller hides a link when this is true, so
// an override takes the link off the page and does not redirect it.
bool Overridden(const char* key) {
  return g_QWAProduct.CompareSetting(key, "1") != 0;
}

// DWORD{1} selects the numeric comparison, unlike the text comparison above. The setting is asked
// for again at each call, so set-up and drawing have to agree on it through this one function.
bool NumbersFileShown() {
  return g_QWAProduct.CompareSetting("IDO_CONTACT_SUPPLIES_NUMBERS_BUTTON", DWORD{1}) != 0;
}

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// Returns a pointer, not a copy, so the text must be used while the window still exists. Without a
// window the callers get an empty string and never a null pointer.
const char* SerialNumber() {
  const CQWATabDlg* window = CQWATabPage::Window();
  return window ? window->m_PortInfo.SerialNumber : "";
}

// The handle test lets callers pass a control that has no window. ShowWindow needs a real one.
void Hide(CWnd& control) {
  if (control.m_hWnd) control.ShowWindow(SW_HIDE);
}

void Show(CWnd& control) {
  if (control.m_hWnd) control.ShowWindow(SW_SHOW);
}

// The page paints its links itself, so hiding a link's window would not keep it out of the
// picture. This visibility test does that. IsWindowVisible is also false while a parent window is
// hidden.
void DrawIfShown(CGUILink& link, CDC* pDC) {
  if (link.m_hWnd && link.IsWindowVisible()) link.DrawButton(pDC);
}

}  // namespace

IMPLEMENT_DYNCREATE(CQWAContactInfoPage, CQWATabPage)

BEGIN_MESSAGE_MAP(CQWAContactInfoPage, CQWATabPage)
ON_BN_CLICKED(IDC_CONTACT_NUMBERS_FILE, OnSuppliesNumbersLink)
ON_BN_CLICKED(IDC_CONTACT_COUNTRY, OnCountryLink)
END_MESSAGE_MAP()

CQWAContactInfoPage::CQWAContactInfoPage()
    : CQWATabPage(IDD_CONTACT_PAGE, {IDC_NAV_6044, IDC_NAV_6043, IDC_NAV_6045, IDC_NAV_6042},
                  {IDC_TANK_2026, IDC_TANK_2025, IDC_TANK_2027, IDC_TANK_2028}) {}

CQWAContactInfoPage::~CQWAContactInfoPage() = default;

// Ties the member objects to the dialog's controls. The set-up and drawing methods test m_hWnd
// before they use one of them, so a control left without a window is passed over.
void CQWAContactInfoPage::DoDataExchange(CDataExchange* pDX) {
  CQWATabPage::DoDataExchange(pDX);
  Bind(pDX, IDC_CONTACT_TITLE, m_Title);
  Bind(pDX, IDC_CONTACT_HEADING_6078, m_Heading6078);
  Bind(pDX, IDC_CONTACT_HEADING_6079, m_Heading6079);
  Bind(pDX, IDC_PAGE_WEB_LINK_CAPTION, m_HomeCaption);
  Bind(pDX, IDC_CONTACT_SUPPLIES, m_SuppliesLink);
  Bind(pDX, IDC_CONTACT_SUPPORT, m_SupportLink);
  Bind(pDX, IDC_CONTACT_REGISTRATION, m_RegistrationLink);
  Bind(pDX, IDC_CONTACT_SOFTWARE, m_SoftwareLink);
  Bind(pDX, IDC_CONTACT_SPECIAL_OFFER, m_SpecialOfferLink);
  Bind(pDX, IDC_PAGE_WEB_LINK, m_HomeLink);
  Bind(pDX, IDC_CONTACT_NUMBERS_FILE, m_NumbersFileLink);
  Bind(pDX, IDC_CONTACT_TECH, m_TechLink);
  Bind(pDX, IDC_CONTACT_PHONE_HEADING, m_PhoneHeading);
  Bind(pDX, IDC_CONTACT_COUNTRY, m_CountryLink);
  Bind(pDX, IDC_CONTACT_PHONE, m_PhoneNumber);
  Bind(pDX, IDC_CONTACT_SERIAL_HEADING, m_SerialHeading);
  Bind(pDX, IDC_CONTACT_SERIAL, m_SerialNumber);
  Bind(pDX, IDC_PAGE_SKIN, m_Picture6013);
  Bind(pDX, IDC_PAGE_SECOND_PICTURE, m_Picture6161);
  Bind(pDX, IDC_CONTACT_PICTURE_6109, m_Picture6109);
  Bind(pDX, IDC_CONTACT_PICTURE_6108, m_Picture6108);
}

// Callers display m_strCountryLabel and m_strPhoneNumber as a pair directly after this call, so it
// must come before either text is set.
void CQWAContactInfoPage::ReadPhoneNumber() {
  m_strPhoneNumber = m_TeleIni.GetDefaultPhoneNumber(m_strCountryLabel);
}

// Marks the part of the page under the control for repainting, not the control's own window.
// GetWindowRect answers in screen coordinates while InvalidateRect wants client ones: with the
// page's client origin at (100, 50), a control at screen (300, 200) becomes (200, 150). TRUE has
// the background erased too, which removes the old text.
void CQWAContactInfoPage::InvalidateControl(CWnd& control) {
  if (!control.m_hWnd) return;
  CRect place;
  control.GetWindowRect(place);
  ScreenToClient(place);
  InvalidateRect(place, TRUE);
}

BOOL CQWAContactInfoPage::OnInitDialog() {
  CQWATabPage::OnInitDialog();
  char locale[16] = {};
  char language[64] = {};
  Get32CountryLanguage(locale, language);
  const CString user(locale);
  // The whole eight-character text must match, so "0409" without its leading zeros would not
  // count. The flag decides in InitPageControls and again in DrawPage whether the special offer
  // link appears.
  m_bNorthAmerica = user.CompareNoCase("00000409") == 0 || user.CompareNoCase("00001009") == 0;

  if (m_HomeCaption.m_hWnd) {
    m_HomeCaption.SetWindowText(Text(IDS_CONTACT_HOME_CAPTION));
    m_HomeCaption.SetTextAlignmentFlags(0);
  }
  if (m_Title.m_hWnd) {
    m_Title.SetWindowText(Text(IDS_CONTACT_TITLE));
    m_Title.SetBold();
    // The size comes from a text resource: "14" gives 140. Text that does not start with a number
    // gives 0, because atoi reports no error.
    m_Title.SetSize(std::atoi(Text(IDS_HEADING_SIZE)) * 10);
  }
  // The pairs hold pointers, so the loop changes the members themselves and not copies of them.
  for (auto [control, id] : {std::pair{&m_Heading6078, UINT{IDS_CONTACT_HEADING_5}},
                             std::pair{&m_Heading6079, UINT{IDS_CONTACT_HEADING_6}}}) {
    if (!control->m_hWnd) continue;
    control->SetWindowText(Text(id));
    control->SetBold();
    control->SetTextColor(RGB(0, 0, 0));
  }
  // The phone, country and serial number rows belong to the seller layout. Any other layout hides
  // all five controls, headings included.
  if (SellerLayout()) {
    Show(m_PhoneHeading);
    Show(m_CountryLink);
    Show(m_PhoneNumber);
    ReadPhoneNumber();
    if (m_CountryLink.m_hWnd) m_CountryLink.SetWindowText(m_strCountryLabel);
    if (m_PhoneNumber.m_hWnd) m_PhoneNumber.SetWindowText(m_strPhoneNumber);
    if (m_SerialNumber.m_hWnd) m_SerialNumber.SetWindowText(SerialNumber());
  } else {
    for (CWnd* control : std::initializer_list<CWnd*>{
             &m_PhoneHeading, &m_CountryLink, &m_PhoneNumber, &m_SerialHeading, &m_SerialNumber})
      Hide(*control);
  }
  return TRUE;
}

// Reads the country and number again at each activation, so that texts set when the dialog was
// created do not go stale. The m_hWnd test covers an activation that comes before the page has a
// window.
BOOL CQWAContactInfoPage::OnSetActive() {
  if (SellerLayout() && m_hWnd) {
    ReadPhoneNumber();
    if (m_CountryLink.m_hWnd) m_CountryLink.SetWindowText(m_strCountryLabel);
    if (m_PhoneNumber.m_hWnd) m_PhoneNumber.SetWindowText(m_strPhoneNumber);
    if (m_CountryLink.m_hWnd) m_CountryLink.Invalidate(TRUE);
    if (m_PhoneNumber.m_hWnd) m_PhoneNumber.Invalidate(TRUE);
  }
  return CQWATabPage::OnSetActive();
}

void CQWAContactInfoPage::InitPageControls() {
  if (m_Picture6013.m_hWnd) m_Picture6013.Initialize(IDB_SKIN, kGreen, CTransStaticBmp::AtOrigin);
  if (m_Picture6161.m_hWnd)
    m_Picture6161.Initialize(IDB_SECOND_PICTURE, kGreen, CTransStaticBmp::InPlace);
  if (m_Picture6109.m_hWnd) m_Picture6109.Initialize(IDB_LINK, kGreen, CTransStaticBmp::InPlace);
  if (m_Picture6108.m_hWnd)
    m_Picture6108.Initialize(IDB_PHONE_LINK, kGreen, CTransStaticBmp::InPlace);

  // Gives a link its bitmap, text offset and caption. The result tells whether the control exists,
  // so that the extra styling below is applied to real windows alone.
  auto link = [](CGUILink& control, UINT text) {
    if (!control.m_hWnd) return false;
    control.Initialize(IDB_WEB_LINK, IDB_WEB_LINK, IDB_WEB_LINK, kGreen, kWhite);
    // The text begins past the link's bullet.
    control.SetTextStart(kTextStart, 0);
    control.SetWindowText(Text(text));
    return true;
  };
  link(m_SuppliesLink, IDS_SUPPLIES_LINK);
  link(m_SupportLink, IDS_CONTACT_SUPPORT);
  link(m_RegistrationLink, IDS_CONTACT_REGISTRATION);
  link(m_SoftwareLink, IDS_CONTACT_SOFTWARE);
  if (link(m_NumbersFileLink, IDS_PHONE_LINK)) m_NumbersFileLink.SetTextUnderline();
  if (link(m_TechLink, IDS_CONTACT_TECH)) m_TechLink.SetTextUnderline();
  if (m_bNorthAmerica)
    link(m_SpecialOfferLink, IDS_CONTACT_SPECIAL_OFFER);
  else
    Hide(m_SpecialOfferLink);
  if (link(m_HomeLink, IDS_CONTACT_HOME_LINK)) m_HomeLink.SetTextAlignmentFlags(0);

  // The overrides come after the region test and can only take links away. The special offer
  // therefore needs both a North American locale and no override; a locale of 00000409 with the
  // override set to 1 still hides it.
  if (Overridden("IDO_SPECIALOFFER_URL_OVERRIDE")) Hide(m_SpecialOfferLink);
  if (Overridden("IDO_SUPPLIES_URL_OVERRIDE")) Hide(m_SuppliesLink);
  if (Overridden("IDO_SUPPORT_URL_OVERRIDE")) Hide(m_SupportLink);
  if (Overridden("IDO_REGISTRATION_URL_OVERRIDE")) Hide(m_RegistrationLink);
  if (Overridden("IDO_SOFTWARE_URL_OVERRIDE")) Hide(m_SoftwareLink);
  if (Overridden("IDO_MORECONTACT_URL_OVERRIDE")) {
    Hide(m_HomeLink);
    Hide(m_HomeCaption);
  }

  // The seller layout puts the country link and phone number in place of the numbers file and
  // technical links. DrawPage makes the same choice, and the two must be changed together.
  if (SellerLayout()) {
    Hide(m_NumbersFileLink);
    Hide(m_TechLink);
    if (m_CountryLink.m_hWnd) {
      // The link helper above takes a resource id for its caption. This caption is a country label
      // read at run time, so the same set-up is written out here.
      m_CountryLink.Initialize(IDB_WEB_LINK, IDB_WEB_LINK, IDB_WEB_LINK, kGreen, kWhite);
      m_CountryLink.SetTextStart(kTextStart, 0);
      ReadPhoneNumber();
      m_CountryLink.SetWindowText(m_strCountryLabel);
      if (m_PhoneNumber.m_hWnd) m_PhoneNumber.SetWindowText(m_strPhoneNumber);
    }
  }
  // Applies to both layouts. The numbers file link stays visible only if its setting is 1 and the
  // layout is not the seller's.
  if (!NumbersFileShown()) Hide(m_NumbersFileLink);
}

// Draws back to front: the pictures first, then the ink tanks, then the links, so that a picture
// cannot cover a link.
void CQWAContactInfoPage::DrawPage(CDC* pDC) {
  for (CTransStaticBmp* picture : {&m_Picture6013, &m_Picture6161, &m_Picture6109, &m_Picture6108})
    if (picture->m_hWnd) picture->DrawBmp(pDC);
  m_InkDisplay.DrawTanks(pDC);
  for (CGUILink* link : std::initializer_list<CGUILink*>{&m_SuppliesLink, &m_SupportLink,
                                                         &m_RegistrationLink, &m_SoftwareLink})
    DrawIfShown(*link, pDC);
  if (m_bNorthAmerica) DrawIfShown(m_SpecialOfferLink, pDC);
  DrawIfShown(m_HomeLink, pDC);
  if (SellerLayout()) {
    DrawIfShown(m_CountryLink, pDC);
  } else {
    if (NumbersFileShown()) DrawIfShown(m_NumbersFileLink, pDC);
    DrawIfShown(m_TechLink, pDC);
  }
}

void CQWAContactInfoPage::OnSuppliesNumbersLink() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // The two parts are joined without a separator, so the folder must end with a backslash or the
  // setting must begin with one.
  const CString file = m_strModuleFolder + QWAStringSetting("IDO_QWA_SUPPLY_HELPFILE");
  // A missing file fails in the shell, without a message.
  ::ShellExecuteA(nullptr, "open", file, nullptr, nullptr, SW_SHOW);
}

void CQWAContactInfoPage::OnCountryLink() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  try {
    m_TeleIni.OnSelectCountryLink();
  } catch (CException* e) {
    // A registry that refuses the choice leaves the shown country as it was.
    e->Delete();
  }
  // Runs after a successful choice and after a refused one alike, so the page shows what
  // ReadPhoneNumber now returns and not what the user tried to pick.
  ReadPhoneNumber();
  if (m_CountryLink.m_hWnd) m_CountryLink.SetWindowText(m_strCountryLabel);
  // A new label can be shorter than the old one. Repainting the page area behind the link clears
  // what the longer text left there.
  InvalidateControl(m_CountryLink);
  if (m_PhoneNumber.m_hWnd) {
    m_PhoneNumber.UpdateText(m_strPhoneNumber);
    m_PhoneNumber.SetWindowText(m_strPhoneNumber);
  }
  InvalidateControl(m_PhoneNumber);
}

// TRUE means the click is dealt with and the base class does not see it. BN_CLICKED is 0, a value
// that menu commands also carry in the high word, so the control id makes the real choice.
BOOL CQWAContactInfoPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CQWATabDlg* window = Window();
    switch (LOWORD(wParam)) {
      case IDC_CONTACT_SUPPLIES:
        // The ink data lives in the main window. With no window there is nothing to point to, and
        // the overload without ink data is called.
        if (window)
          m_SuppliesLink.FollowLink(QWAStringSetting("IDO_SUPPLIES_SUBURL"), &window->m_InkInfo,
                                    SerialNumber(), 1);
        else
          m_SuppliesLink.FollowLink(QWAStringSetting("IDO_SUPPLIES_SUBURL"), SerialNumber(), 1);
        return TRUE;
      case IDC_CONTACT_SUPPORT:
        // The seller's support site is a fixed address opened directly. The other layout builds
        // its link from a setting and passes the serial number along.
        if (SellerLayout())
          m_SupportLink.GotoURL(kSellerSupportSite, SW_SHOW);
        else
          m_SupportLink.FollowLink(QWAStringSetting("IDO_SUPPORT_SUBURL"), SerialNumber(), 1);
        return TRUE;
      case IDC_CONTACT_REGISTRATION:
        m_RegistrationLink.FollowLink(QWAStringSetting("IDO_REGISTRATION_SUBURL"), SerialNumber(),
                                      1);
        return TRUE;
      case IDC_CONTACT_SOFTWARE:
        m_SoftwareLink.FollowLink(QWAStringSetting("IDO_SOFTWARE_SUBURL"), SerialNumber(), 1);
        return TRUE;
      case IDC_CONTACT_SPECIAL_OFFER:
        m_SpecialOfferLink.FollowLink(QWAStringSetting("IDO_SPECIALOFFER_SUBURL"), SerialNumber(),
                                      1);
        return TRUE;
      case IDC_PAGE_WEB_LINK:
        m_HomeLink.FollowLink(QWAStringSetting("IDO_HOMEPAGE_SUBURL"), SerialNumber(), 1);
        return TRUE;
      case IDC_CONTACT_TECH:
        m_TechLink.FollowLink(QWAStringSetting("IDO_CONTACTTECH_SUBURL"), SerialNumber(), 1);
        return TRUE;
      // The country and numbers file links have no case here. Their clicks go on to the base call
      // below and from there to the handlers in the message map.
      default:
        break;
    }
  }
  return CQWATabPage::OnCommand(wParam, lParam);
}
