// COwnListCtrl's custom drawing: the list asks for every row, and a selected row takes the
// highlight colours with the list's own selection look taken out.
#include "utilities/own_list_ctrl.h"

#include "commctrl.h"

IMPLEMENT_DYNAMIC(COwnListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(COwnListCtrl, CListCtrl)
ON_WM_ERASEBKGND()
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomdraw)
END_MESSAGE_MAP()

void COwnListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

void COwnListCtrl::OnCustomdraw(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
  if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
    *pResult = CDRF_NOTIFYITEMDRAW;
  } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    if (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) {
      draw->nmcd.uItemState &= ~CDIS_SELECTED;
      draw->clrTextBk = ::GetSysColor(COLOR_HIGHLIGHT);
      draw->clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
  }
}
