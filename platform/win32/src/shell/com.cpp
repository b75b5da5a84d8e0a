// COM's library calls. Initialisation is counted per thread as COM does; the shell's link
// object is served in process, and every other class reports itself as not registered.
#include <cstring>

#include "objbase.h"
#include "platform/internal/not_modelled.h"
#include "platform/testing/faults.h"
#include "shell_link.h"
#include "shobjidl.h"
#include "wbemcli.h"

#ifndef CLASS_E_NOAGGREGATION
#define CLASS_E_NOAGGREGATION static_cast<HRESULT>(0x80040110L)
#endif

extern "C" const IID IID_IUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
extern "C" const CLSID CLSID_WbemLocator = {
    0x4590f811, 0x1d3a, 0x11d0, {0x89, 0x1f, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24}};
extern "C" const IID IID_IWbemLocator = {
    0xdc12a687, 0x737f, 0x11cf, {0x88, 0x4d, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24}};

namespace {
thread_local int t_initialised = 0;
bool g_security_set = false;

// A BSTR is its length in bytes, then the characters and a NUL.
struct BstrHeader {
  DWORD padding;
  DWORD bytes;
};
}  // namespace

extern "C" {

HRESULT WINAPI CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit) {
  if (platform::TakeFault("CoInitializeEx")) return E_FAIL;
  return t_initialised++ ? S_FALSE : S_OK;
}

HRESULT WINAPI CoInitialize(LPVOID pvReserved) {
  return CoInitializeEx(pvReserved, COINIT_APARTMENTTHREADED);
}

void WINAPI CoUninitialize() {
  if (t_initialised > 0) --t_initialised;
}

HRESULT WINAPI CoInitializeSecurity(PSECURITY_DESCRIPTOR pSecDesc, LONG cAuthSvc, void* asAuthSvc,
                                    void* pReserved1, DWORD dwAuthnLevel, DWORD dwImpLevel,
                                    void* pAuthList, DWORD dwCapabilities, void* pReserved3) {
  if (!t_initialised) return CO_E_NOTINITIALIZED;
  if (g_security_set) return RPC_E_TOO_LATE;
  g_security_set = true;
  return S_OK;
}

// Differs from Windows: the shell link is the only class; no other is registered.
HRESULT WINAPI CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter, DWORD dwClsContext,
                                REFIID riid, LPVOID* ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (!t_initialised) return CO_E_NOTINITIALIZED;
  if (platform::TakeFault("CoCreateInstance")) return E_FAIL;
  if (rclsid == CLSID_ShellLink && (dwClsContext & CLSCTX_INPROC_SERVER)) {
    if (pUnkOuter) return CLASS_E_NOAGGREGATION;
    return platform::shell_link::CreateObject(riid, ppv);
  }
  platform::NotModelled("CoCreateInstance", "classes other than the shell link",
                        "REGDB_E_CLASSNOTREG");
  return REGDB_E_CLASSNOTREG;
}

HRESULT WINAPI CoSetProxyBlanket(IUnknown* pProxy, DWORD dwAuthnSvc, DWORD dwAuthzSvc,
                                 OLECHAR* pServerPrincName, DWORD dwAuthnLevel, DWORD dwImpLevel,
                                 void* pAuthInfo, DWORD dwCapabilities) {
  return pProxy ? S_OK : E_INVALIDARG;
}

BSTR WINAPI SysAllocString(const OLECHAR* psz) {
  if (!psz) return nullptr;
  size_t n = 0;
  while (psz[n]) ++n;
  auto* header =
      static_cast<BstrHeader*>(CoTaskMemAlloc(sizeof(BstrHeader) + (n + 1) * sizeof(OLECHAR)));
  if (!header) return nullptr;
  header->bytes = static_cast<DWORD>(n * sizeof(OLECHAR));
  auto* text = reinterpret_cast<OLECHAR*>(header + 1);
  std::memcpy(text, psz, (n + 1) * sizeof(OLECHAR));
  return text;
}

void WINAPI SysFreeString(BSTR bstrString) {
  if (bstrString) CoTaskMemFree(reinterpret_cast<BstrHeader*>(bstrString) - 1);
}

UINT WINAPI SysStringLen(BSTR pbstr) {
  return pbstr ? (reinterpret_cast<BstrHeader*>(pbstr) - 1)->bytes / sizeof(OLECHAR) : 0;
}

void WINAPI VariantInit(VARIANT* pvarg) {
  if (pvarg) std::memset(pvarg, 0, sizeof *pvarg);
}

HRESULT WINAPI VariantClear(VARIANT* pvarg) {
  if (!pvarg) return E_INVALIDARG;
  if (pvarg->vt == VT_BSTR) SysFreeString(pvarg->bstrVal);
  VariantInit(pvarg);
  return S_OK;
}

}  // extern "C"
