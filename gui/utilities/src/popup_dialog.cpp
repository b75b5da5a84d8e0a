// PopupDialog: the bubble's texts and its background picture, drawn in the background pass.
#include "utilities/popup_dialog.h"

IMPLEMENT_DYNAMIC(PopupDialog, CDialog)

BEGIN_MESSAGE_MAP(PopupDialog, CDialog)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

PopupDialog::PopupDialog(CWnd* pParent) : CDialog(static_cast<UINT>(0), pParent) {
  m_lpszTemplateName = nullptr;
}

PopupDialog::~PopupDialog() {
  m_background.DestroyWindow();
  m_message.DestroyWindow();
  m_title.DestroyWindow();
  DestroyWindow();
}

void PopupDialog::SetResourceIds(UINT nTemplateId, UINT nId2, UINT nId3) {
  m_nTemplateID = nTemplateId;
  m_nResourceID2 = nId2;
  m_nResourceID3 = nId3;
  m_lpszTemplateName = MAKEINTRESOURCEA(nTemplateId);
  m_nIDHelp = nTemplateId;
}

void PopupDialog::SetTitle(CString strTitle) {
  if (::IsWindow(m_title.m_hWnd)) m_title.SetWindowText(strTitle);
}

void PopupDialog::SetMessage(CString strMessage) {
  if (::IsWindow(m_message.m_hWnd)) m_message.SetWindowText(strMessage);
}

void PopupDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTitleId, m_title);
  DDX_Control(pDX, kMessageId, m_message);
  DDX_Control(pDX, kBackgroundId, m_background);
}

BOOL PopupDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_message.SetTextColor(::GetSysColor(COLOR_INFOTEXT));
  return TRUE;
}

BOOL PopupDialog::OnEraseBkgnd(CDC* pDC) {
  m_background.Initialize(m_bLarge == 1 ? kLargeBubble : kNormalBubble, RGB(0, 255, 0),
                          CTransStaticBmp::AtOrigin);
  m_background.DrawBmp(pDC);
  return FALSE;
}
