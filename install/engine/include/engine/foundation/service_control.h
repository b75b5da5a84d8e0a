// Windows services through the service control manager: start and wait, stop with or without
// dependents (remembered process-wide and started again with their service), create, delete and
// describe; and the print spooler, with printing paused around it.
#pragma once

#include <windows.h>
#include <winsvc.h>

#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"

// The manager access every caller needs, and what a caller that creates adds.
inline constexpr DWORD kServiceManagerAccess = 0x34;
inline constexpr DWORD kServiceManagerCreateAccess = 0x36;

class ServiceControl {
 public:
  ServiceControl(const CStdString& service, const CStdString& computer, DWORD manager_access);
  virtual ~ServiceControl();
  ServiceControl(const ServiceControl&) = delete;
  ServiceControl& operator=(const ServiceControl&) = delete;

  // True when the service runs afterwards; restarts the dependents stopped with it.
  virtual bool start();
  // True when the service is stopped afterwards.
  virtual bool stop(bool withDependents);

  bool isRunning();
  // The last state read; 0 without a service or when not even the first query succeeded.
  DWORD waitOnService(DWORD wanted);
  // `dependencies` is a double-NUL-terminated list, passed on unchanged.
  bool Create(const CStdString& display_name, const CStdString& program, DWORD access, DWORD type,
              DWORD start_type, const char* dependencies);
  bool Delete(bool force);
  bool SetDescription(const CStdString& text);
  bool stopDependents();
  void restartDependents();

  CStdString service_name;
  CStdString computer_name;
  SC_HANDLE manager = nullptr;
  SC_HANDLE service = nullptr;
};

// The services stopped with each service (by lower-cased name), in the order they were stopped.
StringListMap& StoppedDependents();

class SpoolerControl : public ServiceControl {
 public:
  SpoolerControl();
  ~SpoolerControl() override = default;

  // Pauses every local printer, then stops the spooler with its dependents.
  bool StopPrinting();
  // Starts the spooler, waits until it answers, resumes every printer.
  bool StartPrinting();

  bool controlPrinters(DWORD command);
  bool pausePrinters();
  bool resumePrinters();
  void waitOnCurrentJob(HANDLE printer);
  bool waitForSpooler(int seconds);
};
