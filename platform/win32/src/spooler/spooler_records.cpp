// Reading and writing the spooler's records in the registry: printers, their jobs, ports,
// monitors, drivers and print processors.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/machine.h"
#include "threadapi.h"
#include "platform/text.h"
#include "spooler_internal.h"

namespace platform::spooler {
namespace {

constexpr char kJobsKey[] = "Jobs";

std::string JobKeyName(DWORD id) {
  char name[16];
  std::snprintf(name, sizeof name, "%08u", static_cast<unsigned>(id));
  return name;
}

}  // namespace

std::optional<PrinterRecord> ReadPrinter(Reg& reg, std::int64_t key) {
  PrinterRecord p;
  p.name = reg.KeyName(key);  // the key is what the printer is found by; "Name" repeats it
  p.share = reg.SzOr(key, "Share Name");
  p.port = reg.SzOr(key, "Port");
  p.driver = reg.SzOr(key, "Printer Driver");
  p.comment = reg.SzOr(key, "Description");
  p.location = reg.SzOr(key, "Location");
  p.sep_file = reg.SzOr(key, "Separator File");
  p.processor = reg.SzOr(key, "Print Processor", "WinPrint");
  p.datatype = reg.SzOr(key, "Datatype", "RAW");
  p.parameters = reg.SzOr(key, "Parameters");
  p.attributes = reg.DwordOr(key, "Attributes", PRINTER_ATTRIBUTE_LOCAL);
  p.priority = reg.DwordOr(key, "Priority", 1);
  p.default_priority = reg.DwordOr(key, "Default Priority", 0);
  p.start_time = reg.DwordOr(key, "StartTime", 0);
  p.until_time = reg.DwordOr(key, "UntilTime", 0);
  p.status = reg.DwordOr(key, "Status", 0);
  if (auto jobs = reg.Find(key, kJobsKey)) p.jobs = static_cast<DWORD>(reg.Subkeys(*jobs).size());
  return p;
}

std::vector<PrinterRecord> ReadLocalPrinters(Reg& reg) {
  std::vector<PrinterRecord> printers;
  auto root = reg.Find(reg.Lm(), kPrintersKey);
  if (!root) return printers;
  const std::string default_name = DefaultPrinterName(reg);
  for (const std::string& name : reg.Subkeys(*root)) {
    auto key = reg.Find(*root, name);
    if (!key) continue;
    if (auto p = ReadPrinter(reg, *key)) {
      if (!default_name.empty() && EqualNoCaseAnsi(default_name, p->name))
        p->attributes |= PRINTER_ATTRIBUTE_DEFAULT;
      printers.push_back(std::move(*p));
    }
  }
  return printers;
}

std::optional<std::int64_t> PrinterKey(Reg& reg, std::string_view name) {
  if (name.empty() || name.find('\\') != std::string_view::npos) return std::nullopt;
  auto root = reg.Find(reg.Lm(), kPrintersKey);
  if (!root) return std::nullopt;
  return reg.Find(*root, name);
}

std::string DefaultPrinterName(Reg& reg) {
  const std::string sid = Machine().user_sid;
  auto user = reg.store().Child(reg.store().users(), sid);
  if (!user) return {};
  auto key = reg.Find(user->id, kUserWindowsKey);
  if (!key) return {};
  std::string device = reg.SzOr(*key, "Device");
  return device.substr(0, device.find(','));
}

std::vector<JobRecord> ReadJobs(Reg& reg, std::int64_t printer_key) {
  std::vector<JobRecord> jobs;
  auto root = reg.Find(printer_key, kJobsKey);
  if (!root) return jobs;
  for (const std::string& name : reg.Subkeys(*root)) {
    auto key = reg.Find(*root, name);
    if (!key) continue;
    JobRecord j;
    j.id = reg.DwordOr(*key, "JobId", static_cast<DWORD>(std::strtoul(name.c_str(), nullptr, 10)));
    j.document = reg.SzOr(*key, "Document");
    j.user = reg.SzOr(*key, "User", Machine().user_name);
    j.machine = reg.SzOr(*key, "Machine", LocalServerName());
    j.notify = reg.SzOr(*key, "Notify Name", j.user);
    j.datatype = reg.SzOr(*key, "Datatype", "RAW");
    j.processor = reg.SzOr(*key, "Print Processor", "WinPrint");
    j.parameters = reg.SzOr(*key, "Parameters");
    j.driver = reg.SzOr(*key, "Driver");
    j.status_text = reg.SzOr(*key, "Status Text");
    j.status = reg.DwordOr(*key, "Status");
    j.priority = reg.DwordOr(*key, "Priority", 1);
    j.total_pages = reg.DwordOr(*key, "Total Pages");
    j.pages_printed = reg.DwordOr(*key, "Pages Printed");
    j.size = reg.DwordOr(*key, "Size");
    if (auto v = reg.Get(*key, "Submitted"); v && v->data.size() == sizeof(SYSTEMTIME))
      std::memcpy(&j.submitted, v->data.data(), sizeof(SYSTEMTIME));
    jobs.push_back(std::move(j));
  }
  return jobs;
}

DWORD AddJobRecord(Reg& reg, std::int64_t printer_key, const JobRecord& job) {
  const std::int64_t print = reg.Ensure(reg.Lm(), kPrintKey);
  const DWORD id = std::max<DWORD>(reg.DwordOr(print, "NextJobId", 1), 1);
  reg.SetDword(print, "NextJobId", id + 1);
  const std::int64_t key = reg.Ensure(printer_key, std::string(kJobsKey) + "\\" + JobKeyName(id));
  reg.SetDword(key, "JobId", id);
  reg.SetSz(key, "Document", job.document);
  reg.SetSz(key, "User", job.user.empty() ? Machine().user_name : job.user);
  reg.SetSz(key, "Machine", job.machine.empty() ? LocalServerName() : job.machine);
  if (!job.notify.empty()) reg.SetSz(key, "Notify Name", job.notify);
  reg.SetSz(key, "Datatype", job.datatype.empty() ? "RAW" : job.datatype);
  if (!job.processor.empty()) reg.SetSz(key, "Print Processor", job.processor);
  if (!job.parameters.empty()) reg.SetSz(key, "Parameters", job.parameters);
  if (!job.driver.empty()) reg.SetSz(key, "Driver", job.driver);
  if (!job.status_text.empty()) reg.SetSz(key, "Status Text", job.status_text);
  reg.SetDword(key, "Status", job.status);
  reg.SetDword(key, "Priority", job.priority);
  reg.SetDword(key, "Total Pages", job.total_pages);
  reg.SetDword(key, "Pages Printed", job.pages_printed);
  reg.SetDword(key, "Size", job.size);
  SYSTEMTIME submitted = job.submitted;
  if (submitted.wYear == 0) GetSystemTime(&submitted);
  reg.Set(key, "Submitted", REG_BINARY,
          std::string_view(reinterpret_cast<const char*>(&submitted), sizeof submitted));
  return id;
}

bool MonitorExists(Reg& reg, std::string_view monitor) {
  if (monitor.empty() || monitor.find('\\') != std::string_view::npos) return false;
  auto root = reg.Find(reg.Lm(), kMonitorsKey);
  return root && reg.Find(*root, monitor);
}

std::optional<std::string> PortMonitor(Reg& reg, std::string_view port) {
  if (port.empty()) return std::nullopt;
  if (auto local = reg.Find(reg.Lm(), kLocalPortsKey); local && reg.Get(*local, port)) {
    if (MonitorExists(reg, kLocalMonitor)) return std::string(kLocalMonitor);
  }
  if (port.find('\\') != std::string_view::npos) return std::nullopt;
  auto root = reg.Find(reg.Lm(), kMonitorsKey);
  if (!root) return std::nullopt;
  for (const std::string& monitor : reg.Subkeys(*root)) {
    if (EqualNoCaseAnsi(monitor, kLocalMonitor)) continue;
    if (reg.Find(*root, monitor + "\\Ports\\" + std::string(port))) return monitor;
  }
  return std::nullopt;
}

bool DriverExists(Reg& reg, const std::string& environment, std::string_view driver) {
  if (driver.empty() || driver.find('\\') != std::string_view::npos) return false;
  auto drivers = reg.Find(reg.Lm(), EnvironmentKey(environment) + "\\Drivers");
  if (!drivers) return false;
  for (const std::string& version : reg.Subkeys(*drivers))
    if (reg.Find(*drivers, version + "\\" + std::string(driver))) return true;
  return false;
}

bool ProcessorExists(Reg& reg, const std::string& environment, std::string_view processor) {
  if (processor.empty() || processor.find('\\') != std::string_view::npos) return false;
  return reg
      .Find(reg.Lm(), EnvironmentKey(environment) + "\\Print Processors\\" + std::string(processor))
      .has_value();
}

void AddPortRecord(Reg& reg, const std::string& monitor, const std::string& port,
                   const std::string& description) {
  if (EqualNoCaseAnsi(monitor, kLocalMonitor)) {
    reg.SetSz(reg.Ensure(reg.Lm(), kLocalPortsKey), port, "");
    return;
  }
  const std::int64_t key =
      reg.Ensure(reg.Lm(), std::string(kMonitorsKey) + "\\" + monitor + "\\Ports\\" + port);
  if (!description.empty()) reg.SetSz(key, "Description", description);
}

void DeletePortRecord(Reg& reg, const std::string& monitor, const std::string& port) {
  if (EqualNoCaseAnsi(monitor, kLocalMonitor)) {
    if (auto key = reg.Find(reg.Lm(), kLocalPortsKey)) reg.Delete(*key, port);
    return;
  }
  if (auto key =
          reg.Find(reg.Lm(), std::string(kMonitorsKey) + "\\" + monitor + "\\Ports\\" + port))
    reg.DeleteTree(*key);
}

bool PortInUse(Reg& reg, std::string_view port) {
  for (const PrinterRecord& p : ReadLocalPrinters(reg)) {
    // A printer may print to several ports: "LPT1:,LPT2:".
    std::string_view list = p.port;
    while (!list.empty()) {
      const auto comma = list.find(',');
      std::string_view one = list.substr(0, comma);
      while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
      if (EqualNoCaseAnsi(one, port)) return true;
      if (comma == std::string_view::npos) break;
      list.remove_prefix(comma + 1);
    }
  }
  return false;
}

}  // namespace platform::spooler
