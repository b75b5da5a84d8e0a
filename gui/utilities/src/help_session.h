// Starting a help viewer's command line so that it shows on the desktop of the user at the
// console, whatever session or account the caller runs in.
#pragma once

#include "windows.h"

// Nonzero when a process was started; the last error then is the one right after the start.
int QvxWinHelp(char* command_line);
