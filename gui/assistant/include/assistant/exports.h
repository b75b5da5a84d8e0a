// The printer assistant's exports, which an assistant host takes by ordinal (1 QWAChangeCart to
// 7 QWAUpdateStatus), and the host callback every start hands over. The records are the shared
// ones of the utilities DLL; the assistant copies what it needs of them during the call.
#pragma once

#include <cstdint>

#include "utilities/status_records.h"
#include "windows.h"

// What the assistant asks of its host through the callback.
enum QWACallbackCode {
  CBGetStatus = 1,
  CBSendFile = 2,
  CBSendBytes = 3,
  CBSendAlignment = 4,
  CBInstallCarts = 5,
  CBNotifyQWAClosed = 6,
  CBOpenSession = 7,
  CBCloseSession = 8,
  CBCancelJob = 9,
  CBResumeJob = 10,
  CBResetChangeCount = 11,
  CBQWADlgDisplayed = 12,
};

// The host's callback: a request code (QWACallbackCode), its data, a count or mode, and a word
// that is always 0; the host's answer. Called on the host's user-interface thread.
typedef int (*QWAHostCallback)(int code, void* data, DWORD param, DWORD reserved);

extern "C" {
// Hands the printer's cartridge change (topic 405) to the assistant; the topic's result.
int QWAChangeCart(const char* printer_name, int topic, STATUSINFO* status, PORTINFO* port,
                  QWAHostCallback callback);
// Brings an open printer choice forward (1) or runs the printer choice over the list of names;
// closes a running assistant.
INT_PTR QWAChoosePrinter(const char* printer_names);
// A topic for the running assistant; 0 when nothing serves it.
int QWADisplayTopic(int topic, STATUSINFO* status);
// The assistant's look at each message of the host's loop; nonzero when its windows took it.
int QWAFilterDllMsg(MSG* message);
// Starts the assistant on a topic: 0 without its resource DLL, else the topic's result (1 for the
// topics that open the main window).
int QWAInit(const char* printer_name, int topic, STATUSINFO* status, PORTINFO* port,
            QWAHostCallback callback);
// Ends the assistant and frees its resource and bitmap DLLs; always 1.
int QWATerminateNow();
// A new status for the running assistant: 1 when it runs, else 0.
int QWAUpdateStatus(STATUSINFO* status);
}

// The exports as a host finds them with GetProcAddress.
typedef int (*QWAChangeCartFn)(const char*, int, STATUSINFO*, PORTINFO*, QWAHostCallback);
typedef INT_PTR (*QWAChoosePrinterFn)(const char*);
typedef int (*QWADisplayTopicFn)(int, STATUSINFO*);
typedef int (*QWAFilterDllMsgFn)(MSG*);
typedef int (*QWAInitFn)(const char*, int, STATUSINFO*, PORTINFO*, QWAHostCallback);
typedef int (*QWATerminateNowFn)();
typedef int (*QWAUpdateStatusFn)(STATUSINFO*);

// The ordinals of the exports.
enum QWAOrdinal : WORD {
  kOrdinalChangeCart = 1,
  kOrdinalChoosePrinter = 2,
  kOrdinalDisplayTopic = 3,
  kOrdinalFilterDllMsg = 4,
  kOrdinalInit = 5,
  kOrdinalTerminateNow = 6,
  kOrdinalUpdateStatus = 7,
};
