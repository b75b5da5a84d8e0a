// The alert dispatch: the printer's two alert bytes against the alert codes in their fixed
// order; the first whose dialog is no window and whose bytes match opens its dialog, shows a
// message, or ends the condition for the host.
#include <cstring>

#include "dialog_runs.h"
#include "printer_values.h"
#include "status/psw_globals.h"
#include "status/psw_main_class.h"
#include "utilities/exports.h"

namespace {

// Each code spells out two bytes and the language fills the other two with zero, so kLcna holds 01
// 02 00 00. Several codes share a first byte, as the three paper jams do with 0x80, and differ
// only in the second.
constexpr BYTE kLcna[4] = {0x01, 0x02};
constexpr BYTE kPrinterLock[4] = {0x01, 0x03};
constexpr BYTE kPaperJam[4] = {0x80, 0x02};
constexpr BYTE kPaperWidth[4] = {0x40, 0x11};
constexpr BYTE kPaperJam2[4] = {0x80, 0x06};
constexpr BYTE kPaperJam3[4] = {0x80, 0x07};
constexpr BYTE kAutoAlignFailed[4] = {0x40, 0x10};
constexpr BYTE kPaperOutAutofeed[4] = {0x80, 0x01};
constexpr BYTE kPaperOut2ndFeeder[4] = {0x80, 0x04};
constexpr BYTE kCoverOpen[4] = {0x80, 0x03};
constexpr BYTE kCancelPrint[4] = {0x80, 0x05};
constexpr BYTE kPor[4] = {0x01, 0x01};
constexpr BYTE kClear[4] = {0x00, 0x00};
constexpr BYTE kCarrierStall[4] = {0x20, 0x51};
constexpr BYTE kPrintheadShort[4] = {0x20, 0x5C};
constexpr BYTE kPrintingFailure[4] = {0x20, 0x02};
constexpr BYTE kFaxQueue[4] = {0x40, 0x20};
constexpr BYTE kColorInkOut[4] = {0x40, 0x13};
constexpr BYTE kBlackInkOut[4] = {0x40, 0x14};

}  // namespace

void PSWMainClass::Trace(const char* text) {
  g_PSWSpy.OutputData(CString(text));
}

void PSWMainClass::Trace(const char* text, int value) {
  g_PSWSpy.OutputData(CString(text));
  g_PSWSpy.OutputData(value);
}

void PSWMainClass::Record(WORD item) {
  // The host's serial number need not end within its field.
  char serial[sizeof m_pPortInfo->SerialNumber + 1] = {};
  // The zero-filled buffer is one byte longer than the field, so a serial number that fills the
  // field still ends in a zero. With no port the item is written with an empty serial number.
  if (m_pPortInfo) std::memcpy(serial, m_pPortInfo->SerialNumber, sizeof m_pPortInfo->SerialNumber);
  g_PSWTracker.WriteData(item, serial);
}

// With no host callback the answer is 0, which a caller can't tell from a host that answers 0.
int PSWMainClass::Callback(int code, int value, BYTE* data) {
  return m_pfnCallback ? m_pfnCallback(code, value, data) : 0;
}

// With the multitray setting at 1 the result is 1 for the autofeed and 3 for the second feeder;
// otherwise it is 0 for both.
int PSWMainClass::PaperOutTrayMode(bool second_feeder) {
  if (PSWSettingIs("IDO_MULTITRAY_PAPEROUTS", 1)) return second_feeder ? 3 : 1;
  return 0;
}

