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
int PaperOut2ndFeederDlg::m_bFromAlert = 0;

namespace {

// Usage items: the paper-out alert shown again, and the button help after a cancel.
constexpr WORD kPaperOutShownAgain = 0x6021;
constexpr WORD kButtonHelpShown = 0x602E;

AlertLayout PaperOutLayout() {
  AlertLayout layout;
  layout.template_id = 1003;
  layout.mode = AlertLayout::Modeless;
  layout.initial_result = RESULT_CONTINUE;
  layout.wave = "qvx_lpaf.wav";
  layout.sound = AlertLayout::BeforeCreate;
  layout.sound_on_realert = true;
  layout.palette_bitmap = 5013;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = 1008;
  layout.title_string = 1;
  layout.texts = {{1009, {191}}, {1049, {94}}, {5014, {104}}};
  layout.pictures = {Corner(), Header(), Condition(5092), Second(5009, kInPlace)};
  layout.buttons = {Plain(2), Confirming(1), HelpButton()};
  layout.draw_order = {1059, 5000, 5061, 2, 1, 1007};
  layout.helps = {{{1007, 1049}, 103}};
  layout.help_disabled = {1007, 1049};
  layout.cancel_codes = AlertLayout::CancelPrintAndDone;
  return layout;
}

AlertLayout PaperOut2ndFeederLayout() {
  AlertLayout layout;
  layout.template_id = 5092;
  layout.mode = AlertLayout::Modeless;
  layout.wave = "qvx_lpmf.wav";
  layout.sound = AlertLayout::BeforeCreate;
  layout.sound_on_realert = true;
  layout.palette_bitmap = 5013;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = 1008;
  layout.title_string = 181;
  layout.texts = {{1009, {193}}, {1049, {94}}, {5014, {104}}};
  layout.pictures = {Header(), Condition(5103), Second(5009, kInPlace)};
  layout.buttons = {Confirming(1), Plain(2), HelpButton()};
  layout.draw_order = {1059, 5000, 5061, 2, 1, 1007};
  layout.helps = {{{1007, 1049}, 103}};
  layout.help_disabled = {1007};
  layout.cancel_codes = AlertLayout::CancelPrintAndDone;
  return layout;
}

AlertLayout PaperWidthLayout() {
  AlertLayout layout;
  layout.template_id = 5104;
  layout.mode = AlertLayout::Modeless;
  layout.wave = "qvx_ntmg.wav";
  layout.sound = AlertLayout::AfterCreate;
  layout.arguments_after_create = true;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = 5056;
  // The three texts are the template's; the last opens the help like its button.
  layout.texts = {{5057, {}}, {5058, {}}, {5060, {}}};
  layout.pictures = {Header(), Second(5011)};
  layout.buttons = {Plain(2), HelpButton(5059)};
  layout.draw_order = {1059, 5061, 2, 5059};
  layout.helps = {{{5059, 5060}, 620}};
  layout.help_disabled = {5059, 5060};
  layout.cancel_codes = AlertLayout::CancelPrintAndDone;
  return layout;
}

AlertLayout PressButtonHelpLayout() {
  AlertLayout layout;
  layout.template_id = 1002;
  layout.sound = AlertLayout::NoSound;
  layout.title_control = 1039;
  layout.title_string = 57;
  layout.texts = {{1040, {5119}}, {5013, {102}}};
  layout.pictures = {Corner(), Header(), Condition(5007), Second(5009, kInPlace)};
  layout.buttons = {Plain(1)};
  layout.draw_order = {1059, 5000, 5061, 1};
  // Every way out only closes it.
  layout.commands = {{IDOK, AlertLayout::kKeepResult},
                     {5002, AlertLayout::kKeepResult},
                     {IDCANCEL, AlertLayout::kKeepResult}};
  layout.cancel_control = 0;
  return layout;
}

AlertLayout PaperJamLayout(UINT template_id, UINT title, UINT picture) {
  AlertLayout layout;
  layout.template_id = template_id;
  layout.mode = AlertLayout::Modeless;
  layout.wave = "qvx_pajm.wav";
  layout.sound = AlertLayout::AfterCreate;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = 1009;
  layout.title_string = title;
  layout.texts = {
      {1010, {6}}, {1011, {7, 8, 9, 10}, "\n\n"}, {1050, {95}}, {5039, {164}}, {5013, {102}}};
  layout.pictures = {Header(), Corner(), Condition(picture), Second(5011)};
  layout.buttons = {Plain(2), HelpButton(), SecondHelp()};
  layout.draw_order = {1059, 5000, 5061, 2, 1007, 1008};
  layout.helps = {{{1007, 1050}, 518}, {{1008, 5039}, 619}};
  layout.help_disabled = {1007, 1008, 1050};
  layout.cancel_codes = AlertLayout::CancelPrintAndDone;
  return layout;
}

// The jam at the second sensor: its template has no step text.
AlertLayout PaperJam2Layout() {
  AlertLayout layout = PaperJamLayout(5093, 183, 5100);
  std::erase_if(layout.texts, [](const AlertLayout::Text& text) { return text.control == 5013; });
  return layout;
}

AlertLayout PaperJam3Layout() {
  AlertLayout layout = PaperJamLayout(5094, 268, 5097);
  // No step text; the instructions are composed at initialisation.
  layout.texts = {{1010, {6}}, {1011, {}}, {1050, {95}}, {5039, {164}}};
  layout.arguments_after_create = true;
  return layout;
}

AlertLayout RearDoorOpenLayout() {
  AlertLayout layout;
  layout.template_id = 5117;
  layout.mode = AlertLayout::Modeless;
  layout.order = AlertLayout::TopmostFirst;
  layout.initial_result = RESULT_CONTINUE;
  layout.wave = "qvx_ntmg.wav";
  layout.sound = AlertLayout::BeforeCreate;
  layout.sound_on_realert = true;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = 5076;
  layout.title_string = 5131;
  layout.texts = {{1009, {2, 5132, 114}}};
  layout.pictures = {Corner(), Header(), Condition(5094), Second(5009)};
  layout.buttons = {Plain(2), Confirming(1)};
  layout.draw_order = {1059, 5000, 5061, 2, 1};
  // Cancel ends the dialog as the class library does for a modeless one: hidden, still there.
  layout.cancel_window = AlertLayout::HideOnCancel;
  return layout;
}

AlertLayout LcnaLayout() {
  AlertLayout layout;
  layout.template_id = 5090;
  layout.mode = AlertLayout::Modeless;
  layout.wave = "qvx_ntmg.wav";
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = 5047;
  layout.title_size_string = 8008;
  layout.sound = AlertLayout::NoSound;
  layout.texts = {{5048, {}}};
  layout.pictures = {{5061, 5091, kOrigin}};
  layout.buttons = {Plain(1), Plain(2)};
  layout.draw_order = {5061, 1, 2};
  layout.commands = {{IDOK, RESULT_CONTINUE}};
  layout.cancel_codes = AlertLayout::CancelPrintFirst;
  return layout;
}

// Whether the product's paper-handling setting is 1.
bool Setting(const char* name) {
  return g_PSWProduct.CompareSetting(name, DWORD{1}) == 1;
}

CString Joined(std::initializer_list<UINT> strings) {
  CString joined;
  for (UINT id : strings) {
    if (!joined.IsEmpty()) joined += "\n";
    joined += LoadText(id);
  }
  return joined;
}

void SetPicture(AlertLayout& layout, int control, UINT bitmap) {
  for (AlertLayout::Picture& picture : layout.pictures)
    if (picture.control == control) picture.bitmap = bitmap;
}

// The instructions of the jams at the second and third sensors: only the select button and the
// printer's own check change them.
CString SensorJamInstructions() {
  if (!Setting("IDO_SELECT_BUTTON")) return Joined({7, 8, 9, 10});
  return Joined({271, Setting("IDO_PAPERJAM_CHECK") ? 278u : 272u, 273});
}

// A control that is not shown is not drawn by the background pass either.
void Hide(CWnd& dialog, AlertLayout& layout, int control) {
  if (CWnd* window = dialog.GetDlgItem(control)) window->ShowWindow(SW_HIDE);
  std::erase(layout.draw_order, control);
}

// The printer-button instructions after a paper-out cancel, run modally where the teardown can
// end them; the usage item follows their end.
void RunButtonHelp(const CString& caption, int sound, const char* serial_number) {
  if (thePSWMainClass.m_pPressButtonHelpDlg) return;
  // A click reaches the handler in the host's module state, whose resources are the host's: the
  // help's template is in the status window's resource DLL.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  auto* help = new PressButtonHelpDlg;
  thePSWMainClass.m_pPressButtonHelpDlg = help;
  help->Init(caption, sound);
  help->DoModal();
  g_PSWTracker.WriteData(kButtonHelpShown, serial_number);
  if (thePSWMainClass.m_pPressButtonHelpDlg == help)
    thePSWMainClass.m_pPressButtonHelpDlg = nullptr;
  delete help;
}

}  // namespace

