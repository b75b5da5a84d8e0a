// The carrier stall, cover open, exit tray, alignment failure and 3D mismatch dialogs on the
// frame.
#include "status/mechanism_dialogs.h"

#include "alert_layouts.h"
#include "joined_strings.h"
#include "printer_values.h"
#include "status/psw_globals.h"

using namespace alert_layouts;

// Each of the five alert dialogs here is described as data by a layout function, and the
// constructor hands that layout to AlertDialog. The OnInitDialog overrides let the base class
// build the window first and then replace texts according to the product's settings, so wording in
// a layout can be a starting value. CarrierStallDlg and Mismatch3DDlg also bind an advice control
// of their own in DoDataExchange, which their OnInitDialog fills. CheckExitTrayDlg is the one that
// answers OK in code instead of through the layout's command table.
IMPLEMENT_DYNAMIC(CarrierStallDlg, AlertDialog)
IMPLEMENT_DYNAMIC(CoverOpenDlg, AlertDialog)
IMPLEMENT_DYNAMIC(CheckExitTrayDlg, AlertDialog)
IMPLEMENT_DYNAMIC(AutoAlignFailedDlg, AlertDialog)
IMPLEMENT_DYNAMIC(Mismatch3DDlg, AlertDialog)

namespace {

AlertLayout CarrierStallLayout() {
  AlertLayout layout;
  layout.template_id = IDD_CARRIER_STALL;
  layout.mode = AlertLayout::Modeless;
  layout.wave = "qvx_prpb.wav";
  layout.title_control = IDC_CARRIER_TITLE;
  // The help text keeps the template's words and opens the help like its button.
  layout.texts = {{IDC_MESSAGE, {}}, {IDC_HELP_LINK, {}}};
  layout.pictures = {Corner(), Header(), Condition(IDB_PRINTER_OPEN), Second(IDB_ERROR_HEADER)};
  layout.buttons = {Plain(IDCANCEL), HelpButton()};
  layout.draw_order = {IDC_CONDITION, IDC_HEADER, IDC_SECOND_HEADER, IDCANCEL, IDC_HELP_BUTTON};
  // The link and the button share one entry, so both lead to the same help topic. help_disabled
  // names the same two controls, and a control added here needs a decision there as well.
  layout.helps = {{{IDC_HELP_BUTTON, IDC_HELP_LINK}, 602}};
  layout.help_disabled = {IDC_HELP_BUTTON, IDC_HELP_LINK};
  layout.cancel_codes = AlertLayout::CancelPrintAndDone;
  return layout;
}

AlertLayout CoverOpenLayout() {
  AlertLayout layout;
  layout.template_id = IDD_COVER_OPEN;
  layout.wave = "qvx_ntmg.wav";
  layout.title_control = IDC_CONDITION_TITLE;
  layout.title_string = IDS_COVER_OPEN;
  // These strings are a starting value. CoverOpenDlg::OnInitDialog writes the advice again in each
  // of its three cases, so new wording has to go in there to be seen.
  layout.texts = {
      {IDC_ADVICE, {IDS_TRY_THE_FOLLOWING, IDS_COVER_STEP1_CLOSE, IDS_COVER_STEP2_CLICK_OK}}};
  layout.pictures = {Corner(), Header(), Condition(IDB_PRINTER_OPEN), Second(IDB_SECOND_HEADER)};
  layout.buttons = {Plain(IDCANCEL), Confirming(IDOK)};
  layout.draw_order = {IDC_HEADER, IDC_CONDITION, IDC_SECOND_HEADER, IDCANCEL, IDOK};
  layout.commands = {{IDOK, REQUERY_ERROR, AlertLayout::QueryErrorAfter}};
  return layout;
}

AlertLayout CheckExitTrayLayout() {
  AlertLayout layout;
  layout.template_id = IDD_CHECK_EXIT_TRAY;
  layout.mode = AlertLayout::Modeless;
  layout.initial_result = RESULT_CONTINUE;
  layout.wave = "qvx_ntmg.wav";
  layout.sound = AlertLayout::BeforeCreate;
  layout.sound_on_realert = true;
  layout.palette_bitmap = IDB_PAPER_PALETTE;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = IDC_EXIT_TRAY_TITLE;
  layout.title_string = IDS_CHECK_EXIT_TRAY;
  // The closing step is the cover dialog's string, which the rear-door layout uses too. Rewording
  // that resource changes all three dialogs.
  layout.texts = {
      {IDC_ADVICE, {IDS_TRY_THE_FOLLOWING, IDS_EXIT_TRAY_STEP1_EMPTY, IDS_COVER_STEP2_CLICK_OK}},
      {IDC_HELP_TEXT, {IDS_HELP_WITH_PROBLEM}}};
  layout.pictures = {Corner(), Header(), Condition(IDB_EXIT_TRAY), Second(IDB_SECOND_HEADER)};
  // IDOK has a button but no entry in layout.commands, because CheckExitTrayDlg::OnAlertCommand
  // takes it before the base class sees it.
  layout.buttons = {Plain(IDCANCEL), Confirming(IDOK), HelpButton()};
  layout.draw_order = {IDC_HEADER, IDC_CONDITION, IDC_SECOND_HEADER,
                       IDCANCEL,   IDOK,          IDC_HELP_BUTTON};
  layout.helps = {{{IDC_HELP_BUTTON}, 103}};
  layout.help_disabled = {IDC_HELP_BUTTON};
  // Cancel leaves a hidden window: no further exit-tray dialog until the teardown.
  layout.cancel_window = AlertLayout::HideOnCancel;
  return layout;
}

AlertLayout AutoAlignFailedLayout() {
  AlertLayout layout;
  layout.template_id = IDD_AUTO_ALIGN_FAILED;
  layout.wave = "qvx_prpb.wav";
  layout.title_control = IDC_ALIGN_TITLE;
  layout.texts = {{IDC_ALIGN_MESSAGE, {}},
                  {IDC_ALIGN_STEP_1, {IDS_LOAD_PLAIN_WHITE_PAPER}},
                  {IDC_ALIGN_STEP_2, {IDS_ALIGNMENT_FAILS_AGAIN_ALIGN}}};
  layout.pictures = {Header(),
                     Second(IDB_SECOND_HEADER),
                     {IDC_ALIGN_PICTURE_1, IDB_ALIGNMENT_1, kInPlace},
                     {IDC_ALIGN_PICTURE_2, IDB_ALIGNMENT_2, kInPlace}};
  layout.buttons = {Plain(IDC_CLOSE)};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDC_ALIGN_PICTURE_1, IDC_ALIGN_PICTURE_2,
                       IDC_CLOSE};
  layout.commands = {{IDC_CLOSE, RESULT_CONTINUE}};
  // IDC_CLOSE is the only button in this layout and has its result in the command table, so no
  // control is named for cancelling.
  layout.cancel_control = 0;
  return layout;
}

