// HtmlHelpA of "hhctrl.ocx": recorded on the machine as WinHelp is, since no help viewer exists;
// the help window it would return never exists either.
#include <atomic>
#include <cstring>

#include "htmlhelp.h"
#include "platform/testing/faults.h"
#include "platform/records/help_record.h"
#include "windows.h"

namespace {

// HH_DISPLAY_TOPIC and HH_DISPLAY_INDEX take an optional string: the topic or the keyword.
bool TakesText(UINT command) {
  return command == HH_DISPLAY_TOPIC || command == HH_DISPLAY_INDEX;
}

std::atomic<DWORD> g_next_cookie{1};

}  // namespace

extern "C" HWND WINAPI HtmlHelpA(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData) {
  // A message loop hands every message to HtmlHelp: nothing to record, no window to pass it to.
  if (uCommand == HH_PRETRANSLATEMESSAGE) return nullptr;
  if (platform::TakeFault("HtmlHelpA")) return nullptr;
  if (uCommand == HH_INITIALIZE) {
    if (!dwData) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    *reinterpret_cast<DWORD_PTR*>(dwData) = g_next_cookie++;
  }
  platform::help::HelpRecord record;
  record.api = "HtmlHelpA";
  record.window = reinterpret_cast<std::uint64_t>(hwndCaller);
  record.file = pszFile ? pszFile : "";
  record.command = uCommand;
  record.data = uCommand == HH_INITIALIZE ? *reinterpret_cast<DWORD_PTR*>(dwData) : dwData;
  if (TakesText(uCommand) && dwData) {
    const char* text = reinterpret_cast<const char*>(dwData);
    record.text.assign(text, strnlen(text, 32767));
  }
  if (!platform::help::Append(record)) SetLastError(ERROR_WRITE_FAULT);
  return nullptr;
}
