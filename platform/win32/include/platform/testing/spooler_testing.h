// For tests: putting printers, drivers, ports, monitors, jobs and connections straight into
// the spooler's state (as an installation would have left them), and answering the dialog a
// port monitor shows for AddPort.
#pragma once

#include <string>
#include <vector>

#include "platform/testing/printer_papers.h"
#include "winspool.h"

namespace platform::spooler::testing {

struct TestPrinter {
  std::string name;
  std::string driver;
  std::string port = "LPT1:";
  std::string share;
  std::string processor = "WinPrint";
  std::string datatype = "RAW";
  std::string comment, location;
  DWORD attributes = PRINTER_ATTRIBUTE_LOCAL;
  DWORD status = 0;
  DWORD priority = 1;
  std::string computer;  // "": this machine; else a computer of its network ("PC2")
};
// Writes the printer (replacing one of that name) on its computer. Nothing is checked: a test
// may describe a printer whose driver or port is missing. Returns 0 or the registry's error.
DWORD AddPrinter(const TestPrinter& printer);

struct TestDriver {
  std::string name;
  std::string environment;  // "" for the machine's own
  DWORD version = 3;
  std::string driver, data, config, help;  // file names; "" gives "<name>.dll" and the like
  std::vector<std::string> dependent_files;
  std::string monitor, datatype;
  bool create_files = true;  // puts empty files in the version folder for the missing ones
};
DWORD AddDriver(const TestDriver& driver);

// A port of a monitor ("Local Port" ports are values of the local ports key).
DWORD AddPort(const std::string& monitor, const std::string& port,
              const std::string& description = "");
DWORD AddMonitor(const std::string& name, const std::string& dll);

struct TestJob {
  std::string document = "Document";
  std::string user;  // "" for the machine's user
  std::string datatype = "RAW";
  DWORD status = 0;  // JOB_STATUS_*
  DWORD total_pages = 1, pages_printed = 0, size = 1024;
  std::string status_text;
};
// Queues a job on a printer; `id` gets its id. ERROR_INVALID_PRINTER_NAME for no printer.
DWORD AddJob(const std::string& printer, const TestJob& job, DWORD* id = nullptr);
DWORD SetJobStatus(const std::string& printer, DWORD id, DWORD status);

// The papers that the printer's driver offers (DeviceCapabilities, DocumentProperties and the
// printer's DCs answer from them), at the driver's resolution `dpi`; the default paper is the
// first. Returns 0 or ERROR_INVALID_PRINTER_NAME.
DWORD SetPrinterPapers(const std::string& printer, const std::vector<Paper>& papers,
                       DWORD dpi = 300);

// The user's connection to a printer of another computer of the machine's network.
DWORD AddConnection(const std::string& server, const std::string& printer);

// The name the next AddPort's dialog gets from its user (one call each, in order). Without an
// answer the dialog is cancelled: AddPort fails with ERROR_CANCELLED.
void AnswerAddPortDialog(const std::string& port_name);
void ForgetDialogAnswers();

// The last XcvDataW call of this process on this machine: its command ("AddPort") and its
// input bytes as the monitor received them; both empty before the first call.
struct XcvCall {
  std::string command;
  std::string input;
};
XcvCall LastXcvData();

}  // namespace platform::spooler::testing
