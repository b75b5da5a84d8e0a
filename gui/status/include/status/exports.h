// The printer status window's exports, which a status-window host looks up by name, the host
// callback that every display call hands over, and the codes and results of both. The records
// the host passes are the shared ones of the utilities DLL (STATUSINFO, INKINFO, PORTINFO).
#pragma once

#include <cstdint>

#include "utilities/status_records.h"
#include "windows.h"

// The host's callback: a code, a number and a buffer; answers a number (only code 6's answer is
// looked at). Called on the host's user-interface thread.
typedef int (*PSWHostCallback)(int code, int value, BYTE* data);

// What the DLL asks of its host through the callback.
enum PSWCallbackCode : int {
  CBShowTopic = 1,          // value: the assistant's topic; no data
  CBAlertDone = 2,          // no dialog remains for the printer's condition
  CBCancelPrint = 4,        // cancel the print job
  CBQueryOtherError = 5,    // value: the buffer's size; the host writes the error bytes into it
  CBCacheErrorExit = 6,     // the user confirmed a cached error: 1 it is gone, 0 it persists
  CBReserveTankPrompt = 7,  // the reserve-tank question is about to open
  CBErrorTaken = 8,         // data: the 6-byte error record of the condition being decided
};

// The display exports' results (and the dialogs' result codes).
enum PSWResult : int {
  RESULT_SHOWN = 0,     // a dialog waits for the user, or the resource DLL did not load
  RESULT_CONTINUE = 1,  // handled, nothing to wait for
  RESULT_CANCEL = 2,    // the print job is cancelled
  CONTINUE = 11,        // inside the error dispatch only: the next check runs
  REQUERY_ERROR = 12,   // inside the error dispatch only: ask the host for new error bytes
};

// The error bytes the host reads from the printer and the count the re-query asks for.
inline constexpr int kErrorByteCount = 6;

extern "C" {
// Shows the dialog of the printer's alert bytes; the result above.
int PSWDisplayAlert(const char* printer_name, BYTE* alert_bytes, int count, PORTINFO* port,
                    INKINFO* ink, PSWHostCallback callback);
// Shows the dialogs of the printer's error bytes; 1 at once while any dialog is displayed.
int PSWDisplayOtherError(const char* printer_name, BYTE* error_bytes, int count, PORTINFO* port,
                         INKINFO* ink, PSWHostCallback callback);
// 2 while an alert dialog is a window, else 1 while an other-error dialog is, else 0.
int PSWQueryIsAlertDisplayed();
// Closes the dialogs of the teardown and frees the resource and bitmap DLLs; always 1.
int PSWTerminate();
// The DLL's look at each message of the host's loop (dialog keys); nonzero when it took it.
BOOL PSWFilterDllMsg(MSG* message);
}

// The exports as a host finds them with GetProcAddress.
typedef int (*PSWDisplayAlertFn)(const char*, BYTE*, int, PORTINFO*, INKINFO*, PSWHostCallback);
typedef int (*PSWDisplayOtherErrorFn)(const char*, BYTE*, int, PORTINFO*, INKINFO*,
                                      PSWHostCallback);
typedef int (*PSWQueryIsAlertDisplayedFn)();
typedef int (*PSWTerminateFn)();
typedef BOOL (*PSWFilterDllMsgFn)(MSG*);
