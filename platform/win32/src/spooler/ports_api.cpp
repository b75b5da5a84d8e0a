// Ports and port monitors: listing them, adding and deleting ports and monitors, the
// monitors' configuration channel (XcvData), and the print processors.
#include <cstring>
#include <deque>
#include <mutex>

#include "platform/machine.h"
#include "platform/paths.h"
#include "platform/testing/spooler_testing.h"
#include "platform/text.h"
#include "spooler_internal.h"
#include "tcpxcv.h"

namespace platform::spooler {
namespace {

struct PortRecord {
  std::string name, monitor, description;
  DWORD type = PORT_TYPE_WRITE;
};

std::vector<PortRecord> ReadPorts(Reg& reg) {
  std::vector<PortRecord> ports;
  auto root = reg.Find(reg.Lm(), kMonitorsKey);
  if (!root) return ports;
  for (const std::string& monitor : reg.Subkeys(*root)) {
    if (EqualNoCaseAnsi(monitor, kLocalMonitor)) {
      if (auto local = reg.Find(reg.Lm(), kLocalPortsKey))
        for (const Reg::Value& v : reg.Values(*local))
          ports.push_back({v.name, monitor, kLocalMonitor, PORT_TYPE_WRITE});
      continue;
    }
    auto list = reg.Find(*root, monitor + "\\Ports");
    if (!list) continue;
    for (const std::string& port : reg.Subkeys(*list)) {
      auto key = reg.Find(*list, port);
      ports.push_back({port, monitor, key ? reg.SzOr(*key, "Description", monitor) : monitor,
                       PORT_TYPE_WRITE | PORT_TYPE_READ});
    }
  }
  return ports;
}

std::mutex& DialogMutex() {
  static std::mutex mutex;
  return mutex;
}
std::deque<std::string>& DialogAnswers() {
  static std::deque<std::string> answers;
  // Answers meant for one machine's test do not reach the next machine's.
  static const bool hooked = [] {
    OnMachineReset([] {
      std::lock_guard lock(DialogMutex());
      answers.clear();
    });
    return true;
  }();
  (void)hooked;
  return answers;
}

// The port name the monitor's "add port" dialog gets from the user; none: cancelled.
std::optional<std::string> AskPortName() {
  std::lock_guard lock(DialogMutex());
  if (DialogAnswers().empty()) return std::nullopt;
  std::string name = DialogAnswers().front();
  DialogAnswers().pop_front();
  return name;
}

bool ValidPortName(std::string_view name) {
  return !name.empty() && name.size() < 64 && name.find_first_of("\\,") == std::string_view::npos;
}

// Adds a port to a monitor in one transaction; ERROR_ALREADY_EXISTS for a port of any
// monitor of that name.
DWORD AddPortChecked(const std::string& monitor, const std::string& port,
                     const std::function<void(Reg&, std::int64_t)>& extra = {}) {
  if (!ValidPortName(port)) return ERROR_INVALID_NAME;
  return Write([&](Reg& reg) -> DWORD {
    if (!MonitorExists(reg, monitor)) return ERROR_UNKNOWN_PRINT_MONITOR;
    if (PortMonitor(reg, port)) return ERROR_ALREADY_EXISTS;
    AddPortRecord(reg, monitor, port);
    if (extra)
      extra(reg,
            reg.Ensure(reg.Lm(), std::string(kMonitorsKey) + "\\" + monitor + "\\Ports\\" + port));
    return 0;
  });
}

DWORD DeletePortChecked(const std::string& port, const std::string& only_monitor = "") {
  return Write([&](Reg& reg) -> DWORD {
    auto monitor = PortMonitor(reg, port);
    if (!monitor || (!only_monitor.empty() && !EqualNoCaseAnsi(*monitor, only_monitor)))
      return ERROR_UNKNOWN_PORT;
    if (PortInUse(reg, port)) return ERROR_BUSY;
    DeletePortRecord(reg, *monitor, port);
    return 0;
  });
}

// What a monitor answers on its configuration channel.
DWORD MonitorCommand(const std::string& monitor, const std::string& command, const BYTE* in,
                     DWORD in_size, BYTE* out, DWORD out_size, DWORD* out_needed,
                     ACCESS_MASK access) {
  const bool tcp = EqualNoCaseAnsi(monitor, kTcpMonitor);
  auto name_in = [&](std::size_t max_chars) {
    return WideToAnsi(reinterpret_cast<const WCHAR*>(in),
                      std::min<std::size_t>(max_chars, in ? in_size / 2 : 0));
  };
  auto answer = [&](const std::string& bytes) -> DWORD {
    *out_needed = static_cast<DWORD>(bytes.size());
    if (!out || out_size < bytes.size()) return ERROR_INSUFFICIENT_BUFFER;
    std::memcpy(out, bytes.data(), bytes.size());
    return 0;
  };
  if (command == "AddPort" || command == "DeletePort") {
    if (!(access & SERVER_ACCESS_ADMINISTER)) return ERROR_ACCESS_DENIED;
    if (!in) return ERROR_INVALID_PARAMETER;
  }
  if (command == "AddPort") {
    if (!tcp) return AddPortChecked(monitor, name_in(in_size / 2));
    if (in_size < sizeof(PORT_DATA_1)) return ERROR_INVALID_PARAMETER;
    PORT_DATA_1 data;
    std::memcpy(&data, in, sizeof data);
    if (data.dwVersion != 1 || data.cbSize != sizeof(PORT_DATA_1)) return ERROR_INVALID_LEVEL;
    const std::string port = WideToAnsi(data.sztPortName, 64);
    return AddPortChecked(monitor, port, [&](Reg& reg, std::int64_t key) {
      reg.SetDword(key, "Protocol", data.dwProtocol);
      reg.SetDword(key, "Version", data.dwVersion);
      reg.SetSz(key, "HostName", WideToAnsi(data.sztHostAddress, 49));
      reg.SetSz(key, "IPAddress", WideToAnsi(data.sztIPAddress, 16));
      reg.SetSz(key, "HWAddress", "");
      reg.SetDword(key, "PortNumber", data.dwPortNumber);
      reg.SetSz(key, "SNMP Community", WideToAnsi(data.sztSNMPCommunity, 33));
      reg.SetDword(key, "SNMP Enabled", data.dwSNMPEnabled);
      reg.SetDword(key, "SNMP Index", data.dwSNMPDevIndex);
      reg.SetSz(key, "Queue", WideToAnsi(data.sztQueue, 33));
      reg.SetDword(key, "Double Spool", data.dwDoubleSpool);
    });
  }
  if (command == "DeletePort") {
    // Both the local monitor's bare name and DELETE_PORT_DATA_1 begin with the port's name.
    return DeletePortChecked(name_in(64), monitor);
  }
  if (command == "PortExists") {
    bool exists = false;
    if (DWORD e = Read([&](Reg& reg) -> DWORD {
          exists = PortMonitor(reg, name_in(in_size / 2)).has_value();
          return 0;
        }))
      return e;
    const DWORD value = exists;
    return answer(std::string(reinterpret_cast<const char*>(&value), sizeof value));
  }
  if (command == "MonitorUI") {
    const std::u16string dll = AnsiToWide(tcp ? "tcpmonui.dll" : "localui.dll") + u'\0';
    return answer(std::string(reinterpret_cast<const char*>(dll.data()), dll.size() * 2));
  }
  return ERROR_INVALID_PARAMETER;
}

std::mutex& XcvMutex() {
  static std::mutex mutex;
  return mutex;
}
testing::XcvCall& LastXcv() {
  static testing::XcvCall call;
  // One machine's call is not the next machine's.
  static const bool hooked = [] {
    OnMachineReset([] {
      std::lock_guard lock(XcvMutex());
      call = {};
    });
    return true;
  }();
  (void)hooked;
  return call;
}

void RecordXcv(const std::string& command, const BYTE* in, DWORD in_size) {
  testing::XcvCall& last = LastXcv();
  std::lock_guard lock(XcvMutex());
  last.command = command;
  last.input = in ? std::string(reinterpret_cast<const char*>(in), in_size) : std::string();
}

}  // namespace

namespace testing {

XcvCall LastXcvData() {
  XcvCall& last = LastXcv();
  std::lock_guard lock(XcvMutex());
  return last;
}

void AnswerAddPortDialog(const std::string& port_name) {
  std::lock_guard lock(DialogMutex());
  DialogAnswers().push_back(port_name);
}

void ForgetDialogAnswers() {
  std::lock_guard lock(DialogMutex());
  DialogAnswers().clear();
}

}  // namespace testing
}  // namespace platform::spooler

