// INF text as SetupAPI reads it: its class asked for, and opened (its strings substituted).
#include "fuzz_machine.h"
#include "setupapi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile("fuzz.inf", fuzz::Bytes(data, size));
  GUID guid{};
  char name[MAX_CLASS_NAME_LEN];
  SetupDiGetINFClassA("C:\\fuzz.inf", &guid, name, sizeof name, nullptr);
  UINT line = 0;
  HINF inf = SetupOpenInfFileA("C:\\fuzz.inf", nullptr, INF_STYLE_WIN4, &line);
  if (inf != INVALID_HANDLE_VALUE) SetupCloseInfFile(inf);
  return 0;
}
