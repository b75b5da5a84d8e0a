// Zip archives: listed, and extracted into a folder of the machine that nothing may leave.
#include <vector>

#include "engine/foundation/zip_archive.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile("in\\fuzz.zip", fuzz::Bytes(data, size));
  std::vector<CStdString> list;
  ZipListContents("C:\\in\\fuzz.zip", kZipList, nullptr, &list);
  ZipListContents("C:\\in\\fuzz.zip", kZipExtractAndList, "C:\\out\\here", &list);
  std::error_code ec;
  std::filesystem::remove_all(machine.Host("out"), ec);
  machine.CheckContained();
  return 0;
}
