// Services through the service control manager, and the spooler with its printers paused.
#include "engine/foundation/service_control.h"

#include <winspool.h>

#include <algorithm>
#include <locale>
#include <vector>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/os_info.h"
#include "platform/machine.h"

namespace {

CStdString KeyOf(const CStdString& name) {
  CStdString key = name;
  for (char& c : key) c = std::tolower(c, std::locale::classic());
  return key;
}

using ChangeConfig2Fn = BOOL(WINAPI*)(SC_HANDLE, DWORD, LPVOID);

}  // namespace

StringListMap& StoppedDependents() {
  static StringListMap record;
  // A process moved to a fresh machine (a test's) has stopped none of its services.
  static const platform::MachineResetHook reset([] { record.clear(); });
  return record;
}

ServiceControl::ServiceControl(const CStdString& service_name_in, const CStdString& computer,
                               DWORD manager_access)
    : service_name(service_name_in), computer_name(computer) {
  manager = OpenSCManagerA(computer_name.IsEmpty() ? nullptr : computer_name.c_str(), nullptr,
                           manager_access);
  if (manager == nullptr) {
    const DWORD last_error = GetLastError();
    GetDebugLog() << "ServiceControl::ctor: OpenSCManager failed with code " << last_error
                  << std::endl;
    return;
  }
  service = OpenServiceA(manager, service_name.c_str(), SERVICE_ALL_ACCESS);
  if (service == nullptr) {
    const DWORD error = GetLastError();
    if (error != ERROR_SERVICE_DOES_NOT_EXIST)
      GetDebugLog() << "ServiceControl::ctor: OpenService of " << service_name
                    << " failed with code " << error << std::endl;
  }
}

ServiceControl::~ServiceControl() {
  if (service != nullptr) CloseServiceHandle(service);
  if (manager != nullptr) CloseServiceHandle(manager);
}

bool ServiceControl::isRunning() {
  if (service == nullptr) return false;
  SERVICE_STATUS status{};
  if (!QueryServiceStatus(service, &status)) {
    const DWORD last_error = GetLastError();
    GetDebugLog() << "ServiceControl::isRunning: QueryServiceStatus of " << service_name
                  << " failed with code " << last_error << std::endl;
    return false;
  }
  return status.dwCurrentState == SERVICE_RUNNING;
}

DWORD ServiceControl::waitOnService(DWORD wanted) {
  if (service == nullptr) return 0;
  SERVICE_STATUS status{};
  if (!QueryServiceStatus(service, &status)) {
    const DWORD last_error = GetLastError();
    GetDebugLog() << "ServiceControl::waitOnService: QueryServiceStatus of " << service_name
                  << " failed with code " << last_error << std::endl;
    return 0;
  }
  if (status.dwCurrentState == wanted) return status.dwCurrentState;
  DWORD progress_tick = GetTickCount();
  DWORD check_point = status.dwCheckPoint;
  while (status.dwCurrentState != wanted) {
    const DWORD pause = std::clamp<DWORD>(status.dwWaitHint / 10, 1000, 10000);
    Sleep(pause);
    if (!QueryServiceStatus(service, &status)) break;
    if (status.dwCheckPoint > check_point) {
      check_point = status.dwCheckPoint;
      progress_tick = GetTickCount();
    } else if (GetTickCount() - progress_tick >= pause) {
      break;
    }
    if (!QueryServiceStatus(service, &status)) break;
  }
  return status.dwCurrentState;
}

bool ServiceControl::start() {
  if (service == nullptr) return false;
  if (StartServiceA(service, 0, nullptr)) {
    waitOnService(SERVICE_RUNNING);
  } else {
    const DWORD last_error = GetLastError();
    GetDebugLog() << "ServiceControl::start: StartService of " << service_name << " returned "
                  << last_error << std::endl;
  }
  SERVICE_STATUS status{};
  if (!QueryServiceStatus(service, &status)) {
    const DWORD last_error = GetLastError();
    GetDebugLog() << "ServiceControl::start: QueryServiceStatus of " << service_name << " returned "
                  << last_error << std::endl;
    return false;
  }
  if (status.dwCurrentState != SERVICE_RUNNING) return false;
  restartDependents();
  return true;
}

bool ServiceControl::stop(bool withDependents) {
  if (service == nullptr) return false;
  if (!withDependents || stopDependents()) {
    SERVICE_STATUS status{};
    if (ControlService(service, SERVICE_CONTROL_STOP, &status)) {
      waitOnService(SERVICE_STOPPED);
    } else {
      const DWORD error = GetLastError();
      GetDebugLog() << "ServiceControl::stop: failed to stop service " << service_name << std::endl;
      GetDebugLog() << "\tControlService returned code " << error << std::endl;
    }
  }
  SERVICE_STATUS status{};
  if (!QueryServiceStatus(service, &status)) {
    const DWORD last_error = GetLastError();
    GetDebugLog() << "ServiceControl::stop: QueryServiceStatus of service " << service_name
                  << " failed with code " << last_error << std::endl;
    return false;
  }
  return status.dwCurrentState == SERVICE_STOPPED;
}