PaperOutDlg::PaperOutDlg() : AlertDialog(PaperOutLayout()) {}

BOOL PaperOutDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                          int sound, int tray_mode, int from_alert) {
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
  const Chain chain[] = {
      {select && Setting("IDO_PAPERJAM_CHECK"), 279, 280},
      {select && start, 276, 275},
      {select, 5120, 5121},
      {Setting("IDO_PAPERFEED_ARROW_BUTTON"), 255, 254},
      {Setting("IDO_PAPERFEED_POWERRESUME"), 5200, 102},
      {start, 276, 275},
      {true, 191, 104},
  };
  const Chain* chosen = chain;
  while (!chosen->holds) ++chosen;
  CString instructions = LoadText(chosen->instructions);
  if (m_nTrayMode == 1) {
    m_Layout.title_string = 185;
    instructions = Joined({187, 189});
  } else if (m_nTrayMode == 3) {
    m_Layout.title_string = 186;
    instructions = Joined({188, 190});
  } else {
    m_Layout.title_string = 1;
  }
  SetPicture(m_Layout, 5000, m_nTrayMode == 3 ? 5008 : 5092);
  AlertDialog::OnInitDialog();
  if (transbkstatic* text = TextControl(1009); text && text->m_hWnd)
    text->SetWindowText(instructions);
  if (transbkstatic* text = TextControl(5014); text && text->m_hWnd) {
    text->SetWindowText(LoadText(chosen->button));
    text->SetBold();
  }
  if (g_PSWProduct.CompareSetting("IDO_PAPERFEED_BUTTON", DWORD{0}) == 1)
    Hide(*this, m_Layout, 5014);
  SetFocus();
  return TRUE;
}

