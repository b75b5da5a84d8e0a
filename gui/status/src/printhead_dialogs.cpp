// The printhead, printing-failure, photo-tray, print-quality and wrong port, printer and
// printhead dialogs on the frame.
#include "status/printhead_dialogs.h"

#include "joined_strings.h"

#include "printer_values.h"

#include "alert_layouts.h"
#include "ink_tanks.h"
#include "status/psw_globals.h"

using namespace alert_layouts;

// Each dialog here is an AlertLayout from a builder function, passed to AlertDialog by the
// constructor, plus a few overrides for what the layout cannot express. Most builders start from
// Printhead(), and the two modeless alerts that end the print share ClosingAlert() on top of it.
// At run time Init or Display hands over the host's arguments, OnInitDialog adjusts texts once the
// base has set up the controls, and OnAlertCommand takes the controls it knows and leaves the rest
// to the base. Product settings choose between wordings and between a help topic and the reorder
// application.
IMPLEMENT_DYNAMIC(PrintheadChangedDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PrintheadMissingDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PrintheadThermalDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PrintheadShortDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PrintingFailureDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PhotoTrayWarningDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PrintQualityUpdateDlg, AlertDialog)
IMPLEMENT_DYNAMIC(WrongPortDlg, AlertDialog)
IMPLEMENT_DYNAMIC(WrongPrinterDlg, AlertDialog)
IMPLEMENT_DYNAMIC(WrongPrintheadDlg, AlertDialog)

namespace {

// The alert dialogs of this family initialise topmost first and set the title first.
AlertLayout Printhead(UINT template_id) {
  // These defaults are set first so that a builder can overwrite them afterwards: WrongPortLayout
  // replaces the wave, and PhotoTrayWarningLayout turns the sound off.
  AlertLayout layout;
  layout.template_id = template_id;
  layout.order = AlertLayout::TopmostFirst;
  layout.wave = "qvx_prpb.wav";
  return layout;
}

AlertLayout PrintheadChangedLayout() {
  AlertLayout layout = Printhead(IDD_PRINTHEAD_CHANGED);
  layout.title_control = IDC_CHANGED_TITLE;
  // No string is given for this text. The sentence that depends on the product goes into another
  // control, IDC_CHANGED_MESSAGE, in OnInitDialog.
  layout.texts = {{IDC_CHANGED_TEXT, {}}};
  layout.pictures = {Header(), Second(IDB_ERROR_HEADER)};
  layout.buttons = {Plain(IDCANCEL), Plain(IDOK)};
  layout.draw_order = {IDC_HEADER, IDCANCEL, IDOK, IDC_SECOND_HEADER};
  layout.commands = {{IDOK, REQUERY_ERROR, AlertLayout::QueryErrorAfter}};
  return layout;
}

AlertLayout PrintheadMissingLayout() {
  AlertLayout layout = Printhead(IDD_PRINTHEAD_MISSING);
  layout.title_control = IDC_MISSING_TITLE;
  layout.title_string = IDS_CARTRIDGE_MISSING;
  layout.texts = {{IDC_MISSING_MESSAGE, {IDS_CARTRIDGE_MISSING_MESSAGE}},
                  {IDC_MISSING_STEPS, {IDS_INSERT_MISSING_CARTRIDGE, IDS_CLOSE_COVER_CLICK_RETRY}},
                  {IDC_ORDER_LINK, {IDS_ORDER_CARTRIDGES}},
                  {IDC_INSTALL_LINK, {IDS_HOW_INSTALL_CARTRIDGE}}};
  layout.pictures = {Header(), Second(IDB_SECOND_HEADER)};
  // Retry is IDC_RETRY, not IDOK, and has no entry in commands:
  // PrintheadMissingDlg::OnAlertCommand handles it, because its result depends on an argument of
  // Init.
  layout.buttons = {Plain(IDCANCEL), Confirming(IDC_RETRY), HelpButton(), SecondHelp()};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDC_RETRY,
                       IDCANCEL,   IDC_HELP_BUTTON,   IDC_MORE_HELP};
  layout.help_disabled = {IDC_HELP_BUTTON, IDC_MORE_HELP};
  // The tanks are drawn over the background before the topmost state goes.
  layout.drop_topmost = AlertLayout::KeepTopmost;
  return layout;
}

