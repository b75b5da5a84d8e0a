#include "engine/factory/install_factory.h"

namespace {
IniFile* gInstallScriptFile = nullptr;
}  // namespace

void SetInstallScriptFile(IniFile* file) {
  gInstallScriptFile = file;
}

IniFile* GetInstallScriptFile() {
  return gInstallScriptFile;
}
