// Shell Link (.lnk) files: loaded, described and saved again.
#include "fuzz_machine.h"
#include "objbase.h"
#include "shobjidl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  machine.WriteFile("fuzz.lnk", fuzz::Bytes(data, size));
  // The static initializer runs CoInitialize once per process, on the first input; later inputs
  // reuse that COM state.
  static bool started = SUCCEEDED(CoInitialize(nullptr));
  (void)started;
  IShellLinkA* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link))))
    return 0;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    if (SUCCEEDED(file->Load(u"C:\\fuzz.lnk", STGM_READ))) {
      char text[MAX_PATH];
      link->GetPath(text, sizeof text, nullptr, 0);
      link->GetArguments(text, sizeof text);
      link->GetWorkingDirectory(text, sizeof text);
      link->GetDescription(text, sizeof text);
      file->Save(u"C:\\again.lnk", TRUE);
    }
    // QueryInterface took its own reference, so file and link each need one Release, or the object
    // would outlive this input.
    file->Release();
  }
  link->Release();
  // Reached even when the load fails, so rejected links are checked too; only a failed
  // CoCreateInstance skips it.
  machine.CheckContained();
  return 0;
}
