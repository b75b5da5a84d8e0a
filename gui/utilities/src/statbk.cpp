// Cstatbk: the menu item's two looks (pale and highlighted), the capture it holds while the
// pointer is over it, and the notification that makes it the navigator's current item.
#include "utilities/statbk.h"

namespace {

constexpr COLORREF kPale = RGB(255, 255, 225);

}  // namespace

IMPLEMENT_DYNAMIC(Cstatbk, CStatic)

BEGIN_MESSAGE_MAP(Cstatbk, CStatic)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR_REFLECT()
ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

Cstatbk::Cstatbk() : m_hBrush(::CreateSolidBrush(kPale)), m_crText(::GetSysColor(COLOR_MENUTEXT)) {}

Cstatbk::~Cstatbk() {
  DeleteOldBrush(m_hBrush);
}

void Cstatbk::DeleteOldBrush(HBRUSH hBrush) {
  if (hBrush) ::DeleteObject(hBrush);
}

void Cstatbk::TakeLook(BOOL bHighlight) {
  HBRUSH old = m_hBrush;
  m_hBrush =
      bHighlight ? ::CreateSolidBrush(::GetSysColor(COLOR_HIGHLIGHT)) : ::CreateSolidBrush(kPale);
  DeleteOldBrush(old);
  m_crText = ::GetSysColor(bHighlight ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
}

BOOL Cstatbk::Highlight() {
  if (GetStyle() & WS_DISABLED) return FALSE;
  CString text;
  GetWindowText(text);
  if (text == m_strEmpty || m_nIdent == -1) return FALSE;
  m_bHighlighted = TRUE;
  Invalidate();
  TakeLook(TRUE);
  return TRUE;
}

void Cstatbk::Unhighlight() {
  ::ReleaseCapture();
  m_bHighlighted = FALSE;
  TakeLook(FALSE);
  Invalidate();
}

BOOL Cstatbk::HitTest(CPoint point) {
  CRect client;
  GetClientRect(&client);
  return client.PtInRect(point);
}

void Cstatbk::OnMouseMove(UINT nFlags, CPoint point) {
  if (HitTest(point)) {
    if (!m_bHighlighted) {
      SetCapture();
      m_bHighlighted = TRUE;
      Invalidate();
      if (m_hWndNotify)
        ::PostMessageA(m_hWndNotify, WM_COMMAND, kItemNotification, static_cast<LPARAM>(m_nIdent));
    }
    TakeLook(TRUE);
  } else {
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    m_bHighlighted = FALSE;
    TakeLook(FALSE);
    Invalidate();
  }
}

void Cstatbk::OnLButtonDown(UINT nFlags, CPoint point) {
  Default();
}

void Cstatbk::DrawItem(LPDRAWITEMSTRUCT) {}

HBRUSH Cstatbk::CtlColor(CDC* pDC, UINT nCtlColor) {
  if (nCtlColor == CTLCOLOR_STATIC) {
    pDC->SetTextColor(m_crText);
    pDC->SetBkMode(TRANSPARENT);
  }
  return m_hBrush;
}

void Cstatbk::OnSysColorChange() {
  HBRUSH old = m_hBrush;
  m_hBrush = ::CreateSolidBrush(kPale);
  DeleteOldBrush(old);
  Invalidate();
}

void Cstatbk::DrawControl(CDC* pDC) {
  const int mode = pDC->SetBkMode(TRANSPARENT);
  CRect rect;
  GetWindowRect(&rect);
  CWnd* parent = GetParent();
  if (parent) {
    parent->ScreenToClient(&rect);
    if (parent->GetExStyle() & WS_EX_LAYOUTRTL) std::swap(rect.left, rect.right);
  }
  if (GetStyle() & WS_DISABLED) pDC->SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
  CString text;
  GetWindowText(text);
  pDC->DrawText(text, &rect, DT_SINGLELINE | DT_VCENTER);
  pDC->SetBkMode(mode);
  pDC->SelectStockObject(BLACK_PEN);
}
