// The manager's functions in "advapi32.dll" and the heap's in "kernel32.dll", for callers that
// look them up with GetProcAddress. Registered on the first call of the manager or the heap
// rather than at start-up: a system DLL's name is folded in the machine's code page, and a
// program must not set up a machine before it has chosen one.
#include <mutex>

#include "heapapi.h"
#include "platform/modules.h"
#include "service_handles.h"
#include "winsvc.h"

namespace platform::services::detail {

void EnsureExports() {
  static std::once_flag once;
  std::call_once(once, [] {
    modules::RegisterBuiltin("advapi32.dll", {
                                                 QVX_BUILTIN(OpenSCManagerA),
                                                 QVX_BUILTIN(OpenServiceA),
                                                 QVX_BUILTIN(CreateServiceA),
                                                 QVX_BUILTIN(DeleteService),
                                                 QVX_BUILTIN(CloseServiceHandle),
                                                 QVX_BUILTIN(StartServiceA),
                                                 QVX_BUILTIN(ControlService),
                                                 QVX_BUILTIN(QueryServiceStatus),
                                                 QVX_BUILTIN(EnumDependentServicesA),
                                                 QVX_BUILTIN(ChangeServiceConfig2A),
                                                 QVX_BUILTIN(QueryServiceConfigA),
                                                 QVX_BUILTIN(QueryServiceConfig2A),
                                             });
    modules::RegisterBuiltin("kernel32.dll", {
                                                 QVX_BUILTIN(GetProcessHeap),
                                                 QVX_BUILTIN(HeapAlloc),
                                                 QVX_BUILTIN(HeapReAlloc),
                                                 QVX_BUILTIN(HeapFree),
                                                 QVX_BUILTIN(HeapSize),
                                             });
  });
}

}  // namespace platform::services::detail
