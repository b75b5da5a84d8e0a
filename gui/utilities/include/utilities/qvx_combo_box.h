// CQvxComboBox: a drop-down combo box whose list opens as wide as its widest entry, so that
// long entries are not cut; its parent still hears of every opening.
#pragma once

#include "afxwin.h"

class CQvxComboBox : public CComboBox {
 public:
  CQvxComboBox();
  ~CQvxComboBox() override;

 protected:
  // FALSE, so that the parent handles the notification too.
  afx_msg BOOL OnDropdown();
  void RecalcDropWidth();
  DECLARE_MESSAGE_MAP()
};
