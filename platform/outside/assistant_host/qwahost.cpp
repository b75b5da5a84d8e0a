// qwahost: the printer assistant host as a program. It runs a script (see assistant_script.h)
// on the machine named by WINROOT as a program of the printer-driver folder, where it finds
// zarnlpa.dll by name, and ends by ending the assistant. Every call, result and callback is in
// "qwa_host.txt" in the machine root.
//
//   qwahost <script>    exit code 0 when every step ran, 1 when a step could not, 2 for a bad
//                       script (its line is named), 3 when zarnlpa.dll cannot be loaded
#include "status_host/host_program.h"
#include "assistant_host/assistant_host.h"
#include "assistant_host/assistant_script.h"

int main(int argc, char** argv) {
  return status_host::RunHostProgram<assistant_host::AssistantHost>(
      argc, argv, "qwahost", assistant_host::ParseAssistantScript,
      [](assistant_host::AssistantHost& host) {
        // A host that ends ends the assistant first.
        host.TerminateNow();
      });
}
