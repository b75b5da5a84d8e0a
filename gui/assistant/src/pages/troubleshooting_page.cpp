// The troubleshooting page: its set-up, its status display and alert classes, its help links
// and its keys.
#include "assistant/pages/troubleshooting_page.h"

#include <cstdlib>
#include <cstring>

#include "assistant/diagnostic_steps.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "utilities/activity_tracker.h"
#include "utilities/exports.h"
#include "utilities/mem_dc.h"

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr DWORD kHelpContext = 15;
constexpr int kCommandLineSize = MAX_PATH;
constexpr WORD kHelpFileUsage = 0x6015;
constexpr WPARAM kNumpad1 = 0x61;

bool Number(const char* key, DWORD value) {
  return g_QWAProduct.CompareSetting(key, value) != 0;
}

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

const int kHelpLinkIds[5] = {IDC_TS_HELP_6054, IDC_TS_HELP_6055, IDC_TS_HELP_6056, IDC_TS_HELP_6057,
                             IDC_TS_HELP_FILE};
const int kTopicLinkIds[3] = {IDC_TS_TOPIC1, IDC_TS_TOPIC2, IDC_TS_TOPIC3};

// The alert patterns, each its two bytes and two zeros.
const BYTE k8003[4] = {0x80, 0x03, 0, 0};
const BYTE k8002[4] = {0x80, 0x02, 0, 0};
const BYTE k8001[4] = {0x80, 0x01, 0, 0};
const BYTE k2002[4] = {0x20, 0x02, 0, 0};
const BYTE k2051[4] = {0x20, 0x51, 0, 0};

}  // namespace

IMPLEMENT_DYNCREATE(CQWATroubleshootingPage, CQWATabPage)

BEGIN_MESSAGE_MAP(CQWATroubleshootingPage, CQWATabPage)
END_MESSAGE_MAP()

CQWATroubleshootingPage::CQWATroubleshootingPage()
    : CQWATabPage(IDD_TROUBLESHOOTING_PAGE,
                  {IDC_NAV_6038, IDC_NAV_6039, IDC_NAV_6041, IDC_NAV_6042},
                  {IDC_TANK_2026, IDC_TANK_2025, IDC_TANK_2027, IDC_TANK_2028}) {}

CQWATroubleshootingPage::~CQWATroubleshootingPage() = default;

void CQWATroubleshootingPage::DoDataExchange(CDataExchange* pDX) {
  CQWATabPage::DoDataExchange(pDX);
  Bind(pDX, IDC_TS_STATUS, m_StatusText);
  for (int i = 0; i < 3; ++i) Bind(pDX, kTopicLinkIds[i], m_TopicLinks[i]);
  Bind(pDX, IDC_TS_HEADING_6050, m_Heading6050);
  Bind(pDX, IDC_TS_HEADING_6051, m_Heading6051);
  Bind(pDX, IDC_TS_HEADING_6205, m_Heading6205);
  Bind(pDX, IDC_PAGE_WEB_LINK_CAPTION, m_SupportText);
  Bind(pDX, IDC_PAGE_WEB_LINK, m_SupportLink);
  for (int i = 0; i < 5; ++i) Bind(pDX, kHelpLinkIds[i], m_HelpLinks[i]);
  Bind(pDX, IDC_PAGE_SKIN, m_Picture6013);
  Bind(pDX, IDC_PAGE_SECOND_PICTURE, m_Picture6161);
  Bind(pDX, IDC_TS_PICTURE_6237, m_Picture6237);
}