// One call runs at most one branch of the chain. A code whose dialog is already a window is passed
// over and the tests go on below it, so the order of the branches is part of the behaviour.
int PSWMainClass::PSWDisplayAlert(const char* printer_name, BYTE* bytes, int count, PORTINFO* port,
                                  INKINFO* ink, PSWHostCallback callback) {
  SetAlertContext(printer_name, bytes, count, port, ink, callback);
  DisplayErrorBytes(m_pBytes, m_nBytes, 1);
  // The error bytes have been handed on by now; only the dialogs, messages and host codes below
  // are held back.
  if (!ShowErrorsForP2P()) return m_iReturnCode;

  const auto match = [this](const BYTE* code) { return MatchAlertBytes(code, m_pBytes, m_nBytes); };
  // A call re-entered from a callback or a modal loop sets its own context: what this one hands
  // to its dialog is taken now.
  const CString title = m_strTitle;
  const CString printer = m_strPrinterName;
  // Only the pointer is kept, not the record: the host's PORTINFO must still exist when the dialog
  // reads it.
  PORTINFO* portinfo = m_pPortInfo;
  const int sound = m_bSound;

  if (!Displayed(m_pLcnaDlg) && match(kLcna)) {
    Trace("LCNA Alert");
    // The result is dropped here, so m_iReturnCode keeps the value it had before the dialog.
    ShowModeless(m_pLcnaDlg, title, m_pfnCallback, portinfo, sound);
  } else if (!Displayed(m_pPrinterLockDlg) && match(kPrinterLock)) {
    Trace("Printer Lock Alert");
    // Written before the dialog is opened, so the item is recorded whether or not the window comes
    // up.
    Record(0x6031);
    m_iReturnCode = ShowModeless(m_pPrinterLockDlg, title, m_pfnCallback, portinfo, sound);
  } else if (!Displayed(m_pPaperJamDlg) && match(kPaperJam)) {
    Trace("Paper Jam Alert");
    Record(0x6022);
    m_iReturnCode = ShowModeless(m_pPaperJamDlg, title, m_pfnCallback, portinfo, sound);
  } else if (!Displayed(m_pPaperWidthDlg) && match(kPaperWidth)) {
    Trace("Paper Width Alert");
    Callback(CBCancelPrint);
    m_iReturnCode = ShowModeless(m_pPaperWidthDlg, title, m_pfnCallback, portinfo, sound);
  } else if (!Displayed(m_pPaperJam2Dlg) && match(kPaperJam2)) {
    Trace("Paper Jam 2nd Sensor Alert");
    Record(0x6035);
    m_iReturnCode = ShowModeless(m_pPaperJam2Dlg, title, m_pfnCallback, portinfo, sound);
  } else if (!Displayed(m_pPaperJam3Dlg) && match(kPaperJam3)) {
    Trace("Paper Jam 3rd Sensor Alert");
    Record(0x6036);
    m_iReturnCode = ShowModeless(m_pPaperJam3Dlg, title, m_pfnCallback, portinfo, sound);
  } else if (!Displayed(m_pAutoAlignFailedDlg) && match(kAutoAlignFailed) &&
             ShowAutoAlignFailed() == 1) {
    // ShowAutoAlignFailed is asked only once the bytes match. Any answer but 1 sends the alert on
    // down the chain.
    Trace("Auto Align Failed Alert");
    Record(0x602A);
    // This is the one dialog of the chain run modally, so the call comes back only after it has
    // ended.
    m_iReturnCode = RunModal(m_pAutoAlignFailedDlg, title, m_pfnCallback, portinfo, sound);
  } else if (!Displayed(m_pPaperOutDlg) && match(kPaperOutAutofeed)) {
    Trace("Paper Out Autofeed Alert");
    Record(0x6021);
    g_bPaperOutFromAlert = 1;
    m_iReturnCode = ShowModeless(m_pPaperOutDlg, title, m_pfnCallback, portinfo, sound,
                                 PaperOutTrayMode(false), g_bPaperOutFromAlert);
  } else if (!Displayed(m_pPaperOutDlg) && match(kPaperOut2ndFeeder)) {
    Trace("Paper Out 2nd Feeder Alert");
    // Both paper-out codes write this same item, so the record doesn't tell which feeder was
    // empty.
    Record(0x6021);
    g_bPaperOutFromAlert = 1;
    // Multitray at 1 opens the shared dialog with mode 3. Multitray off and manual feed not 1
    // opens the same dialog with mode 0. Only multitray off with manual feed at 1 goes to the
    // second feeder's own dialog, and if that is already a window nothing opens and the return
    // code stays.
    if (PSWSettingIs("IDO_MULTITRAY_PAPEROUTS", 1) || !PSWSettingIs("IDO_MANUALFEED_PAPEROUT", 1)) {
      m_iReturnCode = ShowModeless(m_pPaperOutDlg, title, m_pfnCallback, portinfo, sound,
                                   PaperOutTrayMode(true), g_bPaperOutFromAlert);
    } else if (!Displayed(m_pPaperOut2ndFeederDlg)) {
      m_iReturnCode = ShowModeless(m_pPaperOut2ndFeederDlg, title, m_pfnCallback, portinfo, sound,
                                   g_bPaperOutFromAlert);
    }
  } else if (!Displayed(m_pCoverOpenDlg) && match(kCoverOpen)) {
    Trace("Cover Open Alert");
    QvxMessageBox(nullptr, "cover open", "alert", MB_ICONINFORMATION);
  } else if (match(kCancelPrint)) {
    Trace("Cancel Print Alert");
    // No dialog stands for this code, so nothing holds back a repeat: each one sends both codes to
    // the host again, the cancel before the done.
    Callback(CBCancelPrint);
    Callback(CBAlertDone);
    m_iReturnCode = RESULT_CANCEL;
  } else if (match(kPor)) {
    Trace("POR Alert");
    // The windows go first, so that no alert is still on screen when the host hears CBAlertDone.
    DestroyAllWindows();
    Callback(CBCancelPrint);
    Callback(CBAlertDone);
    m_iReturnCode = RESULT_CANCEL;
  } else if (match(kClear)) {
    Trace("Clear Alert");
    // Unlike the POR branch this one cancels no print and leaves m_iReturnCode alone: the
    // condition has ended, not the job.
    DestroyAllWindows();
    Callback(CBAlertDone);
  } else if (!Displayed(m_pCarrierStallDlg) && match(kCarrierStall)) {
    Trace("Carrier Stall Alert");
    Record(0x6024);
    Callback(CBCancelPrint);
    m_iReturnCode = ShowModeless(m_pCarrierStallDlg, title, m_pfnCallback, portinfo, sound);
  } else if (!Displayed(m_pPrintheadShortDlg) && match(kPrintheadShort)) {
    Trace("Printhead Short Alert");
    Record(0x6025);
    Callback(CBCancelPrint);
    m_iReturnCode = ShowModeless(m_pPrintheadShortDlg, title, m_pfnCallback, portinfo, sound);
  } else if (!Displayed(m_pPrintingFailureAlertDlg) &&
             MatchAlertBytes(kPrintingFailure, m_pBytes, m_nBytes - 1)) {
    // This match is given one byte fewer than the others; with two alert bytes it is passed a
    // count of 1. The carrier stall and printhead short codes also begin with 0x20, so their tests
    // must stay above this one.
    Trace("Printing Failure Alert");
    Record(0x6026);
    Callback(CBCancelPrint);
    m_iReturnCode = ShowModeless(m_pPrintingFailureAlertDlg, title, m_pfnCallback, portinfo, sound);
  } else if (!Displayed(m_pFaxQueueDlg) && match(kFaxQueue)) {
    Trace("Fax Queue Alert");
    Record(0x6033);
    Callback(CBCancelPrint);
    m_iReturnCode = ShowModeless(m_pFaxQueueDlg, title, m_pfnCallback, portinfo, sound);
  } else if (!Displayed(m_pColorInkOutAlertDlg) && match(kColorInkOut)) {
    Trace("Color Ink Out Alert");
    Callback(CBCancelPrint);
    // The name is passed as a pointer into the local copy, which is gone when this function
    // returns; a dialog that needs it longer must hold its own. The last argument is 1 for colour
    // ink and 2 in the black ink branch.
    ShowModeless(m_pColorInkOutAlertDlg, title, m_pfnCallback, m_pInkInfo, portinfo,
                 static_cast<const char*>(printer), 1);
  } else if (!Displayed(m_pBlackInkOutAlertDlg) && match(kBlackInkOut)) {
    Trace("Black/Photo Ink Out Alert");
    Callback(CBCancelPrint);
    ShowModeless(m_pBlackInkOutAlertDlg, title, m_pfnCallback, m_pInkInfo, portinfo,
                 static_cast<const char*>(printer), 2);
  } else {
    // Reached by unknown bytes, but also by a known code whose dialog is already up and that no
    // later test takes, such as a second paper jam alert.
    Record(0x6034);
  }

  g_PSWSpy.OutputData(CString("PSWMainClass::PSWDisplayAlert return value:"));
  g_PSWSpy.OutputData(m_iReturnCode);
  // Branches that assign nothing return what the member already held, so the value need not come
  // from this alert.
  return m_iReturnCode;
}
