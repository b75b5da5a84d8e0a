// The start pages' shared controls and the steps both take.
#include "assistant/maintenance/align_intro.h"

#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/ink_display.h"

void CAlignIntro::Register(CQWAFrame& frame) {
  frame.AddPicture(m_Picture);
  frame.AddPicture(m_Logo);
  frame.AddButton(m_CloseButton);
  frame.AddButton(m_PrintButton);
}

void CAlignIntro::Exchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_PRINT, m_PrintButton);
  DDX_Control(pDX, IDC_CLOSE, m_CloseButton);
  DDX_Control(pDX, IDC_ALIGN_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_ALIGN_LOGO, m_Logo);
  DDX_Control(pDX, IDC_ALIGN_HEADING, m_Heading);
  DDX_Control(pDX, IDC_ALIGN_TITLE, m_Title);
  DDX_Control(pDX, IDC_ALIGN_TEXT1, m_Text1);
  DDX_Control(pDX, IDC_ALIGN_TEXT2, m_Text2);
  DDX_Control(pDX, IDC_ALIGN_TEXT3, m_Text3);
  DDX_Control(pDX, IDC_ALIGN_MEDIA_TEXT, m_MediaText);
}

void CAlignIntro::SetText(transbkstatic& text, UINT nTextId) {
  CString value;
  value.LoadString(nTextId);
  text.SetWindowText(value);
}

bool CAlignIntro::ShowsMediaText(const STATUSINFO& status) {
  const DWORD quality = QWANumberSetting("IDO_AUTOMEDIASENSE_AUTOQUALITY");
  if (quality == 1) return status.iMedia != 0;
  return quality != 2;
}

void CAlignIntro::Initialize(DWORD dwInkStyle, const INKINFO& ink, const STATUSINFO& status) {
  m_Picture.Initialize(IDB_ALIGN_START, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_Logo.Initialize(IDB_ALIGN_LOGO, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  for (CGUIButton* button : {&m_PrintButton, &m_CloseButton}) {
    button->Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
    button->SetOverlap(1);
  }
  SetText(m_Heading, dwInkStyle == 1 ? IDS_ALIGN_START_HEADING_INK1 : IDS_ALIGN_START_HEADING);
  m_Heading.SetBold();
  m_Heading.SetTextColor(0);
  CQWAFrame::InitHeading(m_Title, IDS_ALIGN_START_TITLE, 0);
  SetText(m_Text1, IDS_ALIGN_START_TEXT1);
  SetText(m_Text2, IDS_ALIGN_START_TEXT2);
  SetText(m_Text3, dwInkStyle == 1 ? IDS_ALIGN_START_TEXT3_INK1 : IDS_ALIGN_START_TEXT3);
  if (ShowsMediaText(status)) {
    SetText(m_MediaText, IDS_ALIGN_START_MEDIA);
    m_MediaText.SetBold();
  } else {
    m_MediaText.ShowWindow(SW_HIDE);
  }
  CGUIInkDisplay display;
  INKINFO copy = ink;
  display.SetInkInfo(&copy, nullptr);
  if (display.AnyForceAlignSet()) m_CloseButton.ShowWindow(SW_HIDE);
}

void SendInkStyle1AlignCommand() {
  if (!g_pQWATabDlg) return;
  BYTE command[sizeof kInkStyle1AlignCommand];
  std::copy(std::begin(kInkStyle1AlignCommand), std::end(kInkStyle1AlignCommand), command);
  g_pQWATabDlg->DoCallback(CBSendBytes, command, sizeof command, 0);
}

void ClearOptionalAlignment(INKINFO* pRecord) {
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return;
  CGUIInkDisplay display;
  display.SetInkInfo(&window->m_InkInfo, nullptr);
  if (!display.AnyOptionalAlignSet()) return;
  window->m_InkInfo.iCart1AlignRequired = 0;
  window->m_InkInfo.iCart2AlignRequired = 0;
  window->DoCallback(CBResetChangeCount, pRecord ? pRecord : &window->m_InkInfo, 0, 0);
}
