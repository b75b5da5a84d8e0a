// The GUI script file ".cgf": loaded, and every section parsed into its blocks with their
// conditions decided (with no window side, as before the windows exist).
#include "fuzz_machine.h"
#include "script/script_block.h"
#include "script/script_section.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile("config\\fuzz.cgf", fuzz::Bytes(data, size));
  ScriptSectionFile file;
  if (!file.Load("C:\\config\\fuzz.cgf")) return 0;
  unsigned char reboot = 0;
  StringMap variables;
  size_t parsed = 0;
  for (const auto& section : file.GetSections()) {
    if (++parsed > 64) break;
    ScriptBlock block(section.get(), -1, &reboot, &variables, nullptr);
    if (block.Parse() < 0) continue;
    std::vector<CStdString> queue;
    block.chooseBranch(queue);
  }
  machine.CheckContained();
  return 0;
}
