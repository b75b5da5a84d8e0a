// The paper-out, paper-width, printer-button, paper-jam, rear-door and LCNA dialogs on the
// frame.
#include "status/paper_dialogs.h"

#include "joined_strings.h"

#include <algorithm>
#include <initializer_list>

#include "alert_layouts.h"
#include "status/psw_globals.h"
#include "status/psw_main_class.h"

using namespace alert_layouts;

// The paper alerts are built from layout functions whose result each constructor passes to
// AlertDialog. Where a title or picture depends on the product or tray, OnInitDialog changes
// m_Layout before it calls the base class, and it writes the control texts afterwards, when the
// windows exist. Display stores what OnInitDialog and the command handlers need before it shows
// the window. The two paper-out dialogs can follow a cancel with the modal button help, whose
// pointer is shared through thePSWMainClass so that one help runs at a time.
IMPLEMENT_DYNAMIC(PaperOutDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PaperOut2ndFeederDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PaperWidthDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PressButtonHelpDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PaperJamDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PaperJam2Dlg, PaperJamDlg)
IMPLEMENT_DYNAMIC(PaperJam3Dlg, AlertDialog)
IMPLEMENT_DYNAMIC(RearDoorOpenDlg, AlertDialog)
IMPLEMENT_DYNAMIC(LcnaDlg, AlertDialog)

int PaperOutDlg::m_bFromAlert = 0;
// One value for the whole class, not one per dialog object: the latest Display decides how OK
// behaves. PaperOutDlg has a separate flag, so the two paper-out dialogs do not affect each other.
int PaperOut2ndFeederDlg::m_bFromAlert = 0;

namespace {

// Usage items: the paper-out alert shown again, and the button help after a cancel.
constexpr WORD kPaperOutShownAgain = 0x6021;
constexpr WORD kButtonHelpShown = 0x602E;

AlertLayout PaperOutLayout() {
  AlertLayout layout;
  layout.template_id = IDD_PAPER_OUT;
  layout.mode = AlertLayout::Modeless;
  layout.initial_result = RESULT_CONTINUE;
  layout.wave = "qvx_lpaf.wav";
  layout.sound = AlertLayout::BeforeCreate;
  layout.sound_on_realert = true;
  layout.palette_bitmap = IDB_PAPER_PALETTE;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = IDC_PAPER_OUT_TITLE;
  // Title, picture, advice and button name are starting values here. PaperOutDlg::OnInitDialog
  // sets them again from the tray mode and the product's settings.
  layout.title_string = IDS_PAPER_OUT;
  layout.texts = {{IDC_ADVICE, {IDS_LOAD_PAPER_CLICK_CONTINUE}},
                  {IDC_HELP_TEXT, {IDS_HELP_WITH_PROBLEM}},
                  {IDC_BUTTON_NAME, {IDS_PAPER_OUT_RESUME_BUTTON}}};
  layout.pictures = {Corner(), Header(), Condition(IDB_PAPER_OUT),
                     Second(IDB_SECOND_HEADER, kInPlace)};
  // IDOK and IDCANCEL have no entries in layout.commands, because PaperOutDlg::OnAlertCommand
  // handles both itself. What either does depends on whether the dialog came from an alert, which
  // a fixed table cannot express.
  layout.buttons = {Plain(IDCANCEL), Confirming(IDOK), HelpButton()};
  layout.draw_order = {IDC_HEADER, IDC_CONDITION, IDC_SECOND_HEADER,
                       IDCANCEL,   IDOK,          IDC_HELP_BUTTON};
  layout.helps = {{{IDC_HELP_BUTTON, IDC_HELP_TEXT}, 103}};
  layout.help_disabled = {IDC_HELP_BUTTON, IDC_HELP_TEXT};
  layout.cancel_codes = AlertLayout::CancelPrintAndDone;
  return layout;
}

AlertLayout PaperOut2ndFeederLayout() {
  AlertLayout layout;
  layout.template_id = IDD_PAPER_OUT_2ND_FEEDER;
  // Unlike the main paper-out layout this one names no initial result. The OK handler stores
  // REQUERY_ERROR itself before it ends the dialog.
  layout.mode = AlertLayout::Modeless;
  layout.wave = "qvx_lpmf.wav";
  layout.sound = AlertLayout::BeforeCreate;
  layout.sound_on_realert = true;
  layout.palette_bitmap = IDB_PAPER_PALETTE;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = IDC_PAPER_OUT_TITLE;
  layout.title_string = IDS_PAPER_OUT_MANUAL_FEEDER;
  layout.texts = {{IDC_ADVICE, {IDS_MANUAL_FEEDER_ADVICE}},
                  {IDC_HELP_TEXT, {IDS_HELP_WITH_PROBLEM}},
                  {IDC_BUTTON_NAME, {IDS_PAPER_OUT_RESUME_BUTTON}}};
  layout.pictures = {Header(), Condition(IDB_MANUAL_FEEDER), Second(IDB_SECOND_HEADER, kInPlace)};
  layout.buttons = {Confirming(IDOK), Plain(IDCANCEL), HelpButton()};
  layout.draw_order = {IDC_HEADER, IDC_CONDITION, IDC_SECOND_HEADER,
                       IDCANCEL,   IDOK,          IDC_HELP_BUTTON};
  layout.helps = {{{IDC_HELP_BUTTON, IDC_HELP_TEXT}, 103}};
  layout.help_disabled = {IDC_HELP_BUTTON};
  layout.cancel_codes = AlertLayout::CancelPrintAndDone;
  return layout;
}

AlertLayout PaperWidthLayout() {
  AlertLayout layout;
  layout.template_id = IDD_PAPER_WIDTH;
  layout.mode = AlertLayout::Modeless;
  layout.wave = "qvx_ntmg.wav";
  layout.sound = AlertLayout::AfterCreate;
  layout.arguments_after_create = true;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = IDC_WIDTH_TITLE;
  // The three texts are the template's; the last opens the help like its button.
  layout.texts = {{IDC_WIDTH_MESSAGE, {}}, {IDC_WIDTH_ADVICE, {}}, {IDC_WIDTH_HELP_TEXT, {}}};
  layout.pictures = {Header(), Second(IDB_ERROR_HEADER)};
  // There is no OK button: the user can cancel or ask for help, and PaperWidthDlg needs no command
  // handler of its own.
  layout.buttons = {Plain(IDCANCEL), HelpButton(IDC_WIDTH_HELP)};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDCANCEL, IDC_WIDTH_HELP};
  layout.helps = {{{IDC_WIDTH_HELP, IDC_WIDTH_HELP_TEXT}, 620}};
  layout.help_disabled = {IDC_WIDTH_HELP, IDC_WIDTH_HELP_TEXT};
  layout.cancel_codes = AlertLayout::CancelPrintAndDone;
  return layout;
}

