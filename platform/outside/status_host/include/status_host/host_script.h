// The status-window host's script: one step a line, words separated by blanks, texts with
// blanks in double quotes, "#" to the end of a line a comment.
//
//   printer "Office"              the printer name of the display calls
//   set port.iPortType 1          a field of the scripted printer's records (port, ink, status,
//   set port.SerialNumber SN1     align; numbers decimal or 0x...)
//   alert 80 02                   PSWDisplayAlert with these bytes (hexadecimal)
//   error 00 00 10 00 00 00       PSWDisplayOtherError with these bytes
//   query                         PSWQueryIsAlertDisplayed
//   terminate                     PSWTerminate
//   answer 6 0                    the answer to the next callback of that code
//   bytes 00 00 00 00 00 00       what the next CBQueryOtherError (code 5) writes
//   box 1                         the button that the next message box is answered with
//   click "Office USB" 2          a click on control 2 of the window with that title, or on a
//                                 shown control 2 inside one of its children (a sheet's page)
//   click "Office USB" 2 8 6      the same at that point of the control (a link whose picture
//                                 and text take only part of it)
//   key "Office USB" escape       a key pressed in that window (enter, escape, space, tab or
//                                 a virtual-key number)
//   picture "Office USB" jam.png  the window's picture (a file name relative to the machine)
//   wait 500                      the clock's milliseconds pass while the loop runs
//   gone "Office USB"             the loop runs until no window of that title is shown: a
//                                 person answers it on the desktop. Without a desktop (none
//                                 was shown, or it went away) nobody can: the step is missed.
//
// A window title "*" names the host's foremost window that takes input: the dialog the status
// window showed last, whatever its title.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "windows.h"

namespace status_host {

struct ScriptStep {
  enum Kind {
    Printer,
    Set,
    Alert,
    Error,
    Query,
    Terminate,
    Answer,
    Bytes,
    Box,
    Click,
    Key,
    Picture,
    Wait,
    Gone,
    // The printer assistant host's calls (its own script's lines).
    Init,
    Topic,
    Update,
    ChangeCart,
    Choose,
    Printed,
    Screen,
    // The web-update host's calls (its own script's lines).
    Dialog,
    Progress,
    EndProgress,
    String
  };
  Kind kind = Query;
  int line = 0;
  std::string text;   // printer name, field, window title
  std::string value;  // field value, picture file
  std::vector<BYTE> bytes;
  int number = 0;                  // answer code, box button, control id, key, milliseconds
  int answer = 0;                  // the answer of an "answer" step
  std::vector<std::string> names;  // the printer names of a "choose" step
  int seconds = 0;                 // the seconds left of a web-update "progress" step
  int x = -1, y = -1;              // a click's point in the control (-1: its middle)
};

struct ScriptProblem {
  int line = 0;
  std::string text;
};

// Words of a line: blanks part them, double quotes hold a text with blanks, "#" outside quotes
// ends the line. False for a quote left open.
bool SplitScriptLine(const std::string& line, std::vector<std::string>* words);

// The steps of a script; false with the first bad line's number and reason (no step then
// runs).
bool ParseScript(const std::string& text, std::vector<ScriptStep>* steps, ScriptProblem* problem);

// A host's own lines: 1 a step of its own (filled in), 0 a line for ParseScript, -1 a bad line
// (with the reason).
using OwnScriptLine =
    std::function<int(const std::vector<std::string>& words, ScriptStep* step, std::string* why)>;

// The steps of a host's script in its own dialect: each line read first by `own`, else as
// ParseScript reads it; false as ParseScript.
bool ParseScriptWith(const std::string& text, const OwnScriptLine& own,
                     std::vector<ScriptStep>* steps, ScriptProblem* problem);

}  // namespace status_host
