// CNavigator: the keyboard and mouse companion of a dialog's text menu of Cstatbk items (at
// most 20). It keeps the current item, highlights it, skips items that cannot be highlighted
// and turns the dialog's messages into navigation results.
#pragma once

#include "afxwin.h"
#include "utilities/statbk.h"

class CNavigator {
 public:
  static constexpr int kMaxItems = 20;
  static constexpr int kNone = 1000;

  struct NAV {
    int nItem;
    // 0 moved, 1 right, 2 left, 3 chosen, 4 letter or digit, 5 set from the mouse, 6 nothing.
    int nAction;
  };

  CNavigator();
  CNavigator(const CNavigator& other) = default;
  CNavigator& operator=(const CNavigator& other) = default;
  ~CNavigator() = default;

  void Init(CString strEmpty);
  void Reset() { m_nCurrent = kNone; }
  // An index outside 0 to 19 stores nothing and leaves the count.
  void ConnectMenuItem(Cstatbk* pItem, HWND hWndNotify, int nIndex);
  NAV Navigate(MSG* pMsg);
  void Recall() { HiliteMenuItem(); }

  int GetCurrent() const { return m_nCurrent; }
  void SetCurrent(int nIndex) { m_nCurrent = nIndex; }
  int GetCount() const { return m_nCount; }

 private:
  void HiliteMenuItem();
  int Rotate(int nIndex) const;

  int m_nLastKey = 0;
  NAV m_nav{0, 6};
  Cstatbk* m_pItems[kMaxItems] = {};
  int m_nCurrent = kNone;
  int m_nCount = 0;
  CString m_strEmpty;
};
