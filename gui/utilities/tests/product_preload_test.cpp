// Default cartridges preloaded in the INI file of the system folder: hexadecimal ids that stand
// for IDO_DEFAULT_COLORCART and IDO_DEFAULT_BLACKCART, and the values that preload nothing.
#include "product_test_machine.h"
#include "utilities/product.h"

namespace {

using product_testing::SettingsTest;

class ProductPreloadTest : public SettingsTest {};

TEST_F(ProductPreloadTest, APreloadedColourCartridgeIsReadAsHexadecimal) {
  InstallSettings();
  WritePreload("[Quorvex Preload]\r\nDefineInstalledCart1=52\r\n");
  QvxProduct product;
  DWORD value = 0;
  // The INI text "52" is read in base 16, giving 0x52, which the trace shows in decimal as 82.
  EXPECT_EQ(product.GetSetting("IDO_DEFAULT_COLORCART", value), 0x52u);
  EXPECT_EQ(value, 0x52u);
  const std::vector<std::string> trace = Trace();
  // Calling back() on an empty vector is undefined, so the test stops here if nothing was traced.
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), "Preload---->IDO_DEFAULT_COLORCART---->82");
  // The raw entry carries a "(char)" prefix that the same entry from Trace() lacks.
  EXPECT_EQ(RawTrace().back(), "(char)Preload---->IDO_DEFAULT_COLORCART---->82");
  // The names of the file, the section and the key are full lookups with their own entries.
  EXPECT_TRUE(Traced("zarnjswr.dll---->IDO_PLC_FILENAME---->qvxpreld.ini"));
  EXPECT_TRUE(Traced("zarnjswr.dll---->IDO_PLC_SECTION_NAME---->Quorvex Preload"));
  EXPECT_TRUE(
      Traced("zarnjswr.dll---->IDO_PRELOAD_KEY_DEFINEINSTALLEDCART1---->DefineInstalledCart1"));
}

TEST_F(ProductPreloadTest, TheBlackCartridgeKeepsTheLowByte) {
  InstallSettings();
  // Section and key are in lower case with spaces around the equals sign; both are still found, as
  // INI lookups ignore case and trim those spaces.
  WritePreload("[quorvex preload]\r\ndefineinstalledcart2 = 1A3\r\n");
  QvxProduct product;
  DWORD value = 0;
  // 0x1A3 is cut to its low byte, 0xA3, which is 163 in decimal.
  EXPECT_EQ(product.GetSetting("IDO_DEFAULT_BLACKCART", value), 0xA3u);
  EXPECT_EQ(LastTrace(), "Preload---->IDO_DEFAULT_BLACKCART---->163");
  // The colour key reads its own INI key, which is absent.
  EXPECT_EQ(product.GetSetting("IDO_DEFAULT_COLORCART", value), 0x17u);
  // The text form names the preload too.
  CString text;
  product.GetSetting("IDO_DEFAULT_BLACKCART", text);
  // The text form is the decimal number after the cut, not the "1A3" written in the file.
  EXPECT_EQ(text, "163");
  EXPECT_EQ(LastTrace(), "Preload---->IDO_DEFAULT_BLACKCART---->163");
}

TEST_F(ProductPreloadTest, ValuesThatPreloadNothingLeaveTheSettingsValue) {
  InstallSettings();
  const struct {
    const char* what;
    const char* file;  // nullptr: no file
  } cases[] = {
      {"Default", "[Quorvex Preload]\r\nDefineInstalledCart1=Default\r\n"},
      {"zero", "[Quorvex Preload]\r\nDefineInstalledCart1=0\r\n"},
      {"empty", "[Quorvex Preload]\r\nDefineInstalledCart1=\r\n"},
      {"not hexadecimal", "[Quorvex Preload]\r\nDefineInstalledCart1=zz\r\n"},
      {"missing key", "[Quorvex Preload]\r\nDefineInstalledCart2=52\r\n"},
      {"other section", "[Other]\r\nDefineInstalledCart1=52\r\n"},
      {"missing file", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's file, so that the case without one really has none. Removing a
    // file that does not exist is not an error.
    std::filesystem::remove(
        utilities_testing::UtilitiesMachine::Host(product_testing::kPreloadPath));
    if (c.file) WritePreload(c.file);
    QvxProduct product;
    DWORD value = 0;
    // Each case must end at the resource's value, 0x17 or 23. In particular, "zz" counts as zero,
    // and zero means no preload, not cartridge 0.
    EXPECT_EQ(product.GetSetting("IDO_DEFAULT_COLORCART", value), 0x17u);
    EXPECT_EQ(LastTrace(), "zarnjswr.dll---->IDO_DEFAULT_COLORCART---->23");
  }
  // The last case wrote no file, so this shows that the lookup did not create one either.
  EXPECT_FALSE(std::filesystem::exists(
      utilities_testing::UtilitiesMachine::Host(product_testing::kPreloadPath)));
}

TEST_F(ProductPreloadTest, OnlyTheTwoCartridgeKeysArePreloaded) {
  InstallSettings();
  WritePreload("[Quorvex Preload]\r\nDefineInstalledCart1=52\r\nDefineInstalledCart2=52\r\n");
  QvxProduct product;
  DWORD value = 0;
  EXPECT_EQ(product.GetSetting("IDO_DATA_REC_SUPPORTED", value), 1u);
  // A single entry means that for other keys not even the preload file's name is looked up.
  EXPECT_EQ(Trace(), std::vector<std::string>{"zarnjswr.dll---->IDO_DATA_REC_SUPPORTED---->1"});
}

TEST_F(ProductPreloadTest, WithoutThePreloadFileNameNothingIsPreloaded) {
  InstallSettings("zarnjswr_sparse");
  // The file is present and would give 0x52; only the missing IDO_PLC_FILENAME setting keeps it
  // from being used.
  WritePreload("[Quorvex Preload]\r\nDefineInstalledCart1=52\r\n");
  QvxProduct product;
  DWORD value = 0;
  EXPECT_EQ(product.GetSetting("IDO_DEFAULT_COLORCART", value), 0x17u);
  EXPECT_TRUE(Traced("zarnjswr.dll---->IDO_PLC_FILENAME---->ERROR"));
}

}  // namespace
