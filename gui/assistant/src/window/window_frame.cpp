// The assistant window's frame: its dialog set-up, painting and palettes, the six tab buttons'
// commands, the keyboard filter and the help of the page shown.
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/qwa_tab_sheet.h"
#include "assistant/resource_ids.h"
#include "utilities/exports.h"
#include "utilities/key_messages.h"
#include "utilities/mem_dc.h"

namespace {

constexpr UINT kTabButtonMessage = 0x041D;
constexpr WORD kTroubleshootingUsage = 0x6012;
constexpr DWORD kHelpContext = 15;
constexpr int kTroubleshootingPage = 2;
const int kHelpTopics[6] = {208, 202, 203, 204, 205, 206};

HBRUSH WhiteBrush() {
  return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

}  // namespace

void CQWATabDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  CWnd* controls[] = {&m_HomeButton, &m_FeaturesButton, &m_TroubleshootingButton,
                      &m_InkButton,  &m_ContactButton,  &m_AdvancedButton};
  const int ids[] = {IDC_TAB_HOME, IDC_TAB_FEATURES, IDC_TAB_TROUBLESHOOTING,
                     IDC_TAB_INK,  IDC_TAB_CONTACT,  IDC_TAB_ADVANCED};
  auto bind = [&](int id, CWnd& control) {
    // A template without the control leaves the member without a window.
    if (!control.m_hWnd && ::GetDlgItem(m_hWnd, id)) DDX_Control(pDX, id, control);
  };
  for (int i = 0; i < 6; ++i) bind(ids[i], *controls[i]);
  bind(IDC_QWA_BACKGROUND, m_BackgroundBmp);
  bind(IDC_QWA_SECOND_PICTURE, m_SecondBmp);
}

BOOL CQWATabDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  int average = 0;
  if (CDC* dc = GetDC()) {
    TEXTMETRICA metrics{};
    dc->GetTextMetrics(&metrics);
    average = metrics.tmAveCharWidth;
    ReleaseDC(dc);
  }
  if (m_ContactButton.m_hWnd) {
    CRect place;
    m_ContactButton.GetWindowRect(place);
    ScreenToClient(place);
    m_ContactButton.MoveWindow(place.left, place.top, place.Width() + average / 4, place.Height());
  }
  return 1;
}

BOOL CQWATabDlg::PreTranslateMessage(MSG* pMsg) {
  // Only in keyboard messages is 13 the Return key: elsewhere it is a timer id or mouse flags.
  if (pMsg && utilities_keys::IsKeyMessage(pMsg->message) && pMsg->wParam == VK_RETURN)
    pMsg->wParam = VK_SPACE;
  CQWATabSheet* sheet = TabSheet();
  if (sheet && sheet->m_hWnd && sheet->GetCurrentPage() == kTroubleshootingPage &&
      sheet->m_pTroubleshootingPage)
    return sheet->m_pTroubleshootingPage->PreTranslateMessage(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

void CQWATabDlg::RealizePalette(CDC* pDC, bool bAnyDisplay) {
  if (!pDC || !m_Palette.GetPalette()->m_hObject) return;
  if (!bAnyDisplay && pDC->GetDeviceCaps(SIZEPALETTE) != 256) return;
  pDC->SelectPalette(m_Palette.GetPalette(), FALSE);
  pDC->RealizePalette();
}

BOOL CQWATabDlg::OnEraseBkgnd(CDC* pDC) {
  if (!pDC) return FALSE;
  CRect client;
  GetClientRect(client);
  {
    CMemDC memory(pDC, client);
    RealizePalette(&memory, false);
    memory.FillRect(client, CBrush::FromHandle(WhiteBrush()));
    if (m_BackgroundBmp.m_hWnd) m_BackgroundBmp.DrawBmp(&memory);
    if (m_HomeButton.m_hWnd) m_HomeButton.InitializeHoverState(&memory);
  }
  for (CQWAButton* button : TabButtons)
    if (button->m_hWnd) button->SendMessage(kTabButtonMessage, 0, 0);
  return FALSE;
}

void CQWATabDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (!lpDrawItemStruct) return;
  RealizePalette(CDC::FromHandle(lpDrawItemStruct->hDC), false);
  for (CQWAButton* button : TabButtons)
    if (button->m_hWnd && button->GetDlgCtrlID() == nIDCtl) button->DrawItem(lpDrawItemStruct);
}

HBRUSH CQWATabDlg::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  // The skin's and the second picture's places are the background pass's to draw.
  if (pWnd && pWnd->m_hWnd &&
      (pWnd->m_hWnd == m_BackgroundBmp.m_hWnd || pWnd->m_hWnd == m_SecondBmp.m_hWnd))
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  return WhiteBrush();
}

