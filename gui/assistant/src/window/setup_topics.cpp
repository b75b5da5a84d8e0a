// The topics from the installer, the printer's cartridge change, the reminders and the
// participation programme, ink ordering and the privacy page, while no main window is open.
#include "assistant/backend/install_state.h"
#include "assistant/cleaning_supplies_ids.h"
#include "assistant/dialogs/print_option_flags_dlg.h"
#include "assistant/diagnostic_steps.h"
#include "assistant/qwa_globals.h"
#include "assistant/subwindow_creators.h"
#include "mmsystem.h"
#include "topic_steps.h"
#include "utilities/ink_display.h"

using namespace topic_steps;

namespace {

constexpr int kCallerNone = 0;
constexpr int kCallerPrintOptionFlags = 13;
constexpr UINT_PTR kWelcomeTimer = 123456;
constexpr UINT kWelcomeDelay = 10;
constexpr UINT kRegReminderTemplate = 7085;
constexpr const char* kCartChangeSound = "qvx_ntmg.wav";

// Marks the printer diagnostic as running, so that no shutdown ends the assistant under it.
class CDiagnosticSteps : public CObject {};

bool StandardStyle() {
  return QWANumberSetting("IDO_VARO_GUI_OPTION") == 0 ||
         QWANumberSetting("IDO_VARO_2STEP_INSTALLWIZARD_OPTION") == 0;
}

bool ParticipationSupported() {
  return IsOne("IDO_PLOVA_GUI_SUPPORTED");
}

template <class Call, class... Args>
void OnSheet(Call call, CWnd* sheet, Args... args) {
  if (call && sheet) call(sheet, args...);
}

// The back-end's sheet of a topic, made hidden or shown; null while the back-end is not in.
CWnd* MakeInstallSheet(CQWATabDlg& window, int topic, BOOL show) {
  const auto make = SubWindowCreators().InstallBackendSheet;
  CWnd* sheet = make ? make(topic, show) : nullptr;
  window.m_pInstallWizard = sheet;
  return sheet;
}

void Show(CWnd* sheet, int show) {
  if (HasWindow(sheet)) sheet->ShowWindow(show);
}

void CopyPhoneFile(CWnd* sheet) {
  OnSheet(SubWindowCreators().InstallBackendCopyPubFiles, sheet,
          static_cast<const char*>(QWAStringSetting("IDO_PHONENUMBER_INIFILE_NAME")), FALSE,
          static_cast<const char*>(QWAStringSetting("IDO_PLC_KEYNAME_TELEINIFILEPATH")));
}

CString PreloadValue(CQWATabDlg& window, const char* key_setting) {
  window.m_PreloadSectionName = QWAStringSetting("IDO_PLC_SECTION_NAME");
  window.m_PreloadKeyName = QWAStringSetting(key_setting);
  return window.GetPreloadCustomValue(window.m_PreloadKeyName, window.m_PreloadSectionName);
}

// The cartridge steps of a first install on a local printer.
void FirstInstallCartridges(CQWATabDlg& window, INKINFO* host_ink) {
  window.m_bFirstInstall = 1;
  CartPaths();
  const bool trusted = IsOne("IDO_TRUST_CARTINFO_FROM_PRINTER");
  CGUIInkDisplay ink;
  ink.SetInkInfo(host_ink ? host_ink : &window.m_InkInfo, nullptr);
  window.m_bPromptInstallAlignment =
      trusted ? (ink.AnyForceAlignSet() || ink.AnyOptionalAlignSet() ? 1 : 0) : 1;
  if (IsOne("IDO_FORCE_CARTVERIFY_ATINSTALL")) window.m_bPromptAlignmentPrimary = 1;
  if (window.m_bPromptAlignmentPrimary) {
    CWnd* sheet = MakeVerifySheet(3);
    SetVerifyTitleShown(sheet, 0);
    RunSheetModal(window.m_pCartVerifySheet, sheet, 1);
  } else if (!trusted) {
    CGUIInkDisplay own;
    own.SetInkInfo(&window.m_InkInfo, nullptr);
    own.ResetCartChangeBit(&window.m_InkInfo);
    window.DoCallback(CBInstallCarts, window.m_InfoStruct.lpInk, 0, 0);
    window.m_bPromptInstallAlignment = window.m_bPromptAlignment;
  }
}

// The back-end's sheet of a setup topic without its window yet; null while the back-end is not
// in.
CWnd* MakeUnshownInstallSheet(CQWATabDlg& window, int topic) {
  const auto make = SubWindowCreators().InstallBackendSheetObject;
  CWnd* sheet = make ? make(topic) : nullptr;
  window.m_pInstallWizard = sheet;
  return sheet;
}

// The sheet's window, made once the topic has set what its set-up reads of the window.
void CreateInstallWindow(CWnd* sheet, BOOL show) {
  OnSheet(SubWindowCreators().CreateInstallBackendWindow, sheet, show);
  Show(sheet, show ? SW_SHOW : SW_HIDE);
}

int FirstInstall(CQWATabDlg& window, INKINFO* host_ink) {
  const QWASubWindowCreators& creators = SubWindowCreators();
  window.InitSoundSetting();
  window.m_PostInstallDialogs = PreloadValue(window, "IDO_PRELOAD_KEY_POSTINSTALLDIALOGS");
  CWnd* sheet = MakeUnshownInstallSheet(window, 400);
  CopyPhoneFile(sheet);
  const CString dialogs = window.m_PostInstallDialogs;
  if (dialogs.IsEmpty() || dialogs == "1" || dialogs == "Default") {
    const DWORD port = window.m_PortInfo.iPortType;
    if (port != 5 && port != 6 && port != 7) FirstInstallCartridges(window, host_ink);
    CreateInstallWindow(sheet, TRUE);
    return 1;
  }
  // Any other value: the sheet stays without a window, and the main window opens.
  if (dialogs != "0") return kTopicOpensWindow;
  window.m_bShowInstallDialogs = 0;
  if (StandardStyle()) {
    CreateInstallWindow(sheet, FALSE);
    OnSheet(creators.InstallBackendInitJswDefaults, sheet);
    window.m_bInstallFinishedSilently = 1;
    OnSheet(creators.InstallBackendFinish, sheet);
    OnSheet(creators.InstallBackendCancel, sheet);
    return 0;
  }
  window.m_bTwoStepInstall = 1;
  window.m_bShowInstallWizard = 1;
  window.m_ShowCongratsDialog = PreloadValue(window, "IDO_PLC_KEYNAME_SHOWCONGRATSDIALOG");
  if (window.m_ShowCongratsDialog == "0") {
    CreateInstallWindow(sheet, FALSE);
    OnSheet(creators.InstallBackendInitJswDefaults, sheet);
    OnSheet(creators.InstallBackendCongratsContinue, sheet);
    return 1;
  }
  CreateInstallWindow(sheet, TRUE);
  OnSheet(creators.InstallBackendInitJswDefaults, sheet);
  return 1;
}

int FinishSetup(CQWATabDlg& window) {
  const QWASubWindowCreators& creators = SubWindowCreators();
  CWnd* sheet = MakeUnshownInstallSheet(window, 401);
  if (StandardStyle()) {
    CreateInstallWindow(sheet, FALSE);
    OnSheet(creators.InstallBackendInitJswDefaults, sheet);
    window.m_bInstallFinishedSilently = 1;
    OnSheet(creators.InstallBackendFinish, sheet);
    return 0;
  }
  window.m_bTwoStepInstall = 1;
  window.m_bShowInstallWizard = 1;
  CopyPhoneFile(sheet);
  CreateInstallWindow(sheet, TRUE);
  OnSheet(creators.InstallBackendInitJswDefaults, sheet);
  return 1;
}

int InstallApplication(CQWATabDlg& window, int& flag, BYTE& pending) {
  flag = 1;
  if (const auto open = SubWindowCreators().OpenInstallAppDlg) window.m_pInstallAppDlg = open();
  pending = 1;
  return kTopicOpensWindow;
}

int InstallCartridges(CQWATabDlg& window) {
  window.m_bPrinterJobActive = 0;
  if (HasWindow(window.m_pCartVerifySheet)) return 0;
  if (!window.IsPrinterReady()) {
    window.ShutDown(kCallerNone);
    return 0;
  }
  ConnectUnlessInstallOnly(window);
  CartPaths();
  RunSheetModal(window.m_pCartVerifySheet, MakeVerifySheet(1), 1);
  window.m_bPrinterJobActive = 0;
  window.ShutDown(kCallerCartVerify);
  return 1;
}

int CartridgeChange(CQWATabDlg& window) {
  // The flag is the one window's, also when this object is another.
  if (g_pQWATabDlg) g_pQWATabDlg->m_bPrinterJobActive = 1;
  if (HasWindow(window.m_pCartChangeSheet)) return 0;
  if (window.m_bSoundOn && !IsOne("IDO_TRUST_CARTINFO_FROM_PRINTER"))
    ::PlaySoundA(kCartChangeSound, nullptr, SND_FILENAME | SND_ASYNC);
  ConnectUnlessInstallOnly(window);
  CartPaths();
  CWnd* sheet = MakeVerifySheet(2);
  SetVerifyTitleShown(sheet, 0);
  RunSheetModal(window.m_pCartChangeSheet, sheet, 1);
  window.m_bPrinterJobActive = 0;
  window.ShutDown(kCallerCartChange);
  return 1;
}

int VerifyWithStartAction(CQWATabDlg& window, int action) {
  window.m_bPrinterJobActive = 0;
  if (HasWindow(window.m_pCartVerifySheet)) return 0;
  CartPaths();
  CWnd* sheet = MakeVerifySheet(2);
  SetVerifyTitleShown(sheet, 0);
  OnSheet(SubWindowCreators().SetCartVerifyStartAction, sheet, 1, action);
  RunSheetModal(window.m_pCartVerifySheet, sheet, 1);
  window.m_bPrinterJobActive = 0;
  window.ShutDown(kCallerCartVerify);
  return 1;
}

int AppsOnly(CQWATabDlg& window) {
  bAppInstall420 = 1;
  // The sheet's making decides whether its dialog is skipped: it is made hidden and shown after.
  CWnd* sheet = MakeInstallSheet(window, 420, FALSE);
  CGUIInkDisplay ink;
  ink.SetInkInfo(&window.m_InkInfo, nullptr);
  if (ink.GetKOBAValue() != 0) OnSheet(SubWindowCreators().InstallBackendProgramGroupIcon, sheet);
  if (skipDialog) {
    Show(sheet, SW_HIDE);
    OnSheet(SubWindowCreators().InstallBackendBundledApps, sheet);
    window.ShutDown(kCallerBackEnd);
  } else {
    Show(sheet, SW_SHOW);
  }
  return 1;
}

int FaxApplications(CQWATabDlg& window) {
  CWnd* sheet = MakeInstallSheet(window, 421, FALSE);
  Show(sheet, SW_HIDE);
  OnSheet(SubWindowCreators().InstallBackendFaxApps, sheet);
  window.ShutDown(kCallerBackEnd);
  return 1;
}

int DiagnosticSteps(CQWATabDlg& window) {
  auto* steps = new CDiagnosticSteps;
  window.m_pDiagnosticSteps = steps;
  ShowPrinterDiagnosticSteps();
  if (window.m_pDiagnosticSteps == steps) window.m_pDiagnosticSteps = nullptr;
  delete steps;
  window.ShutDown(kCallerNone);
  return 1;
}

int InstallProgress(CQWATabDlg& window) {
  if (const auto open = SubWindowCreators().OpenInstallProgressDlg)
    window.m_pInstallProgressDlg = open();
  window.m_bInstallProgressPending = 1;
  return kTopicOpensWindow;
}

int FaxError(CQWATabDlg& window, int type) {
  // The dialog stays: its object is the fax installer's to end.
  if (const auto run = SubWindowCreators().RunFaxErrorDlg) window.m_pFaxErrorDlg = run(type);
  return 1;
}

int Registration(CQWATabDlg& window) {
  const QWASubWindowCreators& creators = SubWindowCreators();
  if (ParticipationSupported()) {
    if (HasWindow(window.m_pInstallWizard)) return 0;
    CWnd* sheet = MakeInstallSheet(window, 600, FALSE);
    if (!sheet) return 0;
    Show(sheet, SW_SHOW);
    return 1;
  }
  if (HasWindow(window.m_pRegistrationDlg)) return 0;
  window.m_pRegistrationDlg = creators.RegistrationDlg ? creators.RegistrationDlg() : nullptr;
  // No main window yet: the system makes it a thread timer with an id of its own.
  if (window.m_pRegistrationDlg)
    ::SetTimer(window.m_hWnd, kWelcomeTimer, kWelcomeDelay, &RegistrationTimerProc);
  return kTopicOpensWindow;
}

int RegistrationReminder(CQWATabDlg& window) {
  if (HasWindow(window.m_pRegReminderDlg)) return 0;
  if (!ParticipationSupported()) return 0;
  const auto make = SubWindowCreators().RegReminderDlg;
  CDialog* dialog = make ? make() : nullptr;
  if (!dialog) return 1;
  window.m_pRegReminderDlg = dialog;
  if (dialog->Create(kRegReminderTemplate, nullptr)) dialog->ShowWindow(SW_SHOW);
  return 1;
}

int ParticipationReminder(CQWATabDlg& window, int default_title) {
  if (HasWindow(window.m_pPlovaReminderDlg)) return 0;
  if (!ParticipationSupported()) return 0;
  const QWASubWindowCreators& creators = SubWindowCreators();
  CDialog* dialog = creators.PlovaReminderDlg ? creators.PlovaReminderDlg() : nullptr;
  if (!dialog) return 1;
  window.m_pPlovaReminderDlg = dialog;
  if (creators.SetPlovaReminderModal) creators.SetPlovaReminderModal(dialog, 0);
  if (creators.SetPlovaReminderDefaultTitle)
    creators.SetPlovaReminderDefaultTitle(dialog, default_title);
  if (dialog->Create(IDD_PLOVA_REMINDER, nullptr)) dialog->ShowWindow(SW_SHOW);
  return 1;
}

int ParticipationWizard(CQWATabDlg& window, int page) {
  if (HasWindow(window.m_pPlovaWizard)) return 0;
  if (!ParticipationSupported()) return 0;
  const auto make = SubWindowCreators().PlovaWizard;
  CWnd* sheet = make ? make() : nullptr;
  if (page == 0) {
    if (!sheet) return kTopicOpensWindow;
    delete window.m_pPlovaWizard;
    window.m_pPlovaWizard = sheet;
    // The sheet shows from the message loop, once this call has returned to the host.
    ::SetTimer(window.m_hWnd, kWelcomeTimer, kWelcomeDelay, &WelcomeTimerProc);
    return 1;
  }
  delete window.m_pPlovaWizard;
  window.m_pPlovaWizard = nullptr;
  if (OpenSheetModeless(window.m_pPlovaWizard, sheet)) AsWizard(sheet)->ShowPageNumber(1);
  return 1;
}

int Participate(CQWATabDlg& window) {
  if (!ParticipationSupported()) return 0;
  if (BringForward(window.m_pPlovaParticipateDlg)) return 0;
  if (const auto make = SubWindowCreators().PlovaParticipateDlg)
    RunDialogModal(window.m_pPlovaParticipateDlg, make());
  window.ShutDown(kCallerPlovaParticipate);
  return 1;
}

int PrintOptionFlags(CQWATabDlg& window) {
  if (HasWindow(window.m_pPrintOptionFlagsDlg)) return 0;
  RunDialogModal(window.m_pPrintOptionFlagsDlg, new CPrintOptionFlagsDlg(nullptr));
  window.ShutDown(kCallerPrintOptionFlags);
  return 1;
}

// The registered ordering program's command line runs as registered; the assistant then ends.
int StartOrderingProgram(CQWATabDlg& window) {
  const UINT started = ::WinExec(window.m_OrderInkApp, SW_SHOW);
  if (started <= 31) {
    g_QWASpy.OutputData(CString("The ink ordering program did not start"));
    g_QWASpy.OutputData(static_cast<int>(started));
  }
  window.ShutDown(kCallerNone);
  return 1;
}

int InkReorder(CQWATabDlg& window) {
  window.m_OrderInkApp = window.CheckOrderInkApp();
  if (!window.m_OrderInkApp.IsEmpty()) return StartOrderingProgram(window);
  if (HasWindow(window.m_pInkReorderDlg)) {
    BringForward(window.m_pInkReorderDlg);
    if (window.m_pInkReorderDlg->IsIconic()) window.m_pInkReorderDlg->ShowWindow(SW_RESTORE);
    return 0;
  }
  if (const auto make = SubWindowCreators().InkReorderDlg)
    RunDialogModal(window.m_pInkReorderDlg, make());
  window.ShutDown(kCallerInkReorder);
  return 1;
}

int InkReorderOnTheWeb(CQWATabDlg& window) {
  window.m_OrderInkApp = window.CheckOrderInkApp();
  if (!window.m_OrderInkApp.IsEmpty()) return StartOrderingProgram(window);
  const QWASubWindowCreators& creators = SubWindowCreators();
  CDialog* dialog = creators.InkReorderDlg ? creators.InkReorderDlg() : nullptr;
  if (!dialog) return 1;
  window.m_pInkReorderDlg = dialog;
  if (creators.OpenSuppliesLink) creators.OpenSuppliesLink(dialog);
  if (window.m_pInkReorderDlg == dialog) window.m_pInkReorderDlg = nullptr;
  delete dialog;
  return 1;
}

}  // namespace