BOOL CQWATroubleshootingPage::OnInitDialog() {
  CQWATabPage::OnInitDialog();
  m_strDllFolder = m_strModuleFolder;
  auto text = [](transbkstatic& control, UINT id) {
    if (control.m_hWnd) control.SetWindowText(Text(id));
    return control.m_hWnd != nullptr;
  };
  const int heading = std::atoi(Text(IDS_HEADING_SIZE)) * 10;
  const int subheading = std::atoi(Text(IDS_SUBHEADING_SIZE)) * 10;
  if (text(m_SupportText, IDS_TS_SUPPORT_CAPTION)) m_SupportText.SetTextAlignmentFlags(0);
  if (text(m_Heading6050, IDS_TS_HEADING_6050)) {
    m_Heading6050.SetBold();
    m_Heading6050.SetSize(heading);
  }
  for (auto [control, id] : {std::pair{&m_Heading6051, UINT{IDS_TS_HEADING_6051}},
                             std::pair{&m_Heading6205, UINT{IDS_TS_HEADING_6205}}}) {
    if (!text(*control, id)) continue;
    control->SetBold();
    control->SetSize(subheading);
    control->SetTextColor(RGB(0, 0, 0));
  }
  if (g_QWAProduct.CompareSetting("IDO_SUPPORT_URL_OVERRIDE", "1")) {
    if (m_SupportLink.m_hWnd) m_SupportLink.ShowWindow(SW_HIDE);
    if (m_SupportText.m_hWnd) m_SupportText.ShowWindow(SW_HIDE);
  }
  return TRUE;
}

void CQWATroubleshootingPage::PrepareDisplay() {
  if (!m_hWnd) return;
  CDC* dc = GetDC();
  if (!dc) return;
  CRect area;
  GetWindowRect(area);
  ScreenToClient(area);
  {
    CBitmap picture;
    picture.CreateCompatibleBitmap(dc, area.Width(), area.Height());
    CMemDC memory(dc, area);
    CBitmap* previous = picture.m_hObject ? memory.SelectObject(&picture) : nullptr;
    m_Frame.SelectPalette(&memory);
    memory.FillSolidRect(area, kWhite);
    UpdateStatusDisplay();
    const bool aio = Number("IDO_AIO_FAMILY", 1);
    const UINT texts[5] = {
        aio ? UINT{IDS_TS_HELP1_AIO} : UINT{IDS_TS_HELP1},
        IDS_TS_HELP2,
        Number("IDO_SUPPORT_BANNERPRINTING", 1) ? UINT{IDS_TS_HELP3_BANNER} : UINT{IDS_TS_HELP3},
        aio ? UINT{IDS_TS_HELP4_AIO}
            : (Number("IDO_INKSTYLE", 3) ? UINT{IDS_TS_HELP4_ONE_CART} : UINT{IDS_TS_HELP4}),
        IDS_TS_HELP_FILE,
    };
    for (int i = 0; i < 5; ++i) {
      CGUIHelpLink& link = m_HelpLinks[i];
      if (!link.m_hWnd) continue;
      if (i < 4)
        link.Initialize(IDB_HELP_LINK, IDB_HELP_LINK_HOVER, IDB_HELP_LINK_HOVER, kGreen, kWhite);
      else
        link.Initialize(IDB_HELP_FILE_LINK, IDB_HELP_FILE_LINK_HOVER, IDB_HELP_FILE_LINK_HOVER,
                        kGreen, kWhite);
      link.SetLinkTextColor(kGreen);
      link.SetLinkHoverColor(kWhite);
      link.SetTextStart(25, 0);
      link.SetWindowText(Text(texts[i]));
    }
    CGUIButton* buttons[] = {&m_CloseButton, &m_HelpButton, &m_ApplyButton, &m_RestoreButton};
    for (CGUIButton* button : buttons)
      if (button->m_hWnd)
        button->Initialize(IDB_PAGE_BUTTON, IDB_PAGE_BUTTON_HOVER, qwa_frame::kKeyColour, kGreen);
    InitNavigationButtons();
    DrawPage(&memory);
    DrawNavigationButtons(&memory);
    if (previous) memory.SelectObject(previous);
  }
  ReleaseDC(dc);
  // The page and its controls paint themselves over the one drawing at their next repaint.
  Invalidate(TRUE);
  m_bControlsInitialized = true;
}

void CQWATroubleshootingPage::DrawPage(CDC* pDC) {
  for (CTransStaticBmp* picture : {&m_Picture6161, &m_Picture6013, &m_Picture6237})
    if (picture->m_hWnd) picture->DrawBmp(pDC);
  auto draw = [pDC](CGUILink& link) {
    if (link.m_hWnd && link.IsWindowVisible()) link.DrawButton(pDC);
  };
  draw(m_TopicLinks[0]);
  draw(m_TopicLinks[1]);
  for (CGUIHelpLink& link : m_HelpLinks) draw(link);
  draw(m_TopicLinks[2]);
  draw(m_SupportLink);
  m_InkDisplay.DrawTanks(pDC);
}

