// The product-settings reader over the settings DLL stand-in and its variants: resource values,
// key rewriting, the fallback DLL, the driver language, the module's lifetime and the trace
// entry of each lookup.
#include <afxwin.h>

#include "product_test_machine.h"
#include "utilities/product.h"

namespace {

using product_testing::SettingsTest;
using utilities_testing::kDriverFolder;

class ProductSettingsTest : public SettingsTest {};

TEST_F(ProductSettingsTest, AKeyFoundNowhereGivesErrorAndZero) {
  InstallSettings();
  QvxProduct product;
  CString text = "untouched";
  EXPECT_EQ(product.GetSetting("IDO_NO_SUCH_KEY", text), "ERROR");
  EXPECT_EQ(text, "ERROR");
  EXPECT_EQ(LastTrace(), "zarnjswr.dll---->IDO_NO_SUCH_KEY---->ERROR");
  DWORD number = 77;
  EXPECT_EQ(product.GetSetting("IDO_NO_SUCH_KEY", number), 0u);
  EXPECT_EQ(number, 0u);
  // A numeric value that was not found shows as an empty text.
  EXPECT_EQ(LastTrace(), "zarnjswr.dll---->IDO_NO_SUCH_KEY---->");
  EXPECT_EQ(product.CompareSetting("IDO_NO_SUCH_KEY", CString("ERROR")), 1);
  EXPECT_EQ(product.CompareSetting("IDO_NO_SUCH_KEY", DWORD{0}), 1);
}

TEST_F(ProductSettingsTest, TheDemoProductsValues) {
  InstallSettings();
  QvxProduct product;
  const struct {
    const char* key;
    const char* text;
  } texts[] = {
      {"IDO_UTIL_DLL", "zarnutil.dll"},
      {"IDO_OEM_INKJET_IDENT", "SOFTWARE\\QuorvexInkjet"},
      {"IDO_OEM_INKJET_IDENT32", "SOFTWARE\\Wow6432Node\\QuorvexInkjet"},
      {"IDO_MFG", "Quorvex"},
      {"IDO_DEFAULTSTRING", "Default"},
      {"IDO_EMPTY", ""},
      {"IDO_PLC_SECTION_NAME", product_testing::kPreloadSection},
      // Resource names are found without regard to case, as Windows finds them.
      {"ido_util_dll", "zarnutil.dll"},
  };
  for (const auto& c : texts) {
    CString value;
    EXPECT_EQ(product.GetSetting(c.key, value), c.text) << c.key;
    EXPECT_EQ(LastTrace(), std::string("zarnjswr.dll---->") + c.key + "---->" + c.text);
  }
  DWORD number = 0;
  EXPECT_EQ(product.GetSetting("IDO_DATA_REC_SUPPORTED", number), 1u);
  EXPECT_EQ(LastTrace(), "zarnjswr.dll---->IDO_DATA_REC_SUPPORTED---->1");
  EXPECT_EQ(product.CompareSetting("IDO_DATA_REC_SUPPORTED", DWORD{1}), 1);
  EXPECT_EQ(product.CompareSetting("IDO_DATA_REC_SUPPORTED", DWORD{0}), 0);
  // Text comparison counts case.
  EXPECT_EQ(product.CompareSetting("IDO_MFG", CString("Quorvex")), 1);
  EXPECT_EQ(product.CompareSetting("IDO_MFG", CString("QUORVEX")), 0);

  // The printer-driver folder: the system folder, IDO_WINNTPATH and "3\".
  char system_folder[MAX_PATH] = {};
  ::GetSystemDirectoryA(system_folder, MAX_PATH);
  CString nt_path;
  product.GetSetting("IDO_WINNTPATH", nt_path);
  EXPECT_EQ(std::string(system_folder) + static_cast<const char*>(nt_path) + "3",
            std::string(kDriverFolder));
}

TEST_F(ProductSettingsTest, ANumericResourceReadAsTextEndsAtItsFirstZeroByte) {
  InstallSettings("zarnjswr_overrides");
  QvxProduct product;
  CString text;
  EXPECT_EQ(product.GetSetting("IDO_NUMBER_P", text), "P");
  // And a text read as a number gives its first four bytes.
  DWORD number = 0;
  product.GetSetting("IDO_MFG", number);
  EXPECT_EQ(number, DWORD{'Q'} | DWORD{'u'} << 8 | DWORD{'o'} << 16 | DWORD{'r'} << 24);
}

TEST_F(ProductSettingsTest, AShortResourceReadAsANumberIsPaddedWithZeros) {
  InstallSettings();
  QvxProduct product;
  DWORD number = 5;
  // IDO_EMPTY is one zero byte.
  EXPECT_EQ(product.GetSetting("IDO_EMPTY", number), 0u);
  EXPECT_EQ(LastTrace(), "zarnjswr.dll---->IDO_EMPTY---->0");
}

TEST_F(ProductSettingsTest, DebugMessagesFollowTheProductVersion) {
  const struct {
    const char* module;
    DWORD expected;
    bool version_missing;
  } cases[] = {
      {"zarnjswr", 0, false},            // "5.1.0.12"
      {"zarnjswr_debug", 1, false},      // "0.9.1.3"
      {"zarnjswr_noversion", 0, false},  // ""
      {"zarnjswr_sparse", 0, true},      // no version at all
      {"zarnjswr_overrides", 0, false},  // has an IDO_DEBUGMSG resource of its own, 7
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.module);
    InstallSettings(c.module);
    ClearTrace();
    {
      QvxProduct product;
      DWORD value = 99;
      EXPECT_EQ(product.GetSetting("IDO_DEBUGMSG", value), c.expected);
      EXPECT_EQ(product.CompareSetting("IDO_DEBUGMSG", DWORD{1}), c.expected == 1 ? 1 : 0);
    }
    const std::vector<std::string> trace = Trace();
    ASSERT_FALSE(trace.empty());
    // The entry names the key as the caller gave it.
    EXPECT_EQ(trace.front() == "QvxProduct::TranslateDebugMsg() --> Version not found",
              c.version_missing);
    EXPECT_TRUE(Traced("zarnjswr.dll---->IDO_DEBUGMSG---->" + std::to_string(c.expected)));
  }
}

