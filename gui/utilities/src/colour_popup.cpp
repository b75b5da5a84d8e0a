// CColourPopup: the grid of named colours, its layout on the screen, the highlight that
// follows mouse and keys, and the end of a selection, told to the parent as "ColorSelected".
#include "utilities/colour_popup.h"

#include <algorithm>

#include "afxdlgs.h"

const UINT WM_COLORSELECTED = ::RegisterWindowMessageA("ColorSelected");

const CColourPopup::ColourTableEntry CColourPopup::kTable[kColours] = {
    {RGB(0x00, 0x00, 0x00), "Black"},
    {RGB(0xA5, 0x2A, 0x00), "Brown"},
    {RGB(0x00, 0x40, 0x40), "Dark Olive Green"},
    {RGB(0x00, 0x55, 0x00), "Dark Green"},
    {RGB(0x00, 0x00, 0x5E), "Dark Teal"},
    {RGB(0x00, 0x00, 0x8B), "Dark blue"},
    {RGB(0x4B, 0x00, 0x82), "Indigo"},
    {RGB(0x28, 0x28, 0x28), "Dark grey"},
    {RGB(0x8B, 0x00, 0x00), "Dark red"},
    {RGB(0xFF, 0x68, 0x20), "Orange"},
    {RGB(0x8B, 0x8B, 0x00), "Dark yellow"},
    {RGB(0x00, 0x93, 0x00), "Green"},
    {RGB(0x38, 0x8E, 0x8E), "Teal"},
    {RGB(0x00, 0x00, 0xFF), "Blue"},
    {RGB(0x7B, 0x7B, 0xC0), "Blue-grey"},
    {RGB(0x66, 0x66, 0x66), "Grey - 40"},
    {RGB(0xFF, 0x00, 0x00), "Red"},
    {RGB(0xFF, 0xAD, 0x5B), "Light orange"},
    {RGB(0x32, 0xCD, 0x32), "Lime"},
    {RGB(0x3C, 0xB3, 0x71), "Sea green"},
    {RGB(0x7F, 0xFF, 0xD4), "Aqua"},
    {RGB(0x7D, 0x9E, 0xC0), "Light blue"},
    {RGB(0x80, 0x00, 0x80), "Violet"},
    {RGB(0x7F, 0x7F, 0x7F), "Grey - 50"},
    {RGB(0xFF, 0xC0, 0xCB), "Pink"},
    {RGB(0xFF, 0xD7, 0x00), "Gold"},
    {RGB(0xFF, 0xFF, 0x00), "Yellow"},
    {RGB(0x00, 0xFF, 0x00), "Bright green"},
    {RGB(0x40, 0xE0, 0xD0), "Turquoise"},
    {RGB(0xC0, 0xFF, 0xFF), "Skyblue"},
    {RGB(0x48, 0x00, 0x48), "Plum"},
    {RGB(0xC0, 0xC0, 0xC0), "Light grey"},
    {RGB(0xFF, 0xE4, 0xE1), "Rose"},
    {RGB(0xD2, 0xB4, 0x8C), "Tan"},
    {RGB(0xFF, 0xFF, 0xE0), "Light yellow"},
    {RGB(0x98, 0xFB, 0x98), "Pale green "},
    {RGB(0xAF, 0xEE, 0xEE), "Pale turquoise"},
    {RGB(0x68, 0x83, 0x8B), "Pale blue"},
    {RGB(0xE6, 0xE6, 0xFA), "Lavender"},
    {RGB(0xFF, 0xFF, 0xFF), "White"},
};

BEGIN_MESSAGE_MAP(CColourPopup, CWnd)
ON_WM_NCDESTROY()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDOWN()
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
ON_WM_KILLFOCUS()
ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

CColourPopup::CColourPopup() {
  Initialise();
}

