// CMenuButton: the flat look (fill, border, text and triangle) drawn off-screen, and its own
// hover and press rules over the base's capture handling.
#include "utilities/menu_button.h"

#include <utility>

#include "utilities/mem_dc.h"

IMPLEMENT_DYNAMIC(CMenuButton, COwnButton)

BEGIN_MESSAGE_MAP(CMenuButton, COwnButton)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDOWN()
ON_WM_ERASEBKGND()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CMenuButton::CMenuButton()
    : m_crUp(::GetSysColor(COLOR_BTNFACE)),
      m_crDown(::GetSysColor(COLOR_INFOBK)),
      m_crHover(::GetSysColor(COLOR_BTNFACE)) {}

CMenuButton::~CMenuButton() = default;

void CMenuButton::LowerButton(int) {
  m_bMenuDown = TRUE;
}

void CMenuButton::RaiseButton(int) {
  m_bHover = FALSE;
  if (m_bMenuDown) {
    m_bMenuDown = FALSE;
    Repaint();
  }
}

void CMenuButton::OnSetFocus(CWnd*) {
  if (m_bPressed) return;
  m_bFocus = TRUE;
  Repaint();
}

void CMenuButton::OnKillFocus(CWnd*) {
  Default();
  m_bFocus = FALSE;
  Repaint();
}

void CMenuButton::OnMouseMove(UINT nFlags, CPoint point) {
  const BOOL inside = HitTest(point);
  if (!m_bPressed && !m_bMenuDown) {
    if (inside) {
      TakeCapture();
      if (!m_bHover && !m_bPressed) {
        m_bHover = TRUE;
        if (m_nArrowPos != 0) Repaint();
      }
    } else if (m_bCaptured) {
      DropCapture();
      m_bPressed = FALSE;
      m_bHover = FALSE;
      Repaint();
    } else if (m_bHover) {
      m_bHover = FALSE;
      Repaint();
    }
  } else if (inside) {
    m_bHover = TRUE;
  } else {
    m_bHover = FALSE;
    m_bPressed = FALSE;
    Repaint();
  }
  Default();
}

void CMenuButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* target = CDC::FromHandle(lpDrawItemStruct->hDC);
  CRect r;
  GetWindowRect(&r);
  ScreenToClient(&r);
  if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(r.left, r.right);
  CRect client;
  GetClientRect(&client);
  CMemDC dc(target);

  CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  CPen highlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
  enum class Border { kNone, kRaised, kSunken };
  COLORREF fill = m_crUp;
  Border border = Border::kNone;
  if (m_bMenuDown) {
    fill = m_crDown, border = Border::kSunken;
  } else if ((m_bFocus || m_bHover) && !m_bPressed) {
    fill = m_crHover, border = Border::kRaised;
  } else if (m_bPressed) {
    fill = m_crDown, border = Border::kSunken;
  } else if (m_bUpBorder) {
    border = Border::kRaised;
  }
  dc->FillSolidRect(r, fill);
  if (border != Border::kNone) {
    CPen* first = border == Border::kRaised ? &highlight : &shadow;
    CPen* second = border == Border::kRaised ? &shadow : &highlight;
    CPen* old = dc->SelectObject(first);
    dc->MoveTo(r.left, r.bottom - 1);
    dc->LineTo(r.left, r.top);
    dc->LineTo(r.right, r.top);
    dc->SelectObject(second);
    dc->MoveTo(r.right - 1, r.top + 1);
    dc->LineTo(r.right - 1, r.bottom - 1);
    dc->LineTo(r.left, r.bottom - 1);
    dc->SelectObject(old);
  }

  CFont* old_font = dc->SelectObject(m_font.GetFont());
  dc->SetBkMode(TRANSPARENT);
  const BOOL enabled = IsWindowEnabled();
  dc->SetTextColor(::GetSysColor(enabled ? COLOR_MENUTEXT : COLOR_GRAYTEXT));
  CString text;
  GetWindowText(text);
  CRect t = client;
  t.left += m_bPressed ? 6 : 4;
  if (m_bPressed) t.bottom += 2;
  dc->DrawText(text, t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);

  CPen gray(PS_SOLID, 1, ::GetSysColor(COLOR_GRAYTEXT));
  HGDIOBJ previous_pen =
      ::SelectObject(dc->m_hDC, enabled ? ::GetStockObject(BLACK_PEN) : gray.GetSafeHandle());
  const int cx = target->GetTextExtent(text).cx;
  const int y0 = (r.bottom - r.top) / 2;
  const int x0 = (t.right + cx + t.left) / 2 - (m_nArrowPos == 1 ? 7 : 3);
  static constexpr int kDown[4][2] = {{0, 7}, {1, 6}, {2, 5}, {3, 4}};
  static constexpr int kUp[4][2] = {{3, 4}, {2, 5}, {1, 6}, {0, 7}};
  const auto& rows = m_nArrowPos == 1 ? kDown : kUp;
  for (int i = 0; i < 4; ++i) {
    dc->MoveTo(x0 + rows[i][0], y0 + i);
    dc->LineTo(x0 + rows[i][1], y0 + i);
  }
  ::SelectObject(dc->m_hDC, previous_pen);
  dc->SelectObject(old_font);
}
