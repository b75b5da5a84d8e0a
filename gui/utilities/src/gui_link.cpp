// CGUILink: pictures at their natural size, the text placed after the picture or at its text
// start, the text's rectangle remembered as part of the mouse-sensitive area, and the hover
// tracking through the capture and the mouse-leave report.
#include "utilities/gui_link.h"

#include <utility>

IMPLEMENT_DYNAMIC(CGUILink, CGUIButton)
IMPLEMENT_DYNAMIC(CGUIHelpLink, CGUILink)
IMPLEMENT_DYNAMIC(CGUIWizardLink, CGUILink)

HCURSOR CGUILink::g_hLinkCursor = nullptr;

BEGIN_MESSAGE_MAP(CGUILink, CGUIButton)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_ERASEBKGND()
ON_WM_KILLFOCUS()
ON_WM_SETFOCUS()
ON_WM_DRAWITEM()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

namespace {
constexpr DWORD kSimpleType = 0x0B;
// The class library's help ids of commands start here.
constexpr DWORD kHelpIdBase = 0x10000;
}  // namespace

CGUILink::CGUILink() {
  SetDefaultCursor();
}

CGUILink::~CGUILink() {
  g_hLinkCursor = nullptr;
}

void CGUILink::SetDefaultCursor() {
  if (!g_hLinkCursor) g_hLinkCursor = ::LoadCursorA(nullptr, IDC_HAND);
}

void CGUILink::Initialize(UINT nNormalId, UINT nHoverId, UINT nPressedId, DWORD dwKeyColor,
                          COLORREF crText) {
  ModifyStyle(0, kSimpleType);
  MeasureButton();
  m_nNormalId = nNormalId;
  m_nHoverId = nHoverId;
  m_nPressedId = nPressedId;
  m_crText = crText;
  m_hRgn = LoadImage(m_pNormal, nullptr, nNormalId, dwKeyColor, nullptr, true);
  m_hHoverRgn = LoadImage(m_pHover, nullptr, nHoverId, dwKeyColor, nullptr, true);
  m_hPressedRgn = LoadImage(m_pPressed, nullptr, nPressedId, dwKeyColor, nullptr, true);
}

void CGUILink::Initialize(UINT nNormalId, UINT nPressedId, DWORD dwKeyColor, COLORREF crText) {
  ModifyStyle(0, kSimpleType);
  MeasureButton();
  m_nNormalId = nNormalId;
  m_nPressedId = nPressedId;
  m_crText = crText;
  m_hRgn = LoadImage(m_pNormal, nullptr, nNormalId, dwKeyColor, nullptr, true);
  m_hPressedRgn = LoadImage(m_pPressed, nullptr, nPressedId, dwKeyColor, nullptr, true);
  m_hHoverRgn = nullptr;
}

void CGUILink::Initialize(UINT nNormalId, DWORD dwKeyColor) {
  ModifyStyle(0, kSimpleType);
  MeasureButton();
  m_nNormalId = nNormalId;
  m_hRgn = LoadImage(m_pNormal, nullptr, nNormalId, dwKeyColor, nullptr, true);
  m_hHoverRgn = nullptr;
  m_hPressedRgn = nullptr;
}

void CGUILink::SetDisabledBitmap(UINT nId, DWORD dwKeyColor, COLORREF crDisabledText) {
  m_hDisabledRgn = LoadImage(m_pDisabled, nullptr, nId, dwKeyColor, nullptr, false);
  m_bHasDisabled = TRUE;
  m_crDisabledText = crDisabledText;
}

void CGUILink::SetTextStart(int x, int y) {
  m_nTextStartX = m_rcButton.left + x;
  m_nTextStartY = m_rcButton.top + y;
}

void CGUILink::OffsetTopLeft(int dx, int dy) {
  m_rcButton.OffsetRect(dx, dy);
  if (m_nTextStartX) m_nTextStartX += dx;
  if (m_nTextStartY) m_nTextStartY += dy;
}

void CGUILink::SetFont(CGUIFont* pFont) {
  m_Font.SetHeight(pFont->GetHeight());
  m_Font.SetBold(pFont->GetBold());
}

CSize CGUILink::GetBitmapDimension() {
  if (!m_pNormal) return CSize(0, 0);
  return CSize(m_pNormal->ReturnWidth(), m_pNormal->ReturnHeight());
}

RECT CGUILink::ImageBox() const {
  RECT box{};
  HRGN region = m_bPressed && m_hPressedRgn ? m_hPressedRgn : m_hRgn;
  if (region) ::GetRgnBox(region, &box);
  return box;
}

void CGUILink::DrawLinkImage(CDC* pDC) {
  CTransparentBmp* image = m_pNormal;
  int dx = 0, dy = 0;
  if (m_bHasDisabled && !IsWindowEnabled()) {
    image = m_pDisabled;
  } else if (m_bHover && !m_bPressed) {
    image = m_pHover;
  } else if (m_bPressed) {
    image = m_pPressed;
    dx = m_nTextOffsetX;
    dy = m_nTextOffsetY;
  }
  if (image) image->TransBlt(pDC, m_rcButton.left + dx, m_rcButton.top + dy, 0, 0);
}

