// The help exports: an HTML help topic (ordinal 9) or a WinHelp topic (ordinal 8), normally
// through the viewer program on the console user's desktop, with the system's help call when
// the viewer cannot be started; each help request is a usage item of the printer. And the
// device-installation question (ordinal 3), whose answer is always no.
#include <cstdio>

#include "help_session.h"
#include "htmlhelp.h"
#include "utilities/activity_tracker.h"
#include "utilities/exports.h"
#include "utilities/spy.h"

namespace {

constexpr WORD kHelpRequestItem = 0x6015;
// The viewers' command lines are built in a buffer of this many characters.
constexpr int kCommandLineSize = 260;

using HtmlHelpFn = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);

// The HTML Help control, loaded on first use and kept for the life of the process.
HWND CallHtmlHelp(HWND owner, const char* file, UINT command, DWORD_PTR data) {
  static HtmlHelpFn html_help = [] {
    HMODULE control = ::LoadLibraryA("hhctrl.ocx");
    return control ? reinterpret_cast<HtmlHelpFn>(::GetProcAddress(control, "HtmlHelpA")) : nullptr;
  }();
  return html_help ? html_help(owner, file, command, data) : nullptr;
}

CString WindowsFolder() {
  char folder[MAX_PATH] = {};
  const UINT length = ::GetWindowsDirectoryA(folder, MAX_PATH);
  return length && length < MAX_PATH ? CString(folder) : CString();
}

// The viewer's command line in `line`; false when it does not fit in the buffer. A help path
// with a blank is not quoted: the viewer takes it as the rest of its command line.
template <typename... Args>
bool BuildCommandLine(char (&line)[kCommandLineSize], const char* format, Args... args) {
  const int length = std::snprintf(line, kCommandLineSize, format, args...);
  return length >= 0 && length < kCommandLineSize;
}

void RecordHelpRequest(const char* serial_number, CSpy& spy, bool trace_missing) {
  if (serial_number) {
    ActivityTracker tracker;
    tracker.WriteData(kHelpRequestItem, serial_number);
  } else if (trace_missing) {
    spy.OutputData(CString("PlovaWinHelp - SERIAL NUMBER is NULL... unable to log PLOVA Data."));
  }
}

}  // namespace

void PlovaWinHelp(HWND owner, CString help_file, DWORD command, int map_id,
                  const char* serial_number, int use_viewer) {
  CSpy spy;
  bool started = false;
  DWORD error_after_start = 0;
  if (!use_viewer) {
    CallHtmlHelp(owner, help_file, command, static_cast<DWORD_PTR>(map_id));
  } else {
    char line[kCommandLineSize] = {};
    const bool fits = BuildCommandLine(line, "%s\\hh.exe  -mapid %d %s",
                                       static_cast<const char*>(WindowsFolder()), map_id,
                                       static_cast<const char*>(help_file));
    spy.OutputData(CString("\nHelpPath: "));
    spy.OutputData(CString(line));
    // A line cut short would open something else: the help call opens the file instead.
    if (fits && QvxWinHelp(line)) {
      started = true;
      error_after_start = ::GetLastError();
    } else {
      spy.OutputData(fits ? ::GetLastError() : static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
      CallHtmlHelp(owner, help_file, command, static_cast<DWORD_PTR>(map_id));
    }
  }
  RecordHelpRequest(serial_number, spy, true);
  if (started) spy.OutputData(error_after_start);
}

void PlovaWinHelp2(HWND owner, CString help_file, DWORD command, int context,
                   const char* serial_number, int use_viewer) {
  CSpy spy;
  if (!use_viewer) {
    ::WinHelpA(owner, help_file, command, static_cast<ULONG_PTR>(context));
  } else {
    char line[kCommandLineSize] = {};
    const bool fits = BuildCommandLine(line, "%s\\winhlp32.exe -n%d -wmain2 %s",
                                       static_cast<const char*>(WindowsFolder()), context,
                                       static_cast<const char*>(help_file));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION process{};
    if (fits && ::CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &startup, &process)) {
      ::CloseHandle(process.hProcess);
      ::CloseHandle(process.hThread);
    } else {
      ::WinHelpA(owner, help_file, command, static_cast<ULONG_PTR>(context));
    }
  }
  RecordHelpRequest(serial_number, spy, false);
}

extern "C" int IsDeviceInstallInProgress() {
  return 0;
}
