// The window object: its construction and destruction, the copies of the host's records, the
// host callback gateway, the topic's common steps, the shutdown rule and the object's retirement.
#include "assistant/qwa_tab_dlg.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "assistant/printer_state_dlg.h"
#include "assistant/qwa_globals.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"
#include "topic_steps.h"

namespace {

constexpr int kShutDownTopic = 500;
constexpr int kTroubleshootingTopic = 225;
constexpr int kTroubleshootingPageTopic = 102;

// The topic's own step: its result, or kTopicOpensWindow for the topics of the main window.
int RunTopicStep(CQWATabDlg& window, int topic, INKINFO* host_ink) {
  if (topic >= 201 && topic <= 318) return RunMaintenanceTopic(window, topic);
  if ((topic >= 398 && topic <= 431) || (topic >= 600 && topic <= 800))
    return RunSetupTopic(window, topic, host_ink);
  return kTopicOpensWindow;
}

// The window objects retired while in use, and how deep the spans of use are.
std::vector<CQWATabDlg*>& Retired() {
  static std::vector<CQWATabDlg*> retired;
  return retired;
}
int g_nObjectsInUse = 0;

bool HasWindow(const CWnd* window) {
  return window && window->m_hWnd && ::IsWindow(window->m_hWnd);
}

// A back-end sheet holds its install mutex also after its window has gone.
bool BackEndHoldsMutex(CWnd* sheet) {
  const auto holds = SubWindowCreators().InstallBackendHoldsMutex;
  return sheet && holds && holds(sheet);
}

template <class T>
void DeleteHeld(T*& held) {
  delete std::exchange(held, nullptr);
}

void CopyInk(const INKINFO& from, INKINFO& to) {
  to.InkStyle = from.InkStyle;
  to.InkPercent1 = from.InkPercent1;
  to.InkPercent2 = from.InkPercent2;
  to.InkPercent3 = from.InkPercent3;
  to.InkPercent4 = from.InkPercent4;
  to.InkPercent5 = from.InkPercent5;
  to.InkPercent6 = from.InkPercent6;
  to.InkPercent7 = from.InkPercent7;
  to.iChangedCartCount1 = from.iChangedCartCount1;
  to.iChangedCartCount2 = from.iChangedCartCount2;
  to.iLogCartID1 = from.iLogCartID1;
  to.iLogCartID2 = from.iLogCartID2;
  to.iPhysCartID1 = from.iPhysCartID1;
  to.iPhysCartID2 = from.iPhysCartID2;
  to.iSavedCartID1 = from.iSavedCartID1;
  to.iSavedCartID2 = from.iSavedCartID2;
  to.iCart1AlignRequired = from.iCart1AlignRequired;
  to.iCart2AlignRequired = from.iCart2AlignRequired;
  to.iEstPagesRemaining = from.iEstPagesRemaining;
  to.iCart1UID = from.iCart1UID;
  to.iCart2UID = from.iCart2UID;
  std::memcpy(to.iCart1PrintheadDiag, from.iCart1PrintheadDiag, sizeof to.iCart1PrintheadDiag);
  std::memcpy(to.iCart2PrintheadDiag, from.iCart2PrintheadDiag, sizeof to.iCart2PrintheadDiag);
}

void CopyStatusFields(const STATUSINFO& from, STATUSINFO& to) {
  to.iStatus = from.iStatus;
  to.iMedia = from.iMedia;
  to.iMedia2 = from.iMedia2;
  std::memcpy(to.iPrinterDiag, from.iPrinterDiag, sizeof to.iPrinterDiag);
}

void CopyPort(const PORTINFO& from, PORTINFO& to) {
  to.iPortType = from.iPortType;
  to.iBidiLevel = from.iBidiLevel;
  to.iRes = from.iRes;
  // The serial number is a text: what follows its end is not the host's to give.
  std::memset(to.SerialNumber, 0, sizeof to.SerialNumber);
  const size_t length = strnlen(from.SerialNumber, sizeof from.SerialNumber - 1);
  std::memcpy(to.SerialNumber, from.SerialNumber, length);
}

// A copy of the records by the copy rule, into a status record and its companions.
void CopyRecords(const STATUSINFO& status, const INKINFO& ink, const ALIGNINFO& align,
                 const PORTINFO& port, STATUSINFO& to_status, INKINFO& to_ink, ALIGNINFO& to_align,
                 PORTINFO& to_port) {
  CopyStatusFields(status, to_status);
  CopyInk(ink, to_ink);
  to_align = align;
  CopyPort(port, to_port);
  to_status.lpInk = &to_ink;
  to_status.lpAlign = &to_align;
}

}  // namespace

