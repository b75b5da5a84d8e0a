// CLink: the text's hit box and focus frame, the drawing of picture and text, and the mouse
// handling over the picture's shape and the text together.
#include "utilities/link.h"

#include <utility>

IMPLEMENT_DYNAMIC(CLink, COwnButton)

BEGIN_MESSAGE_MAP(CLink, COwnButton)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_ERASEBKGND()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

HCURSOR CLink::g_hLinkCursor = nullptr;

CLink::CLink() {
  SetDefaultCursor();
}

// Every link clears the shared cursor; the next link or mouse move loads it again.
CLink::~CLink() {
  g_hLinkCursor = nullptr;
}

void CLink::SetDefaultCursor() {
  if (!g_hLinkCursor) g_hLinkCursor = ::LoadCursorA(nullptr, IDC_HAND);
}

void CLink::Initialize(UINT nUpId, UINT nHoverId, UINT nDownId, COLORREF crKey, COLORREF crText) {
  InitializeNoStretch(nUpId, nHoverId, nDownId, crKey, crText);
}

void CLink::Initialize(UINT nUpId, UINT nDownId, COLORREF crKey, COLORREF crText) {
  InitializeNoStretch(nUpId, nDownId, crKey, crText);
}

void CLink::Initialize(UINT nUpId, COLORREF crKey) {
  InitializeNoStretch(nUpId, crKey);
  GetWindowRect(&m_rectButton);
}

CRect CLink::TextBox() {
  CString text;
  GetWindowText(text);
  CSize size;
  if (HDC dc = ::GetDC(m_hWnd)) {
    HGDIOBJ old = ::SelectObject(dc, m_hFont);
    ::GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
  }
  CRect window;
  GetWindowRect(&window);
  const int w = window.Width(), h = window.Height();
  int x = m_nTextStart;
  switch (m_nTextFormat & 3) {
    case DT_CENTER:
      if (!m_nTextStart) x = (w - size.cx) / 2;
      break;
    case DT_RIGHT:
      if (!m_nTextStart) x = w - size.cx;
      break;
    default:
      break;
  }
  const int top = (h - size.cy) / 2;
  return CRect(x, top, x + size.cx, top + size.cy);
}

BOOL CLink::CheckPointInText(CPoint point) {
  return TextBox().PtInRect(point);
}

BOOL CLink::HitTest(CPoint point) {
  return (m_hRgnUp && ::PtInRegion(m_hRgnUp, point.x, point.y)) || CheckPointInText(point);
}

void CLink::DisplayText(HDC hDC, CRect rect) {
  const int old_mode = ::SetBkMode(hDC, TRANSPARENT);
  ::SetTextColor(hDC, m_bPressed || m_bHover ? m_crLinkHover : m_crLinkText);
  if (m_nTextStart) {
    rect.left = m_nTextStart;
  } else {
    HRGN shape = m_bPressed && m_hRgnDown ? m_hRgnDown : m_hRgnUp;
    CRect box;
    if (shape) ::GetRgnBox(shape, &box);
    rect.left = box.right;
  }
  CString text;
  GetWindowText(text);
  ::DrawTextA(hDC, text, text.GetLength(), &rect, m_nTextFormat);
  ::SetBkMode(hDC, old_mode);
}

void CLink::DrawPicture(CDC* pDC, CRect& rect) {
  CTransparentBmp* image = m_pBmpUp;
  if (m_bHover && !m_bPressed) {
    image = m_pBmpHover;
  } else if (m_bPressed) {
    rect.OffsetRect(m_nTextOffsetX, m_nTextOffsetY);
    image = m_pBmpDown;
  }
  if (image) image->TransBlt(pDC, rect.left, rect.top, 0, 0);
}

void CLink::SetRect(CDC* pDC, CRect rect, UINT nState) {
  m_rectFocus = TextBox();
  switch (m_nTextFormat & 3) {
    case DT_CENTER:
      m_rectFocus.InflateRect(5, 2, 5, 2);
      break;
    case DT_RIGHT:
      m_rectFocus.InflateRect(5, 4, 0, 2);
      break;
    default:
      m_rectFocus.InflateRect(0, 4, 0, 2);
      break;
  }
  DrawPicture(pDC, rect);
  pDC->DrawDragRect(m_rectFocus, CSize(1, 1), nullptr, CSize(1, 1));
}

void CLink::DrawButton(CDC* pDC, CRect rect, UINT nState) {
  if (m_bDisabledBitmap && nState == ODS_DISABLED) {
    if (m_pBmpDisabled) m_pBmpDisabled->TransBlt(pDC, rect.left, rect.top, 0, 0);
  } else if ((nState == ODS_FOCUS || nState == (ODS_FOCUS | ODS_SELECTED)) &&
             (GetStyle() & WS_TABSTOP)) {
    SetRect(pDC, rect, nState);
  } else {
    DrawPicture(pDC, rect);
  }
  pDC->SelectObject(CFont::FromHandle(m_hFont));
  pDC->SelectStockObject(BLACK_PEN);
  DisplayText(pDC->m_hDC, rect);
  pDC->SelectStockObject(DEFAULT_GUI_FONT);
}

void CLink::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CRect client;
  GetClientRect(&client);
  DrawButton(CDC::FromHandle(lpDrawItemStruct->hDC), client, lpDrawItemStruct->itemState);
}

void CLink::CheckHover(CPoint point) {
  if (HitTest(point)) {
    ::SetCursor(g_hLinkCursor);
    TakeCapture();
    if (!m_bHover && !m_bPressed) {
      m_bHover = TRUE;
      Repaint();
    }
    return;
  }
  DropCapture();
  if (m_bHover && !m_bPressed) {
    m_bHover = FALSE;
    Repaint();
  }
}

void CLink::OnMouseMove(UINT nFlags, CPoint point) {
  SetDefaultCursor();
  if (m_pBmpHover) {
    CheckHover(point);
  } else if (m_bCaptured) {
    SetPressed(HitTest(point));
  }
  Default();
}

void CLink::OnLButtonDown(UINT nFlags, CPoint point) {
  if (HitTest(point)) Press();
}

void CLink::OnLButtonUp(UINT nFlags, CPoint point) {
  SetPressed(FALSE);
  if (HitTest(point) || !m_pBmpDown) {
    Default();
    DropCapture();
    if (m_pBmpHover) CheckHover(point);
  } else {
    DropCapture();
  }
}

BOOL CLink::OnEraseBkgnd(CDC* pDC) {
  SetBacks();
  return static_cast<BOOL>(Default());
}

void CLink::OnKillFocus(CWnd* pNewWnd) {
  Default();
  m_bPressed = FALSE;
  m_bHover = FALSE;
  Repaint();
}
