// COM as far as the programs use it: initialisation, process security, creating objects (the
// shell's link object is the one class served in process; others fail as on a machine without
// their server), BSTR and VARIANT.
#pragma once

#include "winbase.h"

typedef struct _GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
} GUID;
static_assert(sizeof(GUID) == 16);
typedef GUID IID;
typedef GUID CLSID;
// Identifiers are passed by reference, so callers hand over the GUID itself and not its address.
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;
typedef const GUID& REFGUID;
typedef WCHAR OLECHAR;
typedef OLECHAR* BSTR;
typedef const OLECHAR* LPCOLESTR;
typedef OLECHAR* LPOLESTR;

// Comparing field by field is a full comparison: 4 + 2 + 2 + 8 bytes fill the asserted 16 with no
// padding.
inline bool IsEqualGUID(REFGUID a, REFGUID b) {
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
         __builtin_memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}
#define IsEqualIID IsEqualGUID
#define IsEqualCLSID IsEqualGUID
inline bool operator==(REFGUID a, REFGUID b) {
  return IsEqualGUID(a, b);
}
inline bool operator!=(REFGUID a, REFGUID b) {
  return !IsEqualGUID(a, b);
}
typedef DWORD CLSCTX;
typedef LONG SCODE;

#define CLSCTX_INPROC_SERVER 0x1
#define CLSCTX_INPROC_HANDLER 0x2
#define CLSCTX_LOCAL_SERVER 0x4
// 0x17 is the three contexts above (0x7) plus the bit 0x10, which has no name here.
#define CLSCTX_ALL 0x17
#define COINIT_APARTMENTTHREADED 0x2
#define COINIT_MULTITHREADED 0x0
#define RPC_C_AUTHN_LEVEL_DEFAULT 0
#define RPC_C_AUTHN_LEVEL_CONNECT 2
#define RPC_C_IMP_LEVEL_DEFAULT 0
#define RPC_C_IMP_LEVEL_IMPERSONATE 3
#define RPC_C_AUTHN_WINNT 10
#define RPC_C_AUTHZ_NONE 0
#define EOAC_NONE 0

struct IUnknown {
  virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // Declared after the three COM methods so that they keep the first three places in the vtable.
  // Being virtual, it lets an object be destroyed through an interface pointer.
  virtual ~IUnknown() = default;
};
typedef IUnknown* LPUNKNOWN;
extern "C" const IID IID_IUnknown;

// A task allocator (CoGetMalloc, SHGetMalloc): its blocks are CoTaskMemAlloc's.
struct IMalloc : public IUnknown {
  virtual void* Alloc(SIZE_T cb) = 0;
  virtual void* Realloc(void* pv, SIZE_T cb) = 0;
  virtual void Free(void* pv) = 0;
  virtual SIZE_T GetSize(void* pv) = 0;
  virtual int DidAlloc(void* pv) = 0;
  virtual void HeapMinimize() = 0;
};
typedef IMalloc* LPMALLOC;
extern "C" const IID IID_IMalloc;

typedef WORD VARTYPE;
#define VT_EMPTY 0
#define VT_NULL 1
#define VT_I2 2
#define VT_I4 3
#define VT_BSTR 8
#define VT_BOOL 11
#define VT_UI4 19
// vt says which union member is valid, so set both together; reading another member reinterprets
// the same bytes. The two pointers of brecVal make the union 16 bytes, which with the 8-byte
// header gives the asserted 24.
typedef struct tagVARIANT {
  VARTYPE vt;
  WORD wReserved1, wReserved2, wReserved3;
  union {
    LONG lVal;
    ULONG ulVal;
    SHORT iVal;
    SHORT boolVal;
    BSTR bstrVal;
    LONGLONG llVal;
    struct {
      PVOID pvRecord;
      PVOID pRecInfo;
    } brecVal;
  };
} VARIANT;
static_assert(sizeof(VARIANT) == 24);

extern "C" {
HRESULT WINAPI CoInitialize(LPVOID pvReserved);
HRESULT WINAPI CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit);
// Balances each successful CoInitialize or CoInitializeEx on the same thread, including one that
// returned S_FALSE because COM was already initialised there.
void WINAPI CoUninitialize();
HRESULT WINAPI CoInitializeSecurity(PSECURITY_DESCRIPTOR pSecDesc, LONG cAuthSvc, void* asAuthSvc,
                                    void* pReserved1, DWORD dwAuthnLevel, DWORD dwImpLevel,
                                    void* pAuthList, DWORD dwCapabilities, void* pReserved3);
HRESULT WINAPI CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter, DWORD dwClsContext,
                                REFIID riid, LPVOID* ppv);
HRESULT WINAPI CoSetProxyBlanket(IUnknown* pProxy, DWORD dwAuthnSvc, DWORD dwAuthzSvc,
                                 OLECHAR* pServerPrincName, DWORD dwAuthnLevel, DWORD dwImpLevel,
                                 void* pAuthInfo, DWORD dwCapabilities);
// The result carries its length in front of the characters, so it is released with SysFreeString,
// and a plain OLECHAR pointer can't stand in for it.
BSTR WINAPI SysAllocString(const OLECHAR* psz);
void WINAPI SysFreeString(BSTR bstrString);
UINT WINAPI SysStringLen(BSTR pbstr);
void WINAPI VariantInit(VARIANT* pvarg);
// Releases what vt says the variant owns, such as a BSTR, and leaves it VT_EMPTY. The variant must
// have been through VariantInit first, or a stray vt could make it free a garbage pointer.
HRESULT WINAPI VariantClear(VARIANT* pvarg);
LPVOID WINAPI CoTaskMemAlloc(SIZE_T cb);
void WINAPI CoTaskMemFree(LPVOID pv);
}
