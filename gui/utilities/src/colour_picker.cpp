// CColourPicker: the button's size and look, the popup it opens, and the notifications it
// passes on to its parent. The popup's "ColorSelected" ends a selection as an OK with the
// colour it carries (a cancel carries the initial colour, so nothing changes).
#include "utilities/colour_picker.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNCREATE(CColourPicker, CButton)

BEGIN_MESSAGE_MAP(CColourPicker, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
ON_WM_CREATE()
ON_MESSAGE(WM_COLOUR_SELENDOK, OnSelEndOK)
ON_MESSAGE(WM_COLOUR_SELENDCANCEL, OnSelEndCancel)
ON_MESSAGE(WM_COLOUR_SELCHANGE, OnSelChange)
ON_REGISTERED_MESSAGE(WM_COLORSELECTED, OnSelEndOK)
END_MESSAGE_MAP()

CColourPicker::CColourPicker()
    : m_crColourBk(::GetSysColor(COLOR_3DFACE)), m_crColourText(::GetSysColor(COLOR_BTNTEXT)) {}

CColourPicker::~CColourPicker() = default;

COLORREF CColourPicker::GetColour() {
  return m_nSelectionMode == kTextMode ? m_crColourText : m_crColourBk;
}

void CColourPicker::SetColour(COLORREF crColour) {
  if (m_nSelectionMode == kTextMode)
    SetTextColour(crColour);
  else
    SetBkColour(crColour);
}

void CColourPicker::Redraw() {
  if (::IsWindow(m_hWnd))
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CColourPicker::SetBkColour(COLORREF crColourBk) {
  m_crColourBk = crColourBk;
  Redraw();
}

void CColourPicker::SetTextColour(COLORREF crColourText) {
  m_crColourText = crColourText;
  Redraw();
}

void CColourPicker::SetDefaultText(LPCSTR szDefaultText) {
  m_strDefaultText = szDefaultText ? szDefaultText : "";
}

void CColourPicker::SetCustomText(LPCSTR szCustomText) {
  m_strCustomText = szCustomText ? szCustomText : "";
}

void CColourPicker::PreSubclassWindow() {
  ModifyStyle(0, BS_OWNERDRAW);
  CButton::PreSubclassWindow();
  SetWindowSize();
}

int CColourPicker::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CButton::OnCreate(lpCreateStruct) == -1) return -1;
  SetWindowSize();
  return 0;
}

void CColourPicker::SetWindowSize() {
  const int cx_edge = ::GetSystemMetrics(SM_CXEDGE), cy_edge = ::GetSystemMetrics(SM_CYEDGE);
  const int arrow_w = std::max(5 * cx_edge, ::GetSystemMetrics(SM_CXHTHUMB));
  const int arrow_h = std::max(5 * cy_edge, ::GetSystemMetrics(SM_CYVTHUMB));
  const int a = std::max(arrow_w, arrow_h);

  CRect rect;
  GetWindowRect(rect);
  CWnd* parent = GetParent();
  if (parent) parent->ScreenToClient(rect);
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  const int width = std::max(static_cast<int>(rect.Width()), 2 * (cx_edge + a));
  MoveWindow(rect.left, rect.top, width, a + 2 * cy_edge, TRUE);

  GetClientRect(rect);
  m_ArrowRect.SetRect(rect.right - a - cx_edge, rect.top + cy_edge, rect.right - cx_edge,
                      rect.bottom - cy_edge);
}

void CColourPicker::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
  CRect rect = lpDrawItemStruct->rcItem;
  UINT state = lpDrawItemStruct->itemState;
  if (m_bActive) state |= ODS_SELECTED;

  UINT arrow = DFCS_SCROLLDOWN;
  if (state & ODS_SELECTED) arrow |= DFCS_PUSHED;
  if (state & ODS_DISABLED) arrow |= DFCS_INACTIVE;
  CRect arrow_rect = m_ArrowRect;
  dc->DrawFrameControl(arrow_rect, DFC_SCROLL, arrow);

  dc->DrawEdge(rect, EDGE_SUNKEN, BF_RECT);
  rect.DeflateRect(::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE));
  rect.right -= m_ArrowRect.Width();

  const bool disabled = (state & ODS_DISABLED) != 0;
  dc->FillSolidRect(
      rect, disabled || m_crColourBk == CLR_DEFAULT ? ::GetSysColor(COLOR_3DFACE) : m_crColourBk);
  CString text;
  GetWindowText(text);
  if (!text.IsEmpty()) {
    const int mode = dc->SetBkMode(TRANSPARENT);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (disabled) {
      CRect moved = rect;
      moved.OffsetRect(1, 1);
      dc->SetTextColor(::GetSysColor(COLOR_3DHILIGHT));
      dc->DrawText(text, moved, format);
      dc->SetTextColor(::GetSysColor(COLOR_3DSHADOW));
      dc->DrawText(text, rect, format);
    } else {
      dc->SetTextColor(m_crColourText == CLR_DEFAULT ? 0 : m_crColourText);
      dc->DrawText(text, rect, format);
    }
    dc->SetBkMode(mode);
  }
  if (state & ODS_FOCUS) {
    rect.DeflateRect(1, 1);
    dc->DrawFocusRect(rect);
  }
}

BOOL CColourPicker::OnClicked() {
  m_bActive = TRUE;
  CRect rect;
  GetWindowRect(rect);
  new CColourPopup(CPoint(rect.left, rect.bottom), GetColour(), this, m_strDefaultText,
                   m_strCustomText);
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COLOUR_DROPDOWN, GetColour(), GetDlgCtrlID());
  return TRUE;
}

LRESULT CColourPicker::OnSelChange(WPARAM wParam, LPARAM) {
  const auto colour = static_cast<COLORREF>(wParam);
  if (m_bTrackSelection) SetColour(colour);
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_COLOUR_SELCHANGE, colour, GetDlgCtrlID());
  return TRUE;
}

LRESULT CColourPicker::OnSelEndOK(WPARAM wParam, LPARAM) {
  const auto colour = static_cast<COLORREF>(wParam);
  m_bActive = FALSE;
  const COLORREF before = GetColour();
  SetColour(colour);
  if (CWnd* parent = GetParent()) {
    parent->SendMessage(WM_COLOUR_CLOSEUP, colour, GetDlgCtrlID());
    parent->SendMessage(WM_COLOUR_SELENDOK, colour, GetDlgCtrlID());
    if (colour != before) parent->SendMessage(WM_COLOUR_SELCHANGE, colour, GetDlgCtrlID());
  }
  return TRUE;
}

LRESULT CColourPicker::OnSelEndCancel(WPARAM wParam, LPARAM) {
  const auto colour = static_cast<COLORREF>(wParam);
  m_bActive = FALSE;
  SetColour(colour);
  if (CWnd* parent = GetParent()) {
    parent->SendMessage(WM_COLOUR_CLOSEUP, colour, GetDlgCtrlID());
    parent->SendMessage(WM_COLOUR_SELENDCANCEL, colour, GetDlgCtrlID());
  }
  return TRUE;
}