BEGIN_MESSAGE_MAP(CQWATabDlg, CDialog)
ON_WM_ERASEBKGND()
ON_WM_SYSCOLORCHANGE()
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_TAB_ADVANCED, OnAdvancedTab)
ON_BN_CLICKED(IDC_TAB_HOME, OnHomeTab)
ON_BN_CLICKED(IDC_TAB_FEATURES, OnFeaturesTab)
ON_BN_CLICKED(IDC_TAB_TROUBLESHOOTING, OnTroubleshootingTab)
ON_BN_CLICKED(IDC_TAB_INK, OnInkTab)
ON_BN_CLICKED(IDC_TAB_CONTACT, OnContactTab)
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
ON_WM_HELPINFO()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ACTIVATE()
ON_WM_MOVE()
ON_WM_NCLBUTTONDOWN()
ON_WM_NCLBUTTONUP()
ON_WM_TIMER()
ON_MESSAGE(WM_POWERBROADCAST, OnPowerBroadcast)
END_MESSAGE_MAP()

CQWATabDlg::CQWATabDlg() {
  m_InfoStruct.lpStatusError = &m_StatusError;
  m_PrevInfoStruct.lpInk = &m_PrevInkInfo;
  m_PrevInfoStruct.lpAlign = &m_PrevAlignInfo;
  m_ShownInfoStruct.lpInk = &m_ShownInkInfo;
  m_ShownInfoStruct.lpAlign = &m_ShownAlignInfo;
  m_bBidiEnabled = 1;
  m_bEnableP2P = 1;
  m_bSoundOn = 1;
}

CQWATabDlg::~CQWATabDlg() {
  if (m_hWindowRgn) ::DeleteObject(std::exchange(m_hWindowRgn, nullptr));
  if (m_hSheetRgn) ::DeleteObject(std::exchange(m_hSheetRgn, nullptr));
  DeleteHeld(m_pSuppliesContactDlg);
  DeleteHeld(m_pCleanWizard);
  DeleteHeld(m_pCleanRollersDlg);
  DeleteHeld(m_pNetworkOptionsDlg);
  DeleteHeld(m_pCalibrationDlg);
  DeleteHeld(m_pInstallWizard);
  DeleteHeld(m_pInkWizard);
  DeleteHeld(m_pCartWizard);
  DeleteHeld(m_pCartVerifySheet);
  DeleteHeld(m_pCartChangeSheet);
  DeleteHeld(m_pAlignWizard);
  DeleteHeld(m_pPrintPropertiesDlg);
  DeleteHeld(m_pTabSheet);
  DeleteHeld(m_pInkReorderDlg);
  DeleteHeld(m_pRegReminderDlg);
  DeleteHeld(m_pRegistrationDlg);
  DeleteHeld(m_pPlovaReminderDlg);
  DeleteHeld(m_pPlovaWizard);
  DeleteHeld(m_pDiagnosticSteps);
  DeleteHeld(m_pPlovaParticipateDlg);
  DeleteHeld(m_pPrintOptionFlagsDlg);
  delete std::exchange(m_pPrinterStateDlg, nullptr);
  if (theCQWATabDlg == this) theCQWATabDlg = nullptr;
  // The main window goes before the members it draws with; its end is this object's own, not a
  // close that shuts the assistant down.
  m_bDestroying = 1;
  RestoreForegroundLockTimeout();
  if (HasWindow(this)) CDialog::DestroyWindow();
}

// ---- Copies of the host's records ------------------------------------------------------------

