// Component information files: read with their defines and define functions, the action
// lines of a component's sections, its requirement statements and its install folder.
#include "engine/components/cif_ext_req.h"
#include "engine/components/cif_file.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile("fuzz.cif", fuzz::Bytes(data, size));
  for (bool keyless : {false, true}) {
    CifFile file(keyless);
    file.Read("C:\\fuzz.cif");
    file.SetComponent("Comp");
    file.InitDefines(nullptr);
    for (const char* suffix : {"_Actions", "_UninstallActions", "_Requires"}) {
      CStdStringList actions(1);
      file.GetActions("Comp", suffix, actions, true);
    }
    if (CifExtReq* requirement = file.GetExtReq("Comp", "_Requires")) {
      if (requirement->isValid()) requirement->IsExtReqSatisfied();
      CStdString message;
      requirement->GetErrorMessage(message);
    }
    file.GetInstallDir("Comp");
  }
  machine.CheckContained();
  return 0;
}