bool ServiceControl::stopDependents() {
  if (service == nullptr) return false;
  DWORD needed = 0;
  DWORD count = 0;
  if (EnumDependentServicesA(service, SERVICE_ACTIVE, nullptr, 0, &needed, &count)) return true;

  HANDLE heap = GetProcessHeap();
  auto* dependents =
      static_cast<LPENUM_SERVICE_STATUSA>(HeapAlloc(heap, HEAP_ZERO_MEMORY, needed ? needed : 1));
  if (dependents == nullptr) return false;
  bool all_stopped = true;
  if (!EnumDependentServicesA(service, SERVICE_ACTIVE, dependents, needed, &needed, &count)) {
    const DWORD last_error = GetLastError();
    GetDebugLog() << "ServiceControl::stopDependents: EnumDependentServices of " << service_name
                  << " failed with code " << last_error << std::endl;
    count = 0;
    all_stopped = false;
  }
  CStdStringList& stopped = StoppedDependents()[KeyOf(service_name)];
  for (DWORD i = 0; i < count; ++i) {
    const CStdString name = dependents[i].lpServiceName ? dependents[i].lpServiceName : "";
    ServiceControl dependent(name, CStdString(), kServiceManagerAccess);
    stopped.push_back(name);
    if (!dependent.stop(false)) {
      all_stopped = false;
      break;
    }
  }
  HeapFree(heap, 0, dependents);
  if (all_stopped) return true;
  restartDependents();
  return false;
}

void ServiceControl::restartDependents() {
  StringListMap& record = StoppedDependents();
  auto found = record.find(KeyOf(service_name));
  if (found == record.end()) return;
  // Taken out first: a dependent's own start looks at the record too.
  const std::vector<CStdString> names(found->second.begin(), found->second.end());
  found->second.clear();
  for (const CStdString& name : names) {
    ServiceControl dependent(name, CStdString(), kServiceManagerAccess);
    dependent.start();
  }
}

bool ServiceControl::Create(const CStdString& display_name, const CStdString& program, DWORD access,
                            DWORD type, DWORD start_type, const char* dependencies) {
  if (service != nullptr) {
    GetDebugLog() << "ServiceControl::Create: tried to create a service that already exists!"
                  << std::endl;
    return false;
  }
  if (manager == nullptr) return false;
  const CStdString& shown = display_name.IsEmpty() ? service_name : display_name;
  service = CreateServiceA(manager, service_name.c_str(), shown.c_str(), access, type, start_type,
                           SERVICE_ERROR_NORMAL, program.c_str(), nullptr, nullptr, dependencies,
                           nullptr, nullptr);
  if (service == nullptr) {
    const DWORD last_error = GetLastError();
    GetDebugLog() << "ServiceControl::Create: could not create service " << service_name
                  << " (Error " << last_error << ")" << std::endl;
    return false;
  }
  return true;
}

bool ServiceControl::Delete(bool force) {
  if (service == nullptr) return false;
  if (!force && isRunning()) {
    GetDebugLog() << "ServiceControl::Delete: this service is running, first we will stop it."
                  << std::endl;
    stop(false);
    if (isRunning()) {
      GetDebugLog() << "ServiceControl: not deleting service " << service_name
                    << " becuase it is still running." << std::endl;
      return false;
    }
  }
  if (!DeleteService(service)) {
    const DWORD last_error = GetLastError();
    GetDebugLog() << "ServiceControl::Delete: DeleteService of " << service_name
                  << " failed with code " << last_error << std::endl;
    return false;
  }
  CloseServiceHandle(service);
  service = nullptr;
  return true;
}

bool ServiceControl::SetDescription(const CStdString& text) {
  if (service == nullptr) return false;
  HMODULE advapi = LoadLibraryA("ADVAPI32.DLL");
  if (advapi == nullptr) return false;
  auto change = reinterpret_cast<ChangeConfig2Fn>(GetProcAddress(advapi, "ChangeServiceConfig2A"));
  bool ok = false;
  if (change != nullptr) {
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    SERVICE_DESCRIPTIONA description{copy.data()};
    ok = change(service, SERVICE_CONFIG_DESCRIPTION, &description) != FALSE;
    if (!ok) {
      const DWORD last_error = GetLastError();
      GetDebugLog() << "ServiceControl::SetDescription: ChangeServiceConfig2() failed with error "
                       "code "
                    << last_error << std::endl;
    }
  }
  FreeLibrary(advapi);
  return ok;
}

