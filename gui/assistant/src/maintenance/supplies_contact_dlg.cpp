// The supplies contact dialog.
#include "assistant/maintenance/supplies_contact_dlg.h"

#include <cstdlib>

#include "assistant/maintenance/assistant_folder.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/exports.h"
#include "utilities/key_messages.h"

namespace {

constexpr COLORREF kLinkColours = RGB(255, 255, 255);
constexpr COLORREF kPlainColours = 0;

CString ResourceText(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

HWND AssistantWindow() {
  CWnd* window = dynamic_cast<CWnd*>(g_pQWATabDlg);
  return window ? window->GetSafeHwnd() : nullptr;
}

const char* SerialNumber() {
  return g_pQWATabDlg ? g_pQWATabDlg->m_PortInfo.SerialNumber : "";
}

INKINFO* StatusInk() {
  return g_pQWATabDlg ? g_pQWATabDlg->m_InfoStruct.lpInk : nullptr;
}

void InitLabel(transbkstatic& label, UINT nTextId, bool bBold) {
  label.SetWindowText(ResourceText(nTextId));
  if (bBold) label.SetBold();
}

}  // namespace

BEGIN_MESSAGE_MAP(CInkSuppliesContactDlg, CQWADialog)
ON_BN_CLICKED(IDC_CLOSE, OnCloseContact)
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_SUPPLIES_HELP, OnHelpButton)
ON_BN_CLICKED(IDC_SUPPLIES_LINK, OnSuppliesLink)
ON_BN_CLICKED(IDC_RESELLER_LINK, OnResellerLink)
ON_BN_CLICKED(IDC_PHONE_LINK, OnPhoneLink)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CInkSuppliesContactDlg::CInkSuppliesContactDlg(CWnd* pParentWnd)
    : CQWADialog(IDD_SUPPLIES_CONTACT, pParentWnd) {
  m_Frame.AddPicture(m_SidePicture);
  m_Frame.AddButton(m_CloseButton);
  m_Frame.AddButton(m_HelpButton);
  // The links draw their own picture and text in the background pass.
  m_Frame.AddDrawing([this](CDC* pDC) {
    for (CGUIUrlLink* link : {&m_SuppliesLink, &m_ResellerLink})
      if (link->m_hWnd) link->DrawButton(pDC);
  });
  // The telephone link only where the product asks for it in exactly these words.
  m_Frame.AddDrawing([this](CDC* pDC) {
    if (m_PhoneLink.m_hWnd && QWANumberSetting("IDO_CONTACT_SUPPLIES_NUMBERS_BUTTON") == 1)
      m_PhoneLink.DrawButton(pDC);
  });
}

CInkSuppliesContactDlg::~CInkSuppliesContactDlg() = default;

void CInkSuppliesContactDlg::DoDataExchange(CDataExchange* pDX) {
  CQWADialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SIDE_PICTURE, m_SidePicture);
  DDX_Control(pDX, IDC_CLOSE, m_CloseButton);
  DDX_Control(pDX, IDC_SUPPLIES_HELP, m_HelpButton);
  DDX_Control(pDX, IDC_SUPPLIES_LINK, m_SuppliesLink);
  DDX_Control(pDX, IDC_RESELLER_LINK, m_ResellerLink);
  DDX_Control(pDX, IDC_PHONE_LINK, m_PhoneLink);
  DDX_Control(pDX, IDC_SUPPLIES_HEADING, m_Heading);
  DDX_Control(pDX, IDC_SUPPLIES_LABEL, m_Label);
  DDX_Control(pDX, IDC_SUPPLIES_LINK_LABEL, m_SuppliesLabel);
  DDX_Control(pDX, IDC_PHONE_LABEL, m_PhoneLabel);
  DDX_Control(pDX, IDC_SUPPLIES_NOTE, m_Note);
}

