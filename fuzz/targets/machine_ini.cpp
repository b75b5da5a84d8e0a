// machine.ini: parsed, written back and parsed again; every computer it names keeps its folder
// inside the machine root.
#include "fuzz_machine.h"
#include "platform/machine.h"
#include "platform/machine_root.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::Bytes(data, size));
  platform::MachineInfo info = platform::ParseMachineIni(text);
  platform::ParseMachineIni(platform::FormatMachineIni(info));
  fuzz::FuzzMachine& machine = fuzz::Machine();
  const std::string root = machine.machine().root().lexically_normal().string() + "/";
  for (const std::string& name : info.network_computers) {
    const std::string folder = platform::NetworkComputerRoot(name).lexically_normal().string();
    if (folder.rfind(root, 0) != 0) {
      std::fprintf(stderr, "fuzz: computer %s outside the machine: %s\n", name.c_str(),
                   folder.c_str());
      std::abort();
    }
  }
  return 0;
}
