// The media-sensor calibration dialog.
#include "assistant/maintenance/calibration_dlg.h"

#include "assistant/maintenance/qwa_frame.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/exports.h"

namespace {

// Between two status requests while the printer works on the file.
constexpr DWORD kStatusPauseMs = 500;

CString ResourceText(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

bool Busy(int nStatus) {
  return nStatus == 2 || nStatus == 4;
}

// The pause of the wait: the dialog keeps painting, and takes no other input.
void PauseAndPaint() {
  MSG msg{};
  while (::PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) ::DispatchMessageA(&msg);
  ::Sleep(kStatusPauseMs);
}

}  // namespace

BEGIN_MESSAGE_MAP(CMediaSensorCalibrationDlg, CDialog)
ON_BN_CLICKED(IDOK, OnCalibrate)
ON_BN_CLICKED(IDCANCEL, OnCloseDialog)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CMediaSensorCalibrationDlg::CMediaSensorCalibrationDlg(CWnd* pParentWnd)
    : CDialog(IDD_CALIBRATION, pParentWnd) {}

CMediaSensorCalibrationDlg::~CMediaSensorCalibrationDlg() = default;

BOOL CMediaSensorCalibrationDlg::PreTranslateMessage(MSG* pMsg) {
  CQWAFrame::FilterKeys(pMsg, CQWAFrame::kReturnAsSpace);
  return CDialog::PreTranslateMessage(pMsg);
}

int CMediaSensorCalibrationDlg::IsPrinterReadyToCalibrate() {
  int ready = 0;
  CQWAServices* window = CQWAFrame::FreshStatus(&ready);
  if (!window) return ready;
  if (!Busy(window->m_InfoStruct.iStatus)) return 1;
  const CString caption = ResourceText(IDS_PRODUCT_TITLE) + " - " + window->m_PrinterName;
  QvxMessageBox(m_hWnd, ResourceText(IDS_STATE_BUSY), caption, MB_OK);
  return 0;
}

void CMediaSensorCalibrationDlg::OnCalibrate() {
  if (!IsPrinterReadyToCalibrate()) return;
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return;
  CString file = QWAStringSetting("IDO_QWA_MEDIASENSOR_CALIBRATION");
  window->DoCallback(CBSendFile, const_cast<char*>(static_cast<const char*>(file)), 0, 0);
  // The printer takes as long as it takes: the wait has no limit.
  while ((window = g_pQWATabDlg) != nullptr && Busy(window->m_InfoStruct.iStatus)) {
    window->DoCallback(CBGetStatus, &window->m_InfoStruct, 0, 0);
    window = g_pQWATabDlg;
    if (!window || !Busy(window->m_InfoStruct.iStatus)) break;
    PauseAndPaint();
  }
  QvxMessageBox(m_hWnd, ResourceText(IDS_CALIBRATION_DONE),
                ResourceText(IDS_CALIBRATION_DONE_CAPTION), MB_OK);
  EndDialog(0);
  if (CQWAServices* open = g_pQWATabDlg) open->DoCallback(CBNotifyQWAClosed, nullptr, 0, 0);
}

void CMediaSensorCalibrationDlg::OnCloseDialog() {
  if (CQWAServices* window = g_pQWATabDlg) window->DoCallback(CBNotifyQWAClosed, nullptr, 0, 0);
  EndDialog(0);
}

void CMediaSensorCalibrationDlg::OnClose() {
  OnCloseDialog();
}
