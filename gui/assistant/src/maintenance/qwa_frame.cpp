// The frame shared by the assistant's pages and dialogs.
#include "assistant/maintenance/qwa_frame.h"

#include <algorithm>
#include <cstdlib>

#include "afxcmn.h"
#include "assistant/maintenance/assistant_folder.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/exports.h"
#include "utilities/key_messages.h"
#include "utilities/mem_dc.h"

namespace {

constexpr UINT kTopmostAtInit = SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW;
constexpr UINT kNotTopmostAtErase = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
constexpr UINT kOnceFlags = SWP_NOSIZE | SWP_NOMOVE;

HBRUSH WhiteBrush() {
  return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

}  // namespace

void CQWAFrame::AddPicture(CTransStaticBmp& picture) {
  m_Pictures.push_back(&picture);
  m_Drawings.push_back([&picture](CDC* pDC) {
    if (picture.m_hWnd) picture.DrawBmp(pDC);
  });
}

void CQWAFrame::AddPicture(CTransStaticBmp& picture, const BYTE& bDrawn) {
  m_Pictures.push_back(&picture);
  m_Drawings.push_back([&picture, &bDrawn](CDC* pDC) {
    if (bDrawn && picture.m_hWnd) picture.DrawBmp(pDC);
  });
}

void CQWAFrame::AddButton(CGUIButton& button) {
  m_Buttons.push_back(&button);
  m_Drawings.push_back([&button](CDC* pDC) {
    if (button.m_hWnd) button.DrawButton(pDC);
  });
}

void CQWAFrame::AddOwnButton(COwnButton& button) {
  m_OwnButtons.push_back(&button);
}

void CQWAFrame::AddDrawing(std::function<void(CDC*)> draw) {
  m_Drawings.push_back(std::move(draw));
}

bool CQWAFrame::DrawsControl(const CWnd* pControl) const {
  if (!pControl || !pControl->m_hWnd) return false;
  const auto same = [pControl](const CWnd* control) { return control->m_hWnd == pControl->m_hWnd; };
  return std::any_of(m_Pictures.begin(), m_Pictures.end(), same) ||
         std::any_of(m_Buttons.begin(), m_Buttons.end(), same);
}

void CQWAFrame::CreatePalette() {
  m_Palette.CreatePalette256(IDB_PALETTE);
}

void CQWAFrame::SelectPalette(CDC* pDC) {
  if (!pDC || pDC->GetDeviceCaps(SIZEPALETTE) != 256) return;
  if (!m_Palette.GetPalette()->m_hObject) return;
  pDC->SelectPalette(m_Palette.GetPalette(), FALSE);
  pDC->RealizePalette();
}

void CQWAFrame::DrawControls(CDC* pDC) {
  CRect client;
  m_Window.GetClientRect(client);
  SelectPalette(pDC);
  pDC->FillRect(client, CBrush::FromHandle(WhiteBrush()));
  for (const auto& draw : m_Drawings) draw(pDC);
}

BOOL CQWAFrame::EraseBackground(CDC* pDC) {
  DropTopmostAtErase();
  if (!pDC) return FALSE;
  if (m_bDirectErase) {
    DrawControls(pDC);
  } else {
    CRect client;
    m_Window.GetClientRect(client);
    CMemDC memory(pDC, client);
    DrawControls(&memory);
  }
  return FALSE;
}

void CQWAFrame::DrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (!lpDrawItemStruct) return;
  SelectPalette(CDC::FromHandle(lpDrawItemStruct->hDC));
  for (CGUIButton* button : m_Buttons)
    if (button->m_hWnd && button->GetDlgCtrlID() == nIDCtl) button->DrawItem(lpDrawItemStruct);
  for (COwnButton* button : m_OwnButtons)
    if (button->m_hWnd && button->GetDlgCtrlID() == nIDCtl) button->DrawItem(lpDrawItemStruct);
}

HBRUSH CQWAFrame::CtlColor(CWnd* pControl) const {
  // The places the background pass draws are left to it.
  if (DrawsControl(pControl)) return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  return WhiteBrush();
}

void CQWAFrame::OnPaletteChanged(CWnd* pFocusWnd) {
  if (pFocusWnd && pFocusWnd->m_hWnd == m_Window.m_hWnd) return;
  m_Window.Invalidate(TRUE);
}

