// The caption painter: the band, the text and the close box in window coordinates of the
// window it paints for.
#include "utilities/caption_bar.h"

IMPLEMENT_DYNAMIC(CCaptionBar, CWnd)

BEGIN_MESSAGE_MAP(CCaptionBar, CWnd)
ON_WM_NCPAINT()
ON_WM_NCACTIVATE()
END_MESSAGE_MAP()

CCaptionBar::CCaptionBar() : m_crCaptionBk(::GetSysColor(COLOR_ACTIVECAPTION)) {}

CCaptionBar::~CCaptionBar() = default;

void CCaptionBar::OnNcPaint() {
  if (!m_pWnd || !::IsWindow(m_pWnd->m_hWnd)) return;
  HWND hwnd = m_pWnd->m_hWnd;
  RECT window{};
  ::GetWindowRect(hwnd, &window);
  const int w = window.right - window.left;
  const int fx = ::GetSystemMetrics(SM_CXDLGFRAME);
  const int fy = ::GetSystemMetrics(SM_CYDLGFRAME);
  const int cy = ::GetSystemMetrics(SM_CYCAPTION);
  HDC dc = ::GetWindowDC(hwnd);
  if (!dc) return;
  const RECT band{fx, fy, w - fx, fy + cy};
  HBRUSH brush = ::CreateSolidBrush(m_crCaptionBk);
  ::FillRect(dc, &band, brush);
  ::DeleteObject(brush);
  RECT text{2 * fx + 6, fy + 2, w - 2 * fx, cy};
  ::DrawTextA(dc, m_strText, m_strText.GetLength(), &text, DT_SINGLELINE | DT_NOCLIP | DT_LEFT);
  RECT close{w - 20, fy + 1, w - 4, cy};
  ::DrawFrameControl(dc, &close, DFC_CAPTION, DFCS_CAPTIONCLOSE);
  ::ReleaseDC(hwnd, dc);
}

BOOL CCaptionBar::OnNcActivate(BOOL) {
  OnNcPaint();
  return TRUE;
}
