// The bitmap DLL's one export: InitResourceChain joins the module to the resource chain of the
// class-library module state that is current when it is called (its caller's), so that the
// caller's pictures are found here too. Each call is one line in "status_bitmaps.txt" at the
// machine root (a bitmap DLL built from this file may name its own record with
// QVX_CHAIN_RECORD): "InitResourceChain\tpid=<process>"; the chain entry goes when the DLL
// unloads.
#include <string>

#include "afxwin.h"
#include "platform/machine_root.h"
#include "platform/modules.h"
#include "platform/records/record_file.h"

#ifndef QVX_CHAIN_RECORD
#define QVX_CHAIN_RECORD "status_bitmaps.txt"
#endif

namespace {

CDynLinkLibrary* g_pChainEntry = nullptr;

HMODULE OwnModule() {
  HMODULE module = nullptr;
  ::GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(&OwnModule), &module);
  return module;
}

}  // namespace

extern "C" void InitResourceChain() {
  platform::records::AppendLine(
      platform::MachineRoot() / QVX_CHAIN_RECORD,
      "InitResourceChain\tpid=" + std::to_string(::GetCurrentProcessId()));
  if (g_pChainEntry) return;
  HMODULE module = OwnModule();
  if (module) g_pChainEntry = new CDynLinkLibrary(module, module);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_DETACH && g_pChainEntry) {
    delete g_pChainEntry;
    g_pChainEntry = nullptr;
  }
  return TRUE;
}

QVX_MODULE_EXPORTS(QVX_EXPORT(1, InitResourceChain));