CColourPopup::CColourPopup(CPoint p, COLORREF crColour, CWnd* pParentWnd, LPCSTR szDefaultText,
                           LPCSTR szCustomText) {
  Initialise();
  m_crColour = m_crInitialColour = crColour;
  m_pParent = pParentWnd;
  m_strDefaultText = szDefaultText ? szDefaultText : "";
  m_strCustomText = szCustomText ? szCustomText : "";
  Create(p, crColour, pParentWnd, szDefaultText, szCustomText);
}

CColourPopup::~CColourPopup() {
  m_Font.DeleteObject();
  m_Palette.DeleteObject();
}

void CColourPopup::Initialise() {
  std::copy(std::begin(kTable), std::end(kTable), std::begin(m_Colours));
  m_nNumColumns = 8;
  m_nNumRows = (m_nNumColours + m_nNumColumns - 1) / m_nNumColumns;
  m_nBoxSize = 18;
  m_nMargin = ::GetSystemMetrics(SM_CXEDGE);
  if (m_nBoxSize - 2 * m_nMargin - 2 < 5) m_nBoxSize = 2 * m_nMargin + 7;

  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    m_Font.CreateFontIndirect(&metrics.lfMessageFont);

  struct {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY entries[kColours];
  } palette{0x300, static_cast<WORD>(m_nNumColours), {}};
  for (int i = 0; i < m_nNumColours; ++i) {
    const COLORREF c = m_Colours[i].crColour;
    palette.entries[i] = PALETTEENTRY{GetRValue(c), GetGValue(c), GetBValue(c), 0};
  }
  m_Palette.CreatePalette(reinterpret_cast<LOGPALETTE*>(&palette));
}

BOOL CColourPopup::Create(CPoint p, COLORREF crColour, CWnd* pParentWnd, LPCSTR szDefaultText,
                          LPCSTR szCustomText) {
  m_pParent = pParentWnd;
  m_crColour = m_crInitialColour = crColour;
  LPCSTR cls = AfxRegisterWndClass(CS_CLASSDC | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, nullptr,
                                   reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
  if (!CreateEx(0, cls, "", WS_POPUP | WS_VISIBLE, p.x, p.y, 100, 100,
                pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, nullptr, nullptr))
    return FALSE;
  if (szDefaultText) m_strDefaultText = szDefaultText;
  if (szCustomText) m_strCustomText = szCustomText;
  SetWindowSize();
  CreateToolTips();
  FindCellFromColour(crColour);
  SetCapture();
  return TRUE;
}

void CColourPopup::SetWindowSize() {
  const int m = m_nMargin, b = m_nBoxSize;
  CSize text(0, 0);
  if (!m_strDefaultText.IsEmpty() || !m_strCustomText.IsEmpty()) {
    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_Font);
    const CSize d = m_strDefaultText.IsEmpty()
                        ? CSize(0, 0)
                        : dc.GetTextExtent(m_strDefaultText, m_strDefaultText.GetLength());
    const CSize c = m_strCustomText.IsEmpty()
                        ? CSize(0, 0)
                        : dc.GetTextExtent(m_strCustomText, m_strCustomText.GetLength());
    dc.SelectObject(old);
    text.cx = std::max(d.cx, c.cx) + 2 * m;
    text.cy = std::max(d.cy, c.cy) + 4 * m + 2;
  }
  m_nNumColumns = 8;
  m_nNumRows = (m_nNumColours + m_nNumColumns - 1) / m_nNumColumns;

  CRect here;
  GetWindowRect(&here);
  m_WindowRect.SetRect(here.left, here.top, here.left + 2 * m + m_nNumColumns * b,
                       here.top + 2 * m + m_nNumRows * b);
  if (!m_strDefaultText.IsEmpty()) {
    if (text.cx > m_WindowRect.Width()) m_WindowRect.right = m_WindowRect.left + text.cx;
    const int w = m_WindowRect.Width();
    m_DefaultTextRect.SetRect(m, m, w - m, text.cy + 2 * m);
    m_WindowRect.bottom += m_DefaultTextRect.Height() + 2 * m;
  }
  if (!m_strCustomText.IsEmpty()) {
    if (text.cx > m_WindowRect.Width()) m_WindowRect.right = m_WindowRect.left + text.cx;
    const int w = m_WindowRect.Width(), h = m_WindowRect.Height();
    m_CustomTextRect.SetRect(m, h, w - m, h + m + text.cy);
    m_WindowRect.bottom += m_CustomTextRect.Height() + 2 * m;
  }

  const int screen_x = ::GetSystemMetrics(SM_CXSCREEN);
  const int screen_y = ::GetSystemMetrics(SM_CYSCREEN);
  if (m_WindowRect.right > screen_x) m_WindowRect.OffsetRect(-(m_WindowRect.right - screen_x), 0);
  if (m_WindowRect.left < 0) m_WindowRect.OffsetRect(-m_WindowRect.left, 0);
  if (m_WindowRect.bottom > screen_y) {
    CRect parent;
    if (m_pParent) m_pParent->GetWindowRect(&parent);
    m_WindowRect.OffsetRect(0, -(m_WindowRect.Height() + parent.Height()));
  }
  MoveWindow(m_WindowRect, TRUE);
}

