// The message box that the description's lists show (a computer that cannot be added), shown
// by the program's host; a test puts its own in place.
#pragma once

#include <functional>

#include "engine/foundation/std_string.h"

using DescriptionMessageHandler =
    std::function<int(const CStdString& text, const CStdString& caption, long style)>;

// Replaces the handler; an empty one restores the default, which shows nothing.
void SetDescriptionMessageHandler(DescriptionMessageHandler handler);
// The handler's answer; wxOK without one.
int ShowDescriptionMessage(const CStdString& text, const CStdString& caption, long style);
