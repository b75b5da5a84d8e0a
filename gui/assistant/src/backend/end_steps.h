// The install step list of the closing pages: the setup's steps in the side rows, the current
// one white and the others grey, last-first for a right-to-left language.
#pragma once

#include "assistant/backend/backend_page.h"

namespace backend {

// The short list (three steps) serves printers on the network ports and products that name
// their cartridges; the full list has five.
bool ShortStepList();
// The registration switched off: the registration address is not opened.
bool RegistrationSwitchedOff();
// Fills the five rows with the list's steps, the step `nCurrent` (0 the first) white; rows the
// list does not use are hidden, and so is the last step when `bHideLast`.
void ShowSteps(transbkstatic (&rows)[5], bool bShort, bool bRightToLeft, int nCurrent,
               bool bHideLast);

}  // namespace backend
