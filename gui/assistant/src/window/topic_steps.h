// The steps the topic dispatchers share: connecting, the gates that stop a maintenance job,
// help, bringing a sub-window forward, and making, running and opening the sheets and dialogs
// that topics show. Internal to the window.
#pragma once

#include "afxwin.h"
#include "assistant/qwa_tab_dlg.h"
#include "utilities/wizard_sheet.h"

class CGUIInkDisplay;

// A dispatcher step's answer when the topic has the main window open instead of a result.
inline constexpr int kTopicOpensWindow = -1;

namespace topic_steps {

bool HasWindow(const CWnd* window);
bool IsOne(const char* setting);
// Makes the window top-most and at once not top-most again, neither moved nor sized; false
// when it has no window.
bool BringForward(CWnd* window);
// The host opens its session with the printer; the second only when the product does not just
// install cartridges.
void Connect(CQWATabDlg& window);
void ConnectUnlessInstallOnly(CQWATabDlg& window);
// The prompts of a cartridge change, from the window's ink copy.
void CartPaths();
// The assistant's help file and a topic of it opened over the window; the status window's help
// file, next to the utilities DLL.
CString HelpFile(CQWATabDlg& window);
void OpenHelp(CQWATabDlg& window, int topic);
void OpenStatusWindowHelp(CQWATabDlg& window, HWND owner, DWORD command);
// The printer-state dialog's check, made, run and deleted; its own status-7 switch, or the
// window's pass for the port gate.
int RunStateCheck(CQWATabDlg& window, bool pass_status7);
// A fresh status; when the printer is busy, the state dialog tells the user, the assistant shuts
// down with that id, and true: the topic ends with 0.
bool StateGateStops(CQWATabDlg& window, int caller_id);
// The printer is reached through a port that cannot be; as the state gate.
bool Port9GateStops(CQWATabDlg& window, int pass_status7, int caller_id);

CWizardSheet* AsWizard(CWnd* sheet);
// The verification sheet of a mode, without its tabs; null while its class is not in.
CWnd* MakeVerifySheet(int mode);
void SetVerifyTitleShown(CWnd* sheet, int shown);

// Runs a sheet modally (no tabs; its modal flag set unless `modal_flag` is negative) held in
// `member` for the run, then deletes it. A sheet that could not be made runs as if closed.
void RunSheetModal(CWnd*& member, CWnd* sheet, int modal_flag = -1);
// Opens a sheet modeless (no tabs, modal flag 0, visible) held in `member`; false when it could
// not be made or created (it is then gone).
bool OpenSheetModeless(CWnd*& member, CWnd* sheet);

template <class Held>
void RunDialogModal(Held*& member, CDialog* dialog) {
  if (!dialog) return;
  member = dialog;
  dialog->DoModal();
  if (member == dialog) member = nullptr;
  delete dialog;
}

}  // namespace topic_steps

// The topics with steps of their own while no main window is open: 201 to 318, and the setup,
// cartridge-change and service topics. Their result, or kTopicOpensWindow. `host_ink` is the
// host's ink record the setup topics test.
int RunMaintenanceTopic(CQWATabDlg& window, int topic);
int RunSetupTopic(CQWATabDlg& window, int topic, INKINFO* host_ink);

// The topic step of the open window's status update: kTopicFallsThrough when the update goes on
// to its end, else the result it returns at once.
inline constexpr int kTopicFallsThrough = -1;
int RunOpenWindowTopic(CQWATabDlg& window, int topic);
