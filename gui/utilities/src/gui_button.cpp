// CGUIButton: loading the pictures at the button's rectangle, drawing into the parent's
// background pass, and the press, hover and capture handling of its window. The click itself
// is the bound control's default handling, withheld for presses off the opaque pixels.
#include "utilities/gui_button.h"

#include <utility>

IMPLEMENT_DYNAMIC(CGUIButton, CStatic)

HCURSOR CGUIButton::g_hLinkCursor = nullptr;

BEGIN_MESSAGE_MAP(CGUIButton, CStatic)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONUP()
ON_MESSAGE(BM_SETSTATE, OnBtnSetState)
ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {
constexpr DWORD kSimpleType = 0x0B;  // SS_SIMPLE on a static, BS_OWNERDRAW on a button
}

CGUIButton::CGUIButton() = default;

CGUIButton::~CGUIButton() {
  delete m_pNormal;
  delete m_pHover;
  delete m_pPressed;
  delete m_pDisabled;
  g_hLinkCursor = nullptr;
}

void CGUIButton::Repaint() {
  if (CWnd* parent = GetParent()) parent->InvalidateRect(&m_rcButton, TRUE);
}

void CGUIButton::SetPressedLook(BOOL bPressed) {
  if (m_bPressed == bPressed) return;
  m_bPressed = bPressed;
  Repaint();
}

void CGUIButton::TakeCapture() {
  if (m_bCaptured) return;
  SetCapture();
  m_bCaptured = TRUE;
}

void CGUIButton::Press() {
  m_bPressed = TRUE;
  Repaint();
  TakeCapture();
  Default();
}

void CGUIButton::MeasureButton() {
  CWnd* parent = GetParent();
  CRect rect;
  GetWindowRect(&rect);
  POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  ::ScreenToClient(AfxHwndOf(parent), &corners[0]);
  ::ScreenToClient(AfxHwndOf(parent), &corners[1]);
  rect = CRect(corners[0], corners[1]);
  if (parent && (parent->GetExStyle() & WS_EX_LAYOUTRTL)) std::swap(rect.left, rect.right);
  m_rcButton = rect;
  m_rcText = rect;
}

HRGN CGUIButton::LoadImage(CTransparentBmp*& image, HINSTANCE hModule, UINT nId, DWORD dwKeyColor,
                           CRect* pRect, bool saving) {
  delete image;
  image = new CTransparentBmp;
  if (saving && m_bSaveBackground) image->SetSaveBmp(1);
  return image->LoadTransparent(hModule, nId, dwKeyColor, pRect);
}

void CGUIButton::Initialize(UINT nNormalId, UINT nPressedId, DWORD dwKeyColor, COLORREF crText) {
  Initialize(nullptr, nNormalId, nPressedId, dwKeyColor, crText);
}

void CGUIButton::Initialize(HINSTANCE hModule, UINT nNormalId, UINT nPressedId, DWORD dwKeyColor,
                            COLORREF crText) {
  ModifyStyle(0, kSimpleType);
  m_crText = crText;
  MeasureButton();
  m_nNormalId = nNormalId;
  m_nPressedId = nPressedId;
  m_hRgn = LoadImage(m_pNormal, hModule, nNormalId, dwKeyColor, &m_rcButton, true);
  m_hPressedRgn = LoadImage(m_pPressed, hModule, nPressedId, dwKeyColor, &m_rcButton, true);
  m_hHoverRgn = nullptr;
}

void CGUIButton::Initialize(UINT nNormalId, UINT nHoverId, UINT nPressedId, DWORD dwKeyColor,
                            COLORREF crText) {
  ModifyStyle(0, kSimpleType);
  m_crText = crText;
  MeasureButton();
  m_nNormalId = nNormalId;
  m_nHoverId = nHoverId;
  m_nPressedId = nPressedId;
  m_hRgn = LoadImage(m_pNormal, nullptr, nNormalId, dwKeyColor, &m_rcButton, true);
  m_hHoverRgn = LoadImage(m_pHover, nullptr, nHoverId, dwKeyColor, &m_rcButton, true);
  m_hPressedRgn = LoadImage(m_pPressed, nullptr, nPressedId, dwKeyColor, &m_rcButton, true);
}