SpoolerControl::SpoolerControl() : ServiceControl("spooler", CStdString(), kServiceManagerAccess) {}

bool SpoolerControl::controlPrinters(DWORD command) {
  DWORD needed = 0;
  DWORD count = 0;
  if (EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count)) return true;
  std::vector<BYTE> buffer(needed ? needed : 1);
  if (!EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, buffer.data(), needed, &needed, &count)) {
    const DWORD last_error = GetLastError();
    GetDebugLog() << "SpoolerControl::controlPrinters: EnumPrinters failed with code " << last_error
                  << std::endl;
    return true;
  }
  const auto* printers = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  const bool vista = OSInfo().IsVista();
  for (DWORD i = 0; i < count; ++i) {
    const PRINTER_INFO_2A& info = printers[i];
    const char* name = info.pPrinterName ? info.pPrinterName : "";
    PRINTER_DEFAULTSA defaults{nullptr, nullptr, PRINTER_ACCESS_ADMINISTER};
    HANDLE printer = nullptr;
    if (!OpenPrinterA(const_cast<LPSTR>(name), &printer, &defaults)) {
      const DWORD last_error = GetLastError();
      GetDebugLog() << "SpoolerControl::controlPrinters: OpenPrinter of " << name
                    << " failed with code " << last_error << std::endl;
      continue;
    }
    if (SetPrinterA(printer, 0, nullptr, command)) {
      if (command == PRINTER_CONTROL_PAUSE) waitOnCurrentJob(printer);
      Sleep(500);
    } else {
      const DWORD error = GetLastError();
      if (error == ERROR_INVALID_PARAMETER && vista && (info.Attributes & PRINTER_ATTRIBUTE_FAX)) {
        GetDebugLog() << "SpoolerControl::controlPrinters: SetPrinter of " << name
                      << " failed with code " << error
                      << ". Its a Fax printer(Vista) proceed with rest of the printers."
                      << std::endl;
      } else {
        GetDebugLog() << "SpoolerControl::controlPrinters: SetPrinter of " << name
                      << " failed with code " << error << std::endl;
        ClosePrinter(printer);
        return false;
      }
    }
    ClosePrinter(printer);
  }
  return true;
}

bool SpoolerControl::pausePrinters() {
  return controlPrinters(PRINTER_CONTROL_PAUSE);
}

bool SpoolerControl::resumePrinters() {
  return controlPrinters(PRINTER_CONTROL_RESUME);
}

void SpoolerControl::waitOnCurrentJob(HANDLE printer) {
  DWORD needed = 0;
  DWORD count = 0;
  if (EnumJobsA(printer, 0, 1, 1, nullptr, 0, &needed, &count)) return;
  if (needed == 0) return;
  std::vector<BYTE> buffer(needed);
  auto read_job = [&]() -> bool {
    if (buffer.size() < needed) buffer.resize(needed);
    if (!EnumJobsA(printer, 0, 1, 1, buffer.data(), static_cast<DWORD>(buffer.size()), &needed,
                   &count)) {
      const DWORD last_error = GetLastError();
      GetDebugLog() << "SpoolerControl::waitOnCurrentJob: EnumJobs failed with code " << last_error
                    << std::endl;
      return false;
    }
    return count > 0;
  };
  if (!read_job()) return;
  for (int reads = 1;; ++reads) {
    const auto* job = reinterpret_cast<const JOB_INFO_1A*>(buffer.data());
    const DWORD status = job->Status;
    if (status == 0 || (status & (JOB_STATUS_PAUSED | JOB_STATUS_ERROR))) return;
    if (reads >= 51) {
      GetDebugLog() << "SpoolerControl::waitOnCurrentJob: Job could not be paused on printer "
                    << (job->pPrinterName ? job->pPrinterName : "") << std::endl;
      return;
    }
    Sleep(100);
    if (!read_job()) return;
  }
}

bool SpoolerControl::waitForSpooler(int seconds) {
  // Elapsed time on the machine's clock, as the Windows run time's clock() measures it.
  const DWORD started = GetTickCount();
  while ((GetTickCount() - started) / 1000.0 < seconds) {
    DWORD needed = 0;
    DWORD count = 0;
    if (EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count)) return true;
    if (GetLastError() == ERROR_INSUFFICIENT_BUFFER) return true;
  }
  return false;
}

bool SpoolerControl::StopPrinting() {
  if (!pausePrinters()) return false;
  if (!stop(true)) return false;
  GetDebugLog() << "SpoolerControl::StopPrinting: Printing has been stopped." << std::endl;
  return true;
}

bool SpoolerControl::StartPrinting() {
  if (!start()) return false;
  if (!waitForSpooler(10)) return false;
  resumePrinters();
  GetDebugLog() << "SpoolerControl::StartPrinting: Printing has been resumed." << std::endl;
  return true;
}
