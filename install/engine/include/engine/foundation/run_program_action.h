// The install action that runs a program: the access token of a normal user, so that a
// program can run without the uninstaller's administrator rights.
#pragma once

#include <windows.h>

class RunProgramAction {
 public:
  // A new token that the caller closes, or null (the caller then uses its own token).
  static HANDLE GetLimitedUserToken();
};