void CGUIButton::Initialize(UINT nNormalId, DWORD dwKeyColor) {
  ModifyStyle(0, kSimpleType);
  MeasureButton();
  m_nNormalId = nNormalId;
  m_hRgn = LoadImage(m_pNormal, nullptr, nNormalId, dwKeyColor, &m_rcButton, true);
  m_hHoverRgn = nullptr;
  m_hPressedRgn = nullptr;
}

void CGUIButton::InitializeNoStretch(UINT nNormalId, UINT nHoverId, UINT nPressedId,
                                     DWORD dwKeyColor, COLORREF crText) {
  ModifyStyle(0, kSimpleType);
  ModifyStyle(0, WS_CHILD | WS_VISIBLE | SS_NOPREFIX | SS_SIMPLE);
  m_crText = crText;
  CRect rect;
  GetWindowRect(&rect);
  rect.OffsetRect(-3, -22);
  m_rcButton = rect;
  m_rcText = rect;
  m_nNormalId = nNormalId;
  m_nHoverId = nHoverId;
  m_nPressedId = nPressedId;
  m_hRgn = LoadImage(m_pNormal, nullptr, nNormalId, dwKeyColor, nullptr, true);
  m_hHoverRgn = LoadImage(m_pHover, nullptr, nHoverId, dwKeyColor, nullptr, true);
  m_hPressedRgn = LoadImage(m_pPressed, nullptr, nPressedId, dwKeyColor, nullptr, true);
}

void CGUIButton::InitializeNoStretch(UINT nNormalId, DWORD dwKeyColor) {
  m_nNormalId = nNormalId;
  m_hRgn = LoadImage(m_pNormal, nullptr, nNormalId, dwKeyColor, nullptr, true);
}

// Nothing calls the two-picture form; it has always done nothing.
void CGUIButton::InitializeNoStretch(UINT, UINT, DWORD, COLORREF) {}

void CGUIButton::SetDisabledBitmap(UINT nId, DWORD dwKeyColor) {
  m_hDisabledRgn = LoadImage(m_pDisabled, nullptr, nId, dwKeyColor, &m_rcButton, false);
  m_bHasDisabled = TRUE;
}

void CGUIButton::SetOverlap(int nOverlap) {
  for (CTransparentBmp* image : {m_pNormal, m_pHover, m_pPressed})
    if (image) image->SetOverlap(nOverlap);
}

void CGUIButton::SetMapSystemColors(int nOn) {
  for (CTransparentBmp* image : {m_pNormal, m_pHover, m_pPressed, m_pDisabled})
    if (image) image->SetMapSystemColors(nOn);
}

void CGUIButton::MorphCursor() {
  if (!g_hLinkCursor) g_hLinkCursor = ::LoadCursorA(nullptr, IDC_HAND);
  ::SetCursor(g_hLinkCursor);
}

BOOL CGUIButton::HitTest(CPoint point) {
  return m_hRgn && ::PtInRegion(m_hRgn, point.x, point.y);
}

void CGUIButton::DrawImage(CDC* pDC, bool disabled) {
  CTransparentBmp* image = m_pNormal;
  if (m_bHasDisabled && disabled)
    image = m_pDisabled;
  else if (m_bHover && !m_bPressed)
    image = m_pHover;
  else if (m_bPressed)
    image = m_pPressed;
  if (image)
    image->TransBlt(pDC, m_rcButton.left, m_rcButton.top, m_rcButton.Width(), m_rcButton.Height());
}