BOOL PaperOutDlg::OnAlertCommand(int control) {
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
      m_nResult = REQUERY_ERROR;
      EndAlert();
    }
    return TRUE;
  }
  if (control == IDCANCEL) {
    Cancel();
    RunButtonHelp(m_strTitle, m_bSound, m_szSerialNumber);
    return TRUE;
  }
  return AlertDialog::OnAlertCommand(control);
}

PaperWidthDlg::PaperWidthDlg() : AlertDialog(PaperWidthLayout()) {}

BOOL PaperWidthDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(5057);
  return TRUE;
}

PressButtonHelpDlg::PressButtonHelpDlg() : AlertDialog(PressButtonHelpLayout()) {}

void PressButtonHelpDlg::Init(const char* caption, int sound) {
  StoreArguments(caption, nullptr, nullptr, sound);
  // The instructions make no sound.
  m_bSound = 0;
}

BOOL PressButtonHelpDlg::OnInitDialog() {
  struct Choice {
    bool holds;
    UINT picture;
    UINT name;
    CString text;
  };
  const Choice choices[] = {
      {Setting("IDO_PRESS_PAUSE"), 5147, 5170, LoadText(5169)},
      {Setting("IDO_PRESS_CANCEL"), 5147, 5168, LoadText(5167)},
      {Setting("IDO_PRESS_STOPCLEAR"), 5147, 5146, LoadText(5145)},
      {Setting("IDO_POWERBUTTON_3SEC"), 5007, 102, LoadText(5164)},
      {g_PSWProduct.CompareSetting("IDO_PRESSPOWERONCE", DWORD{0}) == 1, 5007, 102,
       LoadText(58) + "\n\n" + Joined({59, 60, 61})},
      {true, 5007, 102, LoadText(5119)},
  };
  const Choice* chosen = choices;
  while (!chosen->holds) ++chosen;
  SetPicture(m_Layout, 5000, chosen->picture);
  AlertDialog::OnInitDialog();
  if (transbkstatic* text = TextControl(5013); text && text->m_hWnd)
    text->SetWindowText(LoadText(chosen->name));
  if (transbkstatic* text = TextControl(1040); text && text->m_hWnd)
    text->SetWindowText(chosen->text);
  return TRUE;
}

PaperJamDlg::PaperJamDlg() : AlertDialog(PaperJamLayout(1004, 5, 5007)) {}

PaperJamDlg::PaperJamDlg(const AlertLayout& layout) : AlertDialog(layout) {}