AlertLayout PressButtonHelpLayout() {
  AlertLayout layout;
  // No mode is set here, unlike in the modeless layouts, since RunButtonHelp runs this dialog with
  // DoModal.
  layout.template_id = IDD_PRESS_BUTTON_HELP;
  layout.sound = AlertLayout::NoSound;
  layout.title_control = IDC_PRESS_BUTTON_TITLE;
  layout.title_string = IDS_USING_PRINTER_BUTTONS;
  layout.texts = {{IDC_PRESS_BUTTON_TEXT, {IDS_PRESS_RESUME_BUTTON_PRINTER}},
                  {IDC_STEP_TEXT, {IDS_PRESS_RESUME_BUTTON}}};
  layout.pictures = {Corner(), Header(), Condition(IDB_POWER_BUTTON),
                     Second(IDB_SECOND_HEADER, kInPlace)};
  layout.buttons = {Plain(IDOK)};
  layout.draw_order = {IDC_HEADER, IDC_CONDITION, IDC_SECOND_HEADER, IDOK};
  // Every way out only closes it.
  layout.commands = {{IDOK, AlertLayout::kKeepResult},
                     {IDC_DISMISS, AlertLayout::kKeepResult},
                     {IDCANCEL, AlertLayout::kKeepResult}};
  // The layout has no cancel button, but Escape still arrives as IDCANCEL. The entry for it in the
  // table above is what keeps that way out free of a result.
  layout.cancel_control = 0;
  return layout;
}

