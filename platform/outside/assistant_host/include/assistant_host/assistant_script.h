// The printer assistant host's script: the status-window host's lines (see
// status_host/host_script.h) for the printer, its records, answers, boxes, windows and waits,
// and the assistant's own calls:
//
//   init "Office" 100           QWAInit with that printer name and topic
//   topic 102                   QWADisplayTopic with the topic and the printer's status
//   update                      QWAUpdateStatus with the printer's status
//   changecart                  QWAChangeCart with the printer's name and records
//   choose "A" "B"              QWAChoosePrinter with the list of these names
//   terminate                   QWATerminateNow
//   alert 80 02                 the status record's alert bytes (at most 64)
//   screen "Office" page.png    the window with this program's windows shown over it (a
//                               dropped list, a dialog) as a person sees them, as a picture
//   printed page.png            the last page the assistant printed (on a printer DC of this
//                               process), saved as a picture (a file name relative to the
//                               machine); a problem when nothing was printed
//
// "error", "query" and "bytes" are the status window's and have no meaning here.
#pragma once

#include <string>
#include <vector>

#include "status_host/host_script.h"

namespace assistant_host {

// The steps of a script; false with the first bad line's number and reason (no step then
// runs).
bool ParseAssistantScript(const std::string& text, std::vector<status_host::ScriptStep>* steps,
                          status_host::ScriptProblem* problem);

}  // namespace assistant_host