void CColourPopup::CreateToolTips() {
  if (!m_ToolTip.Create(this)) return;
  for (int i = 0; i < m_nNumColours; ++i) {
    CRect rect;
    if (!GetCellRect(i, rect)) continue;
    m_ToolTip.AddTool(this, GetColourName(i), rect, 1);
  }
}

BOOL CColourPopup::GetCellRect(int nIndex, const LPRECT& rect) {
  if (nIndex == kCustomBox) {
    *rect = m_CustomTextRect;
    return TRUE;
  }
  if (nIndex == kDefaultBox) {
    *rect = m_DefaultTextRect;
    return TRUE;
  }
  if (nIndex < 0 || nIndex >= m_nNumColours) return FALSE;
  rect->left = GetColumn(nIndex) * m_nBoxSize + m_nMargin;
  rect->top = GetRow(nIndex) * m_nBoxSize + m_nMargin;
  if (!m_strDefaultText.IsEmpty()) rect->top += m_DefaultTextRect.Height() + m_nMargin;
  rect->right = rect->left + m_nBoxSize;
  rect->bottom = rect->top + m_nBoxSize;
  return TRUE;
}

int CColourPopup::GetIndex(int row, int col) const {
  if ((row == kCustomBox || col == kCustomBox) && !m_strCustomText.IsEmpty()) return kCustomBox;
  if ((row == kDefaultBox || col == kDefaultBox) && !m_strDefaultText.IsEmpty()) return kDefaultBox;
  if (row < 0 || col < 0 || row >= m_nNumRows || col >= m_nNumColumns) return kNoCell;
  const int index = row * m_nNumColumns + col;
  return index < m_nNumColours ? index : kNoCell;
}

int CColourPopup::GetRow(int nIndex) const {
  if (nIndex == kCustomBox) return m_strCustomText.IsEmpty() ? kNoCell : kCustomBox;
  if (nIndex == kDefaultBox) return m_strDefaultText.IsEmpty() ? kNoCell : kDefaultBox;
  if (nIndex < 0 || nIndex >= m_nNumColours) return kNoCell;
  return nIndex / m_nNumColumns;
}

int CColourPopup::GetColumn(int nIndex) const {
  if (nIndex == kCustomBox) return m_strCustomText.IsEmpty() ? kNoCell : kCustomBox;
  if (nIndex == kDefaultBox) return m_strDefaultText.IsEmpty() ? kNoCell : kDefaultBox;
  if (nIndex < 0 || nIndex >= m_nNumColours) return kNoCell;
  return nIndex % m_nNumColumns;
}

COLORREF CColourPopup::GetColour(int nIndex) {
  return nIndex >= 0 && nIndex < kColours ? kTable[nIndex].crColour : CLR_DEFAULT;
}

LPCSTR CColourPopup::GetColourName(int nIndex) {
  return nIndex >= 0 && nIndex < kColours ? kTable[nIndex].szName : "";
}

