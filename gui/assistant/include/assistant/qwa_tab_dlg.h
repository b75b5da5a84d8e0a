// CQWATabDlg: the assistant's main window and the object that holds the assistant's whole state
// while it runs: the copies of the host's records (current, previous and last shown), the host
// callback, the printer name, the switches the wizards share and every sub-window it has open.
// It exists also while no main window is shown; the exports keep it in theCQWATabDlg.
#pragma once

#include "afxwin.h"
#include "assistant/exports.h"
#include "assistant/qwa_services.h"
#include "utilities/gui_url_link.h"
#include "utilities/palette256.h"
#include "utilities/qwa_button.h"
#include "utilities/registry.h"
#include "utilities/trans_static_bmp.h"

class CPrinterStateDlg;
class CQWATabSheet;
class CQWAHomePage;
class CQWATroubleshootingPage;

// The most alert bytes a status copy keeps.
inline constexpr int kAlertByteCopy = 6;

class CQWATabDlg : public CDialog, public CQWAServices {
 public:
  CQWATabDlg();
  ~CQWATabDlg() override;

  // ---- Topics, status and the host (the exports' side) --------------------------------------
  // Runs a topic: the common steps, then the topic; 1 when it was carried out.
  int DisplayTopic(int nTemplateId, CWnd* pParent, const char* printer_name, int nTopic,
                   STATUSINFO* status, PORTINFO* port, QWAHostCallback callback);
  // A new status for the window; 1, or the result of a topic of the open window that ends early.
  int OnUpdate(int nTopic, STATUSINFO* status);
  // 1 when a maintenance job may start; 0 after the printer-state dialog told the user why not.
  int IsPrinterReady();
  // Copies the host's records (a null record copies as a zeroed one); the alert bytes are copied
  // too, at most six.
  void CopyStatus(const STATUSINFO* status);
  void SetPortInfo(const PORTINFO* port);
  void SavePreviousStatus();
  // What the display shows now becomes the last shown status.
  void SaveShownStatus();
  // The printer choice over a list of names ended by an empty name; 0 until it exists.
  int ChoosePrinter(const char* printer_names);

  int DoCallback(int nCode, void* pData, DWORD b, DWORD c) override;
  BOOL CanShutDown(int nCallerId) override;
  void ShutDown(int nCallerId) override;
  void CloseAssistant();
  void ApplyCommSettingsAndClose();
  void RestoreCommSettingsAndClose();
  BOOL DestroyWindow() override;
  // Keeps the system's foreground lock time-out and sets it to 0, so that the assistant's
  // windows may take the foreground; the window's DestroyWindow gives the kept value back.
  void SaveForegroundLockTimeout();

  // ---- Registry routines ---------------------------------------------------------------
  int GetPrinterRegPath(CString& strPath, CString strPrinterName);
  int GetPrinterRegFlag(CString strValueName, CString strPrinterName) override;
  void SetPrinterRegFlag(CString strValueName, DWORD dwValue, CString strPrinterName) override;
  void DeletePrinterRegFlag(CString strValueName, CString strPrinterName);
  void DeletePrinterRegValue(CString strValueName, CString strPrinterName) override;
  void SetSystemDateValue(CString strValueName, CString strPrinterName) override;
  CString GetSystemDateString();
  void WriteRegValueToModel(CString strValueName, CString strText) override;
  CString GetRegValueFromModel(CString strValueName);
  CString CheckOrderInkApp();
  CString GetAnyRegKeyValue(CString strKeyPath, CString strValueName) override;
  void DeleteAnyRegKey(CString strKeyPath, CString strValueName) override;
  CString GetPreloadCustomValue(CString strKeyName, CString strSectionName) override;
  CString GetSerialNumber();

  // ---- Window services -------------------------------------------------------------------
  void InitSoundSetting();
  void DisplayVSKWindow();
  CString GetPrinterCaption();
  CString GetModuleFolder();
  CString GetDriverPath();
  void SetTabToolTipsDown(int nFlag);
  void RedrawTabButtons();

  // ---- Communication settings -----------------------------------------------------------
  void LoadCommSettings(CString strPrinterName);
  void SaveCommSettings(int nUseChoices);
  void UpdateCommSettingsChanged();

