// The status window's controller: one object for the DLL, thePSWMainClass, on which every export
// works. It borrows the host's records for one display call, picks the dialog of the printer's
// alert or error bytes, runs it modal or keeps it modeless for reuse, and answers the host.
#pragma once

#include "afx.h"
#include "afxwin.h"
#include "status/exports.h"
#include "utilities/ink_display.h"
#include "utilities/registry.h"

class PressButtonHelpDlg;
class PrintheadChangedDlg;
class WrongPrintheadDlg;
class PrintheadMissingDlg;
class AutoAlignFailedDlg;
class GeneralErrorDlg;
class PaperJamDlg;
class PaperJam2Dlg;
class PaperJam3Dlg;
class InkLowDlg;
class LcnaDlg;
class NoCommunicationDlg;
class WrongPortDlg;
class PrintheadThermalDlg;
class PaperWidthDlg;
class CoverOpenDlg;
class WrongPrinterDlg;
class PowerOffDlg;
class PrintheadShortDlg;
class CarrierStallDlg;
class PrinterLockDlg;
class LowInkWarningDlg;
class PhotoTrayWarningDlg;
class CheckExitTrayDlg;
class RearDoorOpenDlg;
class PaperOutDlg;
class PaperOut2ndFeederDlg;
class InkOutDlg;
class PrintingFailureDlg;
class ReserveTankDlg;
class NewCartridgeDlg;
class PrintQualityUpdateDlg;
class Mismatch3DDlg;
class FaxQueueDlg;

