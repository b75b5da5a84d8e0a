// The product settings file.
#include "engine/foundation/product_ini.h"

#include <gtest/gtest.h>

#include "engine/foundation/nls_file.h"
#include "engine/foundation/os_info.h"
#include "engine_test_util.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::WriteHostFile;

// There is no Bits entry, and the machine then counts as 64-bit: the driver folder test below gets
// the x64 folder. The platform name "xp" still matches it.
const char kXp[] = "[Windows]\nVersion=5.1.2600\nServicePack=Service Pack 2\n";

class ProductIniTest : public ::testing::Test {
 protected:
  // ProductIni keeps its values in static state, so they are cleared before and after each test;
  // otherwise one test's file would answer the next test's questions.
  explicit ProductIniTest(const std::string& machine_ini = kXp) : m_(machine_ini) {
    ProductIni::Clear();
  }
  ~ProductIniTest() override { ProductIni::Clear(); }
  bool Load(const std::string& content) {
    WriteHostFile(m_.host("Pkg/config/product.ini"), content);
    // Without this, keys from an earlier Load() in the same test could survive when the new text
    // lacks them.
    ProductIni::Clear();
    return ProductIni::Read("C:\\Pkg\\config\\product.ini");
  }
  MachineWithLog m_;
};

TEST_F(ProductIniTest, PlatformLists) {
  struct {
    const char* content;
    bool supported;
  } cases[] = {
      {"[GENERAL]\nPlatform=xp\n", true},        {"[GENERAL]\nPlatform=2K, XP\n", true},
      {"[GENERAL]\nPlatform=VISTA,9X\n", false}, {"[GENERAL]\nPlatform=\n", false},
      {"[GENERAL]\nProductKey=P\n", true},       {"[OTHER]\nPlatform=VISTA\n", true},
  };
  // Names match in any case and one match in the list is enough. A missing key, or one in another
  // section, allows every platform, while a key that is present but empty allows none.
  for (const auto& c : cases) {
    Load(c.content);
    EXPECT_EQ(ProductIni::IsPlatformSupported(), c.supported) << c.content;
  }
  Load("[GENERAL]\nPlatform=xp, 2k ,X64\n");
  std::vector<CStdString> platforms{"kept"};
  EXPECT_TRUE(ProductIni::GetPlatforms(platforms));
  // The three names are added after the entry already there, with the blanks around the commas
  // removed and their case kept.
  EXPECT_EQ(platforms.size(), 4u);
  EXPECT_EQ(platforms[0], "kept");
  EXPECT_EQ(platforms[1], "xp");
}

TEST_F(ProductIniTest, NoFileAtAll) {
  // With no file the getters return false and leave the caller's value alone, so a default set
  // beforehand survives.
  EXPECT_FALSE(ProductIni::Read("C:\\Pkg\\config\\product.ini"));
  CStdString value = "untouched";
  EXPECT_FALSE(ProductIni::GetProductKey(value));
  EXPECT_FALSE(ProductIni::GetOEMDisplay(value));
  EXPECT_FALSE(ProductIni::GetLogName(value));
  EXPECT_FALSE(ProductIni::GetValue("GENERAL", "UseDriversIni", value));
  EXPECT_FALSE(ProductIni::GetCurrentDriverDir(value));
  EXPECT_EQ(value, "untouched");
  std::vector<CStdString> list;
  EXPECT_FALSE(ProductIni::GetPlatforms(list));
  ProductIni::GetVariables(list);
  EXPECT_TRUE(list.empty());
  StringMap map;
  EXPECT_FALSE(ProductIni::GetArpInformation(map));
  // Missing requirements are a success with nothing to add, unlike the missing ARP information
  // just above.
  EXPECT_TRUE(ProductIni::GetSystemRequirements(map));
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(ProductIni::IsPlatformSupported());
}

TEST_F(ProductIniTest, GeneralValues) {
  Load("[general]\nProductKey=Varo Printer\nOEMDisplay=\"Varo\"\nLogName=\nUseDriversIni=1\n");
  CStdString value;
  EXPECT_TRUE(ProductIni::GetProductKey(value));
  EXPECT_EQ(value, "Varo Printer");
  EXPECT_TRUE(ProductIni::GetOEMDisplay(value));
  EXPECT_EQ(value, "Varo");
  // A key that is present but empty is found and gives an empty string; only a missing key gives
  // false.
  EXPECT_TRUE(ProductIni::GetLogName(value));
  EXPECT_EQ(value, "");
  EXPECT_TRUE(ProductIni::GetValue("GENERAL", "usedriversini", value));
  EXPECT_EQ(value, "1");
}

