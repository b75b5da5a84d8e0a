// The class library's property sheets and pages over the platform's PropertySheetA.
#pragma once

#include <prsht.h>

#include <vector>

#include "afxcmn.h"
#include "afxwin.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
 public:
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
  explicit CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption = 0);

  PROPSHEETPAGEA m_psp{};
  CString m_strCaption;
  BOOL m_bFirstSetActive = TRUE;

  // The page's part in the sheet's notifications: OnKillActive's FALSE keeps the page.
  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();
  virtual BOOL OnApply();
  virtual void OnReset();
  void OnOK() override {}
  void OnCancel() override {}
  virtual BOOL OnQueryCancel() { return TRUE; }
  virtual LRESULT OnWizardBack() { return 0; }
  virtual LRESULT OnWizardNext() { return 0; }
  virtual BOOL OnWizardFinish() { return TRUE; }
  void SetModified(BOOL bChanged = TRUE);
  CPropertySheet* GetSheet() const;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)
 public:
  CPropertySheet() { CommonConstruct(nullptr, 0); }
  explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  ~CPropertySheet() override;

  void AddPage(CPropertyPage* pPage);
  void RemovePage(CPropertyPage* pPage);
  void RemovePage(int nPage);
  // Runs the sheet in the class library's modal loop: IDOK, IDCANCEL, or -1.
  virtual INT_PTR DoModal();
  // A modeless sheet; with WS_CHILD in dwStyle a child of pParentWnd that lives inside it.
  virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = (DWORD)-1, DWORD dwExStyle = 0);
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
  int GetActiveIndex() const;
  CPropertyPage* GetActivePage() const;
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int nPage) const;
  int GetPageIndex(CPropertyPage* pPage) const;
  void SetTitle(LPCSTR lpszText, UINT nStyle = 0);
  void EndDialog(int nEndID);
  CTabCtrl* GetTabControl() const;
  void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
  void SetWizardButtons(DWORD dwFlags) { SendMessage(PSM_SETWIZBUTTONS, 0, dwFlags); }
  BOOL PressButton(int nButton) { return (BOOL)SendMessage(PSM_PRESSBUTTON, nButton); }
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL ContinueModal() override;

  PROPSHEETHEADERA m_psh{};
  // TRUE keeps the tab control's rows stacked (TCS_MULTILINE); FALSE makes one scrolling row.
  BOOL m_bStacked = TRUE;
  CString m_strCaption;
  CWnd* m_pParentWnd = nullptr;

 protected:
  std::vector<CPropertyPage*> m_pages;
  std::vector<PROPSHEETPAGEA> m_pageRecords;
  DWORD m_dwCreateStyle = 0;
  DWORD m_dwCreateExStyle = 0;
  BOOL m_bModeless = FALSE;
  void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
  void BuildHeader(BOOL bModeless);
  BOOL AttachSheet(HWND hwnd);
};
