// The printer-model list built from the package's INF files: which INF files serve this
// system, which models sections they name here, the keys each driver adds to its model and
// the list written in the Drivers.ini layout.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drivers_test_util.h"
#include "engine/drivers/driver_model.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/drivers/inf_file_list.h"
#include "engine/foundation/inf_file.h"
#include "engine/foundation/os_info.h"

namespace {

using drivers_test::kVista64;
using drivers_test::kWin2000;
using drivers_test::LoadLanguage;
using drivers_test::SectionText;
using engine_test::MachineWithLog;
using engine_test::WriteHostFile;
using Values = std::map<std::string, std::string>;

// A section's keys and values, whatever their order.
Values ValuesOf(const IniFile& file, const char* name) {
  Values values;
  if (const IniSection* section = file.GetSection(name))
    for (const auto& [key, value] : section->GetValues()) values[key] = value;
  return values;
}

Values ValuesOf(const DriverModel& model) {
  Values values;
  for (const auto& [key, value] : model.GetValues()) values[key] = value;
  return values;
}

PathObject Folder(const char* directory) {
  PathObject folder;
  folder.SetDirectory(directory);
  return folder;
}

// An INF of the package: the [Version] lines, the [Manufacturer] lines and the rest.
std::string Inf(const std::string& version, const std::string& manufacturer,
                const std::string& rest) {
  return "; printer setup information\n[Version]\nSignature=\"$Windows NT$\"\n" + version +
         "[Manufacturer]\n" + manufacturer + rest;
}

// One PS and one PCL driver of the model "Acme M1" in the models section `models`.
std::string AcmeM1(const std::string& models) {
  return "[" + models +
         "]\n\"Acme M1 PS\" = M1PS, USBPRINT\\AcmeM1\n"
         "\"Acme M1 PCL 6\" = M1PCL, USBPRINT\\AcmeM1\n"
         "[M1PS]\nVQ_DRV_INFO=M1PS.Info\nVQ_DRV_NETSUPPORT=2\n[M1PS.Info]\nVQ_DRV_TYPE=PS\n"
         "[M1PCL]\nVQ_DRV_INFO = \"M1PCL.Info\"\n"
         "[M1PCL.Info]\nVQ_DRV_TYPE=Pcl\nVQ_DRV_TYPE_DISPLAYSTR=Pcl six\nVQ_DRV_DEFAULT=1\n";
}

class DriverInventoryTest : public ::testing::Test {
 protected:
  DriverInventoryTest() {
    DriversIni::Reset();
    LoadLanguage(m_, "en", "English");
  }
  ~DriverInventoryTest() override { DriversIni::Reset(); }
  void Write(const std::string& path, const std::string& text) {
    WriteHostFile(m_.host(path), text);
  }
  // Reads the INF files of the folders into a model list.
  DriverModels Read(const std::vector<const char*>& folders) {
    InfFileList infs;
    for (const char* folder : folders) CollectInfFiles(Folder(folder), infs);
    DriverModels models;
    for (const PathObject& inf : infs) ReadInfModels(inf, models);
    return models;
  }
  std::vector<std::string> ModelNames(const DriverModels& models) {
    std::vector<std::string> names;
    for (const auto& model : models.GetModels())
      names.push_back(model->GetManufacturerName() + "/" + model->GetModelName());
    return names;
  }
  void Build(const std::vector<const char*>& folders, IniFile& target,
             const CStdString& stored_list = CStdString()) {
    SortedList<PathObject> list;
    for (const char* folder : folders) list.push_back(Folder(folder));
    DriversIni::BuildFromInfFiles(list, stored_list, target);
  }
  MachineWithLog m_;
};

TEST_F(DriverInventoryTest, OneModelOfTwoStreamsInTheDriversIniLayout) {
  Write("Drivers/x64/acme.inf",
        Inf("VQ_DRV_OS=X64\n", "Acme=Acme,NTamd64\n", AcmeM1("Acme.NTamd64")));
  IniFile target;
  Build({"C:\\Drivers\\x64"}, target);
  EXPECT_EQ(SectionText(target, "manufacturer"), "NewM1=PRINTER\n");
  EXPECT_EQ(SectionText(target, "PRINTER"), "NewPrinter0=Acme M1\n");
  const Values expected = {
      {"Streams", "PS,PCL"},
      {"PSName", "Acme M1 PS"},
      {"PSInf.X64", "acme.inf"},
      {"PSInfPath.X64", "C:\\Drivers\\x64\\acme.inf"},
      {"PSDisplay.X64", "PS"},
      {"NWLevel", "2"},
      {"PCLName", "Acme M1 PCL 6"},
      {"PCLInf.X64", "acme.inf"},
      {"PCLInfPath.X64", "C:\\Drivers\\x64\\acme.inf"},
      {"PCLDisplay.X64", "PCL SIX"},
      {"DefaultDriver.X64", "PCL"},
  };
  EXPECT_EQ(ValuesOf(target, "Acme M1"), expected);
  EXPECT_FALSE(m_.LogHas("DriversIni"));
}

TEST_F(DriverInventoryTest, TheBuiltListAnswersTheDriversIniQueries) {
  Write("Drivers/x64/acme.inf",
        Inf("VQ_DRV_OS=X64\n", "Acme=Acme,NTamd64\n", AcmeM1("Acme.NTamd64")));
  Build({"C:\\Drivers\\x64"}, DriversIni::GetIniFile());
  std::vector<CStdString> models, streams;
  DriversIni::GetModels("", models);
  EXPECT_EQ(models, std::vector<CStdString>{"Acme M1"});
  EXPECT_TRUE(DriversIni::GetSupportedStreams("acme m1", streams));
  EXPECT_EQ(streams, (std::vector<CStdString>{"PS", "PCL"}));
  CStdString name, inf;
  EXPECT_TRUE(DriversIni::GetDriverName("Acme M1", "", name));
  EXPECT_EQ(name, "Acme M1 PCL 6");
  EXPECT_TRUE(DriversIni::GetInfFile("Acme M1", "PS", inf));
  EXPECT_EQ(inf, "acme.inf");
  EXPECT_TRUE(DriversIni::IsDriverName("ACME M1 PS", nullptr, nullptr));
  EXPECT_EQ(DriversIni::GetNWLevel("Acme M1 PCL 6", nullptr), 2);
}

TEST_F(DriverInventoryTest, TheOsAnInfServes) {
  struct {
    const char* machine_ini;
    const char* version;
    const char* code;  // the code its models are recorded under; empty when skipped
  } cases[] = {
      {"", "VQ_DRV_OS=2000\n", "2K"},
      {"", "VQ_DRV_OS=9x\n", "95"},
      {"", "VQ_DRV_OS=x64\n", "X64"},
      {"", "VQ_DRV_OS=NT\n", "NT"},
      {"", "VQ_DRV_OS=V32\n", "V32"},
      {"", "VQ_DRV_OS=XP\n", ""},
      {"", "VQ_DRV_OS=\n", ""},
      {"", "", ""},
      {"", "VQ_DRV_OS=Merged\nVQ_DRV_MERGED_OS=2000,X64\n", "X64"},
      {kVista64, "VQ_DRV_OS=MERGED\nVQ_DRV_MERGED_OS=2000,X64\n", ""},
      {kVista64, "VQ_DRV_OS=MERGED\nVQ_DRV_MERGED_OS=2000, v64\n", "V64"},
      {kVista64, "VQ_DRV_OS=MERGED\nVQ_DRV_MERGED_OS=\n", "X64"},
      {"", "VQ_DRV_OS=MERGED\n", "X64"},
      {"", "VQ_DRV_OS=MERGED\nVQ_DRV_MERGED_OS=2000\n", ""},
      {kWin2000, "VQ_DRV_OS=MERGED\nVQ_DRV_MERGED_OS=2000,X64\n", "X64"},  // 64-bit program
  };
  for (const auto& c : cases) {
    MachineWithLog m(c.machine_ini);
    WriteHostFile(m.host("D/a.inf"), Inf(c.version, "Acme=Acme\n", AcmeM1("Acme")));
    DriverModels models;
    ReadInfModels(PathObject("C:\\D\\a.inf"), models);
    if (!*c.code) {
      EXPECT_TRUE(models.GetModels().empty()) << c.version << c.machine_ini;
      continue;
    }
    ASSERT_EQ(models.GetModels().size(), 1u) << c.version << c.machine_ini;
    EXPECT_EQ(models.GetModels()[0]->Get(std::string("PCLInf.") + c.code), "a.inf")
        << c.version << c.machine_ini;
  }
}

TEST_F(DriverInventoryTest, ModelsSectionsDecoratedForThisSystem) {
  EXPECT_EQ(
      InfFile::GetModelsDecorations(OSInfo()),
      (std::vector<CStdString>{"NTamd64.5.2", "NTamd64.5", "NTamd64", "NT.5.2", "NT.5", "NT"}));
  const std::string inf =
      Inf("VQ_DRV_OS=X64\n", "Acme=Acme,NTx86,NTamd64\nBeta=\"Beta\",ntx86,NT.5,ntamd64.5.2\n",
          "[Acme]\nAcme A32 PCL=I32\n[Acme.NTamd64]\nAcme A64 PCL=I64\n"
          "[Beta]\nBeta B32 PCL=I32\n[Beta.NTamd64.5.2]\nBeta B64 PCL=I64\n"
          "[I32]\nVQ_DRV_INFO=Info\n[I64]\nVQ_DRV_INFO=Info\n[Info]\nVQ_DRV_TYPE=PCL\n");
  WriteHostFile(m_.host("D/a.inf"), inf);
  EXPECT_EQ(ModelNames(Read({"C:\\D"})),
            (std::vector<std::string>{"Acme/Acme A64", "Beta/Beta B64"}));
  // Windows 2000 reads no decorations.
  MachineWithLog old(kWin2000);
  WriteHostFile(old.host("D/a.inf"), inf);
  EXPECT_EQ(ModelNames(Read({"C:\\D"})),
            (std::vector<std::string>{"Acme/Acme A32", "Beta/Beta B32"}));
}

TEST_F(DriverInventoryTest, ManufacturerNames) {
  struct {
    const char* manufacturers;
    std::vector<std::string> models;
  } cases[] = {
      // One models section that exists: the manufacturer "PRINTER".
      {"Acme=AcmeModels\nMissing=NoSuchSection\n", {"PRINTER/Acme M1"}},
      // Two: their names without " (PS)" and " (PCL)", so the two streams make one model.
      {"A=\"Acme (PS)\"\nB=Acme (PCL)\n", {"Acme/Acme M1"}},
      // A line without a value names its section by its key.
      {"Acme (PCL)\nAcmeModels=AcmeModels\n", {"Acme/Acme M1", "AcmeModels/Acme M1"}},
  };
  for (const auto& c : cases) {
    WriteHostFile(m_.host("D/a.inf"),
                  Inf("VQ_DRV_OS=X64\n", c.manufacturers,
                      "[AcmeModels]\nAcme M1 PCL=I\n[Acme (PS)]\nAcme M1 PS=I2\n"
                      "[Acme (PCL)]\nAcme M1 PCL=I\n"
                      "[I]\nVQ_DRV_INFO=Info\n[Info]\nVQ_DRV_TYPE=PCL\n"
                      "[I2]\nVQ_DRV_INFO=Info2\n[Info2]\nVQ_DRV_TYPE=PS\n"));
    const DriverModels models = Read({"C:\\D"});
    EXPECT_EQ(ModelNames(models), c.models) << c.manufacturers;
  }
}

TEST_F(DriverInventoryTest, DefaultAndInstallKeysOfADriver) {
  struct {
    const char* key;
    const char* value;
    const char* written;  // the key it adds, null for none
    const char* stored;
  } cases[] = {
      {"VQ_DRV_INSTALL_0411", "0", "PCL.NOT.Supported.0411.2K", "1"},
      {"VQ_DRV_INSTALL", "0", "PCL.NOT.Supported.2K", "1"},
      {"VQ_DRV_INSTALL_041", "0", "PCL.NOT.Supported.2K", "1"},  // eighteen: undecorated
      {"VQ_DRV_INSTALL.04110", "0", "PCL.NOT.Supported.2K", "1"},
      {"VQ_DRV_INSTALL", "", "PCL.NOT.Supported.2K", "1"},
      {"VQ_DRV_INSTALL", "no", "PCL.NOT.Supported.2K", "1"},
      {"VQ_DRV_INSTALL", "1", nullptr, nullptr},
      {"VQ_DRV_DEFAULT", "0", nullptr, nullptr},
      {"VQ_DRV_DEFAULT", "2", "DefaultDriver.2K", "PCL"},
      {"vq_drv_default_0c0a", "1", "DefaultDriver.0C0A.2K", "PCL"},
      {"VQ_DRV_DEFAULTS", "1", "DefaultDriver.2K", "PCL"},  // recognised by its beginning
  };
  for (const auto& c : cases) {
    IniSection info("Info");
    info.AddValue("VQ_DRV_TYPE", "pcl");
    info.AddValue(c.key, c.value);
    DriverModel model("Acme M2", "PRINTER");
    model.AddDriver(info, "Acme M2 PCL", PathObject("C:\\D\\WIN_2000\\m2.inf"), "2K");
    Values expected = {{"Streams", "PCL"},
                       {"PCLName", "Acme M2 PCL"},
                       {"PCLInf.2K", "m2.inf"},
                       {"PCLInfPath.2K", "C:\\D\\WIN_2000\\m2.inf"},
                       {"PCLDisplay.2K", "PCL"}};
    if (c.written) expected[c.written] = c.stored;
    EXPECT_EQ(ValuesOf(model), expected) << c.key << "=" << c.value;
  }
  // Each key brings its own decoration.
  IniSection info("Info");
  info.AddValue("VQ_DRV_TYPE", "PCL");
  info.AddValue("VQ_DRV_INSTALL_0411", "0");
  info.AddValue("VQ_DRV_INSTALL", "0");
  DriverModel model;
  model.AddDriver(info, "Acme M2 PCL", PathObject("C:\\D\\m2.inf"), "2K");
  EXPECT_EQ(model.Get("PCL.NOT.Supported.0411.2K"), "1");
  EXPECT_EQ(model.Get("PCL.NOT.Supported.2K"), "1");
  // Without a stream type nothing is recorded.
  IniSection untyped("Info");
  untyped.AddValue("VQ_DRV_DEFAULT", "1");
  untyped.AddValue("VQ_DRV_TYPE", "");
  DriverModel empty;
  empty.AddDriver(untyped, "Acme M2 PCL", PathObject("C:\\D\\m2.inf"), "2K");
  EXPECT_TRUE(empty.GetValues().empty());
}

TEST_F(DriverInventoryTest, DriversOfOneStreamAcrossSystems) {
  IniSection pcl("Info");
  pcl.AddValue("VQ_DRV_TYPE", "PCL");
  IniSection other("Info");
  other.AddValue("VQ_DRV_TYPE", "PCL");
  other.AddValue("VQ_DRV_TYPE_DISPLAYSTR", "Other display");
  DriverModel model;
  model.AddDriver(pcl, "Acme M1 PCL", PathObject("C:\\D\\x64\\a.inf"), "X64");
  model.AddDriver(other, "acme m1 pcl", PathObject("C:\\D\\x64\\b.inf"), "X64");
  model.AddDriver(other, "Acme M1 PCL 6", PathObject("C:\\D\\w2k\\c.inf"), "2K");
  model.AddDriver(pcl, "Acme M1 PCL 5", PathObject("C:\\D\\w2k\\d.inf"), "2K");
  const Values expected = {
      {"Streams", "PCL"},
      {"PCLName", "acme m1 pcl"},  // the same name in another case takes its place
      {"PCLName.2K", "Acme M1 PCL 5"},
      {"PCLInf.X64", "b.inf"},
      {"PCLInfPath.X64", "C:\\D\\x64\\b.inf"},
      {"PCLDisplay.X64", "PCL"},
      {"PCLInf.2K", "d.inf"},
      {"PCLInfPath.2K", "C:\\D\\w2k\\d.inf"},
      {"PCLDisplay.2K", "OTHER DISPLAY"},
  };
  EXPECT_EQ(ValuesOf(model), expected);
}

TEST_F(DriverInventoryTest, StreamsAreAddedUnlessHeldAsASubstring) {
  struct {
    const char* streams;
    const char* added;
    const char* result;
  } cases[] = {
      {"", "PCL", "PCL"},         {"PS", "PCL", "PS,PCL"},   {"PCL6", "PCL", "PCL6"},
      {"PS,PCL", "PS", "PS,PCL"}, {"PCL", "pcl", "PCL,pcl"},
  };
  for (const auto& c : cases) {
    DriverModel model;
    if (*c.streams) model.Set("Streams", c.streams);
    model.AddStream(c.added);
    EXPECT_EQ(model.Get("streams"), c.result) << c.streams << " + " << c.added;
  }
}

TEST_F(DriverInventoryTest, SingleStreamDefault) {
  struct {
    std::vector<const char*> keys;
    const char* expected;
  } cases[] = {
      {{"PCL6Name", "PCL6Inf.2K"}, "PCL"},
      {{"PCL5Name"}, "PCL"},
      {{"PSName"}, "PS"},
      {{"psName"}, "PS"},
      {{"PSName", "PSName.X64"}, ""},
      {{"PSName", "PCLName"}, ""},
      {{"Name", "NWLevel"}, ""},
      {{"PSNAME"}, ""},  // "Name" with its case
  };
  for (const auto& c : cases) {
    DriverModel model;
    for (const char* key : c.keys) model.Set(key, "x");
    model.SetSingleStreamDefault();
    EXPECT_EQ(model.Get("DefaultDriver"), c.expected) << c.keys[0];
  }
}

TEST_F(DriverInventoryTest, ModelNamesAndTrimmedNames) {
  struct {
    const char* driver;
    const char* model;
  } cases[] = {
      {"Acme M1 PS", "Acme M1"},
      {"Acme M1 PCL 6", "Acme M1"},
      {"Acme M1 XL", "Acme M1"},
      {"Acme M1 (GDI)", "Acme M1"},
      {"Acme PSX PCL", "Acme"},
      {"Acme M1 XL PCL", "Acme M1 XL"},
      {"Acme M1 ps", "Acme M1 ps"},
      {" PS Acme PCL", " PS Acme PCL"},
      {"Acme", "Acme"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ModelNameFromDriverName(c.driver), c.model) << c.driver;
  struct {
    const char* text;
    const char* result;
  } texts[] = {{"  \"a b\" ", "a b"}, {"\"", "\""}, {"\"\"", ""}, {"\"a", "\"a"}, {" a ", "a"}};
  for (const auto& c : texts) {
    CStdString text = c.text;
    TrimAndUnquote(text);
    EXPECT_EQ(text, c.result) << c.text;
  }
}

TEST_F(DriverInventoryTest, InfPathsPreferTheLanguageFolder) {
  struct {
    const char* lang;  // "%LANG%" of the language files; null: no such string
    const char* first;
    const char* second;
    const char* stored;
  } cases[] = {
      {"English", "C:\\D\\English\\a.inf", "C:\\D\\b.inf", "C:\\D\\English\\a.inf"},
      {"English", "C:\\D\\a.inf", "C:\\D\\ENGLISH\\b.inf", "C:\\D\\ENGLISH\\b.inf"},
      {"English", "C:\\D\\a.inf", "C:\\D\\b.inf", "C:\\D\\b.inf"},
      {nullptr, "C:\\D\\a.inf", "C:\\D\\b.inf", "C:\\D\\b.inf"},
      {"", "C:\\D\\a.inf", "C:\\D\\b.inf", ""},  // an empty code is in every path
  };
  for (const auto& c : cases) {
    LoadLanguage(m_, "en", c.lang);
    DriverModel model;
    model.SetInfPath(PathObject(c.first), "PCL", "X64");
    model.SetInfPath(PathObject(c.second), "PCL", "X64");
    EXPECT_EQ(model.Get("PCLInfPath.X64"), c.stored) << (c.lang ? c.lang : "(none)");
  }
}

TEST_F(DriverInventoryTest, InfFilesOfAFolderAndFoldersListedAgain) {
  const std::string a = Inf("VQ_DRV_OS=X64\n", "Acme=Acme,NTamd64\n", AcmeM1("Acme.NTamd64"));
  std::string b = a;
  b.replace(b.find("Pcl six"), 7, "From B");
  Write("A/acme.inf", a);
  Write("A/UPPER.INF",
        Inf("VQ_DRV_OS=X64\n", "Beta=Beta\n",
            "[Beta]\nBeta B1 PS=I\n[I]\nVQ_DRV_INFO=Info\n[Info]\nVQ_DRV_TYPE=PS\n"));
  Write("A/readme.txt", "not an INF");
  Write("A/sub.inf/nested.inf", a);
  Write("B/other.inf", b);

  InfFileList infs;
  CollectInfFiles(Folder("C:\\A"), infs);
  std::vector<std::string> names;
  for (const PathObject& inf : infs) names.push_back(inf.GetFileName());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"UPPER.INF", "acme.inf"}));

  IniFile once, twice, after_b, again;
  Build({"C:\\A"}, once);
  Build({"C:\\A", "C:\\A"}, twice);
  for (const char* section : {"manufacturer", "PRINTER", "Acme M1", "Beta B1"})
    EXPECT_EQ(ValuesOf(twice, section), ValuesOf(once, section)) << section;
  EXPECT_EQ(once.GetValue("Acme M1", "Streams"), "PS,PCL");
  EXPECT_EQ(once.GetValue("Beta B1", "Streams"), "PS");
  Build({"C:\\A", "C:\\B"}, after_b);
  EXPECT_EQ(after_b.GetValue("Acme M1", "PCLInf.X64"), "other.inf");
  // Read again after B, A's INF files set the values that the last INF read sets.
  Build({"C:\\A", "C:\\B", "C:\\A"}, again);
  EXPECT_EQ(again.GetValue("Acme M1", "PCLInf.X64"), "acme.inf");
  EXPECT_EQ(again.GetValue("Acme M1", "PCLInfPath.X64"), "C:\\A\\acme.inf");
  EXPECT_EQ(again.GetValue("Acme M1", "PCLDisplay.X64"), "PCL SIX");  // the first one read
}

