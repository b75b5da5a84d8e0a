// Language files and the texts that name their strings: the input is a language file (its
// first line also the text to expand), then references and built-in variables are expanded.
#include "engine/foundation/nls_file.h"
#include "engine/foundation/text_resolver.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  const std::string_view bytes = fuzz::Bytes(data, size);
  machine.WriteFile("nls\\enu.nls", bytes);
  NlsFile::InitializeFromFiles(PathObject("C:\\nls\\"), "enu");
  const std::string_view first = bytes.substr(0, bytes.find('\n'));
  ResolveText(CStdString(std::string(first).c_str()));
  ResolveText("%Global.A% $WINDIR$ %Uninstall.Title%");
  return 0;
}