  // ---- Printing and the printer state ----------------------------------------------------
  int PrintTheAlignment(int nFromAutoPage, int nAutoChosen) override;
  int GetAlignPageBitmapID() override { return m_iAlignPageBitmapID; }
  int CheckPrinterState() override;

  // ---- The main window: frame, tab buttons, help and the status display -----------------
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Opens the help topic of the page shown now.
  void ShowTabHelp();
  // Repaints the tab button of the page shown now.
  void InvalidateActiveTabButton();
  // The tab sheet and its pages, while the window has them; null otherwise.
  CQWATabSheet* TabSheet() const;
  CQWAHomePage* HomePage() const;
  CQWATroubleshootingPage* TroubleshootingPage() const;
  // The home page's detail text of a status-error record; empty for none.
  CString GetStatusDetailText(const STATUSERROR* pStatusError);
  // 1 when the first `count` of the bytes equal the code's (two bytes and a zero; bytes past
  // those count as zero); a count of 0 or less matches. Reads at most `stored` bytes.
  static int MatchAlertBytes(const BYTE* code, const BYTE* bytes, int count, int stored);
  // The status-error record the current status came with; null when it came without one.
  const STATUSERROR* CurrentStatusError() const {
    return m_bStatusErrorGiven ? &m_StatusError : nullptr;
  }
  // The home status line of a printer status, and the paper text of a media value for the
  // first or second line of a dual-tray printer or the line of a single tray (0: none).
  static UINT StatusLineText(int status);
  enum PaperLine { kDualLine1, kDualLine2, kSingleLine };
  static UINT MediaText(int media, PaperLine line);

  // ---- Members (besides those of CQWAServices) -------------------------------------------
  int m_bWindowCreated = 0;
  // Sub-windows that only the window's own topics open; held as class-library windows.
  CWnd* m_pInstallWizard = nullptr;
  CWnd* m_pPrintPropertiesDlg = nullptr;
  CDialog* m_pRegReminderDlg = nullptr;
  CWnd* m_pRegistrationDlg = nullptr;
  CWnd* m_pNetworkOptionsDlg = nullptr;
  CDialog* m_pPrintOptionFlagsDlg = nullptr;
  // Deleted by the window's timer or by themselves, never by the destructor.
  CDialog* m_pInstallProgressDlg = nullptr;
  CDialog* m_pInstallAppDlg = nullptr;
  CDialog* m_pFaxConfirmationDlg = nullptr;
  CDialog* m_pFaxErrorDlg = nullptr;
  // Alive while the printer diagnostic runs.
  CObject* m_pDiagnosticSteps = nullptr;

  // The status-error record of m_InfoStruct, with its own copy of the alert bytes.
  STATUSERROR m_StatusError{};
  BYTE m_AlertBytes[kAlertByteCopy] = {};
  STATUSINFO m_PrevInfoStruct{};
  ALIGNINFO m_PrevAlignInfo{};
  INKINFO m_PrevInkInfo{};
  PORTINFO m_PrevPortInfo{};
  STATUSINFO m_ShownInfoStruct{};
  ALIGNINFO m_ShownAlignInfo{};
  INKINFO m_ShownInkInfo{};
  PORTINFO m_ShownPortInfo{};