int CQWATroubleshootingPage::CompareAlert(const BYTE* pattern, const BYTE* alert, int count,
                                          int alert_size) {
  g_QWASpy.OutputData(CString("CompareAlert()"));
  g_QWASpy.OutputData(const_cast<BYTE*>(alert), alert ? std::max(0, alert_size) : 0);
  for (int i = count - 1; i >= 0; --i) {
    const int p = i < 4 ? pattern[i] : 0;
    const int a = alert && i < alert_size ? alert[i] : 0;
    g_QWASpy.OutputData(i);
    g_QWASpy.OutputData(p);
    g_QWASpy.OutputData(i);
    g_QWASpy.OutputData(a);
    if (p != a) return 0;
  }
  return 1;
}

CString CQWATroubleshootingPage::GetAlertText(const STATUSERROR* pStatusError) {
  if (!pStatusError) return CString();
  const BYTE* bytes = pStatusError->lpAlertStatusBytes;
  const int n = bytes ? std::max(0, pStatusError->iAlertStatusByteCount) : 0;
  g_QWASpy.OutputData(CString("lpStatusError->lpAlertStatusBytes---v"));
  g_QWASpy.OutputData(const_cast<BYTE*>(bytes), n);
  UINT id = IDS_ALERT_OTHER;
  if (CompareAlert(k8003, bytes, n, n)) {
    id = IDS_ALERT_6364;
  } else if (CompareAlert(k8002, bytes, n, n)) {
    id = IDS_ALERT_6365;
  } else if (CompareAlert(k8001, bytes, n, n)) {
    id = IDS_ALERT_6366;
  } else if (CompareAlert(k2002, bytes, n - 1, n) || CompareAlert(k2051, bytes, n - 1, n)) {
    g_QWASpy.OutputData(CString("here"));
    id = IDS_ALERT_6369;
  }
  return Text(id);
}

