// The participation dialog.
#include "assistant/maintenance/plova_participate_dlg.h"

#include <cstdlib>

#include "assistant/maintenance/assistant_folder.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kLinkColours = RGB(255, 255, 255);
constexpr int kLinkTextStart = 20;
constexpr WORD kMarketingUsage = 4105;
constexpr int kJoined = 2;
constexpr int kDeclined = 3;

CString ResourceText(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

CString SerialNumber() {
  return g_pQWATabDlg ? CString(g_pQWATabDlg->m_PortInfo.SerialNumber) : CString();
}

char* Name(const CString& text) {
  return const_cast<char*>(static_cast<const char*>(text));
}

}  // namespace

CString MarketingKeyPath(const CString& strSerialNumber) {
  if (strSerialNumber.IsEmpty() || strSerialNumber.Find('\\') >= 0) return CString();
  return QWAStringSetting("IDO_VARO_SUPPLIES_REG_PATH") + QWAStringSetting("IDO_PRINTER_MODEL") +
         "\\" + QWAStringSetting("IDO_VARO_SERIALNUM_REG_PATH") + strSerialNumber;
}

BEGIN_MESSAGE_MAP(CPlovaParticipate, CQWADialog)
ON_BN_CLICKED(IDC_PLOVA_CLOSE, OnCloseButton)
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_PARTICIPATE_JOIN, OnRadio)
ON_BN_CLICKED(IDC_PARTICIPATE_DECLINE, OnRadio)
ON_BN_CLICKED(IDC_PARTICIPATE_HELP_LINK, OnHelpLink)
ON_BN_CLICKED(IDC_PARTICIPATE_PRIVACY_LINK, OnPrivacyLink)
ON_BN_CLICKED(IDC_PARTICIPATE_VIEW_LINK, OnViewData)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CPlovaParticipate::CPlovaParticipate() : CQWADialog(IDD_PLOVA_PARTICIPATE, nullptr) {
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
  m_strDllFolder = AssistantFolder();
  m_strViewDataCommand = m_strDllFolder + QWAStringSetting("IDO_PLOVA_VIEWDATA_XMLFILE");
  // A program path with a blank would otherwise start another program.
  if (m_strViewDataCommand.Find(' ') >= 0 && m_strViewDataCommand.Left(1) != "\"")
    m_strViewDataCommand = "\"" + m_strViewDataCommand + "\"";
  m_Frame.AddDrawing([this](CDC* pDC) { DrawSeparator(pDC); });
  m_Frame.AddPicture(m_TopPicture);
  m_Frame.AddButton(m_CloseButton);
  m_Frame.AddDrawing([this](CDC* pDC) {
    for (CGUIUrlLink* link : {&m_HelpLink, &m_PrivacyLink, &m_ViewLink})
      if (link->m_hWnd) link->DrawButton(pDC);
  });
}

CPlovaParticipate::~CPlovaParticipate() = default;

void CPlovaParticipate::DoDataExchange(CDataExchange* pDX) {
  CQWADialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TOP_PICTURE, m_TopPicture);
  DDX_Control(pDX, IDC_REMINDER_HEADING, m_Heading);
  DDX_Control(pDX, IDC_REMINDER_TEXT1, m_Text1);
  DDX_Control(pDX, IDC_PARTICIPATE_TEXT2, m_Text2);
  DDX_Control(pDX, IDC_PARTICIPATE_SEPARATOR, m_Separator);
  DDX_Control(pDX, IDC_PARTICIPATE_TEXT3, m_Text3);
  DDX_Control(pDX, IDC_PARTICIPATE_LEVEL, m_Level);
  DDX_Control(pDX, IDC_PARTICIPATE_TEXT4, m_Text4);
  DDX_Control(pDX, IDC_PARTICIPATE_JOIN, m_JoinRadio);
  DDX_Control(pDX, IDC_PARTICIPATE_DECLINE, m_DeclineRadio);
  DDX_Control(pDX, IDC_PARTICIPATE_HELP_LINK, m_HelpLink);
  DDX_Control(pDX, IDC_PARTICIPATE_PRIVACY_LINK, m_PrivacyLink);
  DDX_Control(pDX, IDC_PARTICIPATE_VIEW_LINK, m_ViewLink);
  DDX_Control(pDX, IDC_PARTICIPATE_MARKETING, m_MarketingCheck);
  DDX_Control(pDX, IDC_PLOVA_CLOSE, m_CloseButton);
}