// The controller's dialog slots, one line each: the dialog's class, its member, the group whose
// display question counts it (Alert: the dialogs the alert dispatch opens; OtherError: those of
// the error dispatch) and what the teardown does with it (Discard: the window goes at once and
// the object once no handler of it runs; Cancel, Confirm: a modal run re-entered from its loop
// is ended by that step, and the run that made it deletes it; EndIfDisplayed: the loop of a modal
// run is ended while its window exists; Keep: nothing). The teardown takes them in this order.
// m_pPressButtonHelpDlg is set by the paper-out dialogs while they run the button help modally.
#define PSW_DIALOG_SLOTS(SLOT)                                                  \
  SLOT(PaperJamDlg, m_pPaperJamDlg, Alert, Discard)                             \
  SLOT(PaperJam3Dlg, m_pPaperJam3Dlg, Alert, Discard)                           \
  SLOT(PaperJam2Dlg, m_pPaperJam2Dlg, Alert, Discard)                           \
  SLOT(PaperOutDlg, m_pPaperOutDlg, Alert, Discard)                             \
  SLOT(PaperOutDlg, m_pPaperOutCacheDlg, OtherError, Discard)                   \
  SLOT(PaperOut2ndFeederDlg, m_pPaperOut2ndFeederDlg, Alert, Discard)           \
  SLOT(PaperOut2ndFeederDlg, m_pPaperOut2ndFeederCacheDlg, OtherError, Discard) \
  SLOT(NoCommunicationDlg, m_pNoCommunicationDlg, OtherError, Cancel)           \
  SLOT(PressButtonHelpDlg, m_pPressButtonHelpDlg, Alert, Confirm)               \
  SLOT(WrongPrinterDlg, m_pWrongPrinterDlg, OtherError, Cancel)                 \
  SLOT(PrintingFailureDlg, m_pPrintingFailureAlertDlg, Alert, Discard)          \
  SLOT(PrintingFailureDlg, m_pPrintingFailureDlg, OtherError, Discard)          \
  SLOT(PrintheadThermalDlg, m_pPrintheadThermalDlg, OtherError, Discard)        \
  SLOT(LcnaDlg, m_pLcnaDlg, Alert, Discard)                                     \
  SLOT(PrinterLockDlg, m_pPrinterLockDlg, Alert, Discard)                       \
  SLOT(CarrierStallDlg, m_pCarrierStallDlg, Alert, Discard)                     \
  SLOT(FaxQueueDlg, m_pFaxQueueDlg, Alert, Discard)                             \
  SLOT(InkOutDlg, m_pColorInkOutAlertDlg, Alert, Discard)                       \
  SLOT(InkOutDlg, m_pColorInkOutDlg, OtherError, Discard)                       \
  SLOT(InkOutDlg, m_pBlackInkOutAlertDlg, Alert, Discard)                       \
  SLOT(InkOutDlg, m_pBlackInkOutDlg, OtherError, Discard)                       \
  SLOT(PhotoTrayWarningDlg, m_pPhotoTrayWarningDlg, OtherError, EndIfDisplayed) \
  SLOT(CoverOpenDlg, m_pCoverOpenDlg, OtherError, Cancel)                       \
  SLOT(CheckExitTrayDlg, m_pCheckExitTrayDlg, OtherError, Discard)              \
  SLOT(RearDoorOpenDlg, m_pRearDoorOpenDlg, OtherError, Discard)                \
  SLOT(Mismatch3DDlg, m_pMismatch3DDlg, OtherError, Cancel)                     \
  SLOT(PrintheadChangedDlg, m_pPrintheadChangedDlg, OtherError, Keep)           \
  SLOT(WrongPrintheadDlg, m_pWrongPrintheadDlg, OtherError, Keep)               \
  SLOT(PrintheadMissingDlg, m_pPrintheadMissingDlg, OtherError, Keep)           \
  SLOT(AutoAlignFailedDlg, m_pAutoAlignFailedDlg, Alert, Keep)                  \
  SLOT(GeneralErrorDlg, m_pGeneralErrorDlg, OtherError, Keep)                   \
  SLOT(InkLowDlg, m_pBlackInkLowDlg, OtherError, Keep)                          \
  SLOT(InkLowDlg, m_pPhotoInkLowDlg, OtherError, Keep)                          \
  SLOT(InkLowDlg, m_pColorInkLowDlg, OtherError, Keep)                          \
  SLOT(WrongPortDlg, m_pWrongPortDlg, OtherError, Keep)                         \
  SLOT(PaperWidthDlg, m_pPaperWidthDlg, Alert, Keep)                            \
  SLOT(PrintheadShortDlg, m_pPrintheadShortDlg, Alert, Keep)                    \
  SLOT(PowerOffDlg, m_pPowerOffDlg, OtherError, Keep)                           \
  SLOT(LowInkWarningDlg, m_pLowInkWarningDlg, OtherError, Keep)                 \
  SLOT(ReserveTankDlg, m_pReserveTankDlg, OtherError, Keep)                     \
  SLOT(NewCartridgeDlg, m_pNewCartridgeDlg, OtherError, Keep)                   \
  SLOT(PrintQualityUpdateDlg, m_pPrintQualityUpdateDlg, OtherError, Keep)

// Ink kinds of the ink decisions and the ink dialogs: single inks 0 to 6, the colour group 7
// and the photo group 8 (3 is black).
enum PSWInkKind : int {
  INK_Y = 0,
  INK_M = 1,
  INK_C = 2,
  INK_K = 3,
  INK_PHK = 4,
  INK_PHC = 5,
  INK_PHM = 6,
  INK_CMY = 7,
  INK_KCM = 8,
};

class PSWMainClass : public CObject {
 public:
  PSWMainClass();
  ~PSWMainClass() override;
  PSWMainClass(const PSWMainClass&) = delete;
  PSWMainClass& operator=(const PSWMainClass&) = delete;

  // The dispatches of the two display exports; the result codes of exports.h.
  int PSWDisplayAlert(const char* printer_name, BYTE* bytes, int count, PORTINFO* port,
                      INKINFO* ink, PSWHostCallback callback);
  int PSWDisplayOtherError(const char* printer_name, BYTE* bytes, int count, PORTINFO* port,
                           INKINFO* ink, PSWHostCallback callback);
  int DispatchOtherError();
  int DisplayStateError();
  int DisplayPrintheadChangeError();
  int DisplayInkLowError();