AlertLayout PrintheadThermalLayout() {
  AlertLayout layout = Printhead(IDD_PRINTHEAD_THERMAL);
  layout.mode = AlertLayout::Modeless;
  layout.sound = AlertLayout::BeforeCreate;
  layout.title_control = IDC_THERMAL_TITLE;
  layout.title_string = IDS_PRINTHEAD_TOO_HOT;
  layout.texts = {
      {IDC_THERMAL_MESSAGE, {IDS_PRINTER_PAUSED_LET_PRINTHEAD, IDS_PRINTING_GOES_ON_ITSELF}},
      {IDC_THERMAL_ADVICE, {IDS_DO_NOT_SWITCH_OFF}},
      {IDC_ORDER_LINK, {IDS_ORDER_PRINTHEADS}},
      {IDC_HELP_LINK, {IDS_HELP}}};
  // Second() takes no control id, so the picture that belongs on IDC_THERMAL_HEADER is spelled out
  // member by member.
  layout.pictures = {Header(), {IDC_THERMAL_HEADER, IDB_SECOND_HEADER, kOrigin}};
  layout.buttons = {Plain(IDOK), HelpButton(), SecondHelp()};
  layout.draw_order = {IDC_HEADER, IDC_THERMAL_HEADER, IDOK, IDC_HELP_BUTTON, IDC_MORE_HELP};
  layout.help_disabled = {IDC_HELP_BUTTON, IDC_MORE_HELP, IDC_ORDER_LINK};
  // Escape closes it as OK does: a window only hidden would keep every later printhead
  // thermal alert away until the teardown.
  layout.commands = {{IDOK, RESULT_CONTINUE},
                     {IDCANCEL, RESULT_CONTINUE},
                     {IDC_HELP_BUTTON, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 214},
                     {IDC_HELP_LINK, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 214}};
  // This dialog has no cancel button, so no control is named; IDCANCEL is covered by its own entry
  // in commands.
  layout.cancel_control = 0;
  return layout;
}

// The common part of the printhead-short and printing-failure alerts: modeless, with cancel and
// help as the buttons, and with the help button and the help link both on topic 602. The draw
// order already names IDC_CONDITION and IDC_SECOND_HEADER, so a builder that starts from here has
// to supply both pictures, as the two below do.
AlertLayout ClosingAlert(UINT template_id) {
  AlertLayout layout = Printhead(template_id);
  layout.mode = AlertLayout::Modeless;
  layout.buttons = {Plain(IDCANCEL), HelpButton()};
  layout.draw_order = {IDC_CONDITION, IDC_HEADER, IDC_SECOND_HEADER, IDCANCEL, IDC_HELP_BUTTON};
  layout.helps = {{{IDC_HELP_BUTTON, IDC_HELP_LINK}, 602}};
  layout.help_disabled = {IDC_HELP_BUTTON, IDC_HELP_LINK};
  layout.cancel_codes = AlertLayout::CancelPrintAndDone;
  return layout;
}

AlertLayout PrintheadShortLayout() {
  AlertLayout layout = ClosingAlert(IDD_PRINTHEAD_SHORT);
  layout.title_control = IDC_SHORT_TITLE;
  // With no strings listed, these texts keep the template's words; OnInitDialog may still replace
  // the instructions for some products.
  layout.texts = {{IDC_MESSAGE, {}}, {IDC_INSTRUCTIONS, {}}, {IDC_HELP_LINK, {}}};
  layout.pictures = {Header(), Condition(IDB_PRINTER_OPEN), Second(IDB_ERROR_HEADER)};
  return layout;
}