BOOL CQWAFrame::OnQueryNewPalette() {
  m_Window.Invalidate(TRUE);
  return TRUE;
}

BOOL CQWAFrame::FilterKeys(MSG* pMsg, int nRules) {
  if (!pMsg) return FALSE;
  const WPARAM key = pMsg->wParam;
  if ((nRules & kSwallowPageKeys) && pMsg->message == WM_KEYDOWN &&
      (key == VK_TAB || key == VK_PRIOR || key == VK_NEXT) && ::GetAsyncKeyState(VK_CONTROL) < 0)
    return TRUE;
  if ((nRules & kSwallowAltF4) && pMsg->message == WM_SYSKEYDOWN &&
      ((key == VK_F4 && ::GetKeyState(VK_MENU) < 0) ||
       (key == VK_MENU && ::GetKeyState(VK_F4) < 0)))
    return TRUE;
  // Only in keyboard messages is 13 the Return key: elsewhere it is a timer id or mouse flags.
  if ((nRules & kReturnAsSpace) && utilities_keys::IsKeyMessage(pMsg->message) && key == VK_RETURN)
    pMsg->wParam = VK_SPACE;
  return FALSE;
}

void CQWAFrame::InitHelpButton(CGUIButton& button) {
  button.Initialize(IDB_HELP, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
  if (g_QWAProduct.CompareSetting("IDO_SUPPORT_CHM", DWORD{0})) {
    button.Initialize(IDB_HELP_UNAVAILABLE, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
    button.ModifyStyle(0, WS_DISABLED);
  }
}

void CQWAFrame::InitHelpButton(COwnButton& button) {
  button.Initialize(IDB_HELP, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
  if (g_QWAProduct.CompareSetting("IDO_SUPPORT_CHM", DWORD{0})) {
    button.Initialize(IDB_HELP_UNAVAILABLE, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
    button.ModifyStyle(0, WS_DISABLED);
  }
}

void CQWAFrame::InitHeading(transbkstatic& heading, UINT nTextId, COLORREF crText) {
  CString text;
  text.LoadString(nTextId);
  heading.SetWindowText(text);
  heading.SetBold();
  CString size;
  size.LoadString(IDS_HEADING_SIZE);
  heading.SetSize(10 * std::atoi(size));
  heading.SetTextColor(crText);
}

void CQWAFrame::InitNumberBox(CEdit& box) {
  box.LimitText(2);
}

void CQWAFrame::SetSpinRange(CWnd& window, int nSpinId, short nLower, short nUpper) {
  CWnd* control = window.GetDlgItem(nSpinId);
  if (!control || !control->m_hWnd) return;
  CSpinButtonCtrl spin;
  spin.Attach(control->m_hWnd);
  spin.SetRange(nLower, nUpper);
  spin.Detach();
}

void CQWAFrame::ShowHelp(int nTopic) {
  ShowFolderHelp("IDO_QWA_HELPFILE", nTopic);
}

CQWAServices* CQWAFrame::FreshStatus(int* pnReady) {
  *pnReady = 0;
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return nullptr;
  const DWORD port = window->m_PortInfo.iPortType;
  if (!window->m_bBidiEnabled && (port == 1 || port == 2)) {
    *pnReady = 1;
    return nullptr;
  }
  window->DoCallback(CBGetStatus, &window->m_InfoStruct, 0, 0);
  // A host that closed the assistant from its callback leaves nothing to ask.
  return g_pQWATabDlg;
}

int CQWAFrame::IsPrinterReady() {
  int ready = 0;
  CQWAServices* window = FreshStatus(&ready);
  if (!window) return ready;
  return window->CheckPrinterState() ? 1 : 0;
}

void CQWAFrame::BringToFrontAtInit(BringToFront form) {
  m_eBringToFront = form;
  if (form == kEveryErase) {
    ::SetWindowPos(m_Window.m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, kTopmostAtInit);
  } else if (form == kOnce) {
    ::SetWindowPos(m_Window.m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, kOnceFlags);
    m_bTopmostPending = true;
  }
}

void CQWAFrame::DropTopmostAtErase() {
  if (m_eBringToFront == kEveryErase) {
    ::SetWindowPos(m_Window.m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, kNotTopmostAtErase);
  } else if (m_eBringToFront == kOnce && m_bTopmostPending) {
    m_bTopmostPending = false;
    ::SetWindowPos(m_Window.m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, kOnceFlags);
  }
}
