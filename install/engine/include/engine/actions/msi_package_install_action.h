// The action of the keyword "MsiPackage": installs a Windows Installer package silently with
// the system's msiexec, optionally after the Windows Installer's own setup program, and asks
// for a restart when either run wants one.
#pragma once

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

class MsiPackageInstallAction : public Action {
 public:
  // p1 the setup program and p2 the package, or p1 the package alone.
  explicit MsiPackageInstallAction(ActionParams& params);

  // False when a run ends with a code other than 0 and 3010, or msiexec cannot be started.
  bool Perform() override;
  // Never equal: each package run is its own.
  bool IsEqual(Action&) override { return false; }

  CStdString mInstallerSetup;
  CStdString mPackage;
  bool mSkipInstallerSetup = false;
};
