// The engine's side of the uninstaller's channel.
#include "engine_channel/engine_channel_client.h"

#include <cstring>
#include <initializer_list>

namespace engine_channel {

bool ChannelClient::Open() {
  Close();
  mapping_ = OpenFileMappingA(FILE_MAP_WRITE, FALSE, kIpcSharedMemName);
  if (!mapping_) return false;
  block_ = static_cast<IpcBlock*>(MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, kIpcBlockSize));
  free_ = CreateMutexA(nullptr, FALSE, kIpcFreeMutexName);
  exec_ = CreateEventA(nullptr, FALSE, FALSE, kIpcExecEventName);
  done_ = CreateEventA(nullptr, FALSE, FALSE, kIpcDoneEventName);
  if (block_ && free_ && exec_ && done_) return true;
  const DWORD error = GetLastError();
  Close();
  SetLastError(error);
  return false;
}

void ChannelClient::Close() {
  for (HANDLE* handle : {&free_, &exec_, &done_}) {
    if (*handle) CloseHandle(*handle);
    *handle = nullptr;
  }
  if (block_) UnmapViewOfFile(block_);
  block_ = nullptr;
  if (mapping_) CloseHandle(mapping_);
  mapping_ = nullptr;
}

bool ChannelClient::Send(std::int32_t type, const char* text, std::int32_t value,
                         DWORD timeout_ms) {
  IpcBlock block{};
  block.type = type;
  if (text) std::strncpy(block.text, text, kIpcMaxTextLength);
  block.value = value;
  return SendBlock(block, timeout_ms);
}

bool ChannelClient::SendBlock(const IpcBlock& block, DWORD timeout_ms) {
  if (!block_) {
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  const DWORD taken = WaitForSingleObject(free_, timeout_ms);
  if (taken != WAIT_OBJECT_0 && taken != WAIT_ABANDONED) {
    SetLastError(ERROR_TIMEOUT);
    return false;
  }
  std::memcpy(block_, &block, sizeof(block));
  SetEvent(exec_);
  const bool done = WaitForSingleObject(done_, timeout_ms) == WAIT_OBJECT_0;
  ReleaseMutex(free_);
  if (!done) SetLastError(ERROR_TIMEOUT);
  return done;
}

}  // namespace engine_channel
