// pswhost: the status-window host as a program. It runs a script (see host_script.h) on the
// machine named by WINROOT as a program of the printer-driver folder, where it finds
// zarnpsw.dll by name, and ends by closing the status window. Every call, result and callback
// is in "psw_host.txt" in the machine root.
//
//   pswhost <script>    exit code 0 when every step ran, 1 when a step could not, 2 for a bad
//                       script (its line is named), 3 when zarnpsw.dll cannot be loaded
#include "status_host/host_program.h"
#include "status_host/status_host.h"

int main(int argc, char** argv) {
  return status_host::RunHostProgram<status_host::StatusHost>(
      argc, argv, "pswhost", status_host::ParseScript, [](status_host::StatusHost& host) {
        // A host that ends closes the status window first.
        host.Terminate();
      });
}
