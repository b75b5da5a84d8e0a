// The uninstall log "QorFiles.ulf" as another product's installer may have left it: read,
// walked through every component and item type, and written back.
#include "engine/logs/uninstall_log.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile("fuzz.ulf", fuzz::Bytes(data, size));
  UninstallLog log(UninstallLog::kNotLoaded);
  log.ReadFrom(PathObject("C:\\fuzz.ulf"));
  CStdStringList products(1);
  log.GetProductIds(products);
  std::vector<CStdString> components;
  log.GetSubComponents(kRootComponent, components, true);
  for (size_t i = 0; i < components.size() && i < 64; ++i) {
    const CStdString component = components[i];  // the list grows below
    log.GetSubComponents(component, components, true);
    for (int type = UninstallLog::kFile; type <= UninstallLog::kService; ++type) {
      CStdStringList items(1);
      log.GetItems(type, component, items);
    }
    log.IsShared(component);
    log.IsUsedByOtherProduct(component);
    log.GetSetting(component, "BaseDir");
  }
  log.HasComponents();
  log.SaveTo(PathObject("C:\\out.ulf"));
  machine.CheckContained();
  return 0;
}
