// The topics of the 200s and 300s while no main window is open: help, supplies and cartridges,
// and the maintenance wizards and dialogs.
#include "assistant/dialogs/network_options_dlg.h"
#include "assistant/dialogs/print_properties_dlg.h"
#include "assistant/dialogs/test_page.h"
#include "assistant/cleaning_supplies_ids.h"
#include "assistant/qwa_globals.h"
#include "assistant/subwindow_creators.h"
#include "topic_steps.h"
#include "utilities/exports.h"

using namespace topic_steps;

namespace {

constexpr int kCartridgeUsage = 0x6013;
constexpr int kCallerNone = 0;
constexpr int kCallerPrintProperties = 11;
constexpr int kCallerCartTopics = 20;
constexpr int kCallerNetworkOptions = 22;
constexpr DWORD kHtmlHelpContext = 15;

// Help topic, then the assistant ends: 0.
int HelpTopic(CQWATabDlg& window, int help_topic) {
  OpenHelp(window, help_topic);
  window.ShutDown(kCallerNone);
  return 0;
}

// A folder of that name counts as well, since just the lookup of the attributes has to succeed.
bool FileExists(const CString& windows_path) {
  return ::GetFileAttributesA(windows_path) != INVALID_FILE_ATTRIBUTES;
}

// Returns 0 when a dialog object is already held, otherwise 1, even if no creator is registered.
// The assistant is not shut down, because the dialog is modeless and has to outlive this call.
int SuppliesContact(CQWATabDlg& window) {
  // The object alone counts: a dialog the user closed stays held until the window goes.
  if (window.m_pSuppliesContactDlg) return 0;
  const QWASubWindowCreators& creators = SubWindowCreators();
  CDialog* dialog = creators.SuppliesContactDlg ? creators.SuppliesContactDlg() : nullptr;
  if (!dialog) return 1;
  window.m_pSuppliesContactDlg = dialog;
  if (creators.SetSuppliesContactModal) creators.SetSuppliesContactModal(dialog, 0);
  if (dialog->Create(IDD_SUPPLIES_CONTACT, nullptr)) dialog->ShowWindow(SW_SHOW);
  return 1;
}

// InkStyle 1 uses the cartridge wizard, the other styles the verification sheet. For the wizard a
// held pointer is enough to refuse a second one; for the sheet its window must still exist.
// Nothing is shut down here, as both stay open after the return.
int InstallCartridgesModeless(CQWATabDlg& window) {
  if (window.m_InkInfo.InkStyle == 1) {
    if (window.m_pCartWizard) return 0;
    const auto make = SubWindowCreators().CartWizard;
    if (make) OpenSheetModeless(window.m_pCartWizard, make());
    return 1;
  }
  if (HasWindow(window.m_pCartVerifySheet)) return 0;
  ConnectUnlessInstallOnly(window);
  if (CWnd* sheet = MakeVerifySheet(2)) OpenSheetModeless(window.m_pCartVerifySheet, sheet);
  return 1;
}

int InkWizardOrVerification(CQWATabDlg& window) {
  // A printer that is not ready gives the same result as an unknown topic, so the caller goes on
  // to open the main window.
  if (!window.IsPrinterReady()) return kTopicOpensWindow;
  if (window.m_InkInfo.InkStyle == 1) {
    if (window.m_pInkWizard) return 0;
    const auto make = SubWindowCreators().InkWizard;
    if (make) OpenSheetModeless(window.m_pInkWizard, make());
    return 1;
  }
  // The test comes before the session is opened and the paths are determined, so a repeated
  // request has no side effects while the sheet is up.
  if (HasWindow(window.m_pCartVerifySheet)) return 0;
  ConnectUnlessInstallOnly(window);
  CartPaths();
  RunSheetModal(window.m_pCartVerifySheet, MakeVerifySheet(1), 1);
  window.m_bPrinterJobActive = 0;
  window.ShutDown(kCallerCartVerify);
  return 1;
}

// The alignment and cleaning wizards: the state gate only while the wizard is not open.
int MaintenanceWizard(CQWATabDlg& window, CWnd*& member, CWnd* (*make)(), int caller_id) {
  // An open wizard skips the gate, so asking for it again raises it whatever the printer's status.
  // If the gate stops the topic, it has already shut the assistant down with caller_id.
  if (!HasWindow(member) && StateGateStops(window, caller_id)) return 0;
  if (BringForward(member)) return 0;
  // Without a registered maker no sheet is opened, and the topic still counts as handled with 1.
  CWnd* sheet = make ? make() : nullptr;
  // The alignment wizard's maker opens it itself.
  if (sheet && !HasWindow(sheet)) OpenSheetModeless(member, sheet);
  return 1;
}

int PrintProperties(CQWATabDlg& window) {
  if (BringForward(window.m_pPrintPropertiesDlg)) return 0;
  Connect(window);
  RunDialogModal(window.m_pPrintPropertiesDlg, new CPrintPropertiesDlg(nullptr));
  window.ShutDown(kCallerPrintProperties);
  return 1;
}

int TestPage(CQWATabDlg& window) {
  const CString help_file = HelpFile(window);
  const CString picture =
      window.GetDriverPath() + QWAStringSetting("IDO_HELPPAGE_OVERRIDE_JPGNAME");
  const bool found = FileExists(picture);
  // The last rule wins. With IDO_QVXPRINTPROP at 0 the topic is 209, otherwise 998; if
  // IDO_SUPPORT_INSTALL_WINUPDATE is 1 and the picture file is not found, it is 212 in both cases.
  int topic = QWANumberSetting("IDO_QVXPRINTPROP") == 0 ? 209 : 998;
  if (IsOne("IDO_SUPPORT_INSTALL_WINUPDATE") && !found) topic = 212;
  PlovaWinHelp(window.m_hWnd, help_file, kHtmlHelpContext, topic, window.m_PortInfo.SerialNumber,
               1);
  PrintTheTestPage(window.m_PrinterName);
  window.ShutDown(kCallerNone);
  return 1;
}

int CleanRollers(CQWATabDlg& window) {
  if (BringForward(window.m_pCleanRollersDlg)) return 0;
  // The gate does its own shutdown with the same caller id, so this return must not add another.
  if (Port9GateStops(window, 0, kCallerCleanRollers)) return 0;
  const auto make = SubWindowCreators().CleanRollersDlg;
  if (make) RunDialogModal(window.m_pCleanRollersDlg, make());
  window.ShutDown(kCallerCleanRollers);
  return 1;
}

// The topic_flag argument refers to a member of the window. It is set before the sheet is made and
// is not cleared here, so it stays 1 after the sheet closes.
int VerifyCartridges(CQWATabDlg& window, int mode, int& topic_flag, bool title_hidden) {
  if (HasWindow(window.m_pCartVerifySheet)) return 0;
  topic_flag = 1;
  Connect(window);
  CartPaths();
  CWnd* sheet = MakeVerifySheet(mode);
  // Has to happen before the modal run, which returns only once the sheet is closed.
  if (title_hidden) SetVerifyTitleShown(sheet, 0);
  RunSheetModal(window.m_pCartVerifySheet, sheet, 1);
  window.ShutDown(kCallerCartVerify);
  return 1;
}

int NetworkOptions(CQWATabDlg& window) {
  if (BringForward(window.m_pNetworkOptionsDlg)) return 0;
  RunDialogModal(window.m_pNetworkOptionsDlg, new CNetworkOptionsDialog(nullptr));
  window.ShutDown(kCallerNetworkOptions);
  return 1;
}

int TroubleshootingCartridges(CQWATabDlg& window) {
  // Written ahead of both gates, so a request that a gate stops is recorded too.
  g_QWATracker.WriteData(kCartridgeUsage, window.m_PortInfo.SerialNumber);
  if (Port9GateStops(window, 1, kCallerCartTopics)) return 0;
  // Unlike in MaintenanceWizard, the gates run before the search for an open sheet, so a status of
  // 2 or 4 stops the topic even while one is open.
  if (StateGateStops(window, kCallerCartTopics)) return 0;
  if (window.m_InkInfo.InkStyle == 1) {
    if (BringForward(window.m_pCartWizard)) return 0;
    const auto make = SubWindowCreators().CartWizard;
    if (make) RunSheetModal(window.m_pCartWizard, make());
  } else {
    CartPaths();
    if (BringForward(window.m_pCartVerifySheet)) return 0;
    RunSheetModal(window.m_pCartVerifySheet, MakeVerifySheet(1));
  }
  window.ShutDown(kCallerCartTopics);
  return 1;
}

}  // namespace