AlertLayout PrintingFailureLayout() {
  AlertLayout layout = ClosingAlert(IDD_PRINTING_FAILURE);
  layout.title_control = IDC_FAILURE_TITLE;
  layout.title_string = IDS_PRINTING_FAILED;
  layout.texts = {
      {IDC_MESSAGE, {IDS_PRINTER_STOPPED_PRINTING}},
      {IDC_INSTRUCTIONS,
       {IDS_JAM_STEP1_SWITCH_OFF, IDS_FAILURE_STEP2_COOL_DOWN, IDS_CHECK_NOTHING_BLOCKS_PRINTHEAD,
        IDS_CHECK_CARTRIDGES_SEATED_FIRMLY, IDS_MAKE_SURE_PRINTER_CABLE, IDS_JAM_STEP3_SWITCH_ON,
        IDS_PROBLEM_CONTINUES_CONTACT_SUPPORT},
       "\n"},
      {IDC_HELP_LINK, {IDS_HELP}},
      {IDC_STEP_TEXT, {IDS_PRESS_RESUME_BUTTON}}};
  layout.pictures = {Header(), Condition(IDB_POWER_BUTTON), Second(IDB_ERROR_HEADER)};
  return layout;
}

AlertLayout PhotoTrayWarningLayout() {
  AlertLayout layout = Printhead(IDD_PHOTO_TRAY_WARNING);
  layout.sound = AlertLayout::NoSound;
  layout.palette_bitmap = IDB_PAPER_PALETTE;
  layout.title_control = IDC_PHOTO_TRAY_TITLE;
  layout.title_string = IDS_PHOTO_TRAY;
  layout.texts = {{IDC_PHOTO_TRAY_MESSAGE, {IDS_REMOVE_PHOTO_TRAY}}};
  layout.pictures = {Header(), Second(IDB_SECOND_HEADER, kInPlace)};
  layout.buttons = {Plain(IDCANCEL), Confirming(IDOK)};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDCANCEL, IDOK};
  layout.commands = {{IDOK, RESULT_CONTINUE}};
  return layout;
}

AlertLayout PrintQualityUpdateLayout() {
  // This one starts from a plain AlertLayout, not from Printhead(), so it gets neither the
  // topmost-first order nor a wave; it plays no sound anyway.
  AlertLayout layout;
  layout.template_id = IDD_PRINT_QUALITY_UPDATE;
  layout.sound = AlertLayout::NoSound;
  layout.title_control = IDC_QUALITY_TITLE;
  layout.title_string = IDS_PRINT_QUALITY_UPDATE;
  layout.texts = {{IDC_QUALITY_MESSAGE, {IDS_PRINTER_UPDATED_PRINT_QUALITY}},
                  {IDC_QUALITY_QUESTION, {IDS_GO_ON_OR_CANCEL}}};
  layout.pictures = {Header(), Second(IDB_CARTRIDGE, kInPlace)};
  layout.buttons = {Plain(IDOK), Plain(IDCANCEL)};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDOK, IDCANCEL};
  layout.commands = {{IDOK, RESULT_CONTINUE}};
  return layout;
}

AlertLayout WrongPortLayout() {
  AlertLayout layout = Printhead(IDD_WRONG_PORT);
  layout.wave = "qvx_cmpb.wav";
  layout.title_control = IDC_WRONG_PORT_TITLE;
  // As in the printhead-short alert, the empty lists leave the words to the template.
  layout.texts = {{IDC_MESSAGE, {}}, {IDC_INSTRUCTIONS, {}}, {IDC_HELP_LINK, {}}};
  layout.pictures = {Header(), Second(IDB_ERROR_HEADER)};
  layout.buttons = {Plain(IDCANCEL), HelpButton()};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDCANCEL, IDC_HELP_BUTTON};
  layout.helps = {{{IDC_HELP_BUTTON, IDC_HELP_LINK}, 527}};
  layout.help_disabled = {IDC_HELP_BUTTON};
  return layout;
}

AlertLayout WrongPrinterLayout() {
  AlertLayout layout = Printhead(IDD_WRONG_PRINTER);
  layout.title_control = IDC_NOTICE_TITLE;
  layout.title_string = IDS_WRONG_PRINTER;
  layout.texts = {
      {IDC_NOTICE_MESSAGE, {IDS_NOT_THIS_DRIVERS_PRINTER}},
      {IDC_NOTICE_TEXT,
       {IDS_CONNECT_RIGHT_PRINTER, IDS_OR_INSTALL_DRIVER, IDS_WRONG_PRINTER_PRINT_AGAIN}}};
  layout.pictures = {Corner(), Header(), Second(IDB_ERROR_HEADER)};
  layout.buttons = {Plain(IDC_CLOSE)};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDC_CLOSE};
  // The single button is IDC_CLOSE instead of the usual IDCANCEL, so it has to be named as the
  // cancel control.
  layout.cancel_control = IDC_CLOSE;
  layout.escape_cancels = false;
  return layout;
}

