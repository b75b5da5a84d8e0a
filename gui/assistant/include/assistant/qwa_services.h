// CQWAServices: what the assistant's pages, wizards and dialogs use of the assistant window:
// its copies of the host's records, its flags, the sub-windows it holds by caller id, the host
// callback, the shutdown and the printing and registry services. The window derives from it;
// g_pQWATabDlg points at the one object while it exists.
#pragma once

#include "afxwin.h"
#include "assistant/exports.h"
#include "utilities/registry.h"
#include "utilities/status_records.h"

// The caller ids of CanShutDown and ShutDown, each tied to the sub-window that asks.
enum QWACallerId {
  kCallerSuppliesContact = 2,
  kCallerCartVerify = 3,
  kCallerWindow = 4,
  kCallerBackEnd = 5,
  kCallerAlignWizard = 7,
  kCallerCleanWizard = 8,
  kCallerCalibration = 10,
  kCallerInkReorder = 12,
  kCallerPlovaWizard = 14,
  kCallerRegistration = 15,
  kCallerRegReminder = 16,
  kCallerPlovaReminder = 17,
  kCallerCleanRollers = 21,
  kCallerPlovaParticipate = 23,
  kCallerCartChange = 24,
};

class CQWAServices {
 public:
  CQWAServices();
  virtual ~CQWAServices();
  CQWAServices(const CQWAServices&) = delete;
  CQWAServices& operator=(const CQWAServices&) = delete;

  // Traces the request and hands it to the host; the host's answer.
  virtual int DoCallback(int nCode, void* pData, DWORD b, DWORD c) = 0;
  // Whether every open sub-window belongs to that caller.
  virtual BOOL CanShutDown(int nCallerId) = 0;
  // Closes the assistant when CanShutDown allows it; nothing otherwise. The caller touches
  // nothing of its own after it.
  virtual void ShutDown(int nCallerId) = 0;
  // Sends the alignment page for the cartridges; the alignment type printed (1 to 4).
  virtual int PrintTheAlignment(int nFromAutoPage, int nAutoChosen) = 0;
  // The picture of the alignment page printed last.
  virtual int GetAlignPageBitmapID() = 0;
  // The printer's product registry key, found from the printer name.
  virtual void SetPrinterRegFlag(CString strValueName, DWORD dwValue, CString strPrinterName) = 0;
  virtual void SetSystemDateValue(CString strValueName, CString strPrinterName) = 0;
  virtual void DeletePrinterRegValue(CString strValueName, CString strPrinterName) = 0;
  // A string value under the printer model's supplies key.
  virtual void WriteRegValueToModel(CString strValueName, CString strText) = 0;
  // The printer-state check on the status and port copies: nonzero when printing may go on;
  // otherwise the user was shown why, and 0.
  virtual int CheckPrinterState() = 0;
  // The preload file's value of a key in a section: the default text when it is absent, empty
  // when there is no preload file.
  virtual CString GetPreloadCustomValue(CString strKeyName, CString strSectionName) = 0;
  // A flag under the printer's product key: 0 or 1, and 2 when it is missing or another number.
  virtual int GetPrinterRegFlag(CString strValueName, CString strPrinterName) = 0;
  // A string value, and the removal of a value, under a key of HKEY_LOCAL_MACHINE; failures
  // read as empty and are absorbed.
  virtual CString GetAnyRegKeyValue(CString strKeyPath, CString strValueName) = 0;
  virtual void DeleteAnyRegKey(CString strKeyPath, CString strValueName) = 0;

  // The rule of CanShutDown over the sub-window pointers below: a sheet counts while its
  // window exists, a dialog while its pointer is held.
  BOOL OnlySubWindowsOf(int nCallerId) const;

  // The copies of the host's records; m_InfoStruct.lpInk points at m_InkInfo (and lpAlign at
  // m_AlignInfo) until a status from the host replaces the pointers.
  STATUSINFO m_InfoStruct{};
  INKINFO m_InkInfo{};
  ALIGNINFO m_AlignInfo{};
  PORTINFO m_PortInfo{};
  CString m_PrinterName;
  CRegistry m_Registry;
  CWnd* m_pTabSheet = nullptr;

  int m_bShowNetworkErrors = 1;
  int m_bEnableP2P = 1;
  int m_bShowNetworkErrorsNew = 1;
  int m_bEnableP2PNew = 1;
  int m_bBidiChanged = 0;
  int m_bBidiEnabled = 1;
  int m_bPrinterJobActive = 0;
  int m_bJobCancelled = 0;
  int m_bPromptNewCart1 = 0;
  int m_bPromptNewCart2 = 0;
  int m_bPromptAlignmentPrimary = 0;
  int m_bPromptAlignment = 0;
  int m_bPromptInstallAlignment = 0;
  int m_bFirstInstall = 0;
  int m_bInstallVerify = 0;
  int m_bVerifyTopicA = 0;
  int m_bVerifyTopicB = 0;
  int m_bSoundOn = 1;
  // The cartridge change path's decision that the installed cartridges must be confirmed, and
  // the topic dispatcher's mark of its installation path.
  int m_bPromptCartVerification = 0;
  int m_bFromInstallPath = 0;
  // The install topics asked for the wizard to be shown (topics 400 and 401).
  int m_bShowInstallWizard = 0;
  // Set by the verification wizards that need no alignment afterwards; nothing clears it.
  int m_bNoAlignAfterVerify = 0;
  // The colour-sort pages' marks of the cartridge they sorted: the wizard then ends without
  // shutting the assistant down.
  int m_bColorSortColorCart = 0;
  int m_bColorSortBlackCart = 0;

  // The sub-windows, by the caller id each is tied to. Sheets are held as windows and dialogs
  // as dialogs, so that the window builds without the wizards' classes; each user casts back.
  CDialog* m_pSuppliesContactDlg = nullptr;   // 2
  CWnd* m_pCartVerifySheet = nullptr;         // 3
  CWnd* m_pAlignWizard = nullptr;             // 7
  CWnd* m_pCleanWizard = nullptr;             // 8
  CDialog* m_pCalibrationDlg = nullptr;       // 10
  CDialog* m_pInkReorderDlg = nullptr;        // 12
  CWnd* m_pPlovaWizard = nullptr;             // 14
  CDialog* m_pPlovaReminderDlg = nullptr;     // 17
  CDialog* m_pCleanRollersDlg = nullptr;      // 21
  CDialog* m_pPlovaParticipateDlg = nullptr;  // 23
  CWnd* m_pCartChangeSheet = nullptr;         // 24
  // The page-less cartridge and ink sheets when opened modeless; tied to no caller id.
  CWnd* m_pCartWizard = nullptr;
  CWnd* m_pInkWizard = nullptr;
};

// The one assistant window, while it exists.
extern CQWAServices* g_pQWATabDlg;
// Set while a scan-back alignment page is up; the printer-state check words the busy states
// for it.
extern int g_bScanBackAlignment;

// The printer's caption (name, a blank and the port's label), for the wizards' titles; the
// window keeps it.
extern CString g_strPrinterTitle;
// The picture of a cartridge id.
UINT GetCartridgeBitmapID(UINT cartridge_id);
