// The printhead, printing-failure, photo-tray, print-quality and wrong port, printer and
// printhead dialogs on the frame.
#include "status/printhead_dialogs.h"

#include "alert_layouts.h"

using namespace alert_layouts;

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
  AlertLayout layout;
  layout.template_id = template_id;
  layout.order = AlertLayout::TopmostFirst;
  layout.wave = "qvx_prpb.wav";
  return layout;
}

AlertLayout PrintheadChangedLayout() {
  AlertLayout layout = Printhead(1011);
  layout.title_control = 5040;
  layout.pictures = {Header(), Second(5011)};
  layout.buttons = {Plain(2), Plain(1)};
  layout.draw_order = {1059, 2, 1, 5061};
  layout.commands = {{IDOK, REQUERY_ERROR, AlertLayout::QueryErrorAfter}};
  return layout;
}

AlertLayout PrintheadMissingLayout() {
  AlertLayout layout = Printhead(1010);
  layout.title_control = 1023;
  layout.title_string = 180;
  layout.texts = {{1024, {179}}, {1025, {28, 29}}, {1055, {162}}, {1056, {163}}};
  layout.pictures = {Header(), Second(5009)};
  layout.buttons = {Plain(2), Confirming(5017), HelpButton(), SecondHelp()};
  layout.draw_order = {1059, 5061, 5017, 2, 1007, 1008};
  layout.help_disabled = {1007, 1008};
  layout.commands = {{1008, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 217},
                     {1055, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 217},
                     {1007, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 218},
                     {1056, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 218}};
  return layout;
}

AlertLayout PrintheadThermalLayout() {
  AlertLayout layout = Printhead(1008);
  layout.mode = AlertLayout::Modeless;
  layout.sound = AlertLayout::BeforeCreate;
  layout.title_control = 1018;
  layout.title_string = 22;
  layout.texts = {{1019, {23, 24}}, {1021, {25}}, {1055, {99}}, {1051, {96}}};
  layout.pictures = {Header(), {5011, 5009, kOrigin}};
  layout.buttons = {Plain(1), HelpButton(), SecondHelp()};
  layout.draw_order = {1059, 5011, 1, 1007, 1008};
  layout.help_disabled = {1007, 1008, 1055};
  // Escape closes it as OK does: a window only hidden would keep every later printhead
  // thermal alert away until the teardown.
  layout.commands = {{IDOK, RESULT_CONTINUE},
                     {IDCANCEL, RESULT_CONTINUE},
                     {1007, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 214},
                     {1051, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 214},
                     {1008, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 213},
                     {1055, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 213}};
  layout.cancel_control = 0;
  return layout;
}

AlertLayout ClosingAlert(UINT template_id) {
  AlertLayout layout = Printhead(template_id);
  layout.mode = AlertLayout::Modeless;
  layout.buttons = {Plain(2), HelpButton()};
  layout.draw_order = {5000, 1059, 5061, 2, 1007};
  layout.helps = {{{1007, 1051}, 602}};
  layout.help_disabled = {1007, 1051};
  layout.cancel_codes = AlertLayout::CancelPrintAndDone;
  return layout;
}

AlertLayout PrintheadShortLayout() {
  AlertLayout layout = ClosingAlert(5112);
  layout.title_control = 5063;
  layout.pictures = {Header(), Condition(5064), Second(5011)};
  return layout;
}

AlertLayout PrintingFailureLayout() {
  AlertLayout layout = ClosingAlert(1005);
  layout.title_control = 1017;
  layout.title_string = 16;
  layout.texts = {
      {1010, {6}}, {1011, {7, 17, 18, 19, 20, 9, 21}, "\n"}, {1051, {96}}, {5013, {102}}};
  layout.pictures = {Header(), Condition(5007), Second(5011)};
  return layout;
}

AlertLayout PhotoTrayWarningLayout() {
  AlertLayout layout = Printhead(5116);
  layout.sound = AlertLayout::NoSound;
  layout.palette_bitmap = 5013;
  layout.title_control = 5074;
  layout.title_string = 252;
  layout.texts = {{5075, {250}}};
  layout.pictures = {Header(), Second(5009, kInPlace)};
  layout.buttons = {Plain(2), Confirming(1)};
  layout.draw_order = {1059, 5061, 2, 1};
  layout.commands = {{IDOK, RESULT_CONTINUE}};
  return layout;
}

AlertLayout PrintQualityUpdateLayout() {
  AlertLayout layout;
  layout.template_id = 1076;
  layout.sound = AlertLayout::NoSound;
  layout.title_control = 1077;
  layout.title_string = 1077;
  layout.texts = {{1078, {1078}}, {1079, {1079}}};
  layout.pictures = {Header(), Second(5099, kInPlace)};
  layout.buttons = {Plain(1), Plain(2)};
  layout.draw_order = {1059, 5061, 1, 2};
  layout.commands = {{IDOK, RESULT_CONTINUE}};
  return layout;
}

