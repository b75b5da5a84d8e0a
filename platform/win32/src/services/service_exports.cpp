// The manager's functions in "advapi32.dll" and the heap's in "kernel32.dll", for callers that
// look them up with GetProcAddress.
#include "heapapi.h"
#include "platform/modules.h"
#include "service_handles.h"
#include "winsvc.h"

namespace {

// Enters the service and heap functions in the builtin module tables while static objects are
// initialised, before anyone looks them up by name. The constant exists to make the lambda run,
// and its value carries no information. RegisterBuiltin must therefore work before main, whatever
// order other files are initialised in. A function added to these APIs has to be listed here as
// well to be found by name.
const bool g_registered = [] {
  using platform::modules::RegisterBuiltin;
  RegisterBuiltin("advapi32.dll", {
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
  // The heap functions go under a second module name, since a lookup names the module as well as
  // the function.
  RegisterBuiltin("kernel32.dll", {
                                      QVX_BUILTIN(GetProcessHeap),
                                      QVX_BUILTIN(HeapAlloc),
                                      QVX_BUILTIN(HeapReAlloc),
                                      QVX_BUILTIN(HeapFree),
                                      QVX_BUILTIN(HeapSize),
                                  });
  return true;
}();

}  // namespace
