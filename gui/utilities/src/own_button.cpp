// COwnButton: loading the pictures, drawing them with the text and the focus frame, the cover
// test that decides when the backgrounds are taken, and the press, hover and capture handling
// that keeps the mouse to the picture's shape.
#include "utilities/own_button.h"

#include <utility>

IMPLEMENT_DYNAMIC(COwnButton, CButton)

BEGIN_MESSAGE_MAP(COwnButton, CButton)
ON_WM_MOUSEMOVE()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

COwnButton::COwnButton() : m_hFont(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))) {}

COwnButton::~COwnButton() {
  delete m_pBmpUp;
  delete m_pBmpHover;
  delete m_pBmpDown;
  delete m_pBmpDisabled;
  if (m_hFont != ::GetStockObject(DEFAULT_GUI_FONT)) ::DeleteObject(m_hFont);
}

HRGN COwnButton::Load(CTransparentBmp*& image, UINT nId, COLORREF crKey, bool stretch) {
  delete image;
  image = new CTransparentBmp;
  return image->LoadTransparent(nId, crKey, stretch ? &m_rectButton : nullptr);
}

void COwnButton::Prepare(bool stretch) {
  ModifyStyle(0, WS_CHILD | WS_VISIBLE | BS_BITMAP | BS_OWNERDRAW);
  if (stretch) GetWindowRect(&m_rectButton);
}

void COwnButton::LoadThree(UINT nUpId, UINT nHoverId, UINT nDownId, COLORREF crKey, COLORREF crText,
                           bool stretch) {
  Prepare(true);
  m_nBmpUpID = nUpId, m_nBmpHoverID = nHoverId, m_nBmpDownID = nDownId;
  m_crText = crText;
  m_hRgnUp = Load(m_pBmpUp, nUpId, crKey, stretch);
  m_hRgnHover = Load(m_pBmpHover, nHoverId, crKey, stretch);
  m_hRgnDown = Load(m_pBmpDown, nDownId, crKey, stretch);
}

void COwnButton::LoadTwo(UINT nUpId, UINT nDownId, COLORREF crKey, COLORREF crText, bool stretch) {
  Prepare(true);
  m_nBmpUpID = nUpId, m_nBmpDownID = nDownId;
  m_crText = crText;
  m_hRgnUp = Load(m_pBmpUp, nUpId, crKey, stretch);
  m_hRgnDown = Load(m_pBmpDown, nDownId, crKey, stretch);
  m_hRgnHover = nullptr;
}

// The up picture only; the stretching form takes the window's rectangle, the other does not.
void COwnButton::LoadOne(UINT nUpId, COLORREF crKey, bool stretch) {
  Prepare(stretch);
  m_nBmpUpID = nUpId;
  m_hRgnUp = Load(m_pBmpUp, nUpId, crKey, stretch);
  m_hRgnHover = nullptr;
  m_hRgnDown = nullptr;
}

void COwnButton::Initialize(UINT nUpId, UINT nHoverId, UINT nDownId, COLORREF crKey,
                            COLORREF crText) {
  LoadThree(nUpId, nHoverId, nDownId, crKey, crText, true);
}

void COwnButton::Initialize(UINT nUpId, UINT nDownId, COLORREF crKey, COLORREF crText) {
  LoadTwo(nUpId, nDownId, crKey, crText, true);
}

void COwnButton::Initialize(UINT nUpId, COLORREF crKey) {
  LoadOne(nUpId, crKey, true);
}

void COwnButton::InitializeNoStretch(UINT nUpId, UINT nHoverId, UINT nDownId, COLORREF crKey,
                                     COLORREF crText) {
  LoadThree(nUpId, nHoverId, nDownId, crKey, crText, false);
}

void COwnButton::InitializeNoStretch(UINT nUpId, UINT nDownId, COLORREF crKey, COLORREF crText) {
  LoadTwo(nUpId, nDownId, crKey, crText, false);
}

void COwnButton::InitializeNoStretch(UINT nUpId, COLORREF crKey) {
  LoadOne(nUpId, crKey, false);
}

