// A DLL for the module tests: an ordinal table, a DllMain that counts attaches and reports its
// detach, and a function that says which file its code was loaded from.
#include <dlfcn.h>

#include "libloaderapi.h"
#include "platform/modules.h"

namespace {

int g_attaches = 0;
void (*g_on_detach)(const char* file) = nullptr;

int Secret() {
  return 99;
}

}  // namespace

extern "C" {

int EngineAdd(int a, int b) {
  return a + b;
}
int EngineVersion() {
  return 7;
}
int EngineAttaches() {
  return g_attaches;
}

// The host file this code lives in.
const char* EngineFile() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&EngineFile), &info)) return "";
  return info.dli_fname;
}

void EngineOnDetach(void (*callback)(const char* file)) {
  g_on_detach = callback;
}

// Exported by the symbol table only, not by the ordinal table.
int NotInTable() {
  return 42;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) ++g_attaches;
  if (reason == DLL_PROCESS_DETACH && g_on_detach) g_on_detach(EngineFile());
  return TRUE;
}

}  // extern "C"

QVX_MODULE_EXPORTS(QVX_EXPORT(1, EngineAdd), QVX_EXPORT(2, EngineVersion),
                   QVX_EXPORT(3, EngineAttaches), QVX_EXPORT(4, EngineFile),
                   QVX_EXPORT(5, EngineOnDetach), QVX_EXPORT_NAMED(6, "Engine_Add@8", EngineAdd),
                   QVX_EXPORT_NONAME(9, Secret));
