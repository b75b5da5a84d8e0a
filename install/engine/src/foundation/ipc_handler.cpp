// The engine channel: the server's mapping, events and listener thread, and the client's open.
#include "engine/foundation/ipc_handler.h"

#include <atomic>
#include <cstring>
#include <initializer_list>

namespace {

// One server channel exists at a time; its listener runs while this is set.
std::atomic<bool> g_running{false};

constexpr DWORD kPollMs = 10;

}  // namespace

IpcRequest IpcHandler::ReadRequest(const IpcBlock& block) {
  IpcRequest request;
  request.type = block.type;
  // A text without its NUL inside the field is cut at the field's last byte.
  request.text = CStdString(block.text, strnlen(block.text, kIpcMaxTextLength));
  request.value = block.value;
  return request;
}

DWORD WINAPI IpcHandler::listen(LPVOID self) {
  auto* handler = static_cast<IpcHandler*>(self);
  while (g_running.load()) {
    if (WaitForSingleObject(handler->exec_, kPollMs) != WAIT_OBJECT_0) continue;
    // Teardown may have begun during the wait: the window side is then going away.
    if (g_running.load()) handler->OnMessage(ReadRequest(*handler->block_));
    SetEvent(handler->done_);
  }
  return 0;
}

bool IpcHandler::Initialize(std::int32_t role) {
  role_ = role;
  return role == kServer ? initializeServer() : initializeClient();
}

bool IpcHandler::initializeServer() {
  mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kIpcBlockSize,
                                kIpcSharedMemName);
  if (!mapping_) return false;
  if (GetLastError() == ERROR_ALREADY_EXISTS) return false;  // another uninstaller serves
  block_ = static_cast<IpcBlock*>(MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, kIpcBlockSize));
  if (!block_) return false;
  exec_ = CreateEventA(nullptr, FALSE, FALSE, kIpcExecEventName);
  done_ = CreateEventA(nullptr, FALSE, FALSE, kIpcDoneEventName);
  if (!exec_ || !done_) return false;
  g_running = true;
  thread_ = CreateThread(nullptr, 0, &IpcHandler::listen, this, 0, nullptr);
  if (!thread_) {
    g_running = false;
    return false;
  }
  return true;
}

bool IpcHandler::initializeClient() {
  mapping_ = OpenFileMappingA(FILE_MAP_WRITE, FALSE, kIpcSharedMemName);
  if (!mapping_) return false;
  free_ = CreateMutexA(nullptr, FALSE, kIpcFreeMutexName);
  block_ = static_cast<IpcBlock*>(MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, kIpcBlockSize));
  exec_ = CreateEventA(nullptr, FALSE, FALSE, kIpcExecEventName);
  done_ = CreateEventA(nullptr, FALSE, FALSE, kIpcDoneEventName);
  return true;
}

void IpcHandler::Stop() {
  if (!thread_) return;
  g_running = false;
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  thread_ = nullptr;
}

IpcHandler::~IpcHandler() {
  Stop();
  for (HANDLE* handle : {&exec_, &done_, &free_}) {
    if (*handle) CloseHandle(*handle);
    *handle = nullptr;
  }
  if (block_) UnmapViewOfFile(block_);
  block_ = nullptr;
  if (mapping_) CloseHandle(mapping_);
  mapping_ = nullptr;
}