void COwnButton::SetDisabledBitmap(UINT nId, COLORREF crKey) {
  m_hRgnDisabled = Load(m_pBmpDisabled, nId, crKey, true);
  m_bDisabledBitmap = TRUE;
}

template <typename Change>
void COwnButton::Restyle(Change change) {
  LOGFONTA font{};
  ::GetObjectA(m_hFont, sizeof font, &font);
  change(font);
  CFont made;
  if (!made.CreatePointFontIndirect(&font)) return;
  HFONT previous = std::exchange(m_hFont, static_cast<HFONT>(made.Detach()));
  if (previous != ::GetStockObject(DEFAULT_GUI_FONT)) ::DeleteObject(previous);
}

void COwnButton::SetTextBold() {
  Restyle([](LOGFONTA& f) {
    f.lfWeight = FW_BOLD;
    if (f.lfHeight < 80) f.lfHeight = 80;
  });
}

void COwnButton::SetTextUnderline() {
  Restyle([](LOGFONTA& f) {
    f.lfUnderline = TRUE;
    if (f.lfHeight < 90) f.lfHeight = 90;
  });
}

void COwnButton::SetTextSize(int nTenthsOfPoint) {
  Restyle([nTenthsOfPoint](LOGFONTA& f) { f.lfHeight = nTenthsOfPoint; });
}

void COwnButton::LowerButton() {
  if (!m_bPressed) m_bPressed = TRUE;
}

void COwnButton::RaiseButton() {
  m_bHover = FALSE;
  if (m_bPressed) {
    m_bPressed = FALSE;
    Repaint();
  }
}

CRect COwnButton::ClientWindowRect() {
  CRect rect;
  GetWindowRect(&rect);
  ScreenToClient(&rect);
  if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(rect.left, rect.right);
  return rect;
}

void COwnButton::CheckTransRec(CRect* pRect) {
  const CRect& r = *pRect;
  HWND parent = ::GetParent(m_hWnd);
  const POINT points[] = {{r.right, r.bottom},
                          {r.right, r.top},
                          {r.left, r.bottom},
                          {r.left, r.top},
                          {(r.left + r.right) / 2, r.top},
                          {(r.left + r.right) / 2, r.bottom}};
  m_bUncovered = TRUE;
  for (POINT p : points) {
    HWND found = ::WindowFromPoint(p);
    if (found != m_hWnd && found != parent) m_bUncovered = FALSE;
  }
}

void COwnButton::SetBacks() {
  CRect window;
  GetWindowRect(&window);
  CheckTransRec(&window);
  if (m_bBacksTaken || !m_bUncovered) return;
  CRect rect = ClientWindowRect();
  CDC dc;
  dc.Attach(::GetDC(m_hWnd));
  for (CTransparentBmp* image : {m_pBmpUp, m_pBmpHover, m_pBmpDown}) {
    if (!image) continue;
    image->SetWidth(rect.Width());
    image->SetHeight(rect.Height());
    (void)image->SetBkgnd(&dc, &rect);
  }
  ::ReleaseDC(m_hWnd, dc.Detach());
  m_bBacksTaken = TRUE;
}

BOOL COwnButton::HitTest(CPoint point) {
  return m_hRgnUp && ::PtInRegion(m_hRgnUp, point.x, point.y);
}

