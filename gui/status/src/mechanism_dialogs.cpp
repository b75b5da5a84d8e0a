// The carrier stall, cover open, exit tray, alignment failure and 3D mismatch dialogs on the
// frame.
#include "status/mechanism_dialogs.h"

#include "alert_layouts.h"
#include "joined_strings.h"
#include "printer_values.h"
#include "status/psw_globals.h"

using namespace alert_layouts;

IMPLEMENT_DYNAMIC(CarrierStallDlg, AlertDialog)
IMPLEMENT_DYNAMIC(CoverOpenDlg, AlertDialog)
IMPLEMENT_DYNAMIC(CheckExitTrayDlg, AlertDialog)
IMPLEMENT_DYNAMIC(AutoAlignFailedDlg, AlertDialog)
IMPLEMENT_DYNAMIC(Mismatch3DDlg, AlertDialog)

namespace {

AlertLayout CarrierStallLayout() {
  AlertLayout layout;
  layout.template_id = 5111;
  layout.mode = AlertLayout::Modeless;
  layout.wave = "qvx_prpb.wav";
  layout.title_control = 5062;
  // The help text keeps the template's words and opens the help like its button.
  layout.texts = {{1010, {}}, {1051, {}}};
  layout.pictures = {Corner(), Header(), Condition(5064), Second(5011)};
  layout.buttons = {Plain(2), HelpButton()};
  layout.draw_order = {5000, 1059, 5061, 2, 1007};
  layout.helps = {{{1007, 1051}, 602}};
  layout.help_disabled = {1007, 1051};
  layout.cancel_codes = AlertLayout::CancelPrintAndDone;
  return layout;
}

AlertLayout CoverOpenLayout() {
  AlertLayout layout;
  layout.template_id = 5063;
  layout.wave = "qvx_ntmg.wav";
  layout.title_control = 5018;
  layout.title_string = 112;
  layout.texts = {{1009, {2, 113, 114}}};
  layout.pictures = {Corner(), Header(), Condition(5064), Second(5009)};
  layout.buttons = {Plain(2), Confirming(1)};
  layout.draw_order = {1059, 5000, 5061, 2, 1};
  layout.commands = {{1, REQUERY_ERROR, AlertLayout::QueryErrorAfter}};
  return layout;
}

AlertLayout CheckExitTrayLayout() {
  AlertLayout layout;
  layout.template_id = 5118;
  layout.mode = AlertLayout::Modeless;
  layout.initial_result = RESULT_CONTINUE;
  layout.wave = "qvx_ntmg.wav";
  layout.sound = AlertLayout::BeforeCreate;
  layout.sound_on_realert = true;
  layout.palette_bitmap = 5013;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = 5133;
  layout.title_string = 5134;
  layout.texts = {{1009, {2, 5135, 114}}, {1049, {94}}};
  layout.pictures = {Corner(), Header(), Condition(5095), Second(5009)};
  layout.buttons = {Plain(2), Confirming(1), HelpButton()};
  layout.draw_order = {1059, 5000, 5061, 2, 1, 1007};
  layout.helps = {{{1007}, 103}};
  layout.help_disabled = {1007};
  // Cancel leaves a hidden window: no further exit-tray dialog until the teardown.
  layout.cancel_window = AlertLayout::HideOnCancel;
  return layout;
}

AlertLayout AutoAlignFailedLayout() {
  AlertLayout layout;
  layout.template_id = 5095;
  layout.wave = "qvx_prpb.wav";
  layout.title_control = 5050;
  layout.texts = {{5051, {}}, {5052, {5161}}, {5053, {5160}}};
  layout.pictures = {Header(), Second(5009), {5055, 5055, kInPlace}, {5054, 5054, kInPlace}};
  layout.buttons = {Plain(3)};
  layout.draw_order = {1059, 5061, 5055, 5054, 3};
  layout.commands = {{3, RESULT_CONTINUE}};
  layout.cancel_control = 0;
  return layout;
}

AlertLayout Mismatch3DLayout() {
  AlertLayout layout;
  layout.template_id = 5137;
  layout.wave = "qvx_ntmg.wav";
  layout.title_control = 5138;
  layout.title_string = 5141;
  layout.texts = {{5139, {5142}}};
  layout.pictures = {Header(), Second(5009)};
  layout.buttons = {Plain(2), Confirming(1)};
  layout.draw_order = {1059, 5061, 2, 1};
  layout.commands = {{1, REQUERY_ERROR}};
  return layout;
}

}  // namespace

CarrierStallDlg::CarrierStallDlg() : AlertDialog(CarrierStallLayout()) {}

BOOL CarrierStallDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                              int sound) {
  m_bModeless = 1;
  return ShowModeless(caption, callback, port, sound);
}

void CarrierStallDlg::DoDataExchange(CDataExchange* pDX) {
  AlertDialog::DoDataExchange(pDX);
  if (::GetDlgItem(m_hWnd, 1011)) DDX_Control(pDX, 1011, m_Advice);
}

