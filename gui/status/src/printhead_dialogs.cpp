// The printhead, printing-failure, photo-tray, print-quality and wrong port, printer and
// printhead dialogs on the frame.
#include "status/printhead_dialogs.h"

#include "joined_strings.h"

#include "printer_values.h"

#include "alert_layouts.h"
#include "ink_tanks.h"
#include "status/psw_globals.h"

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
  layout.texts = {{5043, {}}};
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
  // The tanks are drawn over the background before the topmost state goes.
  layout.drop_topmost = AlertLayout::KeepTopmost;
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
                     {1051, AlertLayout::kKeepResult, AlertLayout::ShowTopic, 214}};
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
  layout.texts = {{1010, {}}, {1011, {}}, {1051, {}}};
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
  layout.texts = {{1010, {}}, {1011, {}}, {1051, {}}};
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
  return layout;
}

}  // namespace

PrintheadChangedDlg::PrintheadChangedDlg() : AlertDialog(PrintheadChangedLayout()) {}

void PrintheadChangedDlg::DoDataExchange(CDataExchange* pDX) {
  AlertDialog::DoDataExchange(pDX);
  if (::GetDlgItem(m_hWnd, 5042)) DDX_Control(pDX, 5042, m_Message);
}

BOOL PrintheadChangedDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  if (m_Message.m_hWnd) {
    m_Message.SetBkColor(RGB(255, 255, 255));
    m_Message.SetWindowText(LoadText(PSWSettingIs("IDO_VARO_GUI_OPTION", 1) ? 277 : 226));
  }
  return TRUE;
}

PrintheadMissingDlg::PrintheadMissingDlg() : AlertDialog(PrintheadMissingLayout()) {}

void PrintheadMissingDlg::Init(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                               int sound, INKINFO* ink, int retry_continues) {
  StoreArguments(caption, callback, port, sound);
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
    m_pInkInfo->iLogCartID1 = m_pInkInfo->iPhysCartID1;
    m_pInkInfo->iLogCartID2 = m_pInkInfo->iPhysCartID2;
  }
  AlertDialog::OnInitDialog();
  // Without a record the display has nothing to lay out: the tanks stay unpainted.
  ink_tanks::InitializeTanks(m_InkDisplay, m_pInkInfo, m_Tanks);
  return TRUE;
}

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

BOOL PrintheadMissingDlg::OnAlertCommand(int control) {
  if (control == 1008 || control == 1055) {
    if (PSWSettingIs("IDO_VARO_GUI_OPTION", 1)) {
      CGUIInkDisplay display;
      display.SetInkInfo(m_pInkInfo, nullptr);
      display.LaunchReorderInkApp();
    } else {
      Callback(CBShowTopic, 217, nullptr);
    }
    return TRUE;
  }
  if (control == 1007 || control == 1056) {
    Callback(CBShowTopic, 218, nullptr);
    RepaintButton(ButtonControl(1008));
    return TRUE;
  }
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

BOOL PrintheadThermalDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  if (CWnd* ok = GetDlgItem(IDOK)) ok->SetWindowText(LoadText(111));
  if (PSWSettingIs("IDO_VARO_INKLOW_WARNING_OPTION", 1)) {
    if (CWnd* why = GetDlgItem(1051)) why->ShowWindow(SW_HIDE);
  }
  return TRUE;
}

BOOL PrintheadThermalDlg::OnAlertCommand(int control) {
  if (control != 1008 && control != 1055) return AlertDialog::OnAlertCommand(control);
  if (PSWSettingIs("IDO_VARO_INKLOW_WARNING_OPTION", 1)) {
    CGUIInkDisplay display;
    display.LaunchReorderInkApp();
  } else {
    Callback(CBShowTopic, 213, nullptr);
  }
  RepaintButton(ButtonControl(1008));
  return TRUE;
}

PrintheadShortDlg::PrintheadShortDlg() : AlertDialog(PrintheadShortLayout()) {}

BOOL PrintheadShortDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(1010);
  // Only the printers of ink style 3 say how to reach the printhead; the others keep the
  // template's words.
  if (PSWSettingIs("IDO_INKSTYLE", 3)) {
    const UINT message = PSWSettingIs("IDO_PRINTHEAD_COVEROPEN", 1) ? 5166 : 5150;
    if (transbkstatic* text = TextControl(1011); text && text->m_hWnd)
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
  MakeBold(1010);
  return TRUE;
}

PhotoTrayWarningDlg::PhotoTrayWarningDlg() : AlertDialog(PhotoTrayWarningLayout()) {}

PrintQualityUpdateDlg::PrintQualityUpdateDlg() : AlertDialog(PrintQualityUpdateLayout()) {}

void PrintQualityUpdateDlg::Init(const char* caption, PSWHostCallback callback,
                                 const char* printer_name) {
  StoreArguments(caption, callback, nullptr, 0);
  m_strPrinterName = printer_name ? printer_name : "";
}

BOOL PrintQualityUpdateDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  // Both buttons wear the cancel pair's faces: their words tell them apart.
  if (CWnd* go_on = GetDlgItem(IDOK)) go_on->SetWindowText(LoadText(267));
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->SetWindowText(LoadText(133));
  return TRUE;
}

WrongPortDlg::WrongPortDlg() : AlertDialog(WrongPortLayout()) {}

BOOL WrongPortDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(1010);
  return TRUE;
}

WrongPrinterDlg::WrongPrinterDlg() : AlertDialog(WrongPrinterLayout()) {}

BOOL WrongPrinterDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(5020);
  return TRUE;
}

WrongPrintheadDlg::WrongPrintheadDlg() : AlertDialog(WrongPrintheadLayout()) {}

BOOL WrongPrintheadDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(1010);
  return TRUE;
}

BOOL WrongPrintheadDlg::OnAlertCommand(int control) {
  int topic = 0;
  if (control == 1007 || control == 1056) topic = 221;
  if (control == 1008 || control == 1055) topic = 220;
  if (!topic) return AlertDialog::OnAlertCommand(control);
  Callback(CBShowTopic, topic, nullptr);
  // Either topic repaints the second button, whichever control asked for it.
  RepaintButton(ButtonControl(1008));
  return TRUE;
}
