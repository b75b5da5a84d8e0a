// The resource compiler's preprocessor and parser: the input is a script, compiled to an image.
#include "fuzz_machine.h"
#include "rc_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile("script.rc", fuzz::Bytes(data, size));
  const std::filesystem::path script = machine.Host("script.rc");
  try {
    qvxrc::Preprocessed pre = qvxrc::Preprocess(script, {machine.Host("")}, {});
    std::vector<qvxrc::CompiledResource> resources =
        qvxrc::ParseScript(pre.tokens, script, {machine.Host("")}, &pre.files);
    qvxrc::BuildImage(resources);
  } catch (const qvxrc::CompileError&) {
    // A script with a fault is what the compiler reports; nothing else may escape.
  }
  return 0;
}
