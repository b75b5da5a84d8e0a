// The engine's readers of files it did not write: INI files (written back), INF files with
// their models sections, and text files in each encoding.
#include "engine/foundation/inf_file.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/text_file.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile("fuzz.ini", fuzz::Bytes(data, size));
  {
    IniFile ini("C:\\fuzz.ini");
    IniFile keyless("C:\\fuzz.ini", true);
    keyless.Write("C:\\out.ini");
  }
  {
    InfFile inf("C:\\fuzz.ini");
    inf.GetModelsSection("USB\\VID_1&PID_2");
  }
  for (int encoding : {TextFile::kUndecided, TextFile::kAnsi}) {
    TextFile text;
    if (!text.Open("C:\\fuzz.ini", TextFile::kRead, encoding)) continue;
    CStdString line;
    while (text.ReadString(line)) {
    }
    text.Close();
  }
  machine.CheckContained();
  return 0;
}
