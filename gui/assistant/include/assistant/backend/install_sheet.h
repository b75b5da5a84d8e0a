// CInstallBackendWizardSheet: the wizard that finishes a printer installation. It decides at
// construction which pages it holds and which companion applications are installed, opens on
// the page its topic asks for, holds the install mutex and the "Install Running" mark while it
// runs, and at its end places icons, starts programs and shuts the assistant down.
#pragma once

#include <vector>

#include "afxwin.h"
#include "utilities/data_retriever.h"
#include "utilities/ink_display.h"
#include "utilities/palette256.h"
#include "utilities/registry.h"
#include "utilities/wizard_sheet.h"

class CInstallBackendPage1;
class CInstallBackendPage2;
class CInstallBackendCartPage2;
class CInstallBackendScanCartPage2;
class CInstallBackendPhotoCartPage2;
class CInstallBackendPage3;
class CInstallBackendPage4;
class CInstallBackendPage5;
class CInstallBackendPage5Connect;
class CAreYouSure;
class CSelectLanguage;
class CInstallBackendSingleCartPage2;
class CInstallBackendAutoAlignPage2;
class CInstallBackendCongratsPage;

class CInstallBackendWizardSheet : public CWizardSheet {
  DECLARE_DYNAMIC(CInstallBackendWizardSheet)
 public:
  CInstallBackendWizardSheet(int nTopic, CWnd* pParentWnd);
  ~CInstallBackendWizardSheet() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void AddLanguagePage();

  // ---- The CD and the companion applications ------------------------------------------
  int GetCDRootValue();
  void ResetInstallAppFlags();
  // The custom-install value of that name, consumed; -1 when there is none.
  DWORD GetCustomInstallRegValue(CString strValueName);
  void InstallBundledApps();
  void InstallFaxApplications();

  // ---- Searches and program starts ----------------------------------------------------
  static BOOL SearchDirectory(CString strName, CString strRoot);
  static BOOL SearchLogicalDrives(CString strName);
  static BOOL SearchLogicalDrivesFixedBuffer(CString strName);
  // Static: a language page without a window (and so without a sheet) still checks.
  static int CheckAppLocation(CString strAppKeyName, CString strAppPath);
  BOOL VerifyAIOExistence();
  BOOL VerifyStartdeckExistence();
  BOOL VerifySnapwellExistence();
  static BOOL FileExists(CString strPath);
  // -1 when the program cannot start; 1 once a waited-for program has ended.
  static int LaunchProgram(char* pszCommandLine, BOOL bWait);
  static void LaunchProgramFile(CString strCommandLine, BOOL bWait);
  static void LaunchProgramFileNoWait(CString strCommandLine);
  void LaunchInstallHelper();

  // ---- The end --------------------------------------------------------------------------
  void CancelInstallBackendWizard();
  // Ends the wizard; the sheet and its pages are gone when it returns.
  void ExitInstallBackendWizard(int bPlaceIcon, int bLaunchApp, int bLastPage);
  CString GetProgramFilesDir();
  CString GetAIOExePath();
  CString GetStartdeckExePath();
  CString GetSnapwellExePath();

  // ---- Icons and file copies ----------------------------------------------------------
  void CreateDesktopIcon();
  void CreateDesktopIconForPreload();
  void CreateDesktopIconForAIOC();
  void CreateDesktopIconForSdeck();
  void CreateDesktopIconForSwell();
  void CreateDesktopIconForVSK();
  void CreateProgramGroupIcon();
  void CreateUserGuideShortcut();
  void CopyPubFiles(CString strFileName, BOOL bUseLanguageFolder, CString strPreloadKey);
  void CopyPlovaFile();
  void CopyOwnUserGuide();

  // Every page the sheet made, in the order added (the page numbers).
  const std::vector<CPropertyPage*>& Pages() const { return m_Pages; }

  CInstallBackendPage1* m_pPage1 = nullptr;
  CInstallBackendPage2* m_pPage2 = nullptr;
  CInstallBackendCartPage2* m_pCartPage2 = nullptr;
  CInstallBackendScanCartPage2* m_pScanCartPage2 = nullptr;
  CInstallBackendPhotoCartPage2* m_pPhotoCartPage2 = nullptr;
  CInstallBackendPage3* m_pPage3 = nullptr;
  CInstallBackendPage4* m_pPage4 = nullptr;
  CInstallBackendPage5* m_pPage5 = nullptr;
  CInstallBackendPage5Connect* m_pPage5Connect = nullptr;
  CAreYouSure* m_pAreYouSure = nullptr;
  CSelectLanguage* m_pSelectLanguage = nullptr;
  CInstallBackendSingleCartPage2* m_pSingleCartPage2 = nullptr;
  CInstallBackendAutoAlignPage2* m_pAutoAlignPage2 = nullptr;
  CInstallBackendCongratsPage* m_pCongratsPage = nullptr;
  CGUIInkDisplay m_inkDisplay;
  int m_bInstallTopic = 0;
  HANDLE m_hInstallMutex = nullptr;
  int m_bTopMostPending = 0;
  CPalette256 m_palette;
  int m_nTopic = 0;
  CDataRetriever m_dataRetriever;
  CRegistry m_registry;
  int m_bRunInstallHelper = 1;
  int m_bAIOInstalled = 0;
  int m_bStartdeckInstalled = 0;
  int m_bSnapwellInstalled = 0;
  CString m_strPreloadDesktopIcon1;
  CString m_strPreloadDesktopIcon2;
  CString m_strPreloadDesktopIcon3;
  CString m_strPreloadDesktopIcon4;
  int m_bPlaceIcon = 0;
  int m_nIconFlags = 0;

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnSysColorChange();
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg BOOL OnQueryNewPalette();
  DECLARE_MESSAGE_MAP()

 private:
  void FindCompanionApps();
  void WriteInstallRunning(DWORD dwValue);
  void AddAlignmentPages();
  void AddClosingPages(int bSeller);
  // One page list; false when the ink style left it without pages.
  bool AddList(bool bFixedLanguageList);
  void AddOwnedPage(CPropertyPage* pPage);
  int StartPage();
  void RealizePalette();

  std::vector<CPropertyPage*> m_Pages;
  // The ink style of the alignment pages last added (0 with automatic alignment).
  int m_nAlignedInkStyle = 0;
};
