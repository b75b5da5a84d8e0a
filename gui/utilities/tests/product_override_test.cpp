// Settings answered by the configuration DLL: overrides of text and numeric keys, the
// placeholders "~MODEL~" and "~MFG~", and what happens when any link of the chain is missing.
#include "product_test_machine.h"
#include "utilities/product.h"

namespace {

using product_testing::SettingsTest;

class ProductOverrideTest : public SettingsTest {};

TEST_F(ProductOverrideTest, AnOverriddenTextComesFromTheConfigurationDLL) {
  InstallSettings("zarnjswr_overrides");
  InstallConfig();
  QvxProduct product;
  CString value;
  EXPECT_EQ(product.GetSetting("IDO_MODEL", value), "X");
  EXPECT_EQ(value, "X");
  const std::vector<std::string> trace = Trace();
  // Stops here on a short trace, since size() - 2 is unsigned and would wrap round to a huge
  // index.
  ASSERT_GE(trace.size(), 2u);
  // The reader looks for the key with "_OVERRIDE" appended; the number found there, 3, is the item
  // it then asks the configuration DLL for.
  EXPECT_EQ(trace[trace.size() - 2], "Override---->IDO_MODEL_OVERRIDE---->3");
  EXPECT_EQ(trace.back(), "CFG DLL---->IDO_MODEL---->X");
  // The configuration DLL lives for the lookup only.
  EXPECT_EQ(::GetModuleHandleA("zarncfg.dll"), nullptr);
}

TEST_F(ProductOverrideTest, TheDemoProductsModelComesFromItsConfigurationItem) {
  InstallSettings();
  InstallConfig("zarncfg_alternate");
  QvxProduct product;
  CString value;
  // Here the override leads to another configuration DLL, so the text differs from the resource's
  // "Quorvex QX-400 Series", which would show if the DLL were passed over.
  EXPECT_EQ(product.GetSetting("IDO_MODEL", value), "Quorvex QX-400 Series (alternate)");
  EXPECT_EQ(product.GetSetting("IDO_MFG", value), "Quorvex");
  EXPECT_EQ(LastTrace(), "CFG DLL---->IDO_MFG---->Quorvex");
}

// Only the first occurrence of each placeholder is replaced, so a second ~MODEL~ survives, while
// ~MFG~ and ~MODEL~ in one text are both filled in.
TEST_F(ProductOverrideTest, PlaceholdersAreReplacedOnceEachByTheConfigurationDLLsValues) {
  InstallSettings("zarnjswr_overrides");
  InstallConfig();
  const struct {
    const char* key;
    const char* value;
  } cases[] = {
      {"IDO_TEMPLATE", "a X b"},
      {"IDO_TEMPLATE_TWICE", "X and ~MODEL~"},
      {"IDO_TEMPLATE_BOTH", "Quorvex makes the X"},
  };
  QvxProduct product;
  for (const auto& c : cases) {
    CString value;
    EXPECT_EQ(product.GetSetting(c.key, value), c.value) << c.key;
    // The last entry names the settings DLL, because the template itself came from there, and
    // shows the text after replacement: "a X b", not "a ~MODEL~ b".
    EXPECT_EQ(LastTrace(), std::string("zarnjswr.dll---->") + c.key + "---->" + c.value);
  }
}

TEST_F(ProductOverrideTest, APlaceholderWhoseOverrideDoesNotAnswerStays) {
  InstallSettings("zarnjswr_overrides");  // no configuration DLL on the machine
  QvxProduct product;
  CString value;
  // An unanswered placeholder is kept as written instead of being replaced by an empty text or
  // "ERROR".
  EXPECT_EQ(product.GetSetting("IDO_TEMPLATE", value), "a ~MODEL~ b");
  // And the model falls back to its resource.
  EXPECT_EQ(product.GetSetting("IDO_MODEL", value), "Quorvex QX-400 Series");
  EXPECT_EQ(LastTrace(), "zarnjswr.dll---->IDO_MODEL---->Quorvex QX-400 Series");
}

TEST_F(ProductOverrideTest, AnOverriddenNumberWinsOverTheResourceAndThePreload) {
  InstallSettings("zarnjswr_overrides");
  InstallConfig();
  // The preload is a real competitor: read as hexadecimal it would give 0x52, or 82, so the 42
  // expected below proves which source comes first.
  WritePreload("[Quorvex Preload]\r\nDefineInstalledCart1=52\r\n");
  QvxProduct product;
  DWORD value = 0;
  EXPECT_EQ(product.GetSetting("IDO_DEFAULT_COLORCART", value), 0x2Au);
  EXPECT_EQ(value, 0x2Au);
  EXPECT_TRUE(Traced("Override---->IDO_DEFAULT_COLORCART_OVERRIDE---->10"));
  // Numbers are traced in decimal: 0x2A appears as 42. The 10 in the override's entry is the item
  // number, not the value.
  EXPECT_EQ(LastTrace(), "CFG DLL---->IDO_DEFAULT_COLORCART---->42");
}

TEST_F(ProductOverrideTest, AConfigurationNumberOfAllOnesCannotBeDelivered) {
  InstallSettings("zarnjswr_overrides");
  InstallConfig();
  QvxProduct product;
  DWORD value = 0;
  // A number with all bits set cannot be told from the failure result, so the lookup falls back to
  // the resource, 21 or 0x15.
  EXPECT_EQ(product.GetSetting("IDO_DEFAULT_BLACKCART", value), 0x15u);
  const std::vector<std::string> trace = Trace();
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[trace.size() - 2], "GetItemData returned ERROR_SYSCONFIGDLL_FAILURE");
  EXPECT_EQ(trace.back(), "zarnjswr.dll---->IDO_DEFAULT_BLACKCART---->21");
}

