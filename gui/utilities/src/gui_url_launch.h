// The web link's browser start: the command line from the command registered for web pages,
// and its start in the console user's session.
#pragma once

#include "afx.h"

// The registered command cut at its "%1" marker (at the opening quote of a quoted one), then a
// blank and the address as one argument by the Windows quoting rules.
CString BrowserCommandLine(const CString& command, const CString& address);
// The address as one argument: unchanged unless it holds a blank, tab or quote.
CString QuotedArgument(const CString& text);
// Nonzero when the browser started.
int StartBrowser(char* command_line);
