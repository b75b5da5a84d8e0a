// Starting programs: the one launch routine (with or without waiting, pumping the thread's
// messages while it waits, in the program's own folder, under another user's token), its two
// wrappers, and the opening of a WinHelp file.
#pragma once

#include <cstdint>

#include <windows.h>

#include "engine/foundation/std_string.h"

class Launcher {
 public:
  virtual ~Launcher() = default;

  // `error` is 0, 87 for an empty command line, 2 when it names no program, else the
  // system's error; `exit_code` is set only when the program was waited for. A ".BAT" runs
  // through the command interpreter and is always waited for. Show 0 means SW_SHOWNA.
  virtual void LaunchProgram(const char* command_line, bool wait, bool pump, bool change_dir,
                             HANDLE token, std::uint16_t show, DWORD creation_flags, DWORD& error,
                             DWORD& exit_code, bool paint_only);
  // Called about once a second while a pumped wait goes on.
  virtual void OnIdle() {}
};

DWORD LaunchProgram(const char* command_line, bool change_dir, HANDLE token, std::uint16_t show,
                    DWORD creation_flags);
DWORD LaunchProgramAndWait(const char* command_line, bool pump, DWORD& exit_code, bool change_dir,
                           HANDLE token, std::uint16_t show, DWORD creation_flags, bool paint_only);

// WinHelpA on the file; a path longer than 259 characters is refused with a log line.
BOOL ShowHelp(HWND window, const CStdString& help_file, UINT command, ULONG_PTR data);
