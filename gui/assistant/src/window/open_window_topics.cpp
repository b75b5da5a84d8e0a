// The topics of the open window, the step of its status update that comes after the display:
// the page a topic shows, and the help, wizards and dialogs it opens over the window; and the
// ready check that gates the cartridge jobs.
#include "assistant/dialogs/network_options_dlg.h"
#include "assistant/dialogs/print_properties_dlg.h"
#include "assistant/dialogs/test_page.h"
#include "assistant/printer_state_dlg.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_sheet.h"
#include "assistant/subwindow_creators.h"
#include "mmsystem.h"
#include "topic_steps.h"

using namespace topic_steps;

namespace {

// Carries out a topic number on the window that is already open: it shows a tab page, opens help,
// or brings up a wizard or dialog. RunOpenWindowTopic makes an OpenWindowTopics for one call, and
// Run either handles the topic in its switch or passes it to a topic method. The result goes back
// to the caller: kTopicFallsThrough, or 0 or 1 where a topic ends the matter itself. Wizards come
// from the table of creators, whose entries may be null, and are held in the window's own
// pointers, which show whether one is already open. IsPrinterReady at the end gates two of the
// cartridge topics.
constexpr int kCallerNone = 0;
constexpr int kCallerPrintProperties = 11;
constexpr int kCallerCartTopics = 20;
constexpr int kCartridgeUsage = 0x6013;
constexpr DWORD kWinHelpContents = 1;
constexpr const char* kCartChangeSound = "qvx_ntmg.wav";

// The full form also invalidates the active tab button and calls DisplayVSKWindow; the plain form
// leaves both out.
enum class PageForm { kPlain, kFull };

class OpenWindowTopics {
 public:
  explicit OpenWindowTopics(CQWATabDlg& window) : w_(window) {}

  int Run(int topic);

 private:
  // The order of this array is the page numbering of the sheet, and page must lie between 0 and 5.
  CQWAButton* Button(int page) {
    CQWAButton* buttons[6] = {&w_.m_HomeButton, &w_.m_FeaturesButton, &w_.m_TroubleshootingButton,
                              &w_.m_InkButton,  &w_.m_ContactButton,  &w_.m_AdvancedButton};
    return buttons[page];
  }
  void ShowPage(int page, PageForm form, bool tips = true);
  void ShowHomeReduced();
  void WarnInvalidInkStyle();
  bool KnownInkStyle() const { return w_.m_InkInfo.InkStyle >= 1 && w_.m_InkInfo.InkStyle <= 4; }
  // Runs a command of the ink page as its link would: the tanks page's for ink style 1, the
  // cartridge page's for 2 to 4, each only when the sheet holds that page; any other style is
  // traced.
  void RunInkPageCommand(void (CQWAInkTanksPage::*tanks)(),
                         void (CQWAInkCartridgePage::*cartridges)());
  int SuppliesTopic();
  int InkWizardTopic();
  int AlignmentTopic();
  int CleaningTopic();
  int RollersTopic();
  int ColourCheckTopic(int topic);
  int CartridgeTopic();
  int InstallAfterDriverTopic();
  int CartChangeTopic();
  int ParticipationTopic(int page);
  int ParticipateTopic();
  int InkReorderTopic(bool on_the_web);

