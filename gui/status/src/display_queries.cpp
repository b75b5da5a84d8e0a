// Which of the controller's dialogs are windows, by group: the alert dialogs that the alert
// dispatch opens (the button help among them) and the other-error dialogs; and the teardown.
#include "dialog_runs.h"
#include "status/psw_globals.h"
#include "status/psw_main_class.h"

namespace {

template <class... Dialog>
bool AnyDisplayed(const Dialog*... dialogs) {
  return (Displayed(dialogs) || ...);
}

// Takes the dialog out of its member first, so that nothing reaches it while it goes.
template <class Dialog>
void Discard(Dialog*& member) {
  Dialog* dialog = member;
  member = nullptr;
  if (dialog) AlertDialog::Discard(dialog);
}

}  // namespace

BOOL PSWMainClass::QueryAlertDlgDisplayed() {
  const BOOL displayed =
      AnyDisplayed(m_pPressButtonHelpDlg, m_pAutoAlignFailedDlg, m_pPaperJamDlg, m_pPaperJam2Dlg,
                   m_pPaperJam3Dlg, m_pLcnaDlg, m_pPaperWidthDlg, m_pPrintheadShortDlg,
                   m_pCarrierStallDlg, m_pPrinterLockDlg, m_pPaperOutDlg, m_pPaperOut2ndFeederDlg,
                   m_pColorInkOutAlertDlg, m_pBlackInkOutAlertDlg, m_pPrintingFailureAlertDlg,
                   m_pFaxQueueDlg)
          ? TRUE
          : FALSE;
  g_PSWSpy.OutputData(CString("PSWMainClass::QueryAlertDlgDisplayed...return value:"));
  g_PSWSpy.OutputData(static_cast<int>(displayed));
  return displayed;
}

BOOL PSWMainClass::QueryOtherErrorDlgDisplayed() {
  const BOOL displayed =
      AnyDisplayed(m_pPrintheadChangedDlg, m_pWrongPrintheadDlg, m_pPrintheadMissingDlg,
                   m_pGeneralErrorDlg, m_pBlackInkLowDlg, m_pPhotoInkLowDlg, m_pColorInkLowDlg,
                   m_pNoCommunicationDlg, m_pWrongPortDlg, m_pPrintheadThermalDlg, m_pCoverOpenDlg,
                   m_pWrongPrinterDlg, m_pPowerOffDlg, m_pLowInkWarningDlg, m_pPhotoTrayWarningDlg,
                   m_pCheckExitTrayDlg, m_pRearDoorOpenDlg, m_pPaperOutCacheDlg,
                   m_pPaperOut2ndFeederCacheDlg, m_pColorInkOutDlg, m_pBlackInkOutDlg,
                   m_pPrintingFailureDlg, m_pReserveTankDlg, m_pNewCartridgeDlg,
                   m_pPrintQualityUpdateDlg, m_pMismatch3DDlg)
          ? TRUE
          : FALSE;
  g_PSWSpy.OutputData(CString("PSWMainClass::QueryOtherErrorDlgDisplayed...return value:"));
  g_PSWSpy.OutputData(static_cast<int>(displayed));
  return displayed;
}

int PSWMainClass::PSWQueryIsAlertDisplayed() {
  const BOOL alert = QueryAlertDlgDisplayed();
  const BOOL other = QueryOtherErrorDlgDisplayed();
  const int result = alert ? 2 : other ? 1 : 0;
  g_PSWSpy.OutputData(CString("PSWMainClass::PSWQueryIsAlertDisplayed...retval"));
  g_PSWSpy.OutputData(result);
  return result;
}

int PSWMainClass::Terminate() {
  DestroyAllWindows();
  return 1;
}

void PSWMainClass::DestroyAllWindows() {
  Trace("PSWMainClass::DestroyAllWindows");
  Discard(m_pPaperJamDlg);
  Discard(m_pPaperJam3Dlg);
  Discard(m_pPaperJam2Dlg);
  Discard(m_pPaperOutDlg);
  Discard(m_pPaperOutCacheDlg);
  Discard(m_pPaperOut2ndFeederDlg);
  Discard(m_pPaperOut2ndFeederCacheDlg);

  // A modal dialog's member is set only while it runs (a call re-entered from its loop): its
  // cancel ends that loop, and the run that made it deletes it.
  if (m_pNoCommunicationDlg) m_pNoCommunicationDlg->Cancel();
  if (m_pPressButtonHelpDlg) m_pPressButtonHelpDlg->Confirm();
  if (m_pWrongPrinterDlg) m_pWrongPrinterDlg->Cancel();

  Discard(m_pPrintingFailureAlertDlg);
  Discard(m_pPrintingFailureDlg);
  Discard(m_pPrintheadThermalDlg);
  Discard(m_pLcnaDlg);
  Discard(m_pPrinterLockDlg);
  Discard(m_pCarrierStallDlg);
  Discard(m_pFaxQueueDlg);
  Discard(m_pColorInkOutAlertDlg);
  Discard(m_pColorInkOutDlg);
  Discard(m_pBlackInkOutAlertDlg);
  Discard(m_pBlackInkOutDlg);
  // Modal, though in the list of windows to destroy: its loop is ended, and the run that made
  // the object deletes it once the loop has returned.
  if (Displayed(m_pPhotoTrayWarningDlg)) m_pPhotoTrayWarningDlg->EndDialog(IDOK);

  if (m_pCoverOpenDlg) m_pCoverOpenDlg->Cancel();

  Discard(m_pCheckExitTrayDlg);
  Discard(m_pRearDoorOpenDlg);

  if (m_pMismatch3DDlg) m_pMismatch3DDlg->Cancel();
}
