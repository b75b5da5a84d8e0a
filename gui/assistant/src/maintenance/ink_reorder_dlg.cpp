// The ink reorder dialog and its low-ink message.
#include "assistant/maintenance/ink_reorder_dlg.h"

#include <algorithm>
#include <cstdlib>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kLinkColours = RGB(255, 255, 255);
// The links' text begins after their bullet.
constexpr int kLinkTextStart = 16;
constexpr WORD kReorderOpenedUsage = 24602;
constexpr WORD kBlackLevelUsage = 24603;
constexpr WORD kColourLevelUsage = 24604;
constexpr WORD kSecondLevelUsage = 24605;

CString ResourceText(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

bool Known(int nLevel) {
  return nLevel >= 0 && nLevel <= 100;
}

int ForChoice(int nLevel) {
  return Known(nLevel) ? nLevel : 100;
}

const char* SerialNumber() {
  return g_pQWATabDlg ? g_pQWATabDlg->m_PortInfo.SerialNumber : "";
}

INKINFO* StatusInk() {
  return g_pQWATabDlg ? g_pQWATabDlg->m_InfoStruct.lpInk : nullptr;
}

// Sets a label's text again from its template, as its font changes.
void KeepTemplateText(transbkstatic& label) {
  CString text;
  label.GetWindowText(text);
  label.SetWindowText(text);
}

}  // namespace

UINT LowInkMessageFor(int nBlack, int nColour, int nSecond, const LowInkThresholds& thresholds) {
  const int b = ForChoice(nBlack), c = ForChoice(nColour), s = ForChoice(nSecond);
  const auto alert = [&](int level) { return thresholds.alert && level <= *thresholds.alert; };
  const auto warning = [&](int level) {
    return thresholds.warning && level <= *thresholds.warning;
  };
  if ((alert(b) && warning(c)) || (warning(b) && alert(c)) || (alert(b) && alert(c)))
    return IDS_LOWINK_K_AND_C;
  if ((alert(s) && warning(c)) || (warning(s) && alert(c)) || (alert(s) && alert(c)))
    return IDS_LOWINK_S_AND_C;
  if (warning(b) && warning(c)) return IDS_LOWINK_K_AND_C_WARN;
  if (warning(s) && warning(c)) return IDS_LOWINK_S_AND_C_WARN;
  if (alert(b)) return IDS_LOWINK_K;
  if (alert(s)) return IDS_LOWINK_S;
  if (alert(c)) return IDS_LOWINK_C;
  if (warning(b)) return IDS_LOWINK_K_WARN;
  if (warning(s)) return IDS_LOWINK_S_WARN;
  if (warning(c)) return IDS_LOWINK_C_WARN;
  return 0;
}

BEGIN_MESSAGE_MAP(CInkReorderDlg, CQWADialog)
ON_BN_CLICKED(IDC_REORDER_CLOSE, OnCloseReorder)
ON_BN_CLICKED(IDCANCEL, OnCloseReorder)
ON_BN_CLICKED(IDC_REORDER_LINK, OnSuppliesLink)
ON_BN_CLICKED(IDC_COUNTRY_LINK, OnCountryLink)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CInkReorderDlg::CInkReorderDlg(CWnd* pParentWnd) : CQWADialog(IDD_INK_REORDER, pParentWnd) {
  m_Frame.AddPicture(m_Banner);
  m_Frame.AddPicture(m_LinkPicture);
  m_Frame.AddPicture(m_PhonePicture);
  m_Frame.AddDrawing([this](CDC* pDC) {
    m_InkDisplay.DrawTanks(pDC);
    for (CGUIUrlLink* link : {&m_SuppliesLink, &m_CountryLink})
      if (link->m_hWnd) link->DrawButton(pDC);
  });
  m_Frame.AddButton(m_CloseButton);
}

CInkReorderDlg::~CInkReorderDlg() = default;

