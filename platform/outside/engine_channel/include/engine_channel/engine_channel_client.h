// The uninstall engine's side of the channel "ApplicationSpecificSharedMem": it opens the
// uninstaller's block, and sends one request at a time under the mutex
// "ApplicationSpecificFree", signalling "ApplicationSpecificExec" and waiting for
// "ApplicationSpecificDone".
#pragma once

#include <cstddef>
#include <cstdint>

#include <windows.h>

namespace engine_channel {

// The block as the engine writes it.
struct ChannelBlock {
  std::int32_t type;
  char text[512];
  std::int32_t value;
};
static_assert(sizeof(ChannelBlock) == 520);
static_assert(offsetof(ChannelBlock, text) == 4);
static_assert(offsetof(ChannelBlock, value) == 516);

class ChannelClient {
 public:
  ChannelClient() = default;
  ~ChannelClient() { Close(); }
  ChannelClient(const ChannelClient&) = delete;
  ChannelClient& operator=(const ChannelClient&) = delete;

  // False (with the system's error) when no uninstaller serves the channel.
  bool Open();
  void Close();

  // Sends one request; the text is cut at 511 characters. False when the writers' mutex or
  // the answer did not come within the time (ERROR_TIMEOUT) or the channel is not open.
  bool Send(std::int32_t type, const char* text, std::int32_t value, DWORD timeout_ms);
  // Sends the block's bytes as they are, terminator or not.
  bool SendBlock(const ChannelBlock& block, DWORD timeout_ms);

 private:
  HANDLE mapping_ = nullptr;
  ChannelBlock* block_ = nullptr;
  HANDLE free_ = nullptr;
  HANDLE exec_ = nullptr;
  HANDLE done_ = nullptr;
};

}  // namespace engine_channel
