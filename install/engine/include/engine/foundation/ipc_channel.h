// The engine channel's protocol, as both its ends use it: the uninstaller serves it
// (IpcHandler) and the uninstall engine writes requests into it (engine_channel's client).
// One request at a time is in the block: a writer takes the writers' mutex, fills the block,
// signals the exec event and waits for the done event before it lets the mutex go.
#pragma once

#include <cstddef>
#include <cstdint>

// The channel's kernel objects, plain names in the local namespace of the caller's logon: the
// block's mapping, the event that says a request is in the block, the event that says it was
// applied, and the mutex that gives the writers their turns.
inline constexpr const char kIpcSharedMemName[] = "ApplicationSpecificSharedMem";
inline constexpr const char kIpcExecEventName[] = "ApplicationSpecificExec";
inline constexpr const char kIpcDoneEventName[] = "ApplicationSpecificDone";
inline constexpr const char kIpcFreeMutexName[] = "ApplicationSpecificFree";

inline constexpr std::size_t kIpcTextSize = 512;
// The longest text a request carries: its NUL takes the field's last byte.
inline constexpr std::size_t kIpcMaxTextLength = kIpcTextSize - 1;

// The channel block, little-endian, as the mapping holds it.
struct IpcBlock {
  std::int32_t type;        // an IpcRequestType, or any other value (acknowledged, ignored)
  char text[kIpcTextSize];  // ANSI, NUL-terminated within the field
  std::int32_t value;
};
inline constexpr std::size_t kIpcBlockSize = 520;
static_assert(sizeof(IpcBlock) == kIpcBlockSize);
static_assert(offsetof(IpcBlock, text) == 4);
static_assert(offsetof(IpcBlock, value) == 516);

enum IpcRequestType : std::int32_t {
  kIpcSetTotal = 0,    // value: the overall gauge's range
  kIpcNewStep = 1,     // value: the step gauge starts again with this range
  kIpcProgress = 2,    // value: both gauges advance by it
  kIpcStatusText = 3,  // text: the status line (language references expanded)
  kIpcMessage = 4,     // text: title, line feed, message; answered without waiting for the user
  kIpcRunAtExit = 5,   // text: a command line started when the uninstaller exits
};
