// The install page of one companion application and the progress dialog of an install run.
#include "assistant/backend/install_progress.h"

#include "assistant/backend/install_state.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"

using backend::Text;

namespace {

constexpr UINT_PTR kProgressTimer = 1;
constexpr UINT kTickMs = 600;
constexpr int kMessagesPerWait = 20;
constexpr DWORD kWaitMs = 100;
constexpr DWORD kShowFullMs = 500;
constexpr COLORREF kBarKey = 0x00FF00;

void StartClip(CAnimateCtrl& clip) {
  if (!clip.m_hWnd) return;
  clip.Open(IDR_BACKEND_WORKING_CLIP);
  clip.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1));
  clip.ShowWindow(SW_SHOW);
}

void StopClip(CAnimateCtrl& clip) {
  if (!clip.m_hWnd) return;
  clip.Stop();
  clip.Close();
}

}  // namespace

CString InstallProgressText(int n, bool bProgressDialog) {
  if (n < 1 || n > 5) n = 1;
  const UINT page_strings[] = {IDS_BACKEND_INSTALLING_APP1, IDS_BACKEND_INSTALLING_APP2,
                               IDS_BACKEND_INSTALLING_APP3, IDS_BACKEND_INSTALLING_APP4,
                               IDS_BACKEND_INSTALLING_APP5};
  const UINT dialog_strings[] = {IDS_BACKEND_PROGRESS_APP1, IDS_BACKEND_PROGRESS_APP2,
                                 IDS_BACKEND_PROGRESS_APP3, IDS_BACKEND_PROGRESS_APP4,
                                 IDS_BACKEND_PROGRESS_APP5};
  CString key;
  key.Format("IDO_PRELOAD_KEY_PROGRAM%dPROGRESSSTRING", n);
  const CString preload =
      g_pQWATabDlg ? g_pQWATabDlg->GetPreloadCustomValue(Text(key), Text("IDO_SECTIONNAME"))
                   : CString();
  if (!preload.IsEmpty() && preload != "Default" && preload != Text("IDO_NULLSTRING"))
    return preload;
  CString text;
  text.LoadString(bProgressDialog ? dialog_strings[n - 1] : page_strings[n - 1]);
  return text;
}

// ---- The install page ------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CInstallApp, CQWAPage)

BEGIN_MESSAGE_MAP(CInstallApp, CQWAPage)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CInstallApp::CInstallApp() : CQWAPage(IDD_BACKEND_INSTALL_APP) {
  m_Frame.AddPicture(m_Banner);
}

CInstallApp::~CInstallApp() = default;

void CInstallApp::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_PROGRESS_BANNER, m_Banner);
  DDX_Control(pDX, IDC_BACKEND_PROGRESS_TITLE, m_stcTitle);
  DDX_Control(pDX, IDC_BACKEND_PROGRESS_PROGRAM, m_stcProgram);
  DDX_Control(pDX, IDC_BACKEND_PROGRESS_CLIP, m_animWorking);
}

BOOL CInstallApp::OnInitDialog() {
  CQWAPage::OnInitDialog();
  CString title;
  title.LoadString(IDS_BACKEND_WINDOW_TITLE);
  SetWindowText(title);
  m_Frame.CreatePalette();
  m_Banner.Initialize(IDB_BACKEND_PROGRESS_SIDE, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  CString heading;
  m_stcTitle.GetWindowText(heading);
  m_stcTitle.SetWindowText(heading);
  m_stcTitle.SetBold();

  int* const installing[] = {&g_bInstallingApp1, &g_bInstallingApp2, &g_bInstallingApp3,
                             &g_bInstallingApp4, &g_bInstallingApp5};
  CString program;
  for (int n = 1; n <= 5; ++n) {
    if (!*installing[n - 1]) continue;
    program = InstallProgressText(n, false);
    m_stcProgram.SetWindowText(program);
    *installing[n - 1] = 0;
  }
  if (program != Text("IDO_NULLSTRING")) StartClip(m_animWorking);
  return TRUE;
}

void CInstallApp::OnDestroy() {
  StopClip(m_animWorking);
  CQWAPage::OnDestroy();
}

// ---- The progress dialog ---------------------------------------------------------------

BEGIN_MESSAGE_MAP(CInstallProgressDlg, CQWADialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CInstallProgressDlg::CInstallProgressDlg(int nTotal)
    : CQWADialog(IDD_BACKEND_PROGRESS, nullptr), m_nTotal(nTotal < 1 ? 1 : nTotal) {
  m_bModal = FALSE;
  m_Frame.AddPicture(m_Banner);
  m_Frame.AddDrawing([this](CDC* pDC) {
    if (m_barOverall.m_hWnd) m_barOverall.DrawProgressCtrl(pDC);
    if (m_barProgram.m_hWnd) m_barProgram.DrawProgressCtrl(pDC);
  });
}

CInstallProgressDlg::~CInstallProgressDlg() = default;

void CInstallProgressDlg::DoDataExchange(CDataExchange* pDX) {
  CQWADialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_PROGRESS_BANNER, m_Banner);
  DDX_Control(pDX, IDC_BACKEND_BAR_OVERALL, m_barOverall);
  DDX_Control(pDX, IDC_BACKEND_BAR_PROGRAM, m_barProgram);
  DDX_Control(pDX, IDC_BACKEND_PROGRESS_TITLE, m_stcTitle);
  DDX_Control(pDX, IDC_BACKEND_PROGRESS_PROGRAM, m_stcProgram);
  DDX_Control(pDX, IDC_BACKEND_PROGRESS_CLIP, m_animWorking);
}

BOOL CInstallProgressDlg::OnInitDialog() {
  CQWADialog::OnInitDialog();
  CString title;
  title.LoadString(IDS_BACKEND_WINDOW_TITLE);
  SetWindowText(title);
  m_Frame.CreatePalette();
  m_Banner.Initialize(IDB_BACKEND_PROGRESS_SIDE, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);

  // The bars' picture comes from the module that holds it.
  const HINSTANCE saved = AfxGetResourceHandle();
  const HINSTANCE pictures =
      AfxFindResourceHandle(MAKEINTRESOURCEA(IDB_BACKEND_PROGRESS_BAR), MAKEINTRESOURCEA(2));
  if (pictures) AfxSetResourceHandle(pictures);
  for (CBitmapProgressCtrl* bar : {&m_barOverall, &m_barProgram}) {
    bar->SetFillDirection(1);
    bar->InitializeBmp(IDB_BACKEND_PROGRESS_BAR, kBarKey);
    bar->SetShowText(0);
  }
  AfxSetResourceHandle(saved);

  m_stcTitle.SetBold();
  StartClip(m_animWorking);
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  m_bFirstErase = true;
  return TRUE;
}

BOOL CInstallProgressDlg::OnEraseBkgnd(CDC* pDC) {
  if (m_bFirstErase) {
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    m_bFirstErase = false;
  }
  return CQWADialog::OnEraseBkgnd(pDC);
}

BOOL CInstallProgressDlg::PreTranslateMessage(MSG* pMsg) {
  // The dialog ends only with its run: Escape and Enter do not close it.
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN))
    return TRUE;
  return CQWADialog::PreTranslateMessage(pMsg);
}