AlertLayout WrongPrintheadLayout() {
  AlertLayout layout = Printhead(IDD_WRONG_PRINTHEAD);
  layout.title_control = IDC_WRONG_PRINTHEAD_TITLE;
  layout.title_string = IDS_WRONG_PRINTHEAD;
  layout.texts = {{IDC_MESSAGE, {IDS_PRINTER_STOPPED_PRINTING}},
                  {IDC_WRONG_PRINTHEAD_STEPS,
                   {IDS_PRINTHEAD_DOES_NOT_FIT, IDS_INSTALL_FITTING_PRINTHEAD,
                    IDS_WRONG_PRINTHEAD_PRINT_AGAIN}},
                  {IDC_ORDER_LINK, {IDS_ORDER_PRINTHEADS}},
                  {IDC_INSTALL_LINK, {IDS_HOW_REPLACE_PRINTHEAD}}};
  layout.pictures = {Corner(), Header(), Second(IDB_ERROR_HEADER)};
  // There is no helps or commands entry for these buttons: WrongPrintheadDlg::OnAlertCommand maps
  // them and the two links to topics itself.
  layout.buttons = {Plain(IDCANCEL), HelpButton(), SecondHelp()};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDC_HELP_BUTTON, IDC_MORE_HELP, IDCANCEL};
  layout.help_disabled = {IDC_HELP_BUTTON, IDC_MORE_HELP};
  return layout;
}

}  // namespace

PrintheadChangedDlg::PrintheadChangedDlg() : AlertDialog(PrintheadChangedLayout()) {}

void PrintheadChangedDlg::DoDataExchange(CDataExchange* pDX) {
  AlertDialog::DoDataExchange(pDX);
  // DDX_Control fails with an exception on a control the template lacks, so the message is
  // attached only when it is there.
  if (::GetDlgItem(m_hWnd, IDC_CHANGED_MESSAGE)) DDX_Control(pDX, IDC_CHANGED_MESSAGE, m_Message);
}

BOOL PrintheadChangedDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  // The window handle is set only if DoDataExchange found the control, so the base's
  // initialisation has to come before this test.
  if (m_Message.m_hWnd) {
    m_Message.SetBkColor(RGB(255, 255, 255));
    m_Message.SetWindowText(LoadText(PSWSettingIs("IDO_VARO_GUI_OPTION", 1)
                                         ? IDS_PRINTHEAD_REPLACED_PRINTER_ALIGNS
                                         : IDS_PRINTER_FOUND_NEW_PRINTHEAD));
  }
  return TRUE;
}

PrintheadMissingDlg::PrintheadMissingDlg() : AlertDialog(PrintheadMissingLayout()) {}

void PrintheadMissingDlg::Init(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                               int sound, INKINFO* ink, int retry_continues) {
  StoreArguments(caption, callback, port, sound);
  // The record is borrowed, not copied. It may be null, and otherwise has to stay valid while the
  // dialog is up, since OnInitDialog writes to it and the order command passes it on.
  m_pInkInfo = ink;
  m_bRetryContinues = retry_continues;
}