BOOL CarrierStallDlg::OnInitDialog() {
  const BOOL result = AlertDialog::OnInitDialog();
  const bool ink_style_3 = PSWSettingIs("IDO_INKSTYLE", 3);
  // 0: the template's text stays (a product with a press-and-release button of another ink
  // style has no advice of its own).
  UINT advice = 0;
  if (PSWSettingIs("IDO_SELECT_BUTTON", 1)) {
    if (PSWSettingIs("IDO_PAPERJAM_CHECK", 1))
      advice = ink_style_3 ? 281 : 282;
    else if (PSWSettingIs("IDO_PAPERFEED_STARTBTN", 1))
      advice = ink_style_3 ? 5173 : 5174;
    else
      advice = ink_style_3 ? 5152 : 5144;
  } else if (PSWSettingIs("IDO_PAPERJAM_ARROW", 1)) {
    advice = ink_style_3 ? 5154 : 5153;
  } else if (PSWSettingIs("IDO_PRESSRELEASE_BUTTON", 1)) {
    advice = ink_style_3 ? 5165 : 0;
  } else if (ink_style_3) {
    advice = 5151;
  } else {
    advice = PSWSettingIs("IDO_INKSTYLE", 2) ? 5172 : 249;
  }
  if (m_Advice.m_hWnd) {
    if (advice) m_Advice.SetWindowText(JoinedStrings({advice}));
    m_Advice.SetBkColor(0xFFFFFF);
  }
  MakeBold(1010);
  return result;
}

CoverOpenDlg::CoverOpenDlg() : AlertDialog(CoverOpenLayout()) {}

BOOL CoverOpenDlg::OnInitDialog() {
  const BOOL result = AlertDialog::OnInitDialog();
  const bool all_in_one = PSWSettingIs("IDO_AIO_FAMILY", 1);
  if (transbkstatic* title = TextControl(5018); title && title->m_hWnd)
    title->SetWindowText(JoinedStrings({all_in_one ? 5130u : 112u}));
  CString advice;
  if (all_in_one && PSWSettingIs("IDO_SCANNER_SUPPORT", 1))
    advice = JoinedStrings({2, 197, 198, 199});
  else if (all_in_one)
    advice = JoinedStrings({2, 269, 270});
  else
    advice = JoinedStrings({2, 113, 114});
  if (transbkstatic* text = TextControl(1009); text && text->m_hWnd) text->SetWindowText(advice);
  return result;
}

CheckExitTrayDlg::CheckExitTrayDlg() : AlertDialog(CheckExitTrayLayout()) {}

BOOL CheckExitTrayDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  if (CWnd* spare = GetDlgItem(5014)) spare->ShowWindow(SW_HIDE);
  SetFocus();
  return FALSE;
}

void CheckExitTrayDlg::OnReAlertShown() {
  g_PSWSpy.OutputData(CString("Show/Hide Check Exit Tray Dialog"));
}

BOOL CheckExitTrayDlg::OnAlertCommand(int control) {
  if (control != IDOK) return AlertDialog::OnAlertCommand(control);
  ContinueStep();
  return TRUE;
}

AutoAlignFailedDlg::AutoAlignFailedDlg() : AlertDialog(AutoAlignFailedLayout()) {}

BOOL AutoAlignFailedDlg::OnInitDialog() {
  const BOOL result = AlertDialog::OnInitDialog();
  MakeBold(5051);
  const auto set = [this](int control, UINT string) {
    if (transbkstatic* text = TextControl(control); text && text->m_hWnd)
      text->SetWindowText(JoinedStrings({string}));
  };
  const auto hide = [this](int control) {
    if (CWnd* window = GetDlgItem(control)) window->ShowWindow(SW_HIDE);
  };
  if (PSWSettingIs("IDO_STANDALONE_SCANALIGNMENT", 1)) {
    set(5052, 5156);
    set(5053, 5157);
    hide(5051);
  }
  if (PSWSettingIs("IDO_INKSTYLE", 3)) {
    set(5052, 5148);
    set(5053, 5149);
  }
  if (PSWSettingIs("IDO_SUPPORT_AUTOALIGN_ONLY", 1)) hide(5053);
  return result;
}

Mismatch3DDlg::Mismatch3DDlg() : AlertDialog(Mismatch3DLayout()) {}

void Mismatch3DDlg::DoDataExchange(CDataExchange* pDX) {
  AlertDialog::DoDataExchange(pDX);
  if (::GetDlgItem(m_hWnd, 5140)) DDX_Control(pDX, 5140, m_Advice);
}

BOOL Mismatch3DDlg::OnInitDialog() {
  const BOOL result = AlertDialog::OnInitDialog();
  if (m_Advice.m_hWnd) m_Advice.SetWindowText(JoinedStrings({5143}));
  // The buttons draw their labels over their pictures.
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->SetWindowText(JoinedStrings({133}));
  if (CWnd* ok = GetDlgItem(IDOK)) ok->SetWindowText(JoinedStrings({132}));
  return result;
}
