// The tests' way into the spooler's state.
#include "platform/testing/spooler_testing.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/paths.h"
#include "spooler_internal.h"

namespace platform::spooler::testing {

DWORD AddPrinter(const TestPrinter& p) {
  const auto work = [&](Reg& reg) -> DWORD {
    const std::string path = std::string(kPrintersKey) + "\\" + p.name;
    if (auto old = reg.Find(reg.Lm(), path)) reg.DeleteTree(*old);
    const std::int64_t key = reg.Ensure(reg.Lm(), path);
    reg.SetSz(key, "Name", p.name);
    reg.SetSz(key, "Share Name", p.share);
    reg.SetSz(key, "Port", p.port);
    reg.SetSz(key, "Printer Driver", p.driver);
    reg.SetSz(key, "Print Processor", p.processor);
    reg.SetSz(key, "Datatype", p.datatype);
    reg.SetSz(key, "Description", p.comment);
    reg.SetSz(key, "Location", p.location);
    reg.SetDword(key, "Attributes", p.attributes);
    reg.SetDword(key, "Status", p.status);
    reg.SetDword(key, "Priority", p.priority);
    reg.Ensure(key, "PrinterDriverData");
    return 0;
  };
  return p.computer.empty() ? Write(work) : WriteOn(p.computer, work);
}

DWORD AddDriver(const TestDriver& d) {
  const std::string environment = d.environment.empty() ? OwnEnvironment() : d.environment;
  auto or_name = [&](const std::string& file, const char* fallback) {
    return file.empty() ? d.name + fallback : file;
  };
  const std::string driver = or_name(d.driver, ".dll"), data = or_name(d.data, ".gpd"),
                    config = or_name(d.config, "UI.dll");
  if (d.create_files) {
    std::vector<std::string> files = {driver, data, config};
    if (!d.help.empty()) files.push_back(d.help);
    files.insert(files.end(), d.dependent_files.begin(), d.dependent_files.end());
    const std::string folder = DriverVersionDirectory(environment, d.version);
    paths::Resolved where;
    if (paths::Resolve(folder, &where) == 0) {
      std::error_code ec;
      std::filesystem::create_directories(where.host, ec);
      for (const std::string& file : files) {
        paths::Resolved target;
        if (paths::Resolve(folder + "\\" + file, &target) == 0 && !target.exists)
          std::ofstream(target.host, std::ios::binary);
      }
    }
  }
  return Write([&](Reg& reg) -> DWORD {
    const std::int64_t key =
        reg.Ensure(reg.Lm(), EnvironmentKey(environment) + "\\Drivers\\Version-" +
                                 std::to_string(d.version) + "\\" + d.name);
    reg.SetSz(key, "Driver", driver);
    reg.SetSz(key, "Data File", data);
    reg.SetSz(key, "Configuration File", config);
    reg.SetSz(key, "Help File", d.help);
    reg.SetMultiSz(key, "Dependent Files", d.dependent_files);
    reg.SetSz(key, "Monitor", d.monitor);
    reg.SetSz(key, "Datatype", d.datatype);
    reg.SetDword(key, "Version", d.version);
    return 0;
  });
}

DWORD AddPort(const std::string& monitor, const std::string& port, const std::string& description) {
  return Write([&](Reg& reg) -> DWORD {
    AddPortRecord(reg, monitor, port, description);
    return 0;
  });
}

DWORD AddMonitor(const std::string& name, const std::string& dll) {
  return Write([&](Reg& reg) -> DWORD {
    reg.SetSz(reg.Ensure(reg.Lm(), std::string(kMonitorsKey) + "\\" + name), "Driver", dll);
    return 0;
  });
}

DWORD AddJob(const std::string& printer, const TestJob& job, DWORD* id) {
  DWORD made = 0;
  DWORD error = Write([&](Reg& reg) -> DWORD {
    auto key = PrinterKey(reg, printer);
    if (!key) return ERROR_INVALID_PRINTER_NAME;
    JobRecord j;
    j.document = job.document;
    j.user = job.user;
    j.datatype = job.datatype;
    j.status = job.status;
    j.total_pages = job.total_pages;
    j.pages_printed = job.pages_printed;
    j.size = job.size;
    j.status_text = job.status_text;
    made = AddJobRecord(reg, *key, j);
    return 0;
  });
  if (id) *id = error ? 0 : made;
  return error;
}

DWORD SetJobStatus(const std::string& printer, DWORD id, DWORD status) {
  return Write([&](Reg& reg) -> DWORD {
    auto key = PrinterKey(reg, printer);
    if (!key) return ERROR_INVALID_PRINTER_NAME;
    char name[16];
    std::snprintf(name, sizeof name, "Jobs\\%08u", static_cast<unsigned>(id));
    auto job = reg.Find(*key, name);
    if (!job) return ERROR_INVALID_PARAMETER;
    reg.SetDword(*job, "Status", status);
    return 0;
  });
}

DWORD SetPrinterPapers(const std::string& printer, const std::vector<Paper>& papers, DWORD dpi) {
  PrinterPapers list;
  list.dpi = dpi;
  list.papers = papers;
  list.default_paper = papers.empty() ? DMPAPER_LETTER : papers.front().id;
  return WritePrinterPapers(printer, list);
}

DWORD AddConnection(const std::string& server, const std::string& printer) {
  std::string name = server;
  if (name.rfind("\\\\", 0) == 0) name = name.substr(2);
  return Write([&](Reg& reg) -> DWORD {
    const std::int64_t key =
        reg.Ensure(reg.Cu(), std::string(kConnectionsKey) + "\\,," + name + "," + printer);
    reg.SetSz(key, "Server", "\\\\" + name);
    reg.SetSz(key, "Provider", "win32spl.dll");
    return 0;
  });
}

}  // namespace platform::spooler::testing
