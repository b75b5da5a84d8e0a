// The component information map: entries of dotted names and their prefixes, what each entry
// reads from its component file, the language file and the uninstall log, and the built-in
// product and driver entries.
#include "engine/components/component_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/components/product_status.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/product_ini.h"
#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "platform/modules.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::WriteHostFile;
using Names = std::vector<CStdString>;

const char kXp[] = "[Windows]\nVersion=5.1.2600\nServicePack=Service Pack 2\nBits=32\n";
const char kVista[] = "[Windows]\nVersion=6.0.6000\nServicePack=\nBits=32\n";

// The program runs from C:\Pkg\Setup, so the configuration folder is C:\Pkg\Config.
class ComponentInfoTest : public ::testing::Test {
 protected:
  explicit ComponentInfoTest(const std::string& machine = kXp) : m_(machine) {
    platform::modules::SetProgramPath("C:\\Pkg\\Setup\\setup.exe");
    ResetUninstallLog();
    ProductIni::Clear();
  }
  ~ComponentInfoTest() override {
    platform::modules::SetProgramPath(std::nullopt);
    ResetUninstallLog();
    ProductIni::Clear();
  }
  void Config(const std::string& name, const std::string& text) {
    WriteHostFile(m_.host("Pkg/Config/" + name), text);
  }
  // One entry read from a CIF holding the main section `lines`.
  void ReadEntry(ComponentInfo& info, const std::string& lines) {
    Config("c.cif", "[PART]\n" + lines);
    info.mName = "G.PART";
    info.mCifFile = "c.cif";
    info.SetComponentInfo();
  }

  MachineWithLog m_;
};

TEST_F(ComponentInfoTest, DottedNamesMakeEveryPrefix) {
  Config("install.map", "[Components]\nGROUP.SUB.PART=part.cif\nA.X=a.cif\nb.x=b.cif\nEMPTY.E=\n");
  ComponentInfoMap map;
  Names keys;
  for (const auto& [key, info] : map) keys.push_back(key);
  EXPECT_EQ(keys, (Names{"A", "B", "GROUP", "PART", "SUB", "X"}));
  EXPECT_EQ(map.Find("GROUP")->mName, "GROUP");
  EXPECT_EQ(map.Find("SUB")->mName, "GROUP.SUB");
  EXPECT_EQ(map.Find("PART")->mName, "GROUP.SUB.PART");
  EXPECT_EQ(map.Find("GROUP")->mSubComponents, Names{"SUB"});
  EXPECT_EQ(map.Find("SUB")->mSubComponents, Names{"PART"});
  EXPECT_EQ(map.Find("PART")->mCifFile, "part.cif");
  EXPECT_EQ(map.Find("SUB")->mCifFile, "");
  // X is shared: named after its first line, its file from the later one.
  EXPECT_EQ(map.Find("X")->mName, "A.X");
  EXPECT_EQ(map.Find("X")->mCifFile, "b.cif");
  EXPECT_EQ(map.Find("A")->mSubComponents, Names{"X"});
  EXPECT_EQ(map.Find("B")->mSubComponents, Names{"X"});
}

TEST_F(ComponentInfoTest, AMissingOrEmptyMapFile) {
  struct Case {
    const char* map;
    const char* line;
  } cases[] = {
      {nullptr,
       "ComponentInfoMap::CreatingMap: Map file does not exist: File = "
       "C:\\Pkg\\Config\\install.map\r\n"},
      {"[Other]\nA=a.cif\n",
       "ComponentInfoMap::CreatingMap: Missing 'Components' section in map "
       "file : File = C:\\Pkg\\Config\\install.map\r\n"},
      {"[Components]\n", "Missing 'Components' section"},
  };
  for (const Case& c : cases) {
    if (c.map) Config("install.map", c.map);
    ComponentInfoMap map;
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.CreatingMap());
    EXPECT_TRUE(m_.LogHas(c.line)) << m_.Log();
  }
}

