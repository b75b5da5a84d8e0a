// The system-management (WMI) interfaces the programs name. No WMI service runs here:
// creating the locator fails with REGDB_E_CLASSNOTREG, so callers take their own fallbacks.
#pragma once

#include "objbase.h"

#define WBEM_FLAG_RETURN_WBEM_COMPLETE 0
#define WBEM_INFINITE 0xFFFFFFFF

struct IWbemContext;
struct IWbemCallResult;
struct IWbemClassObject : IUnknown {
  virtual HRESULT Get(LPCWSTR wszName, LONG lFlags, VARIANT* pVal, LONG* pType, LONG* plFlavor) = 0;
};
struct IWbemServices : IUnknown {
  virtual HRESULT GetObject(const BSTR strObjectPath, LONG lFlags, IWbemContext* pCtx,
                            IWbemClassObject** ppObject, IWbemCallResult** ppCallResult) = 0;
};
struct IWbemLocator : IUnknown {
  virtual HRESULT ConnectServer(const BSTR strNetworkResource, const BSTR strUser,
                                const BSTR strPassword, const BSTR strLocale, LONG lSecurityFlags,
                                const BSTR strAuthority, IWbemContext* pCtx,
                                IWbemServices** ppNamespace) = 0;
};

extern "C" const CLSID CLSID_WbemLocator;
extern "C" const IID IID_IWbemLocator;
