// The setup back-end's entries in the assistant's table of sub-window creators, filled when the
// DLL loads.
#include "assistant/backend/align_pages.h"
#include "assistant/backend/backend_page.h"
#include "assistant/backend/congrats_page.h"
#include "assistant/backend/final_page.h"
#include "assistant/backend/fax_dialogs.h"
#include "assistant/backend/install_progress.h"
#include "assistant/backend/install_page1.h"
#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/backend/registration_dlgs.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"

namespace {

// Fills the table behind SubWindowCreators() with functions through which the assistant makes and
// drives the back-end's windows, knowing them only as CWnd and CDialog pointers. The constant at
// the end of the namespace runs Filler's constructor, which stores the entries. Entries that are
// handed a window first cast it back to its real class, sheets through AsSheet; a null pointer or
// a window of another class makes them do nothing or answer false. Windows made here are allocated
// with new and no pointer to them is kept, so the caller holds the only one returned.
CInstallBackendWizardSheet* AsSheet(CWnd* sheet) {
  return dynamic_cast<CInstallBackendWizardSheet*>(sheet);
}

CWnd* MakeSheet(int nTopic, BOOL bShow) {
  auto* sheet = new CInstallBackendWizardSheet(nTopic, nullptr);
  sheet->NoTabs();
  // With bShow FALSE the window is still created, but stays hidden until something shows it.
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | (bShow ? WS_VISIBLE : 0);
  sheet->Create(nullptr, style, 0);
  return sheet;
}

// nApp selects one of five global flags, so 3 sets g_bInstallingApp3 through index 2. A number
// outside 1 to 5 sets none, yet the page is still made. The flag is set before the page is
// constructed, so code run by the constructor or by Create already sees it.
CWnd* MakeInstallAppPage(int nApp) {
  int* const installing[] = {&g_bInstallingApp1, &g_bInstallingApp2, &g_bInstallingApp3,
                             &g_bInstallingApp4, &g_bInstallingApp5};
  if (nApp >= 1 && nApp <= 5) *installing[nApp - 1] = 1;
  auto* page = new CInstallApp;
  // Without a window the object is of no use to the caller, so it is freed here and null is
  // returned.
  if (!page->Create(IDD_BACKEND_INSTALL_APP, nullptr)) {
    delete page;
    return nullptr;
  }
  page->ShowWindow(SW_SHOW);
  return page;
}

// nTotal goes in through the constructor so that the dialog has it before Create runs its set-up.
CDialog* MakeInstallProgressDlg(int nTotal) {
  auto* dialog = new CInstallProgressDlg(nTotal);
  if (!dialog->Create(IDD_BACKEND_PROGRESS, nullptr)) {
    delete dialog;
    return nullptr;
  }
  dialog->ShowWindow(SW_SHOW);
  return dialog;
}

struct Filler {
  Filler() {
    QWASubWindowCreators& creators = SubWindowCreators();
    // The plain entry is the sheet of the post-install topic, shown.
    creators.InstallWizard = [] { return MakeSheet(400, TRUE); };
    creators.InstallBackendSheet = MakeSheet;
    // ExitInstallBackendWizard closes the mutex handle and sets the member to null, so the answer
    // turns to FALSE from then on.
    creators.InstallBackendHoldsMutex = [](CWnd* sheet) -> BOOL {
      CInstallBackendWizardSheet* backend = AsSheet(sheet);
      return backend && backend->m_hInstallMutex ? TRUE : FALSE;
    };
    creators.InstallBackendInitJswDefaults = [](CWnd* sheet) {
      if (auto* backend = AsSheet(sheet); backend && backend->m_pPage1)
        backend->m_pPage1->InitJswRegistryDefaults();
    };
    creators.InstallBackendFinish = [](CWnd* sheet) {
      if (auto* backend = AsSheet(sheet); backend && backend->m_pPage3)
        backend->m_pPage3->OnFinishButton();
    };
    // Cancelling runs through to the assistant's shutdown, which deletes the sheet: the caller
    // must not use its pointer afterwards.
    creators.InstallBackendCancel = [](CWnd* sheet) {
      if (auto* backend = AsSheet(sheet)) backend->CancelInstallBackendWizard();
    };
    creators.InstallBackendCongratsContinue = [](CWnd* sheet) {
      if (auto* backend = AsSheet(sheet); backend && backend->m_pCongratsPage) {
        // A page never shown has no parent: it uses the sheet that holds it.
        backend->m_pCongratsPage->m_pOwnerSheet = backend;
        // Operations() in the page falls back on the pointer set above. Without it a page that has
        // no window would find no sheet, and so no program files folder and no program to start.
        backend->m_pCongratsPage->OnContinueButton();
      }
    };
    creators.InstallBackendCopyPubFiles = [](CWnd* sheet, const char* file, BOOL bLanguageFolder,
                                             const char* preload_key) {
      if (auto* backend = AsSheet(sheet))
        backend->CopyPubFiles(file ? file : "", bLanguageFolder, preload_key ? preload_key : "");
    };
    creators.InstallBackendProgramGroupIcon = [](CWnd* sheet) {
      if (auto* backend = AsSheet(sheet)) backend->CreateProgramGroupIcon();
    };
    creators.InstallBackendBundledApps = [](CWnd* sheet) {
      if (auto* backend = AsSheet(sheet)) backend->InstallBundledApps();
    };
    creators.InstallBackendFaxApps = [](CWnd* sheet) {
      if (auto* backend = AsSheet(sheet)) backend->InstallFaxApplications();
    };
    creators.SearchLogicalDrives = [](const char* name) {
      return CInstallBackendWizardSheet::SearchLogicalDrives(name ? name : "");
    };
    creators.SearchLogicalDrivesFixedBuffer = [](const char* name) {
      return CInstallBackendWizardSheet::SearchLogicalDrivesFixedBuffer(name ? name : "");
    };
    // This is the global's own text, not a copy: a caller that needs it beyond a change of the
    // global must copy it.
    creators.CDRoot = []() -> const char* { return g_szCDRoot; };
    creators.RegistrationDlg = []() -> CWnd* { return new CRegistrationDlg; };
    creators.RegReminderDlg = []() -> CDialog* { return new CRegistrationReminderDlg; };
    // Second step for an object from RegistrationDlg. The modal flag is cleared before Create, and
    // success needs a live window as well as Create's own result.
    creators.CreateRegistrationModeless = [](CWnd* dialog) {
      auto* registration = dynamic_cast<CRegistrationDlg*>(dialog);
      if (!registration) return false;
      registration->SetModal(0);
      return registration->Create(IDD_REGISTRATION, nullptr) && registration->m_hWnd;
    };
    creators.CreateRegReminderModeless = [](CDialog* dialog) {
      auto* reminder = dynamic_cast<CRegistrationReminderDlg*>(dialog);
      if (!reminder) return false;
      reminder->SetModal(0);
      return reminder->Create(IDD_REG_REMINDER, nullptr) && reminder->m_hWnd;
    };
    creators.InstallAppPage = MakeInstallAppPage;
    creators.InstallProgressDlg = MakeInstallProgressDlg;
    // Works on the dialog made by InstallProgressDlg; InstallProgressFinish is its counterpart for
    // the end of a program.
    creators.InstallProgressStart = [](CDialog* dialog, int nProgram) {
      if (auto* progress = dynamic_cast<CInstallProgressDlg*>(dialog))
        progress->StartProgram(nProgram);
    };
    creators.FaxCDCheck = [] {
      CFaxConfirmation confirmation;
      return confirmation.RunCDCheck();
    };
    creators.FaxErrorDlg = []() -> CDialog* { return new CFaxErrorDlg; };
    creators.SetFaxErrorType = [](CDialog* dialog, int nType) {
      if (auto* error = dynamic_cast<CFaxErrorDlg*>(dialog)) error->SetFaxErrorType(nType);
    };
    creators.InstallProgressFinish = [](CDialog* dialog) {
      if (auto* progress = dynamic_cast<CInstallProgressDlg*>(dialog)) progress->FinishProgram();
    };
    // A non-zero fixed_drive_list picks the fixed-buffer search, zero the other one. A null path
    // is searched for as an empty name.
    creators.FindProductCD = [](const char* version_path, int fixed_drive_list) -> int {
      const char* name = version_path ? version_path : "";
      return fixed_drive_list ? CInstallBackendWizardSheet::SearchLogicalDrivesFixedBuffer(name)
                              : CInstallBackendWizardSheet::SearchLogicalDrives(name);
    };
  }
};

// Static objects of different source files have no set order among them, so an entry must not be
// called before this one is built.
const Filler filler;

}  // namespace