BEGIN_MESSAGE_MAP(PrintheadMissingDlg, AlertDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

void PrintheadMissingDlg::DoDataExchange(CDataExchange* pDX) {
  AlertDialog::DoDataExchange(pDX);
  ink_tanks::BindTanks(*this, pDX, m_Tanks);
}

BOOL PrintheadMissingDlg::OnInitDialog() {
  // The tanks show the cartridges that are physically in the printer: the host's own record
  // is changed, not a copy.
  if (m_pInkInfo) {
    // With a logical id of 2 and a physical id of 5, both are 5 afterwards and the 2 is not kept
    // anywhere. This has to happen before InitializeTanks is given the same record.
    m_pInkInfo->iLogCartID1 = m_pInkInfo->iPhysCartID1;
    m_pInkInfo->iLogCartID2 = m_pInkInfo->iPhysCartID2;
  }
  AlertDialog::OnInitDialog();
  // Without a record the display has nothing to lay out: the tanks stay unpainted.
  ink_tanks::InitializeTanks(m_InkDisplay, m_pInkInfo, m_Tanks);
  return TRUE;
}

// The order matters: the base's background comes first, the tanks go over it, and only then does
// the topmost state go, which the layout's KeepTopmost left to this method. The base's result is
// not used. FALSE tells Windows that the background still counts as not erased.
BOOL PrintheadMissingDlg::OnEraseBkgnd(CDC* pDC) {
  AlertDialog::OnEraseBkgnd(pDC);
  m_InkDisplay.DrawTanks(pDC);
  DropTopmost();
  return FALSE;
}

HBRUSH PrintheadMissingDlg::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  // The texts stand on white; the pictures and tanks keep what the background pass drew.
  return WhiteCtlColor(pWnd);
}

// TRUE means the control was handled here. The order pair and the help pair leave the dialog open;
// retry ends it; anything else, such as cancel, goes to the base.
BOOL PrintheadMissingDlg::OnAlertCommand(int control) {
  if (control == IDC_MORE_HELP || control == IDC_ORDER_LINK) {
    if (PSWSettingIs("IDO_VARO_GUI_OPTION", 1)) {
      // A local display carries the record to the reorder application, so m_InkDisplay, which
      // paints the tanks, is left alone.
      CGUIInkDisplay display;
      display.SetInkInfo(m_pInkInfo, nullptr);
      display.LaunchReorderInkApp();
    } else {
      Callback(CBShowTopic, 217, nullptr);
    }
    return TRUE;
  }
  if (control == IDC_HELP_BUTTON || control == IDC_INSTALL_LINK) {
    Callback(CBShowTopic, 218, nullptr);
    RepaintButton(ButtonControl(IDC_MORE_HELP));
    return TRUE;
  }
  if (control != IDC_RETRY) return AlertDialog::OnAlertCommand(control);
  // What the host writes is not looked at: the controller asks again itself.
  BYTE scratch[8] = {};
  Callback(CBQueryOtherError, 6, scratch);
  // The result is set before EndAlert so that it is in place when the alert ends. A nonzero
  // retry_continues in Init gives RESULT_CONTINUE, and 0 gives REQUERY_ERROR.
  m_nResult = m_bRetryContinues ? RESULT_CONTINUE : REQUERY_ERROR;
  EndAlert();
  return TRUE;
}

PrintheadThermalDlg::PrintheadThermalDlg() : AlertDialog(PrintheadThermalLayout()) {}

BOOL PrintheadThermalDlg::Display(const char* caption, PSWHostCallback callback,
                                  const PORTINFO* port, int sound) {
  return ShowModeless(caption, callback, port, sound);
}

BOOL PrintheadThermalDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  if (CWnd* ok = GetDlgItem(IDOK)) ok->SetWindowText(LoadText(IDS_OK));
  // The same setting decides in OnAlertCommand whether the order controls start the reorder
  // application or show a topic.
  if (PSWSettingIs("IDO_VARO_INKLOW_WARNING_OPTION", 1)) {
    if (CWnd* why = GetDlgItem(IDC_HELP_LINK)) why->ShowWindow(SW_HIDE);
  }
  return TRUE;
}

BOOL PrintheadThermalDlg::OnAlertCommand(int control) {
  // OK, Escape and the help controls go to the base, which has their results and topic 214 from
  // the layout's commands.
  if (control != IDC_MORE_HELP && control != IDC_ORDER_LINK)
    return AlertDialog::OnAlertCommand(control);
  if (PSWSettingIs("IDO_VARO_INKLOW_WARNING_OPTION", 1)) {
    // Unlike the missing-printhead dialog, this one holds no ink record, so the display is used
    // without one.
    CGUIInkDisplay display;
    display.LaunchReorderInkApp();
  } else {
    Callback(CBShowTopic, 213, nullptr);
  }
  // Both branches come through here, so the second help button is repainted even when the link was
  // the control used.
  RepaintButton(ButtonControl(IDC_MORE_HELP));
  return TRUE;
}

