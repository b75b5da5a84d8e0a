// Bringing a printer driver up to date from a level-3 or level-6 driver record.
#include "engine/drivers/driver_component.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>

#include "engine/foundation/file_op.h"
#include "engine/foundation/system_path.h"
#include "engine_test_util.h"
#include "platform/modules.h"

namespace {

using engine_test::MachineWithLog;

const char kVista64[] = "[Windows]\nVersion=6.0.6000\nServicePack=\nBits=64\n";
const char kNt4[] = "[Windows]\nVersion=4.0.1381\nServicePack=Service Pack 6\nBits=32\n";

std::string Folder(int code) {
  return GetSystemPath(code).GetDirectory();
}

bool MakeFile(const std::string& path) {
  if (!FileOp::MakePath(PathObject(path.c_str()))) return false;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool DriverInstalled(const char* name) {
  DWORD needed = 0, count = 0;
  EnumPrinterDriversA(nullptr, nullptr, 1, nullptr, 0, &needed, &count);
  std::vector<BYTE> buffer(needed + 1);
  if (!EnumPrinterDriversA(nullptr, nullptr, 1, buffer.data(), needed, &needed, &count))
    return false;
  const auto* drivers = reinterpret_cast<const DRIVER_INFO_1A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i)
    if (std::string(drivers[i].pName) == name) return true;
  return false;
}

// A driver record and the texts it points at. The driver's own files lie in the printer-driver
// folder, as an installation from an INF file leaves them.
struct Record {
  explicit Record(DWORD version = 3, std::vector<std::string> dependents = {}) {
    const std::string folder = Folder(SystemPath::kPrinterDriverDir);
    driver = folder + "\\varo.dll";
    data = folder + "\\varo.gpd";
    config = folder + "\\varoui.dll";
    help = folder + "\\varo.hlp";
    for (const std::string& file : {driver, data, config, help}) EXPECT_TRUE(MakeFile(file));
    for (const std::string& file : dependents) list += file + '\0';
    list += '\0';
    info.cVersion = version;
    info.pName = name.data();
    info.pDriverPath = driver.data();
    info.pDataFile = data.data();
    info.pConfigFile = config.data();
    info.pHelpFile = help.data();
    info.pDependentFiles = list.data();
  }
  DRIVER_INFO_6A* Level6() {
    // Level 6 begins with the fields of level 3.
    info6 = {};
    std::memcpy(&info6, &info, sizeof(info));
    return &info6;
  }

  std::string name = "Varo Inkjet";
  std::string driver, data, config, help, list;
  DRIVER_INFO_3A info{};
  DRIVER_INFO_6A info6{};
};

TEST(DriverComponentTest, DriverOfAnotherWindowsIsLeftAlone) {
  struct Case {
    const char* machine;
    DWORD version;
  } cases[] = {{kNt4, 3}, {"", 2}, {kVista64, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.machine) + " version " + std::to_string(c.version));
    MachineWithLog m(c.machine);
    Record record(c.version);
    EXPECT_TRUE(DriverComponent::UpdatePrinterDriver(&record.info, 3));
    EXPECT_TRUE(m.LogHas("UpdatePrinterDriver: not updating alt driver Varo Inkjet (version " +
                         std::to_string(c.version) + "): wrong OS\r\n"));
    EXPECT_FALSE(DriverInstalled("Varo Inkjet"));
  }
}

TEST(DriverComponentTest, DependentFilesArePlacedAndTheDriverAdded) {
  MachineWithLog m;
  const std::string folder = Folder(SystemPath::kPrinterDriverDir);
  const std::string versionFolder = Folder(SystemPath::kPrinterDriverVersionDir);
  ASSERT_NE(folder, versionFolder);
  ASSERT_TRUE(MakeFile(versionFolder + "\\varores.dll"));
  ASSERT_TRUE(MakeFile("C:\\Source\\varo.ini"));
  Record record(3, {"varores.dll", "C:\\Source\\varo.ini"});

  EXPECT_TRUE(DriverComponent::UpdatePrinterDriver(&record.info, 3));
  EXPECT_TRUE(Exists(folder + "\\varores.dll"));
  EXPECT_TRUE(Exists(folder + "\\varo.ini"));
  EXPECT_TRUE(DriverInstalled("Varo Inkjet"));
  EXPECT_EQ(m.Log(), "");
}

