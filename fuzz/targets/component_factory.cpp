// Components made from a component information file (every action line turned into its
// action), and the component map read from the same bytes as "install.map" and "install.clm"
// with every entry's checks.
#include "engine/components/cif_file.h"
#include "engine/components/component_info.h"
#include "engine/components/install_component.h"
#include "engine/factory/install_factory.h"
#include "engine/components/product_status.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile("fuzz.cif", fuzz::Bytes(data, size));
  {
    CifFile file(true);
    file.SetFileName("C:\\fuzz.cif");
    CustomFactory factory;
    for (const char* name : {"Comp", "Pkg.Comp#Two", "Uninstaller"}) {
      InstallComponent* component = factory.doMake(name, &file);
      if (component) component->GetInstallWeight();
      delete component;
    }
  }
  const std::string config = GetConfigFolder().GetFullPath().substr(3);
  machine.WriteFile(config + "\\install.map", fuzz::Bytes(data, size));
  machine.WriteFile(config + "\\install.clm", fuzz::Bytes(data, size));
  {
    ComponentInfoMap map;
    CheckProductStatus(map, nullptr);
  }
  machine.CheckContained();
  return 0;
}
