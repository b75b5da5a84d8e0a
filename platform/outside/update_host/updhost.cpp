// updhost: the web-update host as a program. It runs a script (see update_script.h) on the
// machine named by WINROOT as a program of the printer-driver folder, beside zarnupd.dll, which
// it finds by name, and ends by releasing the DLL. Every call, result and callback is in
// "upd_host.txt" in the machine root. Nothing reaches a network: the script's lines are the
// download's reports.
//
//   updhost <script>    exit code 0 when every step ran, 1 when a step could not, 2 for a bad
//                       script (its line is named), 3 when zarnupd.dll cannot be loaded
#include "status_host/host_program.h"
#include "update_host/update_host.h"
#include "update_host/update_script.h"

int main(int argc, char** argv) {
  return status_host::RunHostProgram<update_host::UpdateHost>(
      argc, argv, "updhost", update_host::ParseUpdateScript, [](update_host::UpdateHost& host) {
        // A host that ends closes the progress window and releases the DLL's modules last.
        host.TerminateProgress();
        host.Terminate();
      });
}
