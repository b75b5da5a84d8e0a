// CQWAButton: the click at the press, the lowered state kept until the owner raises it, the
// hover test that counts the tip as part of the button, and the tip's position.
#include "utilities/qwa_button.h"

#include <utility>

IMPLEMENT_DYNAMIC(CQWAButton, COwnButton)

BEGIN_MESSAGE_MAP(CQWAButton, COwnButton)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CQWAButton::CQWAButton() = default;

CQWAButton::~CQWAButton() = default;

void CQWAButton::SetToolTip(CWnd* pParent, CString strText, COLORREF crText, COLORREF crBack,
                            COLORREF crFrame) {
  m_tip.Create(pParent, strText, crText, crBack, crFrame, this);
  m_bTipCreated = TRUE;
}

void CQWAButton::LowerButton(int nShowTip) {
  m_bShowTip = nShowTip;
  if (!nShowTip && m_tip.m_hWnd) m_tip.Hide();
  if (!m_bPressed) m_bPressed = TRUE;
}

void CQWAButton::RaiseButton(int nShowTip) {
  m_bHover = FALSE;
  m_bShowTip = nShowTip;
  if (m_bPressed) {
    m_bPressed = FALSE;
    Repaint();
  }
  ShowTipset(nShowTip);
}

void CQWAButton::ShowTipset(int nShow) {
  m_bShowTip = nShow;
  PlaceTip();
  if (!m_tip.m_hWnd) return;
  if (m_bShowTip)
    m_tip.Show(m_ptTip);
  else
    m_tip.Hide();
}

void CQWAButton::SetToolTipLocation(int x, int y) {
  if (!m_hWnd) return;
  m_nTipOffsetX = x;
  m_nTipOffsetY = y;
  m_bTipOffsetSet = TRUE;
  CRect window;
  GetWindowRect(&window);
  m_ptTip = POINT{window.left + x, window.top + y};
}

void CQWAButton::SetToolTipLocation() {
  CRect r;
  GetWindowRect(&r);
  // Each product in double, narrowed to float and added to the corner as a float: the tips
  // have always stood where this arithmetic puts them.
  const float dx = static_cast<float>(static_cast<double>(r.right - r.left) * 0.85);
  const float dy = static_cast<float>(static_cast<double>(r.bottom - r.top) * 0.1);
  m_ptTip = POINT{static_cast<LONG>(static_cast<float>(r.left) + dx),
                  static_cast<LONG>(static_cast<float>(r.top) + dy)};
}

void CQWAButton::PlaceTip() {
  if (m_bTipOffsetSet && m_hWnd)
    SetToolTipLocation(m_nTipOffsetX, m_nTipOffsetY);
  else
    SetToolTipLocation();
}

void CQWAButton::InitializeHoverState(CDC* pDC) {
  CWnd* parent = GetParent();
  CRect rect;
  GetWindowRect(&rect);
  if (parent) parent->ScreenToClient(&rect);
  if (parent && (parent->GetExStyle() & WS_EX_LAYOUTRTL)) std::swap(rect.left, rect.right);
  if (m_pBmpHover) m_pBmpHover->TransBlt(pDC, rect.left, rect.top, 0, 0);
}

void CQWAButton::DrawButton(CDC* pDC, CRect rect, UINT) {
  CTransparentBmp* image = m_pBmpUp;
  if (!m_bPressed && (::GetFocus() == m_hWnd || m_bHover))
    image = m_pBmpHover;
  else if (m_bPressed)
    image = m_pBmpDown;
  if (image) image->TransBlt(pDC, rect.left, rect.top, 0, 0);
  PlaceTip();
  if (m_bShowTip && m_bTipCreated) m_tip.Show(m_ptTip);
  DisplayText(pDC->m_hDC, rect);
}

void CQWAButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CRect client;
  GetClientRect(&client);
  DrawButton(CDC::FromHandle(lpDrawItemStruct->hDC), client, lpDrawItemStruct->itemState);
}

bool CQWAButton::OverButtonOrTip(CPoint point) {
  if (HitTest(point)) return true;
  if (!m_tip.m_hWnd) return false;
  CRect tip;
  m_tip.GetWindowRect(&tip);
  ScreenToClient(&tip);
  if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(tip.left, tip.right);
  return tip.PtInRect(point) != FALSE;
}

void CQWAButton::CheckHover(CPoint point) {
  if (OverButtonOrTip(point)) {
    TakeCapture();
    if (!m_bHover && !m_bPressed) {
      m_bHover = TRUE;
      if (!m_bShowTip && m_tip.m_hWnd) m_tip.Show(m_ptTip);
      Repaint();
    }
    return;
  }
  DropCapture();
  if (m_bHover && !m_bPressed) {
    Repaint();
    if (m_tip.m_hWnd && !m_bAllTipsDown) m_tip.Hide();
    m_bHover = FALSE;
  }
}

void CQWAButton::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_pBmpHover) CheckHover(point);
  Default();
}

void CQWAButton::OnLButtonDown(UINT nFlags, CPoint point) {
  if (!HitTest(point)) return;
  m_bPressed = TRUE;
  Repaint();
  TakeCapture();
  // The click is told at the press; the button's own handling never sees it.
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0),
                        reinterpret_cast<LPARAM>(m_hWnd));
}

void CQWAButton::OnLButtonUp(UINT nFlags, CPoint point) {
  if (OverButtonOrTip(point)) {
    Default();
    DropCapture();
    if (m_pBmpHover) CheckHover(point);
  } else {
    DropCapture();
  }
}

void CQWAButton::ToolTipClicked(UINT, CPoint) {
  CRect client;
  GetClientRect(&client);
  const CPoint centre = client.CenterPoint();
  if (HitTest(centre)) OnLButtonDown(0, centre);
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0),
                        reinterpret_cast<LPARAM>(m_hWnd));
}
