// Starting a help viewer's command line so that it shows on the desktop of the user at the
// console, whatever session or account the caller runs in.
#pragma once

#include "windows.h"

// Who starts: the name that begins its trace entries, the entry of the console-user route, whether
// the 9x family's plain start also asks for a normal window, and whether the error after a start
// is traced.
struct ConsoleStart {
  const char* name;
  const char* route;
  bool always_show_normally;
  bool trace_error;
};

// Nonzero when a process was started; the last error then is the one right after the start.
int StartForConsoleUser(char* command_line, const ConsoleStart& caller);
// The help viewer's start.
int QvxWinHelp(char* command_line);
