// A component's removal: made from its component information file, read as the component
// factory reads it (its keyless action lines kept), or its logged items alone.
#include <memory>
#include <ostream>

#include "engine/components/cif_file.h"
#include "engine/components/install_component.h"
#include "engine/components/install_factory.h"
#include "engine/components/killer.h"
#include "engine/foundation/debug_log.h"
#include "engine/logs/uninstall_log.h"
#include "engine_script.h"

namespace {

// A shared component that another product still uses keeps its items; only this product's
// claim on it goes.
bool KeptForOtherProduct(const CStdString& name, UninstallLog& log) {
  return log.IsShared(name) && log.IsUsedByOtherProduct(name);
}

uint32_t UninstallWeight(InstallComponent& component, UninstallLog& log) {
  auto* generic = dynamic_cast<GenericComponent*>(&component);
  if (!generic) return component.GetUninstallWeight();
  if (KeptForOtherProduct(generic->mName, log)) return 0;
  // Of the component's lists, only the uninstall list runs on removal.
  uint32_t weight =
      generic->mUninstallList.GetWeight() + Killer(&log, generic->mName, nullptr).GetItemCount();
  for (InstallComponent* sub : generic->mSubComponents) weight += UninstallWeight(*sub, log);
  return weight;
}

uint32_t FailedActions(InstallComponent& component) {
  uint32_t failed = component.mUninstallList.GetFailedCount();
  if (auto* generic = dynamic_cast<GenericComponent*>(&component))
    for (InstallComponent* sub : generic->mSubComponents) failed += FailedActions(*sub);
  return failed;
}

}  // namespace

Removal PlanComponent(const CStdString& key) {
  Removal removal;
  removal.name = ComponentName(key);
  const CStdString cif = CifFor(removal.name);
  if (cif.empty()) return removal;
  const CStdString path = ConfigFile(cif).GetFullPath();
  removal.file = std::make_unique<CifFile>(true);
  if (!removal.file->Read(path)) {
    GetDebugLog() << "UninstallEngine: the component information file " << path << " of "
                  << removal.name << " cannot be read." << std::endl;
    removal.unusable = true;
    return removal;
  }
  // The factory logs why it makes no component.
  CustomFactory factory;
  removal.component.reset(factory.doMake(removal.name, removal.file.get()));
  removal.unusable = removal.component == nullptr;
  return removal;
}

uint32_t ComponentWeight(const Removal& removal, UninstallLog& log) {
  if (removal.unusable) return 0;
  if (removal.component) return UninstallWeight(*removal.component, log);
  if (KeptForOtherProduct(removal.name, log)) return 0;
  return Killer(&log, removal.name, nullptr).GetItemCount();
}

bool RemoveComponent(Removal& removal, UninstallLog& log, GuiTransfer* transfer) {
  const CStdString& name = removal.name;
  GetDebugLog() << "UninstallEngine: uninstalling " << name << std::endl;
  if (removal.unusable) {
    GetDebugLog() << "UninstallEngine: " << name << " was not uninstalled." << std::endl;
    return false;
  }
  if (!removal.component) {
    if (KeptForOtherProduct(name, log)) {
      GetDebugLog() << "UninstallEngine: " << name << " stays for another product." << std::endl;
      log.RemoveComponent(name, true);
      return true;
    }
    Killer(&log, name, transfer).removeLoggedFiles();
    log.RemoveComponent(name, false);
    return true;
  }
  // The component keeps the uninstall log itself: a shared one it leaves to the other products.
  removal.component->SetGuiTransfer(transfer);
  bool done = removal.component->Uninstall();
  if (const uint32_t failed = FailedActions(*removal.component)) {
    GetDebugLog() << "UninstallEngine: " << name << ": " << failed
                  << (failed == 1 ? " uninstall action" : " uninstall actions") << " failed."
                  << std::endl;
    done = false;
  }
  if (!done) GetDebugLog() << "UninstallEngine: " << name << " was not uninstalled." << std::endl;
  return done;
}
