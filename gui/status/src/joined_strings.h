// The resource DLL's strings joined into one text with "\n" between them, as the alert dialogs'
// composed texts read.
#pragma once

#include <initializer_list>

#include "afx.h"

// A string the resource DLL lacks counts as empty.
inline CString JoinedStrings(std::initializer_list<UINT> strings) {
  CString joined;
  bool first = true;
  for (UINT id : strings) {
    CString text;
    if (!text.LoadString(id)) text.Empty();
    if (!first) joined += "\n";
    joined += text;
    first = false;
  }
  return joined;
}