void CQWATabDlg::CopyStatus(const STATUSINFO* status) {
  static const INKINFO kNoInk{};
  static const ALIGNINFO kNoAlign{};
  const STATUSINFO none{};
  const STATUSINFO& from = status ? *status : none;
  CopyStatusFields(from, m_InfoStruct);
  CopyInk(from.lpInk ? *from.lpInk : kNoInk, m_InkInfo);
  m_AlignInfo = from.lpAlign ? *from.lpAlign : kNoAlign;
  // The alert bytes are copied too: the host's buffer is not the window's to keep.
  std::memset(m_AlertBytes, 0, sizeof m_AlertBytes);
  m_StatusError = STATUSERROR{};
  m_bStatusErrorGiven = from.lpStatusError != nullptr;
  if (const STATUSERROR* error = from.lpStatusError) {
    const int count = std::clamp(error->iAlertStatusByteCount, 0, kAlertByteCopy);
    if (error->lpAlertStatusBytes && count > 0)
      std::memcpy(m_AlertBytes, error->lpAlertStatusBytes, count);
    m_StatusError.iAlertStatusByteCount = error->lpAlertStatusBytes ? count : 0;
  }
  m_StatusError.lpAlertStatusBytes = m_AlertBytes;
  m_InfoStruct.lpInk = &m_InkInfo;
  m_InfoStruct.lpAlign = &m_AlignInfo;
  m_InfoStruct.lpStatusError = &m_StatusError;
}

void CQWATabDlg::SetPortInfo(const PORTINFO* port) {
  const PORTINFO none{};
  CopyPort(port ? *port : none, m_PortInfo);
}

void CQWATabDlg::SavePreviousStatus() {
  CopyRecords(m_InfoStruct, m_InkInfo, m_AlignInfo, m_PortInfo, m_PrevInfoStruct, m_PrevInkInfo,
              m_PrevAlignInfo, m_PrevPortInfo);
}

void CQWATabDlg::SaveShownStatus() {
  CopyRecords(m_InfoStruct, m_InkInfo, m_AlignInfo, m_PortInfo, m_ShownInfoStruct, m_ShownInkInfo,
              m_ShownAlignInfo, m_ShownPortInfo);
}

// ---- Topics ------------------------------------------------------------------------------

int CQWATabDlg::DisplayTopic(int nTemplateId, CWnd* pParent, const char* printer_name, int nTopic,
                             STATUSINFO* status, PORTINFO* port, QWAHostCallback callback) {
  m_bShowInstallDialogs = 1;
  m_pfnCallback = callback;
  if (nTopic == kShutDownTopic) {
    ShutDown(0);
    return 1;
  }
  m_PrinterName = printer_name ? printer_name : "";
  CopyStatus(status);
  SetPortInfo(port);
  m_bSoundOn = GetSoundSetting(m_PrinterName);
  LoadCommSettings(m_PrinterName);
  g_strPrinterTitle = GetPrinterCaption();
  m_ModuleFolder = GetModuleFolder();
  m_bFirstInstall = 0;
  const int result = RunTopicStep(*this, nTopic, status ? status->lpInk : nullptr);
  if (result != kTopicOpensWindow) return result;
  if (nTopic == kTroubleshootingTopic) nTopic = kTroubleshootingPageTopic;
  if (HasWindow(this)) return 1;
  return OpenMainWindow(nTemplateId, pParent, printer_name, nTopic, status);
}

// ---- The host callback gateway ---------------------------------------------------------------