  int m_bBringToFront = 0;
  int m_bInstallFinishedSilently = 0;
  int m_bTwoStepInstall = 0;
  int m_bDragging = 0;
  int m_bShowInstallDialogs = 1;
  QWAHostCallback m_pfnCallback = nullptr;
  int m_bBidiNew = 1;
  int m_bDosEnabled = 1;
  int m_bPassStatus7 = 0;
  CString m_OrderInkApp;
  int m_bDestroying = 0;
  DWORD m_dwSavedLockTimeout = 0;
  // Whether m_dwSavedLockTimeout holds a value to give back.
  int m_bLockTimeoutSaved = 0;
  CString m_ModuleFolder;
  CQWAButton m_HomeButton;
  CQWAButton m_TroubleshootingButton;
  CQWAButton m_FeaturesButton;
  CQWAButton m_InkButton;
  CQWAButton m_ContactButton;
  CQWAButton m_AdvancedButton;
  CPrinterStateDlg* m_pPrinterStateDlg = nullptr;
  CTransStaticBmp m_BackgroundBmp;
  CTransStaticBmp m_SecondBmp;
  CGUIUrlLink m_UrlLink;
  CPalette256 m_Palette;
  HRGN m_hWindowRgn = nullptr;
  HRGN m_hSheetRgn = nullptr;
  CString m_PreloadKeyName;
  CString m_PreloadSectionName;
  CString m_PostInstallDialogs;
  CString m_ShowCongratsDialog;
  BYTE m_bInstallApp1Pending = 0;
  BYTE m_bInstallAppPending = 0;
  int m_bInstallProgressPending = 0;
  CRegistry m_PrinterRegistry;
  int m_iAlignPageBitmapID = 0;
  // Whether the current status came with a status-error record.
  bool m_bStatusErrorGiven = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnClose();
  afx_msg void OnDestroy();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSysColorChange();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg BOOL OnQueryNewPalette();
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  afx_msg void OnHomeTab();
  afx_msg void OnFeaturesTab();
  afx_msg void OnTroubleshootingTab();
  afx_msg void OnInkTab();
  afx_msg void OnContactTab();
  afx_msg void OnAdvancedTab();
  // Timers, dragging by the caption, activation and power events.
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg void OnMove(int x, int y);
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonUp(UINT nHitTest, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnPowerBroadcast(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void RestoreForegroundLockTimeout();

  // The window path of a topic: creates, shapes and fills the window; 1.
  int OpenMainWindow(int nTemplateId, CWnd* pParent, const char* printer_name, int nTopic,
                     STATUSINFO* status);
  void WriteHomeStatusTexts(const char* printer_name);
  void WriteTrayTexts();
  void PrepareTabButtons();
  void SelectPageByTopic(int nTopic);
  void SelectPage(int nPage, int nTips, bool bLowerFirst);
  void OnTab(int nPage);
  void RealizePalette(CDC* pDC, bool bAnyDisplay);
  void RedrawCartridge(int nCartridge, INKINFO& applied);
  void UpdateAllInkLevels(INKINFO& applied);
  void WriteMediaTexts(int media, int media2);
  // The six tab buttons, in the order of their pages.
  CQWAButton* TabButtons[6] = {&m_HomeButton, &m_FeaturesButton, &m_TroubleshootingButton,
                               &m_InkButton,  &m_ContactButton,  &m_AdvancedButton};
};

// The window object the exports created; null when there is none.
extern CQWATabDlg* theCQWATabDlg;
// The printer's caption (name, a blank and the port's label), for the wizards' titles.
extern CString g_strPrinterTitle;
// The resource DLL (the class library's resource module while it is loaded) and the bitmap DLL.
extern HINSTANCE g_hResourceDll;
extern HINSTANCE g_hBitmapDll;
// The callback of the last start.
extern QWAHostCallback g_pfnHostCallback;

// The window object's end: its main window goes at once, the object itself once the export or
// loop that is using it has returned (outside any, once the message handler that retired it
// has returned to the message loop, or at the next export's end). It is no longer
// theCQWATabDlg.
void RetireWindowObject(CQWATabDlg* window);
// Marks a span in which window objects are in use (an export, a modal loop): objects retired
// inside it are deleted when the outermost span ends.
class QWAObjectsInUse {
 public:
  QWAObjectsInUse();
  ~QWAObjectsInUse();
  QWAObjectsInUse(const QWAObjectsInUse&) = delete;
  QWAObjectsInUse& operator=(const QWAObjectsInUse&) = delete;
};

// One release of the resource DLL, when a load of ours is held.
void ReleaseResourceDll();

// Starts or restarts the status timer (id 20) of the window; the interval is the whole seconds,
// 60 s for 10 on network ports. Nothing while the window has no main window.
void SetStatusTimer(double seconds);
void KillStatusTimer();
void CALLBACK StatusTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD time);
// Thread timers of 10 ms that wait for their moment, then show what their topic made and kill
// themselves: the registration dialog once the main window exists, the participation wizard at
// once. Without a window object they only kill themselves.
void CALLBACK RegistrationTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD time);
void CALLBACK WelcomeTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD time);

// The printer's sound switch ("Sound" of its "QWA" subkey); 1 when it cannot be read.
int GetSoundSetting(const char* printer_name);
// The picture of a cartridge id.
UINT GetCartridgeBitmapID(UINT cartridge_id);