TEST(DriverComponentTest, CollectedFiles) {
  MachineWithLog m;
  const std::string versionFolder = Folder(SystemPath::kPrinterDriverVersionDir);
  Record record(3, {"a.dll", "C:\\X\\b.dat"});
  auto names = [](const std::vector<PathObject>& files) {
    std::vector<std::string> paths;
    for (const PathObject& file : files) paths.push_back(file.GetFullPath());
    return paths;
  };
  EXPECT_EQ(names(DriverComponent::collectDriverFiles(record.info, 3)),
            (std::vector<std::string>{versionFolder + "\\a.dll", "C:\\X\\b.dat"}));
  EXPECT_EQ(names(DriverComponent::collectDriverFiles(
                *reinterpret_cast<DRIVER_INFO_3A*>(record.Level6()), 6)),
            (std::vector<std::string>{versionFolder + "\\a.dll", "C:\\X\\b.dat", record.help,
                                      record.config, record.data, record.driver}));
}

TEST(DriverComponentTest, MissingFileFailsBeforeTheSpooler) {
  struct Case {
    const char* what;
    DWORD level;
    std::string missing;
  } cases[] = {
      {"dependent", 3, "C:\\Source\\gone.dll"},
      {"driver file of level 6", 6, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MachineWithLog m;
    Record record(
        3, c.missing.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.missing});
    std::string missing = c.missing;
    if (missing.empty()) {
      record.driver = "C:\\Source\\varo6.dll";
      record.info.pDriverPath = record.driver.data();
      missing = record.driver;
    }
    void* info = c.level == 6 ? static_cast<void*>(record.Level6()) : &record.info;
    EXPECT_FALSE(DriverComponent::UpdatePrinterDriver(info, c.level));
    EXPECT_TRUE(m.LogHas(
        "DriverComponent::UpdatePrinterDriver: dependent file not found: " + missing + "\r\n"));
    EXPECT_FALSE(DriverInstalled("Varo Inkjet"));
  }
}

// A level-6 record may name no help file; that is no missing file.
TEST(DriverComponentTest, Level6WithoutHelpFile) {
  for (const char* help : {static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(help ? "empty" : "null");
    MachineWithLog m;
    Record record;
    DRIVER_INFO_6A* info = record.Level6();
    info->pHelpFile = const_cast<char*>(help);
    EXPECT_TRUE(DriverComponent::UpdatePrinterDriver(info, 6));
    EXPECT_TRUE(DriverInstalled("Varo Inkjet"));
    EXPECT_FALSE(m.LogHas("not found"));
  }
}

TEST(DriverComponentTest, SpoolerRefusal) {
  struct Case {
    const char* machine;
    const char* line;
  } cases[] = {
      {"",
       "DriverComponent::UpdatePrinterDriver: AddPrinterDriver failed with code 87\r\n"
       "\tDriver name: Varo Inkjet\r\n"},
      {kVista64,
       "DriverComponent::UpdatePrinterDriver: AddPrinterDriverEx failed with code 87\r\n"
       "\tDriver name: Varo Inkjet\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.machine);
    MachineWithLog m(c.machine);
    Record record;
    record.info.pDataFile = nullptr;  // the spooler wants a data file
    EXPECT_FALSE(DriverComponent::UpdatePrinterDriver(&record.info, 3));
    EXPECT_TRUE(m.LogHas(c.line));
  }
}

TEST(DriverComponentTest, VistaUpdatesThroughTheExtendedCall) {
  MachineWithLog m(kVista64);
  Record record;
  EXPECT_TRUE(DriverComponent::UpdatePrinterDriver(&record.info, 3));
  EXPECT_TRUE(DriverInstalled("Varo Inkjet"));
  EXPECT_TRUE(
      m.LogHas("DriverComponent::UpdatePrinterDriver: AddPrinterDriverEx succeded for "
               "Driver name: Varo Inkjet\r\n"));
}

TEST(DriverComponentTest, VistaWithoutTheExtendedCallChangesNothing) {
  MachineWithLog m(kVista64);
  platform::modules::HideEntry("WINSPOOL.DRV", "AddPrinterDriverExA");
  Record record;
  EXPECT_TRUE(DriverComponent::UpdatePrinterDriver(&record.info, 3));
  EXPECT_FALSE(DriverInstalled("Varo Inkjet"));
  EXPECT_EQ(m.Log(), "");
}

TEST(DriverComponentTest, RecordOfAnotherLevelIsRefused) {
  MachineWithLog m;
  Record record;
  EXPECT_FALSE(DriverComponent::UpdatePrinterDriver(&record.info, 2));
  EXPECT_FALSE(DriverComponent::UpdatePrinterDriver(nullptr, 3));
  EXPECT_FALSE(DriverInstalled("Varo Inkjet"));
}

}  // namespace