PrintheadShortDlg::PrintheadShortDlg() : AlertDialog(PrintheadShortLayout()) {}

BOOL PrintheadShortDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(IDC_MESSAGE);
  // Only the printers of ink style 3 say how to reach the printhead; the others keep the
  // template's words.
  if (PSWSettingIs("IDO_INKSTYLE", 3)) {
    const UINT message = PSWSettingIs("IDO_PRINTHEAD_COVEROPEN", IDS_PAPER_OUT)
                             ? IDS_PRINTHEAD_SHORT_OPEN_COVER
                             : IDS_PRINTHEAD_SHORT_SWITCH_OFF;
    // The lookup may give null or an object without a window; in both cases the instructions are
    // left as they are.
    if (transbkstatic* text = TextControl(IDC_INSTRUCTIONS); text && text->m_hWnd)
      text->SetWindowText(LoadText(message));
  }
  return TRUE;
}

PrintingFailureDlg::PrintingFailureDlg() : AlertDialog(PrintingFailureLayout()) {}

BOOL PrintingFailureDlg::Display(const char* caption, PSWHostCallback callback,
                                 const PORTINFO* port, int sound) {
  return ShowModeless(caption, callback, port, sound);
}

BOOL PrintingFailureDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(IDC_MESSAGE);
  return TRUE;
}

PhotoTrayWarningDlg::PhotoTrayWarningDlg() : AlertDialog(PhotoTrayWarningLayout()) {}

PrintQualityUpdateDlg::PrintQualityUpdateDlg() : AlertDialog(PrintQualityUpdateLayout()) {}

void PrintQualityUpdateDlg::Init(const char* caption, PSWHostCallback callback,
                                 const char* printer_name) {
  // There is no port to pass on, and the sound argument is 0 to match the layout's NoSound.
  StoreArguments(caption, callback, nullptr, 0);
  // A null name becomes an empty text.
  m_strPrinterName = printer_name ? printer_name : "";
}

BOOL PrintQualityUpdateDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  // Both buttons wear the cancel pair's faces: their words tell them apart.
  if (CWnd* go_on = GetDlgItem(IDOK)) go_on->SetWindowText(LoadText(IDS_GO_ON));
  // Like the OK button, cancel is renamed only if the template has it.
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->SetWindowText(LoadText(IDS_CANCEL));
  return TRUE;
}

WrongPortDlg::WrongPortDlg() : AlertDialog(WrongPortLayout()) {}

BOOL WrongPortDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  // The text has to exist before it can be made bold, so this follows the base's initialisation.
  MakeBold(IDC_MESSAGE);
  return TRUE;
}

WrongPrinterDlg::WrongPrinterDlg() : AlertDialog(WrongPrinterLayout()) {}

BOOL WrongPrinterDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(IDC_NOTICE_MESSAGE);
  return TRUE;
}

WrongPrintheadDlg::WrongPrintheadDlg() : AlertDialog(WrongPrintheadLayout()) {}

BOOL WrongPrintheadDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(IDC_MESSAGE);
  return TRUE;
}

BOOL WrongPrintheadDlg::OnAlertCommand(int control) {
  // 0 stands for a control that has no topic here. IDC_INSTALL_LINK gives 221, IDC_ORDER_LINK
  // gives 220, and IDCANCEL stays at 0 and goes to the base.
  int topic = 0;
  if (control == IDC_HELP_BUTTON || control == IDC_INSTALL_LINK) topic = 221;
  if (control == IDC_MORE_HELP || control == IDC_ORDER_LINK) topic = 220;
  if (!topic) return AlertDialog::OnAlertCommand(control);
  Callback(CBShowTopic, topic, nullptr);
  // Either topic repaints the second button, whichever control asked for it.
  RepaintButton(ButtonControl(IDC_MORE_HELP));
  return TRUE;
}