TEST_F(ComponentInfoTest, MainSectionChecks) {
  struct Case {
    const char* lines;
    bool installable, needsAdmin;
    uint32_t disk, second;
  } cases[] = {
      {"", true, true, 0, 0},
      {"AdminRights=false\nDiskSpace=120,40\n", true, true, 120, 40},
      {"AdminRights=TRUE\nDiskSpace=120\n", true, false, 120, 0},
      {"AdminRights=\nDiskSpace=7,8,9\n", true, true, 7, 9},
      {"DiskSpace=junk\n", true, true, 0, 0},
      {"Platform=XP, X64\n", true, true, 0, 0},
      {"Platform=\n", true, true, 0, 0},
      {"SourceLocation=C:\\Pkg\\Config\n", true, true, 0, 0},
      {"SourceLocation=C:\\Nowhere\n", false, true, 0, 0},
  };
  for (const Case& c : cases) {
    ComponentInfo info;
    ReadEntry(info, c.lines);
    EXPECT_EQ(info.mInstallable, c.installable) << c.lines;
    EXPECT_EQ(info.mNeedsAdmin, c.needsAdmin) << c.lines;
    EXPECT_EQ(info.mDiskSpace, c.disk) << c.lines;
    EXPECT_EQ(info.mSecondDiskSpace, c.second) << c.lines;
  }
  EXPECT_TRUE(
      m_.LogHas("ComponentInfo::readCompStatus: Could not find SOURCE_LOCATION = "
                "C:\\Nowhere for component G.PART, CIF=C:\\Pkg\\Config\\c.cif\r\n"));
}

TEST_F(ComponentInfoTest, RequirementsAndMissingFiles) {
  struct Case {
    const char* cif;
    const char* message;
    const char* line;
  } cases[] = {
      {"[PART]\n[PART_ExtReq]\n$L$,GTE:NUM,3\nError:Too old\n[Defines]\nL=1\n", "",
       "ComponentInfo::readCompStatus: External requirements not satisfied for component G.PART"},
      {"[PART]\n[PART_ExtReq]\n$L$,GTE:NUM,3,ShowMessage\nError:Too old\n[Defines]\nL=1\n", nullptr,
       "ComponentInfo::readCompStatus: External requirements not satisfied for component G.PART"},
      {"[OTHER]\n", "",
       "ComponentInfo::readCompStatus: Could not find main section for component G.PART, "
       "CIF=C:\\Pkg\\Config\\c.cif"},
      {nullptr, "",
       "ComponentInfo::SetComponentInfo: CIF file < C:\\Pkg\\Config\\c.cif > does not exist for "
       "<G.PART> component."},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(m_.host("Pkg/Config/c.cif"));
    if (c.cif) Config("c.cif", c.cif);
    ComponentInfo info;
    info.mName = "G.PART";
    info.mCifFile = "c.cif";
    info.SetComponentInfo();
    EXPECT_FALSE(info.mInstallable) << c.line;
    if (c.message) {
      EXPECT_EQ(info.mMessage, c.message) << c.line;
    }
    EXPECT_TRUE(m_.LogHas(c.line)) << m_.Log();
  }
}

TEST_F(ComponentInfoTest, LanguagesAndTheBaseFolder) {
  Config("install.clm", "[Components]\nPART=en,de, fr\nOTHER=\n");
  Config("product.ini", "[GENERAL]\nProductKey=P\n");
  ASSERT_TRUE(ProductIni::Read("C:\\Pkg\\Config\\product.ini"));
  {
    UninstallLog log(UninstallLog::kNotLoaded);
    log.mProductId = "P";
    log.AddComponent("PART", kRootComponent, false);
    log.SetSetting("PART", "BaseDir", "C:\\Program Files\\Part");
    ASSERT_TRUE(log.Save());
  }
  ComponentInfo info;
  ReadEntry(info, "");
  EXPECT_EQ(info.mLanguages, (Names{"en", "de", "fr"}));
  EXPECT_EQ(info.mBaseDir, "C:\\Program Files\\Part");

  ComponentInfo other;
  other.mName = "OTHER";
  other.mLanguages = {"kept"};
  other.readLangSupported();
  other.readBaseDir();
  EXPECT_EQ(other.mLanguages, Names{"kept"});
  EXPECT_EQ(other.mBaseDir, "");
}

