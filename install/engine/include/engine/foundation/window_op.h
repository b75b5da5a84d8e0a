// Which visible windows belong to running programs of a given set: the titles that the GUI
// script compares when it asks the user to close a program first.
#pragma once

#include <windows.h>

#include <vector>

#include "engine/foundation/std_string.h"

class WindowOP {
 public:
  // The titles of the first visible, titled top-level window of every running process whose
  // executable name occurs in `programs` (upper-cased on the way).
  static std::vector<CStdString> GetAllWindowsVisible(CStdString& programs);
  static BOOL CALLBACK enumWindowsProc(HWND window, LPARAM process_id);
};
