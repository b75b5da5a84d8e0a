// A library as "RunLibFunction" lines call it: "SetupDebugLog" takes the debug log's name, "Fn"
// a writable text, answering 0 for "fail" and 1 otherwise. Each call is recorded.
#include <cstring>
#include <string>

#include "library_calls.h"
#include "platform/machine_root.h"
#include "platform/records/record_file.h"

namespace {

void Record(const char* call, const char* text) {
  platform::records::AppendLine(
      platform::MachineRoot() / kLibraryCallsFile,
      std::string("call=") + call + "\ttext=" + platform::records::Escape(text ? text : ""));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void SetupDebugLog(char* log_file) {
  Record("SetupDebugLog", log_file);
}

extern "C" __attribute__((visibility("default"))) int Fn(char* text) {
  Record("Fn", text);
  return text && std::strcmp(text, kFailingText) == 0 ? 0 : 1;
}
