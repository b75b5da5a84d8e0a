// .reg files: parsed, and what parses is applied to the machine's registry.
#include "fuzz_machine.h"
#include "platform/regfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Machine();
  platform::regfile::File file;
  platform::regfile::Problem problem;
  if (platform::regfile::Parse(fuzz::Bytes(data, size), &file, &problem))
    platform::regfile::Apply(file, &problem);
  return 0;
}
