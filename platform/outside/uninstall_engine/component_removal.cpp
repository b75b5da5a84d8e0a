#include <memory>

#include "engine/components/cif_file.h"
#include "engine/foundation/debug_log.h"
#include "engine/logs/uninstall_log.h"
#include "engine_script.h"

#include "engine/components/install_component.h"
#include "engine/factory/install_factory.h"
#include "engine/components/killer.h"

bool RemoveComponent(const CStdString& key, UninstallLog& log, GuiTransfer* transfer) {
  const CStdString name = ComponentName(key);
  GetDebugLog() << "UninstallEngine: uninstalling " << name << std::endl;
  bool done = false;
  const CStdString cif = CifFor(name);
  if (!cif.empty()) {
    CifFile file(false);
    if (file.Read(ConfigFile(cif).GetFullPath())) {
      CustomFactory factory;
      std::unique_ptr<InstallComponent> component(factory.doMake(name, &file));
      if (component) {
        component->SetGuiTransfer(transfer);
        done = component->Uninstall();
      }
    }
    if (!done) GetDebugLog() << "UninstallEngine: " << name << " was not uninstalled." << std::endl;
  } else {
    Killer killer(&log, name, transfer);
    killer.removeLoggedFiles();
    done = true;
  }
  if (done) log.RemoveComponent(name, false);
  return done;
}
