// The uninstall engine's side of the engine channel (engine/foundation/ipc_channel.h): it opens
// the uninstaller's block and sends one request at a time under the writers' mutex.
#pragma once

#include <cstdint>

#include <windows.h>

#include "engine/foundation/ipc_channel.h"

namespace engine_channel {

class ChannelClient {
 public:
  ChannelClient() = default;
  ~ChannelClient() { Close(); }
  ChannelClient(const ChannelClient&) = delete;
  ChannelClient& operator=(const ChannelClient&) = delete;

  // False (with the system's error) when no uninstaller serves the channel.
  bool Open();
  void Close();

  // Sends one request; the text is cut at kIpcMaxTextLength characters. False when the writers'
  // mutex or the answer did not come within the time (ERROR_TIMEOUT) or the channel is not open.
  bool Send(std::int32_t type, const char* text, std::int32_t value, DWORD timeout_ms);
  // Sends the block's bytes as they are, terminator or not.
  bool SendBlock(const IpcBlock& block, DWORD timeout_ms);

 private:
  HANDLE mapping_ = nullptr;
  IpcBlock* block_ = nullptr;
  HANDLE free_ = nullptr;
  HANDLE exec_ = nullptr;
  HANDLE done_ = nullptr;
};

}  // namespace engine_channel