void CQWATroubleshootingPage::UpdateStatusDisplay() {
  m_nAlertClass = 0;
  const CQWATabDlg* window = Window();
  if (!window) return;
  const bool port9 = window->m_PortInfo.iPortType == 9;
  const int status = window->m_InfoStruct.iStatus;
  CString line;
  switch (port9 ? -1 : status) {
    case -1:
      line = Text(IDS_STATUS_PORT9);
      break;
    case 1:
      line = Text(IDS_STATUS_1);
      break;
    case 2:
      line = Text(IDS_STATUS_2);
      break;
    case 3:
    case 5:
      line = Text(IDS_STATUS_3_5);
      break;
    case 4:
    case 9:
      line = GetAlertText(window->CurrentStatusError());
      break;
    case 6:
      line = Text(IDS_STATUS_6);
      break;
    case 7:
      line = Text(IDS_STATUS_7);
      break;
    case 8:
      line = Text(IDS_STATUS_8);
      break;
    case 10:
      line = Text(IDS_STATUS_10);
      break;
    default:
      line = Text(IDS_STATUS_OTHER);
      break;
  }
  if (m_StatusText.m_hWnd) {
    m_StatusText.UpdateText(line);
    // The window's text says what the control shows.
    m_StatusText.SetWindowText(line);
    m_StatusText.SetBold();
    m_StatusText.ShowWindow(SW_SHOW);
    CRect under;
    m_StatusText.GetWindowRect(under);
    ScreenToClient(under);
    InvalidateRect(under, TRUE);
  }
  if (m_Picture6013.m_hWnd) m_Picture6013.Initialize(IDB_SKIN, kGreen, CTransStaticBmp::AtOrigin);
  if (m_Picture6161.m_hWnd)
    m_Picture6161.Initialize(IDB_SECOND_PICTURE, kGreen, CTransStaticBmp::InPlace);
  if (m_Picture6237.m_hWnd)
    m_Picture6237.Initialize(IDB_TS_PICTURE, kGreen, CTransStaticBmp::InPlace);
  if (m_SupportLink.m_hWnd) {
    m_SupportLink.SetWindowText(Text(IDS_TS_SUPPORT_LINK));
    m_SupportLink.Initialize(IDB_WEB_LINK, IDB_WEB_LINK, IDB_WEB_LINK, kGreen, kWhite);
    m_SupportLink.SetLinkTextColor(kGreen);
    m_SupportLink.SetLinkHoverColor(kWhite);
    m_SupportLink.SetTextAlignmentFlags(0);
  }

  const bool one_cart = Number("IDO_INKSTYLE", 3);
  const bool aio = Number("IDO_AIO_FAMILY", 1);
  const UINT second_ok = one_cart ? IDS_TS_TOPIC_8110 : IDS_TS_TOPIC_39;
  const UINT second_ink = one_cart ? IDS_TS_TOPIC_8111 : IDS_TS_TOPIC_6492;
  UINT texts[3] = {0, 0, 0};
  if (port9) {
    texts[0] = IDS_TS_TOPIC_6496;
  } else if (status == 1 || status == 2 || status == 6 || status == 10) {
    texts[0] = IDS_TS_TOPIC_38, texts[1] = second_ok, texts[2] = IDS_TS_TOPIC_6490;
  } else if (status == 3 || status == 5) {
    texts[0] = IDS_TS_TOPIC_38, texts[1] = IDS_TS_TOPIC_6493;
  } else if (status == 7) {
    texts[0] = IDS_TS_TOPIC_6491, texts[1] = second_ink;
  } else if (status == 8) {
    texts[0] = aio ? UINT{IDS_TS_TOPIC_6501} : UINT{IDS_TS_TOPIC_7020};
  } else if (status == 4 || status == 9) {
    // The class is the text the status line shows.
    for (UINT id : {UINT{IDS_ALERT_6365}, UINT{IDS_ALERT_6366}, UINT{IDS_ALERT_6369},
                    UINT{IDS_ALERT_6364}, UINT{IDS_ALERT_OTHER}}) {
      if (line == Text(id)) {
        m_nAlertClass = id;
        break;
      }
    }
    switch (m_nAlertClass) {
      case IDS_ALERT_6365:
        texts[0] = IDS_TS_TOPIC_6494;
        break;
      case IDS_ALERT_6366:
        texts[0] = IDS_TS_TOPIC_6495;
        break;
      case IDS_ALERT_6369:
        texts[0] = IDS_TS_TOPIC_38, texts[1] = IDS_TS_TOPIC_6497;
        break;
      case IDS_ALERT_6364:
        texts[0] = IDS_TS_TOPIC_6491, texts[1] = second_ink;
        break;
      case IDS_ALERT_OTHER:
        texts[0] = IDS_TS_TOPIC_38, texts[1] = second_ok, texts[2] = IDS_TS_TOPIC_6490;
        break;
      default:
        break;
    }
  }
  for (int i = 0; i < 3; ++i) {
    CGUIUrlLink& link = m_TopicLinks[i];
    if (!link.m_hWnd) continue;
    if (texts[i]) {
      link.SetWindowText(Text(texts[i]));
      link.Initialize(0, 0, 0, kGreen, kWhite);
      link.SetLinkTextColor(kGreen);
      link.SetLinkHoverColor(kWhite);
      link.SetTextStart(25, 0);
      link.ShowWindow(SW_SHOW);
    } else {
      link.ShowWindow(SW_HIDE);
    }
    // The page's background pass draws the links: their places are repainted through it.
    CRect place;
    link.GetWindowRect(place);
    ScreenToClient(place);
    InvalidateRect(place, TRUE);
  }
}

