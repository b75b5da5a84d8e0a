#include "engine/actions/monitor_action.h"

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <vector>

#include <winspool.h>

#include "engine/actions/port_action.h"
#include "engine/drivers/driver_component.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/service_control.h"
#include "engine/foundation/system_path.h"
#include "engine/logs/uninstall_log.h"

namespace {

// Each action of a "Monitor" line counts this much on the progress gauge.
constexpr std::uint32_t kMonitorWeight = 5;
// How long the spooler stays stopped before it is started again, so that it
// lets go of the monitor's DLL.
constexpr DWORD kSpoolerRestartPauseMs = 2000;

// The printers as PRINTER_INFO_2A records, asked size first; false with the
// error when the second call fails. No printers: an empty buffer and true.
bool EnumPrinterRecords(DWORD flags, std::vector<BYTE>& buffer, DWORD& count, DWORD& error) {
  DWORD needed = 0;
  count = 0;
  error = 0;
  EnumPrintersA(flags, nullptr, 2, nullptr, 0, &needed, &count);
  buffer.assign(needed, 0);
  count = 0;
  if (!EnumPrintersA(flags, nullptr, 2, buffer.empty() ? nullptr : buffer.data(), needed, &needed,
                     &count)) {
    error = GetLastError();
    return false;
  }
  return true;
}

}  // namespace

MonitorAction::MonitorAction(ActionParams& params) {
  FitActionParams(params, 4);
  mWeight = kMonitorWeight;
  mListIndex = -1;
  mMonitorName = params[1];
  const CStdString& mode = params[0];
  if (mode.EqualsNoCase("Create")) {
    mType = kCreate;
    mDllName = params[2];
    mEnvironment = params[3];
  } else if (mode.EqualsNoCase("Delete")) {
    mType = kDelete;
  } else if (mode.EqualsNoCase("Associate")) {
    mType = kAssociate;
    mListIndex = std::atoi(params[2].c_str());
  } else if (mode.EqualsNoCase("Disassociate")) {
    mType = kDisassociate;
    mListIndex = std::atoi(params[2].c_str());
  } else {
    mType = kNone;
  }
  params.clear();
}

bool MonitorAction::Perform() {
  const DWORD level = OSInfo().Is2KOrLater() ? 6 : 3;
  switch (mType) {
    case kCreate:
      return create();
    case kDelete:
      deletePortMonitor();
      return true;
    case kAssociate:
      associate(level, false);
      checkBidi();
      return true;
    case kDisassociate:
      associate(level, true);
      return true;
    default:
      return true;
  }
}

bool MonitorAction::IsEqual(Action&) {
  return false;
}

bool MonitorAction::monitorExists(const CStdString& name) {
  DWORD needed = 0, count = 0;
  EnumMonitorsA(nullptr, 1, nullptr, 0, &needed, &count);
  if (needed == 0) {
    const DWORD error = GetLastError();
    GetDebugLog() << "MonitorAction::MonitorExists: First call to EnumMonitors "
                     "failed with code "
                  << error << std::endl;
    return false;
  }
  std::vector<BYTE> buffer(needed);
  if (!EnumMonitorsA(nullptr, 1, buffer.data(), needed, &needed, &count)) {
    const DWORD error = GetLastError();
    GetDebugLog() << "MonitorAction::monitorExists: Call to EnumMonitors() "
                     "failed. Error code: "
                  << error << std::endl;
    return false;
  }
  const auto* monitors = reinterpret_cast<const MONITOR_INFO_1A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i)
    if (monitors[i].pName && std::strcmp(monitors[i].pName, name.c_str()) == 0) return true;
  return false;
}

bool MonitorAction::create() {
  if (monitorExists(mMonitorName)) return true;
  MONITOR_INFO_2A info{};
  info.pName = const_cast<LPSTR>(mMonitorName.c_str());
  info.pEnvironment = mEnvironment.IsEmpty() ? nullptr : const_cast<LPSTR>(mEnvironment.c_str());
  info.pDLLName = const_cast<LPSTR>(mDllName.c_str());
  if (!AddMonitorA(nullptr, 2, reinterpret_cast<LPBYTE>(&info))) {
    const DWORD error = GetLastError();
    GetDebugLog() << "MonitorAction::Perform: Call to AddMonitor failed. Error Code: " << error
                  << std::endl;
    return false;
  }
  return true;
}

bool MonitorAction::isOurDriver(const CStdString& driver, std::int32_t list_index, bool removing) {
  if (IsModelInDriverList(driver, GetUninstallLog(), list_index)) return true;
  if (removing && DriversIni::IsDriverName(driver, nullptr, nullptr)) return true;
  PathObject unst = GetSystemPath(SystemPath::kInstallRoot);
  unst.AppendDirectory("Install");
  unst.AppendDirectory("Config");
  unst.SetFileName(kDriverUnstIniName);
  if (!FileOp::Exists(unst)) return false;
  DriversIni list(unst.GetFullPath());
  if (!list.IsDriverName(driver)) return false;
  const std::int32_t level = list.GetNWLevel(driver);
  return level == list_index || (level == 0 && list_index == -1);
}

