// The printer-model list read from Drivers.ini: OS codes, decorated values, streams, driver
// names and INF files, the driver-name cache and the object form for a second file.
#include "engine/drivers/drivers_ini.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drivers_test_util.h"
#include "engine/foundation/os_info.h"

namespace {

using drivers_test::kMe;
using drivers_test::kNt4;
using drivers_test::kVista64;
using drivers_test::kWin2000;
using drivers_test::LoadLanguage;
using engine_test::MachineWithLog;
using engine_test::WriteHostFile;
using Names = std::vector<CStdString>;

// A fresh machine whose process-wide list holds the text as C:\Config\Drivers.ini.
class DriversIniTest : public ::testing::Test {
 protected:
  // The list and its driver-name cache are process-wide, so each test starts from an empty list,
  // whatever ran before it in the same process. The machine is not made here: a test creates its
  // own MachineWithLog, which is gone before the destructor's Reset runs.
  DriversIniTest() { DriversIni::Reset(); }
  ~DriversIniTest() override { DriversIni::Reset(); }
  // Takes the name with forward slashes, relative to C:, writes the text there on the host and
  // hands Initialize the Windows form, so "Config/Drivers.ini" is read as C:\Config\Drivers.ini.
  // It does not reset the list: a second Load in one test adds to what the first one read, and a
  // test that wants a clean list calls Reset itself.
  bool Load(const MachineWithLog& m, const std::string& text,
            const std::string& name = "Config/Drivers.ini") {
    WriteHostFile(m.host(name), text);
    std::string path = "C:\\" + name;
    std::replace(path.begin(), path.end(), '/', '\\');
    return DriversIni::Initialize(path.c_str());
  }
};

// A machine is told apart by version and family, not by bitness: the 32-bit Windows 2000
// description gives "X64" here, while the typed kWin2K below gives "2K". In the same way Vista is
// "V64" from a machine and "V32" from its type.
TEST_F(DriversIniTest, OsCodesOfMachinesAndOfTypes) {
  struct {
    const char* machine_ini;
    const char* code;
  } machines[] = {
      {"", "X64"}, {kVista64, "V64"}, {kWin2000, "X64"}, {kNt4, "NT"}, {kMe, "95"},
  };
  // OSInfo() describes the current machine, so each case needs its own machine alive while the
  // code is asked for.
  for (const auto& c : machines) {
    MachineWithLog m(c.machine_ini);
    EXPECT_EQ(DriversIni::GetOsCode(OSInfo()), c.code) << c.machine_ini;
  }
  // The codes of 32-bit systems come only from a typed description.
  struct {
    OSType type;
    const char* code;
  } types[] = {
      {OSInfo::kWin2K, "2K"},  {OSInfo::kWinXP, "2K"}, {OSInfo::kWin2K3, "2K"},
      {OSInfo::kVista, "V32"}, {OSInfo::kX64, "X64"},  {OSInfo::kWinNT4, "NT"},
      {OSInfo::kWin98, "95"},  {OSInfo::kWinME, "95"},
  };
  for (const auto& c : types) EXPECT_EQ(DriversIni::GetOsCode(OSInfo(c.type)), c.code) << c.type;
}

// The lookup goes from the most decorated key to the plain one. On the default X64 machine German
// finds DefaultDriver.0007.X64 (PS); English has no key with its own language and takes
// DefaultDriver.X64 (PCL); NT 4 has the code "NT", which fits neither decorated key, and falls to
// the plain DefaultDriver (PCL5).
TEST_F(DriversIniTest, DecoratedValuesByLanguageAndOs) {
  const char kList[] =
      "[Manufacturer]\nm1=Acme\n[Acme]\n1=Decorated\n2=EmptyOs\n"
      "[Decorated]\nDefaultDriver.0007.X64=PS\nDefaultDriver.X64=PCL\nDefaultDriver=PCL5\n"
      "[EmptyOs]\nDefaultDriver.X64=\nDefaultDriver=PCL\n";
  struct {
    const char* machine_ini;
    const char* language;
    const char* model;
    const char* expected;
  } cases[] = {
      {"", "de", "Decorated", "PS"},
      {"", "en", "Decorated", "PCL"},
      {kNt4, "de", "Decorated", "PCL5"},
      {kVista64, "de", "decorated", "PCL5"},  // model names without case
      {"", "en", "EmptyOs", ""},              // a present key ends the search, even empty
      {kNt4, "en", "EmptyOs", "PCL"},
      {"", "en", "Missing", ""},
  };
  for (const auto& c : cases) {
    MachineWithLog m(c.machine_ini);
    // The fixture resets once per test, not once per case. Without this call the list of the case
    // before would still be loaded when the next one is read.
    DriversIni::Reset();
    // The language is not a parameter of GetDefaultDriver; it comes from the loaded language
    // files, so it has to be in place before the question is asked.
    LoadLanguage(m, c.language);
    ASSERT_TRUE(Load(m, kList));
    EXPECT_EQ(DriversIni::GetDefaultDriver(c.model), c.expected)
        << c.model << " / " << c.language << " / " << c.machine_ini;
  }
}

// These static readers work on any section and take the OS code as an argument, so one machine is
// enough to check the keys of several systems.
TEST_F(DriversIniTest, BuildingBlocksTakeTheOsCodeGiven) {
  MachineWithLog m;
  IniFile file;
  drivers_test::ReadText(m, file,
                         "[M]\nPCLName.2K=two-k name\nPCLName=plain name\n"
                         "OldName.PCLName.2K=old two-k\nPCLInf.X64=x64.inf\nPCL.INF=plain.inf\n"
                         "DefaultDriver.0007=PS\nDefaultDriver=PCL\n");
  // GetSection gives a pointer into the file, null for an absent section. The dereference holds
  // because the text above has [M], and the reference is good only while the file lives.
  const IniSection& model = *file.GetSection("M");
  // PCLName.2K matches the code and comes before the plain PCLName. With "X64" there is no
  // decorated key, so the next line gets the plain name, and the stream's case does not matter.
  EXPECT_EQ(DriversIni::ReadStreamName(model, "PCL", "2K"), "two-k name");
  EXPECT_EQ(DriversIni::ReadStreamName(model, "pcl", "X64"), "plain name");
  EXPECT_EQ(DriversIni::ReadStreamName(model, "PS", "2K"), "");
  EXPECT_EQ(DriversIni::ReadStreamOldName(model, "PCL", "2K"), "old two-k");
  EXPECT_EQ(DriversIni::ReadStreamOldName(model, "PCL", "X64"), "");  // no plain earlier name
  // "PCLInf.X64" is the key "PCLINF.X64"; it comes before "PCL.INF".
  EXPECT_EQ(DriversIni::ReadStreamValue(model, "PCL", "X64", "INF"), "x64.inf");
  // There is no PCLInf.2K, so the search goes on to the other spelling of the key, PCL.INF.
  EXPECT_EQ(DriversIni::ReadStreamValue(model, "PCL", "2K", "INF"), "plain.inf");
  // Without a loaded language only the OS-decorated and the plain keys can match.
  EXPECT_EQ(DriversIni::ReadModelValue(model, "DefaultDriver", "", "2K"), "PCL");
  // A key decorated with the language alone also matches: there is no DefaultDriver.0007.2K, and
  // DefaultDriver.0007 is taken before the plain PCL.
  EXPECT_EQ(DriversIni::ReadModelValue(model, "DefaultDriver", "0007", "2K"), "PS");
}

// The same list is read on two machines. On Vista x64 the key PS.NOT.Supported.V64 takes PS out
// and PCLINF.V64 supplies the INF; on the default X64 machine neither key applies, so both streams
// count and PCL uses the plain PCL.INF.
TEST_F(DriversIniTest, StreamsDriverNamesAndInfFiles) {
  const char kList[] =
      "[Printer]\n1=M1\n2=NoStreams\n3=EmptyStreams\n"
      "[M1]\nStreams= PCL, PS\nDefaultDriver=PCL\nPCLName=Acme M1 PCL\nPSName=Acme M1 PS\n"
      "PS.NOT.Supported.V64=1\nPCLINF.V64=m1v64.inf\nPCL.INF=m1.inf\nPS.INF=m1ps.inf\n"
      "[NoStreams]\nPCLName=x\n[EmptyStreams]\nStreams=\n";
  {
    MachineWithLog m(kVista64);
    ASSERT_TRUE(Load(m, kList));
    // The old entry shows that the call replaces the caller's list and does not append to it.
    Names streams{"old"};
    EXPECT_TRUE(DriversIni::GetSupportedStreams("M1", streams));
    EXPECT_EQ(streams, Names{"PCL"});
    CStdString name, inf = "untouched";
    EXPECT_TRUE(DriversIni::GetDriverName("m1", "PS", name));  // support is not asked
    EXPECT_EQ(name, "Acme M1 PS");
    // PS.INF is in the section, but unlike the driver name the INF file is given only for a
    // supported stream. A failed call leaves the output string as it was.
    EXPECT_FALSE(DriversIni::GetInfFile("M1", "PS", inf));
    EXPECT_EQ(inf, "untouched");
    // An empty stream stands for the model's DefaultDriver, here PCL. PCLINF.V64 is then found
    // before PCL.INF.
    EXPECT_TRUE(DriversIni::GetInfFile("M1", "", inf));  // the default stream
    EXPECT_EQ(inf, "m1v64.inf");
    EXPECT_TRUE(DriversIni::GetDriverName("M1", "", name));
    EXPECT_EQ(name, "Acme M1 PCL");
  }
  // The block above has ended, so the Vista machine is already gone; the list outlives it and must
  // be emptied before the next machine's file is read.
  DriversIni::Reset();
  MachineWithLog m;
  ASSERT_TRUE(Load(m, kList));
  Names streams;
  EXPECT_TRUE(DriversIni::GetSupportedStreams("M1", streams));
  // The value is " PCL, PS": the blanks around the items are dropped and the order of the file is
  // kept.
  EXPECT_EQ(streams, (Names{"PCL", "PS"}));
  CStdString inf, name = "untouched";
  EXPECT_TRUE(DriversIni::GetInfFile("M1", "PCL", inf));
  EXPECT_EQ(inf, "m1.inf");
  EXPECT_TRUE(DriversIni::GetInfFile("M1", "PS", inf));
  EXPECT_EQ(inf, "m1ps.inf");
  // Without a Streams key the call fails and also empties the list, which still held PCL and PS. A
  // Streams key with no value succeeds with no streams, so callers can tell the two apart by the
  // result.
  EXPECT_FALSE(DriversIni::GetSupportedStreams("NoStreams", streams));
  EXPECT_TRUE(streams.empty());
  EXPECT_TRUE(DriversIni::GetSupportedStreams("EmptyStreams", streams));
  EXPECT_TRUE(streams.empty());
  EXPECT_FALSE(DriversIni::GetSupportedStreams("Missing", streams));
  EXPECT_FALSE(DriversIni::GetDriverName("Missing", "PCL", name));
  EXPECT_EQ(name, "untouched");
  // M1 exists but has no XLName key, so a known model alone is not enough for a name.
  EXPECT_FALSE(DriversIni::GetDriverName("M1", "XL", name));
  EXPECT_FALSE(DriversIni::GetInfFile("Missing", "PCL", inf));
  // Still the value of the last successful call: the failed one for "Missing" wrote nothing.
  EXPECT_EQ(inf, "m1ps.inf");
}

// Manufacturers come in the order of the file, not sorted by key, so b=Zeta stands before a=Acme.
// An empty manufacturer asks for the models of all of them in that same order. "Nobody" has no
// section: it is listed but adds no models.
TEST_F(DriversIniTest, ManufacturersAndModels) {
  struct {
    const char* text;
    const char* manufacturer;
    Names manufacturers;
    Names models;
  } cases[] = {
      {"[Manufacturer]\nb=Zeta\na=Acme\nc=Nobody\n[Acme]\n1=A1\n2=A2\n[Zeta]\nz=Z1\n",
       "",
       {"Zeta", "Acme", "Nobody"},
       {"Z1", "A1", "A2"}},
      {"[Manufacturer]\nb=Zeta\na=Acme\n[Acme]\n1=A1\n2=A2\n[Zeta]\nz=Z1\n",
       "acme",
       {"Zeta", "Acme"},
       {"A1", "A2"}},
      // Without [Manufacturer] the one manufacturer is "Printer".
      {"[Printer]\n1=P1\n2=P2\n[P1]\nStreams=PCL\n", "", {"Printer"}, {"P1", "P2"}},
      {"[Other]\n1=O1\n", "", {"Printer"}, {}},
      {"", "", {"Printer"}, {}},
  };
  for (const auto& c : cases) {
    MachineWithLog m;
    DriversIni::Reset();
    ASSERT_TRUE(Load(m, c.text));
    // Both lists start with an old entry, so the cases that expect no models also check that the
    // output is emptied.
    Names manufacturers{"old"}, models{"old"};
    DriversIni::GetManufacturers(manufacturers);
    DriversIni::GetModels(c.manufacturer, models);
    EXPECT_EQ(manufacturers, c.manufacturers) << c.text;
    EXPECT_EQ(models, c.models) << c.text;
  }
}

// The first IsDriverName call with null arguments fills the process-wide cache from the list, with
// current and earlier names that fit the machine's OS code. The order of calls in this test
// matters: the second Load must come after that first question.
TEST_F(DriversIniTest, DriverNamesAreCachedAtTheFirstQuestion) {
  MachineWithLog m;
  ASSERT_TRUE(Load(m,
                   "[Printer]\n1=M1\n[M1]\nStreams=PCL,PS\nPCLName=Acme M1 PCL\n"
                   "OldName.PCLName.X64=Acme M1 Old\nOldName.PSName.2K=Acme M1 PS 2K\n"
                   "PSName.X64=Acme M1 PS\nPS.INF=m1ps.inf\n"));
  EXPECT_TRUE(DriversIni::IsDriverName("acme m1 pcl", nullptr, nullptr));
  EXPECT_TRUE(DriversIni::IsDriverName("Acme M1 Old", nullptr, nullptr));
  EXPECT_TRUE(DriversIni::IsDriverName("Acme M1 PS", nullptr, nullptr));
  EXPECT_FALSE(DriversIni::IsDriverName("Acme M1 PS 2K", nullptr, nullptr));  // another OS
  EXPECT_FALSE(DriversIni::IsDriverName("M1", nullptr, nullptr));
  // A model read later is in the list but not in the cache.
  ASSERT_TRUE(Load(m, "[Printer]\n2=M2\n[M2]\nStreams=PCL\nPCLName=Acme M2\nPCL.INF=m2.inf\n",
                   "Config/More.ini"));
  // The cache was filled before M2 was read and is not filled again, so the name is unknown here.
  // HasInfForDriver looks through the list itself and finds M2 through its PCLName and PCL.INF.
  EXPECT_FALSE(DriversIni::IsDriverName("Acme M2", nullptr, nullptr));
  EXPECT_TRUE(DriversIni::HasInfForDriver("Acme M2"));
  // The name is found under PSName.X64, which gives the stream PS, and PS.INF is there for that
  // stream.
  EXPECT_TRUE(DriversIni::HasInfForDriver("ACME M1 PS"));
  EXPECT_FALSE(DriversIni::HasInfForDriver("Acme M1 PCL"));  // no INF for the stream
  // A given cache is filled from the given file.
  IniFile other;
  drivers_test::ReadText(m, other, "[Printer]\n1=X\n[X]\nStreams=PCL\nPCLName=Other X\n");
  CStdStringList cache(CStdStringList::kNoDuplicates);
  EXPECT_TRUE(DriversIni::IsDriverName("Other X", &other, &cache));
  // The model X has one name and no earlier one, so the given cache holds a single entry. The
  // process-wide cache is left alone, as the next check shows.
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_FALSE(DriversIni::IsDriverName("Other X", nullptr, nullptr));
}

// A level can be asked for by model or by driver name. For M2 the key NWLevel.X64=3 goes before
// the plain NWLevel=1, whichever of the two names is used. A model without the key, an unknown
// name and an empty name all give -1.
TEST_F(DriversIniTest, NetworkLevels) {
  MachineWithLog m;
  ASSERT_TRUE(Load(m,
                   "[Printer]\n1=M1\n2=M2\n3=M3\n[M1]\nStreams=PCL\nPCLName=Acme M1\nNWLevel=2\n"
                   "[M2]\nStreams=PS\nPSName.X64=Acme M2 PS\nNWLevel.X64=3\nNWLevel=1\n"
                   "[M3]\nStreams=PCL\nPCLName=Acme M3\n"));
  struct {
    const char* name;
    int level;
  } cases[] = {
      {"M1", 2},  {"acme m1", 2},  {"Acme M2 PS", 3}, {"M2", 3},
      {"M3", -1}, {"Acme M3", -1}, {"Nobody", -1},    {"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(DriversIni::GetNWLevel(c.name, nullptr), c.level) << c.name;
}

TEST_F(DriversIniTest, ScannersOfTheProcessList) {
  MachineWithLog m;
  // Asked before a list has been read, the answer is simply false.
  EXPECT_FALSE(DriversIni::IsScanner("USB\\VID_1F3A&PID_0401"));
  ASSERT_TRUE(Load(m, "[Printer]\n1=M1\n[Scanners]\n1=  USB\\VID_1F3A&PID_0401  \n"));
  // The value is written with blanks on both sides and in upper case; it is compared without
  // either.
  EXPECT_TRUE(DriversIni::IsScanner("usb\\vid_1f3a&pid_0401"));
  EXPECT_FALSE(DriversIni::IsScanner("USB\\VID_1F3A&PID_0402"));
  EXPECT_FALSE(DriversIni::IsScanner(""));
  // Needed because a second read adds to the first: without it the [Scanners] section would still
  // be there and the last check would find the device.
  DriversIni::Reset();
  ASSERT_TRUE(Load(m, "[Printer]\n1=M1\n"));
  EXPECT_FALSE(DriversIni::IsScanner("USB\\VID_1F3A&PID_0401"));
}

TEST_F(DriversIniTest, ReadingTwiceAndReadingNothing) {
  MachineWithLog m;
  const char kList[] = "[Printer]\n1=M1\n[M1]\nStreams=PCL\nPCLName=Acme M1\nNWLevel=2\n";
  ASSERT_TRUE(Load(m, kList));
  ASSERT_TRUE(Load(m, kList));  // the uninstaller's second read
  EXPECT_EQ(DriversIni::GetIniFile().GetFileName(), "C:\\Config\\Drivers.ini");
  Names models;
  DriversIni::GetModels("", models);
  // The second read of the same file has merged into the first, so the model is listed once and
  // not twice.
  EXPECT_EQ(models, Names{"M1"});
  EXPECT_EQ(DriversIni::GetNWLevel("Acme M1", nullptr), 2);

  EXPECT_FALSE(DriversIni::Initialize("C:\\Config\\Missing.ini"));
  EXPECT_TRUE(m.LogHas("DriversIni::Initialize: could not read file C:\\Config\\Missing.ini\r\n"));
  EXPECT_EQ(DriversIni::GetNWLevel("Acme M1", nullptr), 2);  // what was read stays

  // From an empty list a failed read leaves nothing to find, so each question below gives its
  // not-found answer and does not depend on Initialize having succeeded.
  DriversIni::Reset();
  EXPECT_FALSE(DriversIni::Initialize("C:\\Config\\Missing.ini"));
  CStdString name;
  EXPECT_FALSE(DriversIni::GetDriverName("M1", "PCL", name));
  EXPECT_FALSE(DriversIni::IsDriverName("Acme M1", nullptr, nullptr));
  EXPECT_EQ(DriversIni::GetNWLevel("M1", nullptr), -1);
}

// A line before the first section and a line with an empty name are each logged and skipped. Load
// still returns true, and M1, which follows the bad line in its section, is usable.
TEST_F(DriversIniTest, MalformedLinesAreLoggedAndTheRestLoads) {
  MachineWithLog m;
  ASSERT_TRUE(Load(m, "stray line\n[Printer]\n=nameless\n1=M1\n[M1]\nStreams=PCL\nPCLName=A\n"));
  EXPECT_TRUE(m.LogHas("Data found that does not belong to any section"));
  EXPECT_TRUE(m.LogHas("Could not parse name=value line"));
  EXPECT_TRUE(DriversIni::IsDriverName("A", nullptr, nullptr));
}

// An object keeps a list and a name cache apart from the process-wide ones. The checks go both
// ways: the object does not know "Main PCL", and the static form does not know "Gone PCL".
TEST_F(DriversIniTest, ObjectFormReadsAFileOfItsOwn) {
  MachineWithLog m;
  ASSERT_TRUE(Load(m, "[Printer]\n1=Main\n[Main]\nStreams=PCL\nPCLName=Main PCL\nNWLevel=1\n"));
  WriteHostFile(m.host("Config/DriverUnst.ini"),
                "[Manufacturer]\n1=Acme\n[Acme]\n1=Gone\n"
                "[Gone]\nStreams=PCL\nPCLName=Gone PCL\nOldName.PCLName.X64=Gone Old\nNWLevel=4\n");
  DriversIni unst("C:\\Config\\DriverUnst.ini");
  // The name is reached through [Manufacturer], Acme and Gone, and its key OldName.PCLName.X64
  // fits the default machine.
  EXPECT_TRUE(unst.IsDriverName("Gone Old"));
  EXPECT_FALSE(unst.IsDriverName("Main PCL"));
  EXPECT_EQ(unst.GetNWLevel("Gone PCL"), 4);
  EXPECT_EQ(unst.GetNWLevel("Main"), -1);
  EXPECT_FALSE(DriversIni::IsDriverName("Gone PCL", nullptr, nullptr));
  EXPECT_TRUE(DriversIni::IsDriverName("Main PCL", nullptr, nullptr));

  // A constructor has no result to return, so a file that can't be read shows only in the log. The
  // object then answers as an empty list and does not fall back on the process-wide one, which
  // does hold "Main PCL".
  DriversIni missing("C:\\Config\\NoSuch.ini");
  EXPECT_TRUE(m.LogHas("DriversIni::Initialize: could not read file C:\\Config\\NoSuch.ini\r\n"));
  EXPECT_FALSE(missing.IsDriverName("Main PCL"));
  EXPECT_EQ(missing.GetNWLevel("Main"), -1);
}

}  // namespace