AlertLayout Mismatch3DLayout() {
  AlertLayout layout;
  layout.template_id = IDD_MISMATCH_3D;
  layout.wave = "qvx_ntmg.wav";
  layout.title_control = IDC_MISMATCH_TITLE;
  layout.title_string = IDS_MISMATCH_3D;
  layout.texts = {{IDC_MISMATCH_MESSAGE, {IDS_MISMATCH_3D_MESSAGE}}};
  layout.pictures = {Header(), Second(IDB_SECOND_HEADER)};
  layout.buttons = {Plain(IDCANCEL), Confirming(IDOK)};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDCANCEL, IDOK};
  // OnInitDialog labels this button with IDS_RETRY, while its id stays IDOK. The result belongs to
  // the id, so the label can change without touching this table.
  layout.commands = {{IDOK, REQUERY_ERROR}};
  return layout;
}

}  // namespace

CarrierStallDlg::CarrierStallDlg() : AlertDialog(CarrierStallLayout()) {}

BOOL CarrierStallDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                              int sound) {
  // Set before ShowModeless so that whatever runs while the window is being created, OnInitDialog
  // included, already finds the dialog marked as modeless.
  m_bModeless = 1;
  return ShowModeless(caption, callback, port, sound);
}

void CarrierStallDlg::DoDataExchange(CDataExchange* pDX) {
  AlertDialog::DoDataExchange(pDX);
  // DDX_Control fails with an exception when the template has no such control, hence the test.
  // Without the control m_Advice keeps a null window handle, which OnInitDialog checks before
  // using it.
  if (::GetDlgItem(m_hWnd, IDC_INSTRUCTIONS)) DDX_Control(pDX, IDC_INSTRUCTIONS, m_Advice);
}

