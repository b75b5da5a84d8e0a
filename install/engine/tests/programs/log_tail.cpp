// Writes a log line without its line feed and ends without flushing: the log's destruction at
// exit must still write it. Argument: the Windows path of the log.
#include "engine/foundation/debug_log.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  GetDebugLog().SetFileName(argv[1]);
  GetDebugLog() << "first" << std::endl;
  GetDebugLog() << "tail without line feed";
  return 0;
}