// The three jam dialogs share this layout, so a change here reaches all of them unless
// PaperJam2Layout or PaperJam3Layout replaces the field. The title and picture arguments are final
// for the second and third sensor. For the first jam PaperJamDlg::OnInitDialog chooses them again.
AlertLayout PaperJamLayout(UINT template_id, UINT title, UINT picture) {
  AlertLayout layout;
  layout.template_id = template_id;
  layout.mode = AlertLayout::Modeless;
  layout.wave = "qvx_pajm.wav";
  layout.sound = AlertLayout::AfterCreate;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = IDC_JAM_TITLE;
  layout.title_string = title;
  layout.texts = {{IDC_MESSAGE, {IDS_PRINTER_STOPPED_PRINTING}},
                  {IDC_INSTRUCTIONS,
                   {IDS_JAM_STEP1_SWITCH_OFF, IDS_JAM_STEP2_PULL_PAPER, IDS_JAM_STEP3_SWITCH_ON,
                    IDS_JAM_STEP4_PRINT_AGAIN},
                   "\n\n"},
                  {IDC_JAM_HELP_TEXT, {IDS_HOW_CLEAR_PAPER_JAM}},
                  {IDC_BANNER_HELP_TEXT, {IDS_PRINTING_BANNERS}},
                  {IDC_STEP_TEXT, {IDS_PRESS_RESUME_BUTTON}}};
  layout.pictures = {Header(), Corner(), Condition(picture), Second(IDB_ERROR_HEADER)};
  layout.buttons = {Plain(IDCANCEL), HelpButton(), SecondHelp()};
  layout.draw_order = {IDC_HEADER, IDC_CONDITION,   IDC_SECOND_HEADER,
                       IDCANCEL,   IDC_HELP_BUTTON, IDC_MORE_HELP};
  // Two topics, each opened by a button and the text beside it. PaperJam3Dlg::OnAlertCommand
  // repeats the number 619 for the second pair, so the two places must be changed together.
  layout.helps = {{{IDC_HELP_BUTTON, IDC_JAM_HELP_TEXT}, 518},
                  {{IDC_MORE_HELP, IDC_BANNER_HELP_TEXT}, 619}};
  layout.help_disabled = {IDC_HELP_BUTTON, IDC_MORE_HELP, IDC_JAM_HELP_TEXT};
  layout.cancel_codes = AlertLayout::CancelPrintAndDone;
  return layout;
}

// The jam at the second sensor: its template has no step text.
AlertLayout PaperJam2Layout() {
  AlertLayout layout =
      PaperJamLayout(IDD_PAPER_JAM_2, IDS_PAPER_JAM_SECOND_SENSOR, IDB_JAM_SECOND_SENSOR);
  // The shared layout lists a step text, and leaving the entry would name a control this template
  // does not have. The other entries keep their order.
  std::erase_if(layout.texts,
                [](const AlertLayout::Text& text) { return text.control == IDC_STEP_TEXT; });
  return layout;
}

AlertLayout PaperJam3Layout() {
  // The assignment to texts below replaces the shared list as a whole. A text added to
  // PaperJamLayout therefore reaches the second-sensor dialog but not this one.
  AlertLayout layout =
      PaperJamLayout(IDD_PAPER_JAM_3, IDS_PAPER_JAM_THIRD_SENSOR, IDB_JAM_THIRD_SENSOR);
  // No step text; the instructions are composed at initialisation.
  layout.texts = {{IDC_MESSAGE, {IDS_PRINTER_STOPPED_PRINTING}},
                  {IDC_INSTRUCTIONS, {}},
                  {IDC_JAM_HELP_TEXT, {IDS_HOW_CLEAR_PAPER_JAM}},
                  {IDC_BANNER_HELP_TEXT, {IDS_PRINTING_BANNERS}}};
  layout.arguments_after_create = true;
  return layout;
}

AlertLayout RearDoorOpenLayout() {
  AlertLayout layout;
  layout.template_id = IDD_REAR_DOOR_OPEN;
  layout.mode = AlertLayout::Modeless;
  layout.order = AlertLayout::TopmostFirst;
  layout.initial_result = RESULT_CONTINUE;
  layout.wave = "qvx_ntmg.wav";
  layout.sound = AlertLayout::BeforeCreate;
  layout.sound_on_realert = true;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = IDC_REAR_DOOR_TITLE;
  layout.title_string = IDS_REAR_DOOR_OPEN;
  layout.texts = {
      {IDC_ADVICE, {IDS_TRY_THE_FOLLOWING, IDS_REAR_DOOR_STEP1_CLOSE, IDS_COVER_STEP2_CLICK_OK}}};
  layout.pictures = {Corner(), Header(), Condition(IDB_REAR_DOOR), Second(IDB_SECOND_HEADER)};
  // Without a help button there is no helps entry either, which is why Display can leave out the
  // port record.
  layout.buttons = {Plain(IDCANCEL), Confirming(IDOK)};
  layout.draw_order = {IDC_HEADER, IDC_CONDITION, IDC_SECOND_HEADER, IDCANCEL, IDOK};
  // Cancel ends the dialog as the class library does for a modeless one: hidden, still there.
  layout.cancel_window = AlertLayout::HideOnCancel;
  return layout;
}