TEST_F(DriverInventoryTest, InfFilesThatAddNothing) {
  Write("D/good.inf", Inf("VQ_DRV_OS=X64\n", "Acme=Acme\n",
                          "[Acme]\nAcme Good PCL=Good\n[Good]\nVQ_DRV_INFO=GoodInfo\n"
                          "[GoodInfo]\nVQ_DRV_TYPE=PCL\n"));
  Write("D/noversion.inf", "[Manufacturer]\nAcme=Acme\n[Acme]\nAcme V PCL=Good\n");
  Write("D/nomanufacturer.inf", "[Version]\nVQ_DRV_OS=X64\n[Acme]\nAcme N PCL=Good\n");
  Write("D/empty.inf", "");
  Write("D/binary.inf", std::string("\xff\xfe\x00\x00[\x00", 6));
  Write("D/lines.inf",
        Inf("VQ_DRV_OS=X64\n", "Acme=Acme\nGone=NoSuchModels\n",
            "[Acme]\nAcme NoInfo PCL=NoInfo\nAcme BadInfo PCL=BadInfo\nAcme NoInstall PCL=Nowhere\n"
            "Acme Untyped PCL=Untyped\n"
            "[NoInfo]\nVQ_DRV_NETSUPPORT=3\n[BadInfo]\nVQ_DRV_INFO=Missing\n"
            "[Untyped]\nVQ_DRV_INFO=UntypedInfo\nVQ_DRV_NETSUPPORT=3\n"
            "[UntypedInfo]\nVQ_DRV_DEFAULT=1\n"));
  InfFileList infs;
  CollectInfFiles(Folder("C:\\D"), infs);
  infs.push_back(PathObject("C:\\D\\vanished.inf"));
  IniFile target;
  infs.BuildModels("C:\\D\\no-stored-list.ini", target);
  std::vector<CStdString> models;
  DriversIni::GetModels("", models, &target);
  std::sort(models.begin(), models.end());
  EXPECT_EQ(models, (std::vector<CStdString>{"Acme Good", "Acme Untyped"}));
  // A driver without a stream type leaves its model with at most its network level.
  EXPECT_EQ(SectionText(target, "Acme Untyped"), "NWLevel=3\n");
  EXPECT_FALSE(m_.LogHas("DriversIni"));
}

