// How the values of the uninstall logs read: numbers by their leading decimal digits, lists as
// comma-separated words compared without case.
#pragma once

#include <vector>

#include "engine/foundation/std_string.h"

// The integer of the leading digits after optional white space and a sign; 0 without digits.
// Values beyond the int range are held at its ends.
int ReadLeadingInteger(const CStdString& text);
// The words of a list, white space at the start of each dropped.
std::vector<CStdString> SplitWords(const CStdString& list);
bool ContainsNoCase(const std::vector<CStdString>& words, const CStdString& word);
