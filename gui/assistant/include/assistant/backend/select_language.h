// CSelectLanguage: the install back-end's page on which the user chooses the language version
// of each companion application on the CD, and whether application 1 is installed at all; its
// Next installs the chosen applications and moves the wizard on. Other pages make one only to
// run its install operations.
#pragma once

#include "assistant/backend/backend_page.h"
#include "utilities/qvx_combo_box.h"
#include "utilities/trans_static_bmp.h"

class CSelectLanguage : public CBackendPage {
  DECLARE_DYNCREATE(CSelectLanguage)
 public:
  CSelectLanguage();
  ~CSelectLanguage() override;

  // Until it installs anything, the applications count as installed.
  int AreAppsInstalled() { return 1; }
  void InstallBundledApplications() {}
  void InstallApp1() {}
  void InstallApp3() {}

  // Lists the display names of the language folders found directly in `strFolder` (which ends
  // with a backslash) and selects the installed language's; flag 1 leaves out the two Chinese
  // folders and shows the Portuguese one as Brazilian.
  void SearchDirectoryAndAddCombo(CComboBox& combo, CString strFolder, int nFlag);
  // A shown name back to its folder name; any other text stays as it is.
  void DisplayNameToFolder(CString& strText, int nFlag);
  // Every offered application's box with the whole fixed list of languages, the first chosen;
  // no folder of the CD is read.
  void FillFixedLanguageLists();
  // Next is disabled while an application that needs a language choice has none (application
  // 1 only while it is to be installed, when it can be left out).
  void UpdateNextButton();

  // Set by the sheet on its install-list topics: the boxes hold the fixed list.
  int m_bFixedLanguageList = 0;
  int m_bUseProgressDlg = 0;
  CWnd* m_pProgressDlg = nullptr;
  int m_bShowInstallPage = 1;

  CBackendButton m_btnNext;
  CButton m_chkApp1;
  transbkstatic m_stcTitle;
  transbkstatic m_stcInstructions;
  transbkstatic m_stcApp1;
  transbkstatic m_stcApp2;
  transbkstatic m_stcApp3;
  transbkstatic m_stcApp4;
  CQvxComboBox m_cmbApp1;
  CQvxComboBox m_cmbApp2;
  CQvxComboBox m_cmbApp3;
  CQvxComboBox m_cmbApp4;
  CTransStaticBmp m_BannerTop;
  CTransStaticBmp m_BannerLanguage;
  CTransStaticBmp m_BannerLogo;
  CTransStaticBmp m_BannerSide;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnNext();
  afx_msg void OnChoiceChanged();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

 private:
  // Step of the set-up for application `n` (1 to 4) offered on the CD.
  void SetUpApplication(int n, transbkstatic& label, CComboBox& combo, int nListFlag);
  void HideApplication(int n);
  static void Disable(CWnd& control);
};
