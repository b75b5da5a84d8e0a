// The creators of the cleaning, calibration, roller, page-less sheet and supplies windows.
#include "assistant/maintenance/cleaning_supplies_creators.h"

#include "assistant/maintenance/calibration_dlg.h"
#include "assistant/maintenance/clean_and_test_wizard.h"
#include "assistant/maintenance/clean_rollers_dlg.h"
#include "assistant/maintenance/ink_reorder_dlg.h"
#include "assistant/maintenance/pageless_sheets.h"
#include "assistant/maintenance/plova_participate_dlg.h"
#include "assistant/maintenance/plova_reminder_dlg.h"
#include "assistant/maintenance/plova_wizard.h"
#include "assistant/maintenance/supplies_contact_dlg.h"

void FillCleaningSuppliesCreators(QWASubWindowCreators& creators) {
  creators.CleanWizard = []() -> CWnd* { return new CCleanAndTestWizardSheet(nullptr); };
  creators.CalibrationDlg = []() -> CDialog* { return new CMediaSensorCalibrationDlg(nullptr); };
  creators.CleanRollersDlg = []() -> CDialog* { return new CCleanRollersDlg(nullptr); };
  creators.CartWizard = []() -> CWnd* { return new CCartWizardSheet(nullptr); };
  creators.InkWizard = []() -> CWnd* { return new CInkWizardSheet(nullptr); };
  creators.SuppliesContactDlg = []() -> CDialog* { return new CInkSuppliesContactDlg(nullptr); };
  creators.SetSuppliesContactModal = [](CDialog* dialog, int nModal) {
    if (auto* contact = dynamic_cast<CInkSuppliesContactDlg*>(dialog)) contact->SetModal(nModal);
  };
  creators.InkReorderDlg = []() -> CDialog* { return new CInkReorderDlg(nullptr); };
  creators.OpenSuppliesLink = [](CDialog* dialog) {
    if (auto* reorder = dynamic_cast<CInkReorderDlg*>(dialog)) reorder->OpenSuppliesLink();
  };
  creators.PlovaWizard = []() -> CWnd* { return new CPlovaWizardSheet(nullptr); };
  creators.PlovaReminderDlg = []() -> CDialog* { return new CPlovaReminderDlg; };
  creators.PlovaParticipateDlg = []() -> CDialog* { return new CPlovaParticipate; };
  creators.SetPlovaReminderModal = [](CDialog* dialog, int nModal) {
    if (auto* reminder = dynamic_cast<CPlovaReminderDlg*>(dialog)) reminder->SetModal(nModal);
  };
  creators.SetPlovaReminderDefaultTitle = [](CDialog* dialog, int nDefault) {
    if (auto* reminder = dynamic_cast<CPlovaReminderDlg*>(dialog))
      reminder->SetUseDefaultTitle(nDefault);
  };
}
