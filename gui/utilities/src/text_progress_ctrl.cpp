// CTextProgressCtrl: the bar width that decides when to repaint, the off-screen painting of
// bar, strip, rest and text, and the window text kept as the shown text.
#include "utilities/text_progress_ctrl.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "utilities/mem_dc.h"

IMPLEMENT_DYNAMIC(CTextProgressCtrl, CProgressCtrl)

BEGIN_MESSAGE_MAP(CTextProgressCtrl, CProgressCtrl)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SIZE()
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_GETTEXT, OnGetText)
END_MESSAGE_MAP()

namespace {
constexpr COLORREF kGrey = 0x808080;
}

CTextProgressCtrl::CTextProgressCtrl()
    : m_crBar(::GetSysColor(COLOR_HIGHLIGHT)), m_crBk(::GetSysColor(COLOR_WINDOW)) {}

CTextProgressCtrl::~CTextProgressCtrl() = default;

int CTextProgressCtrl::SetStep(int nStep) {
  return std::exchange(m_nStep, nStep);
}

int CTextProgressCtrl::SetPos(int nPos) {
  if (!::IsWindow(m_hWnd)) return -1;
  const int previous = std::exchange(m_nPos, nPos);
  CRect client;
  GetClientRect(&client);
  // An empty range has no bar.
  const int width = m_nUpper > m_nLower ? static_cast<int>(static_cast<double>(m_nPos - m_nLower) /
                                                           (m_nUpper - m_nLower) * client.Width())
                                        : 0;
  if (width != m_nBarWidth) {
    m_nBarWidth = width;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  return previous;
}

void CTextProgressCtrl::OnSize(UINT nType, int cx, int cy) {
  Default();
  m_nBarWidth = -1;
}

void CTextProgressCtrl::OnPaint() {
  CPaintDC paint(this);
  ModifyStyle(0, WS_BORDER);
  if (m_nLower >= m_nUpper) return;
  const double f = static_cast<double>(m_nPos - m_nLower) / (m_nUpper - m_nLower);
  CRect r;
  GetWindowRect(&r);
  ScreenToClient(&r);
  if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(r.left, r.right);
  CMemDC dc(&paint);
  const CRect bar(r.left, r.top, r.left + static_cast<int>((r.right - r.left) * f), r.bottom - 2);
  const CRect rest(bar.right, r.top, r.right, r.bottom);
  dc->FillSolidRect(bar, m_crBar);
  dc->FillSolidRect(CRect(bar.left, bar.bottom, bar.right, r.bottom), kGrey);
  dc->FillSolidRect(rest, m_crBk);
  if (m_nShowText) {
    CString text = m_strText;
    if (text.IsEmpty()) text.Format("%d%%", static_cast<int>(f * 100.0));
    const int old_mode = dc->SetBkMode(TRANSPARENT);
    HGDIOBJ old_font = ::SelectObject(dc->m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
    const std::pair<CRect, COLORREF> parts[] = {{bar, m_crTextOnBar}, {rest, m_crTextOnBk}};
    for (const auto& [clip, colour] : parts) {
      CRgn region;
      region.CreateRectRgnIndirect(clip);
      dc->SelectClipRgn(&region);
      dc->SetTextColor(colour);
      CRect all = r;
      dc->DrawText(text, all, format);
    }
    dc->SelectClipRgn(nullptr);
    ::SelectObject(dc->m_hDC, old_font);
    dc->SetBkMode(old_mode);
  }
  CRect frame;
  GetClientRect(&frame);
  frame.OffsetRect(-1, -1);
  frame.InflateRect(1, 1);
  CBrush grey(kGrey);
  dc->FrameRect(frame, &grey);
}

LRESULT CTextProgressCtrl::OnSetText(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Default();
  const char* text = reinterpret_cast<const char*>(lParam);
  const bool differs = text ? m_strText != text : !m_strText.IsEmpty();
  if (differs) {
    m_strText = text ? text : "";
    Invalidate();
  }
  return result;
}

LRESULT CTextProgressCtrl::OnGetText(WPARAM wParam, LPARAM lParam) {
  char* buffer = reinterpret_cast<char*>(lParam);
  if (!buffer) return 0;
  const size_t room = wParam, length = static_cast<size_t>(m_strText.GetLength());
  const size_t copied = std::min(room, length);
  std::memcpy(buffer, static_cast<const char*>(m_strText), copied);
  // Terminated where the buffer has room, as a window's text always is.
  if (copied < room) buffer[copied] = '\0';
  return static_cast<LRESULT>(copied);
}