TEST_F(ComponentInfoTest, AMissingLanguageFile) {
  ComponentInfo info;
  ReadEntry(info, "");
  EXPECT_TRUE(info.mLanguages.empty());
  EXPECT_TRUE(
      m_.LogHas("ComponentInfo::readLangSupported: CLM file does not exist: File = "
                "C:\\Pkg\\Config\\install.clm\r\n"));
}

class ComponentInfoVistaTest : public ComponentInfoTest {
 protected:
  ComponentInfoVistaTest() : ComponentInfoTest(kVista) {}
};

TEST_F(ComponentInfoVistaTest, AnotherPlatformGivesTheInvalidOsText) {
  Config("NLS/en.nls", "[Global]\nMSG_INVALID_OS=Not for this Windows\n");
  ASSERT_TRUE(NlsFile::InitializeFromFiles(PathObject("C:\\Pkg\\Config\\NLS\\x"), "en"));
  for (const char* platform : {"XP", "vista"}) {
    ComponentInfo info;
    ReadEntry(info, std::string("Platform=") + platform + "\n");
    EXPECT_FALSE(info.mInstallable) << platform;
    EXPECT_EQ(info.mMessage, "Not for this Windows") << platform;
  }
  ComponentInfo vista;
  ReadEntry(vista, "Platform=XP,VISTA\n");
  EXPECT_TRUE(vista.mInstallable);
}

TEST_F(ComponentInfoTest, TheBuiltInEntriesReplaceAndSkip) {
  Config("install.map", "[Components]\nPRODUCT=p.cif\nA.Z=z.cif\nA.B=b.cif\nDRIVERS=d.cif\n");
  Config("a.cif", "[A]\n");
  Config("b.cif", "[B]\nPlatform=VISTA\n");
  Config("z.cif", "[Z]\n");
  // The key of the running system, whichever it is.
  Config("product.ini", "[GENERAL]\nDriverDirXP=Drivers\\XP\nDriverDirX64=Drivers\\XP\n");
  ASSERT_TRUE(ProductIni::Read("C:\\Pkg\\Config\\product.ini"));
  std::filesystem::create_directories(m_.host("Drivers/XP"));
  ComponentInfoMap map;
  map.Find("A")->mCifFile = "a.cif";
  map.Find("A")->mSubComponents = {"B", "Z"};
  map.AddProductAndDrivers();
  EXPECT_NE(dynamic_cast<ProductStatus*>(map.Find("PRODUCT")), nullptr);
  EXPECT_EQ(map.Find("DRIVERS")->mName, "DRIVERS");
  EXPECT_TRUE(map.Find("DRIVERS")->mInstallable);
  EXPECT_TRUE(map.Find("A")->mInstallable);
  EXPECT_FALSE(map.Find("B")->mInstallable);
  EXPECT_TRUE(map.Find("Z")->mInstallable);
}

TEST_F(ComponentInfoTest, SubComponentsOfAFailedEntryThatSortLaterAreLeftUnread) {
  Config("install.map", "[Components]\nM.A=a.cif\nM.Z=z.cif\n");
  Config("m.cif", "[M]\nPlatform=VISTA\n");
  Config("a.cif", "[A]\n");
  Config("z.cif", "[Z]\n");
  ComponentInfoMap map;
  map.Find("M")->mCifFile = "m.cif";
  map.AddProductAndDrivers();
  EXPECT_FALSE(map.Find("M")->mInstallable);
  EXPECT_TRUE(map.Find("A")->mInstallable);
  EXPECT_FALSE(map.Find("Z")->mInstallable);
  EXPECT_FALSE(m_.LogHas("z.cif"));
}

}  // namespace