  // Ink decisions and the printer's flags under its subkey "PSW".
  void ResetInkLowStages();
  void ResetInkWarningFlags();
  int CheckInkLowStage(CString printer_name, int kind, INKINFO* ink);
  int CheckThresholds(CString printer_name, int kind, INKINFO* ink);
  int CheckNewCartridge(CString printer_name, INKINFO* ink, int kind);
  int CheckReserveTank(CString printer_name, INKINFO* ink);

  // The context of one display call, the dialogs' title and the printer's sound switch.
  void SetAlertContext(const char* printer_name, BYTE* bytes, int count, PORTINFO* port,
                       INKINFO* ink, PSWHostCallback callback);
  CString BuildDialogTitle();
  int GetSoundSetting();

  // The gates of the alert dispatch and its byte match (`entry` holds four bytes).
  int ShowErrorsForP2P();
  int ShowAutoAlignFailed();
  static bool MatchAlertBytes(const BYTE* entry, const BYTE* bytes, int count);

  // Which dialogs are windows (shown or hidden).
  int PSWQueryIsAlertDisplayed();
  BOOL QueryAlertDlgDisplayed();
  BOOL QueryOtherErrorDlgDisplayed();

  // Teardown: the slots' teardown steps in the order of PSW_DIALOG_SLOTS; an object whose
  // handler is running is deleted once that handler has returned.
  int Terminate();
  void DestroyAllWindows();

  // The byte trace: kind 1 alert bytes, 2 error bytes.
  void DisplayErrorBytes(const BYTE* bytes, int count, int kind);

  int m_iReturnCode = RESULT_CONTINUE;
  int m_bSound = 1;
  CRegistry m_Registry;
  CString m_strTitle;
  CString m_strPrinterName;
  PSWHostCallback m_pfnCallback = nullptr;
  PORTINFO* m_pPortInfo = nullptr;
  INKINFO* m_pInkInfo = nullptr;
  BYTE* m_pBytes = nullptr;
  int m_nBytes = 0;
  // The cartridge tests and the ink-management option are asked of an ink display made for the
  // question: one made with the controller, when the DLL is loaded, would read the product
  // prefix before the utilities DLL has told it its own name.

#define PSW_DIALOG_MEMBER(Class, member, group, teardown) Class* member = nullptr;
  PSW_DIALOG_SLOTS(PSW_DIALOG_MEMBER)
#undef PSW_DIALOG_MEMBER

 private:
  // What every dispatch step does: a trace line, a usage item with the printer's serial number,
  // a host callback (none when the host gave none).
  void Trace(const char* text);
  void Trace(const char* text, int value);
  void Record(WORD item);
  int Callback(int code, int value = 0, BYTE* data = nullptr);
  // The paper-out dialogs of the two dispatches.
  int PaperOutTrayMode(bool second_feeder);
  // The port error of a printer that does not answer: the wrong-port dialog where the model
  // cannot use the kind of port, else the no-communication dialog; `shown` says whether one
  // was shown on that path before, and is set. Traces `context` after the error's name.
  int RunPortError(const char* context, int& shown);
  // Whether no paper, port or communication dialog stands in the way of a port error.
  bool PortErrorFree();
  // The ink-low warning, one at a time across processes.
  void ShowLowInkWarning(int kind);

  // The host's bytes of this call, at most six, and the re-query's answer: zero past what was
  // read, so that every check may look at bytes 0 to 5.
  BYTE m_Bytes[kErrorByteCount] = {};
};

// The one controller of the DLL.
extern PSWMainClass thePSWMainClass;

// Module handles of the resource and bitmap DLLs, null until the first display call loads them.
extern HINSTANCE g_hPSWResDll;
extern HINSTANCE g_hPSWBmpDll;
// 1 while the paper-out dialog was opened by the alert dispatch, 0 by the error dispatch.
extern int g_bPaperOutFromAlert;
// Whether a port error was already shown from the power-off check and from the communication
// check.
extern int g_bPowerOffPortErrorShown;
extern int g_bPortErrorShown;
