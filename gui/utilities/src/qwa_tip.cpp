// CQwaTip: creation as a hidden popup, sizing to its text, and its painting.
#include "utilities/qwa_tip.h"

#include "utilities/qwa_button.h"

IMPLEMENT_DYNAMIC(CQwaTip, CWnd)

BEGIN_MESSAGE_MAP(CQwaTip, CWnd)
ON_WM_PAINT()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CQwaTip::CQwaTip() = default;

CQwaTip::~CQwaTip() {
  if (m_hWnd) DestroyWindow();
}

BOOL CQwaTip::Create(CWnd* pParent, CString strText, COLORREF crText, COLORREF crBack,
                     COLORREF crFrame, CQWAButton* pButton) {
  m_strText = strText;
  m_crText = crText;
  m_crBack = crBack;
  m_crFrame = crFrame;
  m_pButton = pButton;
  LPCSTR window_class = AfxRegisterWndClass(CS_SAVEBITS);
  const BOOL created = CreateEx(0, window_class, "", WS_POPUP, 0, 0, 0, 0,
                                pParent ? pParent->GetSafeHwnd() : nullptr, nullptr);
  m_hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  return created;
}

void CQwaTip::Show(CPoint point) {
  HDC memory = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(memory, m_hFont);
  SIZE size{};
  ::GetTextExtentPoint32A(memory, m_strText, m_strText.GetLength(), &size);
  ::SelectObject(memory, old);
  ::DeleteDC(memory);
  if (!m_strText.IsEmpty())
    SetWindowPos(nullptr, point.x, point.y, size.cx + 10, size.cy + 2,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(SW_SHOWNA);
}

void CQwaTip::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, m_crBack);
  CBrush frame(m_crFrame);
  dc.FrameRect(client, &frame);
  const int old_mode = dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(m_crText);
  HGDIOBJ old_font = ::SelectObject(dc.m_hDC, m_hFont);
  dc.TextOut(5, 1, m_strText);
  ::SelectObject(dc.m_hDC, old_font);
  dc.SetBkMode(old_mode);
}

void CQwaTip::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_pButton) m_pButton->ToolTipClicked(nFlags, point);
}

void CQwaTip::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_pButton) m_pButton->ToolTipHovered(nFlags, point);
}