// Maps a topic number to its action. The result is 0 or 1 for a topic handled here, and
// kTopicOpensWindow when the main window should take over.
int RunMaintenanceTopic(CQWATabDlg& window, int topic) {
  const QWASubWindowCreators& creators = SubWindowCreators();
  switch (topic) {
    case 201:
      return HelpTopic(window, 103);
    case 202:
      return HelpTopic(window, 518);
    case 204:
    case 207:
    case 210:
    case 219:
      return HelpTopic(window, 617);
    case 218:
      OpenStatusWindowHelp(window, nullptr, kHtmlHelpContext);
      window.ShutDown(kCallerNone);
      return 0;
    case 203:
    case 205:
    case 208:
    case 211:
    case 213:
    case 215:
    case 217:
    case 220:
    case 303:
      return SuppliesContact(window);
    case 206:
    case 209:
    case 212:
      return InstallCartridgesModeless(window);
    // Topics 214 and 222 both just end the assistant; they differ in the result, 1 here and 0
    // there.
    case 214:
      window.ShutDown(kCallerNone);
      return 1;
    case 216:
    case 221:
      return InkWizardOrVerification(window);
    case 222:
      window.ShutDown(kCallerNone);
      return 0;
    case 304:
      return MaintenanceWizard(window, window.m_pAlignWizard, creators.AlignWizard,
                               kCallerAlignWizard);
    case 305:
      return MaintenanceWizard(window, window.m_pCleanWizard, creators.CleanWizard,
                               kCallerCleanWizard);
    // Calibration returns 0 and does not shut the assistant down, unlike the other modal dialogs
    // started from this switch.
    case 306:
      Connect(window);
      if (creators.CalibrationDlg)
        RunDialogModal(window.m_pCalibrationDlg, creators.CalibrationDlg());
      return 0;
    case 308:
      return PrintProperties(window);
    case 311:
      return TestPage(window);
    case 312:
      return CleanRollers(window);
    // Topics 313 and 314 open the sheet in the same mode and differ in the flag they set; 315 and
    // 316 repeat the pair in mode 4 with the title hidden.
    case 313:
      return VerifyCartridges(window, 5, window.m_bVerifyTopicA, false);
    case 314:
      return VerifyCartridges(window, 5, window.m_bVerifyTopicB, false);
    case 315:
      return VerifyCartridges(window, 4, window.m_bVerifyTopicA, true);
    case 316:
      return VerifyCartridges(window, 4, window.m_bVerifyTopicB, true);
    case 317:
      return NetworkOptions(window);
    case 318:
      return TroubleshootingCartridges(window);
    default:
      return kTopicOpensWindow;
  }
}