AlertLayout LcnaLayout() {
  AlertLayout layout;
  layout.template_id = IDD_LCNA;
  layout.mode = AlertLayout::Modeless;
  // The wave is named although the sound is NoSound below, because LcnaDlg::OnInitDialog plays it
  // itself through PlayWave.
  layout.wave = "qvx_ntmg.wav";
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = IDC_LCNA_TITLE;
  layout.title_size_string = IDS_SMALL_TITLE_SIZE;
  layout.sound = AlertLayout::NoSound;
  layout.texts = {{IDC_LCNA_MESSAGE, {}}};
  layout.pictures = {{IDC_SECOND_HEADER, IDB_LCNA_HEADER, kOrigin}};
  layout.buttons = {Plain(IDOK), Plain(IDCANCEL)};
  layout.draw_order = {IDC_SECOND_HEADER, IDOK, IDCANCEL};
  layout.commands = {{IDOK, RESULT_CONTINUE}};
  layout.cancel_codes = AlertLayout::CancelPrintFirst;
  return layout;
}

// Whether the product's paper-handling setting is 1.
bool Setting(const char* name) {
  // CompareSetting has to return exactly 1. Any other result counts as no, so a false answer does
  // not prove that the setting is 0.
  return g_PSWProduct.CompareSetting(name, DWORD{1}) == 1;
}

// The separator depends on the text so far, not on the position as in JoinedStrings. Missing
// strings at the start therefore leave no empty line: with the first and third of three missing
// and the second "A", the result is "A\n", where JoinedStrings gives "\nA\n".
CString Joined(std::initializer_list<UINT> strings) {
  CString joined;
  for (UINT id : strings) {
    if (!joined.IsEmpty()) joined += "\n";
    joined += LoadText(id);
  }
  return joined;
}

// Changes each entry for the control and does nothing if there is none. The callers run it before
// AlertDialog::OnInitDialog, so that the base class initialises with the chosen picture.
void SetPicture(AlertLayout& layout, int control, UINT bitmap) {
  for (AlertLayout::Picture& picture : layout.pictures)
    if (picture.control == control) picture.bitmap = bitmap;
}

// The instructions of the jams at the second and third sensors: only the select button and the
// printer's own check change them.
CString SensorJamInstructions() {
  if (!Setting("IDO_SELECT_BUTTON"))
    return Joined({IDS_JAM_STEP1_SWITCH_OFF, IDS_JAM_STEP2_PULL_PAPER, IDS_JAM_STEP3_SWITCH_ON,
                   IDS_JAM_STEP4_PRINT_AGAIN});
  // The cast gives the run-time choice the list's element type, as a braced list refuses the
  // narrowing from int. The start-button setting plays no part here, in contrast to
  // PaperJamDlg::Instructions.
  return Joined({IDS_SENSOR_STEP1_OPEN_COVER,
                 static_cast<UINT>(Setting("IDO_PAPERJAM_CHECK") ? IDS_SENSOR_STEP2_CHECKED
                                                                 : IDS_SENSOR_STEP2_PULL_PAPER),
                 IDS_SENSOR_STEP3_CLOSE_COVER});
}

// A control that is not shown is not drawn by the background pass either.
void Hide(CWnd& dialog, AlertLayout& layout, int control) {
  // A control missing from the template is skipped, and std::erase does nothing when the id is not
  // in the list, so hiding the same control twice does no harm.
  if (CWnd* window = dialog.GetDlgItem(control)) window->ShowWindow(SW_HIDE);
  std::erase(layout.draw_order, control);
}

// The printer-button instructions after a paper-out cancel, run modally where the teardown can
// end them; the usage item follows their end.
void RunButtonHelp(const CString& caption, int sound, const char* serial_number) {
  // DoModal below keeps dispatching messages, so another cancel can arrive while the help is open.
  // This test makes that second call return instead of stacking a second help on the first.
  if (thePSWMainClass.m_pPressButtonHelpDlg) return;
  // A click reaches the handler in the host's module state, whose resources are the host's: the
  // help's template is in the status window's resource DLL.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  auto* help = new PressButtonHelpDlg;
  // The pointer is published before DoModal, because nothing after that call runs until the help
  // has ended.
  thePSWMainClass.m_pPressButtonHelpDlg = help;
  help->Init(caption, sound);
  help->DoModal();
  g_PSWTracker.WriteData(kButtonHelpShown, serial_number);
  // The shared pointer is cleared only if it still names this help, as it may have changed while
  // DoModal ran. It is cleared before the delete so that it does not keep the address of a
  // destroyed object.
  if (thePSWMainClass.m_pPressButtonHelpDlg == help)
    thePSWMainClass.m_pPressButtonHelpDlg = nullptr;
  delete help;
}

}  // namespace

PaperOutDlg::PaperOutDlg() : AlertDialog(PaperOutLayout()) {}

BOOL PaperOutDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                          int sound, int tray_mode, int from_alert) {
  // Both values are stored before ShowModeless, since OnInitDialog runs during the creation and
  // already reads the tray mode.
  m_bFromAlert = from_alert;
  m_nTrayMode = tray_mode;
  return ShowModeless(caption, callback, port, sound);
}

