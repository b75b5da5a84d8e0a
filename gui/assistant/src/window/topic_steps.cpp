// The steps the topic dispatchers share.
#include "topic_steps.h"

#include <algorithm>

#include "assistant/printer_state_dlg.h"
#include "assistant/qwa_globals.h"
#include "assistant/subwindow_creators.h"
#include "utilities/exports.h"

namespace topic_steps {

namespace {

constexpr DWORD kHtmlHelpContext = 15;
constexpr int kStatusWindowHelpTopic = 516;

}  // namespace

// A pointer alone is not enough, as the object can outlive its window. Null is allowed and gives
// false.
bool HasWindow(const CWnd* window) {
  return window && window->m_hWnd && ::IsWindow(window->m_hWnd);
}

bool IsOne(const char* setting) {
  return g_QWAProduct.CompareSetting(setting, DWORD{1}) != 0;
}

// Making the window topmost and then normal again lifts it above the other windows without leaving
// it pinned there. False means there was no window to raise, so callers go on to create one.
bool BringForward(CWnd* window) {
  if (!HasWindow(window)) return false;
  ::SetWindowPos(window->m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::SetWindowPos(window->m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  return true;
}

void Connect(CQWATabDlg& window) {
  window.DoCallback(CBOpenSession, nullptr, 0, 0);
}

void ConnectUnlessInstallOnly(CQWATabDlg& window) {
  if (QWANumberSetting("IDO_PRINTER_CART_INSTALL_ONLY") == 0) Connect(window);
}

void CartPaths() {
  if (auto paths = SubWindowCreators().CartChangePathDetermination) paths();
}

CString HelpFile(CQWATabDlg& window) {
  return window.m_ModuleFolder + QWAStringSetting("IDO_QWA_HELPFILE");
}

void OpenHelp(CQWATabDlg& window, int topic) {
  PlovaWinHelp(window.m_hWnd, HelpFile(window), kHtmlHelpContext, topic,
               window.m_PortInfo.SerialNumber, 1);
}

void OpenStatusWindowHelp(CQWATabDlg& window, HWND owner, DWORD command) {
  const CString util_dll = QWAStringSetting("IDO_UTIL_DLL");
  char path[MAX_PATH * 4] = {};
  const DWORD length = ::GetModuleFileNameA(::GetModuleHandleA(util_dll), path, sizeof path);
  // Without the loaded module there is no folder to name: the file is then looked up as given.
  CString folder;
  // A length equal to the buffer size means the path was cut off, so it is not used.
  if (length > 0 && length < sizeof path) {
    folder = path;
    folder = folder.Left(std::max(0, folder.GetLength() - util_dll.GetLength()));
  }
  PlovaWinHelp(owner, folder + QWAStringSetting("IDO_PSW_HELPFILE"), command,
               kStatusWindowHelpTopic, window.m_PortInfo.SerialNumber, 1);
}

int RunStateCheck(CQWATabDlg& window, bool pass_status7) {
  // The member is cleared before the old dialog is destroyed, so code running during the
  // destruction does not find a dying object.
  delete std::exchange(window.m_pPrinterStateDlg, nullptr);
  auto* dialog = new CPrinterStateDlg;
  window.m_pPrinterStateDlg = dialog;
  if (pass_status7) dialog->m_bStatus7Allowed = window.m_bPassStatus7;
  const int result = dialog->CheckPrinterStatus();
  // A topic that came back in through the dialog's loop may have made its own.
  if (window.m_pPrinterStateDlg == dialog) window.m_pPrinterStateDlg = nullptr;
  delete dialog;
  return result;
}

// Asks for a fresh status instead of relying on the stored one. Status 2 or 4 runs the state
// dialog, shuts down with caller_id and returns true; status 3, for example, lets the topic go on.
// The dialog's result is not used.
bool StateGateStops(CQWATabDlg& window, int caller_id) {
  window.DoCallback(CBGetStatus, &window.m_InfoStruct, 0, 0);
  const int status = window.m_InfoStruct.iStatus;
  if (status != 2 && status != 4) return false;
  RunStateCheck(window, false);
  window.ShutDown(caller_id);
  return true;
}

bool Port9GateStops(CQWATabDlg& window, int pass_status7, int caller_id) {
  // Stored even when the port is not of type 9; RunStateCheck hands it to the dialog when it is.
  window.m_bPassStatus7 = pass_status7;
  if (window.m_PortInfo.iPortType != 9) return false;
  RunStateCheck(window, true);
  window.ShutDown(caller_id);
  return true;
}

CWizardSheet* AsWizard(CWnd* sheet) {
  return dynamic_cast<CWizardSheet*>(sheet);
}

CWnd* MakeVerifySheet(int mode) {
  const auto make = SubWindowCreators().CartVerifySheet;
  CWnd* sheet = make ? make(mode) : nullptr;
  if (CWizardSheet* wizard = AsWizard(sheet)) wizard->NoTabs();
  return sheet;
}

void SetVerifyTitleShown(CWnd* sheet, int shown) {
  if (const auto set = SubWindowCreators().SetCartVerifyTitleShown; sheet && set) set(sheet, shown);
}

// Takes ownership of sheet and deletes it on each path, so the caller must not use it afterwards.
// A null sheet does nothing.
void RunSheetModal(CWnd*& member, CWnd* sheet, int modal_flag) {
  auto* property_sheet = dynamic_cast<CPropertySheet*>(sheet);
  if (!property_sheet) {
    delete sheet;
    return;
  }
  if (CWizardSheet* wizard = AsWizard(sheet)) {
    wizard->NoTabs();
    // A negative modal_flag keeps the flag the wizard already has.
    if (modal_flag >= 0) wizard->m_nWizardFlag = modal_flag;
  }
  // Set for the length of the modal loop, so a topic arriving meanwhile finds the open sheet.
  member = sheet;
  property_sheet->DoModal();
  if (member == sheet) member = nullptr;
  delete sheet;
}

// Owns sheet until it is open: on failure it is deleted and false returned, on success member
// keeps it.
bool OpenSheetModeless(CWnd*& member, CWnd* sheet) {
  auto* property_sheet = dynamic_cast<CPropertySheet*>(sheet);
  if (!property_sheet) {
    delete sheet;
    return false;
  }
  if (CWizardSheet* wizard = AsWizard(sheet)) {
    wizard->NoTabs();
    wizard->m_nWizardFlag = 0;
  }
  member = sheet;
  if (!property_sheet->Create(nullptr, WS_VISIBLE)) {
    // Cleared before the delete so that no dangling pointer remains, but left alone if it
    // meanwhile holds another sheet.
    if (member == sheet) member = nullptr;
    delete sheet;
    return false;
  }
  sheet->ShowWindow(SW_SHOW);
  return true;
}

}  // namespace topic_steps