int RunSetupTopic(CQWATabDlg& window, int topic, INKINFO* host_ink) {
  switch (topic) {
    case 398:
      window.ShutDown(kCallerNone);
      return 1;
    case 400:
      return FirstInstall(window, host_ink);
    case 401:
      return FinishSetup(window);
    case 402:
      return InstallApplication(window, g_bInstallingApp1, window.m_bInstallApp1Pending);
    case 403:
      return InstallApplication(window, g_bInstallingApp2, window.m_bInstallAppPending);
    case 417:
      return InstallApplication(window, g_bInstallingApp3, window.m_bInstallAppPending);
    case 418:
      return InstallApplication(window, g_bInstallingApp4, window.m_bInstallAppPending);
    case 419:
      return InstallApplication(window, g_bInstallingApp5, window.m_bInstallAppPending);
    case 404:
      return InstallCartridges(window);
    case 405:
      return CartridgeChange(window);
    case 406:
    case 407:
    case 408:
    case 409:
      return VerifyWithStartAction(window, topic - 400);
    case 410:
    case 412:
    case 413:
    case 414:
    case 415:
    case 416:
      Show(MakeInstallSheet(window, topic, TRUE), SW_SHOW);
      return 1;
    case 411:
      if (const auto run = SubWindowCreators().RunFaxConfirmation)
        window.m_pFaxConfirmationDlg = run();
      return 1;
    case 420:
      return AppsOnly(window);
    case 421:
      return FaxApplications(window);
    case 422:
      return DiagnosticSteps(window);
    case 423:
      return InstallProgress(window);
    case 430:
      return FaxError(window, 2);
    case 431:
      return FaxError(window, 1);
    case 600:
      return Registration(window);
    case 601:
      return RegistrationReminder(window);
    case 649:
      return ParticipationReminder(window, 0);
    case 650:
      return ParticipationReminder(window, 1);
    case 651:
      return ParticipationWizard(window, 0);
    case 652:
      return ParticipationWizard(window, 1);
    case 653:
      return Participate(window);
    case 654:
      return PrintOptionFlags(window);
    case 700:
      return InkReorder(window);
    case 701:
      return InkReorderOnTheWeb(window);
    case 800:
      window.m_UrlLink.FollowLink(QWAStringSetting("IDO_PRIVACY_SUBURL"), 1);
      window.ShutDown(kCallerNone);
      return 1;
    default:
      return kTopicOpensWindow;
  }
}
