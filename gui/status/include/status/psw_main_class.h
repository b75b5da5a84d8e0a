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

  // Teardown: the windows of the teardown list go at once; an object whose handler is running
  // is deleted once that handler has returned.
  int Terminate();
  void DestroyAllWindows();

  // The byte trace: kind 1 alert bytes, 2 error bytes.
  void DisplayErrorBytes(const BYTE* bytes, int count, int kind);

  // Set by the paper-out dialogs while they run the button help modally; counts as an alert
  // dialog, and the teardown ends it.
  PressButtonHelpDlg* m_pPressButtonHelpDlg = nullptr;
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

  PrintheadChangedDlg* m_pPrintheadChangedDlg = nullptr;
  WrongPrintheadDlg* m_pWrongPrintheadDlg = nullptr;
  PrintheadMissingDlg* m_pPrintheadMissingDlg = nullptr;
  AutoAlignFailedDlg* m_pAutoAlignFailedDlg = nullptr;
  GeneralErrorDlg* m_pGeneralErrorDlg = nullptr;
  PaperJamDlg* m_pPaperJamDlg = nullptr;
  PaperJam2Dlg* m_pPaperJam2Dlg = nullptr;
  PaperJam3Dlg* m_pPaperJam3Dlg = nullptr;
  InkLowDlg* m_pBlackInkLowDlg = nullptr;
  InkLowDlg* m_pPhotoInkLowDlg = nullptr;
  InkLowDlg* m_pColorInkLowDlg = nullptr;
  LcnaDlg* m_pLcnaDlg = nullptr;
  NoCommunicationDlg* m_pNoCommunicationDlg = nullptr;
  WrongPortDlg* m_pWrongPortDlg = nullptr;
  PrintheadThermalDlg* m_pPrintheadThermalDlg = nullptr;
  PaperWidthDlg* m_pPaperWidthDlg = nullptr;
  CoverOpenDlg* m_pCoverOpenDlg = nullptr;
  WrongPrinterDlg* m_pWrongPrinterDlg = nullptr;
  PowerOffDlg* m_pPowerOffDlg = nullptr;
  PrintheadShortDlg* m_pPrintheadShortDlg = nullptr;
  CarrierStallDlg* m_pCarrierStallDlg = nullptr;
  PrinterLockDlg* m_pPrinterLockDlg = nullptr;
  LowInkWarningDlg* m_pLowInkWarningDlg = nullptr;
  PhotoTrayWarningDlg* m_pPhotoTrayWarningDlg = nullptr;
  CheckExitTrayDlg* m_pCheckExitTrayDlg = nullptr;
  RearDoorOpenDlg* m_pRearDoorOpenDlg = nullptr;
  PaperOutDlg* m_pPaperOutDlg = nullptr;
  PaperOut2ndFeederDlg* m_pPaperOut2ndFeederDlg = nullptr;
  PaperOutDlg* m_pPaperOutCacheDlg = nullptr;
  PaperOut2ndFeederDlg* m_pPaperOut2ndFeederCacheDlg = nullptr;
  InkOutDlg* m_pColorInkOutAlertDlg = nullptr;
  InkOutDlg* m_pBlackInkOutAlertDlg = nullptr;
  InkOutDlg* m_pColorInkOutDlg = nullptr;
  InkOutDlg* m_pBlackInkOutDlg = nullptr;
  PrintingFailureDlg* m_pPrintingFailureAlertDlg = nullptr;
  PrintingFailureDlg* m_pPrintingFailureDlg = nullptr;
  ReserveTankDlg* m_pReserveTankDlg = nullptr;
  NewCartridgeDlg* m_pNewCartridgeDlg = nullptr;
  PrintQualityUpdateDlg* m_pPrintQualityUpdateDlg = nullptr;
  Mismatch3DDlg* m_pMismatch3DDlg = nullptr;
  FaxQueueDlg* m_pFaxQueueDlg = nullptr;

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