int CQWATabDlg::DoCallback(int nCode, void* pData, DWORD b, DWORD c) {
  g_QWASpy.OutputData(CString("QWA DoCallback"));
  auto arguments = [&](const char* name, auto dump) {
    g_QWASpy.OutputData(CString(name));
    g_QWASpy.OutputData(nCode);
    dump();
    g_QWASpy.OutputData(b);
    g_QWASpy.OutputData(c);
  };
  auto bytes = [&] {
    g_QWASpy.OutputData(static_cast<BYTE*>(pData), pData ? static_cast<int>(b) : 0);
  };
  switch (nCode) {
    case CBSendFile:
      arguments("CBSendFile", [&] {
        g_QWASpy.OutputData(CString(pData ? static_cast<const char*>(pData) : ""));
      });
      break;
    case CBSendBytes:
      arguments("CBSendBytes", bytes);
      break;
    case CBSendAlignment:
      arguments("CBSendAlignment", [&] { g_QWASpy.OutputData(static_cast<ALIGNINFO*>(pData)); });
      break;
    case CBInstallCarts:
      arguments("CBInstallCarts", [&] { g_QWASpy.OutputData(static_cast<INKINFO*>(pData)); });
      break;
    case CBNotifyQWAClosed:
      g_QWASpy.OutputData(CString("CBNotifyQWAClosed"));
      break;
    case CBOpenSession:
      g_QWASpy.OutputData(CString("CBOpenSession"));
      break;
    case CBCloseSession:
      g_QWASpy.OutputData(CString("CBCloseSession"));
      break;
    case CBCancelJob:
      g_QWASpy.OutputData(CString("CBCancelJob"));
      break;
    case CBResumeJob:
      g_QWASpy.OutputData(CString("CBResumeJob"));
      break;
    case CBResetChangeCount:
      arguments("CBResetChangeCount", [&] { g_QWASpy.OutputData(static_cast<INKINFO*>(pData)); });
      break;
    case CBQWADlgDisplayed:
      arguments("CBQWADlgDisplayed", bytes);
      break;
    default:
      break;
  }
  if (!m_pfnCallback) return 0;
  const int result = m_pfnCallback(nCode, pData, b, c);
  if (nCode == CBGetStatus)
    arguments("CBGetStatus", [&] { g_QWASpy.OutputData(static_cast<STATUSINFO*>(pData)); });
  return result;
}

// ---- Shutdown and closing --------------------------------------------------------------------

BOOL CQWATabDlg::CanShutDown(int nCallerId) {
  const struct {
    bool open;
    int caller;
  } rows[] = {
      {HasWindow(m_pInstallWizard) || BackEndHoldsMutex(m_pInstallWizard), kCallerBackEnd},
      {HasWindow(m_pInkWizard), 6},
      {m_pSuppliesContactDlg != nullptr, kCallerSuppliesContact},
      {HasWindow(m_pCartWizard), 9},
      {HasWindow(m_pCartVerifySheet), kCallerCartVerify},
      {HasWindow(m_pCartChangeSheet), kCallerCartChange},
      {HasWindow(m_pTabSheet), kCallerWindow},
      {HasWindow(m_pAlignWizard), kCallerAlignWizard},
      {HasWindow(m_pPrintPropertiesDlg), 11},
      {HasWindow(m_pCleanWizard), kCallerCleanWizard},
      {HasWindow(m_pCleanRollersDlg), kCallerCleanRollers},
      {HasWindow(m_pNetworkOptionsDlg), 22},
      {HasWindow(m_pCalibrationDlg), kCallerCalibration},
      {m_pInkReorderDlg != nullptr, kCallerInkReorder},
      {HasWindow(m_pPlovaWizard), kCallerPlovaWizard},
      {HasWindow(m_pRegistrationDlg), kCallerRegistration},
      {m_pRegReminderDlg != nullptr, kCallerRegReminder},
      {m_pPlovaReminderDlg != nullptr, kCallerPlovaReminder},
      {m_pDiagnosticSteps != nullptr, 18},
      {m_pPlovaParticipateDlg != nullptr, kCallerPlovaParticipate},
      {m_pPrintOptionFlagsDlg != nullptr, 13},
  };
  BOOL result = TRUE;
  for (const auto& row : rows)
    if (row.open && row.caller != nCallerId) result = FALSE;
  return result;
}

void CQWATabDlg::ShutDown(int nCallerId) {
  if (!CanShutDown(nCallerId) || !m_pfnCallback) return;
  (g_pQWATabDlg ? g_pQWATabDlg : this)->DoCallback(CBNotifyQWAClosed, nullptr, 0, 0);
  if (CQWATabDlg* window = theCQWATabDlg) {
    theCQWATabDlg = nullptr;
    RetireWindowObject(window);
  }
  ReleaseResourceDll();
  g_QWASpy.OutputData(CString("Shutting down QWA"));
  g_QWASpy.OutputData(nCallerId);
}