BOOL PaperOutDlg::OnInitDialog() {
  // Which text names the printer's paper-feed button, and what to do with it.
  struct Chain {
    bool holds;
    UINT instructions;
    UINT button;
  };
  const bool select = Setting("IDO_SELECT_BUTTON");
  const bool start = Setting("IDO_PAPERFEED_STARTBTN");
  // The first row that holds wins, so the order is the priority. Rows that combine the select
  // button with another setting must stand before the plain select row, or they would not be
  // reached. With select 0, arrow 1 and start 1 the arrow row is taken. The last row is true,
  // which ends the search below.
  const Chain chain[] = {
      {select && Setting("IDO_PAPERJAM_CHECK"), IDS_LOAD_PAPER_PRINTER_CHECKS,
       IDS_WAIT_PRINTER_CHECK},
      {select && start, IDS_LOAD_PAPER_PRESS_START, IDS_PRESS_START_BUTTON},
      {select, IDS_LOAD_PAPER_PRESS_SELECT, IDS_PRESS_SELECT_BUTTON},
      {Setting("IDO_PAPERFEED_ARROW_BUTTON"), IDS_LOAD_PAPER_PRESS_ARROW, IDS_PRESS_ARROW_BUTTON},
      {Setting("IDO_PAPERFEED_POWERRESUME"), IDS_LOAD_PAPER_PRESS_POWER, IDS_PRESS_RESUME_BUTTON},
      {start, IDS_LOAD_PAPER_PRESS_START, IDS_PRESS_START_BUTTON},
      {true, IDS_LOAD_PAPER_CLICK_CONTINUE, IDS_PAPER_OUT_RESUME_BUTTON},
  };
  const Chain* chosen = chain;
  while (!chosen->holds) ++chosen;
  CString instructions = LoadText(chosen->instructions);
  // The tray mode replaces the instructions but not the button name, which still comes from the
  // chosen row. In mode 3 with a select button the advice speaks of the second feeder while the
  // button text remains IDS_PRESS_SELECT_BUTTON. Modes other than 1 and 3 keep the row's own
  // instructions.
  if (m_nTrayMode == 1) {
    m_Layout.title_string = IDS_PAPER_OUT_AUTO_FEEDER;
    instructions = Joined({IDS_LOAD_PAPER_INTO_AUTOMATIC, IDS_CLICK_CONTINUE});
  } else if (m_nTrayMode == 3) {
    m_Layout.title_string = IDS_PAPER_OUT_SECOND_FEEDER;
    instructions = Joined({IDS_LOAD_PAPER_INTO_SECOND, IDS_CLICK_CONTINUE_GO_PRINTING});
  } else {
    m_Layout.title_string = IDS_PAPER_OUT;
  }
  SetPicture(m_Layout, IDC_CONDITION, m_nTrayMode == 3 ? IDB_FEED_BUTTON : IDB_PAPER_OUT);
  // The title and picture had to be in m_Layout before this call, and the texts below have to wait
  // for it because their windows do not exist earlier.
  AlertDialog::OnInitDialog();
  if (transbkstatic* text = TextControl(IDC_ADVICE); text && text->m_hWnd)
    text->SetWindowText(instructions);
  if (transbkstatic* text = TextControl(IDC_BUTTON_NAME); text && text->m_hWnd) {
    text->SetWindowText(LoadText(chosen->button));
    text->SetBold();
  }
  // The setting is compared with 0 directly. Writing !Setting(...) would also hide the text for a
  // value such as 2, or when the comparison gives no clear answer.
  if (g_PSWProduct.CompareSetting("IDO_PAPERFEED_BUTTON", DWORD{0}) == 1)
    Hide(*this, m_Layout, IDC_BUTTON_NAME);
  SetFocus();
  return TRUE;
}

BOOL PaperOutDlg::OnAlertCommand(int control) {
  // OK means two things: a dialog raised by an alert goes through ReAlert, any other lets the step
  // go on through ContinueStep.
  if (control == IDOK) {
    if (m_bFromAlert) {
      g_PSWSpy.OutputData(CString("Perform Alert exit process"));
      ReAlert();
    } else {
      ContinueStep();
    }
    return TRUE;
  }
  if (control == IDCANCEL) {
    // Cancel comes first because RunButtonHelp returns only when the user has closed the help, and
    // the cancellation would otherwise wait for that. A dialog that did not come from an alert
    // cancels without the help.
    Cancel();
    if (m_bFromAlert) RunButtonHelp(m_strTitle, m_bSound, m_szSerialNumber);
    return TRUE;
  }
  return AlertDialog::OnAlertCommand(control);
}

