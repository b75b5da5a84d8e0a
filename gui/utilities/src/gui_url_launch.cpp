// The browser's command line and start. The address can carry values that any user may write
// (the service tag, the order-information file), so it goes to the browser as one argument and
// never adds arguments to a program started as the console user.
#include "gui_url_launch.h"

#include "help_session.h"

CString QuotedArgument(const CString& text) {
  if (text.FindOneOf(" \t\"") < 0 && !text.IsEmpty()) return text;
  CString quoted = "\"";
  int backslashes = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    for (int n = 0; n < (c == '"' ? 2 * backslashes + 1 : backslashes); ++n) quoted += '\\';
    backslashes = 0;
    quoted += c;
  }
  // Backslashes before the closing quote are doubled too.
  for (int n = 0; n < 2 * backslashes; ++n) quoted += '\\';
  quoted += '"';
  return quoted;
}

CString BrowserCommandLine(const CString& command, const CString& address) {
  CString head = command;
  const int quoted = command.Find("\"%1\"");
  const int plain = command.Find("%1");
  if (quoted >= 0)
    head = command.Left(quoted);
  else if (plain >= 0)
    head = command.Left(plain);
  return head + " " + QuotedArgument(address);
}

int StartBrowser(char* command_line) {
  return StartForConsoleUser(
      command_line,
      {"CGUIUrlLink", "CGUIUrlLink::GotoURLManually()...Launching URL through CreateProcessAsUser",
       false, false});
}
