// The download progress window.
#include "update/update_progress_dlg.h"

#include "update/upd_globals.h"

namespace {

constexpr int kLastMinuteSeconds = 60;

}  // namespace

BEGIN_MESSAGE_MAP(CUpdateProgressDlg, CUpdDialog)
ON_COMMAND(IDCANCEL, OnCancelDownload)
END_MESSAGE_MAP()

CUpdateProgressDlg::CUpdateProgressDlg() : CUpdDialog(IDD_UPDATE_PROGRESS) {}

CUpdateProgressDlg::~CUpdateProgressDlg() {
  if (m_Animation.m_hWnd && ::IsWindow(m_Animation.m_hWnd)) m_Animation.Close();
}

void CUpdateProgressDlg::DoDataExchange(CDataExchange* pDX) {
  CUpdDialog::DoDataExchange(pDX);
  Bind(pDX, IDCANCEL, m_Cancel);
  Bind(pDX, IDC_UPD_BACKGROUND, m_Background);
  Bind(pDX, IDC_UPD_BANNER, m_Banner);
  Bind(pDX, IDC_UPD_PROGRESS_PICTURE, m_Picture);
  Bind(pDX, IDC_UPD_PICTURE, m_DonePicture);
  Bind(pDX, IDC_UPD_TITLE, m_Title);
  Bind(pDX, IDC_UPD_PROGRESS_HEADING, m_Heading);
  Bind(pDX, IDC_UPD_STATUS_LINE, m_Status);
  Bind(pDX, IDC_UPD_FILE_LINE, m_File);
  Bind(pDX, IDC_UPD_TIME_LINE, m_Time);
  Bind(pDX, IDC_UPD_PROGRESS_BAR, m_Bar);
  Bind(pDX, IDC_UPD_ANIMATION, m_Animation);
}

BOOL CUpdateProgressDlg::OnInitDialog() {
  CUpdDialog::OnInitDialog();
  m_bItemsShown = m_bClipPlaying = m_bDoneShown = 0;
  InitPicture(m_Background, IDB_UPD_BACKGROUND, CTransStaticBmp::AtOrigin);
  InitPicture(m_Picture, IDB_UPD_PROGRESS_PICTURE, CTransStaticBmp::InPlace);
  InitPicture(m_Banner, IDB_UPD_BANNER, CTransStaticBmp::AtOrigin);
  InitPicture(m_DonePicture, IDB_UPD_PICTURE, CTransStaticBmp::InPlace);
  InitButton(m_Cancel, IDB_UPD_BUTTON, IDB_UPD_BUTTON_PRESSED);
  ReadMnemonics({IDCANCEL});
  InitTitle(m_Title);
  if (m_Heading.m_hWnd) m_Heading.SetBold();
  CreatePalette();
  if (!m_WhiteBrush.m_hObject) m_WhiteBrush.CreateSolidBrush(RGB(255, 255, 255));
  m_rcStatusArea = ControlRect(IDC_UPD_STATUS_AREA);
  return TRUE;
}

void CUpdateProgressDlg::DrawControls(CDC* pDC) {
  for (CTransStaticBmp* picture : {&m_Background, &m_Picture, &m_Banner})
    if (picture->m_hWnd) picture->DrawBmp(pDC);
  if (m_Cancel.m_hWnd) m_Cancel.DrawButton(pDC);
  if (m_bDoneShown && m_DonePicture.m_hWnd) m_DonePicture.DrawBmp(pDC);
}

HBRUSH CUpdateProgressDlg::ControlBrush(CDC*, CWnd*, UINT) {
  return static_cast<HBRUSH>(m_WhiteBrush.m_hObject);
}

CString CUpdateProgressDlg::Text(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

CString CUpdateProgressDlg::TimeLeftText(int32_t nSecondsLeft) {
  CString number;
  if (nSecondsLeft <= kLastMinuteSeconds) {
    number.Format("%d", nSecondsLeft);
    return Text(IDS_UPD_TIME_LEFT) + " " + number + " " + Text(IDS_UPD_SECONDS);
  }
  number.Format("%d", nSecondsLeft / 60);
  return Text(IDS_UPD_TIME_LEFT) + " " + number + " " + Text(IDS_UPD_MINUTES);
}

void CUpdateProgressDlg::ShowItems(bool bShow) {
  // The style alone: the status area's repaint after the report brings the change on screen.
  for (int id : {IDC_UPD_PROGRESS_BAR, IDC_UPD_FILE_LINE, IDC_UPD_TIME_LINE})
    if (CWnd* control = GetDlgItem(id))
      bShow ? control->ModifyStyle(0, WS_VISIBLE) : control->ModifyStyle(WS_VISIBLE, 0);
}

void CUpdateProgressDlg::StopAnimation() {
  if (m_Animation.m_hWnd) {
    m_Animation.Stop();
    m_Animation.Close();
    m_Animation.ShowWindow(SW_HIDE);
  }
  m_bClipPlaying = 0;
}

void CUpdateProgressDlg::PlayClip(UINT nClipId) {
  if (!m_Animation.m_hWnd) return;
  m_Animation.Open(nClipId);
  m_Animation.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1));
  m_Animation.ShowWindow(SW_SHOW);
}