TEST_F(ProductIniTest, DriverFolders) {
  const char all[] =
      "[GENERAL]\nDriverDir9X=d9x\nDriverDirNT=dnt\nDriverDir2K=d2k\nDriverDirXP=dxp\n"
      "DriverDirX64=dx64\n";
  // The fallback runs one way. XP takes its own folder and otherwise the 2K one, but not the NT
  // one, and 2K does not take the XP one. Server 2003 and Vista have no key of their own and use
  // 2K.
  struct {
    const char* content;
    OSType type;
    bool found;
    const char* folder;
  } cases[] = {
      {all, OSInfo::kWin98, true, "d9x"},
      {all, OSInfo::kWinNT4, true, "dnt"},
      {all, OSInfo::kWin2K, true, "d2k"},
      {all, OSInfo::kWinXP, true, "dxp"},
      {all, OSInfo::kWin2K3, true, "d2k"},
      {all, OSInfo::kVista, true, "d2k"},
      {all, OSInfo::kX64, true, "dx64"},
      {"[GENERAL]\nDriverDir2K=d2k\n", OSInfo::kWinXP, true, "d2k"},
      {"[GENERAL]\nDriverDirNT=dnt\n", OSInfo::kWinXP, false, ""},
      {"[GENERAL]\nDriverDirXP=dxp\n", OSInfo::kWin2K, false, ""},
  };
  for (const auto& c : cases) {
    Load(c.content);
    // Fresh for each case, so a folder that is not found leaves it empty, as the table expects.
    CStdString value;
    EXPECT_EQ(ProductIni::GetDriverDir(value, OSInfo(c.type)), c.found) << c.type;
    EXPECT_EQ(value, c.folder) << c.type;
  }
  // The running 64-bit XP reads the x64 folder.
  Load(all);
  CStdString current;
  EXPECT_TRUE(ProductIni::GetCurrentDriverDir(current));
  EXPECT_EQ(current, "dx64");
}

TEST_F(ProductIniTest, VariablesArpAndRequirements) {
  WriteHostFile(m_.host("Pkg/Config/NLS/en.nls"), "[Arp]\nName=Varo Suite\n[Req]\nDisk=100 MB\n");
  // The language texts must be in place before the settings are used, because each %Section.Key%
  // is filled in from them.
  NlsFile::InitializeFromFiles(PathObject("C:\\Pkg\\Config\\NLS\\"), "en");
  Load(
      "[Variables]\nA=1\nB=2\nA=3\n"
      "[ARP_INFORMATION]\nDisplayName= %Arp.Name% by Varo \nPlain=  blank ends  \n"
      "Two=%Arp.Name%-%Arp.Name%!\nOpen=x%Arp.Name\nMissing=%Arp.None%\n"
      "[SYSTEM_REQUIREMENT]\nSpace=%Req.Disk%\nOs=$IS_OS_NT$\n");
  std::vector<CStdString> variables;
  ProductIni::GetVariables(variables);
  // A repeated name yields one entry with the last value: A=1 and A=3 become "A=3".
  EXPECT_EQ(variables, (std::vector<CStdString>{"A=3", "B=2"}));
  StringMap arp;
  arp["displayname"] = "old";
  EXPECT_TRUE(ProductIni::GetArpInformation(arp));
  // Blanks at both ends of the value are removed, while those inside it stay.
  EXPECT_EQ(arp["DisplayName"], "Varo Suite by Varo");
  EXPECT_EQ(arp.size(), 5u);  // the old key took the new value
  EXPECT_EQ(arp["Plain"], "blank ends");
  EXPECT_EQ(arp["Two"], "Varo Suite-Varo Suite!");
  // A name without its closing percent sign runs to the end of the value and is still replaced.
  EXPECT_EQ(arp["Open"], "xVaro Suite");
  // A text that the language file lacks shows up as its own name between hash signs.
  EXPECT_EQ(arp["Missing"], "#Arp.None#");
  StringMap requirements;
  EXPECT_TRUE(ProductIni::GetSystemRequirements(requirements));
  EXPECT_EQ(requirements["Space"], "100 MB");
  EXPECT_EQ(requirements["Os"], "FALSE");
}

TEST_F(ProductIniTest, MissingAndEmptySections) {
  Load("[ARP_INFORMATION]\n[Variables]\n");
  StringMap map;
  // A section without entries counts the same as a missing one.
  EXPECT_FALSE(ProductIni::GetArpInformation(map));
  std::vector<CStdString> list;
  ProductIni::GetVariables(list);
  EXPECT_TRUE(list.empty());
  // Lines that are neither a section nor a key with a value are passed over, so the result is the
  // same as for an empty file: no product key and every platform allowed.
  Load("garbage \x01\x02\n[[\n=x\nno equals\n");
  CStdString value;
  EXPECT_FALSE(ProductIni::GetProductKey(value));
  EXPECT_TRUE(ProductIni::IsPlatformSupported());
}

}  // namespace