BOOL CPlovaParticipate::OnInitDialog() {
  CDialog::OnInitDialog();
  g_QWASpy.OutputData(CString("CPlovaParticipate::OnInitDialog()"));
  m_Frame.CreatePalette();
  m_TopPicture.Initialize(IDB_PARTICIPATE_TOP, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  SetWindowText(g_pQWATabDlg ? g_pQWATabDlg->m_PrinterName : CString());

  m_Heading.SetWindowText(ResourceText(IDS_PARTICIPATE_HEADING));
  m_Heading.SetBold();
  m_Heading.SetSize(9 * std::atoi(ResourceText(IDS_HEADING_SIZE)));
  m_Text1.SetWindowText(ResourceText(IDS_PARTICIPATE_TEXT1));
  m_Text2.SetWindowText(ResourceText(IDS_PARTICIPATE_TEXT2));
  m_Text2.SetBold();
  m_Text3.SetWindowText(ResourceText(IDS_PARTICIPATE_TEXT3));
  m_Text4.SetWindowText(ResourceText(IDS_PARTICIPATE_TEXT4));
  m_Level.SetTextColor(kBlue);
  const struct {
    CGUIUrlLink& link;
    UINT text;
  } links[] = {{m_HelpLink, IDS_PARTICIPATE_HELP_LINK},
               {m_PrivacyLink, IDS_PARTICIPATE_PRIVACY_LINK},
               {m_ViewLink, IDS_PARTICIPATE_VIEW_LINK}};
  for (const auto& l : links) {
    l.link.SetWindowText(ResourceText(l.text));
    l.link.Initialize(0, 0, 0, qwa_frame::kKeyColour, kLinkColours);
    l.link.SetTextStart(kLinkTextStart, 0);
  }
  m_MarketingCheck.SetWindowText(ResourceText(IDS_PARTICIPATE_MARKETING));
  m_CloseButton.Initialize(IDB_PARTICIPATE_CLOSE, IDB_PARTICIPATE_CLOSE_PRESSED,
                           qwa_frame::kKeyColour, 0);
  m_CloseButton.SetWindowText(ResourceText(IDS_PARTICIPATE_CLOSE));
  m_CloseButton.SetFocus();

  if (QWANumberSetting("IDO_SUPPORT_CHM") == 0) {
    for (CGUIUrlLink* link : {&m_HelpLink, &m_PrivacyLink}) {
      link->SetLinkTextColor(kGrey);
      link->ModifyStyle(0, WS_DISABLED);
    }
  }

  const int level = m_Retriever.GetParticipationLevel();
  m_Level.SetWindowText(ResourceText(level == kJoined     ? IDS_PARTICIPATE_JOINED
                                     : level == kDeclined ? IDS_PARTICIPATE_DECLINED
                                                          : IDS_PARTICIPATE_UNDECIDED));
  m_JoinRadio.SetCheck(level == kJoined ? BST_CHECKED : BST_UNCHECKED);
  m_DeclineRadio.SetCheck(level == kDeclined ? BST_CHECKED : BST_UNCHECKED);
  if (level != kJoined && level != kDeclined) m_CloseButton.ModifyStyle(0, WS_DISABLED);

  DWORD marketing = 0;
  const CString value_name = QWAStringSetting("IDO_MARKETING_CHEKCBOX_KEYNAME");
  const CString path = MarketingKeyPath(SerialNumber());
  g_QWASpy.OutputData(CString("CCPlovaParticipate::OnInitDialog()"));
  g_QWASpy.OutputData(CString("Read from Registry: Marketing Checkbox"));
  g_QWASpy.OutputData(value_name);
  g_QWASpy.OutputData(path);
  if (!path.IsEmpty() && m_Registry.Open(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS)) {
    DWORD size = sizeof marketing;
    DWORD type = 0;
    try {
      m_Registry.Read(reinterpret_cast<BYTE*>(&marketing), &size, &type, Name(value_name));
      if (size != sizeof marketing) marketing = 0;
    } catch (CRegistryException* e) {
      e->Delete();
      marketing = 0;
    }
  }
  m_Registry.Close();
  if (m_JoinRadio.GetCheck() == BST_CHECKED) {
    m_MarketingCheck.SetCheck(marketing == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_MarketingCheck.EnableWindow(TRUE);
  } else {
    m_MarketingCheck.SetCheck(BST_UNCHECKED);
    m_MarketingCheck.EnableWindow(FALSE);
  }

  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  return TRUE;
}

void CPlovaParticipate::DrawSeparator(CDC* pDC) {
  if (!m_Separator.m_hWnd) return;
  CRect place;
  m_Separator.GetWindowRect(place);
  ScreenToClient(place);
  const int middle = place.top + place.Height() / 2;
  CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  CPen highlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
  CPen* old = pDC->SelectObject(&shadow);
  pDC->MoveTo(place.left, middle - 3);
  pDC->LineTo(place.right, middle - 3);
  pDC->SelectObject(&highlight);
  pDC->MoveTo(place.left, middle - 2);
  pDC->LineTo(place.right, middle - 2);
  pDC->SelectObject(old);
}

HBRUSH CPlovaParticipate::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  // The links and the separator's place are drawn by the background pass.
  if (pWnd && pWnd->m_hWnd)
    for (const CWnd* drawn :
         std::initializer_list<const CWnd*>{&m_HelpLink, &m_PrivacyLink, &m_ViewLink, &m_Separator})
      if (drawn->m_hWnd == pWnd->m_hWnd) return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  return m_Frame.CtlColor(pWnd);
}

void CPlovaParticipate::OnClose() {
  EndDialog(0);
}

void CPlovaParticipate::OnRadio() {
  m_CloseButton.ModifyStyle(WS_DISABLED, 0);
  CRect place;
  m_CloseButton.GetWindowRect(place);
  ScreenToClient(place);
  InvalidateRect(place, TRUE);
  if (m_JoinRadio.GetCheck() == BST_CHECKED) {
    m_MarketingCheck.EnableWindow(TRUE);
  } else if (m_DeclineRadio.GetCheck() == BST_CHECKED) {
    m_MarketingCheck.SetCheck(BST_UNCHECKED);
    m_MarketingCheck.EnableWindow(FALSE);
  }
}

void CPlovaParticipate::OnCloseButton() {
  g_QWASpy.OutputData(CString("CPlovaParticipate::OnCloseButton()"));
  if (CQWAServices* window = g_pQWATabDlg) window->DoCallback(CBCloseSession, nullptr, 0, 0);
  m_Retriever.SetParticipationLevel(m_JoinRadio.GetCheck() == BST_CHECKED ? 1 : 0);
  const bool offers = m_MarketingCheck.GetCheck() == BST_CHECKED;
  const int usage_value = offers ? 0 : 255;
  const DWORD stored = offers ? 1 : 0;
  g_QWATracker.WriteData(kMarketingUsage, usage_value, DWORD{0}, SerialNumber());

  const CString value_name = QWAStringSetting("IDO_MARKETING_CHEKCBOX_KEYNAME");
  const CString path = MarketingKeyPath(SerialNumber());
  g_QWASpy.OutputData(CString("CCPlovaParticipate::OnCloseButton()"));
  g_QWASpy.OutputData(CString("Write to Registry: Marketing Checkbox"));
  g_QWASpy.OutputData(value_name);
  g_QWASpy.OutputData(path);
  if (path.IsEmpty()) {
    // A serial number that names no one key is not written under.
    g_QWASpy.OutputData(CString("Serial number refused as a key name"));
  } else {
    DWORD disposition = 0;
    m_Registry.Create(disposition, HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS, nullptr);
    const auto write = [&] {
      m_Registry.Write(Name(value_name), reinterpret_cast<const BYTE*>(&stored), sizeof stored,
                       REG_DWORD);
    };
    try {
      write();
    } catch (CRegistryException* e) {
      e->Delete();
      write();
    }
    try {
      m_Registry.Close();
    } catch (CRegistryException* e) {
      e->Delete();
    }
  }
  EndDialog(1);
}

void CPlovaParticipate::OnHelpLink() {
  ShowFolderHelp("IDO_PLOVA_HELPFILE", IDH_PLOVA_PROGRAMME);
}

void CPlovaParticipate::OnPrivacyLink() {
  ShowFolderHelp("IDO_PLOVA_PP_HELPFILE", IDH_PLOVA_PRIVACY);
}

void CPlovaParticipate::OnViewData() {
  g_QWASpy.OutputData(CString("Launch ViewData exe()"));
  g_QWASpy.OutputData(m_strViewDataCommand);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION process{};
  CString command = m_strViewDataCommand;
  if (::CreateProcessA(nullptr, command.GetBuffer(command.GetLength() + 1), nullptr, nullptr, FALSE,
                       NORMAL_PRIORITY_CLASS | DETACHED_PROCESS, nullptr, nullptr, &startup,
                       &process)) {
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  } else {
    CString code;
    code.Format("CreateProcess() Return Code %u", static_cast<unsigned>(::GetLastError()));
    g_QWASpy.OutputData(code);
  }
  command.ReleaseBuffer();
}