void CInkReorderDlg::DoDataExchange(CDataExchange* pDX) {
  CQWADialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_REORDER_HEADING, m_Heading);
  DDX_Control(pDX, IDC_REORDER_LABEL1, m_Label1);
  DDX_Control(pDX, IDC_REORDER_LABEL2, m_Label2);
  DDX_Control(pDX, IDC_REORDER_LABEL3, m_Label3);
  DDX_Control(pDX, IDC_REORDER_TEXT1, m_Text1);
  DDX_Control(pDX, IDC_REORDER_TEXT2, m_Text2);
  DDX_Control(pDX, IDC_REORDER_PHONE, m_Phone);
  DDX_Control(pDX, IDC_REORDER_TANKS_LABEL, m_TanksLabel);
  DDX_Control(pDX, IDC_LOW_INK_MESSAGE, m_LowInkMessage);
  DDX_Control(pDX, IDC_REORDER_TEXT3, m_Text3);
  DDX_Control(pDX, IDC_REORDER_LINK, m_SuppliesLink);
  DDX_Control(pDX, IDC_COUNTRY_LINK, m_CountryLink);
  DDX_Control(pDX, IDC_SERVICE_TAG, m_ServiceTag);
  DDX_Control(pDX, IDC_REORDER_CLOSE, m_CloseButton);
  DDX_Control(pDX, IDC_REORDER_TANK4, m_Tank4);
  DDX_Control(pDX, IDC_REORDER_TANK2, m_Tank2);
  DDX_Control(pDX, IDC_REORDER_TANK1, m_Tank1);
  DDX_Control(pDX, IDC_REORDER_TANK3, m_Tank3);
  DDX_Control(pDX, IDC_REORDER_BANNER, m_Banner);
  DDX_Control(pDX, IDC_REORDER_LINK_PICTURE, m_LinkPicture);
  DDX_Control(pDX, IDC_REORDER_PHONE_PICTURE, m_PhonePicture);
}

BOOL CInkReorderDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg && pMsg->message == WM_KEYDOWN) {
    const WPARAM key = pMsg->wParam;
    if (key == VK_RETURN) {
      const HWND focus = ::GetFocus();
      if (focus && focus == m_SuppliesLink.m_hWnd) {
        m_ServiceTag.SetFocus();
        OnSuppliesLink();
      } else if (focus && focus == m_CountryLink.m_hWnd) {
        m_ServiceTag.SetFocus();
        OnCountryLink();
      } else if (focus && focus == m_CloseButton.m_hWnd) {
        OnCloseReorder();
      }
    }
    if (key == VK_SPACE || key == VK_RETURN || key == VK_ESCAPE) return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}

