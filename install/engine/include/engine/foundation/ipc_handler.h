// The shared-memory channel over which the uninstall engine asks the uninstaller's window for
// progress, status texts and messages, and hands it programs to start at exit. The uninstaller
// serves it: a listener thread applies each request through OnMessage.
#pragma once

#include <cstdint>

#include <windows.h>

#include "engine/foundation/ipc_channel.h"
#include "engine/foundation/std_string.h"

// One request as the listener read it; the text stops at the field's last byte.
struct IpcRequest {
  std::int32_t type = 0;
  CStdString text;
  std::int32_t value = 0;
};

class IpcHandler {
 public:
  enum Role : std::int32_t { kServer = 0, kClient = 1 };

  IpcHandler() = default;
  IpcHandler(const IpcHandler&) = delete;
  IpcHandler& operator=(const IpcHandler&) = delete;

  // Not called by the server; the window side answers false.
  virtual bool IsBusy() = 0;
  // Applies one request; runs on the listener thread.
  virtual void OnMessage(const IpcRequest& request) = 0;

  // The server fails when another process serves the names already.
  bool Initialize(std::int32_t role);
  // Ends the listener and waits for it; the owner calls it before the window side goes.
  void Stop();
  // Stops, then closes the events, the mutex, the block, the mapping and the thread.
  ~IpcHandler();

  IpcBlock* GetBlock() const { return block_; }
  static IpcRequest ReadRequest(const IpcBlock& block);

 private:
  static DWORD WINAPI listen(LPVOID self);
  bool initializeServer();
  bool initializeClient();

  IpcBlock* block_ = nullptr;
  std::int32_t role_ = kServer;
  HANDLE exec_ = nullptr;
  HANDLE done_ = nullptr;
  HANDLE free_ = nullptr;
  HANDLE mapping_ = nullptr;
  HANDLE thread_ = nullptr;
};