using namespace platform::spooler;
using platform::EqualNoCaseAnsi;

extern "C" {

BOOL WINAPI EnumPortsA(LPSTR pName, DWORD Level, LPBYTE pPort, DWORD cbBuf, LPDWORD pcbNeeded,
                       LPDWORD pcReturned) {
  if (Refused("EnumPortsA")) return FALSE;
  if (!IsLocalServer(pName)) return Fail(RPC_S_SERVER_UNAVAILABLE);
  if (Level != 1 && Level != 2) return Fail(ERROR_INVALID_LEVEL);
  std::vector<PortRecord> ports;
  DWORD error = Read([&](Reg& reg) -> DWORD {
    ports = ReadPorts(reg);
    return 0;
  });
  if (error) return Fail(error);
  Answer answer(Level == 1 ? sizeof(PORT_INFO_1A) : sizeof(PORT_INFO_2A));
  for (const PortRecord& p : ports) {
    if (Level == 1) {
      answer.Add(PORT_INFO_1A{});
      answer.Text(offsetof(PORT_INFO_1A, pName), p.name);
    } else {
      PORT_INFO_2A info{};
      info.fPortType = p.type;
      answer.Add(info);
      answer.Text(offsetof(PORT_INFO_2A, pPortName), p.name);
      answer.Text(offsetof(PORT_INFO_2A, pMonitorName), p.monitor);
      answer.Text(offsetof(PORT_INFO_2A, pDescription), p.description);
    }
  }
  return answer.Deliver(pPort, cbBuf, pcbNeeded, pcReturned);
}

BOOL WINAPI AddPortA(LPSTR pName, HWND, LPSTR pMonitorName) {
  if (Refused("AddPortA")) return FALSE;
  if (!IsLocalServer(pName)) return Fail(RPC_S_SERVER_UNAVAILABLE);
  if (!pMonitorName || !*pMonitorName) return Fail(ERROR_INVALID_PARAMETER);
  if (!IsAdministrator()) return Fail(ERROR_ACCESS_DENIED);
  bool known = false;
  if (DWORD e = Read([&](Reg& reg) -> DWORD {
        known = MonitorExists(reg, pMonitorName);
        return 0;
      }))
    return Fail(e);
  if (!known) return Fail(ERROR_UNKNOWN_PRINT_MONITOR);
  // The monitor asks the user for the port's name; there is no one to ask but a test.
  auto name = AskPortName();
  if (!name) return Fail(ERROR_CANCELLED);
  DWORD error = AddPortChecked(pMonitorName, *name);
  return error ? Fail(error) : TRUE;
}

BOOL WINAPI DeletePortA(LPSTR pName, HWND, LPSTR pPortName) {
  if (Refused("DeletePortA")) return FALSE;
  if (!IsLocalServer(pName)) return Fail(RPC_S_SERVER_UNAVAILABLE);
  if (!pPortName || !*pPortName) return Fail(ERROR_INVALID_PARAMETER);
  if (!IsAdministrator()) return Fail(ERROR_ACCESS_DENIED);
  DWORD error = DeletePortChecked(pPortName);
  return error ? Fail(error) : TRUE;
}

BOOL WINAPI XcvDataW(HANDLE hXcv, PCWSTR pszDataName, PBYTE pInputData, DWORD cbInputData,
                     PBYTE pOutputData, DWORD cbOutputData, PDWORD pcbOutputNeeded,
                     PDWORD pdwStatus) {
  if (Refused("XcvDataW")) return FALSE;
  auto handle = PrinterFromHandle(hXcv, false);
  if (!handle) return FALSE;
  if (handle->type != PrinterHandle::Type::kXcvMonitor &&
      handle->type != PrinterHandle::Type::kXcvPort)
    return Fail(ERROR_INVALID_HANDLE);
  if (!pszDataName || !pcbOutputNeeded || !pdwStatus) return Fail(ERROR_INVALID_PARAMETER);
  *pcbOutputNeeded = 0;
  std::string monitor = handle->name;
  if (handle->type == PrinterHandle::Type::kXcvPort) {
    std::optional<std::string> found;
    if (DWORD e = Read([&](Reg& reg) -> DWORD {
          found = PortMonitor(reg, handle->name);
          return 0;
        }))
      return Fail(e);
    if (!found) return Fail(ERROR_INVALID_HANDLE);
    monitor = *found;
  }
  const std::string command = WideToAnsi(pszDataName, 256);
  RecordXcv(command, pInputData, cbInputData);
  *pdwStatus = MonitorCommand(monitor, command, pInputData, cbInputData, pOutputData, cbOutputData,
                              pcbOutputNeeded, handle->access);
  return TRUE;
}

BOOL WINAPI EnumMonitorsA(LPSTR pName, DWORD Level, LPBYTE pMonitor, DWORD cbBuf, LPDWORD pcbNeeded,
                          LPDWORD pcReturned) {
  if (Refused("EnumMonitorsA")) return FALSE;
  if (!IsLocalServer(pName)) return Fail(RPC_S_SERVER_UNAVAILABLE);
  if (Level != 1 && Level != 2) return Fail(ERROR_INVALID_LEVEL);
  std::vector<std::pair<std::string, std::string>> monitors;
  DWORD error = Read([&](Reg& reg) -> DWORD {
    monitors.clear();
    auto root = reg.Find(reg.Lm(), kMonitorsKey);
    if (!root) return 0;
    for (const std::string& name : reg.Subkeys(*root)) {
      auto key = reg.Find(*root, name);
      monitors.emplace_back(name, key ? reg.SzOr(*key, "Driver") : "");
    }
    return 0;
  });
  if (error) return Fail(error);
  Answer answer(Level == 1 ? sizeof(MONITOR_INFO_1A) : sizeof(MONITOR_INFO_2A));
  for (const auto& [name, dll] : monitors) {
    if (Level == 1) {
      answer.Add(MONITOR_INFO_1A{});
      answer.Text(offsetof(MONITOR_INFO_1A, pName), name);
    } else {
      answer.Add(MONITOR_INFO_2A{});
      answer.Text(offsetof(MONITOR_INFO_2A, pName), name);
      answer.Text(offsetof(MONITOR_INFO_2A, pEnvironment), OwnEnvironment());
      answer.Text(offsetof(MONITOR_INFO_2A, pDLLName), dll);
    }
  }
  return answer.Deliver(pMonitor, cbBuf, pcbNeeded, pcReturned);
}

BOOL WINAPI AddMonitorA(LPSTR pName, DWORD Level, LPBYTE pMonitors) {
  if (Refused("AddMonitorA")) return FALSE;
  if (!IsLocalServer(pName)) return Fail(RPC_S_SERVER_UNAVAILABLE);
  if (Level != 2) return Fail(ERROR_INVALID_LEVEL);
  if (!pMonitors) return Fail(ERROR_INVALID_PARAMETER);
  if (!IsAdministrator()) return Fail(ERROR_ACCESS_DENIED);
  const auto* info = reinterpret_cast<const MONITOR_INFO_2A*>(pMonitors);
  auto environment = Environment(info->pEnvironment);
  if (!environment || *environment != OwnEnvironment()) return Fail(ERROR_INVALID_ENVIRONMENT);
  const std::string name = info->pName ? info->pName : "";
  const std::string dll = info->pDLLName ? info->pDLLName : "";
  if (name.empty() || name.find('\\') != std::string::npos || dll.empty() ||
      dll.find('\\') != std::string::npos)
    return Fail(ERROR_INVALID_PARAMETER);
  // The spooler loads the monitor from the system folder.
  platform::paths::Resolved file;
  if (platform::paths::Resolve(platform::Machine().SystemDir() + "\\" + dll, &file) != 0 ||
      !file.exists)
    return Fail(ERROR_MOD_NOT_FOUND);
  DWORD error = Write([&](Reg& reg) -> DWORD {
    if (MonitorExists(reg, name)) return ERROR_PRINT_MONITOR_ALREADY_INSTALLED;
    reg.SetSz(reg.Ensure(reg.Lm(), std::string(kMonitorsKey) + "\\" + name), "Driver", dll);
    return 0;
  });
  return error ? Fail(error) : TRUE;
}

BOOL WINAPI DeleteMonitorA(LPSTR pName, LPSTR pEnvironment, LPSTR pMonitorName) {
  if (Refused("DeleteMonitorA")) return FALSE;
  if (!IsLocalServer(pName)) return Fail(RPC_S_SERVER_UNAVAILABLE);
  auto environment = Environment(pEnvironment);
  if (!environment || *environment != OwnEnvironment()) return Fail(ERROR_INVALID_ENVIRONMENT);
  if (!pMonitorName || !*pMonitorName) return Fail(ERROR_INVALID_PARAMETER);
  if (!IsAdministrator()) return Fail(ERROR_ACCESS_DENIED);
  DWORD error = Write([&](Reg& reg) -> DWORD {
    if (!MonitorExists(reg, pMonitorName)) return ERROR_UNKNOWN_PRINT_MONITOR;
    for (const PortRecord& p : ReadPorts(reg))
      if (EqualNoCaseAnsi(p.monitor, pMonitorName) && PortInUse(reg, p.name))
        return ERROR_PRINT_MONITOR_IN_USE;
    if (auto key = reg.Find(reg.Lm(), std::string(kMonitorsKey) + "\\" + pMonitorName))
      reg.DeleteTree(*key);
    return 0;
  });
  return error ? Fail(error) : TRUE;
}

BOOL WINAPI EnumPrintProcessorsA(LPSTR pName, LPSTR pEnvironment, DWORD Level,
                                 LPBYTE pPrintProcessorInfo, DWORD cbBuf, LPDWORD pcbNeeded,
                                 LPDWORD pcReturned) {
  if (Refused("EnumPrintProcessorsA")) return FALSE;
  if (!IsLocalServer(pName)) return Fail(RPC_S_SERVER_UNAVAILABLE);
  if (Level != 1) return Fail(ERROR_INVALID_LEVEL);
  auto environment = Environment(pEnvironment);
  if (!environment) return Fail(ERROR_INVALID_ENVIRONMENT);
  std::vector<std::string> names;
  DWORD error = Read([&](Reg& reg) -> DWORD {
    names.clear();
    if (auto key = reg.Find(reg.Lm(), EnvironmentKey(*environment) + "\\Print Processors"))
      names = reg.Subkeys(*key);
    return 0;
  });
  if (error) return Fail(error);
  Answer answer(sizeof(PRINTPROCESSOR_INFO_1A));
  for (const std::string& name : names) {
    answer.Add(PRINTPROCESSOR_INFO_1A{});
    answer.Text(offsetof(PRINTPROCESSOR_INFO_1A, pName), name);
  }
  return answer.Deliver(pPrintProcessorInfo, cbBuf, pcbNeeded, pcReturned);
}

}  // extern "C"