void PaperOutDlg::OnReAlertShown() {
  g_PSWTracker.WriteData(kPaperOutShownAgain, m_szSerialNumber);
}

PaperOut2ndFeederDlg::PaperOut2ndFeederDlg() : AlertDialog(PaperOut2ndFeederLayout()) {}

BOOL PaperOut2ndFeederDlg::Display(const char* caption, PSWHostCallback callback,
                                   const PORTINFO* port, int sound, int from_alert) {
  // Stored before the window is shown, so the flag is in place when the first command arrives.
  m_bFromAlert = from_alert;
  return ShowModeless(caption, callback, port, sound);
}

BOOL PaperOut2ndFeederDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  SetFocus();
  return TRUE;
}

BOOL PaperOut2ndFeederDlg::OnAlertCommand(int control) {
  if (control == IDOK) {
    if (m_bFromAlert) {
      ReAlert();
    } else {
      // The result is stored before EndAlert so that the dialog does not end with an earlier one.
      // PaperOutDlg uses ContinueStep at this point instead.
      m_nResult = REQUERY_ERROR;
      EndAlert();
    }
    return TRUE;
  }
  if (control == IDCANCEL) {
    Cancel();
    // The help follows each cancel here, whereas PaperOutDlg shows it only when the dialog came
    // from an alert.
    RunButtonHelp(m_strTitle, m_bSound, m_szSerialNumber);
    return TRUE;
  }
  return AlertDialog::OnAlertCommand(control);
}

PaperWidthDlg::PaperWidthDlg() : AlertDialog(PaperWidthLayout()) {}

BOOL PaperWidthDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(IDC_WIDTH_MESSAGE);
  return TRUE;
}

PressButtonHelpDlg::PressButtonHelpDlg() : AlertDialog(PressButtonHelpLayout()) {}

void PressButtonHelpDlg::Init(const char* caption, int sound) {
  // The help has no callback and no port record, since it reports nothing to the host. This call
  // takes the caller's sound setting, so the reset of m_bSound has to come after it.
  StoreArguments(caption, nullptr, nullptr, sound);
  // The instructions make no sound.
  m_bSound = 0;
}

BOOL PressButtonHelpDlg::OnInitDialog() {
  struct Choice {
    bool holds;
    UINT picture;
    UINT name;
    // A finished text and not a string id, because one of the rows composes its text from several
    // resources.
    CString text;
  };
  // The first row that holds wins and the last one is true, so the search below ends. With
  // IDO_PRESS_CANCEL and IDO_POWERBUTTON_3SEC both 1 and pause 0, the cancel row is taken with the
  // panel picture. The IDO_PRESSPOWERONCE row asks for the value 0 explicitly, which the Setting
  // helper cannot express. The texts of all rows are loaded while the table is built, whichever is
  // used.
  const Choice choices[] = {
      {Setting("IDO_PRESS_PAUSE"), IDB_PANEL_BUTTON, IDS_PAUSE_BUTTON,
       LoadText(IDS_PRESS_PAUSE_BUTTON_PRINTER)},
      {Setting("IDO_PRESS_CANCEL"), IDB_PANEL_BUTTON, IDS_CANCEL_BUTTON,
       LoadText(IDS_PRESS_CANCEL_BUTTON_PRINTER)},
      {Setting("IDO_PRESS_STOPCLEAR"), IDB_PANEL_BUTTON, IDS_STOP_CLEAR_BUTTON,
       LoadText(IDS_PRESS_STOP_CLEAR_BUTTON)},
      {Setting("IDO_POWERBUTTON_3SEC"), IDB_POWER_BUTTON, IDS_PRESS_RESUME_BUTTON,
       LoadText(IDS_HOLD_POWER_BUTTON)},
      {g_PSWProduct.CompareSetting("IDO_PRESSPOWERONCE", DWORD{0}) == 1, IDB_POWER_BUTTON,
       IDS_PRESS_RESUME_BUTTON,
       LoadText(IDS_TO_GO_ON_PRINTING) + "\n\n" +
           Joined({IDS_BUTTONS_STEP1_LOAD_PAPER, IDS_BUTTONS_STEP2_PRESS_RESUME,
                   IDS_BUTTONS_STEP3_WAIT})},
      {true, IDB_POWER_BUTTON, IDS_PRESS_RESUME_BUTTON, LoadText(IDS_PRESS_RESUME_BUTTON_PRINTER)},
  };
  const Choice* chosen = choices;
  while (!chosen->holds) ++chosen;
  SetPicture(m_Layout, IDC_CONDITION, chosen->picture);
  // The picture is chosen before this call and the texts are set after it, for the reason that
  // holds in PaperOutDlg: the base class works from m_Layout, and the controls exist only once it
  // has run.
  AlertDialog::OnInitDialog();
  if (transbkstatic* text = TextControl(IDC_STEP_TEXT); text && text->m_hWnd)
    text->SetWindowText(LoadText(chosen->name));
  if (transbkstatic* text = TextControl(IDC_PRESS_BUTTON_TEXT); text && text->m_hWnd)
    text->SetWindowText(chosen->text);
  return TRUE;
}

