// The assistant window's stand-in for the maintenance windows' tests.
#include "maintenance_host/maintenance_host.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "assistant/qwa_globals.h"
#include "assistant/resource_ids.h"
#include "utilities/ini_file.h"
#include "winreg.h"
#include "maintenance_host/maintenance_machine.h"

namespace maintenance_host {

namespace {

// Plays the assistant window toward its sub-windows: the constructor loads the module set and
// makes its resources current, and the destructor undoes both. In between, sub-windows call in
// through the virtual methods, which write the call into public vectors and answer from public
// queues or maps that a test fills beforehand. The per-printer registry writers go through one
// lookup of the printer's product key. A scan-back alignment print sets a global flag that the
// printer-state check later reads to pick its message.
typedef void (*InitResourceChainFn)();

// The buffer made with this size gets one extra zeroed byte, so a path of the full 256 characters
// still ends in a null.
constexpr int kModulePathSize = 256;

// Takes a raw image of a whole Record, so the data must point to at least sizeof(Record) bytes.
// Null gives an empty vector, which a test can tell from a zeroed record.
template <class Record>
std::vector<BYTE> RecordBytes(const void* data) {
  if (!data) return {};
  const BYTE* bytes = static_cast<const BYTE*>(data);
  return std::vector<BYTE>(bytes, bytes + sizeof(Record));
}

}  // namespace

// The load order matters: the folder of the resource DLL is worked out from the path of the
// assistant's module, which must already be in the process for GetModuleHandleA to find it.
MaintenanceHost::MaintenanceHost() {
  m_PrinterName = kPrinter;
  m_PortInfo.iPortType = 1;
  m_PortInfo.iBidiLevel = 1;
  std::strcpy(m_PortInfo.SerialNumber, "SN1");
  m_InkInfo.InkStyle = 2;

  // As the assistant loads them: its resource DLL beside its own module, its bitmap DLL by the
  // DLL search, joined to the resource chain when it can be.
  m_hAssistant = ::LoadLibraryA((std::string(kDriverFolder) + "\\" + kAssistantDll).c_str());
  const CString own_name = QWAStringSetting("IDO_QWA_DLL");
  char own_path[kModulePathSize + 1] = {};
  ::GetModuleFileNameA(::GetModuleHandleA(own_name), own_path, kModulePathSize);
  CString folder = own_path;
  // Cutting the module name off the full path keeps the trailing backslash: with the name
  // "zarnlpa.dll", 11 characters go and "...\x64\3\" is left, ready for the next file name. A path
  // shorter than the name gives an empty folder, not a negative length.
  folder = folder.Left(std::max(0, folder.GetLength() - own_name.GetLength()));
  m_hResources = ::LoadLibraryA(folder + QWAStringSetting("IDO_QWA_RESDLL"));
  m_hBitmaps = AfxLoadLibrary(QWAStringSetting("IDO_QWA_BMPDLL"));
  if (m_hBitmaps) {
    if (auto init = reinterpret_cast<InitResourceChainFn>(
            ::GetProcAddress(m_hBitmaps, "InitResourceChain")))
      init();
  }
  // Saved before the switch so that the destructor can put back the handle that was current.
  m_hSavedResource = AfxGetResourceHandle();
  if (m_hResources) AfxSetResourceHandle(m_hResources);
  // No parent and no WS_VISIBLE make this a hidden top-level window.
  CreateEx(0, "Static", m_PrinterName, WS_POPUP, 0, 0, 100, 60, nullptr, nullptr);
}

// The window goes first and the saved resource handle is restored before the libraries are freed;
// otherwise the current resource handle would name an unloaded module.
MaintenanceHost::~MaintenanceHost() {
  if (m_hWnd) DestroyWindow();
  AfxSetResourceHandle(m_hSavedResource);
  if (m_hBitmaps) AfxFreeLibrary(m_hBitmaps);
  if (m_hResources) ::FreeLibrary(m_hResources);
  if (m_hAssistant) ::FreeLibrary(m_hAssistant);
}

std::vector<int> MaintenanceHost::Codes() const {
  std::vector<int> codes;
  for (const HostCall& call : m_Calls) codes.push_back(call.code);
  return codes;
}

// The call is logged before m_OnCallback runs, so calls made by a re-entering hook follow it in
// m_Calls. The answer is picked after the hook, which can therefore still queue a status or change
// the session answer for this same call.
int MaintenanceHost::DoCallback(int nCode, void* pData, DWORD b, DWORD c) {
  g_QWASpy.OutputData(CString("CQWATabDlg::DoCallback()"));
  g_QWASpy.OutputData(nCode);
  HostCall call{nCode, b, c, {}, {}};
  if (nCode == CBSendFile && pData) call.file = static_cast<const char*>(pData);
  if (nCode == CBSendBytes && pData) {
    const BYTE* bytes = static_cast<const BYTE*>(pData);
    // For this code b is the byte count of the buffer at pData.
    call.bytes.assign(bytes, bytes + b);
  }
  if (nCode == CBSendAlignment) call.bytes = RecordBytes<ALIGNINFO>(pData);
  if (nCode == CBInstallCarts || nCode == CBResetChangeCount)
    call.bytes = RecordBytes<INKINFO>(pData);
  m_Calls.push_back(call);
  if (m_OnCallback) m_OnCallback(nCode);

  if (nCode == CBOpenSession) return m_nOpenSessionAnswer;
  if (nCode == CBGetStatus) {
    // With a null record the queued status stays for the next request.
    if (m_Statuses.empty() || !pData) return 0;
    const QueuedStatus status = m_Statuses.front();
    m_Statuses.pop_front();
    auto* record = static_cast<STATUSINFO*>(pData);
    record->iStatus = status.iStatus;
    // The caller receives a pointer into the host, not its own ink record: the next status answer
    // overwrites what an earlier one pointed at, and the pointer must not outlive the host.
    m_HostInk = status.ink;
    record->lpInk = &m_HostInk;
    return 1;
  }
  return 0;
}

BOOL MaintenanceHost::CanShutDown(int nCallerId) {
  return OnlySubWindowsOf(nCallerId);
}

// Each request is noted, even a refused one. When allowed, the closing callback runs before the id
// enters m_ShutDowns, so a hook on that callback does not see it there yet.
void MaintenanceHost::ShutDown(int nCallerId) {
  m_AskedShutDowns.push_back(nCallerId);
  if (!CanShutDown(nCallerId)) return;
  DoCallback(CBNotifyQWAClosed, nullptr, 0, 0);
  m_ShutDowns.push_back(nCallerId);
  g_QWASpy.OutputData(CString("Shutting down QWA"));
  g_QWASpy.OutputData(nCallerId);
}

int MaintenanceHost::PrintTheAlignment(int nFromAutoPage, int nAutoChosen) {
  m_AlignmentPrints.emplace_back(nFromAutoPage, nAutoChosen);
  QueuedAlignment answer;
  if (!m_Alignments.empty()) {
    answer = m_Alignments.front();
    m_Alignments.pop_front();
  }
  // The flag is only ever raised here; an answer without scan-back leaves it as it was.
  if (answer.scan_back) g_bScanBackAlignment = 1;
  return answer.type;
}

// The call is recorded before the key is looked up, so the log shows it even when nothing reaches
// the registry.
void MaintenanceHost::SetPrinterRegFlag(CString strValueName, DWORD dwValue,
                                        CString strPrinterName) {
  m_RegistryCalls.push_back("SetPrinterRegFlag " + std::string(strValueName) + " " +
                            std::to_string(dwValue) + " " + std::string(strPrinterName));
  HKEY key = OpenProductKey(strPrinterName);
  if (!key) return;
  ::RegSetValueExA(key, strValueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                   sizeof dwValue);
  ::RegCloseKey(key);
}

void MaintenanceHost::SetSystemDateValue(CString strValueName, CString strPrinterName) {
  m_RegistryCalls.push_back("SetSystemDateValue " + std::string(strValueName) + " " +
                            std::string(strPrinterName));
  HKEY key = OpenProductKey(strPrinterName);
  if (!key) return;
  SYSTEMTIME now{};
  ::GetSystemTime(&now);
  char date[16] = {};
  // Month and day are padded to two digits, in UTC: 7 March 2024 gives "03072024", stored with its
  // null as 9 bytes.
  std::snprintf(date, sizeof date, "%02u%02u%u", static_cast<unsigned>(now.wMonth),
                static_cast<unsigned>(now.wDay), static_cast<unsigned>(now.wYear));
  const DWORD size = static_cast<DWORD>(std::strlen(date) + 1);
  // A refused write is tried once more.
  for (int attempt = 0; attempt < 2; ++attempt)
    if (::RegSetValueExA(key, strValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(date), size) ==
        ERROR_SUCCESS)
      break;
  ::RegCloseKey(key);
}

void MaintenanceHost::DeletePrinterRegValue(CString strValueName, CString strPrinterName) {
  m_RegistryCalls.push_back("DeletePrinterRegValue " + std::string(strValueName) + " " +
                            std::string(strPrinterName));
  HKEY key = OpenProductKey(strPrinterName);
  if (!key) return;
  ::RegDeleteValueA(key, strValueName);
  ::RegCloseKey(key);
}

// Two steps: the printer's driver data gives the original friendly name, and that name completes
// the product key's path. The key is opened, never created, and the caller must close it.
HKEY MaintenanceHost::OpenProductKey(const CString& strPrinterName) {
  // The product key is named by the printer's original friendly name, as the assistant finds it.
  const CString driver_data = "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\" +
                              strPrinterName + "\\PrinterDriverData";
  HKEY data = nullptr;
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, driver_data, 0, KEY_READ, &data) != ERROR_SUCCESS)
    return nullptr;
  char friendly[257] = {};
  // One byte is held back, so a stored name without a terminator still ends in the buffer's last
  // zero. A name over 256 bytes fails the read and gives null.
  DWORD size = sizeof friendly - 1;
  DWORD type = 0;
  const LONG read = ::RegQueryValueExA(data, "OriginalFriendlyName", nullptr, &type,
                                       reinterpret_cast<BYTE*>(friendly), &size);
  ::RegCloseKey(data);
  if (read != ERROR_SUCCESS) return nullptr;
  HKEY key = nullptr;
  // No separator is added, so the setting has to end in a backslash.
  const CString path = QWAStringSetting("IDO_WINNT_SUBKEY") + friendly;
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    return nullptr;
  return key;
}

