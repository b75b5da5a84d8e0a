// The branches of the named-control operations for the edit box (its length limit, and a
// value through its masks) and the HTML text (a value as its page). The plain text is the
// toolkit's text control to them. Each of these controls adds them when its first instance
// is made, so that a script reaches no such control before they are there.
#pragma once

void AddTextControlKinds();