AlertLayout WrongPortLayout() {
  AlertLayout layout = Printhead(5105);
  layout.wave = "qvx_cmpb.wav";
  layout.title_control = 5106;
  layout.pictures = {Header(), Second(5011)};
  layout.buttons = {Plain(2), HelpButton()};
  layout.draw_order = {1059, 5061, 2, 1007};
  layout.helps = {{{1007, 1051}, 527}};
  layout.help_disabled = {1007};
  return layout;
}

AlertLayout WrongPrinterLayout() {
  AlertLayout layout = Printhead(5065);
  layout.title_control = 5019;
  layout.title_string = 115;
  layout.texts = {{5020, {116}}, {5021, {117, 118, 119}}};
  layout.pictures = {Corner(), Header(), Second(5011)};
  layout.buttons = {Plain(3)};
  layout.draw_order = {1059, 5061, 3};
  layout.cancel_control = 3;
  layout.escape_cancels = false;
  return layout;
}

AlertLayout WrongPrintheadLayout() {
  AlertLayout layout = Printhead(1013);
  layout.title_control = 1029;
  layout.title_string = 33;
  layout.texts = {{1010, {6}}, {1030, {34, 35, 36}}, {1055, {99}}, {1056, {100}}};
  layout.pictures = {Corner(), Header(), Second(5011)};
  layout.buttons = {Plain(2), HelpButton(), SecondHelp()};
  layout.draw_order = {1059, 5061, 1007, 1008, 2};
  layout.help_disabled = {1007, 1008};
  layout.commands = {{1007, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 221},
                     {1056, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 221},
                     {1008, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 220},
                     {1055, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 220}};
  return layout;
}

}  // namespace

PrintheadChangedDlg::PrintheadChangedDlg() : AlertDialog(PrintheadChangedLayout()) {}

void PrintheadChangedDlg::Init(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                               int sound) {
  StoreArguments(caption, callback, port, sound);
}

PrintheadMissingDlg::PrintheadMissingDlg() : AlertDialog(PrintheadMissingLayout()) {}

void PrintheadMissingDlg::Init(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                               int sound, INKINFO* ink, int retry_continues) {
  StoreArguments(caption, callback, port, sound);
  m_pInkInfo = ink;
  m_bRetryContinues = retry_continues;
}

BOOL PrintheadMissingDlg::OnAlertCommand(int control) {
  if (control != 5017) return AlertDialog::OnAlertCommand(control);
  // What the host writes is not looked at: the controller asks again itself.
  BYTE scratch[8] = {};
  Callback(CBQueryOtherError, 6, scratch);
  m_nResult = m_bRetryContinues ? RESULT_CONTINUE : REQUERY_ERROR;
  EndAlert();
  return TRUE;
}

PrintheadThermalDlg::PrintheadThermalDlg() : AlertDialog(PrintheadThermalLayout()) {}

BOOL PrintheadThermalDlg::Display(const char* caption, PSWHostCallback callback,
                                  const PORTINFO* port, int sound) {
  return ShowModeless(caption, callback, port, sound);
}

PrintheadShortDlg::PrintheadShortDlg() : AlertDialog(PrintheadShortLayout()) {}

BOOL PrintheadShortDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                                int sound) {
  return ShowModeless(caption, callback, port, sound);
}

PrintingFailureDlg::PrintingFailureDlg() : AlertDialog(PrintingFailureLayout()) {}

BOOL PrintingFailureDlg::Display(const char* caption, PSWHostCallback callback,
                                 const PORTINFO* port, int sound) {
  return ShowModeless(caption, callback, port, sound);
}

PhotoTrayWarningDlg::PhotoTrayWarningDlg() : AlertDialog(PhotoTrayWarningLayout()) {}

void PhotoTrayWarningDlg::Init(const char* caption, PSWHostCallback callback, int sound) {
  StoreArguments(caption, callback, nullptr, sound);
}

PrintQualityUpdateDlg::PrintQualityUpdateDlg() : AlertDialog(PrintQualityUpdateLayout()) {}

void PrintQualityUpdateDlg::Init(const char* caption, PSWHostCallback callback,
                                 const char* printer_name) {
  StoreArguments(caption, callback, nullptr, 0);
  m_strPrinterName = printer_name ? printer_name : "";
}

WrongPortDlg::WrongPortDlg() : AlertDialog(WrongPortLayout()) {}

void WrongPortDlg::Init(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                        int sound) {
  StoreArguments(caption, callback, port, sound);
}

WrongPrinterDlg::WrongPrinterDlg() : AlertDialog(WrongPrinterLayout()) {}

void WrongPrinterDlg::Init(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                           int sound) {
  StoreArguments(caption, callback, port, sound);
}

WrongPrintheadDlg::WrongPrintheadDlg() : AlertDialog(WrongPrintheadLayout()) {}

void WrongPrintheadDlg::Init(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                             int sound) {
  StoreArguments(caption, callback, port, sound);
}