int CQWATroubleshootingPage::TopicOfLink(int nLinkId) const {
  if (nLinkId == IDC_TS_TOPIC3) return 514;
  const bool first = nLinkId == IDC_TS_TOPIC1;
  const CQWATabDlg* window = Window();
  if (!window) return first ? 512 : 513;
  const int status = window->m_InfoStruct.iStatus;
  if (window->m_PortInfo.iPortType == 9) return first ? 519 : 0;
  if (status == 4 || status == 9) {
    switch (m_nAlertClass) {
      case IDS_ALERT_6365:
        return first ? 518 : 0;
      case IDS_ALERT_6366:
        return first ? 103 : 0;
      case IDS_ALERT_6364:
        return first ? 515 : 516;
      case IDS_ALERT_6369:
        return first ? 512 : 602;
      case IDS_ALERT_OTHER:
        return first ? 512 : 513;
      default:
        break;
    }
  }
  if (status == 3 || status == 5) return first ? 512 : 517;
  if (status == 7) return first ? 515 : 516;
  if (status == 8) return first ? 523 : 513;
  return first ? 512 : 513;
}

CString CQWATroubleshootingPage::HelpFile() const {
  return m_strDllFolder + QWAStringSetting("IDO_QWA_HELPFILE");
}

void CQWATroubleshootingPage::OpenHelpTopic(int nTopic) {
  if (nTopic == 0) return;
  const CQWATabDlg* window = Window();
  PlovaWinHelp(m_hWnd, HelpFile(), kHelpContext, nTopic,
               window ? window->m_PortInfo.SerialNumber : "", 1);
}

void CQWATroubleshootingPage::OpenHelpFile() {
  char windows[MAX_PATH] = {};
  const UINT length = ::GetWindowsDirectoryA(windows, sizeof windows);
  if (length == 0 || length >= sizeof windows) return;
  const CString command = CString(windows) + "\\hh.exe " + HelpFile();
  // A cut command line would open another file.
  if (command.GetLength() >= kCommandLineSize) return;
  char line[kCommandLineSize] = {};
  std::memcpy(line, static_cast<const char*>(command), command.GetLength());
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessA(nullptr, line, nullptr, nullptr, FALSE,
                        DETACHED_PROCESS | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup,
                        &process))
    return;
  ::CloseHandle(process.hProcess);
  ::CloseHandle(process.hThread);
  const CQWATabDlg* window = Window();
  ActivityTracker tracker;
  tracker.WriteData(kHelpFileUsage, window ? window->m_PortInfo.SerialNumber : "");
}

BOOL CQWATroubleshootingPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    switch (id) {
      case IDC_TS_TOPIC1:
      case IDC_TS_TOPIC2:
      case IDC_TS_TOPIC3:
        OpenHelpTopic(TopicOfLink(id));
        return TRUE;
      case IDC_TS_HELP_6054:
        OpenHelpTopic(606);
        return TRUE;
      case IDC_TS_HELP_6055:
        OpenHelpTopic(614);
        return TRUE;
      case IDC_TS_HELP_6056:
        OpenHelpTopic(608);
        return TRUE;
      case IDC_TS_HELP_6057:
        OpenHelpTopic(Number("IDO_AIO_FAMILY", 1) ? 615 : 626);
        return TRUE;
      case IDC_TS_HELP_FILE:
        OpenHelpFile();
        return TRUE;
      case IDC_PAGE_WEB_LINK: {
        const CQWATabDlg* window = Window();
        m_SupportLink.FollowLink(QWAStringSetting("IDO_SUPPORT_SUBURL"),
                                 window ? window->m_PortInfo.SerialNumber : "", 1);
        return TRUE;
      }
      default:
        break;
    }
  }
  return CQWATabPage::OnCommand(wParam, lParam);
}

BOOL CQWATroubleshootingPage::PreTranslateMessage(MSG* pMsg) {
  if (!pMsg) return FALSE;
  const WPARAM key = pMsg->wParam;
  if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) &&
      (key == 0x31 || key == kNumpad1) &&
      (::GetAsyncKeyState(VK_MENU) < 0 || (pMsg->lParam & (1 << 29)))) {
    if (Number("IDO_TSC_PRINTERERRORDLG", 1)) {
      AFX_MANAGE_STATE(AfxGetStaticModuleState());
      ShowPrinterDiagnosticSteps();
      return TRUE;
    }
  }
  if (CQWAFrame::FilterKeys(pMsg, CQWAFrame::kSwallowPageKeys | CQWAFrame::kReturnAsSpace))
    return TRUE;
  return CPropertyPage::PreTranslateMessage(pMsg);
}