void CColourPopup::FindCellFromColour(COLORREF crColour) {
  if (crColour == CLR_DEFAULT && !m_strDefaultText.IsEmpty()) {
    m_nChosenColourSel = kDefaultBox;
    return;
  }
  for (int i = 0; i < m_nNumColours; ++i) {
    if (GetColour(i) == crColour) {
      m_nChosenColourSel = i;
      return;
    }
  }
  m_nChosenColourSel = m_strCustomText.IsEmpty() ? kNoCell : kCustomBox;
}

BOOL CColourPopup::PreTranslateMessage(MSG* pMsg) {
  if (::GetCapture() != m_hWnd) SetCapture();
  return CWnd::PreTranslateMessage(pMsg);
}

void CColourPopup::OnNcDestroy() {
  CWnd::OnNcDestroy();
  delete this;
}

void CColourPopup::OnPaint() {
  CPaintDC dc(this);
  if (!m_strDefaultText.IsEmpty()) DrawCell(&dc, kDefaultBox);
  for (int i = 0; i < m_nNumColours; ++i) DrawCell(&dc, i);
  if (!m_strCustomText.IsEmpty()) DrawCell(&dc, kCustomBox);
  CRect client;
  GetClientRect(client);
  dc.DrawEdge(client, EDGE_RAISED, BF_RECT);
}

void CColourPopup::OnMouseMove(UINT nFlags, CPoint point) {
  point.x -= m_nMargin;
  point.y -= m_nMargin;
  int index = kNoCell;
  if (!m_strCustomText.IsEmpty() && m_CustomTextRect.PtInRect(point)) {
    index = kCustomBox;
  } else if (!m_strDefaultText.IsEmpty() && m_DefaultTextRect.PtInRect(point)) {
    index = kDefaultBox;
  } else {
    if (!m_strDefaultText.IsEmpty()) point.y -= m_DefaultTextRect.Height();
    const int row = point.y / m_nBoxSize, col = point.x / m_nBoxSize;
    if (point.x >= 0 && point.y >= 0 && row < m_nNumRows && col < m_nNumColumns &&
        row * m_nNumColumns + col < m_nNumColours)
      index = row * m_nNumColumns + col;
  }
  if (index != kNoCell && index != m_nCurrentSel) ChangeSelection(index);
  CWnd::OnMouseMove(nFlags, point);
}

void CColourPopup::CancelFromOutside() {
  ::ReleaseCapture();
  m_crColour = m_crInitialColour;
  if (m_pParent) m_pParent->SendMessage(WM_COLORSELECTED, m_crInitialColour, 0);
  if (!m_bChildWindowVisible) DestroyWindow();
}

void CColourPopup::OnLButtonDown(UINT nFlags, CPoint point) {
  CWnd::OnLButtonDown(nFlags, point);
  const DWORD pos = ::GetMessagePos();
  const CPoint screen(GET_X_LPARAM_AFX(pos), GET_Y_LPARAM_AFX(pos));
  if (!m_WindowRect.PtInRect(screen)) CancelFromOutside();
}

void CColourPopup::OnLButtonUp(UINT nFlags, CPoint point) {
  CWnd::OnLButtonUp(nFlags, point);
  const DWORD pos = ::GetMessagePos();
  const CPoint screen(GET_X_LPARAM_AFX(pos), GET_Y_LPARAM_AFX(pos));
  if (m_WindowRect.PtInRect(screen)) EndSelection(WM_COLOUR_SELENDOK);
}

void CColourPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  int row = GetRow(m_nCurrentSel), col = GetColumn(m_nCurrentSel);
  const int last_row = GetRow(m_nNumColours - 1), last_col = GetColumn(m_nNumColours - 1);
  const bool has_default = !m_strDefaultText.IsEmpty();
  const bool has_custom = !m_strCustomText.IsEmpty();
  auto go = [&](int r, int c) {
    row = r;
    col = c;
  };
  auto go_box = [&](int box) { go(box, box); };
  auto go_last = [&] { go(last_row, last_col); };
  // A move past the last colour goes to the custom box, else the default box, else colour 0.
  auto past_end = [&] {
    if (GetIndex(row, col) >= 0) return;
    if (has_custom)
      go_box(kCustomBox);
    else if (has_default)
      go_box(kDefaultBox);
    else
      go(0, 0);
  };
  // A move before the first colour goes to the default box, else the custom box, else the last.
  auto before_start = [&] {
    if (has_default)
      go_box(kDefaultBox);
    else if (has_custom)
      go_box(kCustomBox);
    else
      go_last();
  };
  bool moved = true;
  switch (nChar) {
    case VK_DOWN:
      if (row == kDefaultBox) {
        go(0, 0);
      } else if (row == kCustomBox) {
        has_default ? go_box(kDefaultBox) : go(0, 0);
      } else {
        ++row;
        past_end();
      }
      break;
    case VK_UP:
      if (row == kDefaultBox) {
        has_custom ? go_box(kCustomBox) : go_last();
      } else if (row == kCustomBox) {
        go_last();
      } else if (row <= 0) {
        before_start();
      } else {
        --row;
      }
      break;
    case VK_RIGHT:
      if (row == kDefaultBox) {
        go(0, 0);
      } else if (row == kCustomBox) {
        has_default ? go_box(kDefaultBox) : go(0, 0);
      } else {
        if (col < m_nNumColumns - 1) {
          ++col;
        } else {
          col = 0;
          ++row;
        }
        past_end();
      }
      break;
    case VK_LEFT:
      if (row == kDefaultBox) {
        has_custom ? go_box(kCustomBox) : go_last();
      } else if (row == kCustomBox) {
        go_last();
      } else if (row <= 0 && col <= 0) {
        before_start();
      } else if (col > 0) {
        --col;
      } else {
        col = m_nNumColumns - 1;
        --row;
      }
      break;
    default:
      moved = false;
      break;
  }
  if (moved) {
    ChangeSelection(GetIndex(row, col));
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    return;
  }
  if (nChar == VK_ESCAPE) {
    m_crColour = m_crInitialColour;
    EndSelection(WM_COLOUR_SELENDCANCEL);
    return;
  }
  if (nChar == VK_RETURN || nChar == VK_SPACE) {
    EndSelection(WM_COLOUR_SELENDOK);
    return;
  }
  CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CColourPopup::ChangeSelection(int nIndex) {
  CClientDC dc(this);
  if (nIndex > m_nNumColours) nIndex = kCustomBox;
  if ((m_nCurrentSel >= 0 && m_nCurrentSel < m_nNumColours) || m_nCurrentSel == kCustomBox ||
      m_nCurrentSel == kDefaultBox) {
    const int old = m_nCurrentSel;
    m_nCurrentSel = kNoCell;
    DrawCell(&dc, old);
  }
  m_nCurrentSel = nIndex;
  DrawCell(&dc, m_nCurrentSel);
  COLORREF told = m_crInitialColour;
  if (nIndex == kDefaultBox) {
    m_crColour = told = CLR_DEFAULT;
  } else if (nIndex >= 0 && nIndex < m_nNumColours) {
    m_crColour = told = GetColour(nIndex);
  }
  if (m_pParent) m_pParent->SendMessage(WM_COLOUR_SELCHANGE, told, 0);
}

void CColourPopup::EndSelection(int nMessage) {
  ::ReleaseCapture();
  if (nMessage == WM_COLOUR_SELENDCANCEL) {
    m_crColour = m_crInitialColour;
  } else if (m_nCurrentSel == kCustomBox) {
    m_bChildWindowVisible = TRUE;
    CColorDialog dlg(m_crInitialColour, CC_FULLOPEN | CC_ANYCOLOR, this);
    m_crColour = dlg.DoModal() == IDOK ? dlg.GetColor() : m_crInitialColour;
    m_bChildWindowVisible = FALSE;
  }
  if (m_pParent) m_pParent->SendMessage(WM_COLORSELECTED, m_crColour, 0);
  if (!m_bChildWindowVisible) DestroyWindow();
}

