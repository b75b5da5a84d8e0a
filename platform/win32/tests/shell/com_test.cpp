#include <gtest/gtest.h>

#include "objbase.h"
#include "wbemcli.h"

TEST(Com, NoClassIsRegisteredSoCallersTakeTheirFallback) {
  void* locator = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                             &locator),
            CO_E_NOTINITIALIZED);
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
  EXPECT_EQ(CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT,
                                 RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE, nullptr),
            S_OK);
  EXPECT_EQ(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                             &locator),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(locator, nullptr);
  CoUninitialize();
  CoUninitialize();
}

TEST(Com, StringsAndVariants) {
  BSTR s = SysAllocString(u"Win32_Processor");
  EXPECT_EQ(SysStringLen(s), 15u);
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = s;
  EXPECT_EQ(VariantClear(&v), S_OK);
  EXPECT_EQ(v.vt, VT_EMPTY);
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
}
