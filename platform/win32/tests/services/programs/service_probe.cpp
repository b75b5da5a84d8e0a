// Second process for the services' cross-process test: one action on one service of the
// machine named by WINROOT. Prints the state (or IsRunning's answer) and exits 0, or exits with
// the Windows error of the call that failed (capped at 250).
#include <cstdio>
#include <string>

#include "platform/testing/services.h"
#include "windows.h"

namespace {

int Failed() {
  const DWORD e = GetLastError();
  std::printf("error %lu\n", static_cast<unsigned long>(e));
  return e > 0 && e < 250 ? static_cast<int>(e) : 250;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: service_probe query|start|stop|isrunning NAME\n");
    return 251;
  }
  const std::string action = argv[1];
  if (action == "isrunning") {
    std::printf("%d\n", platform::services::IsRunning(argv[2]) ? 1 : 0);
    return 0;
  }
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT);
  if (!manager) return Failed();
  SC_HANDLE service = OpenServiceA(manager, argv[2], SERVICE_ALL_ACCESS);
  if (!service) return Failed();
  SERVICE_STATUS st{};
  BOOL ok = TRUE;
  if (action == "start") ok = StartServiceA(service, 0, nullptr);
  if (action == "stop") ok = ControlService(service, SERVICE_CONTROL_STOP, &st);
  if (!ok) return Failed();
  if (!QueryServiceStatus(service, &st)) return Failed();
  std::printf("%lu\n", static_cast<unsigned long>(st.dwCurrentState));
  CloseServiceHandle(service);
  CloseServiceHandle(manager);
  return 0;
}
