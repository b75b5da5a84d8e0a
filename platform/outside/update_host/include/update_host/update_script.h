// The web-update host's script: the status-window host's lines (see status_host/host_script.h)
// for answers, boxes, windows and waits, and the web update's own calls:
//
//   init                        UpdInit with the host's callback
//   dialog 1                    UpdDisplayDialog with that window's number
//   progress 40 "a.cab" 2 75    UpdUpdateProgress: percent, file name, stage, seconds left
//   end-progress                UpdTerminateProgress
//   string 8                    UpdGetStringSize, then UpdLoadString of that string
//   terminate                   UpdTerminate
//
// The printer's lines ("printer", "set", "alert", "error", "query", "bytes") have no meaning
// here.
#pragma once

#include <string>
#include <vector>

#include "status_host/host_script.h"

namespace update_host {

// The steps of a script; false with the first bad line's number and reason (no step then
// runs).
bool ParseUpdateScript(const std::string& text, std::vector<status_host::ScriptStep>* steps,
                       status_host::ScriptProblem* problem);

}  // namespace update_host
