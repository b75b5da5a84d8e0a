// Work left for the next restart: folders removed then (by the system, or by the restart batch
// file "unsttmp0.bat" and its RunOnce value), the reboot-required flag, the restart itself and
// the administrator test. Files are scheduled through FileOp (file_op.h).
#pragma once

#include "engine/foundation/path_object.h"

// Removes an empty folder now, or schedules it; true in every case.
bool deleteDir(const PathObject& folder);
// Adds an "rmdir" line to "unsttmp0.bat" in the temporary folder and registers the batch to
// run once at the next start.
bool addToRebootBatFile(const char* folder);

// Set whenever work waits for the next restart; the application restarts Windows at exit.
extern bool rebootRequired;

// Restarts Windows at once, forcing programs to close.
void RebootSystem();
// True when the user's token holds the Administrators group enabled (always on Windows 9x).
bool IsUserAdmin();