TEST_F(DriverInventoryTest, AStoredListIsKeptAndItsModelsReplaced) {
  Write("Drivers/x64/acme.inf",
        Inf("VQ_DRV_OS=X64\n", "Acme=Acme,NTamd64\n", AcmeM1("Acme.NTamd64")));
  Write("Config/Stored.ini",
        "[manufacturer]\nNewM1=PRINTER\nNewM2=Zeta\n[PRINTER]\nold=ACME M1\n"
        "[ACME M1]\nStale=1\nPCLInf.X64=acme.inf\n[Zeta]\n1=Zeta Z1\n"
        "[Zeta Z1]\nPCLInf.X64=zeta.inf\nPCLName=Zeta Z1 PCL\n");
  IniFile target;
  Build({"C:\\Drivers\\x64"}, target, "C:\\Config\\Stored.ini");
  EXPECT_EQ(SectionText(target, "manufacturer"), "NewM1=PRINTER\nNewM2=Zeta\n");
  EXPECT_EQ(SectionText(target, "PRINTER"), "old=ACME M1\n");
  EXPECT_EQ(target.GetValue("Acme M1", "Stale"), "");
  EXPECT_EQ(target.GetValue("Acme M1", "Streams"), "PS,PCL");
  // The stored model whose INF was not found keeps its keys, emptied.
  EXPECT_EQ(SectionText(target, "Zeta Z1"), "PCLInf.X64=\nPCLName=\n");
}

}  // namespace
