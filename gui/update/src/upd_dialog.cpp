// The frame of the web update's windows.
#include "update/upd_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "utilities/mem_dc.h"

BEGIN_MESSAGE_MAP(CUpdDialog, CDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
ON_WM_SYSCOLORCHANGE()
ON_WM_PALETTECHANGED()
ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

CUpdDialog::CUpdDialog(UINT nIDTemplate) : CDialog(nIDTemplate, nullptr) {}

CUpdDialog::~CUpdDialog() = default;

void CUpdDialog::Bind(CDataExchange* pDX, int nId, CWnd& control) {
  if (::GetDlgItem(m_hWnd, nId)) DDX_Control(pDX, nId, control);
}

void CUpdDialog::InitPicture(CTransStaticBmp& picture, UINT nBitmapId,
                             CTransStaticBmp::Position position) {
  if (!picture.m_hWnd) return;
  picture.Initialize(nBitmapId, upd_frame::kKeyColour, position);
  if (std::find(m_Drawn.begin(), m_Drawn.end(), &picture) == m_Drawn.end())
    m_Drawn.push_back(&picture);
}

void CUpdDialog::InitButton(CUpdButton& button, UINT nNormalId, UINT nPressedId) {
  if (!button.m_hWnd) return;
  button.ResetLook();
  button.Initialize(nNormalId, nPressedId, upd_frame::kKeyColour, 0);
  // The window is made anew at each display; the button object stays the same.
  if (std::find(m_Buttons.begin(), m_Buttons.end(), &button) == m_Buttons.end()) {
    m_Buttons.push_back(&button);
    m_Drawn.push_back(&button);
  }
}

void CUpdDialog::InitTitle(transbkstatic& title) {
  if (!title.m_hWnd) return;
  CString size;
  size.LoadString(IDS_UPD_TITLE_SIZE);
  // Leading digits only; none read as 0.
  title.SetSize(10 * std::atoi(size));
  title.SetBold();
}

void CUpdDialog::ReadMnemonics(std::initializer_list<int> buttonIds) {
  m_szMnemonics[0] = m_szMnemonics[1] = 0;
  m_nMnemonicButtons[0] = m_nMnemonicButtons[1] = 0;
  int slot = 0;
  for (int id : buttonIds) {
    if (slot >= 2) break;
    CWnd* button = GetDlgItem(id);
    if (!button) continue;
    CString caption;
    button->GetWindowText(caption);
    const int amp = caption.Find('&');
    if (amp < 0) continue;
    m_szMnemonics[slot] = amp + 1 < caption.GetLength() ? caption[amp + 1] : '\0';
    m_nMnemonicButtons[slot] = id;
    ++slot;
  }
}

LRESULT CUpdDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CUpdDialog::PreTranslateMessage(MSG* pMsg) {
  if (pMsg && pMsg->message == WM_SYSKEYDOWN && pMsg->wParam > 0x20) {
    for (int slot = 0; slot < 2; ++slot) {
      const char mnemonic = m_szMnemonics[slot];
      if (mnemonic &&
          pMsg->wParam == static_cast<WPARAM>(std::toupper(static_cast<unsigned char>(mnemonic)))) {
        OnMnemonic(slot);
        return TRUE;
      }
    }
  }
  return CDialog::PreTranslateMessage(pMsg);
}

void CUpdDialog::OnMnemonic(int nSlot) {
  const int id = m_nMnemonicButtons[nSlot];
  if (!id) return;
  SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
              reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, id)));
}

CRect CUpdDialog::ControlRect(int nId) const {
  CRect rect(0, 0, 0, 0);
  HWND control = ::GetDlgItem(m_hWnd, nId);
  if (!control) return rect;
  ::GetWindowRect(control, &rect);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  return rect;
}

void CUpdDialog::RepaintControl(int nId) {
  const CRect rect = ControlRect(nId);
  if (!rect.IsRectEmpty()) InvalidateRect(&rect, TRUE);
}

BOOL CUpdDialog::OnEraseBkgnd(CDC* pDC) {
  if (!pDC) return FALSE;
  CRect client;
  GetClientRect(client);
  CMemDC memory(pDC, client);
  if (memory.GetDeviceCaps(SIZEPALETTE) == 256 && m_Palette.GetPalette()->m_hObject) {
    memory.SelectPalette(m_Palette.GetPalette(), FALSE);
    memory.RealizePalette();
  }
  memory.FillRect(client, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))));
  DrawControls(&memory);
  return FALSE;
}

HBRUSH CUpdDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  for (CWnd* drawn : m_Drawn)
    if (pWnd && drawn->m_hWnd && drawn->m_hWnd == pWnd->m_hWnd)
      return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  return ControlBrush(pDC, pWnd, nCtlColor);
}

void CUpdDialog::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (!m_bRouteDrawItem || !lpDrawItemStruct) {
    Default();
    return;
  }
  for (CGUIButton* button : m_Buttons)
    if (button->m_hWnd && button->GetDlgCtrlID() == nIDCtl) button->DrawItem(lpDrawItemStruct);
}

void CUpdDialog::RealizePalette() {
  if (!m_Palette.GetPalette()->m_hObject) return;
  CDC* dc = GetDC();
  if (!dc) return;
  dc->SelectPalette(m_Palette.GetPalette(), FALSE);
  dc->RealizePalette();
  ReleaseDC(dc);
}

void CUpdDialog::OnSysColorChange() {
  RealizePalette();
}

void CUpdDialog::OnPaletteChanged(CWnd* pFocusWnd) {
  // The window's own realisation changes nothing to repaint (no realise-repaint loop).
  if (pFocusWnd && pFocusWnd->m_hWnd == m_hWnd) return;
  RealizePalette();
  Invalidate(TRUE);
}

BOOL CUpdDialog::OnQueryNewPalette() {
  RealizePalette();
  Invalidate(TRUE);
  return TRUE;
}