void CUpdateProgressDlg::RemoveDonePicture() {
  if (!m_bDoneShown) return;
  m_bDoneShown = 0;
  RepaintControl(IDC_UPD_PICTURE);
}

void CUpdateProgressDlg::UpdateProgress(int32_t nPercent, const char* pszFileName, int32_t nStage,
                                        int32_t nSecondsLeft) {
  if (nStage < 1 || nStage > 5) {
    UpdTrace("UPD progress report of an unknown stage ignored");
    return;
  }
  CString number;
  switch (nStage) {
    case 1:
      if (m_bItemsShown) ShowItems(false), m_bItemsShown = 0;
      m_bConfirmCancel = 0;
      StopAnimation();
      RemoveDonePicture();
      m_Status.SetWindowText(Text(IDS_UPD_CONNECTING));
      break;
    case 2:
      if (!m_bItemsShown) {
        ShowItems(true);
        m_bItemsShown = 1;
        if (m_Animation.m_hWnd) m_Animation.Close();
      }
      m_bConfirmCancel = 1;
      RemoveDonePicture();
      if (!m_bClipPlaying) {
        m_bClipPlaying = 1;
        PlayClip(IDR_UPD_CLIP_DOWNLOAD);
      }
      if (m_Bar.m_hWnd) m_Bar.SetPos(nPercent);
      number.Format("%d", nPercent);
      m_Status.SetWindowText(Text(IDS_UPD_DOWNLOADED) + " " + number + "% " +
                             Text(IDS_UPD_COMPLETE));
      m_File.SetWindowText(Text(IDS_UPD_FILE) + " " + (pszFileName ? pszFileName : ""));
      m_Time.SetWindowText(TimeLeftText(nSecondsLeft));
      break;
    case 3:
      if (m_bItemsShown) {
        ShowItems(false);
        m_bItemsShown = 0;
        if (m_Animation.m_hWnd) m_Animation.Close();
      }
      m_bConfirmCancel = 1;
      PlayClip(IDR_UPD_CLIP_INSTALL);
      m_bClipPlaying = 0;
      RemoveDonePicture();
      m_Status.SetWindowText(Text(IDS_UPD_INSTALLING));
      break;
    case 4:
      if (m_bItemsShown) ShowItems(false), m_bItemsShown = 0;
      StopAnimation();
      m_bConfirmCancel = 1;
      RemoveDonePicture();
      m_Status.SetWindowText(Text(IDS_UPD_VERIFYING));
      break;
    case 5:
      if (m_bItemsShown) {
        for (int id : {IDC_UPD_PROGRESS_BAR, IDC_UPD_TIME_LINE})
          if (CWnd* control = GetDlgItem(id)) control->ModifyStyle(WS_VISIBLE, 0);
        m_bItemsShown = 0;
      }
      m_bConfirmCancel = 0;
      if (CWnd* file = GetDlgItem(IDC_UPD_FILE_LINE)) file->ModifyStyle(0, WS_VISIBLE);
      if (!m_bDoneShown) {
        m_bDoneShown = 1;
        RepaintControl(IDC_UPD_PICTURE);
      }
      StopAnimation();
      m_Status.SetWindowText(Text(IDS_UPD_DONE));
      m_File.SetWindowText(Text(IDS_UPD_DONE_DETAIL));
      break;
  }
  if (m_Cancel.m_hWnd) {
    m_Cancel.SetWindowText(Text(nStage == 1 || nStage == 5 ? IDS_UPD_CLOSE : IDS_UPD_CANCEL));
    RepaintControl(IDCANCEL);
  }
  InvalidateRect(&m_rcStatusArea, TRUE);
}

void CUpdateProgressDlg::OnMnemonic(int nSlot) {
  if (nSlot == 0) OnCancelDownload();
}

void CUpdateProgressDlg::OnCancelDownload() {
  if (m_bConfirmCancel && m_CancelDlg.DoModal() == 0) return;
  // The window goes first: the host may open a new one from its callback.
  if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
  UpdCallHost(m_pfnHostCallback, UPD_CB_CANCEL_DOWNLOAD, nullptr);
}