void CColourPopup::DrawCell(CDC* pDC, int nIndex) {
  const int m = m_nMargin;
  const bool highlighted = nIndex == m_nCurrentSel;
  const bool chosen = nIndex == m_nChosenColourSel;
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  auto edges = [&](CRect& r) {
    if (highlighted)
      pDC->DrawEdge(r, BDR_RAISEDINNER, BF_RECT);
    else if (chosen)
      pDC->DrawEdge(r, BDR_SUNKENOUTER, BF_RECT);
  };
  auto box_text = [&](const CString& text, CRect& r) {
    CFont* old = pDC->SelectObject(&m_Font);
    const int mode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(mode);
    pDC->SelectObject(old);
  };
  const COLORREF box_fill = ::GetSysColor(chosen && !highlighted ? COLOR_3DLIGHT : COLOR_BTNFACE);
  if (nIndex == kCustomBox) {
    if (m_strCustomText.IsEmpty()) return;
    CRect r = m_CustomTextRect;
    CRect fill = r;
    fill.top += 2 * m;
    pDC->FillSolidRect(fill, ::GetSysColor(COLOR_BTNFACE));
    pDC->FillSolidRect(r.left + 2 * m, r.top, r.Width() - 4 * m, 1, shadow);
    pDC->FillSolidRect(r.left + 2 * m, r.top + 1, r.Width() - 4 * m, 1,
                       ::GetSysColor(COLOR_BTNHIGHLIGHT));
    fill.DeflateRect(1, 1);
    pDC->FillSolidRect(fill, box_fill);
    edges(fill);
    box_text(m_strCustomText, fill);
    return;
  }
  if (nIndex == kDefaultBox) {
    if (m_strDefaultText.IsEmpty()) return;
    CRect r = m_DefaultTextRect;
    pDC->FillSolidRect(r, ::GetSysColor(COLOR_BTNFACE));
    r.DeflateRect(1, 1);
    pDC->FillSolidRect(r, box_fill);
    CRect outline = r;
    outline.DeflateRect(2 * m, 2 * m);
    CPen pen(PS_SOLID, 1, shadow);
    CPen* old_pen = pDC->SelectObject(&pen);
    CGdiObject* old_brush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(outline);
    pDC->SelectObject(old_pen);
    if (old_brush) pDC->SelectObject(old_brush);
    edges(r);
    box_text(m_strDefaultText, r);
    return;
  }
  CRect r;
  if (!GetCellRect(nIndex, r)) return;
  CPalette* old_palette = nullptr;
  if (pDC->GetDeviceCaps(RASTERCAPS) & RC_PALETTE) {
    old_palette = pDC->SelectPalette(&m_Palette, FALSE);
    pDC->RealizePalette();
  }
  pDC->FillSolidRect(r, ::GetSysColor(chosen && !highlighted ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE));
  edges(r);
  CPen pen(PS_SOLID, 1, shadow);
  CBrush brush(PALETTERGB(GetRValue(GetColour(nIndex)), GetGValue(GetColour(nIndex)),
                          GetBValue(GetColour(nIndex))));
  CPen* old_pen = pDC->SelectObject(&pen);
  CBrush* old_brush = pDC->SelectObject(&brush);
  r.DeflateRect(m + 1, m + 1);
  pDC->Rectangle(r);
  pDC->SelectObject(old_pen);
  pDC->SelectObject(old_brush);
  if (old_palette) pDC->SelectPalette(old_palette, FALSE);
}

BOOL CColourPopup::OnQueryNewPalette() {
  Invalidate();
  return static_cast<BOOL>(Default());
}

void CColourPopup::OnPaletteChanged(CWnd* pFocusWnd) {
  Default();
  if (pFocusWnd && pFocusWnd->GetSafeHwnd() != m_hWnd) Invalidate();
}

void CColourPopup::OnKillFocus(CWnd* pNewWnd) {
  CWnd::OnKillFocus(pNewWnd);
  ::ReleaseCapture();
}

void CColourPopup::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
  CWnd::OnActivateApp(bActive, dwThreadID);
  if (!bActive) CancelFromOutside();
}
