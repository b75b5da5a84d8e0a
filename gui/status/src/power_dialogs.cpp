// The power-off and printer-lock dialogs on the frame.
#include "status/power_dialogs.h"

#include "alert_layouts.h"

using namespace alert_layouts;

IMPLEMENT_DYNAMIC(PowerOffDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PrinterLockDlg, AlertDialog)

namespace {

// PrinterLockDlg's confirmation.
constexpr int kLockConfirmed = 3;

AlertLayout PowerOffLayout() {
  AlertLayout layout;
  layout.template_id = 5109;
  layout.wave = "qvx_ntmg.wav";
  layout.title_control = 5018;
  layout.texts = {{1009, {227}}, {5013, {102}}};
  layout.pictures = {Corner(), Header(), Condition(5007), Second(5009)};
  layout.buttons = {Plain(2), Confirming(1)};
  layout.draw_order = {1059, 5000, 5061, 2, 1};
  layout.commands = {{1, REQUERY_ERROR, AlertLayout::QueryErrorAfter}};
  return layout;
}

AlertLayout PrinterLockLayout() {
  AlertLayout layout;
  layout.template_id = 5110;
  layout.mode = AlertLayout::Modeless;
  layout.wave = "qvx_ntmg.wav";
  layout.title_control = 5018;
  layout.texts = {{1009, {228}}};
  layout.pictures = {Corner(), Header(), Condition(5064), Second(5009)};
  layout.buttons = {Plain(2), Confirming(1)};
  layout.draw_order = {1059, 5061, 2, 1};
  // Its codes go while the window still exists, and it never reports the alert done.
  layout.commands = {{1, kLockConfirmed, AlertLayout::QueryErrorBefore}};
  layout.cancel_codes = AlertLayout::CancelPrintFirst;
  return layout;
}

}  // namespace

PowerOffDlg::PowerOffDlg() : AlertDialog(PowerOffLayout()) {}

BOOL PowerOffDlg::OnInitDialog() {
  const BOOL result = AlertDialog::OnInitDialog();
  // The name of the printer's button stands out.
  MakeBold(5013);
  return result;
}

PrinterLockDlg::PrinterLockDlg() : AlertDialog(PrinterLockLayout()) {}

BOOL PrinterLockDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                             int sound) {
  if (!ShowModeless(caption, callback, port, sound)) return FALSE;
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  return TRUE;
}
