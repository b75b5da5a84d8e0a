#include "engine/factory/install_factory.h"

#include "platform/machine.h"

namespace {
IniFile* gInstallScriptFile = nullptr;

// A process moved to a fresh machine (a test's) has no install script until its owner says.
const platform::MachineResetHook g_reset([] { gInstallScriptFile = nullptr; });
}  // namespace

void SetInstallScriptFile(IniFile* file) {
  gInstallScriptFile = file;
}

IniFile* GetInstallScriptFile() {
  return gInstallScriptFile;
}
