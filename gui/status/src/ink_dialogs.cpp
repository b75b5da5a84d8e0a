// The ink-low, low-ink warning, ink-out, reserve-tank and new-cartridge dialogs on the frame.
#include "status/ink_dialogs.h"

#include <algorithm>

#include "alert_layouts.h"
#include "status/psw_main_class.h"

using namespace alert_layouts;

IMPLEMENT_DYNAMIC(InkLowDlg, AlertDialog)
IMPLEMENT_DYNAMIC(LowInkWarningDlg, AlertDialog)
IMPLEMENT_DYNAMIC(InkOutDlg, AlertDialog)
IMPLEMENT_DYNAMIC(ReserveTankDlg, AlertDialog)
IMPLEMENT_DYNAMIC(NewCartridgeDlg, AlertDialog)

namespace {

// The printer assistant's supplies topic.
constexpr int kSuppliesTopic = 203;

AlertLayout InkLowLayout() {
  AlertLayout layout;
  layout.template_id = 1006;
  layout.mode = AlertLayout::Modeless;
  layout.wave = "qvx_bllo.wav";
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = 1014;
  layout.title_string = 81;
  layout.texts = {{1046, {85}}, {1051, {97}}, {5015, {103}}};
  layout.pictures = {Header(), Corner(), Second(5010)};
  layout.buttons = {Plain(1), HelpButton()};
  layout.draw_order = {1059, 5061, 1, 1007};
  layout.help_disabled = {1007};
  layout.commands = {{IDOK, RESULT_CONTINUE, AlertLayout::AlertDoneAfter},
                     {1007, AlertLayout::kKeepResult, AlertLayout::ShowTopic, kSuppliesTopic},
                     {1051, AlertLayout::kKeepResult, AlertLayout::ShowTopic, kSuppliesTopic}};
  // Escape is the class library's: the window hides and still counts as displayed.
  layout.cancel_control = 0;
  return layout;
}

AlertLayout LowInkWarningLayout() {
  AlertLayout layout;
  layout.template_id = 1061;
  layout.mode = AlertLayout::Modeless;
  layout.sound = AlertLayout::NoSound;
  layout.topmost = AlertLayout::TopmostWhenShown;
  layout.title_control = 1014;
  layout.title_size_string = 0;
  layout.texts = {{5045, {1061}}};
  layout.pictures = {{1059, 5093, kOrigin}, {5061, 5099, kInPlace}, {1060, 5098, kInPlace}};
  layout.buttons = {Plain(1007), Plain(2)};
  layout.draw_order = {1059, 5061, 1007, 2};
  // Closing the warning is its acknowledgement.
  layout.cancel_result = RESULT_CONTINUE;
  layout.cancel_codes = AlertLayout::DoneOnly;
  return layout;
}

AlertLayout InkOutLayout() {
  AlertLayout layout;
  layout.template_id = 5114;
  layout.mode = AlertLayout::Modeless;
  layout.sound = AlertLayout::NoSound;
  layout.topmost = AlertLayout::TopmostWhenShown;
  // It stays above every window until it is closed.
  layout.drop_topmost = AlertLayout::KeepTopmost;
  layout.title_control = 5072;
  layout.title_string = 244;
  layout.texts = {{5073, {243}}, {1052, {97}}, {5015, {103}}};
  layout.pictures = {Header(), Corner(), Second(5010)};
  layout.buttons = {Plain(1), HelpButton()};
  layout.draw_order = {1059, 5061, 1, 1007};
  layout.help_disabled = {1007};
  layout.commands = {{IDOK, RESULT_CONTINUE, AlertLayout::AlertDoneAfter},
                     {1007, AlertLayout::kKeepResult, AlertLayout::ShowTopic, kSuppliesTopic}};
  layout.cancel_control = 0;
  return layout;
}

AlertLayout ReserveTankLayout() {
  AlertLayout layout;
  layout.template_id = 1073;
  layout.order = AlertLayout::TopmostFirst;
  layout.sound = AlertLayout::NoSound;
  layout.title_control = 1047;
  layout.title_string = 260;
  layout.texts = {{1069, {261}}, {1070, {1061}}, {1073, {1073}}};
  layout.pictures = {Header(), Second(5099, kInPlace)};
  layout.buttons = {Plain(1), Plain(2), Plain(1065), HelpButton()};
  layout.draw_order = {1059, 5061, 1065, 1, 2, 1007};
  layout.helps = {{{1007}, 412}};
  layout.help_disabled = {1007};
  layout.commands = {{IDOK, REQUERY_ERROR}};
  return layout;
}

AlertLayout NewCartridgeLayout() {
  AlertLayout layout;
  layout.template_id = 1074;
  layout.order = AlertLayout::TopmostFirst;
  layout.sound = AlertLayout::NoSound;
  // No z-order change at all.
  layout.topmost = AlertLayout::NeverTopmost;
  layout.drop_topmost = AlertLayout::KeepTopmost;
  layout.title_control = 1048;
  layout.title_string = 1070;
  layout.texts = {{1069, {1071}}, {1071, {1072}}, {1073, {1073}}};
  layout.pictures = {Header(), Second(5099, kInPlace)};
  layout.buttons = {Plain(5002), HelpButton()};
  layout.draw_order = {1059, 5061, 5002, 1007};
  layout.helps = {{{1007}, 412}};
  layout.help_disabled = {1007};
  layout.commands = {{5002, RESULT_CONTINUE}};
  layout.cancel_control = 0;
  return layout;
}

// The level of an ink kind: black, the lowest colour or the lowest photo ink.
LONG LevelOf(const INKINFO* ink, int kind) {
  if (!ink) return 0;
  if (kind == INK_CMY) return std::min({ink->InkPercent2, ink->InkPercent3, ink->InkPercent4});
  if (kind == INK_KCM) return std::min({ink->InkPercent5, ink->InkPercent6, ink->InkPercent7});
  return ink->InkPercent1;
}

}  // namespace

