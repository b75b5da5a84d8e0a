// CSelectCountryDlg: the countries that have a support number, the current one selected; OK
// stores the choice where the caller's OEMTeleIni reads it back.
#include "utilities/select_country_dlg.h"

#include "utilities/key_messages.h"

IMPLEMENT_DYNAMIC(CSelectCountryDlg, CDialog)

BEGIN_MESSAGE_MAP(CSelectCountryDlg, CDialog)
ON_BN_CLICKED(IDOK, OnOKButton)
ON_BN_CLICKED(IDCANCEL, OnCancelButton)
END_MESSAGE_MAP()

namespace {

constexpr UINT kCaptionString = 10073;
constexpr UINT kCurrentString = 10071;
constexpr UINT kChooseString = 10072;
constexpr int kCurrentText = 10071;
constexpr int kChooseText = 10072;
constexpr int kCountryList = 10073;

}  // namespace

CSelectCountryDlg::CSelectCountryDlg() : CDialog(kTemplate) {}

CSelectCountryDlg::~CSelectCountryDlg() = default;

void CSelectCountryDlg::InitializeModeless() {
  m_bModal = 0;
  if (Create(kTemplate, nullptr)) ShowWindow(SW_SHOW);
}

void CSelectCountryDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kCurrentText, m_Current);
  DDX_Control(pDX, kChooseText, m_Choose);
  DDX_Control(pDX, IDOK, m_OK);
  DDX_Control(pDX, IDCANCEL, m_Cancel);
  DDX_Control(pDX, kCountryList, m_Countries);
}

BOOL CSelectCountryDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CString text;
  text.LoadString(kCaptionString);
  SetWindowText(text);

  QvxProduct product;
  CString value_name;
  product.GetSetting("IDO_KEY_NAME_MYLOCALE", value_name);
  m_TeleIni.GetPhoneNumberList();
  const CString stored = m_TeleIni.ReadMyLocaleKey(value_name);

  m_nEntries = m_TeleIni.m_nEntries;
  int selection = 0;
  for (int i = 0; i < m_nEntries; ++i) {
    m_strDisplay[i] = m_TeleIni.m_strDisplay[i];
    m_strLocale[i] = m_TeleIni.m_strLocale[i];
    if (m_strLocale[i] == stored) selection = i;
  }
  for (int i = 0; i < m_nEntries; ++i) m_Countries.AddString(m_strDisplay[i]);
  m_Countries.SetCurSel(selection);
  m_TeleIni.ExpandCombobox(&m_Countries);

  CString country;
  m_TeleIni.GetDefaultPhoneNumber(country);
  text.LoadString(kCurrentString);
  m_Current.SetWindowText(text + "  " + country);
  text.LoadString(kChooseString);
  m_Choose.SetWindowText(text);
  return TRUE;
}

BOOL CSelectCountryDlg::PreTranslateMessage(MSG* pMsg) {
  // Return acts on the focused control as the space bar does, so that Return on Cancel
  // cancels instead of pressing the default button.
  if (pMsg && pMsg->wParam == 13 && utilities_keys::IsKeyMessage(pMsg->message)) pMsg->wParam = 32;
  return CDialog::PreTranslateMessage(pMsg);
}

void CSelectCountryDlg::OnOKButton() {
  // With an empty list nothing is selected and nothing is stored.
  const int selection = m_Countries.GetCurSel();
  if (selection >= 0 && selection < m_nEntries) m_TeleIni.WriteMyLocaleKey(m_strLocale[selection]);
  Close(IDOK);
}

void CSelectCountryDlg::OnCancelButton() {
  Close(IDCANCEL);
}

void CSelectCountryDlg::Close(int result) {
  if (m_bModal)
    EndDialog(result);
  else
    DestroyWindow();
}
