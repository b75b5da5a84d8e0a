// The one table through which the assistant window makes the sheets and dialogs of its wizards
// and setup back-end, and asks their rules, without their headers: the wizard and back-end
// libraries fill their entries when they start. An empty entry is a window that cannot be
// created (the topic then does nothing), or a rule that finds nothing to do.
#pragma once

#include "afxwin.h"
#include "utilities/status_records.h"

struct QWASubWindowCreators {
  // Sheets, made without a parent; the window holds them as class-library windows.
  CWnd* (*CartWizard)() = nullptr;
  CWnd* (*InkWizard)() = nullptr;
  // The cartridge verification wizard of a mode (1 to 5), tabs hidden, not yet initialised.
  CWnd* (*CartVerifySheet)(int mode) = nullptr;
  CWnd* (*AlignWizard)() = nullptr;
  CWnd* (*CleanWizard)() = nullptr;
  CWnd* (*PlovaWizard)() = nullptr;
  CWnd* (*InstallWizard)() = nullptr;
  // Dialogs, made without a parent.
  CDialog* (*SuppliesContactDlg)() = nullptr;
  CDialog* (*CalibrationDlg)() = nullptr;
  CDialog* (*InkReorderDlg)() = nullptr;
  CDialog* (*CleanRollersDlg)() = nullptr;
  CDialog* (*PlovaReminderDlg)() = nullptr;
  CDialog* (*PlovaParticipateDlg)() = nullptr;
  CDialog* (*RegReminderDlg)() = nullptr;
  CWnd* (*RegistrationDlg)() = nullptr;
  // The cartridge problem of an ink record (0: none); the cartridge paths of a change, which
  // set the window's prompts from its ink copy.
  int (*CartState)(const INKINFO& ink) = nullptr;
  void (*CartChangePathDetermination)() = nullptr;
  // Makes the registration dialog modeless (its own flag) and creates its window from its
  // template without a parent; false when it has no window.
  bool (*CreateRegistrationModeless)(CWnd* dialog) = nullptr;
  // The back-end's CD search by a file on the CD (1: its fixed drive list); sets g_szCDRoot.
  int (*FindProductCD)(const char* version_path, int fixed_drive_list) = nullptr;
  // Whether a dialog made by SuppliesContactDlg runs modally (1) or is created modeless (0).
  void (*SetSuppliesContactModal)(CDialog* dialog, int nModal) = nullptr;
  // Opens the supplies page through a reorder dialog made by InkReorderDlg, without its window,
  // and lets the assistant shut down for the reorder caller: the window is not touched after.
  void (*OpenSuppliesLink)(CDialog* dialog) = nullptr;
  // How a dialog made by PlovaReminderDlg runs (1 modal, 0 modeless) and whether it takes the
  // reminder's own title (1) or the printer's name (0).
  void (*SetPlovaReminderModal)(CDialog* dialog, int nModal) = nullptr;
  void (*SetPlovaReminderDefaultTitle)(CDialog* dialog, int nDefault) = nullptr;
  // The alignment wizard run modal (the ink pages and cartridge paths): its result, 0 when none.
  int (*RunAlignWizard)() = nullptr;
  // The setup back-end's sheet for a topic: made without a parent, without tabs, modeless,
  // shown or hidden.
  CWnd* (*InstallBackendSheet)(int nTopic, BOOL bShow) = nullptr;
  // Whether a back-end sheet still holds its install mutex (it then counts as open).
  BOOL (*InstallBackendHoldsMutex)(CWnd* sheet) = nullptr;
  // The topics' calls on a back-end sheet: the first page's registry defaults, the final page's
  // Finish, the cancel, the congratulations page's Continue, a document copy, the program-group
  // icon and the two installs without the language page.
  void (*InstallBackendInitJswDefaults)(CWnd* sheet) = nullptr;
  void (*InstallBackendFinish)(CWnd* sheet) = nullptr;
  void (*InstallBackendCancel)(CWnd* sheet) = nullptr;
  void (*InstallBackendCongratsContinue)(CWnd* sheet) = nullptr;
  void (*InstallBackendCopyPubFiles)(CWnd* sheet, const char* file, BOOL bLanguageFolder,
                                     const char* preload_key) = nullptr;
  void (*InstallBackendProgramGroupIcon)(CWnd* sheet) = nullptr;
  void (*InstallBackendBundledApps)(CWnd* sheet) = nullptr;
  void (*InstallBackendFaxApps)(CWnd* sheet) = nullptr;
  // The test page's CD searches over the logical drives, and the drive root they left.
  BOOL (*SearchLogicalDrives)(const char* name) = nullptr;
  BOOL (*SearchLogicalDrivesFixedBuffer)(const char* name) = nullptr;
  const char* (*CDRoot)() = nullptr;
  // The install progress dialog's last step before the window's timer deletes it.
  void (*FinishInstallProgress)(CDialog* dialog) = nullptr;
  // The cartridge verification wizard's modal run (CartVerifySheet's sheet), held as the
  // verification sheet or, for the printer's own cartridge change, the change sheet; a combo
  // preset 6 to 9 opens that list of the verification page (0: none). Its result.
  int (*RunCartVerifySheet)(int nMode, int nComboPreset, BOOL bChangeSheet) = nullptr;
  // Makes a dialog made by RegReminderDlg modeless and creates its window from its template
  // without a parent; false when it has no window.
  bool (*CreateRegReminderModeless)(CDialog* dialog) = nullptr;
  // Prints the assistant's test page on that printer (the back-end's pages ask for it).
  void (*PrintTestPage)(const char* printer) = nullptr;
  // The verification sheet's title switch and its start action (step, action) before it runs.
  void (*SetCartVerifyTitleShown)(CWnd* sheet, int nShown) = nullptr;
  void (*SetCartVerifyStartAction)(CWnd* sheet, int nStep, int nAction) = nullptr;
  // The setup topics' dialogs, made without a parent: the companion-application dialog created
  // from its template and shown; the progress dialog created, shown and its program started;
  // the fax confirmation with its CD check run; the fax error dialog of a type, run modally.
  CDialog* (*OpenInstallAppDlg)() = nullptr;
  CDialog* (*OpenInstallProgressDlg)() = nullptr;
  CDialog* (*RunFaxConfirmation)() = nullptr;
  CDialog* (*RunFaxErrorDlg)(int nErrorType) = nullptr;
  // The back-end's install windows, modeless, without a parent and shown: the page of
  // application n (1 to 5), and the progress dialog of a run of n programs with the start of a
  // program and its finish (both nothing on no dialog).
  CWnd* (*InstallAppPage)(int nApp) = nullptr;
  CDialog* (*InstallProgressDlg)(int nTotal) = nullptr;
  void (*InstallProgressStart)(CDialog* dialog, int nProgram) = nullptr;
  void (*InstallProgressFinish)(CDialog* dialog) = nullptr;
  // The fax CD request run modal: 1 when its last test found the disc. The fax error dialog,
  // made without a parent for a modal run, and its type (2: the fax component).
  int (*FaxCDCheck)() = nullptr;
  CDialog* (*FaxErrorDlg)() = nullptr;
  void (*SetFaxErrorType)(CDialog* dialog, int nType) = nullptr;
  // The back-end's sheet for a topic made without its window (no tabs), and its window created
  // later without a parent, shown or hidden (false when it has none): what the sheet reads of
  // the assistant when its window is made is then what the topic has set by that time.
  CWnd* (*InstallBackendSheetObject)(int nTopic) = nullptr;
  bool (*CreateInstallBackendWindow)(CWnd* sheet, BOOL bShow) = nullptr;
};

// The table, empty until the libraries that make the windows fill it.
QWASubWindowCreators& SubWindowCreators();
