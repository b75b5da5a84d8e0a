// The class library's dialogs over the system's: the colour and file dialogs (common dialogs
// that a CWnd joins while they run, so that derived classes' message maps apply), and property
// sheets and pages over the platform's PropertySheetA.
#pragma once

#include <commdlg.h>
#include <prsht.h>

#include <string>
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
  // The sheet's WM_INITDIALOG, which reaches the object since it joins the sheet window at its
  // creation; this version passes it on to the sheet's own procedure.
  virtual BOOL OnInitDialog();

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
  // Joins the object to the next sheet window that PropertySheetA creates.
  void AttachAtCreation();
  // The modal loop's idle time goes on to the active page.
  afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

// ---- Common dialogs
// ------------------------------------------------------------------------------

// A dialog of the system that the object joins from its WM_INITDIALOG to its end: OK and Cancel
// go on to the system's dialog (which ends itself) after the object's data exchange.
class CCommonDialog : public CDialog {
  DECLARE_DYNAMIC(CCommonDialog)
 public:
  explicit CCommonDialog(CWnd* pParentWnd) : CDialog(static_cast<LPCSTR>(nullptr), pParentWnd) {}
  void OnOK() override;
  void OnCancel() override;

 protected:
  // The system dialog that opens next on this thread joins this object (TRUE), or none (FALSE).
  void ExpectDialog(BOOL bExpect);
};

// The hook that brings a system dialog to its class-library object.
UINT_PTR CALLBACK AfxCommDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

class CColorDialog : public CCommonDialog {
  DECLARE_DYNAMIC(CColorDialog)
 public:
  // A colour other than 0 starts the dialog there (CC_RGBINIT).
  explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
  // IDOK with the colour in m_cc.rgbResult, else IDCANCEL.
  INT_PTR DoModal() override;
  COLORREF GetColor() const { return m_cc.rgbResult; }
  // Moves the open dialog to the colour.
  void SetCurrentColor(COLORREF clr);
  // The custom colours every colour dialog of the process starts with and keeps.
  static COLORREF* PASCAL GetSavedCustomColors();

  CHOOSECOLORA m_cc{};
};

class CFileDialog : public CCommonDialog {
  DECLARE_DYNAMIC(CFileDialog)
 public:
  // lpszFilter in the class library's form: "Text files (*.txt)|*.txt|All files|*.*||".
  explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr,
                       LPCSTR lpszFileName = nullptr,
                       DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       LPCSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr, DWORD dwSize = 0);
  // IDOK with the choice in m_ofn, else IDCANCEL. An owner already in m_ofn stays.
  INT_PTR DoModal() override;

  CString GetPathName() const;
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
  // The chosen files one by one (a multiple selection is the folder, then the names).
  POSITION GetStartPosition() const;
  CString GetNextPathName(POSITION& pos) const;

  OPENFILENAMEA m_ofn{};
  BOOL m_bOpenFileDialog;

 protected:
  char m_szFileTitle[64] = {};
  char m_szFileName[MAX_PATH] = {};
  std::string m_strFilter;  // the filter with its NUL separators
};