PaperJamDlg::PaperJamDlg()
    : AlertDialog(PaperJamLayout(IDD_PAPER_JAM, IDS_PAPER_JAM, IDB_POWER_BUTTON)) {}

// Lets PaperJam2Dlg bring its own layout and still use SetInstructions from this class.
PaperJamDlg::PaperJamDlg(const AlertLayout& layout) : AlertDialog(layout) {}

BOOL PaperJamDlg::OnInitDialog() {
  const bool multitray = Setting("IDO_MULTITRAY_PAPERJAMS");
  const bool select = Setting("IDO_SELECT_BUTTON");
  const bool check = Setting("IDO_PAPERJAM_CHECK");
  const bool start = Setting("IDO_PAPERFEED_STARTBTN");
  const bool arrow = Setting("IDO_PAPERJAM_ARROW");
  m_Layout.title_string = multitray ? IDS_PAPER_JAM_PAPER_SOURCE : IDS_PAPER_JAM;
  // Multitray jams take precedence over the button settings. Without them, either a select button
  // or an arrow gives the feed-button picture: select 0 and arrow 1 show IDB_FEED_BUTTON, both 0
  // show IDB_POWER_BUTTON.
  SetPicture(m_Layout, IDC_CONDITION,
             multitray           ? IDB_JAM_PAPER_SOURCE
             : (select || arrow) ? IDB_FEED_BUTTON
                                 : IDB_POWER_BUTTON);
  AlertDialog::OnInitDialog();

  // The blank line separates the steps from the closing sentence and is added also when multitray
  // products get no such sentence.
  CString instructions = Instructions() + "\n\n";
  if (!multitray) instructions += LoadText(IDS_JAM_PRINT_AGAIN);
  SetInstructions(instructions);

  UINT step = 0;
  // The order of check, start and select matches the one in Instructions, so the button named here
  // agrees with the steps shown. A change of priority must be made in both places.
  // IDO_PAPERJAM_REMOVE has no button text of its own and ends with the resume button.
  if (select)
    step = check   ? IDS_WAIT_PRINTER_CHECK
           : start ? IDS_PRESS_START_BUTTON
                   : IDS_PRESS_SELECT_BUTTON;
  else
    step = arrow ? IDS_PRESS_ARROW_BUTTON : IDS_PRESS_RESUME_BUTTON;
  if (transbkstatic* text = TextControl(IDC_STEP_TEXT); text && text->m_hWnd) {
    text->SetWindowText(LoadText(step));
    text->SetBold();
  }
  // Multitray products do not show the button text at all, so the step chosen above has no visible
  // effect for them.
  if (multitray) Hide(*this, m_Layout, IDC_STEP_TEXT);
  // Banner help needs both settings at 1. If either is missing, the button and its text go
  // together, so that neither is left without the other.
  if (!Setting("IDO_SUPPORT_BANNERPRINTING") || !Setting("IDO_SUPPORT_BANNERHELPONPAPERJAMDLG")) {
    Hide(*this, m_Layout, IDC_MORE_HELP);
    Hide(*this, m_Layout, IDC_BANNER_HELP_TEXT);
  }
  return TRUE;
}

CString PaperJamDlg::Instructions() const {
  // The select button outranks the arrow, and the arrow outranks the remove setting. With select
  // 1, check 0 and start 1 the middle step is IDS_SENSOR_STEP2_START, whatever the arrow setting
  // says. Products with none of these get the four steps of switching off and on.
  if (Setting("IDO_SELECT_BUTTON")) {
    const UINT second = Setting("IDO_PAPERJAM_CHECK")       ? IDS_SENSOR_STEP2_CHECKED
                        : Setting("IDO_PAPERFEED_STARTBTN") ? IDS_SENSOR_STEP2_START
                                                            : IDS_SENSOR_STEP2_PULL_PAPER;
    return Joined({IDS_SENSOR_STEP1_OPEN_COVER, second, IDS_SENSOR_STEP3_CLOSE_COVER});
  }
  if (Setting("IDO_PAPERJAM_ARROW"))
    return Joined(
        {IDS_SENSOR_STEP1_OPEN_COVER, IDS_SENSOR_STEP2_ARROW, IDS_SENSOR_STEP3_CLOSE_COVER});
  if (Setting("IDO_PAPERJAM_REMOVE"))
    return Joined(
        {IDS_SENSOR_STEP1_OPEN_COVER, IDS_SENSOR_STEP2_REMOVE, IDS_SENSOR_STEP3_CLOSE_COVER});
  return Joined({IDS_JAM_STEP1_SWITCH_OFF, IDS_JAM_STEP2_PULL_PAPER, IDS_JAM_STEP3_SWITCH_ON,
                 IDS_JAM_STEP4_PRINT_AGAIN});
}