void CQWATabDlg::OnSysColorChange() {
  CDC* dc = GetDC();
  if (!dc) return;
  RealizePalette(dc, true);
  ReleaseDC(dc);
}

void CQWATabDlg::OnPaletteChanged(CWnd* pFocusWnd) {
  if (pFocusWnd && pFocusWnd->m_hWnd == m_hWnd) return;
  OnSysColorChange();
  Invalidate(TRUE);
}

BOOL CQWATabDlg::OnQueryNewPalette() {
  OnSysColorChange();
  Invalidate(TRUE);
  return 1;
}

// ---- Tab buttons ---------------------------------------------------------------------------

void CQWATabDlg::InvalidateActiveTabButton() {
  CQWATabSheet* sheet = TabSheet();
  if (!sheet || !sheet->m_hWnd) return;
  const int page = sheet->GetCurrentPage();
  if (page < 0 || page > 5 || !TabButtons[page]->m_hWnd) return;
  CRect place;
  TabButtons[page]->GetWindowRect(place);
  ScreenToClient(place);
  InvalidateRect(place, TRUE);
}

void CQWATabDlg::OnTab(int nPage) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (nPage == kTroubleshootingPage)
    g_QWATracker.WriteData(kTroubleshootingUsage, m_PortInfo.SerialNumber);
  CQWATabSheet* sheet = TabSheet();
  if (!sheet || !sheet->m_hWnd || sheet->GetCurrentPage() == nPage) return;
  const int tips = nPage == 0 ? 1 : 0;
  for (int i = 0; i < 6; ++i) {
    if (!TabButtons[i]->m_hWnd) continue;
    if (i == nPage)
      TabButtons[i]->LowerButton(0);
    else
      TabButtons[i]->RaiseButton(tips);
  }
  InvalidateActiveTabButton();
  SetTabToolTipsDown(tips);
  for (int i = 0; i < 6; ++i) {
    CQWAButton* button = TabButtons[i];
    if (!button->m_hWnd) continue;
    if (i == nPage)
      button->ModifyStyle(0, WS_TABSTOP);
    else if (nPage == 1 && i == 0)
      button->ModifyStyle(WS_GROUP | WS_TABSTOP, 0);
    else
      button->ModifyStyle(WS_TABSTOP, 0);
  }
  sheet->ShowPageNumber(nPage);
}

void CQWATabDlg::OnHomeTab() {
  OnTab(0);
}
void CQWATabDlg::OnFeaturesTab() {
  OnTab(1);
}
void CQWATabDlg::OnTroubleshootingTab() {
  OnTab(2);
}
void CQWATabDlg::OnInkTab() {
  OnTab(3);
}
void CQWATabDlg::OnContactTab() {
  OnTab(4);
}
void CQWATabDlg::OnAdvancedTab() {
  OnTab(5);
}

// ---- Help ----------------------------------------------------------------------------------

void CQWATabDlg::ShowTabHelp() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const CString help_file = GetModuleFolder() + QWAStringSetting("IDO_QWA_HELPFILE");
  CQWATabSheet* sheet = TabSheet();
  const int page = sheet && sheet->m_hWnd ? sheet->GetActiveIndex() : -1;
  if (page < 0 || page > 5) return;
  PlovaWinHelp(sheet->m_hWnd, help_file, kHelpContext, kHelpTopics[page], m_PortInfo.SerialNumber,
               1);
  g_QWASpy.OutputData(CString("CHM file path:"));
  g_QWASpy.OutputData(help_file);
}

BOOL CQWATabDlg::OnHelpInfo(HELPINFO* pHelpInfo) {
  if (auto* window = dynamic_cast<CQWATabDlg*>(g_pQWATabDlg)) window->ShowTabHelp();
  return CDialog::OnHelpInfo(pHelpInfo);
}