BOOL PaperJamDlg::OnInitDialog() {
  const bool multitray = Setting("IDO_MULTITRAY_PAPERJAMS");
  const bool select = Setting("IDO_SELECT_BUTTON");
  const bool check = Setting("IDO_PAPERJAM_CHECK");
  const bool start = Setting("IDO_PAPERFEED_STARTBTN");
  const bool arrow = Setting("IDO_PAPERJAM_ARROW");
  m_Layout.title_string = multitray ? 192 : 5;
  SetPicture(m_Layout, 5000, multitray ? 5101 : (select || arrow) ? 5008 : 5007);
  AlertDialog::OnInitDialog();

  CString instructions = Instructions() + "\n\n";
  if (!multitray) instructions += LoadText(184);
  SetInstructions(instructions);

  UINT step = 0;
  if (select)
    step = check ? 280 : start ? 275 : 5121;
  else
    step = arrow ? 254 : 102;
  if (transbkstatic* text = TextControl(5013); text && text->m_hWnd) {
    text->SetWindowText(LoadText(step));
    text->SetBold();
  }
  if (multitray) Hide(*this, m_Layout, 5013);
  if (!Setting("IDO_SUPPORT_BANNERPRINTING") || !Setting("IDO_SUPPORT_BANNERHELPONPAPERJAMDLG")) {
    Hide(*this, m_Layout, 1008);
    Hide(*this, m_Layout, 5039);
  }
  return TRUE;
}

CString PaperJamDlg::Instructions() const {
  if (Setting("IDO_SELECT_BUTTON")) {
    const UINT second = Setting("IDO_PAPERJAM_CHECK")       ? 278
                        : Setting("IDO_PAPERFEED_STARTBTN") ? 5175
                                                            : 272;
    return Joined({271, second, 273});
  }
  if (Setting("IDO_PAPERJAM_ARROW")) return Joined({271, 253, 273});
  if (Setting("IDO_PAPERJAM_REMOVE")) return Joined({271, 5163, 273});
  return Joined({7, 8, 9, 10});
}

void PaperJamDlg::SetInstructions(const CString& text) {
  if (transbkstatic* control = TextControl(1011); control && control->m_hWnd)
    control->SetWindowText(text);
}

PaperJam2Dlg::PaperJam2Dlg() : PaperJamDlg(PaperJam2Layout()) {}

BOOL PaperJam2Dlg::OnInitDialog() {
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
  MakeBold(1010);
  if (transbkstatic* text = TextControl(1011); text && text->m_hWnd)
    text->SetWindowText(SensorJamInstructions() + "\n\n");
  SetFocus();
  return TRUE;
}

BOOL PaperJam3Dlg::OnAlertCommand(int control) {
  if (control != 1008 && control != 5039) return AlertDialog::OnAlertCommand(control);
  OnHelpButton(619);
  // Either help request leaves the first help button to be drawn anew, the second as it is.
  RepaintButton(ButtonControl(1007));
  return TRUE;
}

RearDoorOpenDlg::RearDoorOpenDlg() : AlertDialog(RearDoorOpenLayout()) {}

BOOL RearDoorOpenDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO*,
                              int sound) {
  // The port record is not kept: the dialog offers no help that would name the printer.
  return ShowModeless(caption, callback, nullptr, sound);
}

BOOL RearDoorOpenDlg::OnAlertCommand(int control) {
  if (control != IDOK) return AlertDialog::OnAlertCommand(control);
  ContinueStep();
  return TRUE;
}

BEGIN_MESSAGE_MAP(LcnaDlg, AlertDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

LcnaDlg::LcnaDlg() : AlertDialog(LcnaLayout()) {}

BOOL LcnaDlg::OnInitDialog() {
  AlertDialog::OnInitDialog();
  MakeBold(5048);
  // Its sound closes the initialisation.
  PlayWave();
  return TRUE;
}

HBRUSH LcnaDlg::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  return WhiteCtlColor(pWnd);
}

BOOL LcnaDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                      int sound) {
  if (!ShowModeless(caption, callback, port, sound)) return FALSE;
  // At the lower right of the work area, measured as if it began at 0, 0.
  RECT work{};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  CRect window;
  GetWindowRect(window);
  MoveWindow((work.right - work.left) - window.Width(), (work.bottom - work.top) - window.Height(),
             window.Width(), window.Height(), FALSE);
  SetFocus();
  return TRUE;
}