BOOL CarrierStallDlg::OnInitDialog() {
  // The base class runs first because its initialisation leads to DoDataExchange, which attaches
  // m_Advice. Before that there is no control to write to.
  const BOOL result = AlertDialog::OnInitDialog();
  const bool ink_style_3 = PSWSettingIs("IDO_INKSTYLE", 3);
  // 0: the template's text stays (a product with a press-and-release button of another ink
  // style has no advice of its own).
  UINT advice = 0;
  // The outer tests go by priority: select button, arrow, press-and-release button, then ink style
  // alone. The paper-jam check and start-button settings count only with a select button. For
  // example, select 1, check 0, start 1 and ink style 3 give IDS_CARRIER_ADVICE_START_INK_STYLE_3,
  // even if the arrow setting is 1 too.
  if (PSWSettingIs("IDO_SELECT_BUTTON", 1)) {
    if (PSWSettingIs("IDO_PAPERJAM_CHECK", 1))
      advice = ink_style_3 ? IDS_CARRIER_ADVICE_CHECK_INK_STYLE_3 : IDS_CARRIER_ADVICE_CHECK;
    else if (PSWSettingIs("IDO_PAPERFEED_STARTBTN", 1))
      advice = ink_style_3 ? IDS_CARRIER_ADVICE_START_INK_STYLE_3 : IDS_CARRIER_ADVICE_START;
    else
      advice = ink_style_3 ? IDS_CARRIER_ADVICE_SELECT_INK_STYLE_3 : IDS_CARRIER_ADVICE_SELECT;
  } else if (PSWSettingIs("IDO_PAPERJAM_ARROW", 1)) {
    advice = ink_style_3 ? IDS_CARRIER_ADVICE_ARROW_INK_STYLE_3 : IDS_CARRIER_ADVICE_ARROW;
  } else if (PSWSettingIs("IDO_PRESSRELEASE_BUTTON", 1)) {
    advice = ink_style_3 ? IDS_CARRIER_ADVICE_PRESS_RELEASE_INK_STYLE_3 : 0;
  } else if (ink_style_3) {
    advice = IDS_CARRIER_ADVICE_INK_STYLE_3;
  } else {
    advice = PSWSettingIs("IDO_INKSTYLE", IDS_TRY_THE_FOLLOWING) ? IDS_CARRIER_ADVICE_INK_STYLE_2
                                                                 : IDS_CARRIER_ADVICE;
  }
  // The white background is set also when advice is 0, so a text left from the template looks like
  // a replaced one.
  if (m_Advice.m_hWnd) {
    if (advice) m_Advice.SetWindowText(JoinedStrings({advice}));
    m_Advice.SetBkColor(0xFFFFFF);
  }
  MakeBold(IDC_MESSAGE);
  return result;
}

CoverOpenDlg::CoverOpenDlg() : AlertDialog(CoverOpenLayout()) {}

BOOL CoverOpenDlg::OnInitDialog() {
  const BOOL result = AlertDialog::OnInitDialog();
  const bool all_in_one = PSWSettingIs("IDO_AIO_FAMILY", 1);
  // Both the object and its window handle are tested because SetWindowText needs an existing
  // window. The cast is needed since a choice made at run time has type int, and a braced list of
  // UINT does not accept that narrowing.
  if (transbkstatic* title = TextControl(IDC_CONDITION_TITLE); title && title->m_hWnd)
    title->SetWindowText(
        JoinedStrings({static_cast<UINT>(all_in_one ? IDS_ALL_ONE_COVER_OPEN : IDS_COVER_OPEN)}));
  CString advice;
  // Scanner support counts only within the all-in-one family. A product with IDO_SCANNER_SUPPORT 1
  // but IDO_AIO_FAMILY 0 falls through to the plain cover steps, in line with its plain title.
  if (all_in_one && PSWSettingIs("IDO_SCANNER_SUPPORT", 1))
    advice = JoinedStrings({IDS_TRY_THE_FOLLOWING, IDS_SCANNER_STEP1_CLOSE,
                            IDS_SCANNER_STEP2_LOCKED, IDS_SCANNER_STEP3_CLICK_OK});
  else if (all_in_one)
    advice = JoinedStrings({IDS_TRY_THE_FOLLOWING, IDS_AIO_STEP1_CLOSE, IDS_AIO_STEP2_CLICK_OK});
  else
    advice =
        JoinedStrings({IDS_TRY_THE_FOLLOWING, IDS_COVER_STEP1_CLOSE, IDS_COVER_STEP2_CLICK_OK});
  if (transbkstatic* text = TextControl(IDC_ADVICE); text && text->m_hWnd)
    text->SetWindowText(advice);
  return result;
}

