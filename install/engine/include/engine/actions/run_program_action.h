// The actions of "RunProgram" and "RunProgramAsUser" lines: a program started with arguments,
// waited for (the window kept alive and the progress moved meanwhile), started without waiting,
// or handed to the GUI to start when the uninstaller exits; as a normal user on request.
#pragma once

#include <cstdint>

#include <windows.h>

#include "engine/actions/action.h"
#include "engine/foundation/launcher.h"
#include "engine/foundation/std_string.h"

class RunProgramAction : public Action {
 public:
  enum RunMode : int32_t {
    kNoMode = -1,  // a mode word outside the table; Perform hands the program over
    kWait = 0,
    kNoWait = 1,
    kRunLater = 2,
  };

  // p1 program, p2 "TRUE" / "FALSE" / "RunLater", p3 weight (the seconds of waiting that move
  // the progress), p4 arguments. `asUser` starts the program with a normal user's token.
  RunProgramAction(ActionParams& params, bool asUser);

  bool Perform() override;
  // The same command line and mode.
  bool IsEqual(Action& other) override;

  // Moves the GUI's progress by `count` units, never more than the weight left.
  void advanceProgress(uint32_t count);

  // A new token that the caller closes, or null (the caller then uses its own token).
  static HANDLE GetLimitedUserToken();

  CStdString mProgram;  // p1 in double quotation marks
  CStdString mArguments;
  CStdString mProgramName;
  int32_t mRunMode = kNoMode;
  bool mAsUser = false;
};

// The launcher of a waited-for program: each second of waiting is a unit of progress.
class RunProgramLauncher : public Launcher {
 public:
  explicit RunProgramLauncher(RunProgramAction* action) : mAction(action) {}
  void OnIdle() override;

  RunProgramAction* mAction;
};