struct OsCase {
  const char* machine_ini;
  const char* helpfile;
  const char* executable_path;
};
void PrintTo(const OsCase& c, std::ostream* out) {
  *out << c.helpfile;
}

class ProductRewritingTest : public SettingsTest, public ::testing::WithParamInterface<OsCase> {
 protected:
  ProductRewritingTest() : SettingsTest(GetParam().machine_ini) {}
};

TEST_P(ProductRewritingTest, TheOperatingSystemChoosesTheKey) {
  InstallSettings();
  QvxProduct product;
  CString value;
  EXPECT_EQ(product.GetSetting("IDO_QWA_TECHNICALCONTACT_HELPFILE", value), GetParam().helpfile);
  EXPECT_EQ(LastTrace(), std::string("zarnjswr.dll---->IDO_QWA_TECHNICALCONTACT_HELPFILE---->") +
                             GetParam().helpfile);
  EXPECT_EQ(product.GetSetting("IDO_QWA_EXECUTABLENAME_PATH", value), GetParam().executable_path);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, ProductRewritingTest,
    ::testing::Values(OsCase{"[Windows]\nVersion=4.10.2222\nFamily=9x\nBits=32\n", "qwatech9x.hlp",
                             "Quorvex\\"},
                      OsCase{"[Windows]\nVersion=4.0.1381\nBits=32\n", "qwatechnt.chm",
                             "spool\\drivers\\w32x86\\2\\"},
                      OsCase{"[Windows]\nVersion=5.0.2195\nBits=32\n", "qwatechnt.chm",
                             "spool\\drivers\\x64\\3\\"},
                      OsCase{"", "qwatechnt.chm", "spool\\drivers\\x64\\3\\"}));

TEST_F(ProductSettingsTest, TheFallbackDLLAnswersKeysThePrimaryLacks) {
  InstallSettings();
  InstallSettings("zarnjswr_fallback", "zarnfall.dll");
  {
    QvxProduct product("zarnjswr.dll", "zarnfall.dll");
    CString value;
    EXPECT_EQ(product.GetSetting("IDO_FALLBACK_ONLY", value), "from the fallback module");
    // The entry names the DLL that the last search used.
    EXPECT_EQ(LastTrace(), "zarnfall.dll---->IDO_FALLBACK_ONLY---->from the fallback module");
    // A key in both comes from the primary.
    EXPECT_EQ(product.GetSetting("IDO_UTIL_DLL", value), "zarnutil.dll");
    EXPECT_EQ(LastTrace(), "zarnjswr.dll---->IDO_UTIL_DLL---->zarnutil.dll");
  }
  {
    // One name: that DLL first, the default settings DLL second.
    QvxProduct product("zarnfall.dll");
    CString value;
    EXPECT_EQ(product.GetSetting("IDO_UTIL_DLL", value), "zarnutil.dll");
    EXPECT_EQ(product.GetSetting("IDO_FALLBACK_ONLY", value), "from the fallback module");
  }
  {
    // The default reader looks once.
    QvxProduct product;
    CString value;
    EXPECT_EQ(product.GetSetting("IDO_FALLBACK_ONLY", value), "ERROR");
  }
}