void CGUILink::DrawButton(CDC* pDC) {
  if (!(GetStyle() & WS_VISIBLE)) return;
  DrawLinkImage(pDC);
  pDC->SelectObject(m_Font.GetFont());
  pDC->SelectStockObject(BLACK_PEN);
  DisplayText(pDC);
  pDC->SelectStockObject(DEFAULT_GUI_FONT);
}

void CGUILink::DrawButton1(CDC* pDC) {
  if (!(GetStyle() & WS_VISIBLE)) return;
  DrawLinkImage(pDC);
  pDC->SelectObject(m_Font.GetFont());
  pDC->SelectStockObject(BLACK_PEN);
  DisplayText1(pDC);
  pDC->SelectStockObject(DEFAULT_GUI_FONT);
}

void CGUILink::DisplayText(CDC* pDC) {
  const int old_mode = pDC->SetBkMode(TRANSPARENT);
  CString text;
  GetWindowText(text);
  // In the picture's own coordinates, as it has always been used.
  const RECT box = ImageBox();
  pDC->SetTextColor(m_bPressed || m_bHover ? m_crHover : m_crLinkText);
  const DWORD ex_style = GetExStyle();
  if (ex_style & WS_EX_RIGHT) m_nAlignment |= DT_RIGHT;
  if (ex_style & WS_EX_RTLREADING) m_nAlignment |= DT_RTLREADING;
  const int dx = m_bPressed ? m_nTextOffsetX : 0, dy = m_bPressed ? m_nTextOffsetY : 0;
  CRect rect(0, m_rcButton.top + dy, 0, m_rcButton.bottom - 2);
  const int start_x =
      m_nTextStartX ? m_nTextStartX + dx : (box.left != 0 ? box.right : m_rcButton.left);
  const bool right = (m_nAlignment & DT_RIGHT) != 0;
  const bool word_break = (m_nAlignment & DT_WORDBREAK) != 0;
  if (word_break && right) {
    rect.left = start_x + 2;
    rect.right = m_rcButton.right - 1;
  } else {
    rect.left = start_x + 1;
    rect.right = m_rcButton.right - 2;
  }
  if (m_nTextStartY) rect.top = m_nTextStartY + dy;
  pDC->DrawText(text, rect, m_nAlignment);

  CRect hit = rect;
  if (!right) {
    if (!(m_nAlignment & DT_CALCRECT)) pDC->DrawText(text, hit, m_nAlignment | DT_CALCRECT);
  } else if (word_break) {
    hit = CRect(m_rcButton.left + 1, m_rcButton.top, m_rcButton.right - 2, m_rcButton.bottom - 1);
  } else {
    SIZE size{};
    ::GetTextExtentPoint32A(pDC->m_hAttribDC, text, text.GetLength(), &size);
    hit = CRect(rect.right - size.cx - 4, rect.top, rect.right, rect.bottom);
  }
  hit.left -= 1;
  hit.right += 2;
  hit.bottom += 1;
  if (m_bLinkFocus) pDC->DrawFocusRect(hit);
  m_rcTextHit = hit;
  pDC->SetBkMode(old_mode);
}

void CGUILink::DisplayText1(CDC* pDC) {
  const int old_mode = pDC->SetBkMode(TRANSPARENT);
  CString text;
  GetWindowText(text);
  const RECT box = ImageBox();
  COLORREF colour = m_bPressed || m_bHover ? m_crHover : m_crLinkText;
  if (!IsWindowEnabled()) colour = m_crDisabledText;
  pDC->SetTextColor(colour);
  const DWORD ex_style = GetExStyle();
  if (ex_style & WS_EX_RIGHT) m_nAlignment |= DT_RIGHT;
  if (ex_style & WS_EX_RTLREADING) m_nAlignment |= DT_RTLREADING;
  const int dx = m_bPressed ? m_nTextOffsetX : 0, dy = m_bPressed ? m_nTextOffsetY : 0;
  const int start_x =
      m_nTextStartX ? m_nTextStartX + dx : (box.left != 0 ? box.right : m_rcButton.left);
  CRect rect(start_x, m_nTextStartY ? m_nTextStartY + dy : m_rcButton.top + dy, m_rcButton.right,
             m_rcButton.bottom);
  pDC->DrawText(text, rect, m_nAlignment);
  SIZE size{};
  ::GetTextExtentPoint32A(pDC->m_hAttribDC, text, text.GetLength(), &size);
  const int w = size.cx;
  CRect hit = rect;
  if (!(m_nAlignment & DT_WORDBREAK)) {
    if (m_nAlignment & DT_RIGHT) {
      hit.left = hit.right - w - 4;
    } else if (m_nAlignment & DT_CENTER) {
      hit.left = hit.left + static_cast<int>((hit.right - hit.left) * 0.5 - w * 0.5 - 2);
      hit.right = hit.left + w + 4;
    } else {
      hit.right = hit.left + w + 4;
    }
  }
  if (m_bLinkFocus) pDC->DrawFocusRect(hit);
  m_rcTextHit = hit;
  pDC->SetBkMode(old_mode);
}

