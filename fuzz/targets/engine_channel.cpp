// The engine channel's shared block: whatever another process left in it reads as a request.
#include <cstring>

#include "engine/foundation/ipc_handler.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  IpcBlock block;
  std::memset(&block, 0, sizeof block);
  std::memcpy(&block, data, size < sizeof block ? size : sizeof block);
  IpcRequest request = IpcHandler::ReadRequest(block);
  if (request.text.size() >= sizeof block.text) std::abort();
  return 0;
}