void PaperJamDlg::SetInstructions(const CString& text) {
  // Does nothing when the control or its window is absent.
  if (transbkstatic* control = TextControl(IDC_INSTRUCTIONS); control && control->m_hWnd)
    control->SetWindowText(text);
}

PaperJam2Dlg::PaperJam2Dlg() : PaperJamDlg(PaperJam2Layout()) {}

BOOL PaperJam2Dlg::OnInitDialog() {
  // Calls AlertDialog directly and passes over PaperJamDlg::OnInitDialog on purpose of effect:
  // that one would put the first jam's title and picture in place of those for the second sensor.
  AlertDialog::OnInitDialog();
  SetInstructions(Instructions() + "\n\n");
  SetFocus();
  return TRUE;
}

CString PaperJam2Dlg::Instructions() const {
  return SensorJamInstructions();
}

PaperJam3Dlg::PaperJam3Dlg() : AlertDialog(PaperJam3Layout()) {}

BOOL PaperJam3Dlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(IDC_MESSAGE);
  // This class derives from AlertDialog, not from PaperJamDlg, so SetInstructions is not available
  // and the same steps are written to the control here.
  if (transbkstatic* text = TextControl(IDC_INSTRUCTIONS); text && text->m_hWnd)
    text->SetWindowText(SensorJamInstructions() + "\n\n");
  SetFocus();
  return TRUE;
}

BOOL PaperJam3Dlg::OnAlertCommand(int control) {
  // Only the banner button and its text are taken over. The first help pair and cancel still
  // follow the layout through the base class.
  if (control != IDC_MORE_HELP && control != IDC_BANNER_HELP_TEXT)
    return AlertDialog::OnAlertCommand(control);
  // The topic is the one the layout lists for this pair. Since the command does not reach the base
  // class, this literal is the one that counts for it.
  OnHelpButton(619);
  // Either help request leaves the first help button to be drawn anew, the second as it is.
  RepaintButton(ButtonControl(IDC_HELP_BUTTON));
  return TRUE;
}

RearDoorOpenDlg::RearDoorOpenDlg() : AlertDialog(RearDoorOpenLayout()) {}

BOOL RearDoorOpenDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO*,
                              int sound) {
  // The port record is not kept: the dialog offers no help that would name the printer.
  return ShowModeless(caption, callback, nullptr, sound);
}

BOOL RearDoorOpenDlg::OnAlertCommand(int control) {
  // Cancel goes to the base class, where the layout's HideOnCancel applies. OK lets the step
  // continue, as in CheckExitTrayDlg.
  if (control != IDOK) return AlertDialog::OnAlertCommand(control);
  ContinueStep();
  return TRUE;
}

// OnCtlColor is called through this map and not as a virtual function. Without the entry the
// override below would not be reached for this dialog's controls.
BEGIN_MESSAGE_MAP(LcnaDlg, AlertDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

LcnaDlg::LcnaDlg() : AlertDialog(LcnaLayout()) {}

BOOL LcnaDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(IDC_LCNA_MESSAGE);
  // Its sound closes the initialisation.
  PlayWave();
  return TRUE;
}

HBRUSH LcnaDlg::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  return WhiteCtlColor(pWnd);
}

BOOL LcnaDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                      int sound) {
  // If the dialog could not be shown there is no window to measure or move, so the failure is
  // passed on at once.
  if (!ShowModeless(caption, callback, port, sound)) return FALSE;
  // At the lower right of the work area, measured as if it began at 0, 0.
  RECT work{};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  CRect window;
  GetWindowRect(window);
  // The window keeps its size and moves so that its right and bottom edges meet those of the work
  // area. With a work area of 1920 by 1040 starting at 0, 0 and a window of 400 by 300, the upper
  // left corner goes to 1520, 740.
  MoveWindow((work.right - work.left) - window.Width(), (work.bottom - work.top) - window.Height(),
             window.Width(), window.Height(), FALSE);
  SetFocus();
  return TRUE;
}