bool MonitorAction::associate(DWORD level, bool removing) {
  DWORD needed = 0, count = 0;
  EnumPrinterDriversA(nullptr, nullptr, level, nullptr, 0, &needed, &count);
  if (needed == 0) return false;
  std::vector<BYTE> buffer(needed);
  if (!EnumPrinterDriversA(nullptr, nullptr, level, buffer.data(), needed, &needed, &count)) {
    const DWORD error = GetLastError();
    GetDebugLog() << "MonitorAction::associate: EnumPrinterDrivers failed with code " << error
                  << std::endl;
    return false;
  }
  // Levels 3 and 6 begin alike, the monitor's name among the common fields.
  const size_t stride = level == 6 ? sizeof(DRIVER_INFO_6A) : sizeof(DRIVER_INFO_3A);
  for (DWORD i = 0; i < count; ++i) {
    BYTE* record = buffer.data() + i * stride;
    auto* driver = reinterpret_cast<DRIVER_INFO_3A*>(record);
    if (!driver->pName || !isOurDriver(driver->pName, mListIndex, removing)) continue;
    const bool carries = driver->pMonitorName && mMonitorName.EqualsNoCase(driver->pMonitorName);
    if (!removing) {
      if (carries) continue;
      driver->pMonitorName = const_cast<LPSTR>(mMonitorName.c_str());
    } else {
      if (!carries) continue;
      driver->pMonitorName = nullptr;
    }
    // A driver that cannot be re-added keeps its old record; the others still
    // go on.
    DriverComponent::UpdatePrinterDriver(record, level);
  }
  return true;
}

bool MonitorAction::checkBidi() {
  const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  DWORD needed = 0, count = 0;
  EnumPrintersA(flags, nullptr, 2, nullptr, 0, &needed, &count);
  if (needed == 0) return true;
  std::vector<BYTE> buffer(needed);
  if (!EnumPrintersA(flags, nullptr, 2, buffer.data(), needed, &needed, &count)) {
    const DWORD error = GetLastError();
    GetDebugLog() << "MonitorAction::checkBidi: EnumPrinters returned: " << error << std::endl;
    return true;
  }
  auto* printers = reinterpret_cast<PRINTER_INFO_2A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i) {
    PRINTER_INFO_2A& printer = printers[i];
    if (!printer.pDriverName || !isOurDriver(printer.pDriverName, mListIndex, false)) continue;
    const CStdString name = printer.pPrinterName ? printer.pPrinterName : "";
    PRINTER_DEFAULTSA defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE handle = nullptr;
    if (!OpenPrinterA(const_cast<LPSTR>(name.c_str()), &handle, &defaults)) {
      const DWORD error = GetLastError();
      GetDebugLog() << "MonitorAction::checkBidi: OpenPrinter of printer " << name
                    << " failed with code " << error << std::endl;
      continue;
    }
    printer.Attributes |= PRINTER_ATTRIBUTE_ENABLE_BIDI;
    if (!SetPrinterA(handle, 2, reinterpret_cast<LPBYTE>(&printer), 0)) {
      const DWORD error = GetLastError();
      GetDebugLog() << "MonitorAction::checkBidi: SetPrinter of printer " << name
                    << " failed with code " << error << std::endl;
    }
    ClosePrinter(handle);
  }
  return true;
}

bool MonitorAction::deletePortMonitor() {
  {
    SpoolerControl spooler;
    spooler.StopPrinting();
    Sleep(kSpoolerRestartPauseMs);
    spooler.StartPrinting();
  }
  std::vector<BYTE> printer_buffer;
  DWORD printer_count = 0, error = 0;
  if (!EnumPrinterRecords(PRINTER_ENUM_LOCAL, printer_buffer, printer_count, error)) {
    GetDebugLog() << "MonitorAction::deletePortMonitor: EnumPrinters failed with error " << error
                  << std::endl;
    return false;
  }
  const auto* printers = reinterpret_cast<const PRINTER_INFO_2A*>(printer_buffer.data());
  DWORD port_count = 0;
  std::vector<BYTE> port_buffer;
  if (DWORD code = PortAction::OurEnumPorts(port_count, port_buffer)) {
    GetDebugLog() << "MonitorAction::deletePortMonitor: EnumPorts failed with error " << code
                  << std::endl;
    return false;
  }
  const auto* ports = reinterpret_cast<const PORT_INFO_2A*>(port_buffer.data());
  bool kept = false;
  for (DWORD i = 0; i < port_count && !kept; ++i) {
    const PORT_INFO_2A& port = ports[i];
    if (!port.pPortName || !port.pDescription || !mMonitorName.EqualsNoCase(port.pDescription))
      continue;
    for (DWORD p = 0; p < printer_count && !kept; ++p)
      kept = printers[p].pPortName && std::strcmp(printers[p].pPortName, port.pPortName) == 0;
    if (kept) break;
    if (!DeletePortA(nullptr, nullptr, port.pPortName)) {
      const DWORD error = GetLastError();
      GetDebugLog() << "MonitorAction::deletePortMonitor: DeletePort of port " << port.pPortName
                    << " failed with error code " << error << std::endl;
      return false;
    }
  }
  // A port still printed to keeps its monitor.
  if (kept) return false;
  const char* environment = OSInfo().IsX64() ? "Windows x64" : "Windows NT x86";
  if (!DeleteMonitorA(nullptr, const_cast<LPSTR>(environment),
                      const_cast<LPSTR>(mMonitorName.c_str()))) {
    const DWORD code = GetLastError();
    if (code != ERROR_UNKNOWN_PRINT_MONITOR) {
      GetDebugLog() << "MonitorAction::deletePortMonitor: DeleteMonitor of " << mMonitorName
                    << " failed with code " << code << std::endl;
      return false;
    }
  }
  return true;
}
