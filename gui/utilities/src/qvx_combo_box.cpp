// CQvxComboBox: the list's width, measured in the combo box's own font each time it opens.
#include "utilities/qvx_combo_box.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CQvxComboBox, CComboBox)
ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropdown)
END_MESSAGE_MAP()

CQvxComboBox::CQvxComboBox() = default;

CQvxComboBox::~CQvxComboBox() = default;

BOOL CQvxComboBox::OnDropdown() {
  RecalcDropWidth();
  return FALSE;
}

void CQvxComboBox::RecalcDropWidth() {
  HDC dc = ::GetDC(m_hWnd);
  const int saved = ::SaveDC(dc);
  ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
  int width = 0;
  const int scroll_bar = ::GetSystemMetrics(SM_CXVSCROLL);
  const int count = GetCount();
  for (int i = 0; i < count; ++i) {
    CString entry;
    GetLBText(i, entry);
    SIZE size{};
    ::GetTextExtentPoint32A(dc, entry, entry.GetLength(), &size);
    width = std::max(width, static_cast<int>(size.cx) + scroll_bar);
  }
  SIZE zero{};
  ::GetTextExtentPoint32A(dc, "0", 1, &zero);
  ::RestoreDC(dc, saved);
  ::ReleaseDC(m_hWnd, dc);
  SetDroppedWidth(static_cast<UINT>(width + zero.cx));
}
