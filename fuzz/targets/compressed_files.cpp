// Compressed files SetupAPI and LZ expand: SZDD and cabinets, by their first bytes.
#include "fuzz_machine.h"
#include "lzexpand.h"
#include "setupapi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile("in\\fuzz.dl_", fuzz::Bytes(data, size));
  SetupDecompressOrCopyFileA("C:\\in\\fuzz.dl_", "C:\\out.dll", nullptr);
  OFSTRUCT from{}, to{};
  // The same input goes through the LZ calls as well. They return a handle of 0 or more, or a
  // negative error, so 0 must be accepted.
  INT source = LZOpenFileA(const_cast<LPSTR>("C:\\in\\fuzz.dl_"), &from, OF_READ);
  if (source >= 0) {
    INT target = LZOpenFileA(const_cast<LPSTR>("C:\\lz.out"), &to, OF_CREATE);
    if (target >= 0) {
      LZCopy(source, target);
      // Closed only if it was opened; the source is closed either way.
      LZClose(target);
    }
    LZClose(source);
  }
  machine.CheckContained();
  return 0;
}
