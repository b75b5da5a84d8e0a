// The resource DLL's strings, alone and joined into one text with "\n" between them, as the
// alert dialogs' composed texts read.
#pragma once

#include <initializer_list>

#include "afx.h"

// A string of the resource DLL; empty when it lacks it.
inline CString LoadText(UINT id) {
  CString text;
  if (!text.LoadString(id)) text.Empty();
  return text;
}

// A string the resource DLL lacks counts as empty.
inline CString JoinedStrings(std::initializer_list<UINT> strings) {
  CString joined;
  bool first = true;
  for (UINT id : strings) {
    if (!first) joined += "\n";
    joined += LoadText(id);
    first = false;
  }
  return joined;
}
