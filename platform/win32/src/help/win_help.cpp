// WinHelpA: there is no help viewer on the machine, so the call goes to the help record, where
// a test sees which file was asked for with which command and data.
#include <cstring>

#include "platform/testing/faults.h"
#include "platform/records/help_record.h"
#include "windows.h"

namespace {

// The commands whose data is a string rather than a number or a structure.
bool TakesText(UINT command) {
  return command == HELP_KEY || command == HELP_PARTIALKEY || command == HELP_COMMAND;
}

}  // namespace

extern "C" BOOL WINAPI WinHelpA(HWND hWndMain, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
  if (platform::TakeFault("WinHelpA")) return FALSE;
  // Only HELP_QUIT may go without a file: it closes whatever the viewer shows.
  if (!lpszHelp && uCommand != HELP_QUIT) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  platform::help::HelpRecord record;
  record.api = "WinHelpA";
  record.window = reinterpret_cast<std::uint64_t>(hWndMain);
  record.file = lpszHelp ? lpszHelp : "";
  record.command = uCommand;
  record.data = dwData;
  if (TakesText(uCommand) && dwData) {
    const char* text = reinterpret_cast<const char*>(dwData);
    record.text.assign(text, strnlen(text, 32767));
  }
  if (!platform::help::Append(record)) {
    SetLastError(ERROR_WRITE_FAULT);
    return FALSE;
  }
  return TRUE;
}