  CQWATabDlg& w_;
};

// Lowers the chosen tab, raises the others and then switches the sheet. The home page passes 1 to
// the tool tip and raise calls, the other pages 0; with tips false the tool tip call is left out
// but the buttons still move.
void OpenWindowTopics::ShowPage(int page, PageForm form, bool tips) {
  const int t = page == 0 ? 1 : 0;
  if (tips) w_.SetTabToolTipsDown(t);
  CQWAButton* chosen = Button(page);
  if (chosen->m_hWnd) chosen->LowerButton(0);
  for (int other = 0; other < 6; ++other)
    if (other != page && Button(other)->m_hWnd) Button(other)->RaiseButton(t);
  if (chosen->m_hWnd) chosen->Invalidate(TRUE);
  if (form == PageForm::kFull) w_.InvalidateActiveTabButton();
  if (CQWATabSheet* sheet = w_.TabSheet()) sheet->ShowPageNumber(page);
  if (form == PageForm::kFull) w_.DisplayVSKWindow();
}

// Takes the same steps as ShowPage(0, PageForm::kPlain); Run uses it for topics it does not know.
void OpenWindowTopics::ShowHomeReduced() {
  w_.SetTabToolTipsDown(1);
  if (w_.m_HomeButton.m_hWnd) w_.m_HomeButton.LowerButton(0);
  for (int other = 1; other < 6; ++other)
    if (Button(other)->m_hWnd) Button(other)->RaiseButton(1);
  if (w_.m_HomeButton.m_hWnd) w_.m_HomeButton.Invalidate(TRUE);
  if (CQWATabSheet* sheet = w_.TabSheet()) sheet->ShowPageNumber(0);
}

void OpenWindowTopics::WarnInvalidInkStyle() {
  const CString stars('*', 34);
  g_QWASpy.OutputData(stars);
  g_QWASpy.OutputData(CString("----Warning! Invalid InkStyle!----"));
  g_QWASpy.OutputData(stars);
}

void OpenWindowTopics::RunInkPageCommand(void (CQWAInkTanksPage::*tanks)(),
                                         void (CQWAInkCartridgePage::*cartridges)()) {
  if (!KnownInkStyle()) {
    WarnInvalidInkStyle();
    return;
  }
  CQWATabSheet* sheet = w_.TabSheet();
  if (!sheet) return;
  // The sheet took its ink page by the style it had when it opened: a style that changed since
  // finds no page of its own, and nothing runs.
  if (w_.m_InkInfo.InkStyle == 1) {
    if (CQWAInkTanksPage* page = sheet->m_pInkTanksPage) (page->*tanks)();
  } else if (CQWAInkCartridgePage* page = sheet->m_pInkCartridgePage) {
    (page->*cartridges)();
  }
}

// The result is the same on every path, so the caller cannot tell whether the contact dialog was
// run.
int OpenWindowTopics::SuppliesTopic() {
  ShowPage(3, PageForm::kPlain);
  if (!KnownInkStyle()) {
    WarnInvalidInkStyle();
    return kTopicFallsThrough;
  }
  // As the ink page's order button: the supplies contact run modally unless already open.
  if (w_.m_pSuppliesContactDlg) return kTopicFallsThrough;
  const QWASubWindowCreators& creators = SubWindowCreators();
  if (CDialog* dialog = creators.SuppliesContactDlg ? creators.SuppliesContactDlg() : nullptr) {
    // The dialog is told that it runs modally before its loop starts, as RunDialogModal returns
    // only after the dialog has ended.
    if (creators.SetSuppliesContactModal) creators.SetSuppliesContactModal(dialog, 1);
    RunDialogModal(w_.m_pSuppliesContactDlg, dialog);
  }
  return kTopicFallsThrough;
}

// Ink style 1 hands over to the tanks page and falls through. Styles 2 to 4 run the verify sheet
// modally, or give 0 when that sheet is already open.
int OpenWindowTopics::InkWizardTopic() {
  if (!w_.IsPrinterReady()) return kTopicFallsThrough;
  ShowPage(3, PageForm::kPlain);
  if (w_.m_InkInfo.InkStyle == 1) {
    if (CQWATabSheet* sheet = w_.TabSheet(); sheet && sheet->m_pInkTanksPage)
      sheet->m_pInkTanksPage->OnInkWizard();
    return kTopicFallsThrough;
  }
  if (!KnownInkStyle()) {
    WarnInvalidInkStyle();
    return kTopicFallsThrough;
  }
  if (HasWindow(w_.m_pCartVerifySheet)) return 0;
  ConnectUnlessInstallOnly(w_);
  CartPaths();
  RunSheetModal(w_.m_pCartVerifySheet, MakeVerifySheet(1), 1);
  // Reached after the modal sheet has closed; the job flag is cleared before ShutDown is called.
  w_.m_bPrinterJobActive = 0;
  w_.ShutDown(kCallerCartVerify);
  return 1;
}

// With IDO_QVXPRINTPROP at 1 this acts like the link on the ink page. Otherwise the status is
// fetched anew and may stop the topic before a wizard is made.
int OpenWindowTopics::AlignmentTopic() {
  if (QWANumberSetting("IDO_QVXPRINTPROP") == 1) {
    ShowPage(3, PageForm::kPlain, false);
    RunInkPageCommand(&CQWAInkTanksPage::OnAlignCartridges,
                      &CQWAInkCartridgePage::OnAlignCartridges);
    return kTopicFallsThrough;
  }
  w_.DoCallback(CBGetStatus, &w_.m_InfoStruct, 0, 0);
  w_.SetTabToolTipsDown(0);
  const int status = w_.m_InfoStruct.iStatus;
  // An open wizard is left out of this check, so a status of 2 or 4 during its work does not shut
  // the assistant down; the wizard is brought forward below instead.
  if ((status == 2 || status == 4) && !HasWindow(w_.m_pAlignWizard)) {
    RunStateCheck(w_, false);
    w_.ShutDown(kCallerAlignWizard);
    return 0;
  }
  if (BringForward(w_.m_pAlignWizard)) return 0;
  const auto make = SubWindowCreators().AlignWizard;
  CWnd* sheet = make ? make() : nullptr;
  // A sheet that already has a window is not opened a second time. The topic returns 1 whether or
  // not a sheet was opened.
  if (sheet && !HasWindow(sheet)) OpenSheetModeless(w_.m_pAlignWizard, sheet);
  return 1;
}

int OpenWindowTopics::CleaningTopic() {
  // An open wizard wins over both ways of cleaning, so this test stands before the setting is
  // read.
  if (BringForward(w_.m_pCleanWizard)) return 0;
  if (QWANumberSetting("IDO_QVXPRINTPROP") == 1) {
    ShowPage(3, PageForm::kPlain);
    RunInkPageCommand(&CQWAInkTanksPage::OnCleanPrintheads,
                      &CQWAInkCartridgePage::OnCleanPrintheads);
    return kTopicFallsThrough;
  }
  if (const auto make = SubWindowCreators().CleanWizard)
    OpenSheetModeless(w_.m_pCleanWizard, make());
  return 1;
}

int OpenWindowTopics::RollersTopic() {
  if (BringForward(w_.m_pCleanRollersDlg)) return 0;
  // Set before the state check that may follow; the cartridge topic sets the same flag to 1.
  w_.m_bPassStatus7 = 0;
  if (w_.m_PortInfo.iPortType == 9) {
    RunStateCheck(w_, true);
    return 0;
  }
  if (const auto make = SubWindowCreators().CleanRollersDlg)
    RunDialogModal(w_.m_pCleanRollersDlg, make());
  return 1;
}

// The four topics are two choices in one number: 313 and 315 set the first flag, 314 and 316 the
// second, while 315 and 316 also hide the title. Topic 316 therefore sets m_bVerifyTopicB and
// opens without a title.
int OpenWindowTopics::ColourCheckTopic(int topic) {
  if (HasWindow(w_.m_pCartVerifySheet)) return 0;
  (topic == 313 || topic == 315 ? w_.m_bVerifyTopicA : w_.m_bVerifyTopicB) = 1;
  Connect(w_);
  CartPaths();
  CWnd* sheet = MakeVerifySheet(4);
  // Done between making the sheet and opening it, so the sheet first appears with its title
  // already hidden.
  if (topic == 315 || topic == 316) SetVerifyTitleShown(sheet, 0);
  OpenSheetModeless(w_.m_pCartVerifySheet, sheet);
  return 1;
}

// The usage item is written before the checks, so it counts requests, including those that the
// port or the status then stops.
int OpenWindowTopics::CartridgeTopic() {
  g_QWATracker.WriteData(kCartridgeUsage, w_.m_PortInfo.SerialNumber);
  w_.m_bPassStatus7 = 1;
  if (w_.m_PortInfo.iPortType == 9) {
    RunStateCheck(w_, true);
    return 0;
  }
  w_.DoCallback(CBGetStatus, &w_.m_InfoStruct, 0, 0);
  if (w_.m_InfoStruct.iStatus == 2 || w_.m_InfoStruct.iStatus == 4) {
    RunStateCheck(w_, false);
    w_.ShutDown(kCallerCartTopics);
    return 0;
  }
  // Style 1 has its own wizard; every other value, even one outside 1 to 4, goes on to the verify
  // sheet.
  if (w_.m_InkInfo.InkStyle == 1) {
    if (BringForward(w_.m_pCartWizard)) return 0;
    if (const auto make = SubWindowCreators().CartWizard) RunSheetModal(w_.m_pCartWizard, make());
    return 1;
  }
  CartPaths();
  if (BringForward(w_.m_pCartVerifySheet)) return 0;
  RunSheetModal(w_.m_pCartVerifySheet, MakeVerifySheet(1));
  return 1;
}

int OpenWindowTopics::InstallAfterDriverTopic() {
  // Cleared ahead of the tests, so the flag is down even when the topic stops because a sheet is
  // open or the printer is not ready.
  w_.m_bPrinterJobActive = 0;
  if (HasWindow(w_.m_pCartVerifySheet)) return 0;
  if (!w_.IsPrinterReady()) return kTopicFallsThrough;
  ConnectUnlessInstallOnly(w_);
  ShowPage(3, PageForm::kPlain, false);
  w_.SetTabToolTipsDown(0);
  OpenSheetModeless(w_.m_pCartVerifySheet, MakeVerifySheet(1));
  return 1;
}

int OpenWindowTopics::CartChangeTopic() {
  if (HasWindow(w_.m_pCartChangeSheet)) return 0;
  // The flag is up for as long as the modal sheet runs and comes down after it, so a new early
  // return between the two must clear it as well.
  w_.m_bPrinterJobActive = 1;
  // SND_ASYNC lets the sheet open while the sound still plays.
  if (w_.m_bSoundOn && !IsOne("IDO_TRUST_CARTINFO_FROM_PRINTER"))
    ::PlaySoundA(kCartChangeSound, nullptr, SND_FILENAME | SND_ASYNC);
  ConnectUnlessInstallOnly(w_);
  CWnd* sheet = MakeVerifySheet(2);
  SetVerifyTitleShown(sheet, 0);
  RunSheetModal(w_.m_pCartChangeSheet, sheet, 1);
  w_.m_bPrinterJobActive = 0;
  return 1;
}

// The argument is the wizard page to show, 0 for topic 651 and 1 for 652. Traces are written for
// page 0 alone.
int OpenWindowTopics::ParticipationTopic(int page) {
  if (HasWindow(w_.m_pPlovaWizard)) {
    if (page == 0) g_QWASpy.OutputData(CString("CQWATabDlg::OnUpdate...PlovaWizard already open"));
    return 0;
  }
  if (page == 0)
    g_QWASpy.OutputData(CString("CQWATabDlg::OnUpdate...PlovaWizard not already open"));
  if (!IsOne("IDO_PLOVA_GUI_SUPPORTED")) return 0;
  const auto make = SubWindowCreators().PlovaWizard;
  CWnd* sheet = make ? make() : nullptr;
  // HasWindow was false above, so the pointer is null or holds a sheet object without a window;
  // that object is freed before the new sheet takes its place. The page is chosen only after the
  // opening has succeeded.
  delete w_.m_pPlovaWizard;
  w_.m_pPlovaWizard = nullptr;
  if (OpenSheetModeless(w_.m_pPlovaWizard, sheet)) AsWizard(sheet)->ShowPageNumber(page);
  return 1;
}

int OpenWindowTopics::ParticipateTopic() {
  if (!IsOne("IDO_PLOVA_GUI_SUPPORTED")) return 0;
  if (BringForward(w_.m_pPlovaParticipateDlg)) return 0;
  if (const auto make = SubWindowCreators().PlovaParticipateDlg)
    RunDialogModal(w_.m_pPlovaParticipateDlg, make());
  // Runs after the dialog has closed, and also when the table has no creator for it.
  w_.ShutDown(kCallerPlovaParticipate);
  return 1;
}

// An ordering program, when one is found, replaces both the web link and the dialog.
int OpenWindowTopics::InkReorderTopic(bool on_the_web) {
  w_.m_OrderInkApp = w_.CheckOrderInkApp();
  if (!w_.m_OrderInkApp.IsEmpty()) {
    const UINT started = ::WinExec(w_.m_OrderInkApp, SW_SHOW);
    // WinExec reports success with a value above 31; 2, for example, means that the file was not
    // found. A failed start is traced and the topic still ends here, without trying the dialog.
    if (started <= 31) {
      g_QWASpy.OutputData(CString("The ink ordering program did not start"));
      g_QWASpy.OutputData(static_cast<int>(started));
    }
    w_.ShutDown(kCallerNone);
    return 1;
  }
  const QWASubWindowCreators& creators = SubWindowCreators();
  if (on_the_web) {
    CDialog* dialog = creators.InkReorderDlg ? creators.InkReorderDlg() : nullptr;
    if (!dialog) return 1;
    CDialog* held = w_.m_pInkReorderDlg;
    // This dialog is never opened here: it takes the window's pointer while the link is followed
    // and is then deleted. The earlier pointer comes back only if the call left this one in place,
    // so a change made meanwhile is kept.
    w_.m_pInkReorderDlg = dialog;
    if (creators.OpenSuppliesLink) creators.OpenSuppliesLink(dialog);
    if (w_.m_pInkReorderDlg == dialog) w_.m_pInkReorderDlg = held;
    delete dialog;
    return 1;
  }
  if (HasWindow(w_.m_pInkReorderDlg)) {
    BringForward(w_.m_pInkReorderDlg);
    // A minimised dialog would stay minimised when merely brought forward, so it is restored too.
    if (w_.m_pInkReorderDlg->IsIconic()) w_.m_pInkReorderDlg->ShowWindow(SW_RESTORE);
    return 0;
  }
  if (creators.InkReorderDlg) RunDialogModal(w_.m_pInkReorderDlg, creators.InkReorderDlg());
  w_.ShutDown(kCallerInkReorder);
  return 1;
}

// Cases that end with break give kTopicFallsThrough; the others return their own result.
int OpenWindowTopics::Run(int topic) {
  switch (topic) {
    case 100:
    case 302:
      ShowPage(0, PageForm::kFull);
      break;
    case 101:
      ShowPage(1, PageForm::kFull);
      break;
    case 102:
    case 224:
    case 301:
      ShowPage(2, PageForm::kFull);
      break;
    case 103:
      ShowPage(3, PageForm::kFull);
      break;
    case 104:
      ShowPage(4, PageForm::kFull);
      break;
    case 105:
    case 223:
      ShowPage(5, PageForm::kFull);
      break;
    case 201:
      OpenHelp(w_, 103);
      break;
    case 202:
      OpenHelp(w_, 518);
      break;
    case 219:
      OpenHelp(w_, 617);
      break;
    case 203:
    case 205:
    case 208:
    case 211:
    case 213:
    case 215:
    case 217:
    case 220:
    case 303:
      return SuppliesTopic();
    case 204:
    case 207:
    case 210:
      ShowPage(3, PageForm::kPlain);
      break;
    case 206:
    case 209:
    case 212:
      ShowPage(3, PageForm::kPlain);
      RunInkPageCommand(&CQWAInkTanksPage::OnInstallCartridges,
                        &CQWAInkCartridgePage::OnInstallCartridges);
      break;
    // Listed so that they do nothing; without these labels they would reach the default and switch
    // to the home page.
    case 214:
    case 222:
    case 900:
      break;
    case 216:
    case 221:
      return InkWizardTopic();
    case 218:
      OpenStatusWindowHelp(w_, nullptr, kWinHelpContents);
      w_.ShutDown(kCallerNone);
      return 0;
    case 225:
      ShowPage(2, PageForm::kPlain);
      break;
    case 304:
      return AlignmentTopic();
    case 305:
      return CleaningTopic();
    case 306:
      Connect(w_);
      if (const auto make = SubWindowCreators().CalibrationDlg)
        RunDialogModal(w_.m_pCalibrationDlg, make());
      return 1;
    case 307:
      ShowPage(3, PageForm::kPlain);
      // Closes an alignment wizard that is still open, with 1 as its result; the cast gives null
      // when the pointer holds no property sheet.
      if (auto* sheet = dynamic_cast<CPropertySheet*>(w_.m_pAlignWizard); HasWindow(sheet))
        sheet->EndDialog(1);
      break;
    case 308:
      if (BringForward(w_.m_pPrintPropertiesDlg)) return 0;
      Connect(w_);
      RunDialogModal(w_.m_pPrintPropertiesDlg, new CPrintPropertiesDlg(nullptr));
      w_.ShutDown(kCallerPrintProperties);
      return 1;
    case 311: {
      const CString picture =
          w_.GetDriverPath() + QWAStringSetting("IDO_HELPPAGE_OVERRIDE_JPGNAME");
      const bool missing = ::GetFileAttributesA(picture) == INVALID_FILE_ATTRIBUTES;
      // The help topic is 209 when the setting is 0 and 998 otherwise. A product with the update
      // setting whose picture file is missing gets 212 in place of either.
      int help_topic = QWANumberSetting("IDO_QVXPRINTPROP") == 0 ? 209 : 998;
      if (IsOne("IDO_SUPPORT_INSTALL_WINUPDATE") && missing) help_topic = 212;
      OpenHelp(w_, help_topic);
      PrintTheTestPage(w_.m_PrinterName);
      return 1;
    }
    case 312:
      return RollersTopic();
    case 313:
    case 314:
    case 315:
    case 316:
      return ColourCheckTopic(topic);
    case 317:
      if (BringForward(w_.m_pNetworkOptionsDlg)) return 0;
      RunDialogModal(w_.m_pNetworkOptionsDlg, new CNetworkOptionsDialog(nullptr));
      return 1;
    case 318:
      return CartridgeTopic();
    case 404:
      return InstallAfterDriverTopic();
    case 405:
      return CartChangeTopic();
    case 651:
      return ParticipationTopic(0);
    case 652:
      return ParticipationTopic(1);
    case 653:
      return ParticipateTopic();
    case 700:
      return InkReorderTopic(false);
    case 701:
      return InkReorderTopic(true);
    case 800:
      w_.m_UrlLink.FollowLink(QWAStringSetting("IDO_PRIVACY_SUBURL"), 1);
      w_.ShutDown(kCallerNone);
      return 1;
    default:
      ShowHomeReduced();
      break;
  }
  return kTopicFallsThrough;
}

}  // namespace

int RunOpenWindowTopic(CQWATabDlg& window, int topic) {
  return OpenWindowTopics(window).Run(topic);
}

// Gives 0 at once while the printer state dialog is open, so a second check is not stacked on it.
// With bidirectional communication off, port types 1 and 2 count as ready without a query. In the
// other cases the status is fetched first and the state check decides, its result reduced to 0 or
// 1.
int CQWATabDlg::IsPrinterReady() {
  if (HasWindow(m_pPrinterStateDlg)) return 0;
  if (!m_bBidiEnabled && (m_PortInfo.iPortType == 1 || m_PortInfo.iPortType == 2)) return 1;
  DoCallback(CBGetStatus, &m_InfoStruct, 0, 0);
  return RunStateCheck(*this, false) != 0 ? 1 : 0;
}
