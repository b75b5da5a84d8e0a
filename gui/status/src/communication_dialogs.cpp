// The communication, general error, fax queue and bidirectional-help dialogs on the frame.
#include "status/communication_dialogs.h"

#include "alert_layouts.h"

using namespace alert_layouts;

IMPLEMENT_DYNAMIC(NoCommunicationDlg, AlertDialog)
IMPLEMENT_DYNAMIC(BidiHelpDlg, AlertDialog)
IMPLEMENT_DYNAMIC(GeneralErrorDlg, AlertDialog)
IMPLEMENT_DYNAMIC(FaxQueueDlg, AlertDialog)

namespace {

AlertLayout NoCommunicationLayout() {
  AlertLayout layout;
  layout.template_id = 1015;
  layout.wave = "qvx_cmpb.wav";
  layout.drop_topmost = AlertLayout::BeforePainting;
  layout.title_control = 1012;
  layout.title_string = 136;
  layout.texts = {{1031, {137}}, {1051, {96}}, {1052, {138}}, {1053, {146}}};
  layout.pictures = {Header(), Corner(), Condition(5005), Second(5009)};
  layout.buttons = {Plain(2), Confirming(1), HelpButton(), {5029, 5019, 5016}, SecondHelp(5030)};
  layout.draw_order = {1059, 5000, 5061, 2, 1, 1007};
  layout.helps = {{{1007, 1051}, 517}, {{5030, 1053}, 512}};
  layout.help_disabled = {1007, 5029, 5030, 1051};
  layout.commands = {{1, REQUERY_ERROR}};
  return layout;
}

AlertLayout BidiHelpLayout() {
  AlertLayout layout;
  layout.template_id = 5069;
  layout.sound = AlertLayout::NoSound;
  layout.topmost = AlertLayout::NeverTopmost;
  layout.drop_topmost = AlertLayout::KeepTopmost;
  layout.title_control = 5033;
  layout.title_string = 142;
  layout.title_size_string = 8008;
  layout.texts = {{5034, {139}}, {5035, {140}}};
  layout.pictures = {Header(), Corner()};
  layout.buttons = {Confirming(1), Plain(2)};
  layout.draw_order = {1059, 2, 1};
  layout.commands = {{1, AlertLayout::kKeepResult}};
  // Cancel is the class library's: the dialog ends and nothing is stored.
  layout.cancel_control = 0;
  return layout;
}

AlertLayout GeneralErrorLayout() {
  AlertLayout layout;
  layout.template_id = 1018;
  layout.wave = "qvx_prpb.wav";
  layout.title_control = 1016;
  layout.title_string = 45;
  layout.texts = {{1034, {46}}, {1035, {134, 47, 48, 49, 50}}, {1051, {96}}};
  layout.pictures = {Header(), Corner(), Second(5009, kInPlace)};
  layout.buttons = {Confirming(1), HelpButton(), Plain(2)};
  layout.draw_order = {1059, 5061, 2, 1, 1007};
  layout.helps = {{{1007, 1051}, 609}};
  layout.help_disabled = {1007};
  layout.commands = {{1, RESULT_CONTINUE}};
  return layout;
}

AlertLayout FaxQueueLayout() {
  AlertLayout layout;
  layout.template_id = 5115;
  layout.mode = AlertLayout::Modeless;
  layout.initial_result = RESULT_CONTINUE;
  layout.wave = "qvx_prpb.wav";
  // Brought to the top instead, and kept where it is.
  layout.topmost = AlertLayout::NeverTopmost;
  layout.drop_topmost = AlertLayout::KeepTopmost;
  layout.title_control = 5019;
  layout.title_string = 241;
  layout.texts = {{5021, {242}}};
  layout.pictures = {Header(), Corner(), Second(5011)};
  layout.buttons = {Plain(3)};
  layout.draw_order = {1059, 5061, 3};
  // The controller cancelled the print before it showed the dialog.
  layout.cancel_control = 3;
  layout.cancel_codes = AlertLayout::DoneOnly;
  return layout;
}

}  // namespace

NoCommunicationDlg::NoCommunicationDlg() : AlertDialog(NoCommunicationLayout()) {}

void NoCommunicationDlg::Init(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                              int sound, const char* printer_name, int port_error_shown) {
  StoreArguments(caption, callback, port, sound);
  m_strPrinterName = printer_name ? printer_name : "";
  m_bPortErrorShown = port_error_shown;
}

BidiHelpDlg::BidiHelpDlg() : AlertDialog(BidiHelpLayout()) {}

void BidiHelpDlg::Init(const char* caption, const char* printer_name) {
  StoreArguments(caption, nullptr, nullptr, 0);
  m_strPrinterName = printer_name ? printer_name : "";
}

GeneralErrorDlg::GeneralErrorDlg() : AlertDialog(GeneralErrorLayout()) {}

void GeneralErrorDlg::Init(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                           int sound) {
  StoreArguments(caption, callback, port, sound);
}

FaxQueueDlg::FaxQueueDlg() : AlertDialog(FaxQueueLayout()) {}

BOOL FaxQueueDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                          int sound) {
  if (!ShowModeless(caption, callback, port, sound)) return FALSE;
  BringWindowToTop();
  return TRUE;
}