void COwnButton::DisplayText(HDC hDC, CRect rect) {
  const int old_mode = ::SetBkMode(hDC, TRANSPARENT);
  ::SetTextColor(hDC, m_crText ? m_crText : ::GetSysColor(COLOR_BTNTEXT));
  GetClientRect(&rect);
  if (m_bPressed) rect.OffsetRect(m_nTextOffsetX, m_nTextOffsetY);
  CString text;
  GetWindowText(text);
  ::DrawTextA(hDC, text, text.GetLength(), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ::SetBkMode(hDC, old_mode);
}

void COwnButton::DrawButton(CDC* pDC, CRect rect, UINT nState) {
  if (m_hFont) pDC->SelectObject(CFont::FromHandle(m_hFont));
  pDC->SelectStockObject(BLACK_PEN);
  auto draw = [&](CTransparentBmp* image) {
    if (image) image->TransBlt(pDC, rect.left, rect.top, 0, 0);
  };
  const bool focus_form = !m_pBmpHover &&
                          (nState == ODS_FOCUS || nState == (ODS_FOCUS | ODS_SELECTED)) &&
                          (GetStyle() & WS_TABSTOP);
  if (m_bDisabledBitmap && nState == ODS_DISABLED) {
    draw(m_pBmpDisabled);
  } else if (m_pBmpHover && nState == ODS_FOCUS) {
    draw(m_pBmpHover);
  } else if (focus_form) {
    CString text;
    GetWindowText(text);
    const CSize extent = pDC->GetTextExtent(text);
    pDC->SetBkMode(TRANSPARENT);
    CRect box;
    ::GetRgnBox(m_bPressed ? m_hRgnDown : m_hRgnUp, &box);
    CRect frame;
    if (text.IsEmpty()) {
      frame = CRect(box.left + 3, box.top + 3, box.right - 7, box.bottom - 7);
    } else {
      const int w = box.right / 2, h = box.bottom / 2, cx = extent.cx / 2, cy = extent.cy / 2;
      const int dx = m_bPressed ? m_nTextOffsetX : 0, dy = m_bPressed ? m_nTextOffsetY : 0;
      frame = CRect(dx + w - cx - 5, dy + h - cy - 2, dx + w + cx + 5, dy + h + cy + 2);
    }
    draw(m_bPressed ? m_pBmpDown : m_pBmpUp);
    pDC->DrawDragRect(frame, CSize(1, 1), nullptr, CSize(1, 1));
  } else if (m_bHover && !m_bPressed) {
    draw(m_pBmpHover);
  } else {
    draw(m_bPressed ? m_pBmpDown : m_pBmpUp);
  }
  DisplayText(pDC->m_hDC, rect);
  pDC->SelectStockObject(DEFAULT_GUI_FONT);
}

void COwnButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  SetBacks();
  CRect client;
  GetClientRect(&client);
  DrawButton(CDC::FromHandle(lpDrawItemStruct->hDC), client, lpDrawItemStruct->itemState);
}

LRESULT COwnButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A double click is a second press for the button, never seen by the press handling.
  if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
  return CButton::DefWindowProc(message, wParam, lParam);
}

void COwnButton::TakeCapture() {
  if (m_bCaptured) return;
  SetCapture();
  m_bCaptured = TRUE;
}

void COwnButton::DropCapture() {
  if (!m_bCaptured) return;
  ::ReleaseCapture();
  m_bCaptured = FALSE;
}

void COwnButton::SetPressed(BOOL bPressed) {
  if (m_bPressed == bPressed) return;
  m_bPressed = bPressed;
  Repaint();
}

void COwnButton::Press() {
  m_bPressed = TRUE;
  Repaint();
  TakeCapture();
  Default();
}

void COwnButton::CheckHover(CPoint point) {
  if (HitTest(point)) {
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

void COwnButton::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_pBmpHover) {
    CheckHover(point);
  } else if (m_bCaptured) {
    // Without a hover picture the press shows while the held pointer is on the shape.
    SetPressed(HitTest(point));
  }
  Default();
}

void COwnButton::OnLButtonDown(UINT nFlags, CPoint point) {
  // A press on a transparent pixel is not the button's: not even its own handling sees it.
  if (HitTest(point)) Press();
}

void COwnButton::OnLButtonUp(UINT nFlags, CPoint point) {
  SetPressed(FALSE);
  if (!HitTest(point) && m_pBmpDown) {
    // Released off the shape: no click.
    ::ReleaseCapture();
    m_bCaptured = FALSE;
    return;
  }
  m_bCaptured = FALSE;
  if (m_pBmpHover) {
    m_bHover = !m_bHover;
    Repaint();
  }
  Default();
  ::ReleaseCapture();
}
