// COwnListCtrl: a report list that shows its selected rows in the system's highlight colours
// at all times, also while another control has the keyboard focus.
#pragma once

#include "afxcmn.h"
#include "afxwin.h"

class COwnListCtrl : public CListCtrl {
  DECLARE_DYNAMIC(COwnListCtrl)
 public:
  COwnListCtrl() = default;
  ~COwnListCtrl() override = default;

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return FALSE; }
  afx_msg void OnCustomdraw(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()
};
