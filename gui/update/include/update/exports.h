// The web update DLL's exports, which a web-update host looks up by name (ordinals 1, 2 and 4
// to 9), the host callback that UpdInit hands over and its codes.
#pragma once

#include <cstdint>

#include "utilities/status_records.h"
#include "windows.h"

// The host's callback: a code and its data; the result is not looked at. Called on the host's
// user-interface thread, from inside the DLL's message handling.
typedef int (*UpdHostCallback)(int32_t code, void* data);

// What the DLL tells its host through the callback.
enum UpdCallbackCode : int32_t {
  UPD_CB_PROXY = 1,            // data: a UPDPROXYINFO, valid only during the call
  UPD_CB_CANCEL_DOWNLOAD = 2,  // no data
};

// Code 1's data is the shared UPDPROXYINFO (utilities/status_records.h): the host field's text
// and the port, both the DLL's until the callback returns (the host copies what it keeps).

// The windows that UpdDisplayDialog shows.
enum UpdDialog : int32_t {
  UPD_DIALOG_MAIN = 1,       // modal: 1 after OK, 0 after Cancel
  UPD_DIALOG_NOTICE = 2,     // modal: 0 (1 when an OK command ends it)
  UPD_DIALOG_UNDEFINED = 3,  // a message box: 1
  UPD_DIALOG_CONFIRM = 4,    // modal: 1 after OK, 0 after Cancel
  UPD_DIALOG_PROGRESS = 5,   // modeless, at once: 1
};

extern "C" {
// Shows one window (UpdDialog); its modal result, or 1.
int32_t UpdDisplayDialog(int32_t which);
// Loads the resource and bitmap DLLs once and keeps the callback; always 1.
int32_t UpdInit(UpdHostCallback callback);
// One report to the progress window (a stage from 1 to 5); nothing when it is not open.
void UpdUpdateProgress(int32_t percent, const char* file_name, int32_t stage, int32_t seconds_left);
// Closes the progress window without a callback.
void UpdTerminateProgress();
// Frees the resource and bitmap DLLs; the host calls it last.
void UpdTerminate();
// The length of a string of the resource DLL without its NUL; 0 when there is none.
int32_t UpdGetStringSize(uint32_t id);
// Copies the string with its NUL into `buffer`, which holds UpdGetStringSize(id) + 1 bytes.
void UpdLoadString(char* buffer, uint32_t id);
// The DLL's look at each message of the host's loop (dialog keys, mnemonics); nonzero when it
// took the message.
int32_t UpdFilterDllMsg(MSG* message);
}

// The exports as a host finds them with GetProcAddress.
typedef int32_t (*UpdDisplayDialogFn)(int32_t);
typedef int32_t (*UpdInitFn)(UpdHostCallback);
typedef void (*UpdUpdateProgressFn)(int32_t, const char*, int32_t, int32_t);
typedef void (*UpdTerminateProgressFn)();
typedef void (*UpdTerminateFn)();
typedef int32_t (*UpdGetStringSizeFn)(uint32_t);
typedef void (*UpdLoadStringFn)(char*, uint32_t);
typedef int32_t (*UpdFilterDllMsgFn)(MSG*);
