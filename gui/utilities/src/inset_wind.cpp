// InsetWind: the band's painting, its border test and the bubble it shows beside itself.
#include "utilities/inset_wind.h"

#include <utility>

namespace {

// Wider messages take the large bubble.
constexpr int kLargeMessageWidth = 1141;

}  // namespace

IMPLEMENT_DYNAMIC(InsetWind, CStatic)

BEGIN_MESSAGE_MAP(InsetWind, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void InsetWind::Initialize(CString strCaption, CString strTitle, CString strMessage) {
  m_strCaption = strCaption;
  SetWindowText(strCaption);
  m_strMessage = strMessage;
  m_bubble.SetMessage(strMessage);
  m_bubble.SetTitle(strTitle);
  m_bHasBubble = TRUE;
}

void InsetWind::Initialize(CString strCaption) {
  m_strCaption = strCaption;
  SetWindowText(strCaption);
}

void InsetWind::SetResourceIds(UINT nId1, UINT nId2, UINT nId3) {
  m_bubble.SetResourceIds(nId1, nId3, nId2);
}

CRect InsetWind::Area() {
  CRect r;
  GetWindowRect(r);
  ScreenToClient(r);
  if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(r.left, r.right);
  return r;
}

void InsetWind::Highlight() {
  CRect window;
  GetWindowRect(window);
  RECT place{window.right, window.top, window.right, window.bottom};
  m_bubble.SetPosition(&place);
  m_bNormal = FALSE;
  if (m_bHasBubble) m_bubble.ShowWindow(1, this, m_bLarge);
  Invalidate();
}

void InsetWind::UnHighlight() {
  m_bNormal = TRUE;
  if (m_bHasBubble) m_bubble.ShowWindow(0, this, m_bLarge);
  Invalidate();
  m_bubble.DestroyWindow();
}

BOOL InsetWind::HitTest(CPoint point) {
  // The border is what SubtractRect leaves of the whole rectangle: the inner one cuts no whole
  // side, so the whole window counts.
  const CRect outer = Area();
  CRect inner = outer;
  inner.DeflateRect(10, 10);
  RECT border{};
  ::SubtractRect(&border, &outer, &inner);
  return ::PtInRect(&border, point);
}

void InsetWind::OnMouseMove(UINT nFlags, CPoint point) {
  if (HitTest(point)) {
    if (!m_bInside) {
      SetCapture();
      m_bInside = TRUE;
      m_bubble.ShowWindow(1, this, m_bLarge);
    }
    m_bNormal = FALSE;
  } else {
    m_bNormal = TRUE;
    if (m_bInside) {
      ::ReleaseCapture();
      m_bInside = FALSE;
      m_bubble.ShowWindow(0, this, m_bLarge);
    }
  }
  Invalidate();
}

void InsetWind::OnLButtonDown(UINT nFlags, CPoint point) {
  ::ReleaseCapture();
  Default();
}

void InsetWind::OnLButtonUp(UINT nFlags, CPoint point) {
  SetCapture();
  Default();
}

void InsetWind::OnPaint() {
  CPaintDC dc(this);
  CRect r = Area();
  CFont* old_font = dc.SelectObject(m_font.GetFont());
  if (dc.GetTextExtent(m_strMessage, m_strMessage.GetLength()).cx > kLargeMessageWidth)
    m_bLarge = TRUE;

  CBrush band(::GetSysColor(m_bNormal ? COLOR_BTNSHADOW : COLOR_HIGHLIGHT));
  CRect band_rect(r.left, r.top, r.right, 18);
  dc.FillRect(band_rect, &band);

  CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  CPen* old_pen = dc.SelectObject(&shadow);
  dc.MoveTo(r.left, r.top);
  dc.LineTo(r.left, r.bottom);
  dc.SelectStockObject(WHITE_PEN);
  dc.LineTo(r.right, r.bottom);
  dc.LineTo(r.right, r.top);
  dc.SelectObject(old_pen);

  dc.SetTextColor(RGB(255, 255, 255));
  dc.SetBkMode(TRANSPARENT);
  CRect text = band_rect;
  text.OffsetRect(5, 2);
  UINT format = DT_SINGLELINE;
  if (GetExStyle() & WS_EX_RIGHT) {
    text.OffsetRect(-9, 0);
    format |= DT_RIGHT;
  }
  if (GetExStyle() & WS_EX_RTLREADING) format |= DT_RTLREADING;
  dc.DrawText(m_strCaption, text, format);
  dc.SelectObject(old_font);
  dc.SelectStockObject(DEFAULT_GUI_FONT);
  dc.SelectStockObject(BLACK_PEN);
}
