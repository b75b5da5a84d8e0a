// A printer's queue: listing its jobs and pausing, resuming, restarting or removing one.
#include <cstdio>

#include "platform/text.h"
#include "spooler_internal.h"

using namespace platform::spooler;

extern "C" {

BOOL WINAPI EnumJobsA(HANDLE hPrinter, DWORD FirstJob, DWORD NoJobs, DWORD Level, LPBYTE pJob,
                      DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned) {
  if (Refused("EnumJobsA")) return FALSE;
  auto handle = PrinterFromHandle(hPrinter);
  if (!handle) return FALSE;
  if (Level != 1 && Level != 2) return Fail(ERROR_INVALID_LEVEL);
  std::vector<JobRecord> jobs;
  PrinterRecord printer;
  DWORD error = Read([&](Reg& reg) -> DWORD {
    auto key = PrinterKey(reg, handle->name);
    if (!key) return ERROR_INVALID_PRINTER_NAME;
    jobs = ReadJobs(reg, *key);
    printer = ReadPrinter(reg, *key).value_or(PrinterRecord{});
    return 0;
  });
  if (error) return Fail(error);
  Answer answer(Level == 1 ? sizeof(JOB_INFO_1A) : sizeof(JOB_INFO_2A));
  for (DWORD i = FirstJob; i < jobs.size() && i - FirstJob < NoJobs; ++i) {
    const JobRecord& j = jobs[i];
    const std::optional<std::string> status_text =
        j.status_text.empty() ? std::nullopt : std::optional<std::string>(j.status_text);
    if (Level == 1) {
      JOB_INFO_1A info{};
      info.JobId = j.id;
      info.Status = j.status;
      info.Priority = j.priority;
      info.Position = i + 1;
      info.TotalPages = j.total_pages;
      info.PagesPrinted = j.pages_printed;
      info.Submitted = j.submitted;
      answer.Add(info);
      answer.Text(offsetof(JOB_INFO_1A, pPrinterName), printer.name);
      answer.Text(offsetof(JOB_INFO_1A, pMachineName), j.machine);
      answer.Text(offsetof(JOB_INFO_1A, pUserName), j.user);
      answer.Text(offsetof(JOB_INFO_1A, pDocument), j.document);
      answer.Text(offsetof(JOB_INFO_1A, pDatatype), j.datatype);
      answer.Text(offsetof(JOB_INFO_1A, pStatus), status_text);
    } else {
      JOB_INFO_2A info{};
      info.JobId = j.id;
      info.Status = j.status;
      info.Priority = j.priority;
      info.Position = i + 1;
      info.TotalPages = j.total_pages;
      info.Size = j.size;
      info.Submitted = j.submitted;
      info.PagesPrinted = j.pages_printed;
      answer.Add(info);
      answer.Text(offsetof(JOB_INFO_2A, pPrinterName), printer.name);
      answer.Text(offsetof(JOB_INFO_2A, pMachineName), j.machine);
      answer.Text(offsetof(JOB_INFO_2A, pUserName), j.user);
      answer.Text(offsetof(JOB_INFO_2A, pDocument), j.document);
      answer.Text(offsetof(JOB_INFO_2A, pNotifyName), j.notify);
      answer.Text(offsetof(JOB_INFO_2A, pDatatype), j.datatype);
      answer.Text(offsetof(JOB_INFO_2A, pPrintProcessor), j.processor);
      answer.Text(offsetof(JOB_INFO_2A, pParameters), j.parameters);
      answer.Text(offsetof(JOB_INFO_2A, pDriverName), j.driver.empty() ? printer.driver : j.driver);
      answer.Text(offsetof(JOB_INFO_2A, pStatus), status_text);
    }
  }
  return answer.Deliver(pJob, cbBuf, pcbNeeded, pcReturned);
}

BOOL WINAPI SetJobA(HANDLE hPrinter, DWORD JobId, DWORD Level, LPBYTE pJob, DWORD Command) {
  if (Refused("SetJobA")) return FALSE;
  auto handle = PrinterFromHandle(hPrinter);
  if (!handle) return FALSE;
  if (Level != 0) return Fail(ERROR_INVALID_LEVEL);
  if (Command < JOB_CONTROL_PAUSE || Command > JOB_CONTROL_DELETE)
    return Fail(ERROR_INVALID_PRINTER_COMMAND);
  DWORD error = Write([&](Reg& reg) -> DWORD {
    auto printer = PrinterKey(reg, handle->name);
    if (!printer) return ERROR_INVALID_PRINTER_NAME;
    char name[16];
    std::snprintf(name, sizeof name, "Jobs\\%08u", static_cast<unsigned>(JobId));
    auto key = reg.Find(*printer, name);
    if (!key) return ERROR_INVALID_PARAMETER;
    const DWORD status = reg.DwordOr(*key, "Status");
    switch (Command) {
      case JOB_CONTROL_PAUSE:
        reg.SetDword(*key, "Status", status | JOB_STATUS_PAUSED);
        break;
      case JOB_CONTROL_RESUME:
        reg.SetDword(*key, "Status", status & ~JOB_STATUS_PAUSED);
        break;
      case JOB_CONTROL_RESTART:
        reg.SetDword(*key, "Status", status | JOB_STATUS_RESTART);
        break;
      default:  // cancel, delete
        reg.DeleteTree(*key);
        break;
    }
    return 0;
  });
  return error ? Fail(error) : TRUE;
}

}  // extern "C"
