// The items of a list held in one text (a search path, an INI value), as the appending
// actions compare them: cut at one separator character, blanks before each item and after
// every item but the last dropped, compared without case.
#pragma once

#include "engine/foundation/std_string.h"

bool ListHoldsItem(const CStdString& list, char separator, const CStdString& item);
