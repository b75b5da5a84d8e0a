// CWizardSheet: the property sheet that the assistant's wizards derive from: its tab strip
// hidden or moved out of sight, its standard buttons removed, page moves by index and a
// right-to-left layout under a right-to-left driver language.
#pragma once

#include "afxdlgs.h"
#include "afxwin.h"

class CWizardSheet : public CPropertySheet {
  DECLARE_DYNAMIC(CWizardSheet)
 public:
  // What the page moves answer: the page changed, or there is no such page.
  static constexpr int kPageChanged = 1001;
  static constexpr int kNoSuchPage = 1002;

  explicit CWizardSheet(CWnd* pParentWnd = nullptr);
  CWizardSheet(CRect& rectPage, CWnd* pParentWnd);
  ~CWizardSheet() override;

  void NoTabs() { m_bNoTabs = TRUE; }
  void SetDistanceFromTop(int nDistance) { m_nDistanceFromTop = nDistance; }
  int GetCurrentPage();
  int GetTotalPages();
  int MoveForwardPage();
  int MoveBackPage();
  int ShowPageNumber(int nPage);
  void ExitWizard(int nResult);
  void SetWizardTitle(const char* pszTitle);
  void SetWizardTitle(UINT nId);
  BOOL OnInitDialog() override;

  CRect m_rectPage{0, 0, 0, 0};
  BOOL m_bNoTabs = FALSE;
  int m_nDistanceFromTop = 0;
  int m_nWizardFlag = 1;
  BOOL m_bSysMenu = FALSE;

 protected:
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {}
  DECLARE_MESSAGE_MAP()

 private:
  BOOL IsLastPage();
  void RemoveButtons();
  void HideTabs(CWnd* tab);
  void UnstackTabs();
  // The brush CtlColor returns, kept until the next call or the sheet's end.
  CBrush m_brBackground;
};