TEST_F(ProductSettingsTest, TheDriverLanguageComesFromTheDefaultSettingsDLL) {
  const struct {
    const char* module;
    int rtl;
  } cases[] = {{"zarnjswr", 0}, {"zarnjswr_hebrew", 1}, {"zarnjswr_arabic", 1}};
  InstallSettings("zarnjswr", "zarnfall.dll");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.module);
    InstallSettings(c.module);
    EXPECT_EQ(QvxProduct().IsDriverLanguageRTL(), c.rtl);
    // Whatever names the reader was made with.
    EXPECT_EQ(QvxProduct("zarnfall.dll", "zarnfall.dll").IsDriverLanguageRTL(), c.rtl);
  }
}

TEST_F(ProductSettingsTest, WithoutTheSettingsDLLEveryKeyIsMissingAndTheLoadIsTraced) {
  QvxProduct product;
  CString value;
  EXPECT_EQ(product.GetSetting("IDO_UTIL_DLL", value), "ERROR");
  DWORD number = 3;
  EXPECT_EQ(product.GetSetting("IDO_DATA_REC_SUPPORTED", number), 0u);
  const std::vector<std::string> trace = Trace();
  ASSERT_GE(trace.size(), 5u);
  EXPECT_EQ(trace[0], "ERROR! LoadLibrary failed");
  EXPECT_EQ(trace[1], std::string(kDriverFolder) + "\\zarnjswr.dll");
  EXPECT_EQ(trace[2], "GetLastError:");
  EXPECT_EQ(trace[3], "(DWORD)126");  // ERROR_MOD_NOT_FOUND
  EXPECT_EQ(LastTrace(), "zarnjswr.dll---->IDO_DATA_REC_SUPPORTED---->");
  EXPECT_EQ(product.IsDriverLanguageRTL(), 0);
}

TEST_F(ProductSettingsTest, AReaderReleasesOnlyTheDLLsItLoaded) {
  InstallSettings();
  {
    QvxProduct product;
    CString value;
    product.GetSetting("IDO_UTIL_DLL", value);
    product.GetSetting("IDO_MFG", value);
    EXPECT_NE(::GetModuleHandleA("zarnjswr.dll"), nullptr);
  }
  EXPECT_EQ(::GetModuleHandleA("zarnjswr.dll"), nullptr);

  HMODULE mine = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarnjswr.dll").c_str());
  ASSERT_NE(mine, nullptr);
  {
    QvxProduct product;
    CString value;
    EXPECT_EQ(product.GetSetting("IDO_UTIL_DLL", value), "zarnutil.dll");
  }
  EXPECT_EQ(::GetModuleHandleA("zarnjswr.dll"), mine);
  ::FreeLibrary(mine);
}

TEST_F(ProductSettingsTest, ALookupLeavesTheResourceModuleAsItFoundIt) {
  InstallSettings();
  const HINSTANCE before = AfxGetResourceHandle();
  {
    QvxProduct product;
    CString value;
    product.GetSetting("IDO_UTIL_DLL", value);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    product.IsDriverLanguageRTL();
    EXPECT_EQ(AfxGetResourceHandle(), before);
  }
  EXPECT_EQ(AfxGetResourceHandle(), before);
}

}  // namespace

namespace {

using product_testing::SettingsTest;

class ProductReloadTest : public SettingsTest {};

TEST_F(ProductReloadTest, ASettingsDLLReplacedBetweenReadersIsReadAfresh) {
  InstallSettings();
  CString value;
  EXPECT_EQ(QvxProduct().GetSetting("IDO_NUMBER_P", value), "ERROR");
  // The same file name, now another module: its resources, not the first module's.
  InstallSettings("zarnjswr_overrides");
  EXPECT_EQ(QvxProduct().GetSetting("IDO_NUMBER_P", value), "P");
  EXPECT_EQ(QvxProduct().GetSetting("IDO_MODEL", value), "Quorvex QX-400 Series");
}

}  // namespace

namespace {

// A reader that is a member of a global object is made while the modules load, before the
// utilities DLL's entry point has named its module: its default settings DLL is named at its
// first lookup, by the product's prefix.
TEST(ProductSettingsStartTest, AReaderMadeBeforeTheEntryPointRanFindsTheProductsSettings) {
  QvxProduct::SetUtilDLLInstance(nullptr);
  QvxProduct::m_strProductPrefix.Empty();
  QvxProduct early;
  QvxProduct::GetProductPrefix();  // asked early too, as such a member's own members do
  utilities_testing::UtilitiesMachine machine;
  utilities_testing::UtilitiesMachine::Install("zarnjswr", "zarnjswr.dll");
  EXPECT_EQ(QvxProduct::GetProductPrefix(), "zarn");
  CString model;
  EXPECT_EQ(early.GetSetting("IDO_MODEL", model), "Quorvex QX-400 Series");
}

}  // namespace