CheckExitTrayDlg::CheckExitTrayDlg() : AlertDialog(CheckExitTrayLayout()) {}

BOOL CheckExitTrayDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  // The control is looked up first, so a template without it is accepted.
  if (CWnd* spare = GetDlgItem(IDC_BUTTON_NAME)) spare->ShowWindow(SW_HIDE);
  SetFocus();
  // FALSE tells Windows that the focus has been set here. TRUE would move it on to the default
  // control and undo the SetFocus above.
  return FALSE;
}

void CheckExitTrayDlg::OnReAlertShown() {
  g_PSWSpy.OutputData(CString("Show/Hide Check Exit Tray Dialog"));
}

BOOL CheckExitTrayDlg::OnAlertCommand(int control) {
  // OK is the only command with its own path, through ContinueStep. Cancel and help keep the
  // layout's behaviour by way of the base class, so new controls belong in the layout unless they
  // need code.
  if (control != IDOK) return AlertDialog::OnAlertCommand(control);
  ContinueStep();
  return TRUE;
}

AutoAlignFailedDlg::AutoAlignFailedDlg() : AlertDialog(AutoAlignFailedLayout()) {}

BOOL AutoAlignFailedDlg::OnInitDialog() {
  const BOOL result = AlertDialog::OnInitDialog();
  MakeBold(IDC_ALIGN_MESSAGE);
  const auto set = [this](int control, UINT string) {
    if (transbkstatic* text = TextControl(control); text && text->m_hWnd)
      text->SetWindowText(JoinedStrings({string}));
  };
  const auto hide = [this](int control) {
    if (CWnd* window = GetDlgItem(control)) window->ShowWindow(SW_HIDE);
  };
  // The settings are tested one after the other, not as alternatives, so a later one overwrites an
  // earlier one. With IDO_STANDALONE_SCANALIGNMENT 1 and IDO_INKSTYLE 3 both steps end with the
  // ink style's texts, yet the message stays hidden from the first case. Swapping the tests would
  // change that outcome.
  if (PSWSettingIs("IDO_STANDALONE_SCANALIGNMENT", 1)) {
    set(IDC_ALIGN_STEP_1, IDS_PUT_ALIGNMENT_PAGE_SCANNER);
    set(IDC_ALIGN_STEP_2, IDS_PRESS_SCAN_BUTTON_FINISH);
    hide(IDC_ALIGN_MESSAGE);
  }
  if (PSWSettingIs("IDO_INKSTYLE", 3)) {
    set(IDC_ALIGN_STEP_1, IDS_LOAD_PLAIN_PAPER_ALIGN);
    set(IDC_ALIGN_STEP_2, IDS_ALIGNMENT_FAILS_AGAIN_CLEAN);
  }
  // This comes last and hides the second step whatever text it was given above.
  if (PSWSettingIs("IDO_SUPPORT_AUTOALIGN_ONLY", 1)) hide(IDC_ALIGN_STEP_2);
  return result;
}

Mismatch3DDlg::Mismatch3DDlg() : AlertDialog(Mismatch3DLayout()) {}

void Mismatch3DDlg::DoDataExchange(CDataExchange* pDX) {
  AlertDialog::DoDataExchange(pDX);
  if (::GetDlgItem(m_hWnd, IDC_MISMATCH_ADVICE)) DDX_Control(pDX, IDC_MISMATCH_ADVICE, m_Advice);
}

BOOL Mismatch3DDlg::OnInitDialog() {
  const BOOL result = AlertDialog::OnInitDialog();
  // This control is not among the layout's texts, so its string is loaded here. The handle is null
  // when DoDataExchange found no such control in the template.
  if (m_Advice.m_hWnd) m_Advice.SetWindowText(JoinedStrings({IDS_MISMATCH_3D_ADVICE}));
  // The buttons draw their labels over their pictures.
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->SetWindowText(JoinedStrings({IDS_CANCEL}));
  if (CWnd* ok = GetDlgItem(IDOK)) ok->SetWindowText(JoinedStrings({IDS_RETRY}));
  return result;
}