void CInstallProgressDlg::InvalidateBar(CBitmapProgressCtrl& bar) {
  if (!m_hWnd || !bar.m_hWnd) return;
  ::InvalidateRgn(m_hWnd, bar.GetClipRgn(), TRUE);
}

HBRUSH CInstallProgressDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // The bars are drawn by the background pass: their own paint leaves it showing.
  if (pWnd && (pWnd->m_hWnd == m_barOverall.m_hWnd || pWnd->m_hWnd == m_barProgram.m_hWnd)) {
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  }
  return CQWADialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CInstallProgressDlg::InvalidateControl(CWnd& control) {
  if (!m_hWnd || !control.m_hWnd) return;
  CRect rect;
  control.GetWindowRect(&rect);
  ScreenToClient(&rect);
  InvalidateRect(&rect, TRUE);
}

void CInstallProgressDlg::RestartProgramBar() {
  m_nPos = 0;
  if (m_barProgram.m_hWnd) m_barProgram.SetPos(0);
  CString text;
  text.Format("%s %d", static_cast<const char*>(m_strProgramText), m_nPass);
  if (m_stcProgram.m_hWnd) m_stcProgram.SetWindowText(text);
  // The transparent text's old letters go with the background under them.
  InvalidateControl(m_stcProgram);
  InvalidateControl(m_barProgram);
}

void CInstallProgressDlg::StartProgram(int nProgram) {
  m_strProgramText = InstallProgressText(nProgram, true);
  m_nPass = 1;
  RestartProgramBar();
  if (m_hWnd) m_nTimer = SetTimer(kProgressTimer, kTickMs, nullptr);
}

void CInstallProgressDlg::OnTimer(UINT_PTR /*nIDEvent*/) {
  ++m_nPos;
  if (m_nPos == m_nRange) {
    if (m_bRepeat) {
      ++m_nPass;
      RestartProgramBar();
    } else {
      m_bProgramDone = true;
    }
    return;
  }
  if (m_barProgram.m_hWnd) m_barProgram.SetPos(m_nPos);
  InvalidateBar(m_barProgram);
}

void CInstallProgressDlg::FinishProgram() {
  m_bRepeat = false;
  if (m_nPos < 99) m_nPos = 99;
  // Only a running timer completes the bar; without one the run goes on at once.
  while (m_nTimer && !m_bProgramDone) {
    for (int i = 0; i < kMessagesPerWait; ++i) {
      MSG message{};
      if (!::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) break;
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
    if (!m_bProgramDone) ::Sleep(kWaitMs);
  }
  if (m_barOverall.m_hWnd) m_barOverall.SetPos(m_nNextStep * 100 / m_nTotal);
  ++m_nNextStep;
  InvalidateBar(m_barOverall);
  if (m_nTimer && m_hWnd) KillTimer(m_nTimer);
  m_nTimer = 0;
  if (m_nNextStep > m_nTotal) {
    if (m_barProgram.m_hWnd) m_barProgram.SetPos(m_nPos);
    InvalidateBar(m_barProgram);
    if (m_hWnd) UpdateWindow();
    ::Sleep(kShowFullMs);
  } else {
    m_bRepeat = true;
    m_bProgramDone = false;
  }
}

void CInstallProgressDlg::OnDestroy() {
  if (m_nTimer) KillTimer(m_nTimer);
  m_nTimer = 0;
  StopClip(m_animWorking);
  CQWADialog::OnDestroy();
}