TEST_F(ProductOverrideTest, AnUndefinedItemLeavesTheResourceValue) {
  InstallSettings("zarnjswr_overrides");
  InstallConfig();
  QvxProduct product;
  CString value;
  EXPECT_EQ(product.GetSetting("IDO_UTIL_RESDLL", value), "zarnures.dll");
  // The override exists and names item 999, which the DLL does not define. The request is made and
  // traced as failed before the resource's value is used.
  EXPECT_TRUE(Traced("Override---->IDO_UTIL_RESDLL_OVERRIDE---->999"));
  EXPECT_TRUE(Traced("GetItemData returned ERROR_SYSCONFIGDLL_FAILURE"));
}

TEST_F(ProductOverrideTest, WithoutIDOConfigDLLTheOverrideIsWarnedAboutAndSkipped) {
  InstallSettings("zarnjswr_sparse");
  InstallConfig();
  QvxProduct product;
  CString value;
  EXPECT_EQ(product.GetSetting("IDO_MODEL", value), "Quorvex QX-400 Series");
  const std::vector<std::string> trace = Trace();
  // The entries are checked from the end, so at least three are needed before indexing.
  ASSERT_GE(trace.size(), 3u);
  EXPECT_EQ(trace[trace.size() - 3], "Override---->IDO_MODEL_OVERRIDE---->1");
  EXPECT_EQ(trace[trace.size() - 2], "!Warning! IDO_CONFIG_DLL => Setting not found");
  EXPECT_EQ(trace.back(), "zarnjswr.dll---->IDO_MODEL---->Quorvex QX-400 Series");
  // The configuration DLL is installed, yet is not called: its file name comes from
  // IDO_CONFIG_DLL, and without that setting no name is assumed.
  EXPECT_TRUE(ConfigCalls().empty());
}

TEST_F(ProductOverrideTest, AConfigurationDLLWithoutItsEntryIsNoOverride) {
  InstallSettings("zarnjswr_overrides");
  // A module that is not a configuration DLL, under the configuration DLL's name.
  InstallConfig("zarnjswr_fallback");
  QvxProduct product;
  CString value;
  EXPECT_EQ(product.GetSetting("IDO_MODEL", value), "Quorvex QX-400 Series");
  // With no entry point there is no request to fail, so this case falls back without the failure
  // entry that an undefined item leaves.
  EXPECT_FALSE(Traced("GetItemData returned ERROR_SYSCONFIGDLL_FAILURE"));
  // The reader is still alive here, so the unusable module was released by the lookup, not by the
  // destructor.
  EXPECT_EQ(::GetModuleHandleA("zarncfg.dll"), nullptr);
}

TEST_F(ProductOverrideTest, AKeyWithoutOverrideNeverLoadsTheConfigurationDLL) {
  InstallSettings("zarnjswr_overrides");
  InstallConfig();
  QvxProduct product;
  CString value;
  EXPECT_EQ(product.GetSetting("IDO_UTIL_DLL", value), "zarnutil.dll");
  EXPECT_TRUE(ConfigCalls().empty());
  // Comparing the whole trace shows that a search for an override that finds nothing leaves no
  // entry of its own.
  EXPECT_EQ(Trace(), std::vector<std::string>{"zarnjswr.dll---->IDO_UTIL_DLL---->zarnutil.dll"});
}

}  // namespace