InkLowDlg::InkLowDlg() : AlertDialog(InkLowLayout()) {}

int InkLowDlg::Display(const char* caption, PSWHostCallback callback, INKINFO* ink,
                       const PORTINFO* port, int sound, const char* printer_name, int ink_kind) {
  m_pInkInfo = ink;
  m_strPrinterName = printer_name ? printer_name : "";
  m_nInkKind = ink_kind;
  m_Layout.wave = ink_kind == INK_CMY   ? "qvx_cllo.wav"
                  : ink_kind == INK_KCM ? "qvx_phlo.wav"
                                        : "qvx_bllo.wav";
  ShowModeless(caption, callback, port, sound);
  if (IsDisplayed()) SetFocus();
  return 1;
}

LowInkWarningDlg::LowInkWarningDlg() : AlertDialog(LowInkWarningLayout()) {}

LowInkWarningDlg::~LowInkWarningDlg() {
  if (m_hWarning) ::CloseHandle(m_hWarning);
}

int LowInkWarningDlg::Display(const char* caption, PSWHostCallback callback, INKINFO* ink,
                              const PORTINFO* port, const char* printer_name, int ink_kind) {
  m_pInkInfo = ink;
  m_strPrinterName = printer_name ? printer_name : "";
  m_nInkKind = ink_kind;
  // One warning at a time in the logon session: the name exists while this one is shown.
  if (!m_hWarning) m_hWarning = ::CreateMutexA(nullptr, TRUE, "Warning");
  ShowModeless(caption, callback, port, 0);
  // A warning that did not come up (no template) must not keep the others away.
  if (!IsDisplayed() && m_hWarning) {
    ::CloseHandle(m_hWarning);
    m_hWarning = nullptr;
  }
  // The caption bar shows the printer's name, not the port.
  if (IsDisplayed()) {
    SetWindowText(m_strPrinterName);
    if (CWnd* close = GetDlgItem(IDCANCEL)) close->SetFocus();
  }
  return 1;
}

void LowInkWarningDlg::Cancel() {
  if (m_hWarning) {
    ::CloseHandle(m_hWarning);
    m_hWarning = nullptr;
  }
  AlertDialog::Cancel();
}

InkOutDlg::InkOutDlg() : AlertDialog(InkOutLayout()) {}

BOOL InkOutDlg::Display(const char* caption, PSWHostCallback callback, INKINFO* ink,
                        const PORTINFO* port, const char* printer_name, int kind) {
  (void)printer_name;
  m_pInkInfo = ink;
  m_nKind = kind;
  if (ink) {
    m_dwLogCartID1 = ink->iLogCartID1;
    m_dwLogCartID2 = ink->iLogCartID2;
  }
  if (!ShowModeless(caption, callback, port, 0)) return FALSE;
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  return TRUE;
}

ReserveTankDlg::ReserveTankDlg() : AlertDialog(ReserveTankLayout()) {}

void ReserveTankDlg::Init(const char* caption, PSWHostCallback callback, INKINFO* ink,
                          const PORTINFO* port, const char* printer_name, int ink_case) {
  StoreArguments(caption, callback, port, 0);
  m_pInkInfo = ink;
  m_strPrinterName = printer_name ? printer_name : "";
  const LONG black = LevelOf(ink, INK_K);
  const LONG colour = LevelOf(ink, INK_CMY);
  const LONG photo = LevelOf(ink, INK_KCM);
  if (ink && black == 0 && colour == 0)
    m_Ink = 8;
  else if (ink && photo == 0 && colour == 0)
    m_Ink = 9;
  else
    m_Ink = ink_case;
}

NewCartridgeDlg::NewCartridgeDlg() : AlertDialog(NewCartridgeLayout()) {}

void NewCartridgeDlg::Init(const char* printer_name, const PORTINFO* port, int cart_kind) {
  m_strPrinterName = printer_name ? printer_name : "";
  StoreArguments(m_strPrinterName, nullptr, port, 0);
  m_nCartKind = cart_kind;
  if (cart_kind == 1) {
    m_Layout.title_string = 1074;
    m_Layout.texts = {{1069, {1075}}, {1071, {1076}}, {1073, {1073}}};
  }
}
