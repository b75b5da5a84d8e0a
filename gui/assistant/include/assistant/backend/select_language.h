// CSelectLanguage: the install back-end's page on which the user chooses the language version
// of each companion application on the CD, and whether application 1 is installed at all; its
// Next installs the chosen applications and moves the wizard on. Other pages make one only to
// run its install operations.
#pragma once

#include "assistant/backend/backend_page.h"
#include "utilities/qvx_combo_box.h"
#include "utilities/trans_static_bmp.h"

class CInstallProgressDlg;
class CFaxConfirmation;
class CDConfirmation;
class CFaxErrorDlg;

class CSelectLanguage : public CBackendPage {
  DECLARE_DYNCREATE(CSelectLanguage)
 public:
  CSelectLanguage();
  ~CSelectLanguage() override;

  // ---- Install runs (install_runs.cpp) ------------------------------------------------
  // 1 when every application that is to be installed counts as installed.
  int AreAppsInstalled();
  // One run over the preload locations or the CDs, the second CD asked for when missing.
  void InstallBundledApplications();
  // The chosen applications whose bit (4, 8, 0x10, 0x20, 0x40) is in `nMask`; all of them
  // when some application comes from its preload location.
  void InstallAppsForCD(int nMask);
  void GetAppsPerCD();
  // 1 when the disc holding `strFileName` is at the CD root; the first CD in a CD-ROM drive is
  // asked for until it is there or the user closes the request.
  int IsCDInstalled(CString strFileName);
  int CountAppsToInstall();
  // Records the Windows language identifier of a language folder under the install key.
  void WriteLangIDToRegistry(CString strFolder, CString strValueName);
  void CheckFaxInstallError();

  // ---- Installers (app_installers.cpp): the launch result, 0 when nothing started --------
  int InstallApp1();
  int InstallApp2();
  int InstallApp3();
  int InstallApp4();
  int InstallApp5();
  int InstallApp1Simple();
  int InstallApp1SpecialAIO();
  int InstallApp1SpecialPrinter();
  int InstallApp2Simple();
  int InstallApp2SpecialAIO();
  int InstallApp2SpecialPrinter();
  int InstallApp3Simple();
  int InstallApp3SpecialAIO();
  int InstallApp3SpecialPrinter();
  int InstallApp4Simple();
  int InstallApp4SpecialAIO();
  int InstallApp4SpecialPrinter();
  int InstallApp5Simple();
  int InstallApp5SpecialAIO();
  int InstallApp5SpecialPrinter();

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
  CInstallProgressDlg* m_pProgressDlg = nullptr;
  int m_bShowInstallPage = 1;
  // The applications' bits on the first and the second CD.
  int m_nAppsOnCD1 = 0;
  int m_nAppsOnCD2 = 0;
  // The language records go below the 32-bit view's root.
  int m_bCreateInWow64 = 0;
  // Dialogs that live for one modal run each.
  CFaxConfirmation* m_pFaxConfirmation = nullptr;
  CDConfirmation* m_pCDConfirmation = nullptr;
  CFaxErrorDlg* m_pFaxErrorDlg = nullptr;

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

  // What an installer's CD branch starts: its command line, and for the Korean application 2
  // the batch file run after it; `bLaunch` false when nothing can be started.
  struct CdCommand {
    CString strLine;
    CString strBatch;
    bool bLaunch = true;
  };
  // The steps every installer shares: the location check, the preload or CD command line, the
  // progress, the launch and the installed flag.
  int RunInstaller(int n, const char* pszVariant, CdCommand (CSelectLanguage::*build)());
  CdCommand App1PlainCommand();
  CdCommand App1AIOCommand();
  CdCommand App1PrinterCommand();
  CdCommand App2PlainCommand();
  CdCommand App2AIOCommand();
  CdCommand App2PrinterCommand();
  CdCommand App3PlainCommand();
  CdCommand App3AIOCommand();
  CdCommand App4PlainCommand();
  CdCommand App5PlainCommand();
  void StartProgress(int n, CWnd*& pInstallPage);
  void EndProgress(CWnd*& pInstallPage);
};