BOOL CGUILink::CheckPointInText(CPoint point) {
  CWnd* parent = GetParent();
  POINT corners[2] = {{m_rcTextHit.left, m_rcTextHit.top}, {m_rcTextHit.right, m_rcTextHit.bottom}};
  ::ClientToScreen(AfxHwndOf(parent), &corners[0]);
  ::ClientToScreen(AfxHwndOf(parent), &corners[1]);
  if (parent && (parent->GetExStyle() & WS_EX_LAYOUTRTL)) std::swap(corners[0].x, corners[1].x);
  ::ScreenToClient(m_hWnd, &corners[0]);
  ::ScreenToClient(m_hWnd, &corners[1]);
  if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(corners[0].x, corners[1].x);
  return CRect(corners[0], corners[1]).PtInRect(point);
}

BOOL CGUILink::HitTest(CPoint point) {
  return (m_hRgn && ::PtInRegion(m_hRgn, point.x, point.y)) || CheckPointInText(point);
}

void CGUILink::KillMouseTracking() {
  ReleaseCapture();
  TRACKMOUSEEVENT cancel{sizeof cancel, TME_CANCEL | TME_LEAVE, m_hWnd, 0};
  ::TrackMouseEvent(&cancel);
  m_bTracking = FALSE;
  m_bHover = FALSE;
  Repaint();
  ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
}

void CGUILink::CheckHover(CPoint point) {
  if (HitTest(point)) {
    SetDefaultCursor();
    ::SetCursor(g_hLinkCursor);
    TakeCapture();
    if (!m_bHover && !m_bPressed) {
      m_bHover = TRUE;
      Repaint();
    }
    return;
  }
  if (!m_bPressed && m_bHover) {
    m_bHover = FALSE;
    Repaint();
  }
  if (m_bCaptured) {
    m_bCaptured = FALSE;
    m_bPressed = FALSE;
    Repaint();
    ReleaseCapture();
  }
}

void CGUILink::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (lpDrawItemStruct->itemAction & (ODA_SELECT | ODA_FOCUS)) {
    m_bLinkFocus = (lpDrawItemStruct->itemState & ODS_FOCUS) != 0;
    Repaint();
  }
  m_nLastState = lpDrawItemStruct->itemState;
}

// The window, client and text measures it once took were never used for drawing or hit tests.
void CGUILink::SetRect(CDC*, CRect, UINT) {}

// The dialogs act on these links' clicks themselves.
void CGUILink::FollowLink(UINT) {}

void CGUILink::OnMouseMove(UINT nFlags, CPoint point) {
  SetDefaultCursor();
  if (!m_bTracking) {
    TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, m_hWnd, 0};
    m_bTracking = ::TrackMouseEvent(&leave);
  }
  if (m_pHover) {
    CheckHover(point);
  } else if (m_bCaptured) {
    // Without a hover picture the link shows itself pressed while the held pointer is on it.
    SetPressedLook(HitTest(point));
  }
  Default();
}

void CGUILink::OnLButtonDown(UINT nFlags, CPoint point) {
  if (HitTest(point)) Press();
}

void CGUILink::OnLButtonUp(UINT nFlags, CPoint point) {
  SetPressedLook(FALSE);
  if (HitTest(point) || !m_pPressed) {
    Default();
    if (m_bCaptured) {
      ReleaseCapture();
      m_bCaptured = FALSE;
    }
    if (m_pHover) CheckHover(point);
  } else {
    ReleaseCapture();
    m_bCaptured = FALSE;
  }
  if (!m_bTracking) {
    ReleaseCapture();
    m_bHover = FALSE;
    Repaint();
    ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
  }
}

LRESULT CGUILink::OnMouseLeave(WPARAM, LPARAM) {
  TRACKMOUSEEVENT cancel{sizeof cancel, TME_CANCEL | TME_LEAVE, m_hWnd, 0};
  ::TrackMouseEvent(&cancel);
  m_bTracking = FALSE;
  m_bHover = FALSE;
  Repaint();
  return 1;
}

void CGUILink::OnSetFocus(CWnd*) {
  m_bLinkFocus = TRUE;
  Repaint();
}

void CGUILink::OnKillFocus(CWnd*) {
  Default();
  m_bLinkFocus = FALSE;
  m_bPressed = FALSE;
  m_bHover = FALSE;
  Repaint();
}

void CGUIHelpLink::FollowLink(UINT nHelpId) {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(nHelpId + kHelpIdBase, HELP_CONTEXT);
}
