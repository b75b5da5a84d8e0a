// What other layers and tests ask of the service control manager: whether a service runs, and
// how a service behaves when it is started and stopped.
#pragma once

#include <string>

#include "platform/machine.h"
#include "windef.h"

namespace platform::services {

// True when the service is in the running state (or is not installed at all and so cannot be
// stopped: a machine whose registry has no "Spooler" service runs its spooler).
bool IsRunning(const std::string& name);

// How a service of the machine answers the manager. Kept in the registry beside the service,
// so that every process of the machine sees the same behaviour.
struct ServiceBehaviour {
  DWORD start_ms = 0;          // how long it stays START_PENDING after StartService
  DWORD stop_ms = 0;           // how long it stays STOP_PENDING after a stop
  DWORD wait_hint = 2000;      // the wait hint it reports while pending
  DWORD check_point_ms = 500;  // its check point rises once per this while pending; 0: never
  DWORD refuse_stop = 0;       // non-zero: ControlService(STOP) fails with this error
  bool hang_starting = false;  // never leaves START_PENDING, its check point stays put
  bool hang_stopping = false;  // never leaves STOP_PENDING, its check point stays put
};

// Sets or reads the behaviour of an installed service of the local machine. False (and
// ERROR_SERVICE_DOES_NOT_EXIST as last error) when there is no such service.
bool SetServiceBehaviour(const std::string& name, const ServiceBehaviour& behaviour);
bool GetServiceBehaviour(const std::string& name, ServiceBehaviour* behaviour);

// Puts an installed service straight into SERVICE_RUNNING or SERVICE_STOPPED, as a machine
// that was booted that way would have it. False for another state or a missing service.
bool SetServiceState(const std::string& name, DWORD state);

}  // namespace platform::services