BOOL CInkReorderDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Frame.CreatePalette();
  g_QWASpy.OutputData(CString("CInkReorderDlg::OnInitDialog()"));
  m_Banner.Initialize(IDB_REORDER_BANNER, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  m_LinkPicture.Initialize(IDB_LINK, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_PhonePicture.Initialize(IDB_PHONE_LINK, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_CloseButton.Initialize(IDB_REORDER_CLOSE, IDB_REORDER_CLOSE_PRESSED, qwa_frame::kKeyColour, 0);

  // The assistant finds an open reorder dialog by this title: nothing may be added to it.
  m_strTitle = (g_pQWATabDlg ? g_pQWATabDlg->m_PrinterName : CString()) +
               ResourceText(IDS_INK_REORDER_TITLE);
  SetWindowText(m_strTitle);

  for (transbkstatic* label : {&m_Heading, &m_Label1, &m_Label2, &m_Label3}) {
    KeepTemplateText(*label);
    label->SetBold();
  }
  m_Heading.SetSize(12 * std::atoi(ResourceText(IDS_HEADING_SIZE)));
  m_TanksLabel.SetWindowText(ResourceText(
      QWANumberSetting("IDO_PRINTSTYLE") == 1 ? IDS_REORDER_TANKS_STYLE1 : IDS_REORDER_TANKS));
  m_TanksLabel.SetBold();

  CString link_text;
  m_SuppliesLink.GetWindowText(link_text);
  m_SuppliesLink.SetWindowText(link_text);
  m_SuppliesLink.Initialize(IDB_REORDER_LINK, IDB_REORDER_LINK, IDB_REORDER_LINK,
                            qwa_frame::kKeyColour, kLinkColours);
  m_SuppliesLink.SetTextStart(kLinkTextStart, 0);

  m_InkDisplay.SetInkInfo(StatusInk(), nullptr);
  m_InkDisplay.InitializeInkTanks(&m_Tank1, CGUIInkTank::BMP_SET1, &m_Tank2, CGUIInkTank::BMP_SET1,
                                  &m_Tank3, CGUIInkTank::BMP_SET1, &m_Tank4, CGUIInkTank::BMP_SET1);

  m_strPhoneNumber = m_TeleIni.GetDefaultPhoneNumber(m_strCountry);
  m_CountryLink.Initialize(IDB_REORDER_LINK, IDB_REORDER_LINK, IDB_REORDER_LINK,
                           qwa_frame::kKeyColour, kLinkColours);
  m_CountryLink.SetTextStart(kLinkTextStart, 0);
  m_CountryLink.SetWindowText(m_strCountry);
  m_Phone.SetWindowText(m_strPhoneNumber);

  m_ServiceTag.SetWindowText(SerialNumber());
  if (g_pQWATabDlg)
    g_pQWATabDlg->WriteRegValueToModel(QWAStringSetting("IDO_KEY_NAME_SERVICETAG"),
                                       CString(SerialNumber()));
  ChooseLowInkMessage();

  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  return TRUE;
}

void CInkReorderDlg::ChooseLowInkMessage() {
  LowInkThresholds thresholds;
  const CString path =
      QWAStringSetting("IDO_VARO_SUPPLIES_REG_PATH") + QWAStringSetting("IDO_PRINTER_MODEL");
  m_Registry.Open(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS);
  for (auto [name, threshold] :
       {std::pair<const char*, std::optional<int>*>{"LowInkAlert", &thresholds.alert},
        {"LowInkWarning", &thresholds.warning}}) {
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    try {
      m_Registry.Read(reinterpret_cast<BYTE*>(&value), &size, &type, const_cast<char*>(name));
      if (size == sizeof value) *threshold = static_cast<int>(static_cast<LONG>(value));
    } catch (CRegistryException* e) {
      e->Delete();
    }
  }
  m_Registry.Close();

  const INKINFO ink = StatusInk() ? *StatusInk() : INKINFO{};
  const int black = ink.InkPercent1;
  const int colour = std::min({ink.InkPercent2, ink.InkPercent3, ink.InkPercent4});
  const int second = std::min({ink.InkPercent5, ink.InkPercent6, ink.InkPercent7});
  const CString serial = SerialNumber();
  g_QWATracker.WriteData(kReorderOpenedUsage, serial);
  for (auto [item, level] : {std::pair<WORD, int>{kBlackLevelUsage, black},
                             {kColourLevelUsage, colour},
                             {kSecondLevelUsage, second}})
    g_QWATracker.WriteData(item, Known(level) ? level : 0, DWORD{0}, serial);

  const UINT message = LowInkMessageFor(black, colour, second, thresholds);
  m_LowInkMessage.SetWindowText(message ? ResourceText(message) : CString());
  m_LowInkMessage.SetTextColor(kRed);
}

HBRUSH CInkReorderDlg::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  // The links and tanks are drawn by the background pass like the pictures: their windows
  // leave them.
  if (pWnd && pWnd->m_hWnd)
    for (const CWnd* drawn : std::initializer_list<const CWnd*>{
             &m_SuppliesLink, &m_CountryLink, &m_Tank1, &m_Tank2, &m_Tank3, &m_Tank4})
      if (drawn->m_hWnd == pWnd->m_hWnd) return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  return m_Frame.CtlColor(pWnd);
}

void CInkReorderDlg::OnCloseReorder() {
  EndDialog(0);
}

void CInkReorderDlg::OnSuppliesLink() {
  m_SuppliesLink.FollowLink(QWAStringSetting("IDO_SUPPLIES_SUBURL"), StatusInk(), SerialNumber(),
                            1);
}

void CInkReorderDlg::OpenSuppliesLink() {
  OnSuppliesLink();
  if (CQWAServices* window = g_pQWATabDlg) window->ShutDown(kCallerInkReorder);
}

void CInkReorderDlg::OnCountryLink() {
  m_TeleIni.OnSelectCountryLink();
  m_strPhoneNumber = m_TeleIni.GetDefaultPhoneNumber(m_strCountry);
  m_CountryLink.SetWindowText(m_strCountry);
  CRect place;
  m_CountryLink.GetWindowRect(place);
  ScreenToClient(place);
  InvalidateRect(place, TRUE);
  m_Phone.UpdateText(m_strPhoneNumber);
  m_Phone.GetWindowRect(place);
  ScreenToClient(place);
  InvalidateRect(place, TRUE);
}