void CGUIButton::DrawButtonText(CDC* pDC, bool disabled) {
  const int old_mode = pDC->SetBkMode(TRANSPARENT);
  CString text;
  GetWindowText(text);
  COLORREF colour = m_crText ? m_crText : ::GetSysColor(COLOR_BTNTEXT);
  if (disabled) colour = ::GetSysColor(COLOR_GRAYTEXT);
  pDC->SetTextColor(colour);
  SIZE size{};
  ::GetTextExtentPoint32A(pDC->m_hAttribDC, text, text.GetLength(), &size);
  CRect rect(m_rcText);
  if (m_bPressed) rect.OffsetRect(m_nTextOffsetX, m_nTextOffsetY);
  pDC->DrawText(text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (m_bFocus && (GetStyle() & WS_TABSTOP)) {
    CRect focus;
    if (!text.IsEmpty()) {
      const int cx = (m_rcText.left + m_rcText.right) / 2,
                cy = (m_rcText.top + m_rcText.bottom) / 2;
      focus = CRect(cx - size.cx / 2 - 1, cy - size.cy / 2 - 1, cx + size.cx / 2 + 2,
                    cy + size.cy / 2 + 2);
    } else {
      focus = CRect(m_rcText.left + 1, m_rcText.top + 1, m_rcText.right - 2, m_rcText.bottom - 2);
    }
    if (m_bPressed) focus.OffsetRect(m_nTextOffsetX, m_nTextOffsetY);
    pDC->DrawFocusRect(focus);
  }
  pDC->SetBkMode(old_mode);
}

void CGUIButton::DrawButton(CDC* pDC) {
  if (!(GetStyle() & WS_VISIBLE)) return;
  const bool disabled = (GetStyle() & WS_DISABLED) != 0;
  DrawImage(pDC, disabled);
  pDC->SelectObject(m_Font.GetFont());
  pDC->SelectStockObject(BLACK_PEN);
  DrawButtonText(pDC, disabled);
  pDC->SelectStockObject(DEFAULT_GUI_FONT);
}

void CGUIButton::DrawButton(CPaintDC* pDC) {
  if (!(GetStyle() & WS_VISIBLE)) return;
  const bool disabled = (m_nLastState & ODS_DISABLED) != 0;
  for (CTransparentBmp* image : {m_pNormal, m_pHover, m_pPressed})
    if (image) image->SetBkgnd(pDC, &m_rcButton);
  DrawImage(pDC, disabled);
  pDC->SelectObject(m_Font.GetFont());
  pDC->SelectStockObject(BLACK_PEN);
  DrawButtonText(pDC, disabled);
  pDC->SelectStockObject(DEFAULT_GUI_FONT);
}

void CGUIButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (lpDrawItemStruct->itemAction & (ODA_SELECT | ODA_FOCUS)) {
    m_bFocus = (lpDrawItemStruct->itemState & ODS_FOCUS) != 0;
    Repaint();
  }
  m_nLastState = lpDrawItemStruct->itemState;
}

void CGUIButton::HoverCheck(CPoint point) {
  if (HitTest(point)) {
    TakeCapture();
    if (!m_bHover && !m_bPressed) {
      m_bHover = TRUE;
      Repaint();
    }
    return;
  }
  if (m_bCaptured) {
    ReleaseCapture();
    m_bCaptured = FALSE;
    m_bPressed = FALSE;
    Repaint();
  }
  if (!m_bPressed && m_bHover) {
    Repaint();
    m_bHover = FALSE;
  }
}

void CGUIButton::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_bHandCursor) MorphCursor();
  if (m_pHover) {
    HoverCheck(point);
  } else if (m_bCaptured) {
    // Without a hover picture the press shows while the held pointer is on the picture.
    SetPressedLook(HitTest(point));
  }
  Default();
}

void CGUIButton::OnLButtonDown(UINT nFlags, CPoint point) {
  // A press on a transparent pixel is not the button's: not even the click handling sees it.
  if (HitTest(point)) Press();
}

void CGUIButton::OnLButtonUp(UINT nFlags, CPoint point) {
  SetPressedLook(FALSE);
  if (HitTest(point) || !m_pPressed) {
    m_bCaptured = FALSE;
    if (m_pHover && !m_bPressed) {
      m_bHover = !m_bHover;
      Repaint();
    }
    Default();
    ReleaseCapture();
  } else {
    // Released off the picture: no click.
    ReleaseCapture();
    m_bCaptured = FALSE;
  }
}

LRESULT CGUIButton::OnBtnSetState(WPARAM wParam, LPARAM lParam) {
  SetPressedLook(wParam != 0);
  return DefWindowProc(BM_SETSTATE, wParam, lParam);
}

void CGUIButton::OnCaptureChanged(CWnd* pWnd) {
  Default();
  if (AfxHwndOf(pWnd) != m_hWnd) m_bCaptured = FALSE;
}