void MaintenanceHost::WriteRegValueToModel(CString strValueName, CString strText) {
  m_RegistryCalls.push_back("WriteRegValueToModel " + std::string(strValueName) + " " +
                            std::string(strText));
  // As the assistant window does: a text value under the model's supplies key, a refused write
  // dropped.
  const CString path =
      QWAStringSetting("IDO_VARO_SUPPLIES_REG_PATH") + QWAStringSetting("IDO_PRINTER_MODEL");
  HKEY key = nullptr;
  // Unlike the product key, this key is created when it is missing.
  if (::RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  ::RegSetValueExA(key, strValueName, 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(static_cast<const char*>(strText)),
                   static_cast<DWORD>(strText.GetLength() + 1));
  ::RegCloseKey(key);
}

// Returns 1 when there is nothing to report and 0 after a box was shown. The port type counts only
// when no listed status matched: status 6 with the power-off setting not 1 returns 1 even on port
// type 9.
int MaintenanceHost::CheckPrinterState() {
  const int status = m_InfoStruct.iStatus;
  UINT message = 0;
  if (status == 2 || status == 4)
    message = g_bScanBackAlignment ? IDS_STATE_BUSY_SCANBACK : IDS_STATE_BUSY;
  else if (status == 3)
    message = IDS_STATE_ERROR;
  else if (status == 8)
    message = IDS_STATE_OFFLINE;
  else if (status == 7)
    message = IDS_STATE_STATUS7;
  else if (status == 6)
    message = g_QWAProduct.CompareSetting("IDO_SUPPORT_POWEROFFALERTDLG", DWORD{1})
                  ? IDS_STATE_POWER_OFF
                  : 0;
  else if (status == 10)
    message = IDS_STATE_STATUS10;
  else if (m_PortInfo.iPortType == 9)
    message = IDS_STATE_NO_CONNECTION;
  if (!message) return 1;
  // Noted before the box opens, since MessageBoxA blocks until it is answered.
  m_StateMessages.push_back(message);
  CString text;
  text.LoadString(message);
  ::MessageBoxA(nullptr, text, m_PrinterName, MB_OK);
  return 0;
}

CString MaintenanceHost::GetPreloadCustomValue(CString strKeyName, CString strSectionName) {
  char system[MAX_PATH] = {};
  ::GetSystemDirectoryA(system, sizeof system);
  const CString path = CString(system) + "\\" + QWAStringSetting("IDO_PLC_FILENAME");
  QvxIniFile ini;
  return ini.ReadINI(path, strKeyName, strSectionName);
}

// Answers come from m_PrinterFlags by value name alone; the printer name is just recorded. A flag
// written by SetPrinterRegFlag goes to the registry and does not change the answer here.
int MaintenanceHost::GetPrinterRegFlag(CString strValueName, CString strPrinterName) {
  m_RegistryCalls.push_back("GetPrinterRegFlag " + std::string(strValueName) + " " +
                            std::string(strPrinterName));
  const auto flag = m_PrinterFlags.find(std::string(strValueName));
  return flag == m_PrinterFlags.end() ? 2 : flag->second;
}

// A missing key, a missing value and a text over 260 bytes all give an empty string, the same as a
// stored empty text.
CString MaintenanceHost::GetAnyRegKeyValue(CString strKeyPath, CString strValueName) {
  HKEY key = nullptr;
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, strKeyPath, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    return CString();
  char text[MAX_PATH + 1] = {};
  DWORD size = MAX_PATH;
  DWORD type = 0;
  const LONG read =
      ::RegQueryValueExA(key, strValueName, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
  ::RegCloseKey(key);
  return read == ERROR_SUCCESS ? CString(text) : CString();
}

// Removes one value and leaves the key itself. Neither this nor GetAnyRegKeyValue adds a line to
// m_RegistryCalls.
void MaintenanceHost::DeleteAnyRegKey(CString strKeyPath, CString strValueName) {
  HKEY key = nullptr;
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, strKeyPath, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    return;
  ::RegDeleteValueA(key, strValueName);
  ::RegCloseKey(key);
}

}  // namespace maintenance_host