void CQWATabDlg::OnClose() {
  QWAObjectsInUse in_use;
  DestroyWindow();
  ShutDown(kCallerWindow);
}

void CQWATabDlg::SaveForegroundLockTimeout() {
  DWORD timeout = 0;
  if (!::SystemParametersInfoA(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0)) return;
  // A second save would keep the 0 of the first.
  if (!m_bLockTimeoutSaved) m_dwSavedLockTimeout = timeout;
  m_bLockTimeoutSaved = 1;
  ::SystemParametersInfoA(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, 0);
}

void CQWATabDlg::RestoreForegroundLockTimeout() {
  // Only a value that was kept is given back: a window that never took the lock leaves the
  // system's own in force.
  if (!m_bLockTimeoutSaved) return;
  m_bLockTimeoutSaved = 0;
  ::SystemParametersInfoA(SPI_SETFOREGROUNDLOCKTIMEOUT, 0,
                          reinterpret_cast<PVOID>(static_cast<ULONG_PTR>(m_dwSavedLockTimeout)), 0);
}

BOOL CQWATabDlg::DestroyWindow() {
  m_bDestroying = 1;
  RestoreForegroundLockTimeout();
  return CDialog::DestroyWindow();
}

void CQWATabDlg::OnDestroy() {
  QWAObjectsInUse in_use;
  // The system's foreground lock comes back with the window's end.
  RestoreForegroundLockTimeout();
  CDialog::OnDestroy();
  if (!m_bDestroying) ShutDown(kCallerWindow);
  m_bDestroying = 0;
}

void CQWATabDlg::CloseAssistant() {
  if (auto* window = dynamic_cast<CQWATabDlg*>(g_pQWATabDlg)) window->OnClose();
}

void CQWATabDlg::ApplyCommSettingsAndClose() {
  SaveCommSettings(1);
  CloseAssistant();
}

void CQWATabDlg::RestoreCommSettingsAndClose() {
  SaveCommSettings(0);
  CloseAssistant();
}

// ---- The object's lifetime -------------------------------------------------------------------

namespace {

UINT_PTR g_nDeleteTimer = 0;

void DeleteRetired() {
  if (g_nDeleteTimer) ::KillTimer(nullptr, std::exchange(g_nDeleteTimer, 0));
  // Deleting one may retire others (its sub-windows' ends): those go in this pass too.
  ++g_nObjectsInUse;
  while (!Retired().empty()) {
    CQWATabDlg* window = Retired().back();
    Retired().pop_back();
    delete window;
  }
  --g_nObjectsInUse;
}

// Fires once the handler that retired an object outside any export has returned to the loop.
void CALLBACK DeleteRetiredProc(HWND, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(nullptr, id);
  if (id == g_nDeleteTimer) g_nDeleteTimer = 0;
  if (g_nObjectsInUse == 0) DeleteRetired();
}

}  // namespace

void RetireWindowObject(CQWATabDlg* window) {
  if (!window) return;
  if (theCQWATabDlg == window) theCQWATabDlg = nullptr;
  if (std::find(Retired().begin(), Retired().end(), window) != Retired().end()) return;
  // Its windows go at once; the object stays for the code still running on it: the export or
  // loop that uses it, or else the message handler that retired it.
  // Through the window's own DestroyWindow: an end that is not a user's close tells no one.
  if (HasWindow(window)) window->DestroyWindow();
  Retired().push_back(window);
  if (g_nObjectsInUse == 0 && g_nDeleteTimer == 0)
    g_nDeleteTimer = ::SetTimer(nullptr, 0, 0, &DeleteRetiredProc);
}

QWAObjectsInUse::QWAObjectsInUse() {
  ++g_nObjectsInUse;
}

QWAObjectsInUse::~QWAObjectsInUse() {
  if (--g_nObjectsInUse > 0) return;
  DeleteRetired();
}