BOOL CInkSuppliesContactDlg::PreTranslateMessage(MSG* pMsg) {
  CQWAFrame::FilterKeys(pMsg, CQWAFrame::kReturnAsSpace);
  // Escape never closes the dialog; 27 is the Escape key only in keyboard messages.
  if (pMsg && utilities_keys::IsKeyMessage(pMsg->message) && pMsg->wParam == VK_ESCAPE) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

BOOL CInkSuppliesContactDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Frame.CreatePalette();
  m_strDllFolder = AssistantFolder();
  SetWindowText(ResourceText(IDS_HELP_WINDOW_TITLE));

  m_Heading.SetWindowText(ResourceText(IDS_SUPPLIES_HEADING));
  m_Heading.SetBold();
  m_Heading.SetSize(10 * std::atoi(ResourceText(IDS_HEADING_SIZE_SMALL)));
  m_CloseButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  m_CloseButton.SetWindowText(ResourceText(IDS_SUPPLIES_CLOSE));
  m_HelpButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  m_HelpButton.SetWindowText(ResourceText(IDS_SUPPLIES_HELP));
  const struct {
    CGUIUrlLink& link;
    UINT picture;
    COLORREF colours;
    UINT text;
  } links[] = {
      {m_ResellerLink, IDB_LINK, kLinkColours, IDS_RESELLER_LINK},
      {m_SuppliesLink, IDB_LINK, kLinkColours, IDS_SUPPLIES_LINK},
      {m_PhoneLink, IDB_PHONE_LINK, kPlainColours, IDS_PHONE_LINK},
  };
  for (const auto& l : links) {
    l.link.Initialize(l.picture, l.picture, l.picture, qwa_frame::kKeyColour, l.colours);
    l.link.SetTextStart(40, 0);
    l.link.SetWindowText(ResourceText(l.text));
  }
  m_PhoneLink.SetTextUnderline();
  InitLabel(m_Label, IDS_SUPPLIES_LABEL, true);
  InitLabel(m_SuppliesLabel, IDS_SUPPLIES_LINK_LABEL, true);
  InitLabel(m_PhoneLabel, IDS_PHONE_LABEL, true);
  InitLabel(m_Note, IDS_SUPPLIES_NOTE, false);
  m_SidePicture.Initialize(IDB_SIDE, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);

  if (QWANumberSetting("IDO_SUPPORT_CHM") == 0) m_HelpButton.ModifyStyle(0, WS_DISABLED);
  m_Frame.BringToFrontAtInit(CQWAFrame::kEveryErase);
  for (transbkstatic* label : {&m_Heading, &m_Label, &m_SuppliesLabel, &m_PhoneLabel})
    label->SetBkColor(RGB(255, 255, 255));

  if (QWAStringSetting("IDO_SUPPLIES_URL_OVERRIDE") == "1") {
    m_SuppliesLink.ShowWindow(SW_HIDE);
    m_SuppliesLabel.ShowWindow(SW_HIDE);
  }
  if (QWAStringSetting("IDO_RESELLER_URL_OVERRIDE") == "1") m_ResellerLink.ShowWindow(SW_HIDE);
  if (QWANumberSetting("IDO_CONTACT_SUPPLIES_NUMBERS_BUTTON") == 0) {
    m_PhoneLabel.ShowWindow(SW_HIDE);
    m_PhoneLink.ShowWindow(SW_HIDE);
  }
  return TRUE;
}

HBRUSH CInkSuppliesContactDlg::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  // The links are drawn by the background pass like the pictures: their windows leave them.
  if (pWnd && pWnd->m_hWnd)
    for (const CGUIUrlLink* link : {&m_SuppliesLink, &m_ResellerLink, &m_PhoneLink})
      if (link->m_hWnd == pWnd->m_hWnd) return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  return m_Frame.CtlColor(pWnd);
}

void CInkSuppliesContactDlg::OnCloseContact() {
  if (m_bModal) {
    EndDialog(0);
  } else {
    DestroyWindow();
    if (g_pQWATabDlg) g_pQWATabDlg->m_pSuppliesContactDlg = nullptr;
  }
  if (CQWAServices* window = g_pQWATabDlg) window->ShutDown(kCallerSuppliesContact);
}

void CInkSuppliesContactDlg::OnClose() {
  OnCloseContact();
}

void CInkSuppliesContactDlg::OnHelpButton() {
  CString help_file = m_strDllFolder + QWAStringSetting("IDO_QWA_HELPFILE");
  PlovaWinHelp(AssistantWindow(), help_file, qwa_frame::kHelpContext, IDH_SUPPLIES_CONTACT,
               SerialNumber(), 1);
}

void CInkSuppliesContactDlg::OnSuppliesLink() {
  m_SuppliesLink.FollowLink(QWAStringSetting("IDO_SUPPLIES_SUBURL"), StatusInk(), SerialNumber(),
                            0);
}

void CInkSuppliesContactDlg::OnResellerLink() {
  m_ResellerLink.FollowLink(QWAStringSetting("IDO_RESELLER_SUBURL"), SerialNumber(), 0);
}

void CInkSuppliesContactDlg::OnPhoneLink() {
  const CString page = m_strDllFolder + QWAStringSetting("IDO_QWA_SUPPLY_HELPFILE");
  m_PhoneLink.GotoURLManually(page, SW_SHOW);
}
