// The power-off and printer-lock dialogs on the frame.
#include "status/power_dialogs.h"

#include "alert_layouts.h"

using namespace alert_layouts;

// Both dialogs are described as data: each constructor hands AlertDialog an AlertLayout built by a
// function here, and the classes add what the layout does not carry. The power-off dialog makes
// one text bold after the base has initialised, while the printer lock is shown modeless and
// raised to topmost once its window exists.
IMPLEMENT_DYNAMIC(PowerOffDlg, AlertDialog)
IMPLEMENT_DYNAMIC(PrinterLockDlg, AlertDialog)

namespace {

// PrinterLockDlg's confirmation.
constexpr int kLockConfirmed = 3;

AlertLayout PowerOffLayout() {
  AlertLayout layout;
  layout.template_id = IDD_POWER_OFF;
  layout.wave = "qvx_ntmg.wav";
  layout.title_control = IDC_CONDITION_TITLE;
  layout.texts = {{IDC_ADVICE, {IDS_POWER_OFF_ADVICE}}, {IDC_STEP_TEXT, {IDS_PRESS_RESUME_BUTTON}}};
  layout.pictures = {Corner(), Header(), Condition(IDB_POWER_BUTTON), Second(IDB_SECOND_HEADER)};
  layout.buttons = {Plain(IDCANCEL), Confirming(IDOK)};
  layout.draw_order = {IDC_HEADER, IDC_CONDITION, IDC_SECOND_HEADER, IDCANCEL, IDOK};
  // OK ends with REQUERY_ERROR and queries after; the printer lock below pairs its own code 3 with
  // QueryErrorBefore.
  layout.commands = {{IDOK, REQUERY_ERROR, AlertLayout::QueryErrorAfter}};
  return layout;
}

AlertLayout PrinterLockLayout() {
  AlertLayout layout;
  layout.template_id = IDD_PRINTER_LOCK;
  layout.mode = AlertLayout::Modeless;
  layout.wave = "qvx_ntmg.wav";
  layout.title_control = IDC_CONDITION_TITLE;
  layout.texts = {{IDC_ADVICE, {IDS_PRINTER_LOCKED_ADVICE}}};
  layout.pictures = {Corner(), Header(), Condition(IDB_PRINTER_OPEN), Second(IDB_SECOND_HEADER)};
  layout.buttons = {Plain(IDCANCEL), Confirming(IDOK)};
  layout.draw_order = {IDC_HEADER, IDC_SECOND_HEADER, IDCANCEL, IDOK};
  // Its codes go while the window still exists, and it never reports the alert done.
  layout.commands = {{IDOK, kLockConfirmed, AlertLayout::QueryErrorBefore}};
  layout.cancel_codes = AlertLayout::CancelPrintFirst;
  return layout;
}

}  // namespace

PowerOffDlg::PowerOffDlg() : AlertDialog(PowerOffLayout()) {}

BOOL PowerOffDlg::OnInitDialog() {
  // The base runs first so that the text exists when it is made bold, and its result is passed on
  // unchanged.
  const BOOL result = AlertDialog::OnInitDialog();
  // The name of the printer's button stands out.
  MakeBold(IDC_STEP_TEXT);
  return result;
}

PrinterLockDlg::PrinterLockDlg() : AlertDialog(PrinterLockLayout()) {}

BOOL PrinterLockDlg::Display(const char* caption, PSWHostCallback callback, const PORTINFO* port,
                             int sound) {
  // A failed show returns here, before m_hWnd is used. The zeros in the next call are ignored
  // because of SWP_NOSIZE and SWP_NOMOVE.
  if (!ShowModeless(caption, callback, port, sound)) return FALSE;
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  return TRUE;
}
